// TBNToolTips: finds the cut text under the pointer (a header label shown cut,
// or a cell whose row's full text is wider than the cell), times the rest with
// pulse messages and shows, moves and hides one BToolTipWindow.
//
// A rest begins when the pointer comes over a cut text; moving within its area
// goes on with the same rest. The list's one timer thread (it owns a messenger to
// the list and its shared state, so it may outlive the list) is armed for the time
// the rest should be over and then posts a pulse; a new rest re-arms it, and a
// pulse that comes early arms it for the time left.
#include "TBNToolTips.h"

#include <Font.h>
#include <Message.h>
#include <Messenger.h>
#include <ToolTipWindow.h>
#include <View.h>
#include <Window.h>

#include <string.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "TBNColumn.h"
#include "TBNColumnLabelView.h"
#include "TBNHeaderGeometry.h"
#include "TBNListItem.h"
#include "Tabulon.h"

static const char* const kWhenField = "when";
static const char* const kSerialField = "serial";

// The list's one timer: a thread that waits until the time it is armed for, posts
// a pulse to the list and waits to be armed again, so that a pointer crossing many
// cut texts re-arms it instead of starting a thread for each. It shares this state
// with the tool tips and owns a messenger to the list and nothing else, so it may
// outlive both; the tool tips ask it to end when they go.
struct TBNToolTips::TimerState {
	std::mutex lock;
	std::condition_variable changed;
	BMessenger target;
	bool running = false;
	bool armed = false;
	bool quit = false;
	bigtime_t deadline = 0;
	int32 serial = 0;
};

namespace {

int32
Timer(void* data)
{
	std::shared_ptr<TBNToolTips::TimerState>* shared =
		static_cast<std::shared_ptr<TBNToolTips::TimerState>*>(data);
	std::shared_ptr<TBNToolTips::TimerState> state = *shared;
	delete shared;

	std::unique_lock<std::mutex> guard(state->lock);
	while (!state->quit) {
		if (!state->armed) {
			state->changed.wait(guard);
			continue;
		}
		bigtime_t left = state->deadline - system_time();
		if (left > 0) {
			state->changed.wait_for(guard, std::chrono::microseconds(left));
			continue;
		}
		state->armed = false;
		BMessage pulse(TBNToolTips::TBN_TOOL_TIP_PULSE);
		pulse.AddInt64(kWhenField, system_time());
		pulse.AddInt32(kSerialField, state->serial);
		BMessenger target = state->target;
		// The list's window may be waiting for this lock to re-arm the timer.
		guard.unlock();
		target.SendMessage(&pulse);
		guard.lock();
	}
	return 0;
}

} // namespace

TBNToolTips::TBNToolTips(Tabulon* list)
	: fList(list),
	  fTip(NULL),
	  fShowing(false),
	  fRestView(NULL),
	  fRestSince(0),
	  fDismissedView(NULL),
	  fSerial(0),
	  fTimer(std::make_shared<TimerState>())
{
}

TBNToolTips::~TBNToolTips()
{
	{
		std::lock_guard<std::mutex> guard(fTimer->lock);
		fTimer->quit = true;
	}
	fTimer->changed.notify_all();
	if (fTip != NULL && fTip->Lock())
		fTip->Quit();
}

bool
TBNToolTips::FindCutText(BView* view, BPoint where, std::string* text, BRect* area)
{
	TBNColumn* column = TBNHeaderGeometry::ShownColumnAt(&fList->displayOrder, where.x);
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
	// The screen the tip is shown on, where the window has its place.
	fScreenWhere = view->ConvertToScreen(where);
	if (fDismissedView != NULL
		&& (fDismissedView != view || !inside || !fDismissedArea.Contains(where))) {
		fDismissedView = NULL;
	}
	if (fRestView == view && inside && fRestArea.Contains(where)) {
		// The tip follows the pointer over its text, unless its window moved or
		// hid and took it away: then it stays away as a dismissed one does.
		if (fShowing && TipHiddenByWindow()) {
			fShowing = false;
			fDismissedView = fRestView;
			fDismissedArea = fRestArea;
			fRestView = NULL;
		} else if (fShowing) {
			fTip->ShowNear(fScreenWhere);
		}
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
	// It goes when the list's window moves, hides or closes.
	fTip->SetOwner(fList->Window());
	fTip->ShowNear(fScreenWhere);
	fShowing = true;
	return true;
}

std::string
TBNToolTips::ShownText() const
{
	return fShowing && !TipHiddenByWindow() ? fRestText : std::string();
}

bool
TBNToolTips::TipHiddenByWindow() const
{
	if (fTip == NULL || !fTip->Lock())
		return false;
	const bool hidden = fTip->IsHidden();
	fTip->Unlock();
	return hidden;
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
	std::lock_guard<std::mutex> guard(fTimer->lock);
	if (!fTimer->running) {
		fTimer->target = BMessenger(fList);
		std::shared_ptr<TimerState>* shared = new std::shared_ptr<TimerState>(fTimer);
		thread_id thread =
			spawn_thread(Timer, "tool tip timer", B_NORMAL_PRIORITY, shared);
		if (thread < 0 || resume_thread(thread) != B_OK) {
			// No pulse comes for this rest; the next one tries again.
			delete shared;
			return;
		}
		fTimer->running = true;
	}
	fTimer->deadline = system_time() + delay;
	fTimer->serial = fSerial;
	fTimer->armed = true;
	fTimer->changed.notify_all();
}
