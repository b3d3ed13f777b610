// BListView: the current row and its focus mark, the drag across rows, the keys
// held with control or command, and invocation.
//
// - The current row is fAnchor: selecting a row makes it current, a control move
//   moves it alone. Draw marks it (DrawFocusMark) when the list is the focus of an
//   active window; MoveCurrent, MakeFocus and WindowActivated repaint what the
//   mark or the selection's colour changes.
// - A press in a multiple-selection list begins a DragSelection (ListView.cpp's
//   MouseDown); the pointer's moves and the scrolling ticks are forwarded to it.
// - Activation (a double click, Return) calls RowActivated, whose default Invoke
//   sends the invocation message to the target.
#include <ListView.h>

#include <AppDefs.h>
#include <InterfaceDefs.h>
#include <Looper.h>
#include <Window.h>

#include "ListDragSelection.h"

namespace {

const rgb_color kFocusMarkColor = {0, 0, 0, 255};

} // namespace

bool
BListView::IsStill(const BMessenger& self, const BListView* list)
{
	BLooper* looper = NULL;
	return self.Target(&looper) == list;
}

// #pragma mark - the current row

int32
BListView::CurrentIndex() const
{
	return fAnchor >= 0 && fAnchor < CountItems() ? fAnchor : -1;
}

bool
BListView::SetCurrentIndex(int32 index)
{
	if (index < 0 || index >= CountItems())
		return false;
	MoveCurrent(index);
	ScrollToRow(index);
	return true;
}

bool
BListView::ShowsFocusMark() const
{
	return IsFocus() && Window() != NULL && Window()->IsActive();
}

void
BListView::MoveCurrent(int32 index)
{
	if (index == fAnchor)
		return;
	if (ShowsFocusMark())
		InvalidateItem(fAnchor);
	fAnchor = index;
	if (ShowsFocusMark())
		InvalidateItem(fAnchor);
}

// The mark lies one pixel inside the row's frame, dotted in every other pixel
// over what the row drew.
void
BListView::DrawFocusMark(BRect frame)
{
	frame.InsetBy(1, 1);
	if (!frame.IsValid())
		return;
	SetHighColor(kFocusMarkColor);
	SetDrawingMode(B_OP_OVER);
	StrokeRect(frame, B_MIXED_COLORS);
}

void
BListView::MakeFocus(bool focus)
{
	bool wasFocus = IsFocus();
	BView::MakeFocus(focus);
	if (wasFocus != IsFocus())
		InvalidateItem(fAnchor);
}

void
BListView::SelectAll()
{
	int32 count = CountItems();
	if (fType == B_SINGLE_SELECTION_LIST || count == 0)
		return;
	bool changed = false;
	for (int32 i = 0; i < count; i++)
		changed |= SelectRow(i);
	if (changed)
		SelectionChanged();
}

// #pragma mark - the pointer during a press

void
BListView::MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage)
{
	BView::MouseMoved(where, transit, dragMessage);
	if (!fDrag->IsActive())
		return;
	BMessage* message = Window() != NULL ? Window()->CurrentMessage() : NULL;
	int32 buttons = 0;
	if (message != NULL && message->FindInt32("buttons", &buttons) == B_OK
		&& buttons == 0) {
		fDrag->End();
		return;
	}
	fDrag->Follow(this, where);
}

void
BListView::MouseUp(BPoint where)
{
	BView::MouseUp(where);
	fDrag->End();
}

void
BListView::MessageReceived(BMessage* message)
{
	if (message->what == DragSelection::kTick) {
		fDrag->Tick(this, message);
		return;
	}
	BView::MessageReceived(message);
}

// #pragma mark - keys with control or command

bool
BListView::CommandKey(char key)
{
	int32 count = CountItems();
	int32 current = CurrentIndex();
	int32 target;
	switch (key) {
		case 'a':
		case 'A':
			SelectAll();
			return true;
		case B_SPACE:
			if (current < 0)
				return true;
			if (IsItemSelected(current))
				Deselect(current);
			else
				Select(current, true);
			return true;
		case B_UP_ARROW:
			target = current < 0 ? count - 1 : current - 1;
			break;
		case B_DOWN_ARROW:
			target = current + 1;
			break;
		case B_HOME:
			target = 0;
			break;
		case B_END:
			target = count - 1;
			break;
		default:
			return false;
	}
	if (count > 0)
		SetCurrentIndex(std::max(0, std::min(target, count - 1)));
	return true;
}

// #pragma mark - invocation

void
BListView::RowActivated(int32)
{
	Invoke();
}

void
BListView::SetInvocationMessage(BMessage* message)
{
	fInvocation.reset(message);
}

BMessage*
BListView::InvocationMessage() const
{
	return fInvocation.get();
}

uint32
BListView::InvocationCommand() const
{
	return fInvocation != NULL ? fInvocation->what : 0;
}

status_t
BListView::SetTarget(const BMessenger& target)
{
	fTarget = target;
	fTargetSet = true;
	return B_OK;
}

BMessenger
BListView::Messenger() const
{
	if (fTargetSet)
		return fTarget;
	return Window() != NULL ? BMessenger(Window()) : BMessenger();
}

status_t
BListView::Invoke(BMessage* message)
{
	const BMessage* source = message != NULL ? message : fInvocation.get();
	if (source == NULL)
		return B_BAD_VALUE;
	BMessage sent(*source);
	sent.AddInt64("when", system_time());
	sent.AddPointer("source", this);
	for (int32 n = 0, index; (index = CurrentSelection(n)) >= 0; n++)
		sent.AddInt32("index", index);
	return Messenger().SendMessage(&sent);
}
