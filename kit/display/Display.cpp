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

// What every display and window shares. Never destroyed: a window may still end,
// and a window's thread still show its pixels, while the program exits and its
// static objects are destroyed.
struct DisplayGlobals {
	HeadlessDisplay headless;
	std::atomic<Display*> current {&headless};
	std::atomic<DisplayEvents*> events {NULL};
	std::mutex choiceLock;
	bool chosen = false;

	// The clipboard of the displays without a screen.
	std::mutex clipboardLock;
	std::string clipboard;

	std::mutex windowsLock;
	// The tokens of the windows that exist.
	std::vector<int32> windows;
};

DisplayGlobals&
Globals()
{
	static DisplayGlobals* globals = new DisplayGlobals;
	return *globals;
}

bool
HeadlessAskedFor()
{
	const char* kind = getenv("KIT_DISPLAY");
	return kind != NULL && strcmp(kind, "headless") == 0;
}

} // namespace

Display*
Display::Get()
{
	return Globals().current.load();
}

Display*
Display::ChooseForApplication(std::string& failure)
{
	DisplayGlobals& globals = Globals();
	std::lock_guard<std::mutex> lock(globals.choiceLock);
	if (globals.chosen)
		return globals.current.load();
	globals.chosen = true;
	if (HeadlessAskedFor())
		return globals.current.load();
	Display* screen = CreateSDLDisplay(failure);
	if (screen == NULL)
		return NULL;
	globals.current.store(screen);

	DisplayEvents* events = globals.events.load();
	std::lock_guard<std::mutex> windowsLock(globals.windowsLock);
	if (events != NULL) {
		for (int32 window : globals.windows)
			events->DisplayChanged(window);
	}
	return screen;
}

void
Display::SetEvents(DisplayEvents* events)
{
	Globals().events.store(events);
}

DisplayEvents*
Display::Events()
{
	return Globals().events.load();
}

void
Display::AddWindow(int32 window)
{
	DisplayGlobals& globals = Globals();
	std::lock_guard<std::mutex> lock(globals.windowsLock);
	globals.windows.push_back(window);
}

void
Display::RemoveWindow(int32 window)
{
	DisplayGlobals& globals = Globals();
	std::lock_guard<std::mutex> lock(globals.windowsLock);
	std::vector<int32>& windows = globals.windows;
	for (std::vector<int32>::iterator i = windows.begin(); i != windows.end(); ++i) {
		if (*i == window) {
			windows.erase(i);
			return;
		}
	}
}

// A common laptop screen: wide enough for the programs' windows, small enough that
// a test reaches its edges.
const BRect Display::kHeadlessScreen(0, 0, 1279, 799);

BRect
Display::ScreenFrame() const
{
	return kHeadlessScreen;
}

// A display without a screen keeps nothing of the windows' calls.
void
Display::WindowShown(int32, const char*, int32, int32, BPoint, bool)
{
}
void
Display::WindowStyleSet(int32, WindowStyle)
{
}
void
Display::WindowMoved(int32, BPoint)
{
}
void
Display::WindowHidden(int32)
{
}
void
Display::WindowResized(int32, int32, int32)
{
}
void
Display::WindowTitleChanged(int32, const char*)
{
}
void
Display::WindowClosed(int32)
{
}
void
Display::Present(int32, const uint32*, int32, int32, BRect)
{
}
void
Display::SetCursor(int32, int32)
{
}
int32
Display::Cursor(int32) const
{
	return 0;
}

void
Display::SetClipboardText(const std::string& text)
{
	DisplayGlobals& globals = Globals();
	std::lock_guard<std::mutex> lock(globals.clipboardLock);
	globals.clipboard = text;
}

bool
Display::ClipboardText(std::string* text)
{
	DisplayGlobals& globals = Globals();
	std::lock_guard<std::mutex> lock(globals.clipboardLock);
	// An empty clipboard holds no text, as a desktop's does.
	if (globals.clipboard.empty())
		return false;
	*text = globals.clipboard;
	return true;
}
