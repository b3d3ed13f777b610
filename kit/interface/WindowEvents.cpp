// WindowEvents: the display's reports as the window's messages. Every message but
// the input's carries "when", the time of the report.
#include "WindowEvents.h"

#include <AppDefs.h>
#include <Looper.h>
#include <Message.h>
#include <OS.h>

#include "InputState.h"

namespace {

void
Post(int32 window, const BMessage& message)
{
	BLooper::PostToToken(window, message, InputState::kPreferredHandler);
}

BMessage
Stamped(uint32 what)
{
	BMessage message(what);
	message.AddInt64("when", system_time());
	return message;
}

} // namespace

WindowEvents*
WindowEvents::Get()
{
	// Never destroyed: the display may still report while the program exits.
	static WindowEvents* events = new WindowEvents;
	return events;
}

void
WindowEvents::MouseChanged(int32 window, BPoint where, uint32 buttons)
{
	InputState::MouseChanged(window, where, buttons);
}

void
WindowEvents::ModifiersChanged(uint32 modifiers)
{
	InputState::ModifiersChanged(modifiers);
}

void
WindowEvents::KeyPressed(int32 window, const char* bytes, int32 key, uint32 modifiers)
{
	InputState::KeyPressed(window, bytes, key, modifiers);
}

void
WindowEvents::WheelTurned(int32 window, float deltaX, float deltaY)
{
	BMessage message = Stamped(B_MOUSE_WHEEL_CHANGED);
	message.AddFloat("be:wheel_delta_x", deltaX);
	message.AddFloat("be:wheel_delta_y", deltaY);
	// The keys held with the turn, as a press carries them.
	message.AddInt32("modifiers", (int32)InputState::Modifiers());
	Post(window, message);
}

void
WindowEvents::Resized(int32 window, int32 width, int32 height)
{
	// A frame covers both edges, so its width and height are one less than the
	// pixels.
	BMessage message = Stamped(B_WINDOW_RESIZED);
	message.AddFloat("width", float(width - 1));
	message.AddFloat("height", float(height - 1));
	Post(window, message);
}

void
WindowEvents::Moved(int32 window, BPoint where)
{
	BMessage message = Stamped(B_WINDOW_MOVED);
	message.AddPoint("where", where);
	Post(window, message);
}

void
WindowEvents::CloseRequested(int32 window)
{
	// The window's QuitRequested decides.
	Post(window, BMessage(B_QUIT_REQUESTED));
}

void
WindowEvents::Activated(int32 window, bool active)
{
	BMessage message = Stamped(B_WINDOW_ACTIVATED);
	message.AddBool("active", active);
	Post(window, message);
}

void
WindowEvents::DisplayChanged(int32 window)
{
	// The window's next update tells the new display about it.
	Post(window, BMessage(_UPDATE_));
}
