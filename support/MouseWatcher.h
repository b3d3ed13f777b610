// Follows the mouse while a button is held and reports it to a view as messages,
// so that the view follows a drag in its window's thread, one message at a time.
#ifndef MOUSE_WATCHER_H
#define MOUSE_WATCHER_H

#include <OS.h>
#include <Point.h>

class BView;

// The what codes of the watcher's messages. Each carries "where" (BPoint, in the
// view's coordinates), "buttons" (int32) and "modifiers" (int32); the messages of a
// press watcher also carry its press's "serial" (int32).
enum {
	MW_MOUSE_DOWN =
		kit_four_char_code("Mw-D"), // the buttons changed and at least one is still held
	MW_MOUSE_MOVED =
		kit_four_char_code("Mw-M"), // the pointer moved, the buttons are unchanged
	MW_MOUSE_UP =
		kit_four_char_code("Mw-U") // all buttons are released; the thread's last message
};

// The field of a press watcher's messages that names the press they belong to.
KIT_EXPORT extern const char* const kMouseWatcherSerialField;

// The press a watcher follows: the pointer's position (in the view's coordinates)
// and buttons at the press, which the first tick compares with, so that a movement
// made before it is reported at once; and the press's serial, which tags every
// message.
struct MouseWatcherPress {
	BPoint where;
	uint32 buttons;
	int32 serial;
};

// Starts a watcher thread that reports to the view. The view must belong to a
// window and the caller must run in that window's thread. Returns the thread's id,
// or spawn_thread's error code when no thread could be made. The first tick only
// takes the pointer's state as the one later ticks compare with.
KIT_EXPORT thread_id StartMouseWatcher(BView* view);

// Starts a watcher for a press. Its first tick compares with the press itself.
// When the view is a MouseWatcherClient, the watcher asks it at every tick whether
// the press is still current, and ends without posting when it is not.
KIT_EXPORT thread_id StartMouseWatcher(BView* view, const MouseWatcherPress& press);

// The body of the thread that StartMouseWatcher(view) starts; data is the
// BMessenger that it made.
KIT_EXPORT int32 MouseWatcher(void* data);

#endif
