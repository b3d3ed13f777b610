// Tabulon, sorting: the rows are ordered by the sort keys (`sortKeys`, most
// significant first, each with its column's sort mode) through the application's
// SortFunction, which compares two rows on one column at a time.
//
// The key and mode operations change `sortKeys` and the modes, re-sort and repaint
// the header cells they touched, and end in the SortingChanged hook; they call each
// other as virtual operations, so one request may sort and report more than once.
// A hook may change the list (even take out and delete the column just made a key),
// so after each one the operation looks again at what it goes on to use.
//
// SortRows does the sorting: a flat list sorts its rows with BListView::SortItems
// and PlainBListSortFunc; a hierarchical list rebuilds `fullList` level by level
// without recursion (OutlineLevels finds the levels in one pass, each level is put
// in order by ExchangeOrder, and the sorted outline is written out in pre-order with
// a stack of its own), then puts the visible rows into the new full-list order with
// BListView::SortItems and HierarchicalBListSortFunc.
//
// ExchangeOrder gives exactly the order of the exchange sort (for each position i,
// each later j: swap when the entry at i compares greater), in O(k log k)
// comparisons instead of k(k - 1)/2. Rows that differ come out in increasing order;
// the order inside a group of equal rows follows from where the smaller rows stand
// (see ExchangeOrder). A level that is already in order costs one comparison per
// neighbour pair and is left as it is, as the exchange sort leaves it.
#include "Tabulon.h"

#include <limits.h>
#include <stdint.h>

#include <algorithm>

#include <utility>
#include <vector>

#include "TBNColumnLabelView.h"
#include "TBNListItem.h"

// The sorted items of one level usually number a few dozen.
static const int32 kSortLevelBlock = 32;

// #pragma mark - tables for the comparisons


// The platform's sort passes its comparisons no context of their own; while a sort
// runs, they find what they need in the active table of its kind. A table is per
// thread because every window sorts in its own thread.
template<typename Table>
class ActiveTable {
public:
	explicit ActiveTable(const Table*& active)
		:
		fActive(active),
		fPrevious(active)
	{
		fActive = &table;
	}

	~ActiveTable()
	{
		fActive = fPrevious;
	}

	Table table;

private:
	ActiveTable(const ActiveTable&);
	ActiveTable& operator=(const ActiveTable&);

	const Table*& fActive;
	const Table* fPrevious;
};


// The positions of the items in one list, so that looking an item up costs a probe
// or two instead of a scan. Outside a sort, and for any other list, lookups scan the
// list itself, with the same result. An open-addressed table: the comparisons of
// the platform's sort look positions up O(n log n) times.
struct PositionTable {
	const BList* list;
	std::vector<std::pair<const void*, int32>> slots;	// empty slot: NULL
	int32 bits;	// the table holds 2 to the power of bits slots
};
static thread_local const PositionTable* sActivePositions = NULL;

// Slots per item at the least, so that probes stay short.
static const int32 kSlotsPerItem = 2;
// 2^64 divided by the golden ratio: multiplying by it spreads the bits of a pointer
// over the high bits, which pick the slot.
static const uint64 kSpreadFactor = 0x9E3779B97F4A7C15ULL;
static const int32 kPointerBits = 64;


static inline size_t
FirstSlot(const PositionTable& table, const void* item)
{
	return (size_t)(((uint64)(uintptr_t)item * kSpreadFactor)
		>> (kPointerBits - table.bits));
}


static void
TakePositions(PositionTable* table, const BList* list)
{
	table->list = list;
	int32 count = list->CountItems();
	table->bits = 1;
	while ((int64)1 << table->bits < (int64)count * kSlotsPerItem)
		table->bits++;
	size_t mask = ((size_t)1 << table->bits) - 1;
	table->slots.assign(mask + 1, std::make_pair((const void*)NULL, (int32)-1));
	for (int32 i = 0; i < count; i++) {
		const void* item = list->ItemAtFast(i);
		size_t slot = FirstSlot(*table, item);
		// An item that is in the list twice keeps its first position, as IndexOf
		// finds it.
		while (table->slots[slot].first != NULL && table->slots[slot].first != item)
			slot = (slot + 1) & mask;
		if (table->slots[slot].first == NULL)
			table->slots[slot] = std::make_pair(item, i);
	}
}


// A key as the comparisons use it.
struct KeyOrder {
	int32 columnIndex;
	bool descending;
};

typedef std::vector<KeyOrder> KeyOrders;


// The keys of a flat list, so that a comparison need not look the key columns up
// again.
struct KeyTable {
	const Tabulon* list;
	KeyOrders keys;
};
static thread_local const KeyTable* sActiveKeys = NULL;


static int32
PositionIn(const BList* list, const TBNListItem* item)
{
	const PositionTable* table = sActivePositions;
	if (table != NULL && table->list == list) {
		size_t mask = table->slots.size() - 1;
		for (size_t slot = FirstSlot(*table, item); table->slots[slot].first != NULL;
				slot = (slot + 1) & mask) {
			if (table->slots[slot].first == item)
				return table->slots[slot].second;
		}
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
	// Shown priorities change with any key that comes or goes.
	if ((listFlags & TBN_SHOW_SORT_ORDER) == 0)
		return;
	for (int32 k = 0; k < sortKeys.CountItems(); k++) {
		const TBNColumn* key = static_cast<const TBNColumn*>(sortKeys.ItemAtFast(k));
		labelView->Invalidate(BRect(key->beginX, bounds.top, key->endX,
			bounds.bottom));
	}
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
// sorts by it. Setting the mode runs the SortingChanged hook, which may take the
// column out of the list (and delete it): then there is nothing left to sort by or
// to repaint.
void
Tabulon::AppendSortKey(TBNColumn* column, int32 columnIndex)
{
	sortKeys.AddItem(column);
	if (column->sortMode == TBN_SORT_NONE) {
		SetSortMode(columnIndex, TBN_SORT_ASCENDING);
		if (!columns.HasItem(column))
			return;
	}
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
Tabulon::SetListFlags(uint32 flags)
{
	CheckWindowLock(__FILE__, __LINE__);
	if (flags == listFlags)
		return;
	listFlags = flags;
	if (labelView != NULL)
		labelView->Invalidate();
}


uint32
Tabulon::ListFlags() const
{
	CheckWindowLock(__FILE__, __LINE__);
	return listFlags;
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


// #pragma mark - comparing rows


static KeyOrders
KeyOrdersOf(const Tabulon* list)
{
	KeyOrders keys;
	int32 count = list->sortKeys.CountItems();
	keys.reserve(count);
	for (int32 k = 0; k < count; k++) {
		TBNColumn* key = static_cast<TBNColumn*>(list->sortKeys.ItemAtFast(k));
		keys.push_back(KeyOrder{list->columns.IndexOf(key),
			key->sortMode == TBN_SORT_DESCENDING});
	}
	return keys;
}


// The SortFunction's result for one key in the key's direction: a descending key
// turns it round. INT_MIN has no negation; the greatest value keeps its meaning.
static inline int
DirectedResult(int result, bool descending)
{
	if (!descending)
		return result;
	return result == INT_MIN ? INT_MAX : -result;
}


// The first result that is not 0, key by key from the most significant; 0 when
// every key finds the rows equal.
static inline int
CompareByKeys(SortFunction function, const KeyOrders& keys,
	const TBNListItem* first, const TBNListItem* second)
{
	for (const KeyOrder& key : keys) {
		int result = DirectedResult(function(first, second, key.columnIndex),
			key.descending);
		if (result != 0)
			return result;
	}
	return 0;
}


// #pragma mark - the order of the exchange sort


// Counts at the positions 0 to size - 1 (a Fenwick tree): changing the count at a
// position, adding up the counts before a position and finding where the running
// count passes a value each cost O(log size).
class PositionCounts {
public:
	// Every position starts with the count `initial`.
	void Reset(int32 size, int32 initial)
	{
		fTree.assign(size + 1, 0);
		if (initial == 0)
			return;
		for (int32 i = 1; i <= size; i++) {
			fTree[i] += initial;
			int32 parent = i + (i & -i);
			if (parent <= size)
				fTree[parent] += fTree[i];
		}
	}

	void Add(int32 position, int32 amount)
	{
		int32 size = (int32)fTree.size() - 1;
		for (int32 i = position + 1; i <= size; i += i & -i)
			fTree[i] += amount;
	}

	// The sum of the counts at the positions before `position`.
	int32 Before(int32 position) const
	{
		int32 sum = 0;
		for (int32 i = position; i > 0; i -= i & -i)
			sum += fTree[i];
		return sum;
	}

	// With counts of 0 and 1: the position of the (rank + 1)-th 1.
	int32 Find(int32 rank) const
	{
		int32 size = (int32)fTree.size() - 1;
		int32 step = 1;
		while (step * 2 <= size)
			step *= 2;
		int32 position = 0;
		for (; step > 0; step /= 2) {
			int32 next = position + step;
			if (next <= size && fTree[next] <= rank) {
				position = next;
				rank -= fTree[next];
			}
		}
		return position;
	}

private:
	std::vector<int32> fTree;
};


// The order in which the exchange sort leaves one level's entries, found in
// O(k log k) comparisons. For comparisons that order the rows consistently, the
// exchange sort's result is sorted, and only the order inside each group of equal
// rows is particular. For the group of value w, walk the level in its first order
// with a sequence S of the group's rows: at each w-row after the first, rotate S
// left by the number of smaller rows since the previous w-row, then append the row;
// after the last w-row, rotate S left by the number of smaller rows after it. S is
// the group's order. (In each pass of the exchange sort a w-row moves only when it
// is the first row of value at most w in the rest of the level; it is carried to the
// next smaller row, passing over the w-rows in between, and that smaller row then
// leaves the pattern; greater rows never change the order of the others.)
//
// The level is ranked with a stable merge sort, the groups are found by comparing
// neighbours, the smaller rows in each gap are counted with PositionCounts over the
// positions of the groups already done, and each group's rotations are replayed as
// insertions into a ring, placed afterwards from the last to the first.
class ExchangeOrder {
public:
	ExchangeOrder(SortFunction function, const KeyOrders& keys)
		:
		fFunction(function),
		fKeys(keys),
		fItems(NULL)
	{
	}

	// Writes the first positions of the entries in their sorted order to order[].
	void Compute(TBNListItem* const* items, int32 count, int32* order)
	{
		for (int32 t = 0; t < count; t++)
			order[t] = t;
		fItems = items;
		if (count < 2 || fKeys.empty() || InOrder(count))
			return;

		std::stable_sort(order, order + count,
			[this](int32 first, int32 second) { return Compare(first, second) < 0; });

		fSmaller.Reset(count, 0);
		int32 groupStart = 0;
		for (int32 t = 1; t <= count; t++) {
			if (t == count || Compare(order[t - 1], order[t]) != 0) {
				OrderGroup(order + groupStart, t - groupStart, count);
				groupStart = t;
			}
		}
	}

private:
	// -1, 0 or 1 for the entries at two first positions; the entry that came first
	// is always the SortFunction's first argument.
	int Compare(int32 first, int32 second) const
	{
		if (first > second)
			return -Compare(second, first);
		int result = CompareByKeys(fFunction, fKeys, fItems[first], fItems[second]);
		return (result > 0) - (result < 0);
	}

	// The exchange sort leaves a level whose neighbours are in order as it is.
	bool InOrder(int32 count) const
	{
		for (int32 t = 1; t < count; t++) {
			if (Compare(t - 1, t) > 0)
				return false;
		}
		return true;
	}

	// The rows of the groups already done (all smaller) between two positions.
	int32 SmallerBetween(int32 after, int32 before) const
	{
		if (before <= after)
			return 0;
		return fSmaller.Before(before) - fSmaller.Before(after + 1);
	}

	// Puts one group's members (their first positions, increasing) in the order the
	// exchange sort gives them, then counts them as smaller rows for the next groups.
	void OrderGroup(int32* members, int32 size, int32 count)
	{
		// Replays the walk on a ring that S is read from at `start`: a rotation
		// moves `start` on, an append inserts the row just before `start`.
		fInsertAt.resize(size);
		bool rotated = false;
		int32 start = 0;
		for (int32 t = 0; t < size; t++) {
			if (t > 0) {
				int32 smaller = SmallerBetween(members[t - 1], members[t]);
				rotated = rotated || smaller > 0;
				start = (int32)(((int64)start + smaller) % t);
			}
			fInsertAt[t] = start;
			start++;
		}
		int32 trailing = SmallerBetween(members[size - 1], count);
		rotated = rotated || trailing > 0;
		start = (int32)(((int64)start + trailing) % size);

		// Without rotations S is the group's first order.
		if (rotated) {
			// The last row inserted keeps its place in the ring; each earlier one
			// takes the free place that its insertion index names.
			fFree.Reset(size, 1);
			fRing.resize(size);
			for (int32 t = size - 1; t >= 0; t--) {
				int32 place = fFree.Find(fInsertAt[t]);
				fRing[place] = members[t];
				fFree.Add(place, -1);
			}
			for (int32 t = 0; t < size; t++)
				members[t] = fRing[(start + t) % size];
		}
		for (int32 t = 0; t < size; t++)
			fSmaller.Add(members[t], 1);
	}

	SortFunction fFunction;
	const KeyOrders& fKeys;
	TBNListItem* const* fItems;
	PositionCounts fSmaller;
	PositionCounts fFree;
	std::vector<int32> fInsertAt;
	std::vector<int32> fRing;
};


void
Tabulon::SortListArray(TBNListItem** array, int32 count)
{
	if (sortFunction == NULL || array == NULL || count < 2)
		return;
	KeyOrders keys = KeyOrdersOf(this);
	ExchangeOrder exchange(sortFunction, keys);
	std::vector<int32> order(count);
	exchange.Compute(array, count, order.data());

	std::vector<TBNListItem*> sorted(count);
	for (int32 t = 0; t < count; t++)
		sorted[t] = array[order[t]];
	std::copy(sorted.begin(), sorted.end(), array);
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
		ActiveTable<KeyTable> keys(sActiveKeys);
		keys.table.list = this;
		keys.table.keys = KeyOrdersOf(this);
		BListView::SortItems(PlainBListSortFunc);
		return;
	}

	BList sorted(count);
	SortFullListSegment(0, 0, &sorted);
	// An outline that is not well formed (deeper items after an item that is no
	// super-item, or a first item deeper than a later one) is not carried whole by
	// the rebuild; it keeps its order rather than losing items.
	if (sorted.CountItems() == count) {
		for (int32 i = 0; i < count; i++)
			fullList.ReplaceItem(i, sorted.ItemAtFast(i));
	}

	for (int32 i = 0; i < count; i++)
		FullItem(fullList, i)->sortOrderList = &fullList;

	// The visible rows follow the full list's order. They are sorted, and so
	// repainted, even when no item moved: a sort always repaints the rows and
	// leaves the selection as the platform's sort leaves it. Their comparison only
	// looks up positions; no SortFunction is called again.
	ActiveTable<PositionTable> positions(sActivePositions);
	TakePositions(&positions.table, &fullList);
	BListView::SortItems(HierarchicalBListSortFunc);
}


// Marks an item of an outline segment that no level carries, or that has no level
// nested under it.
static const int32 kNoLevel = -1;


// The levels of an outline segment, found in one pass: each level is the list of
// one super-item's nested items at the next depth (or the segment's first level),
// and each carried item knows the level nested under it.
struct OutlineLevels {
	std::vector<int32> levelOf;		// per item of the segment, or kNoLevel
	std::vector<int32> nestedLevel;	// per item, or kNoLevel
	std::vector<int32> levelStart;	// per level, into members; one more at the end
	std::vector<int32> members;		// segment indexes, level by level
};


// Finds the levels of the segment of `fullList` from `start` up to the first item
// shallower than the one at `start`. A level takes the items of its depth until
// the first shallower item and passes over deeper ones; a carried super-item that
// is followed at once by a deeper item opens a level at that item's depth. An item
// that no open level takes is not carried, nor is what is nested under it.
static void
FindOutlineLevels(const BList& fullList, int32 start, int32 end,
	OutlineLevels* levels)
{
	int32 count = end - start;
	levels->levelOf.assign(count, kNoLevel);
	levels->nestedLevel.assign(count, kNoLevel);

	std::vector<uint32> depthOf;	// per level
	std::vector<int32> open;		// the open levels, their depths increasing
	depthOf.push_back(FullItem(fullList, start)->outlineLevel);
	open.push_back(0);
	for (int32 i = 0; i < count; i++) {
		const TBNListItem* item = FullItem(fullList, start + i);
		uint32 depth = item->outlineLevel;
		while (!open.empty() && depthOf[open.back()] > depth)
			open.pop_back();
		if (open.empty() || depthOf[open.back()] != depth)
			continue;
		levels->levelOf[i] = open.back();
		if (item->isSuperItem && i + 1 < count
			&& FullItem(fullList, start + i + 1)->outlineLevel > depth) {
			levels->nestedLevel[i] = (int32)depthOf.size();
			open.push_back((int32)depthOf.size());
			depthOf.push_back(FullItem(fullList, start + i + 1)->outlineLevel);
		}
	}

	// The members of each level together, in their first order.
	int32 levelCount = (int32)depthOf.size();
	levels->levelStart.assign(levelCount + 1, 0);
	for (int32 i = 0; i < count; i++) {
		if (levels->levelOf[i] != kNoLevel)
			levels->levelStart[levels->levelOf[i] + 1]++;
	}
	for (int32 l = 0; l < levelCount; l++)
		levels->levelStart[l + 1] += levels->levelStart[l];
	levels->members.resize(levels->levelStart[levelCount]);
	std::vector<int32> next(levels->levelStart.begin(), levels->levelStart.end() - 1);
	for (int32 i = 0; i < count; i++) {
		if (levels->levelOf[i] != kNoLevel)
			levels->members[next[levels->levelOf[i]]++] = i;
	}
}


void
Tabulon::SortFullListSegment(int32 start, int32 position, BList* output)
{
	int32 count = fullList.CountItems();
	if (start < 0 || start >= count)
		return;
	uint32 depth = FullItem(fullList, start)->outlineLevel;
	int32 end = start + 1;
	while (end < count && FullItem(fullList, end)->outlineLevel >= depth)
		end++;

	OutlineLevels levels;
	FindOutlineLevels(fullList, start, end, &levels);

	// Each level in the exchange sort's order.
	int32 levelCount = (int32)levels.levelStart.size() - 1;
	if (sortFunction != NULL && !sortKeys.IsEmpty()) {
		KeyOrders keys = KeyOrdersOf(this);
		ExchangeOrder exchange(sortFunction, keys);
		std::vector<TBNListItem*> items;
		std::vector<int32> order;
		std::vector<int32> sortedMembers;
		for (int32 l = 0; l < levelCount; l++) {
			int32* members = levels.members.data() + levels.levelStart[l];
			int32 size = levels.levelStart[l + 1] - levels.levelStart[l];
			if (size < 2)
				continue;
			items.resize(size);
			order.resize(size);
			sortedMembers.resize(size);
			for (int32 t = 0; t < size; t++)
				items[t] = FullItem(fullList, start + members[t]);
			exchange.Compute(items.data(), size, order.data());
			for (int32 t = 0; t < size; t++)
				sortedMembers[t] = members[order[t]];
			std::copy(sortedMembers.begin(), sortedMembers.end(), members);
		}
	}

	// The outline in pre-order, each super-item followed at once by its nested
	// items; the stack holds, for each level entered, the next member to write.
	BList block(end - start);
	std::vector<std::pair<int32, int32>> stack;
	stack.push_back(std::make_pair(0, levels.levelStart[0]));
	while (!stack.empty()) {
		std::pair<int32, int32>& top = stack.back();
		if (top.second == levels.levelStart[top.first + 1]) {
			stack.pop_back();
			continue;
		}
		int32 member = levels.members[top.second++];
		block.AddItem(fullList.ItemAtFast(start + member));
		int32 nested = levels.nestedLevel[member];
		if (nested != kNoLevel)
			stack.push_back(std::make_pair(nested, levels.levelStart[nested]));
	}
	output->AddList(&block, position);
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
	if (sActiveKeys != NULL && sActiveKeys->list == list)
		return CompareByKeys(list->sortFunction, sActiveKeys->keys, a, b);
	return CompareByKeys(list->sortFunction, KeyOrdersOf(list), a, b);
}
