// The outline's bookkeeping over `fullList`; see TBNOutlineIndex.h.
#include "TBNOutlineIndex.h"

#include <Prefetch.h>

#include <algorithm>
#include <atomic>

#include "TBNListItem.h"
#include "TBNRowAccess.h"

// Serial numbers of outlines; 0 marks an item that is in no outline.
static std::atomic<uint64> sNextOutlineSerial(1);

// A walk over the full list in order asks for the item this many places ahead, so
// that it has come from memory when the walk reaches it.
static const int32 kItemsAhead = 16;

TBNOutlineIndex::TBNOutlineIndex(BList* fullList)
	: fFullList(fullList),
	  fSerial(NewSerial()),
	  fKnown(0)
{
}

uint64
TBNOutlineIndex::NewSerial()
{
	return sNextOutlineSerial++;
}

int32
TBNOutlineIndex::IndexOf(const TBNListItem* item) const
{
	const BList& fullList = *fFullList;
	if (item == NULL || TBNRowAccess::FullListSerial(item) != fSerial)
		return -1;
	int32 recorded = TBNRowAccess::FullListIndex(item);
	if (recorded >= 0 && recorded < fKnown && fullList.ItemAtFast(recorded) == item)
		return recorded;
	// The items before fKnown carry their exact index, so the item is further on,
	// unless the full list was reordered in place (as a sort does): then every
	// item is numbered again from the start.
	int32 count = fullList.CountItems();
	for (int32 pass = 0; pass < 2; pass++) {
		while (fKnown < count) {
			TBNListItem* candidate = FullItem(fullList, fKnown);
			TBNRowAccess::FullListIndex(candidate) = fKnown++;
			if (candidate == item)
				return TBNRowAccess::FullListIndex(candidate);
		}
		fKnown = 0;
	}
	return -1;
}

int32
TBNOutlineIndex::NestedCount(int32 fullIndex) const
{
	const BList& fullList = *fFullList;
	int32 count = fullList.CountItems();
	uint32 level = FullItem(fullList, fullIndex)->outlineLevel;
	int32 end = fullIndex + 1;
	while (end < count && FullItem(fullList, end)->outlineLevel > level)
		end++;
	return end - fullIndex - 1;
}

void
TBNOutlineIndex::ShownIn(int32 begin, int32 end, std::vector<BListItem*>* rows) const
{
	const BList& fullList = *fFullList;
	int32 i = begin;
	while (i < end) {
		TBNListItem* entry = FullItem(fullList, i);
		rows->push_back(entry);
		i++;
		if (!entry->IsExpanded()) {
			while (i < end && FullItem(fullList, i)->outlineLevel > entry->outlineLevel)
				i++;
		}
	}
}

void
TBNOutlineIndex::ShownUnder(int32 fullIndex, std::vector<BListItem*>* rows) const
{
	const BList& fullList = *fFullList;
	int32 count = fullList.CountItems();
	uint32 level = FullItem(fullList, fullIndex)->outlineLevel;
	int32 i = fullIndex + 1;
	while (i < count && FullItem(fullList, i)->outlineLevel > level) {
		// The walk reads each item once, in order: its line is asked for early.
		if (i + kItemsAhead < count)
			kit_prefetch(fullList.ItemAtFast(i + kItemsAhead));
		TBNListItem* nested = FullItem(fullList, i);
		rows->push_back(nested);
		i++;
		if (!nested->IsExpanded()) {
			while (
				i < count && FullItem(fullList, i)->outlineLevel > nested->outlineLevel)
				i++;
		}
	}
}

void
TBNOutlineIndex::FindOpenPath()
{
	const BList& fullList = *fFullList;
	int32 count = fullList.CountItems();
	if (count == 0)
		fOpenPath.clear();
	else if (fOpenPath.empty() || fOpenPath.back() != fullList.ItemAtFast(count - 1)) {
		// Gather the path again, scanning back from the last item over the items
		// nested deeper than the path so far.
		fOpenPath.clear();
		TBNListItem* last = FullItem(fullList, count - 1);
		fOpenPath.push_back(last);
		uint32 pathLevel = last->outlineLevel;
		for (int32 i = count - 2; i >= 0 && pathLevel > 0; i--) {
			TBNListItem* candidate = FullItem(fullList, i);
			if (candidate->outlineLevel < pathLevel) {
				fOpenPath.push_back(candidate);
				pathLevel = candidate->outlineLevel;
			}
		}
		std::reverse(fOpenPath.begin(), fOpenPath.end());
	}
}

bool
TBNOutlineIndex::OnOpenPath(const TBNListItem* item)
{
	FindOpenPath();
	// The levels along the path grow from its start to its end.
	auto place = std::lower_bound(fOpenPath.begin(), fOpenPath.end(), item->outlineLevel,
		[](const TBNListItem* entry, uint32 level) {
			return entry->outlineLevel < level;
		});
	return place != fOpenPath.end() && *place == item;
}

TBNListItem*
TBNOutlineIndex::AppendedSuperitem(uint32 level)
{
	FindOpenPath();
	while (!fOpenPath.empty() && fOpenPath.back()->outlineLevel >= level)
		fOpenPath.pop_back();
	return fOpenPath.empty() ? NULL : fOpenPath.back();
}

bool
TBNOutlineIndex::Insert(TBNListItem* item, int32 index)
{
	bool appended = index == fFullList->CountItems();
	if (!fFullList->AddItem(item, index))
		return false;
	TBNRowAccess::FullListSerial(item) = fSerial;
	TBNRowAccess::FullListIndex(item) = index;
	if (fKnown >= index)
		fKnown = appended && fKnown == index ? index + 1 : index;
	// An item anywhere but at the end may change the super-items of the items
	// after it.
	if (appended)
		fOpenPath.push_back(item);
	else
		fOpenPath.clear();
	return true;
}

bool
TBNOutlineIndex::InsertRun(TBNListItem* const* items, int32 count, int32 index)
{
	BList block(count);
	for (int32 i = 0; i < count; i++)
		block.AddItem(items[i]);
	if (!fFullList->AddList(&block, index))
		return false;
	for (int32 i = 0; i < count; i++) {
		TBNRowAccess::FullListSerial(items[i]) = fSerial;
		TBNRowAccess::FullListIndex(items[i]) = index + i;
	}
	// The items before the run keep their indexes and the run's are exact; those
	// after it are numbered again when they are next looked up.
	if (fKnown >= index)
		fKnown = index + count;
	fOpenPath.clear();
	return true;
}

void
TBNOutlineIndex::Take(int32 index, int32 count)
{
	for (int32 i = index; i < index + count; i++)
		TBNRowAccess::FullListSerial(FullItem(*fFullList, i)) = 0;
	fFullList->RemoveItems(index, count);
	fKnown = std::min(fKnown, index);
	fOpenPath.clear();
}

void
TBNOutlineIndex::Empty()
{
	for (int32 i = 0; i < fFullList->CountItems(); i++)
		TBNRowAccess::FullListSerial(FullItem(*fFullList, i)) = 0;
	fFullList->MakeEmpty();
	fKnown = 0;
	fOpenPath.clear();
}

bool
TBNOutlineIndex::Renumber(TBNListItem* item, int32 index)
{
	int32 recorded = TBNRowAccess::FullListIndex(item);
	if (recorded >= 0 && recorded < index && fFullList->ItemAtFast(recorded) == item)
		return false;
	TBNRowAccess::FullListIndex(item) = index;
	return true;
}

void
TBNOutlineIndex::Renumbered()
{
	fKnown = fFullList->CountItems();
}
