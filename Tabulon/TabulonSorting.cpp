// Tabulon, sorting: the rows are ordered by the sort keys (`sortKeys`, most
// significant first, each with its column's sort mode) through the application's
// SortFunction, which compares two rows on one column at a time.
//
// The key and mode operations change `sortKeys` and the modes, re-sort and repaint
// the header cells they touched, and end in the SortingChanged hook; they call each
// other as virtual operations, so one request may sort and report more than once.
// SortRows does the sorting: a flat list sorts its rows with BListView::SortItems
// and PlainBListSortFunc; a hierarchical list rebuilds `fullList` level by level
// (SortFullListSegment, SortItemsInThisLevel, the exchange sort SortListArray), then
// puts the visible rows into the new full-list order with BListView::SortItems and
// HierarchicalBListSortFunc.
#include "Tabulon.h"

#include <limits.h>

#include <unordered_map>
#include <utility>
#include <vector>

#include "TBNColumnLabelView.h"
#include "TBNListItem.h"

// The sorted items of one level usually number a few dozen.
static const int32 kSortLevelBlock = 32;

// #pragma mark - positions


// While a sort runs, the positions of the items in one list, so that looking an item
// up costs a hash probe instead of a scan. Outside a sort, and for any other list,
// lookups scan the list itself, with the same result. The table is per thread
// because every window sorts in its own thread.
struct PositionTable {
	const BList* list;
	std::unordered_map<const void*, int32> positions;
};
static thread_local const PositionTable* sActivePositions = NULL;


// Makes the positions of a list the active table for as long as it lives.
class ActivePositions {
public:
	explicit ActivePositions(const BList* list)
		:
		fPrevious(sActivePositions)
	{
		fTable.list = list;
		int32 count = list->CountItems();
		fTable.positions.reserve(count);
		for (int32 i = 0; i < count; i++)
			fTable.positions.emplace(list->ItemAtFast(i), i);
		sActivePositions = &fTable;
	}

	~ActivePositions()
	{
		sActivePositions = fPrevious;
	}

private:
	ActivePositions(const ActivePositions&);
	ActivePositions& operator=(const ActivePositions&);

	PositionTable fTable;
	const PositionTable* fPrevious;
};


static int32
PositionIn(const BList* list, const TBNListItem* item)
{
	if (sActivePositions != NULL && sActivePositions->list == list) {
		auto found = sActivePositions->positions.find(item);
		if (found != sActivePositions->positions.end())
			return found->second;
	}
	return list->IndexOf(const_cast<TBNListItem*>(item));
}


static inline TBNListItem*
FullItem(const BList& list, int32 index)
{
	return static_cast<TBNListItem*>(list.ItemAtFast(index));
}


// The row in one slot of the rows that BListView::SortItems sorts: the slots are
// untyped pointers to the rows as list items, as in any platform list.
static inline const TBNListItem*
RowInSlot(const void* slot)
{
	return static_cast<const TBNListItem*>(
		static_cast<const BListItem*>(*static_cast<void* const*>(slot)));
}


// #pragma mark - keys and modes


void
Tabulon::InvalidateHeaderCell(const TBNColumn* column)
{
	if (labelView == NULL)
		return;
	BRect bounds = labelView->Bounds();
	labelView->Invalidate(BRect(column->beginX, bounds.top, column->endX,
		bounds.bottom));
}


// The column a key or mode operation acts on: NULL when the index names no column
// or a column that may not be a key.
static TBNColumn*
SortableColumn(const BList& columns, int32 index)
{
	TBNColumn* column = static_cast<TBNColumn*>(columns.ItemAt(index));
	if (column == NULL || (column->Flags() & TBN_SORTABLE) == 0)
		return NULL;
	return column;
}


// The column that SetSortKey and AddSortKey act on: NULL for a negative index, which
// means no column. False when the operation must do nothing at all: the index
// names no column, or one that may not be a key.
static bool
KeyColumn(const BList& columns, int32 index, TBNColumn** column)
{
	*column = NULL;
	if (index < 0)
		return true;
	*column = SortableColumn(columns, index);
	return *column != NULL;
}


// Appends a least significant key, which starts ascending when it had no mode, and
// sorts by it.
void
Tabulon::AppendSortKey(TBNColumn* column, int32 columnIndex)
{
	sortKeys.AddItem(column);
	if (column->sortMode == TBN_SORT_NONE)
		SetSortMode(columnIndex, TBN_SORT_ASCENDING);
	SortRows();
	InvalidateHeaderCell(column);
}


// Empties the keys after repainting the header cells of the current ones.
void
Tabulon::ClearSortKeys()
{
	for (int32 k = 0; k < sortKeys.CountItems(); k++) {
		TBNColumn* key = static_cast<TBNColumn*>(sortKeys.ItemAtFast(k));
		if (key->sortMode != TBN_SORT_NONE)
			InvalidateHeaderCell(key);
	}
	sortKeys.MakeEmpty();
}


void
Tabulon::SetSortFunction(SortFunction function)
{
	CheckWindowLock(__FILE__, __LINE__);
	sortFunction = function;
}


void
Tabulon::SetSortKey(int32 columnIndex)
{
	CheckWindowLock(__FILE__, __LINE__);
	TBNColumn* column;
	if (!KeyColumn(columns, columnIndex, &column))
		return;

	// Making the first key the only key again keeps the other keys.
	if (column == NULL || sortKeys.FirstItem() != column) {
		ClearSortKeys();
		if (column != NULL)
			AppendSortKey(column, columnIndex);
	}
	SortingChanged();
}


void
Tabulon::AddSortKey(int32 columnIndex)
{
	CheckWindowLock(__FILE__, __LINE__);
	TBNColumn* column;
	if (!KeyColumn(columns, columnIndex, &column))
		return;

	if (column != NULL && !sortKeys.HasItem(column))
		AppendSortKey(column, columnIndex);
	SortingChanged();
}


static bool
IsSortMode(TBNSortMode mode)
{
	return mode == TBN_SORT_ASCENDING || mode == TBN_SORT_DESCENDING
		|| mode == TBN_SORT_NONE;
}


void
Tabulon::SetSortMode(int32 columnIndex, TBNSortMode mode)
{
	CheckWindowLock(__FILE__, __LINE__);
	TBNColumn* column = SortableColumn(columns, columnIndex);
	if (column == NULL || !IsSortMode(mode))
		return;

	if (mode != column->sortMode) {
		column->sortMode = mode;
		if (mode == TBN_SORT_NONE)
			sortKeys.RemoveItem(column);
		SortRows();
		InvalidateHeaderCell(column);
	}
	SortingChanged();
}


void
Tabulon::ReverseSortMode(int32 columnIndex)
{
	CheckWindowLock(__FILE__, __LINE__);
	TBNColumn* column = SortableColumn(columns, columnIndex);
	if (column == NULL)
		return;

	TBNSortMode next;
	switch (column->sortMode) {
		case TBN_SORT_ASCENDING:
			next = TBN_SORT_DESCENDING;
			break;
		case TBN_SORT_DESCENDING:
			next = TBN_SORT_NONE;
			break;
		default:
			next = TBN_SORT_ASCENDING;
			break;
	}
	SetSortMode(columnIndex, next);
}


void
Tabulon::SetSorting(int32 count, int32* indexes, TBNSortMode* modes)
{
	CheckWindowLock(__FILE__, __LINE__);
	if (count < 0 || (count > 0 && (indexes == NULL || modes == NULL)))
		return;

	ClearSortKeys();
	for (int32 i = 0; i < count; i++) {
		if (i == 0)
			SetSortKey(indexes[0]);
		else
			AddSortKey(indexes[i]);
		SetSortMode(indexes[i], modes[i]);
	}
	SortingChanged();
}


int32
Tabulon::Sorting(int32* indexes, TBNSortMode* modes) const
{
	CheckWindowLock(__FILE__, __LINE__);
	if (indexes == NULL || modes == NULL)
		return 0;

	int32 count = sortKeys.CountItems();
	for (int32 k = 0; k < count; k++) {
		TBNColumn* key = static_cast<TBNColumn*>(sortKeys.ItemAtFast(k));
		indexes[k] = columns.IndexOf(key);
		modes[k] = key->sortMode;
	}
	return count;
}


void
Tabulon::SortingChanged()
{
}


// #pragma mark - sorting


void
Tabulon::SortItems()
{
	CheckWindowLock(__FILE__, __LINE__);
	SortRows();
}


void
Tabulon::SortRows()
{
	int32 count = hierarchical ? fullList.CountItems() : CountItems();
	if (count == 0)
		return;

	if (!hierarchical) {
		for (int32 r = 0; r < count; r++)
			static_cast<TBNListItem*>(ItemAt(r))->sortOwner = this;
		BListView::SortItems(PlainBListSortFunc);
		return;
	}

	BList sorted(count);
	{
		ActivePositions positions(&fullList);
		SortFullListSegment(0, 0, &sorted);
	}
	// An outline that is not well formed (deeper items after an item that is no
	// super-item, or a first item deeper than a later one) is not carried whole by
	// the rebuild; it keeps its order rather than losing items.
	if (sorted.CountItems() == count) {
		for (int32 i = 0; i < count; i++)
			fullList.ReplaceItem(i, sorted.ItemAtFast(i));
	}

	for (int32 i = 0; i < count; i++)
		FullItem(fullList, i)->sortOrderList = &fullList;

	ActivePositions positions(&fullList);
	BListView::SortItems(HierarchicalBListSortFunc);
}


void
Tabulon::SortFullListSegment(int32 start, int32 position, BList* output)
{
	BList* level = SortItemsInThisLevel(start);
	int32 taken = level->CountItems();
	output->AddList(level, position);
	delete level;

	// Each super-item of the level is followed at once by its own sorted items.
	int32 end = position + taken;
	for (int32 p = position; p < end; p++) {
		TBNListItem* item = static_cast<TBNListItem*>(output->ItemAtFast(p));
		if (!item->isSuperItem)
			continue;
		int32 next = PositionIn(&fullList, item) + 1;
		TBNListItem* follower = static_cast<TBNListItem*>(fullList.ItemAt(next));
		if (follower == NULL || follower->outlineLevel <= item->outlineLevel)
			continue;

		int32 before = output->CountItems();
		SortFullListSegment(next, p + 1, output);
		int32 inserted = output->CountItems() - before;
		p += inserted;
		end += inserted;
	}
}


BList*
Tabulon::SortItemsInThisLevel(int32 start)
{
	BList* level = new BList(kSortLevelBlock);
	int32 count = fullList.CountItems();
	if (start < 0 || start >= count)
		return level;

	// The level's items, passing over deeper ones, up to the first shallower item.
	uint32 levelDepth = FullItem(fullList, start)->outlineLevel;
	std::vector<TBNListItem*> taken;
	for (int32 i = start; i < count; i++) {
		TBNListItem* item = FullItem(fullList, i);
		if (item->outlineLevel < levelDepth)
			break;
		if (item->outlineLevel == levelDepth)
			taken.push_back(item);
	}

	SortListArray(taken.data(), (int32)taken.size());
	for (TBNListItem* item : taken)
		level->AddItem(item);
	return level;
}


// A key as the comparisons use it.
struct KeyOrder {
	int32 columnIndex;
	bool descending;
};


static std::vector<KeyOrder>
KeyOrders(const Tabulon* list)
{
	std::vector<KeyOrder> keys;
	int32 count = list->sortKeys.CountItems();
	keys.reserve(count);
	for (int32 k = 0; k < count; k++) {
		TBNColumn* key = static_cast<TBNColumn*>(list->sortKeys.ItemAtFast(k));
		keys.push_back(KeyOrder{list->columns.IndexOf(key),
			key->sortMode == TBN_SORT_DESCENDING});
	}
	return keys;
}


void
Tabulon::SortListArray(TBNListItem** array, int32 count)
{
	if (sortFunction == NULL || array == NULL)
		return;
	std::vector<KeyOrder> keys = KeyOrders(this);

	// Every pair is compared with the entry at the lower position first; each key's
	// result counts only by its sign, turned round for a descending key.
	for (int32 i = 0; i < count - 1; i++) {
		for (int32 j = i + 1; j < count; j++) {
			int result = 0;
			for (const KeyOrder& key : keys) {
				int raw = sortFunction(array[i], array[j], key.columnIndex);
				result = raw > 0 ? 1 : (raw < 0 ? -1 : 0);
				if (key.descending)
					result = -result;
				if (result != 0)
					break;
			}
			if (result == 1)
				std::swap(array[i], array[j]);
		}
	}
}


int
Tabulon::HierarchicalBListSortFunc(const void* first, const void* second)
{
	const TBNListItem* a = RowInSlot(first);
	const TBNListItem* b = RowInSlot(second);
	const BList* order = a->sortOrderList;
	return PositionIn(order, a) < PositionIn(order, b) ? -1 : 1;
}


int
Tabulon::PlainBListSortFunc(const void* first, const void* second)
{
	const TBNListItem* a = RowInSlot(first);
	const TBNListItem* b = RowInSlot(second);
	const Tabulon* list = a->sortOwner;
	if (list == NULL || list->sortFunction == NULL)
		return 0;

	int32 count = list->sortKeys.CountItems();
	for (int32 k = 0; k < count; k++) {
		TBNColumn* key = static_cast<TBNColumn*>(list->sortKeys.ItemAtFast(k));
		int result = list->sortFunction(a, b, list->columns.IndexOf(key));
		if (key->sortMode == TBN_SORT_DESCENDING) {
			// INT_MIN has no negation; the greatest value keeps its meaning.
			result = result == INT_MIN ? INT_MAX : -result;
		}
		if (result != 0)
			return result;
	}
	return 0;
}
