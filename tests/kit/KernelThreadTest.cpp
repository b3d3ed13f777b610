// Threads: suspended until resumed, their return values, ids for every thread,
// failures on purpose, and time.
#include <OS.h>

#include <KitTesting.h>

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

namespace {

// Takes threads through spawn, resume and wait, and checks the ids and status codes that come
// back. A thread body gets a pointer to an object on the test's stack, so the test must wait for
// the thread before that object goes out of scope. The object is atomic because the thread writes
// it while the test may read it. The last test checks the clock and snoozing by themselves.
struct Started {
	std::atomic<bool> ran {false};
	std::atomic<thread_id> seenId {0};
};

int32
RecordAndReturn(void* data)
{
	Started* started = (Started*)data;
	// The id is stored before the flag, so whoever sees ran as true also sees the id.
	started->seenId = find_thread(NULL);
	started->ran = true;
	return 1234;
}

TEST(KernelThreadTest, StartsOnlyWhenResumedAndGivesItsReturnValue)
{
	Started started;
	thread_id thread =
		spawn_thread(RecordAndReturn, "suspended", B_NORMAL_PRIORITY, &started);
	ASSERT_GT(thread, 0);
	// Gives a thread that wrongly started at spawn 20 ms to set the flag; without the pause the
	// next check could pass by luck.
	snooze(20000);
	EXPECT_FALSE(started.ran.load());

	EXPECT_EQ(B_OK, resume_thread(thread));
	status_t result = 0;
	EXPECT_EQ(B_OK, wait_for_thread(thread, &result));
	EXPECT_EQ(1234, result);
	EXPECT_TRUE(started.ran.load());
	EXPECT_EQ(thread, started.seenId.load());
	// Its record is gone for everything but the late wait.
	EXPECT_EQ(B_BAD_THREAD_ID, resume_thread(thread));
	EXPECT_EQ(B_OK, wait_for_thread(thread, &result));
}

TEST(KernelThreadTest, WaitingForASuspendedThreadStartsIt)
{
	Started started;
	thread_id thread =
		spawn_thread(RecordAndReturn, "waited", B_NORMAL_PRIORITY, &started);
	status_t result = 0;
	// Nothing has resumed the thread, so the wait itself must start it or it would block for ever.
	EXPECT_EQ(B_OK, wait_for_thread(thread, &result));
	EXPECT_EQ(1234, result);
}

TEST(KernelThreadTest, BadCallsGiveErrors)
{
	EXPECT_EQ(B_BAD_VALUE, spawn_thread(NULL, "none", B_NORMAL_PRIORITY, NULL));
	EXPECT_EQ(B_BAD_THREAD_ID, resume_thread(-5));
	EXPECT_EQ(B_BAD_THREAD_ID, wait_for_thread(123456789, NULL));
	// A thread waiting for itself could never end, so this has to give an error at once.
	EXPECT_EQ(B_BAD_THREAD_ID, wait_for_thread(find_thread(NULL), NULL));
	EXPECT_EQ(B_NAME_NOT_FOUND, find_thread("no thread has this name"));
	EXPECT_EQ(B_BAD_VALUE, rename_thread(find_thread(NULL), NULL));
}

// Polls each millisecond, which keeps the thread live until the test sets the flag.
int32
WaitForFlag(void* data)
{
	std::atomic<bool>* release = (std::atomic<bool>*)data;
	while (!release->load())
		snooze(1000);
	return 0;
}

TEST(KernelThreadTest, FindsThreadsByNameAndResumesOnlyOnce)
{
	std::atomic<bool> release(false);
	thread_id thread =
		spawn_thread(WaitForFlag, "kernel test finder", B_NORMAL_PRIORITY, &release);
	ASSERT_GT(thread, 0);
	EXPECT_EQ(thread, find_thread("kernel test finder"));
	EXPECT_EQ(B_OK, rename_thread(thread, "kernel test renamed"));
	EXPECT_EQ(B_OK, resume_thread(thread));
	// The thread is still held in its loop, so the error is about its state and not about an
	// unknown id.
	EXPECT_EQ(B_BAD_THREAD_STATE, resume_thread(thread));
	EXPECT_EQ(B_NAME_NOT_FOUND, find_thread("kernel test finder"));
	EXPECT_EQ(thread, find_thread("kernel test renamed"));
	// Has to come before the wait, which would otherwise never return.
	release = true;
	EXPECT_EQ(B_OK, wait_for_thread(thread, NULL));
}

TEST(KernelThreadTest, EveryThreadHasItsOwnSmallPositiveId)
{
	thread_id mainId = find_thread(NULL);
	EXPECT_GT(mainId, 0);
	EXPECT_EQ(mainId, find_thread(NULL));

	std::atomic<thread_id> first(0);
	std::atomic<thread_id> again(0);
	// This thread does not come from spawn_thread, yet it must get a positive id that stays the
	// same between calls.
	std::thread foreign([&] {
		first = find_thread(NULL);
		again = find_thread(NULL);
	});
	foreign.join();
	EXPECT_GT(first.load(), 0);
	EXPECT_EQ(first.load(), again.load());
	EXPECT_NE(mainId, first.load());

	std::set<thread_id> ids;
	for (int i = 0; i < 20; i++) {
		Started started;
		thread_id thread =
			spawn_thread(RecordAndReturn, "ids", B_NORMAL_PRIORITY, &started);
		ASSERT_GT(thread, 0);
		// insert gives false for a duplicate, so reusing the id of a thread that has already ended
		// fails here.
		EXPECT_TRUE(ids.insert(thread).second);
		resume_thread(thread);
		wait_for_thread(thread, NULL);
	}
	// The set is sorted, so its last element is the largest id and bounds all 20.
	EXPECT_LT(*ids.rbegin(), 1000000);
}

TEST(KernelThreadTest, FailsOnPurposeForTheAskedNumberOfCalls)
{
	kit_testing::FailSpawnThread(2, B_NO_MEMORY);
	Started started;
	EXPECT_EQ(B_NO_MEMORY,
		spawn_thread(RecordAndReturn, "f", B_NORMAL_PRIORITY, &started));
	EXPECT_EQ(B_NO_MEMORY,
		spawn_thread(RecordAndReturn, "f", B_NORMAL_PRIORITY, &started));
	thread_id thread = spawn_thread(RecordAndReturn, "f", B_NORMAL_PRIORITY, &started);
	ASSERT_GT(thread, 0);
	EXPECT_EQ(B_OK, wait_for_thread(thread, NULL));
	EXPECT_TRUE(started.ran.load());

	// A code that is no error still makes a failure.
	kit_testing::FailSpawnThread(1, B_OK);
	EXPECT_EQ(B_NO_MORE_THREADS,
		spawn_thread(RecordAndReturn, "f", B_NORMAL_PRIORITY, &started));
	// A count of 0 makes no call fail even with an error code given, so the next spawn succeeds.
	kit_testing::FailSpawnThread(0, B_NO_MEMORY);
	thread = spawn_thread(RecordAndReturn, "f", B_NORMAL_PRIORITY, &started);
	EXPECT_GT(thread, 0);
	wait_for_thread(thread, NULL);
}

int32
ReturnZero(void*)
{
	return 0;
}

TEST(KernelThreadTest, ThreadsNobodyWaitsForLeaveOnlyBoundedRecords)
{
	thread_id unwaited = spawn_thread(ReturnZero, "unwaited", B_NORMAL_PRIORITY, NULL);
	ASSERT_EQ(B_OK, resume_thread(unwaited));
	// It has ended once it is no longer live.
	while (resume_thread(unwaited) != B_BAD_THREAD_ID)
		snooze(1000);

	// Many later threads end; the exit record of the first one is dropped in time
	// instead of being kept for ever.
	const int kLaterThreads = 1100;
	for (int i = 0; i < kLaterThreads; i++) {
		thread_id thread = spawn_thread(ReturnZero, "later", B_NORMAL_PRIORITY, NULL);
		ASSERT_GT(thread, 0);
		ASSERT_EQ(B_OK, wait_for_thread(thread, NULL));
	}
	// A late wait gives B_OK while the exit record is kept, as in the first test; the error here
	// shows that it was dropped.
	EXPECT_EQ(B_BAD_THREAD_ID, wait_for_thread(unwaited, NULL));
}

TEST(KernelTimeTest, SystemTimeIsMonotonicMicrosecondsAndSnoozeWaits)
{
	bigtime_t before = system_time();
	EXPECT_EQ(B_OK, snooze(20000));
	bigtime_t after = system_time();
	EXPECT_GE(after - before, 20000);
	// The wide limit allows for a slow machine but still catches a wrong unit: 20 ms counted in
	// nanoseconds would be 20000000.
	EXPECT_LT(after - before, 5000000);
	EXPECT_EQ(B_OK, snooze(0));
	EXPECT_EQ(B_OK, snooze(-10));
	EXPECT_GE(system_time(), after);
}

} // namespace
