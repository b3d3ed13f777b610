// The mouse watcher: StartMouseWatcher makes a messenger for the view and a thread
// that owns it. Each tick the thread locks the view's window, reads the pointer,
// decides from the change against the previous tick what (if anything) to report,
// unlocks, posts, and sleeps; it ends after reporting the release or when the view
// or its window is gone.
#include "MouseWatcher.h"

#include <InterfaceDefs.h>
#include <Looper.h>
#include <Message.h>
#include <Messenger.h>
#include <View.h>

// Twenty samples a second follow a drag closely enough while a press held still
// costs next to nothing.
static const bigtime_t kWatchInterval = 50000;

thread_id
StartMouseWatcher(BView* view)
{
	BMessenger* messenger = new BMessenger(view);
	thread_id thread = spawn_thread(MouseWatcher, "MouseWatcher",
		B_NORMAL_PRIORITY, messenger);
	if (thread < B_OK) {
		delete messenger;
		return thread;
	}
	resume_thread(thread);
	return thread;
}

int32
MouseWatcher(void* data)
{
	BMessenger* messenger = static_cast<BMessenger*>(data);
	BMessage message((uint32)0);
	message.AddPoint("where", BPoint(0, 0));
	message.AddInt32("buttons", 0);
	message.AddInt32("modifiers", 0);

	BPoint previousWhere;
	uint32 previousButtons = 0;
	bool firstTick = true;

	for (;;) {
		if (messenger->LockTarget() != B_OK)
			break;
		BLooper* looper = NULL;
		BView* view = dynamic_cast<BView*>(messenger->Target(&looper));
		if (view == NULL) {
			if (looper != NULL)
				looper->Unlock();
			break;
		}

		BPoint where;
		uint32 buttons = 0;
		view->GetMouse(&where, &buttons, false);

		uint32 what = 0;
		if (firstTick) {
			// The press itself was the view's; only a release already done counts.
			firstTick = false;
			if (buttons == 0)
				what = MW_MOUSE_UP;
		} else if (buttons != previousButtons)
			what = buttons == 0 ? MW_MOUSE_UP : MW_MOUSE_DOWN;
		else if (where != previousWhere)
			what = MW_MOUSE_MOVED;
		previousWhere = where;
		previousButtons = buttons;

		if (what != 0) {
			message.what = what;
			message.ReplacePoint("where", where);
			message.ReplaceInt32("buttons", (int32)buttons);
			message.ReplaceInt32("modifiers", (int32)modifiers());
		}
		// The window's thread must be free to take the message while this one
		// waits, so the lock goes before the post.
		looper->Unlock();
		if (what != 0)
			messenger->SendMessage(&message, NULL, B_INFINITE_TIMEOUT);

		if (buttons == 0)
			break;
		snooze(kWatchInterval);
	}

	delete messenger;
	return 0;
}
