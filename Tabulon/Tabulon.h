// A list view that shows every row in several columns and can show its rows as an
// outline. It keeps its columns (in creation order and in display order) and their
// layout, the full outline behind the visible rows, and the sort keys; it builds
// itself with its header strip and its scroll container.
#ifndef TABULON_H
#define TABULON_H

#include <Font.h>
#include <List.h>
#include <ListView.h>

#include <vector>

#include "TBNColumn.h"
#include "TBNLife.h"
#include "TBNScrollBarChoice.h"
#include "TBNSortPrefix.h"

class BetterScrollView;
class BMessage;
class BPopUpMenu;
class PrefilledBitmap;
class BTextControl;
class TBNColumnLabelView;
class TBNContainerView;
class TBNEditSession;
class TBNRowDrag;
struct TBNHeaderLayout;
class TBNToolTips;
struct TabulonEngines;
struct TBNTurnAnswers;
class TBNListItem;

// List flags (SetListFlags); all are off by default.
enum {
	// The header draws a small triangle at the right of each sort key's label,
	// pointing up for ascending and down for descending, and, when more than one
	// key is active, the key's priority number beside it.
	TBN_SHOW_SORT_ORDER = 0x001,
	// The selected rows can be dragged: a press on a selected row that moves
	// past the drag threshold drags them (TBNRowDrag.h). A press on a selected
	// row then selects only that row when it is released without a drag.
	TBN_DRAG_ROWS = 0x002,
	// A super-item is invoked as any row on a double click or Return, instead of
	// opening or closing.
	TBN_INVOKE_SUPERITEMS = 0x004,
	// The last shown column of the display order reaches at least to the list's
	// right edge. Its own width (TBNColumn::Width, what a drag of its edge or a
	// saved state sets) stays as it was and shows again when the list narrows.
	TBN_STRETCH_LAST_COLUMN = 0x008,
	// Each scroll bar is shown only when there is something to scroll along it:
	// the vertical one when the rows are taller than the list's area, the
	// horizontal one when the columns are wider than it (TBNScrollBarChoice.h).
	// The header and the rows take the room of a hidden bar, the list's frame
	// changes with them (without a call of FrameResized, which would come in the
	// middle of the layout), and the scroll position is brought back along a
	// hidden bar. The bars are decided anew whenever the rows or the columns
	// change or the list is resized. Off, every bar the list was made with shows.
	TBN_AUTO_SCROLL_BARS = 0x010
};

// Where dragged rows would land: before the visible row at an index (an index of
// CountItems() is after the last row), as siblings of that row; or into the folder
// row at an index, after what it holds.
enum drop_position { TBN_DROP_BEFORE, TBN_DROP_INTO };

// The message of a drag of rows: "source" (the list, a pointer), for each row
// "row" (a pointer) and "level" (int32), "columns" (int32, the list's column
// count) and "text" (the rows' ColumnText, row after row, "" where a row has
// none), so that another list, or another program's view, can take the texts.
enum { TBN_ROWS_DRAG = kit_four_char_code("TBrd") };

// The key to Tabulon::LayOutColumns: only the column, the header and the list can
// make one.
class TBNLayoutKey {
	friend class TBNColumn;
	friend class TBNColumnLabelView;
	friend class Tabulon;

	TBNLayoutKey() { }
};

class KIT_EXPORT Tabulon : public BListView {
public:
	// Builds the list, its header and its scroll container; the container is
	// handed back through `container` and is what the caller adds to a window.
	Tabulon(BRect frame, BetterScrollView** container, const char* name,
		uint32 resizingMode, uint32 flags, list_view_type type, bool hierarchical,
		bool horizontal, bool vertical, bool cornerPiece, border_style border,
		const BFont* headerFont);
	// The short way: a single-selection list whose container, scroll bars and
	// all, fills `frame` (a window's Bounds(), say) and follows every side of its
	// parent; both scroll bars, no corner, no border, the header in the plain font.
	// The constructor above keeps its own rule: its frame is the list's, and the
	// scroll bars lie outside it.
	Tabulon(BRect frame, BetterScrollView** container, const char* name,
		bool hierarchical = false);
	// The list's frame that leaves the short constructor's scroll bars room
	// inside a container frame.
	static BRect ListFrameInside(BRect containerFrame);
	// Deletes the columns, and the rows when the list owns them.
	virtual ~Tabulon();

	// Whether the list owns its rows, off by default: then every row that leaves
	// it by RemoveItem(item), RemoveItems, MakeEmpty or the list's destruction is
	// deleted, with the rows nested under it; RemoveItem(index), which hands its
	// row back, hands it over to the caller and deletes only the rows nested under
	// it. The rows are deleted once the list is consistent again, last in the
	// operation; a row's destructor must not touch the list. Turning it on takes
	// over the rows the list holds.
	void SetOwnsItems(bool owns);
	bool OwnsItems() const;

	// Columns.
	virtual bool AddColumn(TBNColumn* column);
	virtual bool AddColumnList(BList* newColumns);
	virtual bool RemoveColumn(TBNColumn* column);
	virtual bool RemoveColumns(TBNColumn* column, int32 count);
	virtual bool SetDisplayOrder(const int32* order);
	virtual void ColumnWidthChanged(int32 columnIndex, float newWidth);
	virtual void DisplayOrderChanged(const int32* order);

	// Sorting.
	virtual void SetSortKey(int32 columnIndex);
	virtual void AddSortKey(int32 columnIndex);
	virtual void SetSortMode(int32 columnIndex, TBNSortMode mode);
	virtual void SortingChanged();

	// The outline.
	virtual bool AddUnder(BListItem* item, BListItem* superitem);
	// Nests every row of the list directly under the super-item, in the list's
	// order, after what is nested under it already, in one change of the visible
	// rows: what AddUnder does for each of them, at a cost that grows with the
	// number of rows and not with its square. The rows must not be in this outline
	// yet; a list with anything else in it, or the same row twice, is refused with
	// nothing changed, as is a flat list.
	bool AddListUnder(const BList* list, TBNListItem* superitem);
	virtual void Expand(TBNListItem* item);
	virtual void Collapse(TBNListItem* item);
	// Expands (or collapses) the item and every super-item nested under it, or
	// every super-item of the list when item is NULL, in one change of the visible
	// rows. An item that holds nested items counts as a super-item and becomes one.
	// A collapse that hides the selected row selects the collapsed row above it.
	// WillExpand (WillCollapse) is asked first for each super-item of the subtree
	// that is about to change, in outline order, once each.
	void ExpandAll(TBNListItem* item = NULL);
	void CollapseAll(TBNListItem* item = NULL);
	// Hooks called just before a super-item opens (closes): by Expand (Collapse)
	// and for every super-item ExpandAll (CollapseAll) turns, so that a list that
	// fills its folders lazily can fill each before it is shown. The hook may
	// change the list: add or remove rows (nested under the item too: what it adds
	// under the item is asked about in turn), even delete the list; the operation
	// looks again at what is left and stops cleanly when the list or its item is
	// gone. Returning false keeps the item as it is; ExpandAll and CollapseAll go
	// on asking the others (a hook that wants the walk to end refuses them all)
	// unless it was their own item. Both return true by default.
	virtual bool WillExpand(TBNListItem* item);
	virtual bool WillCollapse(TBNListItem* item);

	// The header's menu: a press of the secondary button in the header opens it
	// (TBNHeaderMenu). The hook gets the menu before it opens, so that a program
	// can add items of its own, aimed at targets of its own. The menu deletes
	// itself when it closes; a hook that turns that off (SetAsyncAutoDestruct)
	// takes it over, and may then delete it, also at once: a menu deleted in the
	// hook is not opened. The hook may also delete the list or take it out of its
	// window; the menu is then not opened and, unless the hook took it over, goes.
	virtual void HeaderMenuWillOpen(BPopUpMenu* menu);

	// Activation: a double click of a row or Return on the current row opens or
	// closes a super-item (unless TBN_INVOKE_SUPERITEMS) and invokes every other
	// row: ItemInvoked first, then, if the list and the row are still there, the
	// invocation message (BListView::Invoke).
	virtual void ItemInvoked(int32 index);

	// The rows' menu: a press of the secondary button on a row, Shift+F10 or the
	// context menu key on the current row selects the row when it is not
	// selected, then hands the hook an empty menu for the row, which opens at the
	// pointer (at the row's left-bottom for the keys) unless the hook left it
	// empty or the row went away. The menu deletes itself when it closes; a hook
	// that turns that off (SetAsyncAutoDestruct) takes it over.
	virtual void RowMenuWillOpen(BPopUpMenu* menu, int32 index);
	// Opens the rows' menu for a row at a point of the list's coordinates, as a
	// press would; false when no menu opened.
	bool OpenRowMenu(int32 index, BPoint where);
	// The keys open the menu this far right of the row's left end, clear of the
	// outline's arrows.
	static constexpr float kRowMenuKeyInset = 20;

	// Puts the selected rows on the desktop's clipboard as UTF-8 text, as
	// TBNClipboardText makes it (Ctrl+C does this); false, with the clipboard
	// unchanged, when no row is selected.
	bool CopySelection();

	// The platform's operations, taken over.
	virtual void MouseDown(BPoint where);
	// The outline's keys, typing to find a row and paging by the view's height;
	// every other key moves the selection as BListView does.
	virtual void KeyDown(const char* bytes, int32 numBytes);
	// The header menu's items and the tool tips' pulses come here.
	virtual void MessageReceived(BMessage* message);
	// The pointer over the rows, for the tool tips.
	virtual void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage);
	// Rows that missed deferred width reports hear of them before any row of the
	// area is drawn.
	virtual void Draw(BRect updateRect);
	virtual void FrameResized(float width, float height);
	virtual void ScrollTo(BPoint where);
	using BView::ScrollTo;
	virtual bool AddItem(BListItem* item);
	virtual bool AddItem(BListItem* item, int32 index);
	virtual bool AddList(BList* list);
	virtual bool AddList(BList* list, int32 index);
	virtual bool RemoveItem(BListItem* item);
	virtual BListItem* RemoveItem(int32 index);
	virtual bool RemoveItems(int32 index, int32 count);
	virtual void MakeEmpty();

	// Columns: queries and the refresh that ends every change.
	int32* DisplayOrder() const; // new array, freed by the caller with delete[]
	void ColumnsChanged();
	TBNColumn* ColumnAt(int32 index) const;
	int32 IndexOfColumn(TBNColumn* column) const;
	int32 CountColumns() const;
	void AssertWindowLocked() const;
	void UpdateColumnSizesDataRectSizeScrollBars(bool scrolling);

	// Deferred width reports, off by default. When on, a width change of a column
	// with TBN_REPORT_WIDTH is told at once only to the rows on screen (those whose
	// row rectangle meets the list's bounds); every other visible row is told once,
	// of the column's latest width, by the update pass that next draws it, before
	// any row of the area is drawn (Draw). So a resize step costs the same whatever
	// the number of rows, and asking for a cell (TBNListItem::ItemColumnFrame) or
	// drawing a row (DrawItem) runs no hook. Rows that were not visible at a report (hidden
	// under a collapsed super-item, added later) may be told as well, then of the
	// width the column has. Turning the setting off first tells every visible row
	// what it has missed; rows hidden then are not told.
	void SetDeferredWidthReports(bool deferred);
	bool DeferredWidthReports() const;
	// Tells a row the deferred width reports it has missed, one per column in
	// creation order. False when the row's hooks took it out of the list.
	bool TellPendingWidths(TBNListItem* row);

	// The full outline. Indexes are full-list indexes.
	bool IsExpanded(int32 fullListIndex) const;
	TBNListItem* Superitem(const TBNListItem* item) const;
	int32 FullListNumberOfSubitems(const TBNListItem* item) const;
	void FullListDoForEach(bool (*func)(TBNListItem* item));
	void FullListDoForEach(bool (*func)(TBNListItem* item, void* data), void* data);
	int32 FullListCurrentSelection(int32 n = 0) const;
	int32 FullListIndexOf(BPoint point) const;
	int32 FullListIndexOf(const TBNListItem* item) const;
	TBNListItem* FullListItemAt(int32 index) const;
	TBNListItem* FullListFirstItem() const;
	TBNListItem* FullListLastItem() const;
	int32 FullListCountItems() const;
	bool FullListIsEmpty() const;
	bool FullListHasItem(const TBNListItem* item) const;

	// The list flags; a change repaints the header.
	void SetListFlags(uint32 flags);
	uint32 ListFlags() const;

	// Sorting: the comparison and the keys.
	void SetSortFunction(SortFunction function);
	void ReverseSortMode(int32 columnIndex);
	void SetSorting(int32 count, int32* indexes, TBNSortMode* modes);
	int32 Sorting(int32* indexes, TBNSortMode* modes) const;
	void SortItems();

	// Fitting a column to its content: the widest content of the column over all
	// rows of the full list (with the outline indentation where the expander
	// pushes the column) and its label. False, with nothing changed, for a column
	// that does not exist, has TBN_FIXED_WIDTH or has nothing to fit to.
	bool FitColumn(int32 index);
	// The same for the label alone.
	bool FitColumnToLabel(int32 index);
	// A row tells the list that its content widths changed (its texts, or its
	// outline level); the list counts them anew.
	void ItemContentChanged(TBNListItem* item);
	// The widest content of a column as counted, 0 when no row knows its width.
	float WidestContent(int32 index) const;
	// The header's state, for a program to keep between runs: for each column,
	// keyed by its identifier (TBNColumn::SetIdentifier; by default its creation
	// index), its width, whether it is shown and its place in the display order;
	// and every sort key with its mode, in order. The message's layout is in
	// TBNHeaderState.h. SaveState replaces the message's contents: B_OK, or
	// B_BAD_VALUE for a NULL message.
	status_t SaveState(BMessage* state) const;
	// Applies what of a saved state matches the current columns, with one layout
	// pass, at most one sort and one repaint, and ignores the rest: entries for
	// columns the list no longer has, an identifier given twice, values of the
	// wrong type, a display order that is not a permutation or that breaks the
	// columns' stick-first and stick-last blocks, keys on columns that cannot be
	// sorted; a width below a column's minimum is raised to it, and a state that
	// would hide every column keeps the columns' visibility. B_OK when the message
	// is a header state (whatever of it matched); B_BAD_VALUE for NULL or any other
	// message, B_UNSUPPORTED for a later version of the layout; the list is then
	// unchanged.
	status_t RestoreState(const BMessage* state);
	// Puts every column back to the width and visibility it was made with and the
	// display order in which the columns were added; the sort keys stay.
	void ResetColumns();

	// Opens the header's menu for a point in the header's coordinates, for the
	// column under it; false when no menu could be opened.
	bool OpenHeaderMenu(BPoint where);

	// Editing cells in place (TBNEditSession.h). A column is editable once the
	// program says so; F2 edits the current row's first editable column in display
	// order, and a click on the text of the one selected row that is no double click
	// edits that cell. EditCell opens the field over a visible row's cell: false
	// for a row that is not visible, a column that is not shown or not editable, or
	// a row without text there. Return commits, Escape cancels, Tab and Shift+Tab
	// go on to the next and previous editable cells. EndEdit commits (false when
	// the row refused the text, which stays in the field) or cancels.
	void SetColumnEditable(int32 columnIndex, bool editable);
	bool IsColumnEditable(int32 columnIndex) const;
	bool EditCell(TBNListItem* row, int32 columnIndex);
	bool EndEdit(bool commit);
	bool IsEditing() const;
	BTextControl* EditField() const; // NULL while nothing is edited
	TBNListItem* EditedRow() const;
	int32 EditedColumn() const; // creation-order index, -1 while nothing is edited
	// A committed text for a row's cell: true when the row takes it. A
	// TBNTextItem takes it by default (SetText); other rows refuse. The hook may
	// remove or delete the row, or delete the list.
	virtual bool CellEdited(TBNListItem* row, int32 columnIndex, const char* text);
	virtual void DetachedFromWindow();

	// Dropping dragged rows (TBNRowDrag.h). AcceptsRowDrop decides whether a drag
	// may land there; by default a drag of this list's own rows may land anywhere
	// but in one of the dragged folders or below it, and no other drag may.
	// RowsDropped does the work; by default it moves this list's own rows there
	// (MoveRows) and takes nothing from elsewhere. Either hook may remove rows or
	// delete the list.
	virtual bool AcceptsRowDrop(const BMessage* drag, int32 index,
		drop_position position);
	virtual void RowsDropped(const BMessage* drag, int32 index, drop_position position);
	// Moves rows of the list, each with what it holds, to the place, in one
	// change of the visible rows: they keep their order and their selection, and
	// their levels follow the place. Rows nested under other rows given go with
	// those. Nothing is sorted: the sort keys put the rows back in order at the
	// next sort. False, with nothing changed, for a row not in the list, a place
	// that is not a row (or the end) or not a folder for TBN_DROP_INTO, and a
	// place in one of the moved rows or below it.
	bool MoveRows(const BList* rows, int32 index, drop_position position);
	virtual void MouseUp(BPoint where);

	// Checks that the full list and the visible rows agree (every visible row is in
	// the full list, in the same relative order, and exactly the items not hidden
	// under a collapsed super-item are visible) and that the columns are consistent.
	// Reports the first broken rule through _debuggerAssert; true when all hold.
	bool CheckInvariants() const;

	// The list's life, which the callers of its hooks watch (TBNLife.h).
	TBNLife life;
	// The header, the columns and the rows read and write these directly.
	TBNColumnLabelView* labelView;
	TBNContainerView* container;
	// The full texts of cut cells and labels under the pointer.
	TBNToolTips* toolTips;
	bool hierarchical;
	BList columns;
	BList displayOrder;
	BList sortKeys;
	BList fullList;
	PrefilledBitmap* rightArrow;
	PrefilledBitmap* downArrow;
	int32 expanderColumn;
	SortFunction sortFunction;
	uint32 listFlags;

protected:
	virtual void RowActivated(int32 index);
	// With TBN_AUTO_SCROLL_BARS the rows' new extent decides the bars again.
	virtual void RowsExtentChanged();

	bool AddItemPrivate(TBNListItem* item, int32 index);
	bool AddListPrivate(BList* list, int32 index);
	void MakeEmptyPrivate();
	void CreateContainer(bool horizontal, bool vertical, bool cornerPiece,
		border_style border, uint32 resizingMode, uint32 flags);

	void SortListArray(TBNListItem** array, int32 count);
	BList* SortItemsInThisLevel(int32 start);
	void SortFullListSegment(int32 start, int32 position, BList* output);
	static int HierarchicalBListSortFunc(const void* first, const void* second);
	static int PlainBListSortFunc(const void* first, const void* second);

public:
	// With TBN_STRETCH_LAST_COLUMN, moves the last shown column's end out to the
	// list's right edge when it lies short of it, repaints what the stretch
	// changed, and gives the columns' new right end.
	float StretchLastColumn(float right);
	float stretchedRight = -1; // the stretched end last laid out, -1 for none

	// With TBN_AUTO_SCROLL_BARS, shows the bars the content of that size needs
	// (every bar without it) and does the list's share of its own resize; false
	// when nothing changed.
	bool FitScrollBars(float contentWidth, float contentHeight);
	// The bars that content of that size needs with TBN_AUTO_SCROLL_BARS, every bar
	// the container has without it.
	TBNScrollBarChoice WantedScrollBars(float contentWidth, float contentHeight);
	// The columns' right end before the stretch, as the layout pass last found it.
	float columnsRight = 0;

	// The layout pass followed by the header's drag groups, which are formed from
	// the columns' new places. The column and the header run it after they change
	// widths and order; only they (and the list) hold the key. False when the
	// list is gone: the pass can scroll the list, and a program's ScrollTo may
	// delete it there (its columns and header with it).
	bool LayOutColumns(bool scrolling, const TBNLayoutKey& key);

private:
	// True while the layout pass runs, so that what it changes does not start it
	// again.
	bool layingOut = false;
	// The layout pass as the list runs it itself.
	bool LayOutColumns(bool scrolling);
	// The body of AddColumn and AddColumnList.
	bool AppendColumns(const BList& added);
	// Gives the columns new widths, visibility, display order and keys at once.
	void ApplyHeaderLayout(const TBNHeaderLayout& layout);

	// The lock check with the caller's source position, so that a report names
	// the operation that was called without the lock.
	void CheckWindowLock(const char* file, int line) const;

	// The bodies of checked operations that other operations call, so that one
	// request reports a missing lock once, not once per nested step.
	bool InsertItem(TBNListItem* item, int32 index);
	bool InsertRow(TBNListItem* item, int32 index);
	void SortRows();
	void SortEveryRow();
	void SortSegment(int32 start, std::vector<void*>* block);
	void ShowInFullListOrder();

	int32 FullIndexOfRow(int32 rowIndex) const;
	int32 RowsBefore(int32 fullIndex) const;
	void TurnAll(TBNListItem* item, bool expanded);
	// TurnAll's first step: asks the hooks; see TabulonTurnHooks.cpp.
	bool AskTurnHooks(TBNListItem* item, bool expanded, TBNTurnAnswers* answers);
	bool AskTurnHook(TBNListItem* item, bool expanded);
	// Ownership (TabulonOwnership.cpp): the rows of a run of the full list, or of
	// the visible rows of a flat list; and the deletion of rows that left the
	// list, when it owns them.
	void CollectRows(int32 index, int32 count, std::vector<TBNListItem*>* rows) const;
	void DeleteIfOwned(const std::vector<TBNListItem*>& rows, const TBNListItem* kept);
	bool RemoveRun(int32 index, int32 count, const TBNListItem* kept);
	bool ownsItems = false;
	bool Holds(TBNListItem* item);
	int32 TurnExpander(TBNListItem* item, bool expanded);
	// The run of rows that a collapse takes: those that follow the row deeper.
	class NestedDeeper : public RunEnd {
	public:
		explicit NestedDeeper(uint32 level);
		virtual bool Continues(const BListItem* row) const;

	private:
		uint32 level;
	};
	void RedrawExpander(TBNListItem* item, const PrefilledBitmap* arrow);
	void InvalidateHeaderCell(const TBNColumn* column);

	// The keyboard and the mouse on rows (TabulonKeys.cpp).
	// A press on a super-item's arrow: command-click turns its whole subtree.
	void PressExpander(TBNListItem* row);
	// A press of the secondary button on a row, and the keys of the rows' menu.
	void PressRowMenu(int32 index, BPoint where);
	// Shift+F10 or the context menu key, and the menu they open for the current
	// row.
	bool IsRowMenuKey(const char* bytes) const;
	void OpenRowMenuByKey();
	bool OutlineKey(char key);
	void TypeAhead(const char* bytes, int32 numBytes, bigtime_t when);
	const char* TypeAheadText(TBNListItem* row, int32 keyColumn);
	int32 FindTypedRow(const char* prefix, int32 start, int32 keyColumn);
	void PageBy(int32 pages);
	void SelectAndShow(int32 index);
	// The steps of the horizontal scroll bar, which follow the view's width.
	void UpdateHorizontalSteps();
	uint32 HeldModifiers() const;
	uint32 HeldButtons() const;
	bigtime_t KeyTime() const;

	// The edit of a cell (TabulonEditing.cpp), made when first needed.
	TBNEditSession* EditSession();
	// Rows went or were hidden: tells the edit on the way out of the operation,
	// while the rows still exist, unless the operation's hooks deleted the list.
	struct RowsChangeCheck {
		explicit RowsChangeCheck(Tabulon* list)
			: list(list),
			  alive(list->life)
		{
		}
		~RowsChangeCheck();
		Tabulon* list;
		TBNLife::Watch alive;
	};
	bool EditKey(const char* bytes);
	TBNEditSession* editSession = NULL;

	// The press on a row, heard by the edit and the row drag before the list
	// selects: true when the press keeps the selection for a drag
	// (TabulonRowDrag.cpp).
	bool PressBegins(int32 index, BPoint where);
	TBNRowDrag* RowDrag();
	// The new order of the rows (the full list's in an outline) and the moved
	// rows' new levels for MoveRows; false where MoveRows refuses.
	bool PlanMove(const BList* rows, int32 index, drop_position position,
		std::vector<TBNListItem*>* order,
		std::vector<std::pair<TBNListItem*, uint32>>* levels = NULL);
	TBNRowDrag* rowDrag = NULL;
	friend class TBNRowDrag;
	void ClearSortKeys();
	void AppendSortKey(TBNColumn* column, int32 columnIndex);

	// The content widths of the rows (TabulonFit.cpp).
	bool FitColumnTo(int32 index, bool labelOnly);
	void CountContent(TBNListItem* item);
	void UncountContent(TBNListItem* item);
	void CountRows(int32 first, int32 count);
	void UncountRows(int32 first, int32 count);
	void RecountContent();
	void ForgetContent();
	int32 CountFullRows() const;
	TBNListItem* FullRowAt(int32 index) const;

	// The machinery behind the public face (engines/TabulonEngines.h).
	TabulonEngines* engines;
};

#endif
