// What a list remembers of its latest work; see TBNListMemos.h.
#include "TBNListMemos.h"

#include <typeinfo>

double
TBNRowsHeight::Of(const Tabulon* list)
{
	// The platform counts every change of the rows and of any row height, so an
	// unchanged pair of counts means the same heights in the same order: the sum
	// kept is the very sum the loop would give again.
	uint64 rowChanges = list->RowsChangeCount();
	uint64 heightChanges = BListItem::HeightChangeCount();
	if (fKnown && rowChanges == fRowChanges && heightChanges == fHeightChanges)
		return fHeight;

	// Each row is Height() + 1 pixels tall; the bottom edge is the last row's.
	double height = 0.0;
	int32 rows = list->CountItems();
	for (int32 i = 0; i < rows; i++)
		height += list->ItemAt(i)->Height() + 1;
	if (rows > 0)
		height -= 1;

	fHeight = height;
	fKnown = true;
	fRowChanges = rowChanges;
	fHeightChanges = heightChanges;
	return height;
}

void
TBNSortedState::Record(const Tabulon* list)
{
	fKnown = true;
	fFunction = list->sortFunction;
	fRowsChanges = list->RowsChangeCount();
	fFullCount = list->fullList.CountItems();
	fKeys.clear();
	for (int32 k = 0; k < list->sortKeys.CountItems(); k++) {
		const TBNColumn* key =
			static_cast<const TBNColumn*>(list->sortKeys.ItemAtFast(k));
		fKeys.push_back(std::make_pair(key, key->sortMode));
	}
}

bool
TBNSortedState::Holds(const Tabulon* list) const
{
	if (!fKnown || typeid(*list) != typeid(Tabulon) || fFunction != list->sortFunction
		|| fRowsChanges != list->RowsChangeCount()
		|| fFullCount != list->fullList.CountItems()
		|| fKeys.size() != (size_t)list->sortKeys.CountItems())
		return false;
	for (int32 k = 0; k < list->sortKeys.CountItems(); k++) {
		const TBNColumn* key =
			static_cast<const TBNColumn*>(list->sortKeys.ItemAtFast(k));
		if (fKeys[k].first != key || fKeys[k].second != key->sortMode)
			return false;
	}
	return true;
}
