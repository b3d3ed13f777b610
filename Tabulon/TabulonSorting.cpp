// Tabulon, sorting: the rows are ordered by the sort keys (`sortKeys`, most
// significant first, each with its column's sort mode) through the application's
// SortFunction, which compares two rows on one column at a time.
//
// The key and mode operations change `sortKeys` and the modes, re-sort and repaint
// the header cells they touched, and end in the SortingChanged hook; they call each
// other as virtual operations, so one request may sort and report more than once.
// A hook may change the list (even take out and delete the column just made a key),
// so after each one the operation looks again at what it goes on to use. Each sort
// records what it sorted by (RecordSortedState); a key operation that would sort
// again at once leaves that sort out when nothing can have changed in between
// (SortedStateHolds), which only a list of this very class can know.
//
// SortRows does the sorting: a flat list sorts its rows with BListView::SortItems
// and PlainBListSortFunc; a hierarchical list rebuilds `fullList` level by level
// without recursion (SortSegment: OutlineLevels finds the levels in one pass, each
// level is put in order by TBNExchangeOrder, and the sorted outline is written out in
// pre-order with a stack of its own), then ShowInFullListOrder walks the new full
// list once, numbering its items again and picking the visible rows in their new
// order, and hands that order to BListView::ReorderRows.
//
// TBNExchangeOrder gives exactly the order of the exchange sort (for each position i,
// each later j: swap when the entry at i compares greater), in O(k log k)
// comparisons instead of k(k - 1)/2. Rows that differ come out in increasing order;
// the order inside a group of equal rows follows from where the smaller rows stand
// (see TBNExchangeOrder). A level that is already in order costs one comparison per
// neighbour pair and is left as it is, as the exchange sort leaves it. The ranking
// is a merge sort that keeps most of its comparisons within the processor's cache:
// blocks of the level are sorted on their own, then merged at once through a
// tournament of their heads, asking for each block's rows ahead of their turn.
//
// Where the rows give key prefixes for the most significant key (SortPrefix), a
// level is sorted as TBNPrefixedRow entries, a flat list as the smaller
// TBNPrefixedIndex ones: each row is read once
// for its prefix, and then only when two prefixes are equal. A flat list sorts its
// entries with the same stable merge sort as the platform's, and so to the same
// order; a level goes through TBNExchangeOrder as its rows would.
#include "Tabulon.h"

#include <Prefetch.h>

#include <limits.h>
#include <stdint.h>

#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

#include "TBNColumnLabelView.h"
#include "TBNEditSession.h"
#include "TBNListItem.h"
#include "engines/TBNExchangeOrder.h"
#include "engines/TBNPrefixedRows.h"
#include "engines/TBNRowAccess.h"
#include "engines/TabulonEngines.h"

// The sorted items of one level usually number a few dozen.
static const int32 kSortLevelBlock = 32;

// #pragma mark - tables for the comparisons

// The platform's sort passes its comparisons no context of their own; while a sort
// runs, they find what they need in the active table of its kind. A table is per
// thread because every window sorts in its own thread.
template <typename Table> class ActiveTable {
public:
	explicit ActiveTable(const Table*& active)
		: fActive(active),
		  fPrevious(active)
	{
		fActive = &table;
	}

	~ActiveTable() { fActive = fPrevious; }

	Table table;

private:
	ActiveTable(const ActiveTable&);
	ActiveTable& operator=(const ActiveTable&);

	const Table*& fActive;
	const Table* fPrevious;
};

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
	return list->IndexOf(const_cast<TBNListItem*>(item));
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
	labelView->Invalidate(BRect(column->beginX, bounds.top, column->endX, bounds.bottom));
	// Shown priorities change with any key that comes or goes.
	if ((listFlags & TBN_SHOW_SORT_ORDER) == 0)
		return;
	for (int32 k = 0; k < sortKeys.CountItems(); k++) {
		const TBNColumn* key = static_cast<const TBNColumn*>(sortKeys.ItemAtFast(k));
		labelView->Invalidate(BRect(key->beginX, bounds.top, key->endX, bounds.bottom));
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
	bool sortedAlready = false;
	if (column->sortMode == TBN_SORT_NONE) {
		engines->sortedState.Forget();
		TBNLife::Watch alive(life);
		SetSortMode(columnIndex, TBN_SORT_ASCENDING);
		if (!alive.Holds() || !columns.HasItem(column))
			return;
		sortedAlready = engines->sortedState.Holds(this);
	}
	if (!sortedAlready)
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
	uint32 changed = flags ^ listFlags;
	listFlags = flags;
	if ((changed & (TBN_STRETCH_LAST_COLUMN | TBN_AUTO_SCROLL_BARS)) != 0
		&& !LayOutColumns(true))
		return;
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
	TBNLife::Watch alive(life);
	if (column == NULL || sortKeys.FirstItem() != column) {
		ClearSortKeys();
		if (column != NULL)
			AppendSortKey(column, columnIndex);
	}
	if (alive.Holds())
		SortingChanged();
}

void
Tabulon::AddSortKey(int32 columnIndex)
{
	CheckWindowLock(__FILE__, __LINE__);
	TBNColumn* column;
	if (!KeyColumn(columns, columnIndex, &column))
		return;

	TBNLife::Watch alive(life);
	if (column != NULL && !sortKeys.HasItem(column))
		AppendSortKey(column, columnIndex);
	if (alive.Holds())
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
	// Each step runs the hooks, which may delete the list.
	TBNLife::Watch alive(life);
	for (int32 i = 0; i < count && alive.Holds(); i++) {
		if (i == 0)
			SetSortKey(indexes[0]);
		else
			AddSortKey(indexes[i]);
		if (alive.Holds())
			SetSortMode(indexes[i], modes[i]);
	}
	if (alive.Holds())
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
		keys.push_back(
			KeyOrder {list->columns.IndexOf(key), key->sortMode == TBN_SORT_DESCENDING});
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
CompareByKeys(SortFunction function, const KeyOrders& keys, const TBNListItem* first,
	const TBNListItem* second)
{
	for (const KeyOrder& key : keys) {
		int result =
			DirectedResult(function(first, second, key.columnIndex), key.descending);
		if (result != 0)
			return result;
	}
	return 0;
}

// #pragma mark - the order of the exchange sort

// A pass over rows asks for the rows this many places ahead, so that a row has
// come from memory when it is read.
static const int32 kRowsAhead = TBNExchangeOrderTuning::kRowsAhead;
// The sort of an outline asks for the rows of the levels to come this many rows
// ahead of the level it sorts.
static const int32 kLevelRowsAhead = 32;
// The walk that finds an outline's levels reads little of each row but the row's
// prefix, so each row's read is mostly its wait for memory: it asks for the rows
// this many places ahead, enough of them at once to keep the memory busy.
static const int32 kLevelWalkAhead = 32;

// Asks the processor to start bringing in what a comparison will most likely read
// of a row: the fields that the row's class adds to TBNListItem. A hint only: no
// result depends on it.
static inline void
PrefetchRow(const TBNListItem* row)
{
	const char* fields = reinterpret_cast<const char*>(row) + sizeof(TBNListItem);
	kit_prefetch(fields);
	kit_prefetch(fields + kit_cache_line_size);
}

// The comparison of two rows by the keys, reduced to -1, 0 or 1, with the row that
// came first always as the SortFunction's first argument. The most significant key
// is kept apart: most sorts have one key, and its comparison then needs nothing
// else. There must be at least one key.
class KeyComparison {
public:
	KeyComparison(SortFunction function, const KeyOrders& keys)
		: fFunction(function),
		  fKeys(keys),
		  fFirstColumn(keys.empty() ? 0 : keys[0].columnIndex),
		  fFirstDescending(!keys.empty() && keys[0].descending)
	{
	}

	int operator()(const TBNListItem* first, const TBNListItem* second) const
	{
		int result = fFunction(first, second, fFirstColumn);
		if (result != 0)
			return Directed(result, fFirstDescending);
		return AfterFirstKey(first, second);
	}

	// The comparison of two rows that are equal on the most significant key.
	int AfterFirstKey(const TBNListItem* first, const TBNListItem* second) const
	{
		for (size_t k = 1; k < fKeys.size(); k++) {
			int result = fFunction(first, second, fKeys[k].columnIndex);
			if (result != 0)
				return Directed(result, fKeys[k].descending);
		}
		return 0;
	}

	SortFunction Function() const { return fFunction; }
	int32 FirstColumn() const { return fFirstColumn; }
	bool FirstDescending() const { return fFirstDescending; }

	// The rows of a level are fetched ahead of their comparisons.
	void Fetch(const TBNListItem* row) const { PrefetchRow(row); }

private:
	static int Directed(int result, bool descending)
	{
		int sign = (result > 0) - (result < 0);
		return descending ? -sign : sign;
	}

	SortFunction fFunction;
	const KeyOrders& fKeys;
	int32 fFirstColumn;
	bool fFirstDescending;
};

// The comparison of prefixed entries by the keys, as KeyComparison compares their
// rows: the prefixes decide where they differ; two whole prefixes that are equal
// make the rows equal on the most significant key. RowOf gives an entry's row.
template <typename Entry, typename RowOf> class PrefixComparison {
public:
	PrefixComparison(const KeyComparison& rows, const RowOf& rowOf)
		: fRows(rows),
		  fRowOf(rowOf)
	{
	}

	int operator()(const Entry& first, const Entry& second) const
	{
		int result = first.ComparePrefix(second);
		if (result != 0)
			return result;
		const TBNListItem* firstRow = fRowOf(first);
		const TBNListItem* secondRow = fRowOf(second);
		if (first.Whole() && second.Whole())
			return fRows.AfterFirstKey(firstRow, secondRow);
		return fRows(firstRow, secondRow);
	}

	// The entries are the sort's own: nothing of a row is read ahead, since most
	// rows are never read again.
	void Fetch(const Entry&) const { }

private:
	KeyComparison fRows;
	RowOf fRowOf;
};

// A prefixed row's row.
struct RowOfPrefixed {
	const TBNListItem* operator()(const TBNPrefixedRow& entry) const
	{
		return entry.Row();
	}
};

// A flat list's row of an indexed entry.
struct RowOfIndex {
	const Tabulon* list;
	const TBNListItem* operator()(const TBNPrefixedIndex& entry) const
	{
		return static_cast<const TBNListItem*>(list->ItemAt(entry.Index()));
	}
};

typedef PrefixComparison<TBNPrefixedRow, RowOfPrefixed> PrefixedRowComparison;

// The order of the exchange sort on one level of rows: of the rows' prefixes where
// every row gives one, else of the rows themselves.
class ExchangeOrder {
public:
	explicit ExchangeOrder(const KeyComparison& compare)
		: fCompare(compare),
		  fRows(compare),
		  fPrefixed(PrefixedRowComparison(compare, RowOfPrefixed()))
	{
	}

	// Writes the first positions of the rows in their sorted order to order[].
	// COST: one SortPrefix call per row, and O(count log count) comparisons.
	void Compute(TBNListItem* const* rows, int32 count, int32* order)
	{
		std::vector<TBNPrefixedRow> entries(count);
		if (Prefix(
				count, [rows](int32 t) { return rows[t]; }, entries.data()))
			Compute(entries.data(), count, order);
		else
			fRows.Compute(rows, count, order);
	}

	// The same for rows prefixed already (Prefix).
	void Compute(const TBNPrefixedRow* entries, int32 count, int32* order)
	{
		fPrefixed.Compute(entries, count, order);
	}

	// The rows with their prefixes for the most significant key; false when they
	// must be compared as they are.
	template <typename RowAt>
	bool Prefix(int32 count, const RowAt& rowAt, TBNPrefixedRow* entries) const
	{
		return TBNPrefixRows(Prefixer(), count, rowAt, entries);
	}

	TBNRowPrefixer Prefixer() const
	{
		return TBNRowPrefixer(fCompare.Function(), fCompare.FirstColumn(),
			fCompare.FirstDescending());
	}

private:
	KeyComparison fCompare;
	TBNExchangeOrder<TBNListItem*, KeyComparison> fRows;
	TBNExchangeOrder<TBNPrefixedRow, PrefixedRowComparison> fPrefixed;
};

void
Tabulon::SortListArray(TBNListItem** array, int32 count)
{
	if (sortFunction == NULL || array == NULL || count < 2)
		return;
	KeyOrders keys = KeyOrdersOf(this);
	if (keys.empty())
		return;
	ExchangeOrder exchange {KeyComparison(sortFunction, keys)};
	std::vector<int32> order(count);
	exchange.Compute(array, count, order.data());

	std::vector<TBNListItem*> sorted(count);
	for (int32 t = 0; t < count; t++)
		sorted[t] = array[order[t]];
	std::copy(sorted.begin(), sorted.end(), array);
}

// #pragma mark - sorting

// The rows of a flat list in the order the platform's sort would give them, found
// through their prefixes: false when there is nothing to sort by or a row gives no
// prefix. The sort is the platform's stable merge sort, which stays within
// the entries even when the prefixes and the comparison disagree. The entries are
// sixteen bytes (TBNPrefixedIndex), and the merge's buffer half as many: the sort
// holds 24 bytes a row, then the entries and the new order.
// COST: one SortPrefix call per row, O(n log n) comparisons of entries, and the
// SortFunction only on equal prefixes.
static bool
RowsInPrefixOrder(const Tabulon* list, std::vector<BListItem*>* sorted)
{
	KeyOrders keys = KeyOrdersOf(list);
	if (list->sortFunction == NULL || keys.empty())
		return false;
	int32 count = list->CountItems();
	KeyComparison compare(list->sortFunction, keys);
	std::vector<TBNPrefixedIndex> entries(count);
	TBNRowPrefixer prefixer(list->sortFunction, compare.FirstColumn(),
		compare.FirstDescending());
	if (!TBNPrefixEachRow(
			prefixer, count,
			[list](int32 r) { return static_cast<const TBNListItem*>(list->ItemAt(r)); },
			[&entries](int32 r, const TBNPrefixedRow& entry) {
				entries[r] = TBNPrefixedIndex::Of(entry, r);
			}))
		return false;

	PrefixComparison<TBNPrefixedIndex, RowOfIndex> order(compare, RowOfIndex {list});
	std::stable_sort(entries.begin(), entries.end(),
		[&order](const TBNPrefixedIndex& a, const TBNPrefixedIndex& b) {
			return order(a, b) < 0;
		});
	sorted->resize(count);
	for (int32 r = 0; r < count; r++)
		(*sorted)[r] = list->ItemAt(entries[r].Index());
	return true;
}

void
Tabulon::SortItems()
{
	CheckWindowLock(__FILE__, __LINE__);
	SortRows();
}

void
Tabulon::SortRows()
{
	SortEveryRow();
	engines->sortedState.Record(this);
}

// COST: O(n log n) SortFunction calls for n rows, and passes over the full list.
void
Tabulon::SortEveryRow()
{
	// The rows' new places move the edited cell.
	if (editSession != NULL)
		editSession->CellMoved();
	int32 count = hierarchical ? fullList.CountItems() : CountItems();
	if (count == 0)
		return;

	if (!hierarchical) {
		for (int32 r = 0; r < count; r++)
			static_cast<TBNListItem*>(ItemAt(r))->sortOwner = this;
		std::vector<BListItem*> sorted;
		if (RowsInPrefixOrder(this, &sorted) && ReorderRows(sorted.data(), count))
			return;
		ActiveTable<KeyTable> keys(sActiveKeys);
		keys.table.list = this;
		keys.table.keys = KeyOrdersOf(this);
		BListView::SortItems(PlainBListSortFunc);
		return;
	}

	// An outline that is not well formed (deeper items after an item that is no
	// super-item, or a first item deeper than a later one) is not carried whole by
	// the rebuild; it keeps its order rather than losing items.
	{
		std::vector<void*> sorted;
		SortSegment(0, &sorted);
		if ((int32)sorted.size() == count)
			fullList.ReplaceItems(0, count, sorted.data(), count);
	}
	ShowInFullListOrder();
}

// The visible rows follow the full list's order. They are put in order, and so
// repainted, even when no item moved: a sort always repaints the rows and leaves
// the selection as the platform's sort leaves it. The new order comes from one walk
// of the full list, which also numbers its items again; no SortFunction is called.
// COST: one pass over the full list and one reorder of the visible rows.
void
Tabulon::ShowInFullListOrder()
{
	int32 count = fullList.CountItems();
	std::vector<BListItem*> rows;
	rows.reserve(CountItems());
	for (int32 i = 0; i < count; i++) {
		if (i + kRowsAhead < count)
			TBNRowAccess::FetchListFields(FullItem(fullList, i + kRowsAhead));
		TBNListItem* item = FullItem(fullList, i);
		item->sortOrderList = &fullList;
		if (engines->outline.Renumber(item, i) && HasItem(item))
			rows.push_back(item);
	}
	engines->outline.Renumbered();

	// A visible row that is not in the full list (which no operation of the list
	// leaves) is not in the walk; the platform's sort by full-list positions then
	// puts it first, as it always has.
	if (!ReorderRows(rows.data(), (int32)rows.size()))
		BListView::SortItems(HierarchicalBListSortFunc);
}

// Marks an item of an outline segment that no level carries, or that has no level
// nested under it.
static const int32 kNoLevel = -1;

// The levels of an outline segment, found in one pass: each level is the list of
// one super-item's nested items at the next depth (or the segment's first level),
// and each carried item knows the level nested under it.
struct OutlineLevels {
	std::vector<int32> levelOf; // per item of the segment, or kNoLevel
	std::vector<int32> nestedLevel; // per item, or kNoLevel
	std::vector<int32> levelStart; // per level, into members; one more at the end
	std::vector<int32> members; // segment indexes, level by level
};

// Finds the levels of the segment of `fullList` from `start` up to the first item
// shallower than the one at `start`, in the one pass that finds where the segment
// ends. A level takes the items of its depth until the first
// shallower item and passes over deeper ones; a carried super-item that is followed
// at once by a deeper item opens a level at that item's depth. An item that no open
// level takes is not carried, nor is what is nested under it.
// With a prefixer, the same pass takes each item's prefix into `prefixed` (by
// segment index) while every item gives one, and empties `prefixed` at the first
// that does not.
// COST: one pass over the segment.
static void
FindOutlineLevels(const BList& fullList, int32 start, OutlineLevels* levels,
	TBNRowPrefixer* prefixer = NULL, std::vector<TBNPrefixedRow>* prefixed = NULL)
{
	int32 fullCount = fullList.CountItems();
	uint32 firstDepth = FullItem(fullList, start)->outlineLevel;
	levels->levelOf.clear();
	levels->nestedLevel.clear();

	std::vector<uint32> depthOf; // per level
	std::vector<int32> open; // the open levels, their depths increasing
	depthOf.push_back(firstDepth);
	open.push_back(0);
	int32 count = 0;
	for (; start + count < fullCount; count++) {
		int32 i = count;
		if (start + i + kLevelWalkAhead < fullCount) {
			const TBNListItem* ahead = FullItem(fullList, start + i + kLevelWalkAhead);
			if (prefixer != NULL)
				TBNRowPrefixer::Fetch(ahead);
			else
				kit_prefetch(&ahead->outlineLevel);
		}
		const TBNListItem* item = FullItem(fullList, start + i);
		uint32 depth = item->outlineLevel;
		if (depth < firstDepth)
			break;
		if (prefixer != NULL) {
			prefixed->emplace_back();
			if (!prefixer->Take(item, &prefixed->back())) {
				prefixer = NULL;
				*prefixed = std::vector<TBNPrefixedRow>();
			}
		}
		levels->levelOf.push_back(kNoLevel);
		levels->nestedLevel.push_back(kNoLevel);
		while (!open.empty() && depthOf[open.back()] > depth)
			open.pop_back();
		if (open.empty() || depthOf[open.back()] != depth)
			continue;
		levels->levelOf[i] = open.back();
		if (item->isSuperItem && start + i + 1 < fullCount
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

// Asks for what the comparisons of an entry will read: the row's fields, or nothing
// for an entry with its prefix.
static inline void
PrefetchEntry(const TBNListItem* row)
{
	PrefetchRow(row);
}

static inline void
PrefetchEntry(const TBNPrefixedRow&)
{
}

// The entries of a level's members (increasing segment indexes) in their order:
// where the members follow one another (a flat list is one such level) they are
// the segment's own, else they are gathered into `level`.
template <typename Entry>
static const Entry*
LevelEntries(const int32* members, int32 size, const Entry* entries,
	std::vector<Entry>* level)
{
	if (members[size - 1] - members[0] == size - 1)
		return entries + members[0];
	level->resize(size);
	for (int32 t = 0; t < size; t++)
		(*level)[t] = entries[members[t]];
	return level->data();
}

// Puts the members of each level in the exchange sort's order, their entries (a row
// or a prefixed row) found by their segment indexes. Most levels are short and
// their entries lie apart: the entries of the levels that follow are asked for
// while one is sorted.
// COST: O(k log k) comparisons per level of k items.
template <typename Entry>
static void
OrderLevels(OutlineLevels* levels, const Entry* entries, ExchangeOrder* exchange)
{
	int32 levelCount = (int32)levels->levelStart.size() - 1;
	int32 memberCount = (int32)levels->members.size();
	std::vector<Entry> level;
	std::vector<int32> order;
	std::vector<int32> sortedMembers;
	int32 asked = 0; // the entries of the members before it are asked for
	for (int32 l = 0; l < levelCount; l++) {
		int32* members = levels->members.data() + levels->levelStart[l];
		int32 size = levels->levelStart[l + 1] - levels->levelStart[l];
		int32 wanted = std::min(memberCount, levels->levelStart[l + 1] + kLevelRowsAhead);
		for (; asked < wanted; asked++)
			PrefetchEntry(entries[levels->members[asked]]);
		if (size < 2)
			continue;
		order.resize(size);
		sortedMembers.resize(size);
		exchange->Compute(LevelEntries(members, size, entries, &level), size,
			order.data());
		for (int32 t = 0; t < size; t++)
			sortedMembers[t] = members[order[t]];
		std::copy(sortedMembers.begin(), sortedMembers.end(), members);
	}
}

void
Tabulon::SortFullListSegment(int32 start, int32 position, BList* output)
{
	if (start < 0 || start >= fullList.CountItems())
		return;
	std::vector<void*> block;
	SortSegment(start, &block);
	output->ReplaceItems(position, 0, block.data(), (int32)block.size());
}

// The segment of `fullList` from `start` up to the first item shallower than the
// one at `start`, each of its levels in the exchange sort's order, written out in
// pre-order to `block`: each super-item followed at once by its nested items. Items
// that no level carries are left out.
// COST: O(k log k) SortFunction calls per level of k items, and passes over the
// segment.
void
Tabulon::SortSegment(int32 start, std::vector<void*>* block)
{
	OutlineLevels levels;
	if (sortFunction == NULL || sortKeys.IsEmpty())
		FindOutlineLevels(fullList, start, &levels);
	else {
		// The rows' prefixes are taken in the walk that finds the levels, in the
		// order the rows were made in more often than not; the levels then read
		// entries of their own.
		KeyOrders keys = KeyOrdersOf(this);
		ExchangeOrder exchange {KeyComparison(sortFunction, keys)};
		TBNRowPrefixer prefixer = exchange.Prefixer();
		// The segment reaches at most to the full list's end; a vector that grew
		// as the walk went would copy its entries again and again.
		std::vector<TBNPrefixedRow> prefixed;
		prefixed.reserve(fullList.CountItems() - start);
		FindOutlineLevels(fullList, start, &levels, &prefixer, &prefixed);

		// Each level in the exchange sort's order.
		int32 count = (int32)levels.levelOf.size();
		if ((int32)prefixed.size() == count)
			OrderLevels(&levels, prefixed.data(), &exchange);
		else {
			std::vector<TBNListItem*> rows(count);
			for (int32 i = 0; i < count; i++)
				rows[i] = FullItem(fullList, start + i);
			OrderLevels(&levels, rows.data(), &exchange);
		}
	}

	// The outline in pre-order, each super-item followed at once by its nested
	// items; the stack holds, for each level entered, the next member to write.
	block->reserve(levels.members.size());
	std::vector<std::pair<int32, int32>> stack;
	stack.push_back(std::make_pair(0, levels.levelStart[0]));
	while (!stack.empty()) {
		std::pair<int32, int32>& top = stack.back();
		if (top.second == levels.levelStart[top.first + 1]) {
			stack.pop_back();
			continue;
		}
		int32 member = levels.members[top.second++];
		block->push_back(fullList.ItemAtFast(start + member));
		int32 nested = levels.nestedLevel[member];
		if (nested != kNoLevel)
			stack.push_back(std::make_pair(nested, levels.levelStart[nested]));
	}
}

// COST: a pass over the segment and the level's sort.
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
