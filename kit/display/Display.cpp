// Display: choosing the display in use, and the list of windows it must know.
//
// Windows start on the headless display. When the application's loop starts, it
// switches to the SDL display unless KIT_DISPLAY is "headless"; every window is
// then told (DisplayChanged), and a shown window tells the new display about itself
// from its own thread. A screen that was wanted and cannot be opened is a failure
// for the application to report, never a silent run off-screen.
#include "Display.h"

#include "HeadlessDisplay.h"
#include "SDLDisplayFactory.h"

#include <stdlib.h>
#include <string.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace {

HeadlessDisplay sHeadless;
std::atomic<Display*> sCurrent(&sHeadless);
std::atomic<DisplayEvents*> sEvents(NULL);
std::mutex sChoiceLock;
bool sChosen = false;

std::mutex sWindowsLock;
// The tokens of the windows that exist.
std::vector<int32> sWindows;

bool
HeadlessAskedFor()
{
	const char* kind = getenv("KIT_DISPLAY");
	return kind != NULL && strcmp(kind, "headless") == 0;
}

}	// namespace

Display*
Display::Get()
{
	return sCurrent.load();
}

Display*
Display::ChooseForApplication(std::string& failure)
{
	std::lock_guard<std::mutex> lock(sChoiceLock);
	if (sChosen)
		return sCurrent.load();
	sChosen = true;
	if (HeadlessAskedFor())
		return sCurrent.load();
	Display* screen = CreateSDLDisplay(failure);
	if (screen == NULL)
		return NULL;
	sCurrent.store(screen);

	DisplayEvents* events = sEvents.load();
	std::lock_guard<std::mutex> windowsLock(sWindowsLock);
	if (events != NULL) {
		for (int32 window : sWindows)
			events->DisplayChanged(window);
	}
	return screen;
}

void
Display::SetEvents(DisplayEvents* events)
{
	sEvents.store(events);
}

DisplayEvents*
Display::Events()
{
	return sEvents.load();
}

void
Display::AddWindow(int32 window)
{
	std::lock_guard<std::mutex> lock(sWindowsLock);
	sWindows.push_back(window);
}

void
Display::RemoveWindow(int32 window)
{
	std::lock_guard<std::mutex> lock(sWindowsLock);
	for (std::vector<int32>::iterator i = sWindows.begin(); i != sWindows.end(); ++i) {
		if (*i == window) {
			sWindows.erase(i);
			return;
		}
	}
}

// A display without a screen keeps nothing of the windows' calls.
void Display::WindowShown(int32, const char*, int32, int32, BPoint, bool) {}
void Display::WindowStyleSet(int32, WindowStyle) {}
void Display::WindowMoved(int32, BPoint) {}
void Display::WindowHidden(int32) {}
void Display::WindowResized(int32, int32, int32) {}
void Display::WindowTitleChanged(int32, const char*) {}
void Display::WindowClosed(int32) {}
void Display::Present(int32, const uint32*, int32, int32, BRect) {}
void Display::SetCursor(int32, int32) {}
int32 Display::Cursor(int32) const { return 0; }
