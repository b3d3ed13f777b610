// Debugger assertions return to their caller, go to the installed hook, and write
// one line to standard error when there is none.
#include <Debug.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// Atomic because the hook runs on several threads at once. Both outlive a single test, so a test
// that counts calls resets the counter first.
std::atomic<int> gHookCalls(0);
std::atomic<int> gLastLine(0);

void
CountingHook(const char* file, int line, const char* message)
{
	(void)file;
	(void)message;
	gHookCalls++;
	gLastLine = line;
}

TEST(DebugTest, DefaultWritesOneLineWithFileAndLine)
{
	// NULL removes any hook, which brings back the default writer.
	set_debugger_assert_hook(NULL);
	testing::internal::CaptureStderr();
	_debuggerAssert("some/File.cpp", 42, "The looper must be locked.");
	std::string written = testing::internal::GetCapturedStderr();
	// Compares the whole capture, so a second line or a missing newline fails too.
	EXPECT_EQ("some/File.cpp:42: The looper must be locked.\n", written);
}

TEST(DebugTest, HookReceivesEveryCallFromEveryThread)
{
	gHookCalls = 0;
	debugger_assert_hook previous = set_debugger_assert_hook(CountingHook);
	const int kThreads = 4;
	const int kCallsEach = 250;
	std::vector<std::thread> threads;
	for (int t = 0; t < kThreads; t++) {
		threads.emplace_back([] {
			for (int i = 0; i < kCallsEach; i++)
				_debuggerAssert(__FILE__, 7, "x");
		});
	}
	for (std::thread& thread : threads)
		thread.join();
	EXPECT_EQ(kThreads * kCallsEach, gHookCalls.load());
	EXPECT_EQ(7, gLastLine.load());
	// Setting a hook returns the one it replaces, so this both restores the old hook and proves
	// ours was still installed.
	EXPECT_EQ(CountingHook, set_debugger_assert_hook(previous));
}

TEST(DebugTest, AssertMacroReportsOnlyFalseConditions)
{
	gHookCalls = 0;
	debugger_assert_hook previous = set_debugger_assert_hook(CountingHook);
	ASSERT_WITH_MESSAGE(1 + 1 == 2, "not reported");
	EXPECT_EQ(0, gHookCalls.load());
	// The line check below counts back two lines to this macro; keep the distance when editing.
	ASSERT_WITH_MESSAGE(false, "reported");
	EXPECT_EQ(1, gHookCalls.load());
	EXPECT_EQ(__LINE__ - 2, gLastLine.load());
	set_debugger_assert_hook(previous);
}

} // namespace
