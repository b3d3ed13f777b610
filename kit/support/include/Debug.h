// Debugger assertions. _debuggerAssert reports a broken rule and returns to its caller;
// by default it writes one line to standard error. Tests may install a hook instead.
#ifndef _DEBUG_H
#define _DEBUG_H

#include <SupportDefs.h>

KIT_EXPORT int _debuggerAssert(const char* file, int line, const char* message);

// A hook receives every assertion instead of the default line on standard error.
// Passing NULL restores the default. Returns the hook that was installed before.
typedef void (*debugger_assert_hook)(const char* file, int line, const char* message);
KIT_EXPORT debugger_assert_hook set_debugger_assert_hook(debugger_assert_hook hook);

#define ASSERT_WITH_MESSAGE(expr, message)                                               \
	((expr) ? (void)0 : (void)_debuggerAssert(__FILE__, __LINE__, (message)))

#endif
