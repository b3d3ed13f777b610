// TBNRowDrag: the press that becomes a drag of rows, the landing place shown over
// the list, the pulses that scroll and open folders, and the drop. The rules are
// at the header.
#include "TBNRowDrag.h"

#include <Message.h>
#include <MessageRunner.h>
#include <Messenger.h>
#include <ScrollBar.h>
#include <View.h>
#include <Window.h>

#include <math.h>

#include "TBNColumn.h"
#include "TBNListItem.h"
#include "TBNLife.h"

namespace {

// The landing marker: a line two pixels high between rows, a frame round a folder.
const rgb_color kMarkerColor = {0, 0, 229, 255};

} // namespace

TBNRowDrag::Landing
TBNRowDrag::LandingAt(float y, BRect rowFrame, bool folder, int32 index)
{
	Landing landing;
	float height = rowFrame.Height() + 1;
	float offset = y - rowFrame.top;
	if (folder && offset >= height / 4 && offset < height * 3 / 4) {
		landing.index = index;
		landing.position = TBN_DROP_INTO;
		return landing;
	}
	landing.index = offset < height / 2 ? index : index + 1;
	landing.position = TBN_DROP_BEFORE;
	return landing;
}

TBNRowDrag::TBNRowDrag(Tabulon* list)
	: fList(list),
	  fPressIndex(-1),
	  fPressed(false),
	  fDeferredSelect(false),
	  fDragged(false),
	  fOver(false),
	  fDrag(NULL),
	  fRestFolder(NULL),
	  fRestSince(0),
	  fPulses(NULL)
{
}

TBNRowDrag::~TBNRowDrag()
{
	delete fPulses;
	delete fDrag;
}

// #pragma mark - the press

bool
TBNRowDrag::Pressed(int32 index, BPoint where, int32 clicks, uint32 modifiers)
{
	fPressed = (fList->ListFlags() & TBN_DRAG_ROWS) != 0 && index >= 0;
	fPressIndex = index;
	fPressPoint = where;
	fDragged = false;
	// A plain press on a selected row keeps the selection, which a drag takes;
	// a second press of a double click goes on as a press.
	const uint32 kSelectionKeys = B_SHIFT_KEY | B_COMMAND_KEY;
	fDeferredSelect = fPressed && clicks == 1 && fList->IsItemSelected(index)
		&& (modifiers & kSelectionKeys) == 0;
	return fDeferredSelect;
}

bool
TBNRowDrag::Released()
{
	bool dragged = fDragged;
	bool select = fDeferredSelect && !fDragged;
	int32 index = fPressIndex;
	fPressed = false;
	fDeferredSelect = false;
	fDragged = false;
	if (select && index < fList->CountItems())
		fList->Select(index);
	return dragged;
}

void
TBNRowDrag::StartDrag()
{
	fDragged = true;
	BMessage drag(TBN_ROWS_DRAG);
	drag.AddPointer("source", fList);
	int32 columns = fList->CountColumns();
	drag.AddInt32("columns", columns);
	for (int32 n = 0, index; (index = fList->CurrentSelection(n)) >= 0; n++) {
		TBNListItem* row = static_cast<TBNListItem*>(fList->ItemAt(index));
		drag.AddPointer("row", row);
		drag.AddInt32("level", int32(row->outlineLevel));
		for (int32 c = 0; c < columns; c++) {
			const char* text = row->ColumnText(c);
			drag.AddString("text", text != NULL ? text : "");
		}
	}
	fList->DragMessage(&drag, fList->ItemFrame(fPressIndex));
}

// #pragma mark - the drag over the list

void
TBNRowDrag::MouseMoved(BPoint where, uint32 transit, const BMessage* drag)
{
	if (drag == NULL) {
		if (fPressed && !fDragged && fList->CurrentSelection(0) >= 0
			&& (fabsf(where.x - fPressPoint.x) > kDragThreshold
				|| fabsf(where.y - fPressPoint.y) > kDragThreshold)) {
			StartDrag();
		}
		return;
	}
	if (drag->what != TBN_ROWS_DRAG)
		return;
	if (transit == B_EXITED_VIEW || transit == B_OUTSIDE_VIEW)
		Leave();
	else
		Over(where, drag);
}

TBNRowDrag::Landing
TBNRowDrag::LandingAtPoint(BPoint where) const
{
	int32 index = fList->IndexOf(where);
	Landing landing;
	if (index < 0) {
		// Below the rows: after the last one.
		landing.index = fList->CountItems();
		return landing;
	}
	TBNListItem* row = static_cast<TBNListItem*>(fList->ItemAt(index));
	return LandingAt(where.y, fList->ItemFrame(index), row->isSuperItem, index);
}

void
TBNRowDrag::Over(BPoint where, const BMessage* drag)
{
	if (!fOver) {
		fOver = true;
		BMessage pulse(TBN_ROW_DRAG_PULSE);
		fPulses = new BMessageRunner(BMessenger(fList), &pulse, kPulseInterval);
	}
	// One drag at a time: its copy stays until it leaves or drops.
	if (fDrag == NULL)
		fDrag = new BMessage(*drag);
	fPoint = where;
	int32 index = fList->IndexOf(where);
	TBNListItem* row = static_cast<TBNListItem*>(fList->ItemAt(index));
	TBNListItem* closedFolder =
		row != NULL && row->isSuperItem && !row->IsExpanded() ? row : NULL;
	if (closedFolder != fRestFolder) {
		fRestFolder = closedFolder;
		fRestSince = system_time();
	}
	Landing landing = LandingAtPoint(where);
	TBNLife::Watch alive(fList->life);
	Tabulon* list = fList;
	bool accepted = list->AcceptsRowDrop(fDrag, landing.index, landing.position);
	if (!alive.Holds())
		return;
	Show(accepted ? landing : Landing());
}

void
TBNRowDrag::Leave()
{
	fOver = false;
	delete fPulses;
	fPulses = NULL;
	delete fDrag;
	fDrag = NULL;
	fRestFolder = NULL;
	Show(Landing());
}

BRect
TBNRowDrag::MarkerRect(Landing landing) const
{
	if (!landing.IsValid())
		return BRect();
	BRect bounds = fList->Bounds();
	if (landing.position == TBN_DROP_INTO) {
		BRect row = fList->ItemFrame(landing.index);
		return BRect(bounds.left, row.top, bounds.right, row.bottom);
	}
	// The line covers the gap above the row and the row's first pixel, or the
	// last row's bottom pixel and the one below it at the end.
	int32 count = fList->CountItems();
	float y = landing.index < count
		? fList->ItemFrame(landing.index).top - 1
		: (count > 0 ? fList->ItemFrame(count - 1).bottom : bounds.top - 1);
	return BRect(bounds.left, y, bounds.right, y + 1);
}

void
TBNRowDrag::Show(Landing landing)
{
	if (landing == fShown)
		return;
	if (fShown.IsValid())
		fList->Invalidate(MarkerRect(fShown));
	fShown = landing;
	if (fShown.IsValid())
		fList->Invalidate(MarkerRect(fShown));
}

void
TBNRowDrag::Draw(BView* view)
{
	if (!fShown.IsValid())
		return;
	BRect marker = MarkerRect(fShown);
	view->SetHighColor(kMarkerColor);
	if (fShown.position == TBN_DROP_INTO) {
		view->StrokeRect(marker);
		marker.InsetBy(1, 1);
		view->StrokeRect(marker);
	} else
		view->FillRect(marker);
}

// #pragma mark - pulses and the drop

bool
TBNRowDrag::HandleMessage(BMessage* message)
{
	if (message->what == TBN_ROW_DRAG_PULSE) {
		int64 when = system_time();
		message->FindInt64("when", &when);
		if (fOver)
			Pulse(when);
		return true;
	}
	if (message->what == TBN_ROWS_DRAG && message->WasDropped()) {
		Drop(message);
		return true;
	}
	return false;
}

void
TBNRowDrag::Pulse(bigtime_t when)
{
	BRect bounds = fList->Bounds();
	BScrollBar* bar = fList->ScrollBar(B_VERTICAL);
	float step = fList->CountItems() > 0 ? fList->ItemFrame(0).Height() + 1 : 0;
	if (bar != NULL && step > 0) {
		if (fPoint.y < bounds.top + kScrollZone)
			bar->SetValue(bar->Value() - step);
		else if (fPoint.y > bounds.bottom - kScrollZone)
			bar->SetValue(bar->Value() + step);
		// The pointer stays where it is on the screen: over the rows, it moved
		// by the scroll.
		fPoint.y += fList->Bounds().top - bounds.top;
	}
	if (fRestFolder != NULL && when - fRestSince >= kOpenDelay
		&& fList->IndexOf(fRestFolder) >= 0) {
		TBNListItem* folder = fRestFolder;
		fRestFolder = NULL;
		fList->Expand(folder);
	}
	// The rows under the pointer may have moved.
	if (fDrag != NULL)
		Over(fPoint, fDrag);
}

void
TBNRowDrag::Drop(BMessage* message)
{
	BPoint where = fList->ConvertFromScreen(message->DropPoint());
	Leave();
	Landing landing = LandingAtPoint(where);
	TBNLife::Watch alive(fList->life);
	Tabulon* list = fList;
	if (!list->AcceptsRowDrop(message, landing.index, landing.position))
		return;
	if (!alive.Holds())
		return;
	list->RowsDropped(message, landing.index, landing.position);
}
