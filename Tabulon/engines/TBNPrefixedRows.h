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
		return TBNSortPrefix::CompareHalves(high, low, other.high, other.low);
	}

	static constexpr uintptr_t kWholeBit = 1;
};

// A row by its index and the first twelve bytes of its prefix, as a flat list's
// sort holds it: sixteen bytes, a third less than TBNPrefixedRow. Two entries
// whose twelve bytes are equal decide nothing unless both are `Whole`: the row's
// prefix was whole and its last four bytes zero, so that the two sixteen-byte
// prefixes are equal and whole too. The index takes 31 bits, the whole bit the
// last: a list numbers its rows in an int32.
struct TBNPrefixedIndex {
	uint64 high;
	uint32 low;
	uint32 indexAndWhole;

	// The entry of `row` at `index` (at most INT32_MAX), from its TBNPrefixedRow.
	static TBNPrefixedIndex Of(const TBNPrefixedRow& row, int32 index)
	{
		bool whole = row.Whole() && (uint32)row.low == 0;
		return TBNPrefixedIndex {row.high, (uint32)(row.low >> 32),
			(uint32)index | (whole ? kWholeBit : 0)};
	}

	int32 Index() const { return (int32)(indexAndWhole & ~kWholeBit); }
	bool Whole() const { return (indexAndWhole & kWholeBit) != 0; }

	// -1, 0 or 1 as this prefix is less than, equal to or greater than the other's.
	int ComparePrefix(const TBNPrefixedIndex& other) const
	{
		return TBNSortPrefix::CompareHalves(high, low, other.high, other.low);
	}

	static constexpr uint32 kWholeBit = 0x80000000u;
};

// Takes the prefixes of rows one after another, for `function` on `columnIndex`,
// turned round for a descending key, while all the rows give one and of one family.
class TBNRowPrefixer {
public:
	// A row's prefix is made from its fields and, mostly, from texts that follow it
	// in memory: a walk that takes prefixes asks for this many bytes of a row, from
	// its start, some rows ahead of its turn.
	static constexpr size_t kRowBytes = 8 * kit_cache_line_size;

	TBNRowPrefixer(SortFunction function, int32 columnIndex, bool descending)
		: fFunction(function),
		  fColumnIndex(columnIndex),
		  fDescending(descending)
	{
	}

	// Asks for what Take will read of a row.
	static void Fetch(const TBNListItem* row)
	{
		const char* bytes = reinterpret_cast<const char*>(row);
		for (size_t offset = 0; offset < kRowBytes; offset += kit_cache_line_size)
			kit_prefetch(bytes + offset);
	}

	// The row with its prefix; false when it gives none or one of another family
	// than the rows before it, and then the rows must be compared as they are.
	bool Take(const TBNListItem* row, TBNPrefixedRow* entry)
	{
		TBNSortPrefix prefix;
		if (!row->SortPrefix(fFunction, fColumnIndex, &prefix))
			return false;
		if (!fTaken) {
			fFamily = prefix.family;
			fTaken = true;
		} else if (prefix.family != fFamily)
			return false;
		uintptr_t address = reinterpret_cast<uintptr_t>(row);
		*entry = TBNPrefixedRow {fDescending ? ~prefix.high : prefix.high,
			fDescending ? ~prefix.low : prefix.low,
			prefix.whole ? address | TBNPrefixedRow::kWholeBit : address};
		return true;
	}

private:
	SortFunction fFunction;
	int32 fColumnIndex;
	bool fDescending;
	bool fTaken = false;
	const void* fFamily = NULL;
};

// Hands put(t, entry) rowAt(t) (a TBNListItem*) with its prefix, for t from 0 to
// count - 1: the rows are read once each in that order, some ahead of their turn.
// False when TBNRowPrefixer::Take is.
// COST: one SortPrefix call per row.
template <typename RowAt, typename Put>
bool
TBNPrefixEachRow(TBNRowPrefixer prefixer, int32 count, const RowAt& rowAt, const Put& put)
{
	// Far enough ahead that a row has come from memory when its turn comes.
	const int32 kRowsAhead = 16;
	for (int32 t = 0; t < count; t++) {
		if (t + kRowsAhead < count)
			TBNRowPrefixer::Fetch(rowAt(t + kRowsAhead));
		TBNPrefixedRow entry;
		if (!prefixer.Take(rowAt(t), &entry))
			return false;
		put(t, entry);
	}
	return true;
}

// Fills prefixed[t] with rowAt(t) and its prefix, as TBNPrefixEachRow.
template <typename RowAt>
bool
TBNPrefixRows(TBNRowPrefixer prefixer, int32 count, const RowAt& rowAt,
	TBNPrefixedRow* prefixed)
{
	return TBNPrefixEachRow(prefixer, count, rowAt,
		[prefixed](int32 t, const TBNPrefixedRow& entry) { prefixed[t] = entry; });
}

#endif
