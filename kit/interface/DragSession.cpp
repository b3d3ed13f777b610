// The drag session and the windows it can find; the rules are at the header. The
// map: the registry of windows (frames on the screen, the view each has under a
// drag); the session (its message, the window under the pointer); the source
// window's input; the messages each window handles for its views.
#include "DragSession.h"

#include <Bitmap.h>
#include <Looper.h>
#include <Message.h>
#include <View.h>
#include <Window.h>

#include <map>
#include <memory>
#include <mutex>

#include "DragPicture.h"
#include "InputState.h"
#include "ViewState.h"
#include "WindowState.h"

namespace kit_drag {

namespace {

// What the drag posts to windows: the pointer is over the window at "where"
// (screen), it left, or the press was released there. "serial" names the drag.
enum {
	kMsgDragOver = kit_four_char_code("_DGO"),
	kMsgDragLeave = kit_four_char_code("_DGL"),
	kMsgDragDrop = kit_four_char_code("_DGD")
};

struct WindowEntry {
	BRect frame;
	bool shown = false;
	uint64 shownOrder = 0; // later shown windows lie above earlier ones
	// The view under the drag in this window; read and written only in the
	// window's own thread.
	BView* dragView = NULL;
	// The press under way has already started a drag.
	bool pressDragged = false;
};

struct Session {
	uint64 serial = 0;
	bool active = false;
	int32 source = -1; // the window token
	int32 hovered = -1; // the window the pointer was last over
	BPoint offset;
	std::shared_ptr<const BMessage> message;
	// Shown beside the pointer; only the source window's thread touches it.
	std::unique_ptr<DragPicture> picture;
};

std::mutex sLock;
uint64 sShownOrder = 0;

std::map<int32, WindowEntry>&
Windows()
{
	// Never destroyed: windows still publish while the program exits.
	static std::map<int32, WindowEntry>* windows = new std::map<int32, WindowEntry>;
	return *windows;
}

Session&
Current()
{
	static Session* session = new Session;
	return *session;
}

bool
InSubtree(const BView* view, const BView* root)
{
	for (const BView* v = view; v != NULL; v = ViewState::Of(v)->parent) {
		if (v == root)
			return true;
	}
	return false;
}

// The shown window under a screen point: the source when it is there, else the
// one shown last. -1 when there is none. Called with sLock held.
int32
WindowAt(BPoint screen, int32 source)
{
	std::map<int32, WindowEntry>& windows = Windows();
	auto sourceEntry = windows.find(source);
	if (sourceEntry != windows.end() && sourceEntry->second.shown
		&& sourceEntry->second.frame.Contains(screen))
		return source;
	int32 found = -1;
	uint64 order = 0;
	for (const auto& entry : windows) {
		if (entry.second.shown && entry.second.frame.Contains(screen)
			&& entry.second.shownOrder >= order) {
			found = entry.first;
			order = entry.second.shownOrder;
		}
	}
	return found;
}

// What one input of the source tells the windows: at most a leave and an over or
// a drop. Gathered under the lock and sent after it.
struct Notices {
	struct Notice {
		int32 window;
		uint32 what;
	};
	Notice notices[2];
	int32 count = 0;
	uint64 serial = 0;
	BPoint screen;

	void Add(int32 window, uint32 what) { notices[count++] = {window, what}; }
};

// Ends the session: the window last under the pointer hears that it left, unless
// the drop goes to it. Called with sLock held.
void
End(Session& session, bool dropped, Notices* notices)
{
	if (session.hovered >= 0)
		notices->Add(session.hovered, dropped ? kMsgDragDrop : kMsgDragLeave);
	session.active = false;
	session.hovered = -1;
	session.picture.reset();
}

WindowEntry*
EntryOf(const WindowState* state)
{
	auto found = Windows().find(state->window->Token());
	return found != Windows().end() ? &found->second : NULL;
}

} // namespace

// The source window tells itself at once, in order with its own input; other
// windows by a message. Called without sLock.
static void
Send(WindowState* state, const Notices& notices)
{
	for (int32 i = 0; i < notices.count; i++) {
		BMessage message(notices.notices[i].what);
		message.AddInt64("serial", int64(notices.serial));
		message.AddPoint("where", notices.screen);
		if (notices.notices[i].window == state->window->Token())
			HandleMessage(state, &message);
		else {
			BLooper::PostToToken(notices.notices[i].window, message,
				InputState::kPreferredHandler);
		}
	}
}

bool
Start(BView* source, const BMessage* message, BBitmap* picture, BPoint offset)
{
	// The drag takes the picture over, whether it starts or not.
	std::unique_ptr<BBitmap> shown(picture);
	BWindow* window = source != NULL ? source->Window() : NULL;
	if (window == NULL || message == NULL)
		return false;
	WindowState* state = window->State();
	if (state->mouseTarget == NULL)
		return false;
	BPoint where;
	uint32 buttons;
	if (!InputState::PointerOf(window->Token(), &where, &buttons) || buttons == 0)
		return false;
	{
		std::lock_guard<std::mutex> guard(sLock);
		Session& session = Current();
		WindowEntry& entry = Windows()[window->Token()];
		if (session.active || entry.pressDragged)
			return false;
		entry.pressDragged = true;
		session.serial++;
		session.active = true;
		session.source = window->Token();
		session.hovered = -1;
		session.offset = offset;
		session.message = std::make_shared<const BMessage>(*message);
	}
	// Made outside the lock: the picture's window publishes itself under it.
	Current().picture.reset(new DragPicture(shown.release()));
	// The views under the pointer hear of the drag at once.
	PointerMoved(state, where);
	return true;
}

bool
IsDragging(const WindowState* state)
{
	std::lock_guard<std::mutex> guard(sLock);
	return Current().active && Current().source == state->window->Token();
}

// #pragma mark - the source window's input

// The pointer of the source window at a point: the window it left hears so, and
// the window under it hears that it is over it, or, on the release, takes the drop
// (a window it has not told yet that the pointer was over hears of the drag with
// the drop). False when no drag of this window is on.
static bool
FollowPointer(WindowState* state, BPoint where, bool released)
{
	Notices notices;
	notices.screen = state->window->ConvertToScreen(where);
	{
		std::lock_guard<std::mutex> guard(sLock);
		Session& session = Current();
		if (!session.active || session.source != state->window->Token())
			return false;
		notices.serial = session.serial;
		int32 under = WindowAt(notices.screen, session.source);
		if (session.hovered >= 0 && session.hovered != under)
			notices.Add(session.hovered, kMsgDragLeave);
		if (under >= 0 && !released)
			notices.Add(under, kMsgDragOver);
		session.hovered = under;
		if (released)
			End(session, under >= 0, &notices);
	}
	// Only this window's thread touches the picture; its window is locked to be
	// moved, so not under sLock, which that window takes after its messages.
	if (Current().picture != NULL)
		Current().picture->MoveTo(notices.screen);
	Send(state, notices);
	return true;
}

bool
PointerMoved(WindowState* state, BPoint where)
{
	return FollowPointer(state, where, false);
}

bool
Released(WindowState* state, BPoint where)
{
	return FollowPointer(state, where, true);
}

bool
KeyPressed(WindowState* state, const char* bytes)
{
	if (bytes == NULL || bytes[0] != B_ESCAPE)
		return false;
	Notices notices;
	{
		std::lock_guard<std::mutex> guard(sLock);
		Session& session = Current();
		if (!session.active || session.source != state->window->Token())
			return false;
		notices.serial = session.serial;
		End(session, false, &notices);
	}
	Send(state, notices);
	return true;
}

void
PressBegan(WindowState* state)
{
	std::lock_guard<std::mutex> guard(sLock);
	if (WindowEntry* entry = EntryOf(state))
		entry->pressDragged = false;
}

// #pragma mark - each window's views

bool
HandleMessage(WindowState* state, BMessage* message)
{
	if (message->what != kMsgDragOver && message->what != kMsgDragLeave
		&& message->what != kMsgDragDrop)
		return false;
	int64 serial = 0;
	BPoint screen;
	message->FindInt64("serial", &serial);
	message->FindPoint("where", &screen);
	std::shared_ptr<const BMessage> dragged;
	BPoint offset;
	BView* last = NULL;
	{
		std::lock_guard<std::mutex> guard(sLock);
		Session& session = Current();
		// Only the latest drag's messages count.
		if (uint64(serial) != session.serial || session.message == NULL)
			return true;
		dragged = session.message;
		offset = session.offset;
		if (WindowEntry* entry = EntryOf(state))
			last = entry->dragView;
	}
	BPoint where = state->window->ConvertFromScreen(screen);
	BView* under = message->what == kMsgDragLeave ? NULL : state->ViewAt(where);
	if (under == state->top)
		under = NULL;

	auto remember = [state](BView* view) {
		std::lock_guard<std::mutex> guard(sLock);
		if (WindowEntry* entry = EntryOf(state))
			entry->dragView = view;
	};
	if (message->what == kMsgDragDrop) {
		remember(NULL);
		if (under == NULL)
			return true;
		BMessage drop(*dragged);
		drop.SetDropped(screen, offset);
		// Through the queue, so that the view's looper has it as the current
		// message like any other.
		state->window->PostMessage(&drop, under);
		return true;
	}
	const BMessage* shown = dragged.get();
	if (under == last) {
		if (under != NULL)
			under->MouseMoved(under->ConvertFromWindow(where), B_INSIDE_VIEW, shown);
		return true;
	}
	remember(under);
	if (last != NULL)
		last->MouseMoved(last->ConvertFromWindow(where), B_EXITED_VIEW, shown);
	// The hook may have removed the view the pointer is over now.
	if (under != NULL && state->ViewAt(where) == under)
		under->MouseMoved(under->ConvertFromWindow(where), B_ENTERED_VIEW, shown);
	return true;
}

// #pragma mark - the windows

void
WindowPlaced(WindowState* state)
{
	bool shown =
		state->everShown && !state->hidden && !state->IsPopUp() && !state->quitting;
	// Called after every message of the window, in its own thread: what this
	// thread published last is remembered here, so that an unchanged window costs
	// no lock. (A window's thread serves that window alone.)
	struct Published {
		int32 token = -1;
		BRect frame;
		bool shown = false;
	};
	static thread_local Published published;
	int32 token = state->window->Token();
	if (published.token == token && published.frame == state->frame
		&& published.shown == shown)
		return;
	published.token = token;
	published.frame = state->frame;
	published.shown = shown;
	std::lock_guard<std::mutex> guard(sLock);
	WindowEntry& entry = Windows()[state->window->Token()];
	if (shown && !entry.shown)
		entry.shownOrder = ++sShownOrder;
	entry.shown = shown;
	entry.frame = state->frame;
}

void
WindowGone(int32 token)
{
	std::lock_guard<std::mutex> guard(sLock);
	Windows().erase(token);
	Session& session = Current();
	if (session.hovered == token)
		session.hovered = -1;
	if (session.active && session.source == token) {
		session.active = false;
		session.picture.reset();
	}
}

void
ViewsGoing(WindowState* state, BView* subtree)
{
	std::lock_guard<std::mutex> guard(sLock);
	WindowEntry* entry = EntryOf(state);
	if (entry != NULL && InSubtree(entry->dragView, subtree))
		entry->dragView = NULL;
}

} // namespace kit_drag
