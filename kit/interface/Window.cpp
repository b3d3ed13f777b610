// BWindow: a looper with a tree of views and a framebuffer.
//
// The window's thread starts with the first Show. Every message goes through
// DispatchMessage: the window's own messages (mouse, keys, resizing, quitting,
// updates) are handled here or in WindowState, the rest go to their handler;
// after each one the pending update is drawn and the changes go to the display.
#include <Window.h>

#include <AppDefs.h>
#include <Application.h>
#include <Message.h>
#include <View.h>

#include "Display.h"
#include "DragSession.h"
#include "InputState.h"
#include "QuitShortcut.h"
#include "ToolTipOwners.h"
#include "ViewState.h"
#include "WindowEvents.h"
#include "WindowRegistry.h"
#include "WindowState.h"

#include <math.h>

namespace {

void
NotifyActivation(BView* view, bool active)
{
	view->WindowActivated(active);
	for (int32 i = 0; i < view->CountChildren(); i++)
		NotifyActivation(view->ChildAt(i), active);
}

// The first view of the tree (depth first, in the children's order) that takes
// the keyboard (B_NAVIGABLE) and is not hidden.
BView*
FirstNavigable(BView* view)
{
	if (view->IsHidden())
		return NULL;
	if ((view->Flags() & B_NAVIGABLE) != 0)
		return view;
	for (int32 i = 0; i < view->CountChildren(); i++) {
		if (BView* found = FirstNavigable(view->ChildAt(i)))
			return found;
	}
	return NULL;
}

} // namespace

BWindow::BWindow(BRect frame, const char* title, window_type type, uint32 flags,
	uint32 workspace)
	: BLooper(title),
	  fState(new WindowState(this, frame, title, type, flags, workspace))
{
	Display::SetEvents(WindowEvents::Get());
	Display::AddWindow(Token());
	kit_app::RegisterWindow(Token(), this);
}

BWindow::~BWindow()
{
	kit_app::UnregisterWindow(Token());
	fState->quitting = true;
	ToolTipOwners::OwnerChanged(Token(), true);
	fState->ClosePopUp();
	Display::RemoveWindow(Token());
	if (fState->display != NULL)
		fState->display->WindowClosed(Token());
	InputState::Forget(Token());
	kit_drag::WindowGone(Token());

	// The views leave the window while their classes are still whole, then go.
	std::vector<BView*> views;
	for (int32 i = 0; i < CountChildren(); i++)
		ViewState::CollectSubtree(ChildAt(i), &views);
	for (BView* view : views)
		view->DetachedFromWindow();
	fState->focus = fState->mouseTarget = fState->pointerView = NULL;
	for (BView* view : views) {
		RemoveHandler(view);
		ViewState::Of(view)->window = NULL;
	}
	ViewState::Of(fState->top)->window = NULL;
	delete fState->top;

	{
		std::lock_guard<std::mutex> lock(fState->idle->lock);
		fState->idle->gone = true;
	}
	fState->idle->changed.notify_all();
	if ((fState->flags & B_QUIT_ON_WINDOW_CLOSE) != 0)
		be_app_messenger.SendMessage(B_QUIT_REQUESTED);
	delete fState;
}

void
BWindow::Show()
{
	if (!fState->hidden)
		return;
	fState->hidden = false;
	fState->InvalidateAll();
	if (fState->everShown)
		return;
	fState->everShown = true;
	// A pop-up leaves the focus where it is. A window that opens with no view
	// holding the keyboard gives it to its first navigable view, so that the
	// keys work before the first click.
	if (!fState->IsPopUp()) {
		if (fState->focus == NULL) {
			if (BView* first = FirstNavigable(fState->top))
				first->MakeFocus(true);
		}
		Activate(true);
	}
	Run();
}

void
BWindow::Hide()
{
	if (fState->hidden)
		return;
	fState->hidden = true;
	fState->ScheduleUpdate();
	ToolTipOwners::OwnerChanged(Token(), false);
}

bool
BWindow::IsHidden() const
{
	return fState->hidden;
}

void
BWindow::Quit()
{
	fState->quitting = true;
	BLooper::Quit();
}

bool
BWindow::QuitRequested()
{
	return true;
}

void
BWindow::DispatchMessage(BMessage* message, BHandler* handler)
{
	if (message == NULL)
		return;
	if (handler != NULL && handler != this) {
		BLooper::DispatchMessage(message, handler);
		fState->AfterMessage();
		return;
	}
	if (kit_drag::HandleMessage(fState, message)) {
		fState->AfterMessage();
		return;
	}
	switch (message->what) {
		case B_MOUSE_DOWN:
		case B_MOUSE_MOVED:
		case B_MOUSE_UP:
			if (!fState->ForwardToPopUp(message))
				fState->HandleMouse(message);
			// The pointer may be over another view now, or the hook set a cursor.
			fState->SyncCursor();
			break;
		case B_MOUSE_WHEEL_CHANGED:
			fState->HandleWheel(message);
			break;
		case B_KEY_DOWN:
		case B_KEY_UP:
			if (QuitShortcut::Handle(message))
				break;
			if (!fState->ForwardToPopUp(message))
				fState->HandleKey(message);
			break;
		case B_WINDOW_MOVED:
		{
			// From the display: the user moved the window.
			BPoint where;
			if (message->FindPoint("where", &where) == B_OK)
				fState->MovedByDisplay(where);
			break;
		}
		case kMsgPopUpClosed:
		{
			int32 popUp;
			if (message->FindInt32("pop-up", &popUp) == B_OK)
				fState->PopUpClosed(popUp);
			break;
		}
		case B_WINDOW_RESIZED:
		{
			// From the display: the frame's new width and height.
			float width, height;
			if (message->FindFloat("width", &width) == B_OK
				&& message->FindFloat("height", &height) == B_OK) {
				fState->Resize(width, height, true);
			}
			break;
		}
		case B_WINDOW_ACTIVATED:
		{
			bool active;
			if (message->FindBool("active", &active) == B_OK
				&& active != fState->active) {
				fState->active = active;
				WindowActivated(active);
				NotifyActivation(fState->top, active);
			}
			break;
		}
		case B_QUIT_REQUESTED:
			// Quit deletes the window: nothing of it may be touched afterwards.
			if (QuitRequested())
				Quit();
			return;
		case _UPDATE_:
			fState->updatePosted = false;
			break;
		case kMsgIdleProbe:
		{
			int64 probe;
			if (message->FindInt64("probe", &probe) == B_OK) {
				std::lock_guard<std::mutex> lock(fState->idle->lock);
				if (probe > fState->idle->probeHandled)
					fState->idle->probeHandled = probe;
			}
			break;
		}
		default:
			BLooper::DispatchMessage(message, handler);
			break;
	}
	fState->AfterMessage();
}

void
BWindow::MessageReceived(BMessage* message)
{
	BLooper::MessageReceived(message);
}

void
BWindow::FrameResized(float, float)
{
}
void
BWindow::FrameMoved(BPoint)
{
}
void
BWindow::WindowActivated(bool)
{
}

void
BWindow::MessageLoopIdle()
{
	// The queue has run empty: what is pending is drawn, and whoever waits for
	// the window to be idle learns that everything posted so far is done.
	Lock();
	fState->AfterMessage();
	if (!fState->UpdatePending()) {
		std::lock_guard<std::mutex> lock(fState->idle->lock);
		fState->idle->idleProbe = fState->idle->probeHandled;
		fState->idle->changed.notify_all();
	}
	Unlock();
}

void
BWindow::AddChild(BView* child, BView* before)
{
	fState->top->AddChild(child, before);
}

bool
BWindow::RemoveChild(BView* child)
{
	return fState->top->RemoveChild(child);
}

int32
BWindow::CountChildren() const
{
	return fState->top->CountChildren();
}

BView*
BWindow::ChildAt(int32 index) const
{
	return fState->top->ChildAt(index);
}

BView*
BWindow::FindView(const char* name) const
{
	for (int32 i = 0; i < CountChildren(); i++) {
		BView* found = ChildAt(i)->FindView(name);
		if (found != NULL)
			return found;
	}
	return NULL;
}

BView*
BWindow::FindView(BPoint where) const
{
	return fState->ViewAt(where);
}

BView*
BWindow::CurrentFocus() const
{
	return fState->focus;
}

BRect
BWindow::Bounds() const
{
	return fState->Bounds();
}

BRect
BWindow::Frame() const
{
	return fState->frame;
}

BPoint
BWindow::ConvertToScreen(BPoint windowPoint) const
{
	return windowPoint + fState->frame.LeftTop();
}

BPoint
BWindow::ConvertFromScreen(BPoint screenPoint) const
{
	return screenPoint - fState->frame.LeftTop();
}

void
BWindow::MoveTo(BPoint where)
{
	if (!(isfinite(where.x) && isfinite(where.y)) || where == fState->frame.LeftTop())
		return;
	fState->frame.OffsetTo(where);
	// The display learns of it with the next update.
	fState->ScheduleUpdate();
	ToolTipOwners::OwnerChanged(Token(), false);
	FrameMoved(where);
}

void
BWindow::ResizeTo(float width, float height)
{
	fState->Resize(width, height, false);
	fState->ScheduleUpdate();
}

void
BWindow::ResizeBy(float dx, float dy)
{
	ResizeTo(fState->frame.Width() + dx, fState->frame.Height() + dy);
}

const char*
BWindow::Title() const
{
	return fState->title.c_str();
}

void
BWindow::SetTitle(const char* title)
{
	fState->title = title != NULL ? title : "";
	SetName(fState->title.c_str());
	fState->ScheduleUpdate();
}

window_type
BWindow::Type() const
{
	return fState->type;
}

uint32
BWindow::Flags() const
{
	return fState->flags;
}

uint32
BWindow::Workspaces() const
{
	return fState->workspaces;
}

bool
BWindow::IsActive() const
{
	return fState->active;
}

void
BWindow::Activate(bool active)
{
	BMessage message(B_WINDOW_ACTIVATED);
	message.AddBool("active", active);
	PostMessage(&message);
}

void
BWindow::UpdateIfNeeded()
{
	if (!IsLocked())
		return;
	fState->RunUpdatePass();
	fState->Flush();
}
