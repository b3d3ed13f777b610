// The mouse watcher: StartMouseWatcher makes a messenger for the view and a thread
// that owns it. Each tick the thread locks the view's window, reads the pointer,
// decides from the change against the previous sample what (if anything) to
// report, unlocks, posts, and sleeps; it ends after reporting the release, when the
// view or its window is gone, or when the view says its press is no longer current.
// A press watcher starts from the press as its previous sample and tags its
// messages with the press's serial; a plain watcher takes its first sample as the
// previous one.
#include "MouseWatcher.h"

#include "MouseWatcherClient.h"

#include <InterfaceDefs.h>
#include <Looper.h>
#include <Message.h>
#include <Messenger.h>
#include <View.h>

const char* const kMouseWatcherSerialField = "serial";

// Twenty samples a second follow a drag closely enough while a press held still
// costs next to nothing.
static const bigtime_t kWatchInterval = 50000;

namespace {

// What a thread owns: the messenger and, for a press watcher, its press.
struct WatcherRecord {
	BMessenger* messenger;
	bool followsPress;
	MouseWatcherPress press;
};

int32
Watch(WatcherRecord* record)
{
	BMessenger* messenger = record->messenger;
	BMessage message((uint32)0);
	message.AddPoint("where", BPoint(0, 0));
	message.AddInt32("buttons", 0);
	message.AddInt32("modifiers", 0);
	if (record->followsPress)
		message.AddInt32(kMouseWatcherSerialField, record->press.serial);

	// A press watcher's previous sample is the press itself.
	BPoint previousWhere = record->press.where;
	uint32 previousButtons = record->press.buttons;
	bool firstTick = !record->followsPress;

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
		const MouseWatcherClient* client = dynamic_cast<const MouseWatcherClient*>(view);
		if (record->followsPress && client != NULL
			&& !client->IsCurrentPress(record->press.serial)) {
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

int32
PressWatcher(void* data)
{
	WatcherRecord* record = static_cast<WatcherRecord*>(data);
	int32 result = Watch(record);
	delete record;
	return result;
}

thread_id
Spawn(thread_func body, void* data)
{
	return spawn_thread(body, "MouseWatcher", B_NORMAL_PRIORITY, data);
}

} // namespace

thread_id
StartMouseWatcher(BView* view)
{
	BMessenger* messenger = new BMessenger(view);
	thread_id thread = Spawn(MouseWatcher, messenger);
	if (thread < B_OK) {
		delete messenger;
		return thread;
	}
	resume_thread(thread);
	return thread;
}

thread_id
StartMouseWatcher(BView* view, const MouseWatcherPress& press)
{
	WatcherRecord* record = new WatcherRecord;
	record->messenger = new BMessenger(view);
	record->followsPress = true;
	record->press = press;
	thread_id thread = Spawn(PressWatcher, record);
	if (thread < B_OK) {
		delete record->messenger;
		delete record;
		return thread;
	}
	resume_thread(thread);
	return thread;
}

int32
MouseWatcher(void* data)
{
	WatcherRecord record;
	record.messenger = static_cast<BMessenger*>(data);
	record.followsPress = false;
	record.press.where = BPoint(0, 0);
	record.press.buttons = 0;
	record.press.serial = 0;
	return Watch(&record);
}
