// Rows with their key prefixes (TBNListItem::SortPrefix), as a sort holds them: the
// sort compares the prefixes it holds and reads a row only when two prefixes are
// equal, so that most of its comparisons wait for no row.
#ifndef TBN_PREFIXED_ROWS_H
#define TBN_PREFIXED_ROWS_H

#include <stdint.h>

#include <Prefetch.h>

#include "TBNListItem.h"
#include "TBNSortPrefix.h"

// A row and the prefix of the sort's most significant key, turned round for a
// descending key, so that a less prefix always means the row goes first. The
// prefix's `whole` is the pointer's lowest bit, which a row's alignment leaves 0:
// the entry then fills 24 bytes, and a sort's record of it with its position 32.
struct TBNPrefixedRow {
	uint64 high;
	uint64 low;
	uintptr_t rowAndWhole;

	TBNListItem* Row() const
	{
		return reinterpret_cast<TBNListItem*>(rowAndWhole & ~kWholeBit);
	}
	bool Whole() const { return (rowAndWhole & kWholeBit) != 0; }

	// -1, 0 or 1 as this prefix is less than, equal to or greater than the other's.
	int ComparePrefix(const TBNPrefixedRow& other) const
	{
		if (high != other.high)
			return high < other.high ? -1 : 1;
		if (low != other.low)
			return low < other.low ? -1 : 1;
		return 0;
	}

	static constexpr uintptr_t kWholeBit = 1;
};

// A row's prefix is made from its fields and, mostly, a text of its own that lies
// near it: the rows this many places ahead are asked for, far enough that each has
// come from memory, and the text after it, by the time its turn comes.
static constexpr int32 kPrefixRowsAhead = 16;

// Fills prefixed[t] with rowAt(t) (a TBNListItem*) and its prefix for `function` on
// `columnIndex`, for t from 0 to count - 1: the rows are read once each in that
// order, some ahead of their turn. False when a row gives no prefix, or the rows'
// prefixes are of different families: the rows must then be compared as they are.
// COST: one SortPrefix call per row.
template <typename RowAt>
bool
TBNPrefixRows(SortFunction function, int32 columnIndex, bool descending, int32 count,
	const RowAt& rowAt, TBNPrefixedRow* prefixed)
{
	const void* family = NULL;
	for (int32 t = 0; t < count; t++) {
		if (t + kPrefixRowsAhead < count) {
			const char* ahead =
				reinterpret_cast<const char*>(rowAt(t + kPrefixRowsAhead));
			kit_prefetch(ahead);
			kit_prefetch(ahead + sizeof(TBNListItem));
		}
		const TBNListItem* row = rowAt(t);
		TBNSortPrefix prefix;
		if (!row->SortPrefix(function, columnIndex, &prefix))
			return false;
		if (t == 0)
			family = prefix.family;
		else if (prefix.family != family)
			return false;
		uintptr_t address = reinterpret_cast<uintptr_t>(row);
		prefixed[t] = TBNPrefixedRow {descending ? ~prefix.high : prefix.high,
			descending ? ~prefix.low : prefix.low,
			prefix.whole ? address | TBNPrefixedRow::kWholeBit : address};
	}
	return true;
}

#endif
