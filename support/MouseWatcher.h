// Follows the mouse while a button is held and reports it to a view as messages,
// so that the view follows a drag in its window's thread, one message at a time.
#ifndef MOUSE_WATCHER_H
#define MOUSE_WATCHER_H

#include <OS.h>

class BView;

// The what codes of the watcher's messages. Each carries "where" (BPoint, in the
// view's coordinates), "buttons" (int32) and "modifiers" (int32).
enum {
	MW_MOUSE_DOWN = kit_four_char_code("Mw-D"),	// the buttons changed and at least one is still held
	MW_MOUSE_MOVED = kit_four_char_code("Mw-M"),	// the pointer moved, the buttons are unchanged
	MW_MOUSE_UP = kit_four_char_code("Mw-U")	// all buttons are released; the thread's last message
};

// Starts a watcher thread that reports to the view. The view must belong to a
// window and the caller must run in that window's thread. Returns the thread's id,
// or spawn_thread's error code when no thread could be made.
thread_id StartMouseWatcher(BView* view);

// The watcher thread's body; data is the BMessenger that StartMouseWatcher made.
int32 MouseWatcher(void* data);

#endif
