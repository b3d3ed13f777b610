// The display on the user's screen, through SDL2. Every shown window is an SDL
// window exactly the size of its framebuffer, showing its pixels one to one; the
// user's mouse, keyboard, resizing and closing are reported through DisplayEvents,
// as injected input is.
//
// A key message's "key" is the physical key's code as SDL gives it (its scancode,
// the USB keyboard usage number), the same for a key whatever the keyboard layout.
//
// SDL wants its calls in one thread: the application's, which runs
// BApplication::Run and calls Pump. Windows call in from their own threads, so they
// only leave requests and pixels in a record under the display's lock and wake the
// pump; the pump carries them out.
#ifndef KIT_SDL_DISPLAY_H
#define KIT_SDL_DISPLAY_H

#include "Display.h"
#include "SDLClipboard.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

class SDLDisplay : public Display {
public:
	// The display on the screen, or NULL when no screen can be reached (no
	// DISPLAY or WAYLAND_DISPLAY, or SDL's video fails to start); `failure` then
	// says why in one line that names the display. Called in the application's
	// thread.
	static SDLDisplay* Open(std::string& failure);
	virtual ~SDLDisplay();

	virtual bool IsHeadless() const;
	virtual void WindowShown(int32 window, const char* title, int32 width, int32 height,
		BPoint where, bool resizable);
	virtual void WindowStyleSet(int32 window, WindowStyle style);
	virtual void WindowMoved(int32 window, BPoint where);
	virtual void WindowHidden(int32 window);
	virtual void WindowResized(int32 window, int32 width, int32 height);
	virtual void WindowTitleChanged(int32 window, const char* title);
	virtual void WindowClosed(int32 window);
	virtual void Present(int32 window, const uint32* pixels, int32 width, int32 height,
		BRect dirty);
	virtual void SetCursor(int32 window, int32 cursor);
	virtual void SetClipboardText(const std::string& text);
	virtual bool ClipboardText(std::string* text);
	virtual int32 Cursor(int32 window) const;
	virtual void Pump(bigtime_t timeout);
	virtual BRect ScreenFrame() const;

	// How SDL's input codes read on this platform; pure, so that they can be
	// checked without a screen.

	// The platform's button bit of one SDL button (1 left, 2 middle, 3 right, 4
	// and 5 the side buttons), 0 for any other.
	static uint32 ButtonFor(int32 sdlButton);
	// The platform's buttons of an SDL button mask (SDL_BUTTON(n) bits).
	static uint32 ButtonsFor(uint32 sdlButtonMask);
	// The platform's modifiers of SDL's key modifier bits (SDL_Keymod).
	static uint32 ModifiersFor(uint32 sdlKeymod);

	enum { kMaxKeyBytes = 4 }; // a key gives one byte; text one UTF-8 character
	// Writes into `bytes` (NUL-terminated) what a press of the key gives, when the
	// press gives it itself: the platform's codes of the editing and moving keys,
	// and with control or command held the key's own character (upper case with
	// shift for a-z), so that a shortcut reads as its letter with B_CONTROL_KEY or
	// B_COMMAND_KEY in the modifiers, never as a moving code. Returns false when
	// the press gives nothing by itself (a modifier key, or a character that
	// arrives as text input).
	static bool KeyBytesFor(int32 sdlKeycode, uint32 modifiers,
		char bytes[kMaxKeyBytes + 1]);
	// The "key" of a press: the platform's code for the function keys and the
	// context menu key (B_F1_KEY ..., B_CONTEXT_MENU_KEY), SDL's scancode for the
	// others.
	static int32 KeyCodeFor(int32 sdlScancode);
	// The whole reading of one SDL key press: its modifiers and, when it gives
	// any by itself, its bytes (as KeyBytesFor). What HandleKey delivers.
	static bool KeyPressFor(const SDL_Event& event, uint32* modifiers,
		char bytes[kMaxKeyBytes + 1]);
	// The length in bytes of the UTF-8 character that `text` starts with (1 for a
	// malformed byte, so that splitting always moves on), 0 at the end; the
	// support kit's one rule of UTF-8.
	static int32 CharacterLength(const char* text);
	// Writes the UTF-8 bytes of a code point (below 0x110000, no surrogate)
	// and a NUL.
	static void EncodeUTF8(uint32 character, char bytes[kMaxKeyBytes + 1]);

	// The desktop's implicit grab: from a press while no button was held until
	// every button is up again, the pointer's motion and its presses and releases
	// go to the window that got the first press, wherever the pointer is and
	// whichever window opened or took the focus meanwhile, so that the view that
	// got the press also hears its release. Windows are SDL's window ids.
	class PointerGrab {
	public:
		// The window an event of the pointer goes to: `window` is the one SDL
		// names for it, `buttons` those held after it, `press` whether a button
		// went down.
		uint32 Route(uint32 window, uint32 buttons, bool press);

	private:
		uint32 fWindow = 0; // none while no press holds a button
	};

private:
	struct Record;

	explicit SDLDisplay(uint32 wakeEvent);

	Record* RecordOf(int32 window) const; // the live record, or NULL
	Record* RecordFor(int32 window); // the live record, made when missing
	Record* RecordOfSDLWindow(uint32 sdlWindowID) const;
	void Wake();
	// Applies the change to the window's record under the lock, then wakes the
	// pump; nothing happens for a window the display does not know.
	void ChangeRecord(int32 window, const std::function<void(Record*)>& change);

	// The pump's side, in the application's thread, with fLock held.
	void CarryOutRequests();
	void CreateSDLWindow(Record* record);
	void Upload(Record* record);
	void HandleEvent(const SDL_Event& event);
	void HandleWindowEvent(const SDL_Event& event);
	void HandleKey(const SDL_Event& event);
	void HandleText(const SDL_Event& event);
	void HandleWheel(const SDL_Event& event);
	// A motion, press or release at a point of the SDL window SDL names, to the
	// window the grab gives it to.
	void DeliverPointer(uint32 sdlWindow, int x, int y, bool press);
	void SetModifiers(uint32 modifiers);
	void ReadScreenFrame();
	// Shows the SDL system cursor of a BCursorID (the arrow for any other).
	void ShowCursor(int32 cursor);

	// Guards the records: the windows' threads write requests and pixels, the pump
	// reads them, and the pump holds it while it hands input to a window, so that
	// WindowClosed, which takes it, never returns while the window is in use.
	mutable std::mutex fLock;
	std::vector<std::unique_ptr<Record>> fRecords;

	// The SDL event type that wakes the pump, and whether one is on its way: the
	// windows' threads push at most one at a time.
	const uint32 fWakeEvent;
	std::atomic<bool> fWakePending;

	// Input as the pump last saw it.
	// SDL's cursors by shape, made when first shown; the pump's alone.
	std::map<int32, SDL_Cursor*> fCursors;

	// The desktop's clipboard; its requests are carried out with the windows'.
	SDLClipboard fClipboard;
	// The screen's usable frame, read by the pump, asked for by any thread.
	mutable std::mutex fScreenLock;
	BRect fScreenFrame;

	uint32 fButtons;
	PointerGrab fGrab;
	uint32 fModifiers;
	int32 fLastScancode; // the key behind the text input that follows it
};

#endif
