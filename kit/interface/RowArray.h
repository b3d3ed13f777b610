// The rows of a list view in order, in one array with a gap where the last change
// was made. A change moves the gap to its place first, so the rows between the
// last change and this one move, not every row after it: changes that follow one
// another down the list (an outline opened or closed folder after folder) move
// each row about once in all.
// Beside each row the array keeps a copy of the row's quiet flag
// (BListItem::IsQuiet), one byte a row laid out as the rows are, so that a walk
// can pass over quiet rows reading a byte each, not the rows.
#ifndef KIT_ROW_ARRAY_H
#define KIT_ROW_ARRAY_H

#include <ListItem.h>
#include <SupportDefs.h>

#include <vector>

class RowArray {
public:
	RowArray();

	int32 Count() const { return fCount; }
	BListItem* At(int32 index) const
	{
		return fSlots[index < fGapStart ? index : index + fGapSize];
	}
	// NULL outside the array.
	BListItem* ItemAt(int32 index) const
	{
		return index >= 0 && index < fCount ? At(index) : NULL;
	}
	// The rows from index on that lie in one piece, before or after the gap, and
	// in *count how many they are; NULL and 0 outside the array.
	BListItem* const* Run(int32 index, int32* count) const
	{
		if (index < 0 || index >= fCount) {
			*count = 0;
			return NULL;
		}
		if (index < fGapStart) {
			*count = fGapStart - index;
			return fSlots.data() + index;
		}
		*count = fCount - index;
		return fSlots.data() + index + fGapSize;
	}
	// The quiet flags of the rows that Run gives, in the same order.
	const uint8* QuietRun(int32 index, int32* count) const
	{
		BListItem* const* run = Run(index, count);
		return run == NULL ? NULL : fQuiet.data() + (run - fSlots.data());
	}
	void Set(int32 index, BListItem* item)
	{
		int32 slot = index < fGapStart ? index : index + fGapSize;
		fSlots[slot] = item;
		fQuiet[slot] = item->IsQuiet();
	}
	// Copies the row's quiet flag anew after the row changed it.
	void QuietChanged(int32 index)
	{
		int32 slot = index < fGapStart ? index : index + fGapSize;
		fQuiet[slot] = fSlots[slot]->IsQuiet();
	}

	// Puts newCount rows in place of the count rows from index on; false, with
	// nothing changed, when the run is not inside the array or no memory is left.
	bool Replace(int32 index, int32 count, BListItem* const* items, int32 newCount);
	void Clear();

private:
	void MoveGap(int32 to);
	bool Widen(int32 gapSize);

	std::vector<BListItem*> fSlots; // the rows, with fGapSize free slots at fGapStart
	std::vector<uint8> fQuiet; // each slot's row's quiet flag
	int32 fCount;
	int32 fGapStart;
	int32 fGapSize;
};

#endif
