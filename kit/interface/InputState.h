// The pointer and keyboard as the user holds them now: per window (named by its
// token) the pointer position (window coordinates) and buttons, and the modifiers.
// The display's reports (WindowEvents) and injected input write it and post the
// matching messages to the window; BView::GetMouse without the queue check and
// modifiers() read it.
#ifndef KIT_INPUT_STATE_H
#define KIT_INPUT_STATE_H

#include <Point.h>
#include <SupportDefs.h>

namespace InputState {

// The handler token that names the window's preferred handler, as PostMessage
// without a handler does: every report from the display goes to it.
const int32 kPreferredHandler = -1;

// Records the new state and posts B_MOUSE_DOWN, B_MOUSE_MOVED and B_MOUSE_UP to the
// window as the change requires (a press and a move together post the move first).
// The messages carry "where" (window coordinates), "buttons", "modifiers", "when"
// and, for a press, "clicks".
void MouseChanged(int32 window, BPoint where, uint32 buttons);
void ModifiersChanged(uint32 modifiers);
// Posts B_KEY_DOWN then B_KEY_UP with "bytes", "key" and "modifiers".
void KeyPressed(int32 window, const char* bytes, int32 key, uint32 modifiers);

bool PointerOf(int32 window, BPoint* where, uint32* buttons);

// The mouse messages MouseChanged posted carry a sequence number in this field;
// the window reports each one as it handles it, so that the state of the next
// mouse message still queued is known (BView::GetMouse with the queue check).
extern const char* const kSequenceField;
void MouseMessageHandled(int32 window, int64 sequence);
bool NextQueuedMouse(int32 window, BPoint* where, uint32* buttons);
uint32 Modifiers();
void Forget(int32 window); // the window is gone

} // namespace InputState

#endif
