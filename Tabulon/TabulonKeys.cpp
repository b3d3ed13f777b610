// Tabulon: the keyboard and the mouse on rows, and the scroll steps the list sets.
//
// Map of this source:
// - KeyDown sorts a key into its kind: the outline's keys (OutlineKey:
//   Right, Left, +, -, *, on the selected row of a hierarchical list), the copy
//   (Ctrl+C), the rows' menu (Shift+F10, the context menu key), the
//   page keys (PageBy) and typed text (TypeAhead); any other key resets the typed
//   prefix and goes to BListView, which moves the selection.
// - Typed text: TBNTypeAhead keeps the prefix and its pause, timed by the key
//   message's "when"; FindTypedRow walks the visible rows from the selection,
//   wrapping at the end, for the first whose text in the first sort key's column
//   (or its first column in display order that has text) begins with the prefix.
// - The mouse: PressExpander (an arrow, with command held its whole subtree),
//   called by MouseDown; a double click activates the row (TabulonActivation.cpp).
// - Steps: the vertical bar steps by rows (BListView sets them); the horizontal bar
//   gets its steps here from the view's width (UpdateHorizontalSteps).
#include "Tabulon.h"

#include <Message.h>
#include <ScrollBar.h>
#include <Window.h>

#include <string>

#include "TBNColumnLabelView.h"
#include "TBNListItem.h"
#include "engines/TabulonEngines.h"

namespace {

// A sideways arrow click moves the list by this many pixels, about two characters
// of the plain font; the track moves it by the view's width less this much, and a
// notch of the wheel by kColumnStepsPerWheelNotch of them.
const float kColumnStep = 16;
const float kColumnStepsPerWheelNotch = 3;

// A press carries the number of presses in quick succession at one place; this
// many make the double click that turns a super-item.
const int32 kDoubleClick = 2;

} // namespace

// #pragma mark - keys

void
Tabulon::KeyDown(const char* bytes, int32 numBytes)
{
	if (bytes == NULL || numBytes < 1) {
		BListView::KeyDown(bytes, numBytes);
		return;
	}
	// Keys with command or control held are shortcuts, not typing.
	bool command = (HeldModifiers() & (B_COMMAND_KEY | B_CONTROL_KEY)) != 0;
	char key = bytes[0];
	if (command && (key == 'c' || key == 'C')) {
		engines->typeAhead.Reset();
		CopySelection();
		return;
	}
	// The rows' menu and the columns put back run the program's hooks, which may
	// delete the list: the typed prefix is forgotten first.
	if (IsRowMenuKey(bytes)) {
		engines->typeAhead.Reset();
		OpenRowMenuByKey();
		return;
	}
	if (key == B_ESCAPE && labelView != NULL && labelView->IsMoving()) {
		engines->typeAhead.Reset();
		labelView->CancelMove();
		return;
	}
	// The outline's keys and an edit's commit run the program's hooks, which may
	// delete the list.
	TBNLife::Watch alive(life);
	if (EditKey(bytes)) {
		if (alive.Holds())
			engines->typeAhead.Reset();
		return;
	}
	if (!command && hierarchical && OutlineKey(key)) {
		if (alive.Holds())
			engines->typeAhead.Reset();
		return;
	}
	if (key == B_PAGE_UP || key == B_PAGE_DOWN) {
		engines->typeAhead.Reset();
		PageBy(key == B_PAGE_UP ? -1 : 1);
		return;
	}
	// Printable characters are typed text; a space only within a prefix, since
	// no one looks for a row by a leading space.
	bigtime_t when = KeyTime();
	// Backspace takes back the prefix's last grapheme; the selected row, which
	// begins with the longer prefix, begins with the shorter one too.
	if (!command && key == B_BACKSPACE && engines->typeAhead.Backspace(when))
		return;
	bool printable = (uint8)key > B_SPACE && key != B_DELETE;
	if (!command
		&& (printable || (key == B_SPACE && engines->typeAhead.IsTyping(when)))) {
		TypeAhead(bytes, numBytes, when);
		return;
	}
	engines->typeAhead.Reset();
	BListView::KeyDown(bytes, numBytes);
}

// The keys of the outline, on the selected row; true when the key is one of them,
// whether or not it changed anything.
bool
Tabulon::OutlineKey(char key)
{
	switch (key) {
		case B_RIGHT_ARROW:
		case B_LEFT_ARROW:
		case '+':
		case '-':
		case '*':
			break;
		default:
			return false;
	}
	int32 index = CurrentSelection(0);
	if (index < 0)
		return true;
	TBNListItem* row = static_cast<TBNListItem*>(ItemAt(index));
	bool folder = row->isSuperItem;
	bool open = row->IsExpanded();

	switch (key) {
		case B_RIGHT_ARROW:
			if (folder && !open)
				Expand(row);
			else if (folder) {
				// An open folder's first nested row follows it when it has any.
				TBNListItem* next = static_cast<TBNListItem*>(ItemAt(index + 1));
				if (next != NULL && next->outlineLevel > row->outlineLevel)
					SelectAndShow(index + 1);
			}
			break;
		case B_LEFT_ARROW:
			if (folder && open)
				Collapse(row);
			else {
				TBNListItem* super = hierarchical ? Superitem(row) : NULL;
				int32 superIndex = super != NULL ? IndexOf(super) : -1;
				if (superIndex >= 0)
					SelectAndShow(superIndex);
			}
			break;
		case '+':
			if (folder && !open)
				Expand(row);
			break;
		case '-':
			if (folder && open)
				Collapse(row);
			break;
		case '*':
			if (folder)
				ExpandAll(row);
			break;
	}
	return true;
}

// Pages by the vertical bar's large step (the view less one row), up for a
// negative count. The selected row moves by as far, to the first or last row at
// the ends, and stays in sight.
void
Tabulon::PageBy(int32 pages)
{
	int32 count = CountItems();
	if (count == 0)
		return;
	BScrollBar* bar = ScrollBar(B_VERTICAL);
	float page;
	if (bar != NULL) {
		float smallStep;
		bar->GetSteps(&smallStep, &page);
	} else {
		float row = ItemAt(0)->Height() + 1;
		page = Bounds().Height() + 1 - row;
		if (page < row)
			page = row;
	}
	float distance = pages * page;

	BRect bounds = Bounds();
	if (bar != NULL)
		bar->SetValue(bar->Value() + distance);
	else {
		// In exact positions: the last row may lie far from the coordinate base.
		double base = (double)CoordinateBase();
		double top = base + bounds.top + distance;
		double lastBottom = ExactRowTop(count) - 1;
		if (top > lastBottom - bounds.Height())
			top = lastBottom - bounds.Height();
		if (top < 0)
			top = 0;
		ScrollTo(BPoint(bounds.left, (float)(top - base)));
	}

	int32 current = CurrentSelection(0);
	if (current < 0)
		return;
	float y = ItemFrame(current).top + distance;
	int32 target = y < 0 ? 0 : IndexOf(BPoint(bounds.left, y));
	if (target < 0)
		target = count - 1;
	SelectAndShow(target);
}

// Selects the row and scrolls it into sight; the selection's hook may delete the
// list, which then scrolls nothing.
void
Tabulon::SelectAndShow(int32 index)
{
	TBNLife::Watch alive(life);
	Select(index);
	if (alive.Holds())
		ScrollToSelection();
}

// #pragma mark - typing to find a row

void
Tabulon::TypeAhead(const char* bytes, int32 numBytes, bigtime_t when)
{
	bool fresh = engines->typeAhead.Type(bytes, numBytes, when);
	int32 count = CountItems();
	if (count == 0)
		return;

	int32 keyColumn = -1;
	if (!sortKeys.IsEmpty())
		keyColumn = columns.IndexOf(sortKeys.ItemAt(0));

	// A new prefix looks past the selected row, so that the same letter again
	// finds the next row; a longer prefix may still fit the selected row.
	int32 current = CurrentSelection(0);
	int32 start = current < 0 ? 0 : (fresh ? current + 1 : current);
	int32 found = FindTypedRow(engines->typeAhead.Prefix(), start, keyColumn);
	// One letter typed again and again steps through the rows that begin with it.
	if (found < 0 && engines->typeAhead.RepeatsOneCharacter()) {
		std::string first = engines->typeAhead.FirstCharacter();
		found = FindTypedRow(first.c_str(), current + 1, keyColumn);
	}
	if (found < 0 || found == current)
		return;
	SelectAndShow(found);
}

// The first visible row from `start` on, wrapping past the last row, whose text
// begins with the prefix; -1 when there is none.
// COST: up to one ColumnText call per visible row.
int32
Tabulon::FindTypedRow(const char* prefix, int32 start, int32 keyColumn)
{
	int32 count = CountItems();
	for (int32 k = 0; k < count; k++) {
		int32 index = (start + k) % count;
		const char* text =
			TypeAheadText(static_cast<TBNListItem*>(ItemAt(index)), keyColumn);
		if (text != NULL && TBNTypeAhead::StartsWith(text, prefix))
			return index;
	}
	return -1;
}

// The row's text in the key column, or without a key in the first column of the
// display order where the row has text.
const char*
Tabulon::TypeAheadText(TBNListItem* row, int32 keyColumn)
{
	if (keyColumn >= 0)
		return row->ColumnText(keyColumn);
	int32 count = displayOrder.CountItems();
	for (int32 i = 0; i < count; i++) {
		TBNColumn* column = static_cast<TBNColumn*>(displayOrder.ItemAtFast(i));
		if (!column->IsShown())
			continue;
		const char* text = row->ColumnText(columns.IndexOf(column));
		if (text != NULL)
			return text;
	}
	return NULL;
}

// #pragma mark - the mouse on rows

void
Tabulon::PressExpander(TBNListItem* row)
{
	bool whole = (HeldModifiers() & B_COMMAND_KEY) != 0;
	if (row->IsExpanded()) {
		if (whole)
			CollapseAll(row);
		else
			Collapse(row);
	} else if (whole)
		ExpandAll(row);
	else
		Expand(row);
}

// #pragma mark - helpers

void
Tabulon::UpdateHorizontalSteps()
{
	BScrollBar* bar = ScrollBar(B_HORIZONTAL);
	if (bar == NULL)
		return;
	float width = Bounds().Width() + 1;
	bar->SetSteps(kColumnStep,
		width - kColumnStep > kColumnStep ? width - kColumnStep : kColumnStep);
	bar->SetWheelStep(kColumnStepsPerWheelNotch * kColumnStep);
}

// The modifiers held with the message being handled, or the keyboard's now.
uint32
Tabulon::HeldModifiers() const
{
	BMessage* message = Window() != NULL ? Window()->CurrentMessage() : NULL;
	int32 held;
	if (message != NULL && message->FindInt32("modifiers", &held) == B_OK)
		return (uint32)held;
	return modifiers();
}

// The buttons held with the press being handled, or none.
uint32
Tabulon::HeldButtons() const
{
	BMessage* message = Window() != NULL ? Window()->CurrentMessage() : NULL;
	int32 held;
	if (message != NULL && message->FindInt32("buttons", &held) == B_OK)
		return (uint32)held;
	return 0;
}

// When the key being handled was pressed, or now.
bigtime_t
Tabulon::KeyTime() const
{
	BMessage* message = Window() != NULL ? Window()->CurrentMessage() : NULL;
	int64 when;
	if (message != NULL && message->FindInt64("when", &when) == B_OK)
		return when;
	return system_time();
}
