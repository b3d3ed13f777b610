// TBNToolTips: finds the cut text under the pointer (a header label shown cut,
// or a cell whose row's full text is wider than the cell), times the rest with
// pulse messages and shows, moves and hides one BToolTipWindow.
//
// A rest begins when the pointer comes over a cut text; moving within its area
// goes on with the same rest. A one-shot timer thread (it owns a messenger to the
// list and nothing else, so it may outlive the list) posts a pulse when the rest
// should be over; a pulse that comes early starts a timer for the time left.
#include "TBNToolTips.h"

#include <Font.h>
#include <Message.h>
#include <Messenger.h>
#include <ToolTipWindow.h>
#include <View.h>
#include <Window.h>

#include <string.h>

#include "TBNColumn.h"
#include "TBNColumnLabelView.h"
#include "TBNHeaderGeometry.h"
#include "TBNListItem.h"
#include "Tabulon.h"

static const char* const kWhenField = "when";
static const char* const kSerialField = "serial";

namespace {

struct TimerRecord {
	BMessenger* messenger;
	bigtime_t delay;
	int32 serial;
};

int32
Timer(void* data)
{
	TimerRecord* record = static_cast<TimerRecord*>(data);
	snooze(record->delay);
	BMessage pulse(TBNToolTips::TBN_TOOL_TIP_PULSE);
	pulse.AddInt64(kWhenField, system_time());
	pulse.AddInt32(kSerialField, record->serial);
	record->messenger->SendMessage(&pulse);
	delete record->messenger;
	delete record;
	return 0;
}

}	// namespace


TBNToolTips::TBNToolTips(Tabulon* list)
	:
	fList(list),
	fTip(NULL),
	fShowing(false),
	fRestView(NULL),
	fRestSince(0),
	fDismissedView(NULL),
	fSerial(0)
{
}


TBNToolTips::~TBNToolTips()
{
	if (fTip != NULL && fTip->Lock())
		fTip->Quit();
}


bool
TBNToolTips::FindCutText(BView* view, BPoint where, std::string* text, BRect* area)
{
	TBNColumn* column = TBNHeaderGeometry::ShownColumnAt(&fList->displayOrder,
		where.x);
	if (column == NULL)
		return false;

	if (view == fList->labelView) {
		if ((column->flags & TBN_CLIP_LABEL) == 0 || column->label == NULL
			|| strcmp(column->label, column->truncatedLabel) == 0) {
			return false;
		}
		BRect bounds = view->Bounds();
		*text = column->label;
		*area = TBNHeaderGeometry::CellRect(column, bounds.top, bounds.bottom);
		return true;
	}

	int32 rowIndex = fList->IndexOf(where);
	TBNListItem* row = dynamic_cast<TBNListItem*>(fList->ItemAt(rowIndex));
	int32 columnIndex = fList->columns.IndexOf(column);
	if (row == NULL)
		return false;
	const char* full = row->ColumnText(columnIndex);
	if (full == NULL)
		return false;
	BRect cell = row->ItemColumnFrame(columnIndex, fList);
	if (!cell.IsValid() || !cell.Contains(where))
		return false;
	// The text is whole when the cell is as wide as what the row says it needs
	// (its text and margins); without that, the text alone is measured.
	float needed = row->ColumnContentWidth(columnIndex, fList);
	if (needed <= 0)
		needed = be_plain_font->StringWidth(full);
	if (needed <= cell.Width())
		return false;
	*text = full;
	*area = cell;
	return true;
}


void
TBNToolTips::PointerMoved(BView* view, BPoint where, bool inside)
{
	if (view->Window() == NULL)
		return;
	// A view's screen is its window's own space; the window puts that on the
	// screen the tip is shown on.
	fScreenWhere = view->Window()->ConvertToScreen(view->ConvertToScreen(where));
	if (fDismissedView != NULL
		&& (fDismissedView != view || !inside || !fDismissedArea.Contains(where))) {
		fDismissedView = NULL;
	}
	if (fRestView == view && inside && fRestArea.Contains(where)) {
		// The tip follows the pointer over its text.
		if (fShowing)
			fTip->ShowNear(fScreenWhere);
		return;
	}

	Hide();
	fRestView = NULL;
	std::string text;
	BRect area;
	if (!inside || fDismissedView != NULL || !FindCutText(view, where, &text, &area))
		return;
	fRestView = view;
	fRestArea = area;
	fRestText = text;
	fRestSince = system_time();
	fSerial++;
	StartTimer(kRestTime);
}


void
TBNToolTips::Dismiss()
{
	if (fRestView != NULL) {
		fDismissedView = fRestView;
		fDismissedArea = fRestArea;
	}
	Hide();
	fRestView = NULL;
}


bool
TBNToolTips::HandleMessage(BMessage* message)
{
	if (message->what != TBN_TOOL_TIP_PULSE)
		return false;
	int64 when = 0;
	int32 serial = fSerial;
	message->FindInt64(kWhenField, &when);
	message->FindInt32(kSerialField, &serial);
	// A pulse of an earlier rest, or one with nothing to show, is passed over.
	if (serial != fSerial || fRestView == NULL || fShowing)
		return true;
	if (when < fRestSince + kRestTime) {
		StartTimer(fRestSince + kRestTime - when);
		return true;
	}

	if (fTip == NULL)
		fTip = new BToolTipWindow(fRestText.c_str());
	else
		fTip->SetText(fRestText.c_str());
	fTip->ShowNear(fScreenWhere);
	fShowing = true;
	return true;
}


std::string
TBNToolTips::ShownText() const
{
	return fShowing ? fRestText : std::string();
}


void
TBNToolTips::Hide()
{
	if (!fShowing)
		return;
	fShowing = false;
	if (fTip->Lock()) {
		fTip->Hide();
		fTip->Unlock();
	}
}


void
TBNToolTips::StartTimer(bigtime_t delay)
{
	TimerRecord* record = new TimerRecord{new BMessenger(fList), delay, fSerial};
	thread_id thread = spawn_thread(Timer, "tool tip timer", B_NORMAL_PRIORITY,
		record);
	if (thread < 0 || resume_thread(thread) != B_OK) {
		delete record->messenger;
		delete record;
	}
}
