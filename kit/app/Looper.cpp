// BLooper: a message loop in its own thread, guarded by a recursive lock.
//
// What this file holds, in order: the looper's shared state (lock, queue, loop),
// then BLooper itself. A message takes this path: PostMessage (or PostToToken, for
// messengers) copies it into the state's queue; the loop thread takes it out in
// RunLoop, locks the looper, resolves the target handler and calls
// DispatchMessage, then unlocks. When the queue has run empty the loop calls
// MessageLoopIdle, locked as well, and again every idle timeout while nothing
// arrives.
//
// The state is shared (std::shared_ptr) by the BLooper, its loop thread and
// anyone who looked its token up, and it outlives the BLooper: the destructor
// marks it gone, which makes every later lock attempt, post or look-up fail.
//
// At the program's exit the loops that are ending (told to quit, or with a quit
// request still to answer) end first: an exit handler waits for them, so that a
// window closed from another thread just before the exit is not torn down while
// the program's static objects are destroyed.
#include <Looper.h>

#include <AppDefs.h>
#include <Debug.h>
#include <Message.h>

#include "HandlerRegistry.h"
#include "LooperState.h"

#include <algorithm>
#include <chrono>
#include <new>

using kit_app::HandlerRegistry;
using kit_app::kPreferredHandlerToken;
using kit_app::Registry;

namespace {

// Timeouts at least this long are taken as waiting for ever; longer ones would
// overflow the clock arithmetic of the standard library.
const bigtime_t kLongestTimedWait = 365LL * 24 * 3600 * 1000000;

const char* const kDefaultLoopThreadName = "looper";

// How long the program's exit waits, at most, for the loops that are ending. A
// loop still busy then is stuck, say on a lock that the exiting thread holds:
// the exit goes on without it, as it would without the wait.
const bigtime_t kLongestWaitAtExit = 2000000;

std::chrono::microseconds
WaitTime(bigtime_t timeout)
{
	return std::chrono::microseconds(timeout > 0 ? timeout : 0);
}

} // namespace

// LooperState: the lock

LooperState::LooperState(BLooper* looper, int32 token, int32 priority)
	: token(token),
	  priority(priority),
	  looper(looper),
	  thread(B_ERROR),
	  // The constructing thread holds the looper until it runs it.
	  fOwner(find_thread(NULL)),
	  fCount(1)
{
}

LooperState::~LooperState()
{
	DropQueue();
}

status_t
LooperState::Acquire(bigtime_t timeout)
{
	thread_id self = find_thread(NULL);
	std::unique_lock<std::mutex> guard(fLockMutex);
	if (fGone)
		return B_BAD_PORT_ID;
	if (fOwner == self) {
		fCount++;
		return B_OK;
	}
	auto available = [this] { return fGone || fOwner == 0; };
	if (timeout >= kLongestTimedWait)
		fLockFreed.wait(guard, available);
	else if (!fLockFreed.wait_for(guard, WaitTime(timeout), available))
		return B_TIMED_OUT;
	if (fGone)
		return B_BAD_PORT_ID;
	fOwner = self;
	fCount = 1;
	return B_OK;
}

bool
LooperState::Release()
{
	std::lock_guard<std::mutex> guard(fLockMutex);
	if (fOwner != find_thread(NULL) || fCount == 0)
		return false;
	if (--fCount == 0) {
		fOwner = 0;
		fLockFreed.notify_all();
	}
	return true;
}

int32
LooperState::ReleaseAll()
{
	std::lock_guard<std::mutex> guard(fLockMutex);
	if (fOwner != find_thread(NULL))
		return 0;
	int32 released = fCount;
	fOwner = 0;
	fCount = 0;
	fLockFreed.notify_all();
	return released;
}

bool
LooperState::IsHeldByCaller()
{
	// Every public list operation asks this first, so it takes no lock.
	thread_id owner = fOwner.load();
	return owner != 0 && owner == find_thread(NULL);
}

thread_id
LooperState::Owner()
{
	std::lock_guard<std::mutex> guard(fLockMutex);
	thread_id owner = fOwner;
	return owner != 0 ? owner : B_ERROR;
}

int32
LooperState::Count()
{
	std::lock_guard<std::mutex> guard(fLockMutex);
	return fCount;
}

bool
LooperState::IsGone()
{
	std::lock_guard<std::mutex> guard(fLockMutex);
	return fGone;
}

void
LooperState::MarkGone()
{
	std::lock_guard<std::mutex> guard(fLockMutex);
	fGone = true;
	fOwner = 0;
	fCount = 0;
	fLockFreed.notify_all();
}

// LooperState: the queue

status_t
LooperState::Post(BMessage* message, int32 handlerToken)
{
	{
		std::lock_guard<std::mutex> guard(fQueueMutex);
		if (fAccepting) {
			const bool quitRequest = message->what == B_QUIT_REQUESTED;
			fQueue.push_back(Entry {message, handlerToken, quitRequest});
			if (quitRequest)
				fPendingQuitRequests++;
			fQueueChanged.notify_all();
			return B_OK;
		}
	}
	delete message;
	return B_BAD_PORT_ID;
}

void
LooperState::RequestQuit()
{
	std::lock_guard<std::mutex> guard(fQueueMutex);
	fAccepting = false;
	fQuitting = true;
	fQueueChanged.notify_all();
}

bool
LooperState::IsQuitting()
{
	std::lock_guard<std::mutex> guard(fQueueMutex);
	return fQuitting;
}

bool
LooperState::HasQueuedMessages()
{
	std::lock_guard<std::mutex> guard(fQueueMutex);
	return !fQueue.empty();
}

bool
LooperState::HasQueuedMessage(bool (*accepts)(const BMessage* message, void* data),
	void* data)
{
	std::lock_guard<std::mutex> guard(fQueueMutex);
	for (const Entry& entry : fQueue) {
		if (accepts(entry.message, data))
			return true;
	}
	return false;
}

void
LooperState::DropQueue()
{
	std::deque<Entry> dropped;
	{
		std::lock_guard<std::mutex> guard(fQueueMutex);
		fAccepting = false;
		// A loop that still waits for messages must notice that none will come.
		fQuitting = true;
		dropped.swap(fQueue);
		for (const Entry& entry : dropped) {
			if (entry.quitRequest)
				fPendingQuitRequests--;
		}
		fQueueChanged.notify_all();
	}
	for (const Entry& entry : dropped)
		delete entry.message;
}

void
LooperState::SetIdleTimeout(bigtime_t timeout)
{
	std::lock_guard<std::mutex> guard(fQueueMutex);
	fIdleTimeout = timeout;
	fQueueChanged.notify_all();
}

void
LooperState::WaitUntilLoopEnded()
{
	std::unique_lock<std::mutex> guard(fQueueMutex);
	fQueueChanged.wait(guard, [this] { return fLoopEnded; });
}

void
LooperState::LoopEnded()
{
	std::lock_guard<std::mutex> guard(fQueueMutex);
	fLoopEnded = true;
	fQueueChanged.notify_all();
}

void
LooperState::QuitRequestAnswered()
{
	std::lock_guard<std::mutex> guard(fQueueMutex);
	fPendingQuitRequests--;
	fQueueChanged.notify_all();
}

// LooperState: the program's exit

bool
LooperState::EndingLocked() const
{
	return !fLoopEnded && (fQuitting || fPendingQuitRequests > 0);
}

bool
LooperState::IsEnding()
{
	std::lock_guard<std::mutex> guard(fQueueMutex);
	return EndingLocked();
}

bool
LooperState::WaitWhileEnding(bigtime_t deadline)
{
	std::unique_lock<std::mutex> guard(fQueueMutex);
	return fQueueChanged.wait_for(guard, WaitTime(deadline - system_time()),
		[this] { return !EndingLocked(); });
}

void
LooperState::WaitForEndingLoops()
{
	const bigtime_t deadline = system_time() + kLongestWaitAtExit;
	const thread_id self = find_thread(NULL);
	// A looper torn down may post a quit request to another (a window that quits
	// its application): the loops are asked again until none had to be waited for.
	bool waited = true;
	while (waited) {
		waited = false;
		for (const std::shared_ptr<LooperState>& state : kit_app::RunningLoops()) {
			if (state->thread.load() == self || !state->IsEnding())
				continue;
			if (!state->WaitWhileEnding(deadline))
				return;
			waited = true;
		}
	}
}

// LooperState: the loop

LooperState::WaitResult
LooperState::NextMessage(bool idlePending, Entry* entry)
{
	std::unique_lock<std::mutex> guard(fQueueMutex);
	bool timedOut = false;
	for (;;) {
		if (fQuitting)
			return kQuit;
		if (!fQueue.empty()) {
			*entry = fQueue.front();
			fQueue.pop_front();
			return kGotMessage;
		}
		if (idlePending || timedOut)
			return kIdleDue;
		if (fIdleTimeout >= kLongestTimedWait)
			fQueueChanged.wait(guard);
		else {
			timedOut = fQueueChanged.wait_for(guard, WaitTime(fIdleTimeout))
				== std::cv_status::timeout;
		}
	}
}

void
LooperState::Dispatch(BLooper* target, const Entry& entry)
{
	BHandler* handler = target;
	if (entry.handlerToken != kPreferredHandlerToken) {
		HandlerRegistry& registry = Registry();
		std::lock_guard<std::mutex> guard(registry.lock);
		auto found = registry.handlers.find(entry.handlerToken);
		// A handler that was deleted or moved to another looper since the message
		// was posted gets nothing.
		handler = found != registry.handlers.end() && found->second->Looper() == target
			? found->second
			: NULL;
	}
	if (handler == NULL) {
		delete entry.message;
		return;
	}

	currentMessage = entry.message;
	currentDetached = false;
	target->DispatchMessage(entry.message, handler);
	// The looper may be gone by now; its state is not.
	if (!currentDetached)
		delete entry.message;
	currentMessage = NULL;
	currentDetached = false;
}

void
LooperState::RunLoop(const std::shared_ptr<LooperState>& state, bool deleteLooper)
{
	bool idlePending = false;
	for (;;) {
		Entry entry;
		WaitResult next = state->NextMessage(idlePending, &entry);
		if (state->Acquire(B_INFINITE_TIMEOUT) != B_OK) {
			if (next == kGotMessage)
				delete entry.message;
			break;
		}
		BLooper* target = state->looper.load();
		if (target == NULL) {
			if (next == kGotMessage)
				delete entry.message;
			state->Release();
			break;
		}

		if (next == kQuit) {
			if (deleteLooper)
				delete target;
			else {
				state->DropQueue();
				state->ReleaseAll();
			}
			break;
		}
		if (next == kIdleDue) {
			idlePending = false;
			target->MessageLoopIdle();
		} else {
			state->Dispatch(target, entry);
			if (entry.quitRequest)
				state->QuitRequestAnswered();
			idlePending = true;
		}
		if (state->IsGone())
			break;
		state->Release();
	}
	state->LoopEnded();
	kit_app::LoopFinished(state->token);
}

static int32
LoopThread(void* data)
{
	std::shared_ptr<LooperState>* holder = (std::shared_ptr<LooperState>*)data;
	std::shared_ptr<LooperState> state = *holder;
	delete holder;
	LooperState::RunLoop(state, true);
	return B_OK;
}

// BLooper

BLooper::BLooper(const char* name, int32 priority)
	: BHandler(name),
	  fState(std::make_shared<LooperState>(this, Token(), priority))
{
	fState->handlers.push_back(this);
	HandlerRegistry& registry = Registry();
	std::lock_guard<std::mutex> guard(registry.lock);
	fLooper = this;
	registry.loopers[Token()] = fState;
}

BLooper::~BLooper()
{
	std::shared_ptr<LooperState> state = fState;
	{
		HandlerRegistry& registry = Registry();
		std::lock_guard<std::mutex> guard(registry.lock);
		for (BHandler* handler : state->handlers)
			handler->fLooper = NULL;
		state->looper = NULL;
		registry.loopers.erase(Token());
	}
	state->handlers.clear();
	state->DropQueue();
	state->MarkGone();
}

thread_id
BLooper::Run()
{
	if (fState->thread.load() >= 0)
		return B_NOT_ALLOWED;

	std::shared_ptr<LooperState>* holder =
		new (std::nothrow) std::shared_ptr<LooperState>(fState);
	if (holder == NULL)
		return B_NO_MEMORY;
	// Known as running before the thread can end.
	kit_app::LoopStarting(fState);
	thread_id thread = spawn_thread(LoopThread,
		Name() != NULL ? Name() : kDefaultLoopThreadName, fState->priority, holder);
	if (thread < 0) {
		kit_app::LoopFinished(Token());
		delete holder;
		return thread;
	}
	fState->thread = thread;
	resume_thread(thread);
	Unlock();
	return thread;
}

void
BLooper::Quit()
{
	if (fState->thread.load() < 0) {
		// Never run: there is no loop to end.
		delete this;
		return;
	}
	EndLoop();
}

void
BLooper::EndLoop()
{
	// The looper may be deleted while this waits; its state stays alive here.
	std::shared_ptr<LooperState> state = fState;
	state->RequestQuit();
	thread_id thread = state->thread.load();
	if (thread < 0 || thread == find_thread(NULL))
		return;
	state->ReleaseAll();
	state->WaitUntilLoopEnded();
}

bool
BLooper::BeginLoopInCallingThread()
{
	thread_id expected = B_ERROR;
	if (!fState->thread.compare_exchange_strong(expected, find_thread(NULL)))
		return false;
	kit_app::LoopStarting(fState);
	return true;
}

void
BLooper::LoopInCallingThread()
{
	std::shared_ptr<LooperState> state = fState;
	Unlock();
	LooperState::RunLoop(state, false);
}

bool
BLooper::QuitRequested()
{
	return true;
}

status_t
BLooper::PostMessage(uint32 what)
{
	BMessage message(what);
	return PostMessage(&message);
}

status_t
BLooper::PostMessage(BMessage* message, BHandler* handler, BHandler* replyTo)
{
	// Nothing in this kit sends replies, so the reply target is not kept.
	(void)replyTo;
	if (message == NULL)
		return B_BAD_VALUE;
	int32 handlerToken = kPreferredHandlerToken;
	if (handler != NULL && handler != this) {
		HandlerRegistry& registry = Registry();
		std::lock_guard<std::mutex> guard(registry.lock);
		if (handler->fLooper != this)
			return B_MISMATCHED_VALUES;
		handlerToken = handler->Token();
	}
	BMessage* copy = new (std::nothrow) BMessage(*message);
	if (copy == NULL)
		return B_NO_MEMORY;
	return fState->Post(copy, handlerToken);
}

void
BLooper::DispatchMessage(BMessage* message, BHandler* handler)
{
	if (message == NULL || handler == NULL)
		return;
	if (message->what == B_QUIT_REQUESTED && handler == this) {
		if (QuitRequested())
			Quit();
		return;
	}
	handler->MessageReceived(message);
}

void
BLooper::MessageReceived(BMessage* message)
{
	BHandler::MessageReceived(message);
}

BMessage*
BLooper::CurrentMessage() const
{
	return fState->currentMessage;
}

BMessage*
BLooper::DetachCurrentMessage()
{
	BMessage* message = fState->currentMessage;
	if (message != NULL) {
		fState->currentMessage = NULL;
		fState->currentDetached = true;
	}
	return message;
}

bool
BLooper::IsMessageWaiting() const
{
	return fState->HasQueuedMessages();
}

bool
BLooper::IsMessageWaiting(bool (*accepts)(const BMessage* message, void* data),
	void* data) const
{
	return accepts != NULL && fState->HasQueuedMessage(accepts, data);
}

void
BLooper::AddHandler(BHandler* handler)
{
	if (handler == NULL)
		return;
	HandlerRegistry& registry = Registry();
	std::lock_guard<std::mutex> guard(registry.lock);
	if (handler->fLooper != NULL)
		return;
	handler->fLooper = this;
	fState->handlers.push_back(handler);
}

bool
BLooper::RemoveHandler(BHandler* handler)
{
	if (handler == NULL || handler == this)
		return false;
	HandlerRegistry& registry = Registry();
	std::lock_guard<std::mutex> guard(registry.lock);
	if (handler->fLooper != this)
		return false;
	handler->fLooper = NULL;
	std::vector<BHandler*>& handlers = fState->handlers;
	handlers.erase(std::remove(handlers.begin(), handlers.end(), handler),
		handlers.end());
	return true;
}

int32
BLooper::CountHandlers() const
{
	return (int32)fState->handlers.size();
}

bool
BLooper::Lock()
{
	return fState->Acquire(B_INFINITE_TIMEOUT) == B_OK;
}

void
BLooper::Unlock()
{
	if (!fState->Release())
		_debuggerAssert(__FILE__, __LINE__,
			"BLooper::Unlock(): the calling thread does not hold the looper's lock");
}

status_t
BLooper::LockWithTimeout(bigtime_t timeout)
{
	return fState->Acquire(timeout);
}

bool
BLooper::IsLocked() const
{
	return fState->IsHeldByCaller();
}

thread_id
BLooper::LockingThread() const
{
	return fState->Owner();
}

int32
BLooper::CountLocks() const
{
	return fState->Count();
}

thread_id
BLooper::Thread() const
{
	return fState->thread.load();
}

status_t
BLooper::LockLooperByToken(int32 token, bigtime_t timeout, BLooper** looper)
{
	if (looper == NULL)
		return B_BAD_VALUE;
	std::shared_ptr<LooperState> state = kit_app::LooperStateFor(token);
	if (!state)
		return B_BAD_PORT_ID;
	status_t status = state->Acquire(timeout);
	if (status != B_OK)
		return status;
	BLooper* locked = state->looper.load();
	if (locked == NULL) {
		state->Release();
		return B_BAD_PORT_ID;
	}
	*looper = locked;
	return B_OK;
}

status_t
BLooper::PostToToken(int32 token, const BMessage& message, int32 handlerToken)
{
	std::shared_ptr<LooperState> state = kit_app::LooperStateFor(token);
	if (!state)
		return B_BAD_PORT_ID;
	if (handlerToken != kPreferredHandlerToken) {
		HandlerRegistry& registry = Registry();
		std::lock_guard<std::mutex> guard(registry.lock);
		auto found = registry.handlers.find(handlerToken);
		if (found == registry.handlers.end())
			return B_BAD_HANDLER;
		BLooper* owner = found->second->fLooper;
		if (owner == NULL || owner != state->looper.load())
			return B_BAD_HANDLER;
		if (found->second == owner)
			handlerToken = kPreferredHandlerToken;
	}
	BMessage* copy = new (std::nothrow) BMessage(message);
	if (copy == NULL)
		return B_NO_MEMORY;
	return state->Post(copy, handlerToken);
}

void
BLooper::MessageLoopIdle()
{
}

void
BLooper::SetIdleTimeout(bigtime_t timeout)
{
	fState->SetIdleTimeout(timeout);
}
