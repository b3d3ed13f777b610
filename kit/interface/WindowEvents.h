// The interface kit's receiver of the display's reports: it turns each into the
// platform's message to the window the token names (input through InputState,
// which keeps the pointer's state). Posting by token is safe after the window is
// gone: the report is then dropped.
#ifndef KIT_WINDOW_EVENTS_H
#define KIT_WINDOW_EVENTS_H

#include "DisplayEvents.h"

class WindowEvents : public DisplayEvents {
public:
	// The one receiver, made on first use.
	static WindowEvents* Get();

	virtual void MouseChanged(int32 window, BPoint where, uint32 buttons);
	virtual void ModifiersChanged(uint32 modifiers);
	virtual void KeyPressed(int32 window, const char* bytes, int32 key, uint32 modifiers);
	virtual void WheelTurned(int32 window, float deltaX, float deltaY);
	virtual void Resized(int32 window, int32 width, int32 height);
	virtual void Moved(int32 window, BPoint where);
	virtual void CloseRequested(int32 window);
	virtual void Activated(int32 window, bool active);
	virtual void DisplayChanged(int32 window);
};

#endif
