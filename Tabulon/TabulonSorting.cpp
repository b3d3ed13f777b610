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
// level is put in order by ExchangeOrder, and the sorted outline is written out in
// pre-order with a stack of its own), then ShowInFullListOrder walks the new full
// list once, numbering its items again and picking the visible rows in their new
// order, and hands that order to BListView::ReorderRows.
//
// ExchangeOrder gives exactly the order of the exchange sort (for each position i,
// each later j: swap when the entry at i compares greater), in O(k log k)
// comparisons instead of k(k - 1)/2. Rows that differ come out in increasing order;
// the order inside a group of equal rows follows from where the smaller rows stand
// (see ExchangeOrder). A level that is already in order costs one comparison per
// neighbour pair and is left as it is, as the exchange sort leaves it. The ranking
// is a merge sort that keeps most of its comparisons within the processor's cache:
// blocks of the level are sorted on their own, then merged at once through a
// tournament of their heads, asking for each block's rows ahead of their turn.
#include "Tabulon.h"

#include <limits.h>
#include <stdint.h>

#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

#include "TBNColumnLabelView.h"
#include "TBNEditSession.h"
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
	bool sortedAlready = false;
	if (column->sortMode == TBN_SORT_NONE) {
		sortedStateKnown = false;
		SetSortMode(columnIndex, TBN_SORT_ASCENDING);
		if (!columns.HasItem(column))
			return;
		sortedAlready = SortedStateHolds();
	}
	if (!sortedAlready)
		SortRows();
	InvalidateHeaderCell(column);
}


// The rows are as the latest sort left them when nothing can have changed since:
// the same rows, keys, modes and SortFunction, and no code of a subclass run in
// between. A subclass's hooks and operations may change what the rows hold, which
// nothing here would see, so the state is trusted only in a list of this class.
bool
Tabulon::SortedStateHolds() const
{
	if (!sortedStateKnown || typeid(*this) != typeid(Tabulon)
		|| sortedFunction != sortFunction || sortedRowsChanges != RowsChangeCount()
		|| sortedFullCount != fullList.CountItems()
		|| sortedKeys.size() != (size_t)sortKeys.CountItems())
		return false;
	for (int32 k = 0; k < sortKeys.CountItems(); k++) {
		const TBNColumn* key = static_cast<const TBNColumn*>(sortKeys.ItemAtFast(k));
		if (sortedKeys[k].first != key || sortedKeys[k].second != key->sortMode)
			return false;
	}
	return true;
}


void
Tabulon::RecordSortedState()
{
	sortedStateKnown = true;
	sortedFunction = sortFunction;
	sortedRowsChanges = RowsChangeCount();
	sortedFullCount = fullList.CountItems();
	sortedKeys.clear();
	for (int32 k = 0; k < sortKeys.CountItems(); k++) {
		const TBNColumn* key = static_cast<const TBNColumn*>(sortKeys.ItemAtFast(k));
		sortedKeys.push_back(std::make_pair(key, key->sortMode));
	}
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


// A set of the positions 0 to size - 1 that counts its members before a position:
// a bit per position, and a PositionCounts of the members in each word of bits.
// That count is small enough to stay in the processor's cache where a count per
// position would not, and a position's own word is counted bit by bit.
class PositionSet {
public:
	void Reset(int32 size)
	{
		fBits.assign((size + kWordBits - 1) / kWordBits, 0);
		fWords.Reset((int32)fBits.size(), 0);
	}

	// Adds a position that is not in the set yet.
	void Add(int32 position)
	{
		int32 word = position / kWordBits;
		fBits[word] |= (uint64)1 << (position % kWordBits);
		fWords.Add(word, 1);
	}

	// The number of members before a position of the set's range.
	int32 Before(int32 position) const
	{
		int32 word = position / kWordBits;
		uint64 below = fBits[word] & (((uint64)1 << (position % kWordBits)) - 1);
		return fWords.Before(word) + __builtin_popcountll(below);
	}

private:
	static const int32 kWordBits = 64;

	std::vector<uint64> fBits;
	PositionCounts fWords;
};


// The comparison of two rows by the keys, reduced to -1, 0 or 1, with the row that
// came first always as the SortFunction's first argument. The most significant key
// is kept apart: most sorts have one key, and its comparison then needs nothing
// else. There must be at least one key.
class KeyComparison {
public:
	KeyComparison(SortFunction function, const KeyOrders& keys)
		:
		fFunction(function),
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
		for (size_t k = 1; k < fKeys.size(); k++) {
			result = fFunction(first, second, fKeys[k].columnIndex);
			if (result != 0)
				return Directed(result, fKeys[k].descending);
		}
		return 0;
	}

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


// One entry of a level while it is ranked: its row, its first position, whether
// it compares equal to the entry before it in its sorted run, and, before the runs
// are merged, whether it starts a run (it compared less than the entry before it).
struct RankEntry {
	TBNListItem* row;
	int32 position;
	bool equal;
	bool startsRun;
};

// A level is ranked in blocks of this many entries first: the rows of a block and
// what their comparisons read stay in the processor's cache while the block is
// sorted, so that only the merges of whole blocks wait for memory.
static const int32 kRankBlock = 2048;
// A pass over rows asks for the rows this many places ahead (the merge of the
// blocks: in each block), so that a row has come from memory when it is read.
static const int32 kRowsAhead = 8;
// The merge of the blocks asks for each block's entries this many ahead, so that
// the entry whose row is asked for is there already: each block's entries are
// read in a stream of their own.
static const int32 kEntriesAhead = 4 * kRowsAhead;
// The sort of an outline asks for the rows of the levels to come this many rows
// ahead of the level it sorts.
static const int32 kLevelRowsAhead = 32;
// The size of the processor's cache line, the unit in which rows come from memory.
static const size_t kCacheLine = 64;


// Asks the processor to start bringing in what a comparison will most likely read
// of a row: the fields that the row's class adds to TBNListItem. A hint only: no
// result depends on it.
static inline void
PrefetchRow(const TBNListItem* row)
{
	const char* fields = reinterpret_cast<const char*>(row) + sizeof(TBNListItem);
	__builtin_prefetch(fields);
	__builtin_prefetch(fields + kCacheLine);
}


// Asks the processor to start bringing in the fields of a row that the lists read
// and write when they put it in a new place.
static inline void
PrefetchListFields(const TBNListItem* row)
{
	__builtin_prefetch(static_cast<const BListItem*>(row), 1);
	__builtin_prefetch(&row->sortOrderList, 1);
	__builtin_prefetch(&row->fullListIndex, 1);
}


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
// The level is ranked with a stable merge sort that starts from the runs in order
// that the comparisons of neighbours find (a level in order is one run and costs
// nothing more), and that learns the groups of equal rows from its own
// comparisons. The smaller rows in each gap of a group are counted with a
// PositionSet of the positions of the groups already done, and each group's
// rotations are replayed as insertions into a ring, placed afterwards from the
// last to the first.
class ExchangeOrder {
public:
	ExchangeOrder(SortFunction function, const KeyOrders& keys)
		:
		fCompare(function, keys),
		fHasKeys(!keys.empty())
	{
	}

	// Writes the first positions of the entries in their sorted order to order[].
	void Compute(TBNListItem* const* items, int32 count, int32* order)
	{
		for (int32 t = 0; t < count; t++)
			order[t] = t;
		if (count < 2 || !fHasKeys || !FindRuns(items, count))
			return;
		Rank(count, order);
		OrderGroups(count, order);
	}

private:
	// Compares each entry with the one before it and marks where the runs in
	// order start. False when the level is one run: the exchange sort leaves a
	// level whose neighbours are in order as it is.
	bool FindRuns(TBNListItem* const* items, int32 count)
	{
		fEntries.resize(count);
		fEntries[0] = RankEntry{items[0], 0, false, true};
		bool inOrder = true;
		for (int32 t = 1; t < count; t++) {
			if (t + kRowsAhead < count)
				PrefetchRow(items[t + kRowsAhead]);
			int result = fCompare(items[t - 1], items[t]);
			fEntries[t] = RankEntry{items[t], t, result == 0, result > 0};
			inOrder = inOrder && result <= 0;
		}
		return !inOrder;
	}

	// Sorts the entries stably, block by block and then the blocks together, and
	// writes their first positions in sorted order to order[], and to fEqual
	// whether each equals the one before it.
	void Rank(int32 count, int32* order)
	{
		fScratch.resize(std::min(count, kRankBlock));
		for (int32 start = 0; start < count; start += kRankBlock)
			RankBlock(start, std::min(count, start + kRankBlock));
		fEqual.resize(count);
		if (count > kRankBlock) {
			MergeBlocks(count, order);
			return;
		}
		for (int32 t = 0; t < count; t++) {
			order[t] = fEntries[t].position;
			fEqual[t] = fEntries[t].equal;
		}
	}

	// Sorts the entries of one block by merging its runs pair by pair; a run that
	// goes on past the block's start is cut there.
	void RankBlock(int32 start, int32 end)
	{
		fEntries[start].equal = false;
		fBounds.clear();
		fBounds.push_back(0);
		for (int32 t = start + 1; t < end; t++) {
			if (fEntries[t].startsRun)
				fBounds.push_back(t - start);
		}
		int32 size = end - start;
		fBounds.push_back(size);

		// The bounds count from the block's start in both buffers; the second
		// holds one block.
		RankEntry* from = fEntries.data() + start;
		RankEntry* to = fScratch.data();
		while (fBounds.size() > 2) {
			size_t runs = fBounds.size() - 1;
			size_t kept = 0;
			for (size_t r = 0; r < runs; r += 2) {
				int32 first = fBounds[r];
				int32 middle = fBounds[r + 1];
				int32 last = r + 1 < runs ? fBounds[r + 2] : middle;
				Merge(from + first, middle - first, from + middle, last - middle,
					to + first);
				fBounds[kept++] = first;
			}
			fBounds[kept++] = size;
			fBounds.resize(kept);
			std::swap(from, to);
		}
		if (from != fEntries.data() + start)
			std::copy(from, from + size, fEntries.data() + start);
	}

	// Merges two sorted runs, `a` of earlier positions than `b`, into `out`, stably:
	// of two equal entries the one from `a` goes first. Each entry written learns
	// whether it equals the one written before it: two entries from the same run
	// know it from that run; an entry of `b` after one of `a` was compared with
	// it when that one was written; an entry of `a` after one of `b` is greater.
	void Merge(const RankEntry* a, int32 aCount, const RankEntry* b, int32 bCount,
		RankEntry* out) const
	{
		int32 i = 0;
		int32 j = 0;
		bool wroteAny = false;
		bool lastFromB = false;
		bool lastEqualsHeadOfB = false;
		while (i < aCount && j < bCount) {
			int result = fCompare(a[i].row, b[j].row);
			if (result <= 0) {
				RankEntry entry = a[i++];
				if (!wroteAny || lastFromB)
					entry.equal = false;
				*out++ = entry;
				lastFromB = false;
				lastEqualsHeadOfB = result == 0;
			} else {
				RankEntry entry = b[j++];
				if (!wroteAny)
					entry.equal = false;
				else if (!lastFromB)
					entry.equal = lastEqualsHeadOfB;
				*out++ = entry;
				lastFromB = true;
			}
			wroteAny = true;
		}
		if (i < aCount) {
			RankEntry entry = a[i++];
			if (!wroteAny || lastFromB)
				entry.equal = false;
			*out++ = entry;
			out = std::copy(a + i, a + aCount, out);
		} else if (j < bCount) {
			RankEntry entry = b[j++];
			if (!wroteAny)
				entry.equal = false;
			else if (!lastFromB)
				entry.equal = lastEqualsHeadOfB;
			*out++ = entry;
			std::copy(b + j, b + bCount, out);
		}
	}

	// Whether the head of run `first` goes before the head of run `second`: the
	// smaller row, or of two equal rows the one of the earlier run (its positions
	// are earlier). `equal` tells whether the two rows compared equal. An empty run
	// goes after every other.
	bool GoesBefore(int32 first, int32 second, bool* equal) const
	{
		*equal = false;
		bool firstEmpty = fHead[first] == fEnd[first];
		bool secondEmpty = fHead[second] == fEnd[second];
		if (firstEmpty || secondEmpty)
			return !firstEmpty;
		const TBNListItem* a = fEntries[fHead[first]].row;
		const TBNListItem* b = fEntries[fHead[second]].row;
		int result = first < second ? fCompare(a, b) : -fCompare(b, a);
		*equal = result == 0;
		return result < 0 || (result == 0 && first < second);
	}

	// Merges the sorted blocks at once, into order[] and fEqual, through a
	// tournament of their heads (a loser tree): each node keeps the head that lost
	// the match there, and a written head's successor replays only the matches on
	// its way to the root. So the rows compared are the few heads, which stay in
	// the cache, and each entry written brings in one row, asked for ahead, and
	// leaves only its position behind. Each entry learns whether it
	// equals the one written before it: the next head is either the successor of
	// the one written, which knows it from its block, or a head that lost to the
	// one written in a match on its way, which was compared with it there.
	void MergeBlocks(int32 count, int32* order)
	{
		int32 blocks = (count + kRankBlock - 1) / kRankBlock;
		int32 leaves = 1;
		while (leaves < blocks)
			leaves *= 2;
		fHead.resize(leaves);
		fEnd.resize(leaves);
		for (int32 r = 0; r < leaves; r++) {
			fHead[r] = (int32)std::min<int64>(count, (int64)r * kRankBlock);
			fEnd[r] = (int32)std::min<int64>(count, (int64)(r + 1) * kRankBlock);
			if (r >= blocks)
				fHead[r] = fEnd[r] = count;
		}

		// The first tournament, from the leaves up; fWinner holds each node's
		// winner while it is played.
		fLoser.resize(leaves);
		fLoserEqual.resize(leaves);
		fWinner.resize(2 * leaves);
		for (int32 r = 0; r < leaves; r++)
			fWinner[leaves + r] = r;
		for (int32 node = leaves - 1; node >= 1; node--) {
			int32 left = fWinner[2 * node];
			int32 right = fWinner[2 * node + 1];
			bool equal;
			bool leftWins = GoesBefore(left, right, &equal);
			fWinner[node] = leftWins ? left : right;
			fLoser[node] = leftWins ? right : left;
			fLoserEqual[node] = equal;
		}

		int32 champion = fWinner[1];
		bool championEqual = false;
		for (int32 k = 0; k < count; k++) {
			order[k] = fEntries[fHead[champion]++].position;
			fEqual[k] = k > 0 && championEqual;
			if (fHead[champion] + kRowsAhead < fEnd[champion])
				PrefetchRow(fEntries[fHead[champion] + kRowsAhead].row);
			if (fHead[champion] + kEntriesAhead < fEnd[champion])
				__builtin_prefetch(&fEntries[fHead[champion] + kEntriesAhead]);

			// The successor starts out equal to the entry written when its block
			// says so; a head that beats it carries its own relation to that entry.
			int32 candidate = champion;
			bool candidateEqual = fHead[champion] < fEnd[champion]
				&& fEntries[fHead[champion]].equal;
			for (int32 node = (leaves + champion) / 2; node >= 1; node /= 2) {
				bool equal;
				if (GoesBefore(candidate, fLoser[node], &equal)) {
					fLoserEqual[node] = equal;
					continue;
				}
				std::swap(candidate, fLoser[node]);
				bool carried = fLoserEqual[node];
				fLoserEqual[node] = equal;
				candidateEqual = carried;
			}
			champion = candidate;
			championEqual = candidateEqual;
		}
	}

	// Writes the groups of equal entries, in increasing value, each in the order
	// the exchange sort gives it.
	void OrderGroups(int32 count, int32* order)
	{
		fSmaller.Reset(count);
		int32 groupStart = 0;
		for (int32 t = 1; t <= count; t++) {
			if (t < count && fEqual[t])
				continue;
			OrderGroup(order + groupStart, t - groupStart, groupStart);
			groupStart = t;
		}
	}

	// Puts one group's members (their first positions, increasing) in the order the
	// exchange sort gives them, then counts them as smaller rows for the next groups.
	// `smallerCount` rows of the groups before it are counted already.
	void OrderGroup(int32* members, int32 size, int32 smallerCount)
	{
		// A group of one has no order of its own.
		if (size == 1) {
			fSmaller.Add(members[0]);
			return;
		}

		// Replays the walk on a ring that S is read from at `start`: a rotation
		// moves `start` on, an append inserts the row just before `start`. The
		// smaller rows before a member are all counted at positions other than the
		// group's, so those between two members are the difference of their counts.
		fInsertAt.resize(size);
		bool rotated = false;
		int32 start = 0;
		int32 smallerBefore = fSmaller.Before(members[0]);
		for (int32 t = 0; t < size; t++) {
			if (t > 0) {
				int32 smallerHere = fSmaller.Before(members[t]);
				int32 smaller = smallerHere - smallerBefore;
				smallerBefore = smallerHere;
				rotated = rotated || smaller > 0;
				start = (int32)(((int64)start + smaller) % t);
			}
			fInsertAt[t] = start;
			start++;
		}
		int32 trailing = smallerCount - smallerBefore;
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
			fSmaller.Add(members[t]);
	}

	KeyComparison fCompare;
	bool fHasKeys;
	std::vector<RankEntry> fEntries;
	std::vector<RankEntry> fScratch;	// one block
	// Per entry in sorted order: whether it equals the one before it.
	std::vector<uint8> fEqual;
	std::vector<int32> fBounds;
	// The tournament of MergeBlocks: per block its next and its end entry, per
	// node the block whose head lost there and whether it equals the winner.
	std::vector<int32> fHead;
	std::vector<int32> fEnd;
	std::vector<int32> fLoser;
	std::vector<uint8> fLoserEqual;
	std::vector<int32> fWinner;
	PositionSet fSmaller;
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
	SortEveryRow();
	RecordSortedState();
}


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
void
Tabulon::ShowInFullListOrder()
{
	int32 count = fullList.CountItems();
	std::vector<BListItem*> rows;
	rows.reserve(CountItems());
	for (int32 i = 0; i < count; i++) {
		if (i + kRowsAhead < count)
			PrefetchListFields(FullItem(fullList, i + kRowsAhead));
		TBNListItem* item = FullItem(fullList, i);
		item->sortOrderList = &fullList;
		// An item in the full list twice is known by its first place, as a look-up
		// finds it; by then it carries that place.
		int32 recorded = item->fullListIndex;
		if (recorded >= 0 && recorded < i && fullList.ItemAtFast(recorded) == item)
			continue;
		item->fullListIndex = i;
		if (HasItem(item))
			rows.push_back(item);
	}
	fullIndexKnown = count;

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
	std::vector<int32> levelOf;		// per item of the segment, or kNoLevel
	std::vector<int32> nestedLevel;	// per item, or kNoLevel
	std::vector<int32> levelStart;	// per level, into members; one more at the end
	std::vector<int32> members;		// segment indexes, level by level
};


// Finds the levels of the segment of `fullList` from `start` up to the first item
// shallower than the one at `start`, in the one pass that finds where the segment
// ends. A level takes the items of its depth until the first
// shallower item and passes over deeper ones; a carried super-item that is followed
// at once by a deeper item opens a level at that item's depth. An item that no open
// level takes is not carried, nor is what is nested under it.
static void
FindOutlineLevels(const BList& fullList, int32 start, OutlineLevels* levels)
{
	int32 fullCount = fullList.CountItems();
	uint32 firstDepth = FullItem(fullList, start)->outlineLevel;
	levels->levelOf.clear();
	levels->nestedLevel.clear();

	std::vector<uint32> depthOf;	// per level
	std::vector<int32> open;		// the open levels, their depths increasing
	depthOf.push_back(firstDepth);
	open.push_back(0);
	int32 count = 0;
	for (; start + count < fullCount; count++) {
		int32 i = count;
		if (start + i + kRowsAhead < fullCount)
			__builtin_prefetch(&FullItem(fullList, start + i + kRowsAhead)->outlineLevel);
		const TBNListItem* item = FullItem(fullList, start + i);
		uint32 depth = item->outlineLevel;
		if (depth < firstDepth)
			break;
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
void
Tabulon::SortSegment(int32 start, std::vector<void*>* block)
{
	OutlineLevels levels;
	FindOutlineLevels(fullList, start, &levels);

	// Each level in the exchange sort's order.
	int32 levelCount = (int32)levels.levelStart.size() - 1;
	if (sortFunction != NULL && !sortKeys.IsEmpty()) {
		KeyOrders keys = KeyOrdersOf(this);
		ExchangeOrder exchange(sortFunction, keys);
		std::vector<TBNListItem*> items;
		std::vector<int32> order;
		std::vector<int32> sortedMembers;
		int32 memberCount = (int32)levels.members.size();
		int32 asked = 0;	// the rows of the members before it are asked for
		for (int32 l = 0; l < levelCount; l++) {
			int32* members = levels.members.data() + levels.levelStart[l];
			int32 size = levels.levelStart[l + 1] - levels.levelStart[l];
			// Most levels are short and their rows lie apart: the rows of the
			// levels that follow are asked for while this one is sorted.
			int32 wanted = std::min(memberCount,
				levels.levelStart[l + 1] + kLevelRowsAhead);
			for (; asked < wanted; asked++)
				PrefetchRow(FullItem(fullList, start + levels.members[asked]));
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
