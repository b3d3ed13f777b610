// The pointer and keyboard as the user holds them now: per window the pointer
// position (window coordinates) and buttons, and the modifiers. Displays write it
// from real or injected input and post the matching messages to the window;
// BView::GetMouse without the queue check and modifiers() read it.
#ifndef KIT_INPUT_STATE_H
#define KIT_INPUT_STATE_H

#include <Point.h>
#include <SupportDefs.h>

class BWindow;

namespace InputState {

// Records the new state and posts B_MOUSE_DOWN, B_MOUSE_MOVED and B_MOUSE_UP to the
// window as the change requires (a press and a move together post the move first).
// The messages carry "where" (window coordinates), "buttons", "modifiers", "when"
// and, for a press, "clicks".
void MouseChanged(BWindow* window, BPoint where, uint32 buttons);
void ModifiersChanged(uint32 modifiers);
// Posts B_KEY_DOWN then B_KEY_UP with "bytes", "key" and "modifiers".
void KeyPressed(BWindow* window, const char* bytes, int32 key, uint32 modifiers);

bool PointerOf(BWindow* window, BPoint* where, uint32* buttons);

// The mouse messages MouseChanged posted carry a sequence number in this field;
// the window reports each one as it handles it, so that the state of the next
// mouse message still queued is known (BView::GetMouse with the queue check).
extern const char* const kSequenceField;
void MouseMessageHandled(BWindow* window, int64 sequence);
bool NextQueuedMouse(BWindow* window, BPoint* where, uint32* buttons);
uint32 Modifiers();
void Forget(BWindow* window);	// the window is gone

}	// namespace InputState

#endif
