// BListView::DragSelection: the range follows the row under the pointer, the
// pointer's height clamped to the list so that a pointer above or below selects up
// to the row at that edge, which the scrolling brings in turn.
#include "ListDragSelection.h"

#include <Message.h>
#include <Messenger.h>
#include <ScrollBar.h>

#include <algorithm>

const char* const BListView::DragSelection::kSerialField = "serial";

namespace {

// At the list's edge a tick scrolls this far; every pixel the pointer is farther
// out adds kStepGrowth: a pointer held a row's height beyond the edge about
// doubles the speed, one far below races through the list.
const float kEdgeStep = 4;
const float kStepGrowth = 0.5f;

struct TimerRecord {
	BMessenger* messenger;
	int32 serial;
};

int32
Timer(void* data)
{
	TimerRecord* record = static_cast<TimerRecord*>(data);
	snooze(BListView::DragSelection::kTickInterval);
	BMessage tick(BListView::DragSelection::kTick);
	tick.AddInt32(BListView::DragSelection::kSerialField, record->serial);
	record->messenger->SendMessage(&tick);
	delete record->messenger;
	delete record;
	return 0;
}

} // namespace

float
BListView::DragSelection::ScrollStep(float outside, float page)
{
	float step = kEdgeStep + std::abs(outside) * kStepGrowth;
	return std::max(1.0f, std::min(step, page));
}

float
BListView::DragSelection::Outside(float y, float top, float bottom)
{
	if (y < top)
		return y - top;
	if (y > bottom)
		return y - bottom;
	return 0;
}

BListView::DragSelection::DragSelection()
	: fActive(false),
	  fDragging(false),
	  fPressRow(-1),
	  fSerial(0),
	  fTickPending(false)
{
}

void
BListView::DragSelection::Begin(int32 row, const std::vector<BListItem*>& kept)
{
	fActive = true;
	fDragging = false;
	fPressRow = row;
	fKept = kept;
	fSerial++;
	fTickPending = false;
}

void
BListView::DragSelection::End()
{
	fActive = false;
	fKept.clear();
	fSerial++;
	fTickPending = false;
}

void
BListView::DragSelection::Follow(BListView* list, BPoint where)
{
	if (!fActive)
		return;
	BRect bounds = list->Bounds();
	fPointer = BPoint(where.x - bounds.left, where.y - bounds.top);
	int32 count = list->CountItems();
	if (fPressRow >= count) {
		End();
		return;
	}
	if (Outside(where.y, bounds.top, bounds.bottom) != 0 && !fTickPending)
		StartTimer(list);

	float y = std::max(bounds.top, std::min(where.y, bounds.bottom));
	int32 row = list->RowAtY(std::max(y, 0.0f));
	if (row < 0)
		row = count - 1;
	if (row < 0 || (!fDragging && row == fPressRow))
		return;
	fDragging = true;
	list->MoveCurrent(row);
	list->SelectKeptAnd(fKept, fPressRow, row);
}

void
BListView::DragSelection::Tick(BListView* list, const BMessage* tick)
{
	int32 serial;
	if (!fActive || tick->FindInt32(kSerialField, &serial) != B_OK || serial != fSerial)
		return;
	fTickPending = false;
	BRect bounds = list->Bounds();
	BPoint where(bounds.left + fPointer.x, bounds.top + fPointer.y);
	float outside = Outside(where.y, bounds.top, bounds.bottom);
	if (outside == 0)
		return;

	float step = ScrollStep(outside, bounds.Height() + 1);
	float distance = outside < 0 ? -step : step;
	BScrollBar* bar = list->ScrollBar(B_VERTICAL);
	if (bar != NULL)
		bar->SetValue(bar->Value() + distance);
	else {
		float last = list->CountItems() > 0 ? list->RowTop(list->CountItems()) - 1 : 0;
		float top = std::min(bounds.top + distance, last - bounds.Height());
		list->ScrollTo(BPoint(bounds.left, std::max(top, 0.0f)));
	}
	bounds = list->Bounds();
	Follow(list, BPoint(bounds.left + fPointer.x, bounds.top + fPointer.y));
}

void
BListView::DragSelection::StartTimer(BListView* list)
{
	TimerRecord* record = new TimerRecord {new BMessenger(list), fSerial};
	thread_id thread =
		spawn_thread(Timer, "list scroll timer", B_NORMAL_PRIORITY, record);
	if (thread < 0 || resume_thread(thread) != B_OK) {
		delete record->messenger;
		delete record;
		return;
	}
	fTickPending = true;
}
