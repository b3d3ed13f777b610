// Messengers: resolving their target, and failing cleanly (also from copies and
// other threads) once the handler or looper is gone.
#include "AppTestLoopers.h"

#include <Messenger.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using app_test::Events;
using app_test::RecordingHandler;
using app_test::RecordingLooper;

namespace {

// Goes through the pairs of handler and looper a messenger can be built from, reading the status
// through the third argument. The unnamed messengers exist only for that status.
TEST(MessengerTest, ConstructionChecksHandlerAndLooper)
{
	Events events;
	RecordingLooper* looper = new RecordingLooper(&events);
	RecordingLooper* other = new RecordingLooper(&events, "other");
	RecordingHandler handler(&events);
	RecordingHandler loose(&events);
	looper->AddHandler(&handler);

	// Starting from B_ERROR shows that the constructor really writes its status on success.
	status_t result = B_ERROR;
	BMessenger toHandler(&handler, NULL, &result);
	EXPECT_EQ(B_OK, result);
	EXPECT_TRUE(toHandler.IsValid());
	BMessenger(&handler, looper, &result);
	EXPECT_EQ(B_OK, result);
	// The handler was added to the first looper, so naming the other one contradicts it.
	BMessenger(&handler, other, &result);
	EXPECT_EQ(B_MISMATCHED_VALUES, result);
	// A handler that belongs to no looper has no message queue through which it could be reached.
	BMessenger looseMessenger(&loose, NULL, &result);
	EXPECT_EQ(B_BAD_HANDLER, result);
	EXPECT_FALSE(looseMessenger.IsValid());
	BMessenger(NULL, NULL, &result);
	EXPECT_EQ(B_BAD_VALUE, result);
	BMessenger toLooper(NULL, looper, &result);
	EXPECT_EQ(B_OK, result);
	EXPECT_TRUE(toLooper == BMessenger(looper));
	EXPECT_FALSE(toLooper == toHandler);

	BLooper* targetLooper = NULL;
	EXPECT_EQ(&handler, toHandler.Target(&targetLooper));
	EXPECT_EQ(looper, targetLooper);
	// A looper is a handler too, so a messenger built from a looper alone resolves to the looper
	// itself.
	EXPECT_EQ(looper, toLooper.Target(&targetLooper));

	// Once the handler has left, the messenger still knows the looper but has no handler to give,
	// and sending is refused instead of falling back to the looper.
	looper->RemoveHandler(&handler);
	EXPECT_EQ(NULL, toHandler.Target(&targetLooper));
	EXPECT_EQ(looper, targetLooper);
	EXPECT_EQ(B_BAD_HANDLER, toHandler.SendMessage('LOST'));

	// Quit deletes the looper, which is why loopers come from new and are not deleted by the
	// tests.
	looper->Quit();
	other->Quit();
}

TEST(MessengerTest, TargetOfADeletedHandlerIsNull)
{
	Events events;
	RecordingLooper* looper = new RecordingLooper(&events);
	RecordingHandler* handler = new RecordingHandler(&events);
	looper->AddHandler(handler);
	BMessenger messenger(handler);
	delete handler;
	BLooper* targetLooper = NULL;
	EXPECT_EQ(NULL, messenger.Target(&targetLooper));
	EXPECT_EQ(looper, targetLooper);
	// Deleting the handler also detached it; the one handler still counted is the looper itself.
	EXPECT_EQ(1, looper->CountHandlers());
	EXPECT_EQ(B_BAD_HANDLER, messenger.SendMessage('GONE'));
	looper->Quit();
}

TEST(MessengerTest, MessagesReachTheHandlerInItsLooper)
{
	Events events;
	RecordingLooper* looper = new RecordingLooper(&events);
	RecordingHandler handler(&events);
	looper->AddHandler(&handler);
	thread_id thread = looper->Run();
	BMessenger messenger(&handler);
	BMessage message('MSGR');
	EXPECT_EQ(B_OK, messenger.SendMessage(&message, NULL, 0));
	// This must be an ASSERT, because the lines below read the first record of the snapshot.
	ASSERT_TRUE(events.WaitForCount(1));
	EXPECT_EQ(&handler, events.Snapshot()[0].handler);
	EXPECT_EQ(thread, events.Snapshot()[0].thread);

	EXPECT_EQ(B_OK, messenger.LockTarget());
	EXPECT_TRUE(looper->IsLocked());
	EXPECT_EQ(B_TIMED_OUT, [&] {
		status_t status = B_ERROR;
		// The attempt needs another thread, since this one holds the lock and could take it again.
		// The timeout is 10000 microseconds, or 10 ms.
		std::thread other([&] { status = messenger.LockTargetWithTimeout(10000); });
		other.join();
		return status;
	}());
	// The lock taken by LockTarget is still held here, and a running looper needs it both for
	// removing a handler and for Quit.
	looper->RemoveHandler(&handler);
	looper->Quit();
}

TEST(MessengerTest, EveryCopyFailsCleanlyOnceTheLooperIsDeleted)
{
	Events events;
	RecordingLooper* looper = new RecordingLooper(&events);
	RecordingHandler handler(&events);
	looper->AddHandler(&handler);
	looper->Run();
	BMessenger toLooper(looper);
	BMessenger toHandler(&handler);
	BMessenger copy(toLooper);
	BMessenger assigned;
	assigned = toHandler;

	// Quit must be called with the looper locked. Called from outside the looper's thread, it
	// returns after the looper is gone, so the next line can check without waiting.
	looper->Lock();
	looper->Quit();
	ASSERT_TRUE(events.Deleted());
	EXPECT_EQ(NULL, handler.Looper());

	for (const BMessenger* m : {&toLooper, &toHandler, &copy, &assigned}) {
		EXPECT_FALSE(m->IsValid());
		EXPECT_EQ(B_BAD_PORT_ID, m->LockTarget());
		EXPECT_EQ(B_BAD_PORT_ID, m->LockTargetWithTimeout(0));
		// A marker that is not NULL and is not dereferenced; it shows that Target overwrites the
		// output with NULL.
		BLooper* targetLooper = (BLooper*)1;
		EXPECT_EQ(NULL, m->Target(&targetLooper));
		EXPECT_EQ(NULL, targetLooper);
		EXPECT_EQ(B_BAD_PORT_ID, m->SendMessage('GONE'));
	}

	// A messenger that had no target at all gives B_BAD_VALUE when locked, unlike one whose looper
	// has gone.
	BMessenger empty;
	EXPECT_FALSE(empty.IsValid());
	EXPECT_EQ(B_BAD_VALUE, empty.LockTarget());
	EXPECT_EQ(B_BAD_PORT_ID, empty.SendMessage('NONE'));
	EXPECT_EQ(NULL, empty.Target(NULL));
}

// Threads keep locking, posting to and resolving a looper while it is quit and
// deleted; under the sanitizers this shows any use of the freed looper.
TEST(MessengerTest, ConcurrentUseWhileTheLooperIsDeleted)
{
	for (int round = 0; round < 20; round++) {
		Events events;
		RecordingLooper* looper = new RecordingLooper(&events);
		looper->Run();
		BMessenger messenger(looper);
		std::atomic<bool> stop(false);
		std::atomic<int> locked(0);
		std::vector<std::thread> users;
		// Each thread has one role: 0 locks and resolves, 1 sends, 2 only resolves. When locking
		// fails, thread 0 falls through to the last branch and resolves as well.
		for (int t = 0; t < 3; t++) {
			users.emplace_back([&, t] {
				BMessenger mine(messenger);
				while (!stop.load()) {
					if (t == 0 && mine.LockTarget() == B_OK) {
						BLooper* target = NULL;
						mine.Target(&target);
						// Locked, the looper cannot be deleted under this thread.
						EXPECT_NE(nullptr, target);
						if (target != NULL) {
							if (target->IsLocked())
								locked++;
							// LockTarget leaves the looper locked, so it is released through the
							// looper. Without this the main thread would wait in Lock for good.
							target->Unlock();
						}
					} else if (t == 1)
						mine.SendMessage('SPAM');
					else
						mine.Target(NULL);
				}
			});
		}
		snooze(2000);
		looper->Lock();
		looper->Quit();
		EXPECT_TRUE(events.Deleted());
		EXPECT_EQ(B_BAD_PORT_ID, messenger.LockTarget());
		// Set only after the deletion, so the threads also run against the dead looper. They must
		// be joined before the locals they refer to go out of scope.
		stop = true;
		for (std::thread& user : users)
			user.join();
	}
}

} // namespace
