// RowArray: the rows before the gap lie at their own index, the rows after it
// fGapSize slots further on.
#include "RowArray.h"

#include <string.h>

#include <algorithm>
#include <new>

// The gap grows to at least this many slots, and to the array's length, when it is
// too small, so that growing stays linear over many changes.
static const int32 kSmallestGap = 16;

RowArray::RowArray()
	: fCount(0),
	  fGapStart(0),
	  fGapSize(0)
{
}

bool
RowArray::Replace(int32 index, int32 count, BListItem* const* items, int32 newCount)
{
	if (index < 0 || count < 0 || newCount < 0 || index > fCount - count
		|| newCount - count > INT32_MAX - fCount)
		return false;
	if (newCount > count + fGapSize && !Widen(newCount - count))
		return false;
	// The run goes into the gap, and the new rows come out of it.
	MoveGap(index + count);
	fGapStart = index;
	fGapSize += count;
	if (newCount > 0)
		memcpy(&fSlots[fGapStart], items, newCount * sizeof(BListItem*));
	for (int32 i = 0; i < newCount; i++)
		fQuiet[fGapStart + i] = items[i]->IsQuiet();
	fGapStart += newCount;
	fGapSize -= newCount;
	fCount += newCount - count;
	return true;
}

void
RowArray::Clear()
{
	fGapStart = 0;
	fGapSize = (int32)fSlots.size();
	fCount = 0;
}

void
RowArray::MoveGap(int32 to)
{
	BListItem** slots = fSlots.data();
	uint8* quiet = fQuiet.data();
	if (to < fGapStart) {
		memmove(slots + to + fGapSize, slots + to, (fGapStart - to) * sizeof(BListItem*));
		memmove(quiet + to + fGapSize, quiet + to, fGapStart - to);
	} else if (to > fGapStart) {
		memmove(slots + fGapStart, slots + fGapStart + fGapSize,
			(to - fGapStart) * sizeof(BListItem*));
		memmove(quiet + fGapStart, quiet + fGapStart + fGapSize, to - fGapStart);
	}
	fGapStart = to;
}

// Makes the gap hold at least gapSize slots.
bool
RowArray::Widen(int32 gapSize)
{
	int64 wanted = std::max<int64>({gapSize, kSmallestGap, fCount});
	int64 total = fCount + wanted;
	if (total > INT32_MAX)
		total = INT32_MAX;
	if (total - fCount < gapSize)
		return false;
	std::vector<BListItem*> slots;
	std::vector<uint8> quiet;
	try {
		slots.resize(total);
		quiet.resize(total);
	} catch (const std::bad_alloc&) {
		return false;
	}
	int32 after = fCount - fGapStart;
	int32 newGap = (int32)(total - fCount);
	std::copy(fSlots.begin(), fSlots.begin() + fGapStart, slots.begin());
	std::copy(fSlots.end() - after, fSlots.end(), slots.begin() + fGapStart + newGap);
	std::copy(fQuiet.begin(), fQuiet.begin() + fGapStart, quiet.begin());
	std::copy(fQuiet.end() - after, fQuiet.end(), quiet.begin() + fGapStart + newGap);
	fSlots.swap(slots);
	fQuiet.swap(quiet);
	fGapSize = newGap;
	return true;
}
