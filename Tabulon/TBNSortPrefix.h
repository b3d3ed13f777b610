// The comparison a list sorts by, and the short key prefix a row may give for it so
// that a sort orders most rows without reading them again.
#ifndef TBN_SORT_PREFIX_H
#define TBN_SORT_PREFIX_H

#include <SupportDefs.h>

class TBNListItem;

// Compares two rows on one column (its creation-order index): negative when the
// first goes before the second in ascending order, positive after, 0 when equal.
typedef int (*SortFunction)(const TBNListItem* first, const TBNListItem* second,
	int32 columnIndex);

// The first bytes of a row's sort key for one column (TBNListItem::SortPrefix):
// sixteen bytes, byte 0 the most significant of `high` and byte 8 of `low`, a key
// shorter than that filled with zero bytes. Two prefixes compare as the unsigned
// 128-bit numbers high:low.
//
// The prefixes of a column must agree with the SortFunction they were given for,
// for any two rows of the list that give one:
// - a prefix less than the other's: the function orders the first row before the
//   second (negative, and positive with the rows exchanged);
// - equal prefixes decide nothing, and the list asks the function, unless both are
//   `whole`: the key ends within the sixteen bytes and the function finds the two
//   rows equal on the column (0);
// - rows compare by their prefixes only among rows of the same `family`: a row class
//   whose rows may order a column in more than one way (a collator set on some rows
//   only) names the way, and a list whose rows name different ones sorts without
//   prefixes.
// The list asks for prefixes during a sort, as it calls the SortFunction: the hook
// reads the row and changes nothing of it or of the list.
// A row that breaks these rules is the program's fault: the list does not look for
// it, and its rows then come out in an order of no particular meaning (the list
// stays whole).
struct TBNSortPrefix {
	uint64 high = 0;
	uint64 low = 0;
	bool whole = false;
	const void* family = NULL;

	// Puts the key's bytes in, at most sixteen of them; `whole` when that is all of
	// the key.
	void SetBytes(const unsigned char* bytes, size_t length)
	{
		high = low = 0;
		whole = length <= kBytes;
		size_t used = whole ? length : kBytes;
		for (size_t i = 0; i < used; i++) {
			uint64& half = i < kHalfBytes ? high : low;
			half |= (uint64)bytes[i] << (8 * (kHalfBytes - 1 - i % kHalfBytes));
		}
	}

	// -1, 0 or 1 as this prefix is less than, equal to or greater than the other.
	int Compare(const TBNSortPrefix& other) const
	{
		return CompareHalves(high, low, other.high, other.low);
	}

	// The same for prefixes held as their two halves.
	static int CompareHalves(uint64 high, uint64 low, uint64 otherHigh, uint64 otherLow)
	{
		if (high != otherHigh)
			return high < otherHigh ? -1 : 1;
		if (low != otherLow)
			return low < otherLow ? -1 : 1;
		return 0;
	}

	static constexpr size_t kBytes = 16;
	static constexpr size_t kHalfBytes = 8;
};

#endif
