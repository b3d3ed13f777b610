// Loopers: the lock's rules across threads, dispatch in the looper's thread, the
// idle hook, and every way a looper ends.
#include "AppTestLoopers.h"

#include <AppDefs.h>
#include <Debug.h>
#include <KitTesting.h>
#include <Messenger.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using app_test::Events;
using app_test::Received;
using app_test::RecordingHandler;
using app_test::RecordingLooper;

namespace {

// Atomic because the hook runs in whichever thread makes the wrong Unlock. Tests that use it reset
// it first, since it is shared by the whole program.
std::atomic<int> gAsserts(0);

void
CountAssert(const char*, int, const char*)
{
	gAsserts++;
}

// Runs the function in a thread of its own and gives its result.
template <typename Function>
auto
InOtherThread(Function function) -> decltype(function())
{
	// The function must return a value whose type can be default-constructed and assigned, as the
	// result exists before the thread runs. The join orders the thread's write before the return.
	decltype(function()) result;
	std::thread thread([&] { result = function(); });
	thread.join();
	return result;
}

TEST(LooperLockTest, ConstructorLocksForTheConstructingThreadOnly)
{
	Events events;
	RecordingLooper* looper = new RecordingLooper(&events);
	EXPECT_TRUE(looper->IsLocked());
	EXPECT_EQ(1, looper->CountLocks());
	EXPECT_EQ(find_thread(NULL), looper->LockingThread());
	EXPECT_FALSE(InOtherThread([&] { return looper->IsLocked(); }));
	// A negative id means that no thread has been started for the looper.
	EXPECT_LT(looper->Thread(), 0);

	// Never run: Quit deletes it at once.
	looper->Quit();
	EXPECT_TRUE(events.Deleted());
}

TEST(LooperLockTest, RecursiveLockHeldOnlyByItsThread)
{
	Events events;
	RecordingLooper* looper = new RecordingLooper(&events);
	ASSERT_GT(looper->Run(), 0);
	EXPECT_FALSE(looper->IsLocked());

	// Two locks need two unlocks: after the first Unlock the count is still 1 and other threads
	// stay shut out, and after the second they can get in.
	ASSERT_TRUE(looper->Lock());
	ASSERT_TRUE(looper->Lock());
	EXPECT_EQ(2, looper->CountLocks());
	EXPECT_FALSE(InOtherThread([&] { return looper->IsLocked(); }));

	const bigtime_t kWait = 20000;
	bigtime_t before = system_time();
	EXPECT_EQ(B_TIMED_OUT, InOtherThread([&] { return looper->LockWithTimeout(kWait); }));
	// The clock starts before the helper thread is made, so the measured time includes its start.
	// Only the lower bound can be relied on.
	EXPECT_GE(system_time() - before, kWait);

	looper->Unlock();
	EXPECT_TRUE(looper->IsLocked());
	// A timeout of zero tries once without waiting, and one of the two locks is still held here.
	EXPECT_EQ(B_TIMED_OUT, InOtherThread([&] { return looper->LockWithTimeout(0); }));

	looper->Unlock();
	EXPECT_FALSE(looper->IsLocked());
	EXPECT_EQ(B_OK, InOtherThread([&] {
		status_t status = looper->LockWithTimeout(kWait);
		// The lock has to be given back in the thread that took it; otherwise the Lock below would
		// wait for a thread that has ended.
		if (status == B_OK)
			looper->Unlock();
		return status;
	}));

	looper->Lock();
	looper->Quit();
	EXPECT_TRUE(events.Deleted());
}

TEST(LooperLockTest, UnlockWithoutHoldingIsReportedAndIgnored)
{
	Events events;
	RecordingLooper* looper = new RecordingLooper(&events);
	// The previous hook is kept and put back at the end, so that later tests do not count their
	// asserts here.
	debugger_assert_hook previous = set_debugger_assert_hook(CountAssert);
	gAsserts = 0;

	// Another thread unlocks what the constructing thread holds.
	InOtherThread([&] {
		looper->Unlock();
		// InOtherThread needs a result to store, and Unlock gives none.
		return 0;
	});
	EXPECT_EQ(1, gAsserts.load());
	EXPECT_TRUE(looper->IsLocked());
	EXPECT_EQ(1, looper->CountLocks());

	// This releases the constructor's lock and is in order, so the count of asserts stays at 1.
	// The Unlock after it has nothing left to release and raises it to 2, while the lock count
	// stays at 0 and does not go negative.
	looper->Unlock();
	EXPECT_EQ(1, gAsserts.load());
	looper->Unlock();
	EXPECT_EQ(2, gAsserts.load());
	EXPECT_EQ(0, looper->CountLocks());

	set_debugger_assert_hook(previous);
	// The lock was given up above, so it is taken again before Quit.
	looper->Lock();
	looper->Quit();
}

TEST(LooperDispatchTest, MessagesArriveInOrderInTheLooperThreadLocked)
{
	Events events;
	RecordingLooper* looper = new RecordingLooper(&events);
	thread_id thread = looper->Run();
	ASSERT_GT(thread, 0);
	EXPECT_EQ(thread, looper->Thread());

	BMessage carrying('CARY');
	carrying.AddInt32("value", 5);
	EXPECT_EQ(B_OK, looper->PostMessage('ONE_'));
	EXPECT_EQ(B_OK, looper->PostMessage(&carrying));
	EXPECT_EQ(B_OK, looper->PostMessage('THRE'));
	ASSERT_TRUE(events.WaitForCount(3));

	std::vector<Received> received = events.Snapshot();
	EXPECT_EQ((uint32)'ONE_', received[0].what);
	EXPECT_EQ((uint32)'CARY', received[1].what);
	EXPECT_EQ((uint32)'THRE', received[2].what);
	for (const Received& r : received) {
		EXPECT_EQ(thread, r.thread);
		EXPECT_TRUE(r.locked);
		EXPECT_TRUE(r.currentMessageMatches);
	}
	// There is no current message between dispatches. The third message is dispatched with the
	// looper locked, so taking the lock here waits until that dispatch is over before asking.
	EXPECT_EQ(NULL, InOtherThread([&] {
		looper->Lock();
		BMessage* current = looper->CurrentMessage();
		looper->Unlock();
		return current;
	}));

	looper->Lock();
	looper->Quit();
}

TEST(LooperDispatchTest, HandlersReceiveTheirMessagesUntilRemoved)
{
	Events events;
	RecordingLooper* looper = new RecordingLooper(&events);
	RecordingHandler handler(&events);
	RecordingHandler stranger(&events);
	looper->AddHandler(&handler);
	EXPECT_EQ(looper, handler.Looper());
	// The looper counts as one of its own handlers, so adding one gives 2.
	EXPECT_EQ(2, looper->CountHandlers());
	looper->Run();

	BMessage message('HNDL');
	EXPECT_EQ(B_OK, looper->PostMessage(&message, &handler));
	// The stranger was never added to this looper, so the post is refused at once and nothing is
	// queued.
	EXPECT_EQ(B_MISMATCHED_VALUES, looper->PostMessage(&message, &stranger));
	ASSERT_TRUE(events.WaitForCount(1));
	EXPECT_EQ(&handler, events.Snapshot()[0].handler);
	EXPECT_TRUE(events.Snapshot()[0].locked);

	// A message queued for a handler that leaves before it is dispatched is dropped.
	looper->Lock();
	// The lock held here keeps the loop from dispatching this message before the handler is
	// removed.
	EXPECT_EQ(B_OK, looper->PostMessage(&message, &handler));
	EXPECT_TRUE(looper->RemoveHandler(&handler));
	// The handler has already left, so a second removal fails, and the looper cannot be removed
	// from itself.
	EXPECT_FALSE(looper->RemoveHandler(&handler));
	EXPECT_FALSE(looper->RemoveHandler(looper));
	EXPECT_EQ(NULL, handler.Looper());
	// Posted behind the message for the removed handler. When it arrives as the second event, the
	// one before it has been passed over.
	looper->PostMessage('LAST');
	looper->Unlock();
	ASSERT_TRUE(events.WaitForCount(2));
	EXPECT_EQ((uint32)'LAST', events.Snapshot()[1].what);

	looper->Lock();
	looper->Quit();
	EXPECT_EQ(2u, events.Snapshot().size());
}

TEST(LooperDispatchTest, DetachedCurrentMessageBelongsToTheCaller)
{
	Events events;
	RecordingLooper* looper = new RecordingLooper(&events);
	// Written in the looper's thread and read in the test's.
	std::atomic<BMessage*> kept(nullptr);
	looper->onMessage = [&](RecordingLooper* self, BMessage*) {
		kept = self->DetachCurrentMessage();
	};
	looper->Run();
	BMessage message('KEEP');
	message.AddString("text", "kept");
	looper->PostMessage(&message);
	ASSERT_TRUE(events.WaitForCount(1));
	looper->Lock();
	looper->Quit();
	// The looper is gone by now, so the detached message has to have outlived it; the test owns it
	// and deletes it below.
	ASSERT_NE(nullptr, kept.load());
	const char* text = NULL;
	EXPECT_EQ(B_OK, kept.load()->FindString("text", &text));
	EXPECT_STREQ("kept", text);
	delete kept.load();
}

TEST(LooperIdleTest, IdleHookRunsLockedWhenTheQueueRunsEmptyAndOnTimeout)
{
	Events events;
	RecordingLooper* looper = new RecordingLooper(&events);
	looper->Run();
	looper->PostMessage('WAKE');
	ASSERT_TRUE(events.WaitForCount(1));
	ASSERT_TRUE(events.WaitForIdleCalls(1));

	// Without an idle timeout nothing more happens until a message comes.
	snooze(30000);
	int idleAfterQuiet = events.IdleCalls();
	// The queue can run empty once before WAKE is taken and once after it, which makes two calls
	// at most.
	EXPECT_LE(idleAfterQuiet, 2);

	looper->Lock();
	looper->SetIdleTimeout(1000);
	looper->Unlock();
	// No message is posted any more, so the further calls have to come from the idle timeout.
	ASSERT_TRUE(events.WaitForIdleCalls(idleAfterQuiet + 5));
	EXPECT_FALSE(events.IdleEverUnlocked());

	looper->Lock();
	looper->Quit();
}

TEST(LooperQuitTest, QuitFromAnotherThreadWaitsAndDeletesInTheLooperThread)
{
	Events events;
	RecordingLooper* looper = new RecordingLooper(&events);
	thread_id thread = looper->Run();
	// Locked twice so that Quit meets a nested lock; it has to let the looper's thread in all the
	// same, or the test would hang.
	looper->Lock();
	looper->Lock();
	looper->Quit();
	EXPECT_TRUE(events.Deleted());
	EXPECT_EQ(thread, events.DeletedIn());
	// The loop thread has ended as well.
	EXPECT_EQ(B_OK, wait_for_thread(thread, NULL));
}

TEST(LooperQuitTest, QuitWithMessagesQueuedDropsThem)
{
	Events events;
	RecordingLooper* looper = new RecordingLooper(&events);
	looper->Run();
	// Holding the lock while posting keeps the loop from working through the messages before Quit.
	looper->Lock();
	EXPECT_FALSE(looper->IsMessageWaiting());
	BMessage message('QUED');
	message.AddString("payload", "dropped with the looper");
	const int kQueued = 100;
	for (int i = 0; i < kQueued; i++)
		ASSERT_EQ(B_OK, looper->PostMessage(&message));
	EXPECT_TRUE(looper->IsMessageWaiting());
	looper->Quit();
	EXPECT_TRUE(events.Deleted());
	// At most the message the loop took just before it saw the request.
	EXPECT_LE(events.Snapshot().size(), 1u);
}

TEST(LooperQuitTest, QuitRequestedDecidesWhetherTheLooperQuits)
{
	Events events;
	RecordingLooper* looper = new RecordingLooper(&events);
	BMessenger messenger(looper);
	looper->allowQuit = false;
	looper->Run();

	EXPECT_EQ(B_OK, messenger.SendMessage(B_QUIT_REQUESTED));
	// Sent behind the refused request. Once it has been received the request has been handled, so
	// quitRequests can be compared without a race.
	messenger.SendMessage('SYNC');
	ASSERT_TRUE(events.WaitForCount(1));
	EXPECT_EQ(1, looper->quitRequests.load());
	EXPECT_FALSE(events.Deleted());

	looper->allowQuit = true;
	EXPECT_EQ(B_OK, messenger.SendMessage(B_QUIT_REQUESTED));
	ASSERT_TRUE(events.WaitForDeleted());
	// The messenger outlives its looper and reports the missing port.
	EXPECT_EQ(B_BAD_PORT_ID, messenger.SendMessage('GONE'));
}

TEST(LooperQuitTest, QuitInTheLooperThreadEndsAfterTheMessageAndRefusesPosts)
{
	Events events;
	RecordingLooper* looper = new RecordingLooper(&events);
	std::atomic<status_t> postAfterQuit(B_OK);
	// Runs in the looper's thread, so Quit is called here from inside a dispatch.
	looper->onMessage = [&](RecordingLooper* self, BMessage* message) {
		if (message->what == 'QUIT') {
			self->Quit();
			// Still alive until this message is done, but no longer taking any.
			postAfterQuit = self->PostMessage('LATE');
		}
	};
	thread_id thread = looper->Run();
	looper->PostMessage('QUIT');
	ASSERT_TRUE(events.WaitForDeleted());
	EXPECT_EQ(thread, events.DeletedIn());
	EXPECT_EQ(B_BAD_PORT_ID, postAfterQuit.load());
	// Only QUIT itself was received; LATE was refused and never reached the queue.
	EXPECT_EQ(1u, events.Snapshot().size());
}

TEST(LooperQuitTest, DeletingARunningLooperEndsItsThread)
{
	Events events;
	RecordingLooper* looper = new RecordingLooper(&events);
	thread_id thread = looper->Run();
	BMessenger messenger(looper);
	looper->PostMessage('WORK');
	ASSERT_TRUE(events.WaitForCount(1));
	looper->Lock();
	// Deleted directly with the lock held, in place of a call to Quit, and from a thread other
	// than the looper's.
	delete looper;
	EXPECT_EQ(B_BAD_PORT_ID, messenger.SendMessage('GONE'));
	// The loop notices and its thread ends without touching the freed looper.
	EXPECT_EQ(B_OK, wait_for_thread(thread, NULL));
}

TEST(LooperRunTest, RunFailsCleanlyWhenNoThreadCanBeMade)
{
	Events events;
	RecordingLooper* looper = new RecordingLooper(&events);
	// The failure hits only the first Run; the second one below gets its thread.
	kit_testing::FailSpawnThread(1, B_NO_MORE_THREADS);
	EXPECT_EQ(B_NO_MORE_THREADS, looper->Run());
	// A failed Run leaves the looper as it was, still locked by this thread and without a thread
	// of its own, so it can be run again.
	EXPECT_TRUE(looper->IsLocked());
	EXPECT_LT(looper->Thread(), 0);

	ASSERT_GT(looper->Run(), 0);
	// Run is called with the lock held, so the refusal is about the looper already running and not
	// about a missing lock.
	EXPECT_EQ(B_NOT_ALLOWED, InOtherThread([&] {
		looper->Lock();
		thread_id again = looper->Run();
		looper->Unlock();
		return again;
	}));
	looper->PostMessage('RUNS');
	ASSERT_TRUE(events.WaitForCount(1));
	looper->Lock();
	looper->Quit();
}

} // namespace
