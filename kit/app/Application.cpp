// BApplication: the looper whose loop runs in the thread that calls Run (the main
// thread), where it also hands the display its screen events.
//
// Run makes the calling thread the looper's thread, picks the display (a program
// that wants the screen and cannot open it says so and ends), calls
// ReadyToRun and then runs the ordinary message loop with a short idle timeout, so
// that MessageLoopIdle pumps the display at least every kDisplayPumpInterval while
// no message comes; while messages keep coming, DispatchMessage pumps it when it is
// due. B_QUIT_REQUESTED asks QuitRequested, whose default asks every window.
#include <Application.h>

#include <AppDefs.h>

#include "Display.h"
#include "WindowRegistry.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

BApplication* be_app = NULL;
BMessenger be_app_messenger;

// Screen events wait at most this long for the application's loop; short enough
// for a pointer that follows the hand, long enough not to spin.
static const bigtime_t kDisplayPumpInterval = 5000;

// A program that cannot have the screen it was started for ends at once, as
// a desktop program does, with the status of a failed program.
static const int kNoScreenExitStatus = 1;

// Says why on one line and ends the program: the windows' threads are still
// running, so nothing is torn down behind their backs.
static void
ExitWithoutScreen(const std::string& failure)
{
	fprintf(stderr, "%s: %s\n", program_invocation_short_name, failure.c_str());
	fflush(NULL);
	_exit(kNoScreenExitStatus);
}

// Every live window, as the interface kit registered them. Each is checked with its
// lock held, because a looper is deleted only with its lock held, so a window
// cannot go under the check.
static std::vector<int32>
WindowTokens(int32 applicationToken)
{
	std::vector<int32> windows;
	for (int32 token : kit_app::RegisteredWindowTokens()) {
		if (token == applicationToken)
			continue;
		BLooper* looper = NULL;
		if (BLooper::LockLooperByToken(token, B_INFINITE_TIMEOUT, &looper) != B_OK)
			continue;
		if (kit_app::RegisteredWindow(token) != NULL)
			windows.push_back(token);
		looper->Unlock();
	}
	return windows;
}

BApplication::BApplication(const char* signature)
	: BLooper(signature),
	  fSignature(strdup(signature != NULL ? signature : "")),
	  fLastPump(0)
{
	be_app = this;
	be_app_messenger = BMessenger(this);
}

BApplication::~BApplication()
{
	if (be_app == this) {
		be_app = NULL;
		be_app_messenger = BMessenger();
	}
	free(fSignature);
}

thread_id
BApplication::Run()
{
	if (!BeginLoopInCallingThread())
		return B_NOT_ALLOWED;
	std::string failure;
	if (Display::ChooseForApplication(failure) == NULL)
		ExitWithoutScreen(failure);
	SetIdleTimeout(kDisplayPumpInterval);
	// The constructing thread holds the lock; another thread takes it here.
	if (!IsLocked())
		Lock();
	ReadyToRun();
	LoopInCallingThread();
	return Thread();
}

void
BApplication::Quit()
{
	// The application object belongs to whoever made it; quitting only ends Run.
	EndLoop();
}

bool
BApplication::QuitRequested()
{
	bool allAgreed = true;
	for (int32 token : WindowTokens(Token())) {
		BLooper* looper = NULL;
		if (BLooper::LockLooperByToken(token, B_INFINITE_TIMEOUT, &looper) != B_OK)
			continue;
		// A window's QuitRequested and Quit are the looper's own virtuals.
		if (looper->QuitRequested())
			looper->Quit();
		else {
			looper->Unlock();
			allAgreed = false;
		}
	}
	return allAgreed;
}

void
BApplication::ReadyToRun()
{
}

void
BApplication::MessageReceived(BMessage* message)
{
	BLooper::MessageReceived(message);
}

void
BApplication::DispatchMessage(BMessage* message, BHandler* handler)
{
	BLooper::DispatchMessage(message, handler);
	if (system_time() - fLastPump >= kDisplayPumpInterval)
		PumpDisplay();
}

const char*
BApplication::Signature() const
{
	return fSignature;
}

int32
BApplication::CountWindows() const
{
	return (int32)WindowTokens(Token()).size();
}

BWindow*
BApplication::WindowAt(int32 index) const
{
	std::vector<int32> windows = WindowTokens(Token());
	if (index < 0 || index >= (int32)windows.size())
		return NULL;
	BLooper* looper = NULL;
	if (BLooper::LockLooperByToken(windows[index], B_INFINITE_TIMEOUT, &looper) != B_OK)
		return NULL;
	BWindow* window = kit_app::RegisteredWindow(windows[index]);
	looper->Unlock();
	return window;
}

void
BApplication::MessageLoopIdle()
{
	PumpDisplay();
}

void
BApplication::PumpDisplay()
{
	fLastPump = system_time();
	Display* display = Display::Get();
	if (display != NULL)
		display->Pump(0);
}
