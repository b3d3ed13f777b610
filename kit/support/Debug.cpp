// Debugger assertions: one line on standard error, or a hook that tests install.
#include <Debug.h>

#include <atomic>
#include <stdio.h>

static std::atomic<debugger_assert_hook> sHook(nullptr);

int
_debuggerAssert(const char* file, int line, const char* message)
{
	if (file == NULL)
		file = "?";
	if (message == NULL)
		message = "";

	debugger_assert_hook hook = sHook.load();
	if (hook != nullptr)
		hook(file, line, message);
	else {
		// One fprintf call writes the whole line under the stream's lock, so lines
		// of concurrent assertions do not interleave.
		fprintf(stderr, "%s:%d: %s\n", file, line, message);
	}
	return 0;
}

debugger_assert_hook
set_debugger_assert_hook(debugger_assert_hook hook)
{
	return sHook.exchange(hook);
}
