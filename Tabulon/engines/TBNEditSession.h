// Editing a cell in place: a text field laid exactly over a cell's text, holding the
// row's whole text, all selected. The list forwards to one session, which knows the
// columns that may be edited and the edit under way, if any.
//
// An edit ends in one of three ways:
// - committed (Return, Tab and Shift+Tab, which go on to the next or previous
//   editable cell, on to the next row at the end of one): the list's CellEdited
//   decides; a refusal keeps the field open with the text;
// - cancelled (Escape, a press elsewhere, the field losing the focus, the row or the
//   column going, the row hidden under a collapsed folder, the list leaving its
//   window): the row keeps its text;
// - moved (a scroll, a change of the columns' layout, a resize of the list, a
//   sort): the field goes at once, since it no longer lies over the cell, and the
//   text is committed by a message the list gets next (TBN_EDIT_COMMIT), so that
//   CellEdited never runs in the middle of the list's own work. A removal of the
//   row before the message arrives drops the text with the row.
//
// After CellEdited returns, the session goes on only if the list still exists
// (a messenger to it, checked before anything of the list is touched again), and
// only with the row and column if the list still has them.
#ifndef TBN_EDIT_SESSION_H
#define TBN_EDIT_SESSION_H

#include <Rect.h>
#include <SupportDefs.h>

#include <set>
#include <string>

class BMessage;
class BTextControl;
class TBNColumn;
class TBNListItem;
class Tabulon;

class KIT_EXPORT TBNEditSession {
public:
	enum { TBN_EDIT_COMMIT = kit_four_char_code("TBec") };
	// A second press on a selected row comes at least this long after the one
	// before it to start an edit; a quicker one is a double click.
	static constexpr bigtime_t kSlowClickTime = 500000;

	explicit TBNEditSession(Tabulon* list);
	~TBNEditSession();

	void SetEditable(TBNColumn* column, bool editable);
	bool IsEditable(const TBNColumn* column) const;

	// Opens the field over the cell; false, with nothing changed, for a row that is
	// not visible or a column that is not shown, not editable or without text.
	bool Begin(TBNListItem* row, int32 columnIndex);
	bool IsEditing() const { return fField != NULL; }
	TBNListItem* Row() const { return fRow; }
	int32 ColumnIndex() const;
	BTextControl* Field() const { return fField; }

	// Commit and cancel as the user asks for them. Commit gives false when the
	// row refused the text, or when the list is gone (then nothing of the session
	// may be touched: it went with the list).
	bool Commit();
	void Cancel();
	// Commits and opens the next (or previous) editable cell.
	void Step(int32 direction);

	// The list's events.
	void CellMoved(); // scroll, layout, resize, sort
	// After rows went or were hidden (before the caller may delete them): an
	// edited row that is no longer shown ends the edit, and is forgotten.
	void RowsChanged();
	void ColumnGoing(const TBNColumn* column);
	void Detached();
	void FieldLostFocus();
	// A press on the list, before the list selects, ends an edit. A slow second
	// click on the text of the one selected row edits that cell when it is
	// released without having dragged the rows.
	void ListPressed(int32 index, BPoint where, bigtime_t when, int32 clicks);
	void ListReleased(bool dragged);
	// TBN_EDIT_COMMIT; false for any other message.
	bool HandleMessage(BMessage* message);

	// The text's box within a cell's frame: where the field lies.
	static BRect FieldFrame(BRect cellFrame, float textInset);

private:
	TBNEditSession(const TBNEditSession&);
	TBNEditSession& operator=(const TBNEditSession&);

	// Takes the field away; the text stays with the caller.
	void Close();
	void DeleteOrphan();
	// The column a press edits on its release, or -1.
	int32 ClickedColumn(int32 index, BPoint where, bigtime_t when, int32 clicks);
	bool FindCell(TBNListItem* row, const TBNColumn* column, int32* columnIndex) const;
	// The cell after (before) the one given, in display order, on to the next
	// (previous) row; false at the list's end.
	bool NextCell(int32* row, int32* displayIndex, int32 direction) const;

	Tabulon* fList;
	std::set<const TBNColumn*> fEditable;
	BTextControl* fField;
	TBNListItem* fRow;
	const TBNColumn* fColumn;
	// A commit that waits for its message: the row, the column and the text.
	TBNListItem* fPendingRow;
	const TBNColumn* fPendingColumn;
	std::string fPendingText;
	// The previous press, for the slow second click.
	TBNListItem* fPressedRow;
	bigtime_t fPressedWhen;
	// The cell a slow second click edits on its release.
	TBNListItem* fClickedRow;
	int32 fClickedColumn;
	// The field of an edit that ended as the list left its window.
	BTextControl* fOrphan;
	bool fClosing;
};

#endif
