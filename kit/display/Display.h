// The seam between windows and a screen. A window tells its display when it is
// shown, hidden, resized or closed, and hands it every changed area of its
// framebuffer; the display turns the user's input into messages to the window
// (through InputState). When the user resizes a window, the display posts
// B_WINDOW_RESIZED with the frame's new width and height, "width" and "height"
// (floats, one less than the pixels: right - left); the window then resizes
// itself without telling the display back. Two displays exist: HeadlessDisplay (no screen; tests and
// screenshots) and SDLDisplay (a real window on the user's screen).
#ifndef KIT_DISPLAY_H
#define KIT_DISPLAY_H

#include <OS.h>
#include <Rect.h>

class BWindow;

class Display {
public:
	virtual ~Display() {}

	// The display in use. The SDL display is chosen when the application's thread
	// runs BApplication::Run, a screen is reachable and KIT_DISPLAY is not
	// "headless"; otherwise the headless display.
	static Display* Get();
	// The application's loop calls this once before it runs; it may pick the SDL
	// display. Returns the display in use.
	static Display* ChooseForApplication();

	virtual bool IsHeadless() const = 0;

	// Every window is known from construction to deletion, so that a display
	// chosen later learns about the windows shown before it.
	static void AddWindow(BWindow* window);
	static void RemoveWindow(BWindow* window);

	// Called in the window's thread with the window locked.
	virtual void WindowShown(BWindow* window, const char* title, int32 width,
		int32 height) = 0;
	virtual void WindowHidden(BWindow* window) = 0;
	virtual void WindowResized(BWindow* window, int32 width, int32 height) = 0;
	virtual void WindowTitleChanged(BWindow* window, const char* title) = 0;
	// The window is about to be deleted; after this the display never touches it.
	virtual void WindowClosed(BWindow* window) = 0;
	// The area (window coordinates) of the framebuffer changed; pixels are
	// 0xAARRGGBB, rows top to bottom, `width` pixels a row.
	virtual void Present(BWindow* window, const uint32* pixels, int32 width,
		int32 height, BRect dirty) = 0;

	// Called by the application's loop in its own thread: handles the screen's
	// events for at most `timeout` microseconds.
	virtual void Pump(bigtime_t timeout) = 0;
};

#endif
