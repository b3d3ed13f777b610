// InputState: the pointer of every window and the keyboard's modifiers, as the
// user holds them now, and the mouse messages posted but not yet handled.
//
// All state is guarded by one lock. Posting happens outside it (a window's thread
// takes the lock while it handles a message), under a second lock that keeps the
// messages of concurrent changes in the order of their changes.
#include "InputState.h"

#include <AppDefs.h>
#include <Message.h>
#include <OS.h>
#include <Looper.h>

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace InputState {

const char* const kSequenceField = "kit:sequence";

namespace {

// Two presses this close in time and place make a double click.
const bigtime_t kDoubleClickInterval = 500000;
const float kDoubleClickDistance = 4;

struct QueuedMouse {
	int64 sequence;
	BPoint where;
	uint32 buttons;
};

struct Pointer {
	bool known = false;
	BPoint where;
	uint32 buttons = 0;
	bigtime_t lastPress = 0;
	BPoint lastPressWhere;
	int32 clicks = 0;
	std::deque<QueuedMouse> queued; // posted, not yet handled, oldest first
};

std::mutex sLock;
std::mutex sPostLock;
std::map<int32, Pointer>* sPointers = NULL;
uint32 sModifiers = 0;
int64 sNextSequence = 1;

std::map<int32, Pointer>&
PointersLocked()
{
	if (sPointers == NULL)
		sPointers = new std::map<int32, Pointer>;
	return *sPointers;
}

// The window's pointer, or NULL when the window has none (yet).
Pointer*
FindLocked(int32 window)
{
	std::map<int32, Pointer>::iterator found = PointersLocked().find(window);
	return found != PointersLocked().end() ? &found->second : NULL;
}

// Runs `use` on the window's pointer under the lock; false when the window has no
// pointer or `use` gives false.
template <typename Use>
bool
WithPointer(int32 window, Use use)
{
	std::lock_guard<std::mutex> lock(sLock);
	Pointer* pointer = FindLocked(window);
	return pointer != NULL && use(*pointer);
}

void
DropQueued(int32 window, int64 sequence)
{
	WithPointer(window, [sequence](Pointer& pointer) {
		std::deque<QueuedMouse>& queued = pointer.queued;
		std::deque<QueuedMouse>::iterator found =
			std::find_if(queued.begin(), queued.end(),
				[sequence](const QueuedMouse& q) { return q.sequence == sequence; });
		if (found != queued.end())
			queued.erase(found);
		return true;
	});
}

} // namespace

void
MouseChanged(int32 window, BPoint where, uint32 buttons)
{
	std::lock_guard<std::mutex> postLock(sPostLock);
	std::vector<BMessage> messages;
	std::vector<int64> sequences;
	{
		std::lock_guard<std::mutex> lock(sLock);
		Pointer& pointer = PointersLocked()[window];
		uint32 old = pointer.buttons;
		bool moved = !pointer.known || pointer.where != where;
		uint32 pressed = buttons & ~old;
		uint32 released = old & ~buttons;
		pointer.known = true;
		pointer.where = where;
		pointer.buttons = buttons;
		bigtime_t now = system_time();

		auto post = [&](uint32 what, uint32 held) -> BMessage& {
			int64 sequence = sNextSequence++;
			messages.push_back(BMessage(what));
			BMessage& message = messages.back();
			message.AddPoint("where", where);
			message.AddInt32("buttons", (int32)held);
			message.AddInt32("modifiers", (int32)sModifiers);
			message.AddInt64("when", now);
			message.AddInt64(kSequenceField, sequence);
			QueuedMouse queued = {sequence, where, held};
			pointer.queued.push_back(queued);
			sequences.push_back(sequence);
			return message;
		};
		if (moved)
			post(B_MOUSE_MOVED, old);
		if (released != 0)
			post(B_MOUSE_UP, old & buttons);
		if (pressed != 0) {
			float dx = where.x - pointer.lastPressWhere.x;
			float dy = where.y - pointer.lastPressWhere.y;
			bool again = pointer.clicks > 0
				&& now - pointer.lastPress <= kDoubleClickInterval
				&& dx * dx + dy * dy <= kDoubleClickDistance * kDoubleClickDistance;
			pointer.clicks = again ? pointer.clicks + 1 : 1;
			pointer.lastPress = now;
			pointer.lastPressWhere = where;
			post(B_MOUSE_DOWN, buttons).AddInt32("clicks", pointer.clicks);
		}
	}
	for (size_t i = 0; i < messages.size(); i++) {
		if (BLooper::PostToToken(window, messages[i], kPreferredHandler) != B_OK)
			DropQueued(window, sequences[i]);
	}
}

void
ModifiersChanged(uint32 modifiers)
{
	std::lock_guard<std::mutex> lock(sLock);
	sModifiers = modifiers;
}

void
KeyPressed(int32 window, const char* bytes, int32 key, uint32 modifiers)
{
	if (bytes == NULL)
		return;
	std::lock_guard<std::mutex> postLock(sPostLock);
	bigtime_t now = system_time();
	uint32 codes[] = {B_KEY_DOWN, B_KEY_UP};
	for (uint32 what : codes) {
		BMessage message(what);
		message.AddString("bytes", bytes);
		message.AddInt32("key", key);
		message.AddInt32("modifiers", (int32)modifiers);
		message.AddInt64("when", now);
		BLooper::PostToToken(window, message, kPreferredHandler);
	}
}

bool
PointerOf(int32 window, BPoint* where, uint32* buttons)
{
	return WithPointer(window, [where, buttons](Pointer& pointer) {
		if (!pointer.known)
			return false;
		*where = pointer.where;
		*buttons = pointer.buttons;
		return true;
	});
}

void
MouseMessageHandled(int32 window, int64 sequence)
{
	WithPointer(window, [sequence](Pointer& pointer) {
		std::deque<QueuedMouse>& queued = pointer.queued;
		while (!queued.empty() && queued.front().sequence <= sequence)
			queued.pop_front();
		return true;
	});
}

bool
NextQueuedMouse(int32 window, BPoint* where, uint32* buttons)
{
	return WithPointer(window, [where, buttons](Pointer& pointer) {
		if (pointer.queued.empty())
			return false;
		*where = pointer.queued.front().where;
		*buttons = pointer.queued.front().buttons;
		return true;
	});
}

uint32
Modifiers()
{
	std::lock_guard<std::mutex> lock(sLock);
	return sModifiers;
}

void
Forget(int32 window)
{
	std::lock_guard<std::mutex> lock(sLock);
	PointersLocked().erase(window);
}

} // namespace InputState
