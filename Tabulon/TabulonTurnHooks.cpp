// Tabulon, the hooks before a super-item turns: WillExpand and WillCollapse, asked
// by Expand and Collapse for their item and by ExpandAll and CollapseAll for every
// super-item of the subtree that is about to change.
//
// A hook may change the list in any way, so after each one the walk looks again:
// the list is followed through its life token (TBNLife.h), the subtree's item and
// the asked item are found again by pointer alone (a removed item may have been
// deleted), and the walk goes on after the asked item's new place, so that what the
// hook nested under it is asked about next. A hook that sorts may move items the walk has not reached in
// front of it; so after a pass in which a hook changed the list the walk goes over
// the subtree again, and the set of the items asked keeps each to one question.
#include "Tabulon.h"

#include "TBNListItem.h"
#include "engines/TBNTurnAnswers.h"
#include "engines/TabulonEngines.h"

// Whether the item is in this list, found by pointer alone.
bool
Tabulon::Holds(TBNListItem* item)
{
	return hierarchical ? fullList.HasItem(item) : HasItem(item);
}

bool
Tabulon::WillExpand(TBNListItem*)
{
	return true;
}

bool
Tabulon::WillCollapse(TBNListItem*)
{
	return true;
}

// Asks the hook for Expand or Collapse: false when it refused, or when the list or
// the item (one that was in the list) is gone after it.
bool
Tabulon::AskTurnHook(TBNListItem* item, bool expanded)
{
	if (item == NULL || item->IsExpanded() == expanded)
		return true;
	// Before the hook the item may be read; after it, only compared.
	const bool listed =
		hierarchical ? engines->outline.IndexOf(item) >= 0 : IndexOf(item) >= 0;
	const int32 countBefore = hierarchical ? fullList.CountItems() : CountItems();
	const uint64 rowsBefore = RowsChangeCount();
	TBNLife::Watch watch(life);
	const bool agreed = expanded ? WillExpand(item) : WillCollapse(item);
	if (!watch.Holds() || !agreed)
		return false;
	// A hook that changed neither the items nor the rows took nothing out.
	const int32 countAfter = hierarchical ? fullList.CountItems() : CountItems();
	if (!listed || (countAfter == countBefore && RowsChangeCount() == rowsBefore))
		return true;
	return Holds(item);
}

// The walk of TurnAll: false when the list or the subtree's item is gone, and
// nothing may be touched any more.
bool
Tabulon::AskTurnHooks(TBNListItem* item, bool expanded, TBNTurnAnswers* answers)
{
	TBNLife::Watch watch(life);
	std::unordered_set<const TBNListItem*> asked;
	// The items in outline order: the full list, or a flat list's rows, looked up
	// by pointer alone.
	auto count = [this]() { return hierarchical ? fullList.CountItems() : CountItems(); };
	auto at = [this](int32 index) {
		return static_cast<TBNListItem*>(
			hierarchical ? fullList.ItemAtFast(index) : ItemAt(index));
	};
	auto indexOf = [this](TBNListItem* entry) {
		return hierarchical ? fullList.IndexOf(entry) : IndexOf(entry);
	};
	// Where the subtree lies now; false when its item is no longer in the list.
	int32 begin = 0;
	int32 end = 0;
	auto findSubtree = [&]() {
		begin = item != NULL ? indexOf(item) : 0;
		if (begin < 0)
			return false;
		end = item == NULL ? count()
			: hierarchical ? begin + 1 + engines->outline.NestedCount(begin)
						   : begin + 1;
		return true;
	};
	// Outside the list only the item's flags change.
	if (!findSubtree())
		return true;
	bool changed = true;
	while (changed) {
		changed = false;
		for (int32 i = begin; i < end; i++) {
			TBNListItem* entry = at(i);
			const bool holds = hierarchical && i + 1 < count()
				&& at(i + 1)->outlineLevel > entry->outlineLevel;
			if (!(holds || entry->isSuperItem || entry == item)
				|| entry->IsExpanded() == expanded || !asked.insert(entry).second)
				continue;
			const int32 countBefore = count();
			const uint64 rowsBefore = RowsChangeCount();
			const bool agreed = expanded ? WillExpand(entry) : WillCollapse(entry);
			if (!watch.Holds())
				return false;
			if (!agreed) {
				answers->refused.insert(entry);
				// Nothing turns when the subtree's own item stays.
				if (entry == item)
					return true;
			}
			// A hook that left the items and the rows as they were changed nothing
			// the walk knows of.
			if (count() == countBefore && RowsChangeCount() == rowsBefore
				&& at(i) == entry)
				continue;
			changed = true;
			if (!findSubtree())
				return false;
			// On after the entry's new place, or from its old one when it went.
			const int32 now = i < count() && at(i) == entry ? i : indexOf(entry);
			i = now >= 0 ? now : i - 1;
		}
	}
	return true;
}
