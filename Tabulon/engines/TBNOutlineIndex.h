// The outline's bookkeeping over a list's `fullList` (every item in outline order,
// each super-item directly followed by everything nested under it): where an item
// stands, what is nested under it, and the path down to the last item, kept so
// that the common operations cost in proportion to what they change.
//
// Each item carries the outline's serial number and its full-list index as last
// recorded (TBNRowAccess); the indexes before the known mark are exact, and a
// look-up past it numbers the items again up to the one it looks for, so that a
// look-up costs in proportion to the items that changes moved, once for each of
// them. Every change of the full list goes through this object, which keeps both
// true.
#ifndef TBN_OUTLINE_INDEX_H
#define TBN_OUTLINE_INDEX_H

#include <List.h>
#include <SupportDefs.h>

#include <vector>

class BListItem;
class TBNListItem;

// The item at an index of a full list, which holds nothing but rows; the index must
// be in range.
inline TBNListItem*
FullItem(const BList& fullList, int32 index)
{
	return static_cast<TBNListItem*>(fullList.ItemAtFast(index));
}

class TBNOutlineIndex {
public:
	explicit TBNOutlineIndex(BList* fullList);

	// The full-list index of an item, -1 when it is not in this outline.
	// COST: amortized over the items that changes moved since they were numbered.
	int32 IndexOf(const TBNListItem* item) const;
	// The number of items nested under the item at a full-list index, at any depth.
	// COST: grows with the size of the subtree.
	int32 NestedCount(int32 fullIndex) const;
	// The items nested under the item at a full-list index that show when it is
	// expanded, in order, appended to rows: each collapsed item among them shows
	// only its own row. That holds for an item without the super-item flag too:
	// what is nested under it was hidden when it went in, and stays hidden until
	// the item itself is expanded. COST: grows with the size of the subtree.
	void ShownUnder(int32 fullIndex, std::vector<BListItem*>* rows) const;
	// The items of a run of the full list, [begin, end), that show when the run's
	// own level shows: each item, less what lies nested under a collapsed one.
	// COST: grows with the length of the run.
	void ShownIn(int32 begin, int32 end, std::vector<BListItem*>* rows) const;

	// Whether an item of the outline is on the path down to the last item, so that
	// the items nested under it run to the end of the full list.
	bool OnOpenPath(const TBNListItem* item);
	// The super-item of an item about to be appended at the given level: the
	// deepest item of the path down to the last item whose level is lower. Leaves
	// the path ending at that super-item, ready for the new item.
	TBNListItem* AppendedSuperitem(uint32 level);

	// Inserts an item into the full list and records its place; the items after
	// it are numbered again when they are next looked up. An append extends the
	// path down to the last item (AppendedSuperitem has cut it back to the new
	// item's super-item). False, with nothing changed, when the list refuses.
	bool Insert(TBNListItem* item, int32 index);
	// Inserts a run of items at an index in one change; false, with nothing
	// changed, when the list refuses.
	bool InsertRun(TBNListItem* const* items, int32 count, int32 index);
	// Takes a run out of the full list.
	void Take(int32 index, int32 count);
	// Empties the full list.
	void Empty();

	// After the full list was reordered in place: records each item's new index,
	// walking the list from the start. False for an item that stands earlier in
	// the list already (an item in the full list twice is known by its first
	// place, as a look-up finds it); Renumbered() then ends the walk.
	bool Renumber(TBNListItem* item, int32 index);
	void Renumbered();

private:
	// Makes the path the one down to the last item of the full list: the item and
	// its super-items, outermost first.
	void FindOpenPath();
	static uint64 NewSerial();

	BList* fFullList;
	// This outline's mark in its items, unique among all the lists a program makes.
	uint64 fSerial;
	// Items 0 .. fKnown - 1 of the full list carry their exact index.
	mutable int32 fKnown;
	// The last item of the full list and its super-items, outermost first, so that
	// an appended item finds its super-item without a scan; empty when not known.
	std::vector<TBNListItem*> fOpenPath;
};

#endif
