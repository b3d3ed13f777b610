// Editing cells in place: the list's calls forward to its TBNEditSession, which
// holds the rules (TBNEditSession.h). F2 is the function key whose "key" is
// B_F2_KEY.
#include "Tabulon.h"

#include <Message.h>
#include <Window.h>

#include "TBNEditSession.h"
#include "TBNListItem.h"
#include "TBNTextItem.h"

// Cell editing is set up on demand: SetColumnEditable and EditCell create the session through
// EditSession, and until then the queries report no edit, no field, no row and column -1. KeyDown
// hands keys to EditKey, which starts an edit through EditCell, just as a direct call does.
// Removing or collapsing rows reaches the session through RowsChangeCheck, and leaving the window
// through DetachedFromWindow.
TBNEditSession*
Tabulon::EditSession()
{
	if (editSession == NULL)
		editSession = new TBNEditSession(this);
	return editSession;
}

Tabulon::RowsChangeCheck::~RowsChangeCheck()
{
	// The removal or collapse that declared this check may have run a hook that deleted the list,
	// so the watch is asked before the list is read.
	if (alive.Holds() && list->editSession != NULL)
		list->editSession->RowsChanged();
}

void
Tabulon::SetColumnEditable(int32 columnIndex, bool editable)
{
	CheckWindowLock(__FILE__, __LINE__);
	TBNColumn* column = ColumnAt(columnIndex);
	if (column == NULL)
		return;
	if (!editable && editSession != NULL && editSession->ColumnIndex() == columnIndex)
		editSession->Cancel();
	EditSession()->SetEditable(column, editable);
}

bool
Tabulon::IsColumnEditable(int32 columnIndex) const
{
	TBNColumn* column = ColumnAt(columnIndex);
	return column != NULL && editSession != NULL && editSession->IsEditable(column);
}

bool
Tabulon::EditCell(TBNListItem* row, int32 columnIndex)
{
	CheckWindowLock(__FILE__, __LINE__);
	return EditSession()->Begin(row, columnIndex);
}

bool
Tabulon::EndEdit(bool commit)
{
	CheckWindowLock(__FILE__, __LINE__);
	// With no edit open there is nothing to fail, so the answer is true; false can come only from
	// Commit.
	if (editSession == NULL || !editSession->IsEditing())
		return true;
	if (commit)
		return editSession->Commit();
	editSession->Cancel();
	return true;
}

bool
Tabulon::IsEditing() const
{
	return editSession != NULL && editSession->IsEditing();
}

BTextControl*
Tabulon::EditField() const
{
	return editSession != NULL ? editSession->Field() : NULL;
}

TBNListItem*
Tabulon::EditedRow() const
{
	return editSession != NULL ? editSession->Row() : NULL;
}

int32
Tabulon::EditedColumn() const
{
	return editSession != NULL ? editSession->ColumnIndex() : -1;
}

bool
Tabulon::CellEdited(TBNListItem* row, int32 columnIndex, const char* text)
{
	TBNTextItem* textRow = dynamic_cast<TBNTextItem*>(row);
	return textRow != NULL && textRow->SetText(columnIndex, text);
}

void
Tabulon::DetachedFromWindow()
{
	if (editSession != NULL)
		editSession->Detached();
	BListView::DetachedFromWindow();
}

// F2 on the selected row: its first editable column in display order.
bool
Tabulon::EditKey(const char* bytes)
{
	// Without a session IsColumnEditable is false for every column, so the key is left to
	// KeyDown's later steps.
	if (bytes[0] != B_FUNCTION_KEY || editSession == NULL)
		return false;
	int32 key = 0;
	BMessage* message = Window() != NULL ? Window()->CurrentMessage() : NULL;
	if (message == NULL || message->FindInt32("key", &key) != B_OK || key != B_F2_KEY)
		return false;
	// The current row: the one the keys act on, the selected one after a click.
	TBNListItem* row = static_cast<TBNListItem*>(ItemAt(CurrentIndex()));
	if (row == NULL)
		return true;
	for (int32 i = 0; i < displayOrder.CountItems(); i++) {
		int32 columnIndex =
			IndexOfColumn(static_cast<TBNColumn*>(displayOrder.ItemAt(i)));
		// A refused edit moves on to the next column: with display order 2, 0, 1 and columns 0 and
		// 1 editable, 2 is skipped, 0 is tried, and 1 only if 0 refuses.
		if (IsColumnEditable(columnIndex) && EditCell(row, columnIndex))
			break;
	}
	return true;
}
