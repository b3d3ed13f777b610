// A list view that shows every row in several columns and can show its rows as an
// outline. It keeps its columns (in creation order and in display order) and their
// layout, the full outline behind the visible rows, and the sort keys; it builds
// itself with its header strip and its scroll container.
#ifndef TABULON_H
#define TABULON_H

#include <Font.h>
#include <List.h>
#include <ListView.h>

#include "TBNColumn.h"
#include "TBNContentWidths.h"

class BetterScrollView;
class PrefilledBitmap;
class TBNColumnLabelView;
class TBNContainerView;
class TBNListItem;

// List flags (SetListFlags); all are off by default.
enum {
	// The header draws a small triangle at the right of each sort key's label,
	// pointing up for ascending and down for descending, and, when more than one
	// key is active, the key's priority number beside it.
	TBN_SHOW_SORT_ORDER = 0x001
};

// Compares two rows on one column (its creation-order index): negative when the
// first goes before the second in ascending order, positive after, 0 when equal.
typedef int (*SortFunction)(const TBNListItem* first, const TBNListItem* second,
	int32 columnIndex);

class Tabulon : public BListView {
public:
	// Builds the list, its header and its scroll container; the container is
	// handed back through `container` and is what the caller adds to a window.
	Tabulon(BRect frame, BetterScrollView** container, const char* name,
		uint32 resizingMode, uint32 flags, list_view_type type, bool hierarchical,
		bool horizontal, bool vertical, bool cornerPiece, border_style border,
		const BFont* headerFont);
	virtual ~Tabulon();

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
	virtual void Expand(TBNListItem* item);
	virtual void Collapse(TBNListItem* item);

	// The platform's operations, taken over.
	virtual void MouseDown(BPoint where);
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
	int32* DisplayOrder() const;	// new array, freed by the caller with delete[]
	void ColumnsChanged();
	TBNColumn* ColumnAt(int32 index) const;
	int32 IndexOfColumn(TBNColumn* column) const;
	int32 CountColumns() const;
	void AssertWindowLocked() const;
	void UpdateColumnSizesDataRectSizeScrollBars(bool scrolling);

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

	// Checks that the full list and the visible rows agree (every visible row is in
	// the full list, in the same relative order, and exactly the items not hidden
	// under a collapsed super-item are visible) and that the columns are consistent.
	// Reports the first broken rule through _debuggerAssert; true when all hold.
	bool CheckInvariants() const;

	// The header, the columns and the rows read and write these directly.
	TBNColumnLabelView* labelView;
	TBNContainerView* container;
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

private:
	// The column and the header change widths and order and then lay the list out.
	friend class TBNColumn;
	friend class TBNColumnLabelView;

	// The layout pass followed by the header's drag groups, which are formed from
	// the columns' new places.
	void LayOutColumns(bool scrolling);
	// The body of AddColumn and AddColumnList.
	bool AppendColumns(const BList& added);

	// The lock check with the caller's source position, so that a report names
	// the operation that was called without the lock.
	void CheckWindowLock(const char* file, int line) const;

	// The bodies of checked operations that other operations call, so that one
	// request reports a missing lock once, not once per nested step.
	bool InsertItem(TBNListItem* item, int32 index);
	bool InsertRow(TBNListItem* item, int32 index);
	void SortRows();

	int32 NestedCount(int32 fullIndex) const;
	int32 FullIndexOfRow(int32 rowIndex) const;
	int32 TurnExpander(TBNListItem* item, bool expanded);
	void RedrawExpander(TBNListItem* item, const PrefilledBitmap* arrow);
	void InvalidateHeaderCell(const TBNColumn* column);
	void ClearSortKeys();
	void AppendSortKey(TBNColumn* column, int32 columnIndex);

	// The content widths of the rows (TabulonFit.cpp).
	bool FitColumnTo(int32 index, bool labelOnly);
	void CountContent(TBNListItem* item);
	void UncountContent(TBNListItem* item);
	void UncountRows(int32 first, int32 count);
	void RecountContent();
	void ForgetContent();
	int32 CountFullRows() const;
	TBNListItem* FullRowAt(int32 index) const;
	TBNContentWidths contentWidths;
};

#endif
