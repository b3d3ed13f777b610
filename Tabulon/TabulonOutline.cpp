// Tabulon, the outline: `fullList` holds every item of a hierarchical list in outline
// order (each super-item directly followed by everything nested under it), and the
// rows of the BListView base, the visible rows, are exactly the items whose
// super-item is a visible, expanded row, in the same order.
//
// Every insertion ends in InsertItem, which finds the super-item by scanning back
// for a lower level, decides whether the item is visible, and places it after its
// nearest visible predecessor. Removal takes a run together with everything nested
// under it out of both lists. Expand and Collapse add or take away the block of
// nested rows below the item's row and redraw its arrow at once. A flat list passes
// every item operation straight to BListView and leaves `fullList` empty.
#include "Tabulon.h"

#include <View.h>

#include "NoRectangle.h"
#include "PrefilledBitmap.h"
#include "TBNListItem.h"

// The rows that an expand shows are gathered in blocks of this many entries.
static const int32 kItemBlock = 32;


static inline TBNListItem*
FullItem(const BList& list, int32 index)
{
	return static_cast<TBNListItem*>(list.ItemAtFast(index));
}


// #pragma mark - helpers


// The number of items nested under the item at a full-list index, at any depth.
// It walks the nested items, so its cost grows with the size of the subtree.
int32
Tabulon::NestedCount(int32 fullIndex) const
{
	int32 count = fullList.CountItems();
	uint32 level = FullItem(fullList, fullIndex)->outlineLevel;
	int32 end = fullIndex + 1;
	while (end < count && FullItem(fullList, end)->outlineLevel > level)
		end++;
	return end - fullIndex - 1;
}


// The full-list index of the item at a visible row index, -1 when there is none.
// The full list holds every visible row before it and maybe hidden items too, so the
// search starts at the row's index. The scan grows with the number of items.
int32
Tabulon::FullIndexOfRow(int32 rowIndex) const
{
	TBNListItem* item = static_cast<TBNListItem*>(ItemAt(rowIndex));
	if (item == NULL)
		return -1;
	int32 count = fullList.CountItems();
	for (int32 i = rowIndex; i < count; i++) {
		if (fullList.ItemAtFast(i) == item)
			return i;
	}
	return fullList.IndexOf(item);
}


// Repaints the expander cell of a visible row and its arrow at once, outside the
// update pass, so that the arrow turns as soon as the row is expanded or collapsed.
void
Tabulon::RedrawExpander(TBNListItem* item, const PrefilledBitmap* arrow)
{
	// A row that was never laid out has no cell to repaint; the update pass draws
	// it in full.
	if (item->expanderColumnRect == kNoRectangle)
		return;
	item->DrawItemColumn(this, item->expanderColumnRect, expanderColumn, true);

	// A row too deep for its arrow has no arrow to redraw.
	BRect button = item->expanderButtonRect;
	if (button == kNoRectangle)
		return;
	TBNListItem::DrawArrow(this, arrow, button);
}


// #pragma mark - insertion


bool
Tabulon::AddItemPrivate(TBNListItem* item, int32 index)
{
	CheckWindowLock(__FILE__, __LINE__);
	return InsertItem(item, index);
}


bool
Tabulon::InsertRow(TBNListItem* item, int32 index)
{
	if (item == NULL)
		return false;
	if (!hierarchical)
		return BListView::AddItem(item, index);

	int32 count = fullList.CountItems();
	if (index < 0 || index > count)
		return false;

	// The super-item is the nearest earlier item of a lower level. This scan back,
	// the search for the visible predecessor and each IndexOf below are linear in
	// the number of items.
	uint32 level = item->outlineLevel;
	TBNListItem* superitem = NULL;
	if (level > 0) {
		for (int32 i = index - 1; i >= 0; i--) {
			TBNListItem* candidate = FullItem(fullList, i);
			if (candidate->outlineLevel < level) {
				superitem = candidate;
				break;
			}
		}
	}
	bool visible = superitem == NULL
		|| (superitem->IsExpanded() && IndexOf(superitem) >= 0);

	if (!fullList.AddItem(item, index))
		return false;
	if (!visible)
		return true;

	int32 rowIndex = 0;
	for (int32 i = index - 1; i >= 0; i--) {
		int32 predecessorRow = IndexOf(FullItem(fullList, i));
		if (predecessorRow >= 0) {
			rowIndex = predecessorRow + 1;
			break;
		}
	}
	if (!BListView::AddItem(item, rowIndex)) {
		fullList.RemoveItem(index);
		return false;
	}
	return true;
}


bool
Tabulon::AddItem(BListItem* item)
{
	TBNListItem* row = dynamic_cast<TBNListItem*>(item);
	if (row == NULL)
		return false;
	return AddItemPrivate(row, hierarchical ? fullList.CountItems() : CountItems());
}


bool
Tabulon::AddItem(BListItem* item, int32 index)
{
	TBNListItem* row = dynamic_cast<TBNListItem*>(item);
	if (row == NULL)
		return false;
	return AddItemPrivate(row, index);
}


bool
Tabulon::AddListPrivate(BList* list, int32 index)
{
	CheckWindowLock(__FILE__, __LINE__);
	if (list == NULL)
		return false;

	// A list with anything but rows in it is refused before anything is inserted.
	int32 count = list->CountItems();
	for (int32 i = 0; i < count; i++) {
		BListItem* entry = static_cast<BListItem*>(list->ItemAtFast(i));
		if (dynamic_cast<TBNListItem*>(entry) == NULL)
			return false;
	}

	// One insertion a row, each with its own scans and its own row invalidation,
	// so appending a list costs in proportion to its rows times the list's rows.
	for (int32 i = 0; i < count; i++) {
		TBNListItem* row
			= dynamic_cast<TBNListItem*>(static_cast<BListItem*>(list->ItemAtFast(i)));
		if (!InsertItem(row, index + i))
			return false;
	}
	return true;
}


bool
Tabulon::AddList(BList* list)
{
	return AddListPrivate(list, hierarchical ? fullList.CountItems() : CountItems());
}


bool
Tabulon::AddList(BList* list, int32 index)
{
	return AddListPrivate(list, index);
}


bool
Tabulon::AddUnder(BListItem* item, BListItem* superitem)
{
	CheckWindowLock(__FILE__, __LINE__);
	if (!hierarchical)
		return false;
	TBNListItem* row = dynamic_cast<TBNListItem*>(item);
	TBNListItem* superRow = dynamic_cast<TBNListItem*>(superitem);
	// An item cannot be nested under itself: that would change the level of an
	// item already in the outline.
	if (row == NULL || superRow == NULL || row == superRow)
		return false;
	int32 superIndex = fullList.IndexOf(superRow);
	if (superIndex < 0)
		return false;

	uint32 oldLevel = row->outlineLevel;
	row->outlineLevel = superRow->outlineLevel + 1;

	// The new item goes after the last item nested under the super-item.
	int32 index = superIndex + 1 + NestedCount(superIndex);
	if (!InsertItem(row, index)) {
		row->outlineLevel = oldLevel;
		return false;
	}
	return true;
}


// #pragma mark - removal


bool
Tabulon::RemoveItems(int32 index, int32 count)
{
	CheckWindowLock(__FILE__, __LINE__);
	if (!hierarchical) {
		UncountRows(index, count);
		return BListView::RemoveItems(index, count);
	}

	int32 total = fullList.CountItems();
	if (index < 0 || count < 0 || index > total || count > total - index)
		return false;

	// The run takes along every item that follows it nested deeper than its
	// shallowest item.
	int32 end = index + count;
	if (count > 0) {
		uint32 minLevel = FullItem(fullList, index)->outlineLevel;
		for (int32 i = index + 1; i < end; i++) {
			uint32 level = FullItem(fullList, i)->outlineLevel;
			if (level < minLevel)
				minLevel = level;
		}
		while (end < total && FullItem(fullList, end)->outlineLevel > minLevel)
			end++;
	}

	// The visible items of the run stand together among the rows, so they go
	// with one removal. Finding them takes an IndexOf per item of the run, each
	// linear in the number of rows.
	int32 firstRow = -1;
	int32 rowCount = 0;
	for (int32 i = index; i < end; i++) {
		int32 row = IndexOf(FullItem(fullList, i));
		if (row >= 0) {
			if (firstRow < 0)
				firstRow = row;
			rowCount++;
		}
	}
	if (rowCount > 0 && !BListView::RemoveItems(firstRow, rowCount))
		return false;

	UncountRows(index, end - index);
	return fullList.RemoveItems(index, end - index);
}


bool
Tabulon::RemoveItem(BListItem* item)
{
	CheckWindowLock(__FILE__, __LINE__);
	TBNListItem* row = dynamic_cast<TBNListItem*>(item);
	if (row == NULL)
		return false;
	if (!hierarchical) {
		UncountContent(row);
		return BListView::RemoveItem(item);
	}

	int32 index = fullList.IndexOf(row);
	if (index < 0)
		return false;
	return RemoveItems(index, NestedCount(index) + 1);
}


BListItem*
Tabulon::RemoveItem(int32 index)
{
	CheckWindowLock(__FILE__, __LINE__);
	if (!hierarchical) {
		UncountContent(static_cast<TBNListItem*>(ItemAt(index)));
		return BListView::RemoveItem(index);
	}

	TBNListItem* item = static_cast<TBNListItem*>(fullList.ItemAt(index));
	if (item == NULL)
		return NULL;
	return RemoveItems(index, NestedCount(index) + 1) ? item : NULL;
}


void
Tabulon::MakeEmpty()
{
	CheckWindowLock(__FILE__, __LINE__);
	MakeEmptyPrivate();
}


void
Tabulon::MakeEmptyPrivate()
{
	ForgetContent();
	fullList.MakeEmpty();
	BListView::MakeEmpty();
}


// #pragma mark - expanding and collapsing


// The steps that Expand and Collapse share: the item becomes a super-item and takes
// the expanded state; a visible row of a hierarchical list then gets its arrow
// redrawn. Gives the item's row index when its nested rows must follow, else -1.
int32
Tabulon::TurnExpander(TBNListItem* item, bool expanded)
{
	if (item == NULL)
		return -1;
	item->isSuperItem = true;
	if (item->IsExpanded() == expanded)
		return -1;
	item->SetExpanded(expanded);

	if (!hierarchical)
		return -1;
	int32 row = IndexOf(item);
	if (row < 0)
		return -1;

	if (expanderColumn != -1)
		RedrawExpander(item, expanded ? downArrow : rightArrow);
	return row;
}


void
Tabulon::Expand(TBNListItem* item)
{
	CheckWindowLock(__FILE__, __LINE__);
	int32 row = TurnExpander(item, true);
	if (row < 0)
		return;

	// The nested items come in below the row in outline order, each collapsed
	// super-item among them showing only its own row. They go in as one block at
	// consecutive rows, which gives the same rows as inserting them one by one.
	int32 count = fullList.CountItems();
	uint32 level = item->outlineLevel;
	BList block(kItemBlock);
	int32 i = FullIndexOfRow(row) + 1;
	while (i < count && FullItem(fullList, i)->outlineLevel > level) {
		TBNListItem* nested = FullItem(fullList, i);
		block.AddItem(static_cast<BListItem*>(nested));
		i++;
		if (nested->isSuperItem && !nested->IsExpanded()) {
			while (i < count && FullItem(fullList, i)->outlineLevel
					> nested->outlineLevel)
				i++;
		}
	}
	if (!block.IsEmpty())
		BListView::AddList(&block, row + 1);
}


void
Tabulon::Collapse(TBNListItem* item)
{
	CheckWindowLock(__FILE__, __LINE__);
	int32 row = TurnExpander(item, false);
	if (row < 0)
		return;

	// The nested rows stand together right below the item's row.
	int32 rows = CountItems();
	uint32 level = item->outlineLevel;
	int32 end = row + 1;
	while (end < rows
		&& static_cast<TBNListItem*>(ItemAt(end))->outlineLevel > level)
		end++;
	if (end > row + 1)
		BListView::RemoveItems(row + 1, end - row - 1);
}


void
Tabulon::MouseDown(BPoint where)
{
	int32 index = IndexOf(where);
	if (index >= 0) {
		TBNListItem* row = static_cast<TBNListItem*>(ItemAt(index));
		if (row->isSuperItem && row->expanderButtonRect.Contains(where)) {
			// A press on the arrow turns it and leaves the selection alone.
			if (row->IsExpanded())
				Collapse(row);
			else
				Expand(row);
			return;
		}
	}
	BListView::MouseDown(where);
}


// #pragma mark - queries


bool
Tabulon::IsExpanded(int32 fullListIndex) const
{
	CheckWindowLock(__FILE__, __LINE__);
	TBNListItem* item = static_cast<TBNListItem*>(fullList.ItemAt(fullListIndex));
	return item != NULL && item->IsExpanded();
}


TBNListItem*
Tabulon::Superitem(const TBNListItem* item) const
{
	CheckWindowLock(__FILE__, __LINE__);
	if (item == NULL || item->outlineLevel == 0)
		return NULL;
	// The search and the scan back are linear in the number of items.
	int32 index = fullList.IndexOf(const_cast<TBNListItem*>(item));
	for (int32 i = index - 1; i >= 0; i--) {
		TBNListItem* candidate = FullItem(fullList, i);
		if (candidate->outlineLevel < item->outlineLevel)
			return candidate;
	}
	return NULL;
}


int32
Tabulon::FullListNumberOfSubitems(const TBNListItem* item) const
{
	CheckWindowLock(__FILE__, __LINE__);
	if (item == NULL || !hierarchical)
		return 0;
	int32 index = fullList.IndexOf(const_cast<TBNListItem*>(item));
	if (index < 0)
		return 0;
	return NestedCount(index);
}


void
Tabulon::FullListDoForEach(bool (*func)(TBNListItem* item))
{
	CheckWindowLock(__FILE__, __LINE__);
	if (func == NULL)
		return;
	for (int32 i = 0; i < fullList.CountItems(); i++) {
		if (func(FullItem(fullList, i)))
			return;
	}
}


void
Tabulon::FullListDoForEach(bool (*func)(TBNListItem* item, void* data), void* data)
{
	CheckWindowLock(__FILE__, __LINE__);
	if (func == NULL)
		return;
	for (int32 i = 0; i < fullList.CountItems(); i++) {
		if (func(FullItem(fullList, i), data))
			return;
	}
}


int32
Tabulon::FullListCurrentSelection(int32 n) const
{
	CheckWindowLock(__FILE__, __LINE__);
	return FullIndexOfRow(CurrentSelection(n));
}


int32
Tabulon::FullListIndexOf(BPoint point) const
{
	CheckWindowLock(__FILE__, __LINE__);
	return FullIndexOfRow(IndexOf(point));
}


int32
Tabulon::FullListIndexOf(const TBNListItem* item) const
{
	CheckWindowLock(__FILE__, __LINE__);
	return fullList.IndexOf(const_cast<TBNListItem*>(item));
}


TBNListItem*
Tabulon::FullListItemAt(int32 index) const
{
	CheckWindowLock(__FILE__, __LINE__);
	return static_cast<TBNListItem*>(fullList.ItemAt(index));
}


TBNListItem*
Tabulon::FullListFirstItem() const
{
	CheckWindowLock(__FILE__, __LINE__);
	return static_cast<TBNListItem*>(fullList.FirstItem());
}


TBNListItem*
Tabulon::FullListLastItem() const
{
	CheckWindowLock(__FILE__, __LINE__);
	return static_cast<TBNListItem*>(fullList.LastItem());
}


int32
Tabulon::FullListCountItems() const
{
	CheckWindowLock(__FILE__, __LINE__);
	return fullList.CountItems();
}


bool
Tabulon::FullListIsEmpty() const
{
	CheckWindowLock(__FILE__, __LINE__);
	return fullList.IsEmpty();
}


bool
Tabulon::FullListHasItem(const TBNListItem* item) const
{
	CheckWindowLock(__FILE__, __LINE__);
	return fullList.HasItem(const_cast<TBNListItem*>(item));
}
