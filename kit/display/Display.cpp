// Display: choosing the display in use, and the list of windows it must know.
//
// Windows start on the headless display. When the application's loop starts, it
// may switch to the SDL display; every window then gets an _UPDATE_ message, and
// a shown window tells the new display about itself from its own thread.
#include "Display.h"

#include <AppDefs.h>
#include <Looper.h>
#include <Message.h>
#include <Window.h>

#include "HeadlessDisplay.h"
#include "SDLDisplayFactory.h"

#include <stdlib.h>
#include <string.h>

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace {

HeadlessDisplay sHeadless;
std::atomic<Display*> sCurrent(&sHeadless);
std::mutex sChoiceLock;
bool sChosen = false;

std::mutex sWindowsLock;
// Each window with its looper token, which stays safe to post to after the
// window is gone.
std::vector<std::pair<BWindow*, int32>> sWindows;

bool
ScreenReachable()
{
	const char* kind = getenv("KIT_DISPLAY");
	if (kind != NULL && strcmp(kind, "headless") == 0)
		return false;
	const char* x11 = getenv("DISPLAY");
	const char* wayland = getenv("WAYLAND_DISPLAY");
	return (x11 != NULL && x11[0] != '\0') || (wayland != NULL && wayland[0] != '\0');
}

}	// namespace

Display*
Display::Get()
{
	return sCurrent.load();
}

Display*
Display::ChooseForApplication()
{
	std::lock_guard<std::mutex> lock(sChoiceLock);
	if (sChosen)
		return sCurrent.load();
	sChosen = true;
	if (!ScreenReachable())
		return sCurrent.load();
	Display* screen = CreateSDLDisplay();
	if (screen == NULL)
		return sCurrent.load();
	sCurrent.store(screen);

	std::lock_guard<std::mutex> windowsLock(sWindowsLock);
	for (const std::pair<BWindow*, int32>& window : sWindows)
		BLooper::PostToToken(window.second, BMessage(_UPDATE_), -1);
	return screen;
}

void
Display::AddWindow(BWindow* window)
{
	std::lock_guard<std::mutex> lock(sWindowsLock);
	sWindows.push_back(std::make_pair(window, window->Token()));
}

void
Display::RemoveWindow(BWindow* window)
{
	std::lock_guard<std::mutex> lock(sWindowsLock);
	for (std::vector<std::pair<BWindow*, int32>>::iterator i = sWindows.begin();
			i != sWindows.end(); ++i) {
		if (i->first == window) {
			sWindows.erase(i);
			return;
		}
	}
}
