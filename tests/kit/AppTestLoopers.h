// Loopers and handlers for the messaging tests: they record what they receive, in
// which thread and whether the looper was locked then, and tell when they are
// deleted. Tests wait on the record instead of sleeping.
#ifndef APP_TEST_LOOPERS_H
#define APP_TEST_LOOPERS_H

#include <Handler.h>
#include <Looper.h>
#include <Message.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace app_test {

// Long enough for any loaded machine; the waits end as soon as the event is seen.
const bigtime_t kEventTimeout = 5000000;

// One entry per MessageReceived call. The handler pointer is there to be compared, as the object
// may be gone by the time a test reads the record.
struct Received {
	uint32 what;
	thread_id thread;
	bool locked;
	BHandler* handler;
	// True when the looper's current message was the very object passed to the handler.
	bool currentMessageMatches;
};

// Shared between the test and the looper's thread: one mutex guards every field, and each change
// wakes the waiting tests. It must outlive the looper, whose destructor still reports here.
class Events {
public:
	void Add(const Received& received)
	{
		std::lock_guard<std::mutex> guard(fLock);
		fReceived.push_back(received);
		fChanged.notify_all();
	}

	// Returns a copy, so a test can walk through it while further messages arrive.
	std::vector<Received> Snapshot()
	{
		std::lock_guard<std::mutex> guard(fLock);
		return fReceived;
	}

	bool WaitForCount(size_t count)
	{
		return WaitFor([&] { return fReceived.size() >= count; });
	}

	void MarkDeleted()
	{
		std::lock_guard<std::mutex> guard(fLock);
		// The flag and the thread are set under one lock, so a test that has seen the deletion
		// also reads the right thread.
		fDeleted = true;
		fDeletedIn = find_thread(NULL);
		fChanged.notify_all();
	}

	bool WaitForDeleted()
	{
		return WaitFor([&] { return fDeleted; });
	}

	bool Deleted()
	{
		std::lock_guard<std::mutex> guard(fLock);
		return fDeleted;
	}

	thread_id DeletedIn()
	{
		std::lock_guard<std::mutex> guard(fLock);
		return fDeletedIn;
	}

	void CountIdle(bool locked)
	{
		std::lock_guard<std::mutex> guard(fLock);
		fIdleCalls++;
		// Sticks once set: calls that are locked, unlocked and locked again leave it true.
		fIdleUnlocked = fIdleUnlocked || !locked;
		fChanged.notify_all();
	}

	bool WaitForIdleCalls(int count)
	{
		return WaitFor([&] { return fIdleCalls >= count; });
	}

	int IdleCalls()
	{
		std::lock_guard<std::mutex> guard(fLock);
		return fIdleCalls;
	}

	bool IdleEverUnlocked()
	{
		std::lock_guard<std::mutex> guard(fLock);
		return fIdleUnlocked;
	}

private:
	template <typename Predicate> bool WaitFor(Predicate predicate)
	{
		// The predicate runs with the mutex held, before waiting and after each wake-up, so an
		// earlier event is not missed. It must read the fields directly, since a call to Deleted()
		// would lock the mutex twice. The result is false if the condition still fails after
		// 5000000 microseconds, or 5 s.
		std::unique_lock<std::mutex> guard(fLock);
		return fChanged.wait_for(guard, std::chrono::microseconds(kEventTimeout),
			predicate);
	}

	std::mutex fLock;
	std::condition_variable fChanged;
	std::vector<Received> fReceived;
	bool fDeleted = false;
	thread_id fDeletedIn = 0;
	int fIdleCalls = 0;
	bool fIdleUnlocked = false;
};

class RecordingLooper : public BLooper {
public:
	RecordingLooper(Events* events, const char* name = "recording looper")
		: BLooper(name),
		  fEvents(events)
	{
	}
	// Reports as destruction begins, before the members and the BLooper part are torn down.
	~RecordingLooper() override { fEvents->MarkDeleted(); }

	void MessageReceived(BMessage* message) override
	{
		fEvents->Add(Received {message->what, find_thread(NULL), IsLocked(), this,
			CurrentMessage() == message});
		// Runs after the record is made, so a test that waited for the message may go on while
		// this callback is still busy.
		if (onMessage)
			onMessage(this, message);
	}

	bool QuitRequested() override
	{
		quitRequests++;
		// Returning false refuses the quit and keeps the looper running; the attempt is counted
		// either way.
		return allowQuit.load();
	}

	void MessageLoopIdle() override { fEvents->CountIdle(IsLocked()); }

	using BLooper::SetIdleTimeout;

	// Not guarded by a lock, so set it before Run; the looper's thread reads it for each message.
	std::function<void(RecordingLooper*, BMessage*)> onMessage;
	std::atomic<bool> allowQuit {true};
	std::atomic<int> quitRequests {0};

private:
	Events* fEvents;
};

class RecordingHandler : public BHandler {
public:
	RecordingHandler(Events* events)
		: BHandler("recording handler"),
		  fEvents(events)
	{
	}

	void MessageReceived(BMessage* message) override
	{
		// NULL when the handler belongs to no looper; both looper checks are then recorded as
		// false.
		BLooper* looper = Looper();
		fEvents->Add(Received {message->what, find_thread(NULL),
			looper != NULL && looper->IsLocked(), this,
			looper != NULL && looper->CurrentMessage() == message});
	}

private:
	Events* fEvents;
};

} // namespace app_test

#endif
