// Drag and drop inside the program: one drag at a time, begun by BView::DragMessage
// during a press and ended by that press's release or by Escape.
//
// The window the press began in (the source) follows the pointer. For each move it
// finds the shown window under the pointer on the screen (the source first, then
// the window shown last; pop-ups never) and posts that window a message to say the
// pointer is over it, and the window left before a message to say it is no longer.
// Each window then tells its own views in its own thread: the view under the
// pointer gets MouseMoved with the drag message and B_ENTERED_VIEW, B_INSIDE_VIEW or
// B_EXITED_VIEW. The source's press target gets no other moves meanwhile.
//
// The release posts the drop to the window under the pointer, which gives the view
// there a copy of the message: WasDropped() is true and DropPoint() the release
// point on the screen (which BView::ConvertFromScreen takes to the view), with the
// pointer's offset in the picture. A release outside every window, and Escape in the
// source window, cancel: the view last entered is told B_EXITED_VIEW and nothing is
// dropped. The rest of that press, whatever it does, starts no second drag. The
// dragged picture follows the pointer meanwhile (DragPicture.h).
#ifndef KIT_DRAG_SESSION_H
#define KIT_DRAG_SESSION_H

#include <Point.h>
#include <Rect.h>
#include <SupportDefs.h>

class BBitmap;
class BMessage;
class BView;
class BWindow;
struct WindowState;

namespace kit_drag {

// BView::DragMessage; false when no press of the view's window is under way, a drag
// began with this press already or another drag is on. The drag takes the picture
// over (NULL: none) and shows it beside the pointer; `offset` is where the pointer
// was in it, which the drop tells.
bool Start(BView* source, const BMessage* message, BBitmap* picture, BPoint offset);
// Whether a drag from this window is on.
bool IsDragging(const WindowState* state);

// The window's input while a button is held: each true when the drag took it.
bool PointerMoved(WindowState* state, BPoint where);
bool Released(WindowState* state, BPoint where);
bool KeyPressed(WindowState* state, const char* bytes);
// A press began: the press may start one drag.
void PressBegan(WindowState* state);

// The messages the drag posts to windows; false for any other message.
bool HandleMessage(WindowState* state, BMessage* message);

// The windows the drag can find: published after each of their messages, gone
// with them. And views that leave a window are forgotten.
void WindowPlaced(WindowState* state);
void WindowGone(int32 token);
void ViewsGoing(WindowState* state, BView* subtree);

} // namespace kit_drag

#endif
