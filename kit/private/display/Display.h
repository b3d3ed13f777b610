// The seam between windows and a screen. A window tells its display when it is
// shown, hidden, resized or closed, and hands it every changed area of its
// framebuffer. A window is named by its token, never by its object: the display
// lies below the interface kit and reports the user's input, resizing, closing and
// activation upward through DisplayEvents, which the interface kit turns into the
// window's messages. When the user resizes a window, the window resizes itself
// without telling the display back. Two displays exist: HeadlessDisplay (no screen;
// tests and screenshots) and SDLDisplay (a real window on the user's screen).
#ifndef KIT_DISPLAY_H
#define KIT_DISPLAY_H

#include <OS.h>
#include <Rect.h>

#include "DisplayEvents.h"

#include <string>

class Display {
public:
	virtual ~Display() { }

	// The display in use: the headless display until the application's thread
	// runs BApplication::Run, then the SDL display unless KIT_DISPLAY is
	// "headless".
	static Display* Get();
	// The application's loop calls this once before it runs; it picks the SDL
	// display unless KIT_DISPLAY is "headless". Returns the display in use, or NULL
	// when the screen cannot be opened (no DISPLAY or WAYLAND_DISPLAY, or a display
	// that does not answer); `failure` then says why in one line that names the
	// display, and the headless display stays in use.
	static Display* ChooseForApplication(std::string& failure);

	virtual bool IsHeadless() const = 0;

	// The receiver of every display's reports; the interface kit sets it before
	// it makes its first window. NULL until then, and reports are dropped.
	static void SetEvents(DisplayEvents* events);
	static DisplayEvents* Events();

	// Every window is known from construction to deletion, so that a display
	// chosen later learns about the windows shown before it.
	static void AddWindow(int32 window);
	static void RemoveWindow(int32 window);

	// Called in the window's thread with the window locked. A display without a
	// screen keeps nothing of them, so by default they do nothing.
	// `where` is the window's left-top on the screen and `resizable` whether the
	// user may resize it; both are read when the display first shows the window.
	virtual void WindowShown(int32 window, const char* title, int32 width, int32 height,
		BPoint where, bool resizable);
	// What kind of window it is: an ordinary one with border and title, or a
	// pop-up without them that lies above the other windows, takes no focus and
	// stays off the task bar (a menu or a tool tip, which a screen may treat
	// apart). Said before the first WindowShown, which reads it.
	enum WindowStyle { kOrdinaryWindow, kPopUpMenuWindow, kToolTipWindow };
	virtual void WindowStyleSet(int32 window, WindowStyle style);
	// The window's left-top moved to `where` (screen coordinates) by the program;
	// as with resizing, a move by the user is not told back.
	virtual void WindowMoved(int32 window, BPoint where);
	virtual void WindowHidden(int32 window);
	virtual void WindowResized(int32 window, int32 width, int32 height);
	virtual void WindowTitleChanged(int32 window, const char* title);
	// The window is about to be deleted; after this the display never reports
	// about it.
	virtual void WindowClosed(int32 window);
	// The area (window coordinates) of the framebuffer changed; pixels are
	// 0xAARRGGBB, rows top to bottom, `width` pixels a row.
	virtual void Present(int32 window, const uint32* pixels, int32 width, int32 height,
		BRect dirty);
	// The cursor (a BCursorID) to show while the pointer is over the window.
	virtual void SetCursor(int32 window, int32 cursor);
	// The cursor last set for the window; 0 when none was, or the display keeps
	// no note of it.
	virtual int32 Cursor(int32 window) const;

	// The desktop's clipboard, as UTF-8 text; called from any thread.
	// SetClipboardText makes the text the clipboard's (the program then owns the
	// clipboard until another program takes it); ClipboardText gives what the
	// clipboard holds now, false when it holds no text (an empty text is none).
	// A display without a screen keeps the text in memory, for this program
	// alone, and so does the base class.
	virtual void SetClipboardText(const std::string& text);
	virtual bool ClipboardText(std::string* text);
	// The part of the screen that windows may cover, in screen coordinates; pop-ups
	// are placed inside it. A display without a screen has one of kHeadlessScreen,
	// so that placement can be seen in tests. Any thread may ask.
	virtual BRect ScreenFrame() const;
	static const BRect kHeadlessScreen;

	// Called by the application's loop in its own thread: handles the screen's
	// events for at most `timeout` microseconds.
	virtual void Pump(bigtime_t timeout) = 0;
};

#endif
