// TBNEditSession: the field over a cell and the ways an edit ends; the rules are
// at the header. The map: the editable columns; Begin and the field's geometry;
// Commit, Cancel, Step; the list's events; the slow second click.
#include "TBNEditSession.h"

#include <Message.h>
#include <Messenger.h>
#include <TextControl.h>
#include <Window.h>

#include "NoRectangle.h"
#include "TBNColumn.h"
#include "TBNListItem.h"
#include "TBNLife.h"
#include "TBNTextItem.h"
#include "Tabulon.h"

namespace {

// The field's text starts this far inside its frame (its border and inset), so
// that the field lies this much left of the cell's text.
const float kFieldTextInset = 4;

// The field's own keys: Return commits, Escape cancels, Tab steps; the rest is
// the field's.
class CellField : public BTextControl {
public:
	CellField(BRect frame, const char* text, TBNEditSession* session)
		: BTextControl(frame, "cell editor", NULL, text, NULL, B_FOLLOW_NONE,
			B_WILL_DRAW),
		  fSession(session)
	{
	}

	void KeyDown(const char* bytes, int32 numBytes) override
	{
		char key = numBytes > 0 ? bytes[0] : 0;
		int32 held = 0;
		if (Window() != NULL && Window()->CurrentMessage() != NULL)
			Window()->CurrentMessage()->FindInt32("modifiers", &held);
		switch (key) {
			case B_RETURN:
				fSession->Commit();
				return;
			case B_ESCAPE:
				fSession->Cancel();
				return;
			case B_TAB:
				fSession->Step((held & B_SHIFT_KEY) != 0 ? -1 : 1);
				return;
			default:
				BTextControl::KeyDown(bytes, numBytes);
		}
	}

	void MakeFocus(bool focus) override
	{
		BTextControl::MakeFocus(focus);
		if (!focus)
			fSession->FieldLostFocus();
	}

private:
	TBNEditSession* fSession;
};

} // namespace

TBNEditSession::TBNEditSession(Tabulon* list)
	: fList(list),
	  fField(NULL),
	  fRow(NULL),
	  fColumn(NULL),
	  fPendingRow(NULL),
	  fPendingColumn(NULL),
	  fPressedRow(NULL),
	  fPressedWhen(0),
	  fClickedRow(NULL),
	  fClickedColumn(-1),
	  fOrphan(NULL),
	  fClosing(false)
{
}

TBNEditSession::~TBNEditSession()
{
	Close();
	DeleteOrphan();
}

void
TBNEditSession::SetEditable(TBNColumn* column, bool editable)
{
	if (editable)
		fEditable.insert(column);
	else
		fEditable.erase(column);
}

bool
TBNEditSession::IsEditable(const TBNColumn* column) const
{
	return fEditable.count(column) != 0;
}

int32
TBNEditSession::ColumnIndex() const
{
	return fColumn != NULL ? fList->IndexOfColumn(const_cast<TBNColumn*>(fColumn)) : -1;
}

// #pragma mark - opening the field

BRect
TBNEditSession::FieldFrame(BRect cellFrame, float textInset)
{
	return BRect(cellFrame.left + textInset - kFieldTextInset, cellFrame.top,
		cellFrame.right, cellFrame.bottom);
}

bool
TBNEditSession::Begin(TBNListItem* row, int32 columnIndex)
{
	TBNColumn* column = fList->ColumnAt(columnIndex);
	if (row == NULL || column == NULL || !IsEditable(column) || !column->IsShown()
		|| fList->IndexOf(row) < 0)
		return false;
	// The edit under way ends first: its commit may change this very cell, or
	// take the row or the column away.
	if (fField != NULL) {
		if (!Commit())
			return false; // refused, or the list is gone
		if (fList->IndexOf(row) < 0 || fList->ColumnAt(columnIndex) != column)
			return false;
	}
	BRect cell = row->ItemColumnFrame(columnIndex, fList);
	// The width reports that frame asked for may have taken the row out.
	if (fList->IndexOf(row) < 0 || cell == kNoRectangle)
		return false;
	const char* text = row->ColumnText(columnIndex);
	if (text == NULL)
		return false;

	DeleteOrphan();
	TBNTextItem* textRow = dynamic_cast<TBNTextItem*>(row);
	float inset = textRow != NULL ? textRow->TextInsetOf(columnIndex) : 2;
	fRow = row;
	fColumn = column;
	fField = new CellField(FieldFrame(cell, inset), text, this);
	fField->SetFont(fList->CurrentFont());
	fList->AddChild(fField);
	fField->SelectAll();
	fField->MakeFocus(true);
	return true;
}

// #pragma mark - ending an edit

void
TBNEditSession::Close()
{
	if (fField == NULL)
		return;
	// Taking the focus away calls FieldLostFocus, which must not end it again.
	fClosing = true;
	BTextControl* field = fField;
	fField = NULL;
	fRow = NULL;
	fColumn = NULL;
	bool hadFocus = field->IsFocus();
	field->RemoveSelf();
	delete field;
	fClosing = false;
	if (hadFocus && fList->Window() != NULL)
		fList->MakeFocus(true);
}

void
TBNEditSession::Cancel()
{
	Close();
}

bool
TBNEditSession::Commit()
{
	if (fField == NULL)
		return true;
	std::string text = fField->Text();
	TBNListItem* row = fRow;
	int32 columnIndex = ColumnIndex();
	// The hook may delete the row, the list or anything else: only what is kept
	// here on the stack is read until the list is known to be there.
	TBNLife::Watch alive(fList->life);
	Tabulon* list = fList;
	bool taken = list->CellEdited(row, columnIndex, text.c_str());
	if (!alive.Holds())
		return false;
	if (fField == NULL || fRow != row)
		return taken; // the hook ended or replaced the edit itself
	if (!taken && list->IndexOf(row) >= 0)
		return false; // refused: the field stays with the text
	Close();
	return taken;
}

void
TBNEditSession::Step(int32 direction)
{
	int32 rowIndex = fList->IndexOf(fRow);
	int32 displayIndex = fList->displayOrder.IndexOf(const_cast<TBNColumn*>(fColumn));
	TBNLife::Watch alive(fList->life);
	if (!Commit())
		return;
	if (!alive.Holds())
		return;
	// From the cell that was edited, as the list stands after the commit.
	while (NextCell(&rowIndex, &displayIndex, direction)) {
		TBNListItem* row = static_cast<TBNListItem*>(fList->ItemAt(rowIndex));
		TBNColumn* column =
			static_cast<TBNColumn*>(fList->displayOrder.ItemAt(displayIndex));
		if (Begin(row, fList->IndexOfColumn(column)))
			return;
	}
}

bool
TBNEditSession::NextCell(int32* row, int32* displayIndex, int32 direction) const
{
	int32 columns = fList->displayOrder.CountItems();
	int32 rows = fList->CountItems();
	if (*row < 0 || *row >= rows || columns == 0)
		return false;
	*displayIndex += direction;
	if (*displayIndex >= columns) {
		*displayIndex = 0;
		*row += 1;
	} else if (*displayIndex < 0) {
		*displayIndex = columns - 1;
		*row -= 1;
	}
	return *row >= 0 && *row < rows;
}

// #pragma mark - the list's events

void
TBNEditSession::CellMoved()
{
	if (fField == NULL || fClosing)
		return;
	fPendingRow = fRow;
	fPendingColumn = fColumn;
	fPendingText = fField->Text();
	Close();
	BMessenger(fList).SendMessage(TBN_EDIT_COMMIT);
}

bool
TBNEditSession::HandleMessage(BMessage* message)
{
	if (message->what != TBN_EDIT_COMMIT)
		return false;
	TBNListItem* row = fPendingRow;
	const TBNColumn* column = fPendingColumn;
	std::string text;
	text.swap(fPendingText);
	fPendingRow = NULL;
	fPendingColumn = NULL;
	int32 columnIndex;
	if (row == NULL || !FindCell(row, column, &columnIndex))
		return true;
	fList->CellEdited(row, columnIndex, text.c_str());
	return true;
}

bool
TBNEditSession::FindCell(TBNListItem* row, const TBNColumn* column,
	int32* columnIndex) const
{
	*columnIndex = fList->IndexOfColumn(const_cast<TBNColumn*>(column));
	return *columnIndex >= 0 && fList->FullListHasItem(row);
}

void
TBNEditSession::RowsChanged()
{
	if (fField != NULL && fList->IndexOf(fRow) < 0)
		Cancel();
	if (fPendingRow != NULL && !fList->FullListHasItem(fPendingRow))
		fPendingRow = NULL;
	if (fPressedRow != NULL && fList->IndexOf(fPressedRow) < 0)
		fPressedRow = NULL;
	if (fClickedRow != NULL && fList->IndexOf(fClickedRow) < 0)
		fClickedRow = NULL;
}

void
TBNEditSession::ColumnGoing(const TBNColumn* column)
{
	if (column == fColumn)
		Cancel();
	if (column == fPendingColumn)
		fPendingRow = NULL;
	fEditable.erase(column);
}

void
TBNEditSession::Detached()
{
	// The window may be going through its views, this field among them: the
	// field stays the list's child, hidden, until the next edit or the list's end.
	if (fField != NULL) {
		fOrphan = fField;
		fField = NULL;
		fRow = NULL;
		fColumn = NULL;
	}
	fPendingRow = NULL;
}

void
TBNEditSession::DeleteOrphan()
{
	if (fOrphan == NULL)
		return;
	fOrphan->RemoveSelf();
	delete fOrphan;
	fOrphan = NULL;
}

void
TBNEditSession::FieldLostFocus()
{
	if (!fClosing)
		Cancel();
}

// #pragma mark - the slow second click

void
TBNEditSession::ListPressed(int32 index, BPoint where, bigtime_t when, int32 clicks)
{
	Cancel();
	fClickedRow = NULL;
	fClickedColumn = ClickedColumn(index, where, when, clicks);
	if (fClickedColumn >= 0)
		fClickedRow = static_cast<TBNListItem*>(fList->ItemAt(index));
}

void
TBNEditSession::ListReleased(bool dragged)
{
	TBNListItem* row = fClickedRow;
	fClickedRow = NULL;
	if (row != NULL && !dragged && fList->IndexOf(row) >= 0)
		Begin(row, fClickedColumn);
}

int32
TBNEditSession::ClickedColumn(int32 index, BPoint where, bigtime_t when, int32 clicks)
{
	TBNListItem* row = static_cast<TBNListItem*>(fList->ItemAt(index));
	// The row was selected before this press, alone, and the press is no second
	// press of a double click.
	bool slowSecond = row != NULL && clicks == 1 && row->IsSelected()
		&& fList->CurrentSelection(1) < 0
		&& (row != fPressedRow || when - fPressedWhen >= kSlowClickTime);
	fPressedRow = row;
	fPressedWhen = when;
	if (!slowSecond)
		return -1;
	for (int32 i = 0; i < fList->displayOrder.CountItems(); i++) {
		TBNColumn* column = static_cast<TBNColumn*>(fList->displayOrder.ItemAt(i));
		int32 columnIndex = fList->IndexOfColumn(column);
		if (!IsEditable(column) || !column->IsShown())
			continue;
		if (row->ItemColumnFrame(columnIndex, fList).Contains(where))
			return columnIndex;
	}
	return -1;
}
