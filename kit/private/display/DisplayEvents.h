// What a display reports upward: the user's input and the screen's requests, each
// for the window it concerns, named by the window's token (the number the display
// was given in Display::AddWindow). The display knows nothing of windows or
// messages; the interface kit, which sets the receiver, turns each report into the
// window's messages. Reports come in the display's own thread; a report for a
// window that is gone is simply dropped by the receiver.
#ifndef KIT_DISPLAY_EVENTS_H
#define KIT_DISPLAY_EVENTS_H

#include <Point.h>
#include <SupportDefs.h>

class DisplayEvents {
public:
	virtual ~DisplayEvents() { }

	// The pointer is at `where` (window coordinates) with the buttons held.
	virtual void MouseChanged(int32 window, BPoint where, uint32 buttons) = 0;
	virtual void ModifiersChanged(uint32 modifiers) = 0;
	// A key press gave the UTF-8 bytes; `key` is the physical key's code.
	virtual void KeyPressed(int32 window, const char* bytes, int32 key,
		uint32 modifiers) = 0;
	// The wheel turned; positive scrolls down and to the right.
	virtual void WheelTurned(int32 window, float deltaX, float deltaY) = 0;
	// The user made the window this many pixels wide and high.
	virtual void Resized(int32 window, int32 width, int32 height) = 0;
	// The user moved the window's left-top to `where` (screen coordinates).
	virtual void Moved(int32 window, BPoint where) = 0;
	virtual void CloseRequested(int32 window) = 0;
	virtual void Activated(int32 window, bool active) = 0;
	// Another display took over: the window is to tell it about itself.
	virtual void DisplayChanged(int32 window) = 0;
};

#endif
