// Dragging rows: the list's side of TBNRowDrag (the press, the release, the
// marker's drawing, the hooks' defaults) and MoveRows, the block move.
//
// MoveRows takes the moved rows' blocks (each row with what it holds) out of the
// full list in one pass, puts them in at the place with their levels shifted, and
// gives the visible rows their new order in one change: ReorderRows when the same
// rows stay visible (the selection stays with them), or one ReplaceRows of the span
// they left when they went into a closed folder (which then takes the selection).
#include "Tabulon.h"

#include <Message.h>
#include <Window.h>

#include <stdint.h>

#include <unordered_set>
#include <vector>

#include "TBNEditSession.h"
#include "TBNListItem.h"
#include "TBNRowDrag.h"
#include "engines/TabulonEngines.h"

TBNRowDrag*
Tabulon::RowDrag()
{
	if (rowDrag == NULL)
		rowDrag = new TBNRowDrag(this);
	return rowDrag;
}

bool
Tabulon::PressBegins(int32 index, BPoint where)
{
	int32 clicks = 1;
	int64 when = system_time();
	int32 held = 0;
	if (BMessage* message = Window() != NULL ? Window()->CurrentMessage() : NULL) {
		message->FindInt32("clicks", &clicks);
		message->FindInt64("when", &when);
		message->FindInt32("modifiers", &held);
	}
	if (editSession != NULL)
		editSession->ListPressed(index, where, when, clicks);
	TBNListItem* row = static_cast<TBNListItem*>(ItemAt(index));
	if (row != NULL && row->isSuperItem && row->expanderButtonRect.Contains(where))
		return false;
	if ((listFlags & TBN_DRAG_ROWS) == 0 && rowDrag == NULL)
		return false;
	if (!RowDrag()->Pressed(index, where, clicks, (uint32)held))
		return false;
	MakeFocus(true);
	return true;
}

void
Tabulon::MouseUp(BPoint where)
{
	bool dragged = rowDrag != NULL && rowDrag->Released();
	if (editSession != NULL)
		editSession->ListReleased(dragged);
	BListView::MouseUp(where);
}

// #pragma mark - the hooks' defaults

namespace {

// The rows a drag of this list carries, or false for another list's drag.
bool
OwnRows(const Tabulon* list, const BMessage* drag, BList* rows)
{
	void* source = NULL;
	if (drag == NULL || drag->what != TBN_ROWS_DRAG
		|| drag->FindPointer("source", &source) != B_OK || source != list)
		return false;
	void* row;
	for (int32 i = 0; drag->FindPointer("row", i, &row) == B_OK; i++)
		rows->AddItem(row);
	return true;
}

} // namespace

bool
Tabulon::AcceptsRowDrop(const BMessage* drag, int32 index, drop_position position)
{
	BList rows;
	if (!OwnRows(this, drag, &rows))
		return false;
	// What MoveRows would refuse, found without moving anything.
	std::vector<TBNListItem*> order;
	return PlanMove(&rows, index, position, &order);
}

void
Tabulon::RowsDropped(const BMessage* drag, int32 index, drop_position position)
{
	BList rows;
	if (OwnRows(this, drag, &rows))
		MoveRows(&rows, index, position);
}

// #pragma mark - the block move

bool
Tabulon::PlanMove(const BList* rows, int32 index, drop_position position,
	std::vector<TBNListItem*>* order,
	std::vector<std::pair<TBNListItem*, uint32>>* levels)
{
	int32 count = CountItems();
	if (rows == NULL || rows->CountItems() == 0 || index < 0 || index > count
		|| (position == TBN_DROP_INTO && index == count))
		return false;
	// In an outline the full list moves; in a flat list the rows.
	const int32 total = hierarchical ? fullList.CountItems() : count;
	auto itemAt = [this](int32 i) {
		return static_cast<TBNListItem*>(
			hierarchical ? fullList.ItemAtFast(i) : ItemAt(i));
	};

	// The place: the row at the index (none at the end), which must stay.
	TBNListItem* target = static_cast<TBNListItem*>(ItemAt(index));
	if (position == TBN_DROP_INTO && !target->isSuperItem)
		return false;
	int32 baseLevel = 0;
	if (hierarchical && target != NULL)
		baseLevel = int32(target->outlineLevel) + (position == TBN_DROP_INTO ? 1 : 0);

	// The given rows are found by address alone, so that a row that is not in
	// the list is refused before anything of it is read. Each row not under an
	// earlier given row starts a block: it and what it holds.
	std::unordered_set<const void*> given;
	for (int32 i = 0; i < rows->CountItems(); i++)
		given.insert(rows->ItemAt(i));
	// Only visible rows move, so that the rows that show stay the same or lose
	// those that go into a closed folder.
	int32 visibleGiven = 0;
	for (int32 i = 0; i < count; i++)
		visibleGiven += given.count(ItemAt(i)) != 0 ? 1 : 0;
	if (visibleGiven != int32(given.size()))
		return false;
	std::vector<TBNListItem*> rest;
	std::vector<TBNListItem*> blocks;
	int32 found = 0;
	int32 targetAt = -1; // the target's index among the rows that stay
	int32 blockStart = -1;
	int32 blockEnd = -1;
	int32 shift = 0;
	if (levels != NULL)
		levels->clear();
	for (int32 i = 0; i < total; i++) {
		TBNListItem* item = itemAt(i);
		bool isGiven = given.count(item) != 0;
		found += isGiven ? 1 : 0;
		if (i >= blockEnd && isGiven) {
			blockStart = i;
			blockEnd = i + 1 + (hierarchical ? engines->outline.NestedCount(i) : 0);
			shift = baseLevel - int32(item->outlineLevel);
		}
		if (i < blockEnd) {
			// The place may not lie in a moved block, except before its first
			// row, which leaves the block where it is.
			if (item == target && (position == TBN_DROP_INTO || i != blockStart))
				return false;
			if (item == target)
				targetAt = int32(rest.size());
			blocks.push_back(item);
			if (levels != NULL)
				levels->push_back({item, uint32(int32(item->outlineLevel) + shift)});
			continue;
		}
		if (item == target)
			targetAt = int32(rest.size());
		rest.push_back(item);
	}
	if (found != int32(given.size()))
		return false;
	if (target != NULL && targetAt < 0)
		return false;

	int32 insertAt = target != NULL ? targetAt : int32(rest.size());
	if (position == TBN_DROP_INTO) {
		// After what the folder holds.
		insertAt++;
		while (insertAt < int32(rest.size())
			&& rest[size_t(insertAt)]->outlineLevel > target->outlineLevel)
			insertAt++;
	}
	order->assign(rest.begin(), rest.begin() + insertAt);
	order->insert(order->end(), blocks.begin(), blocks.end());
	order->insert(order->end(), rest.begin() + insertAt, rest.end());
	return true;
}

bool
Tabulon::MoveRows(const BList* rows, int32 index, drop_position position)
{
	CheckWindowLock(__FILE__, __LINE__);
	std::vector<TBNListItem*> order;
	std::vector<std::pair<TBNListItem*, uint32>> levels;
	if (!PlanMove(rows, index, position, &order, &levels))
		return false;
	// The rows' new places move an edited cell.
	if (editSession != NULL)
		editSession->CellMoved();
	TBNListItem* folder =
		position == TBN_DROP_INTO ? static_cast<TBNListItem*>(ItemAt(index)) : NULL;
	if (!hierarchical) {
		std::vector<BListItem*> shown(order.begin(), order.end());
		return ReorderRows(shown.data(), int32(shown.size()));
	}

	// The full list in its new order, through the outline's bookkeeping, which
	// numbers the items again; then the new levels.
	engines->outline.Take(0, fullList.CountItems());
	engines->outline.InsertRun(order.data(), int32(order.size()), 0);
	for (const auto& entry : levels) {
		if (entry.first->outlineLevel != entry.second) {
			entry.first->outlineLevel = entry.second;
			ItemContentChanged(entry.first);
		}
	}

	// What shows now: every row whose super-items are all open.
	std::vector<BListItem*> shown;
	shown.reserve(size_t(CountItems()));
	uint32 hiddenBelow = UINT32_MAX;
	for (TBNListItem* item : order) {
		if (item->outlineLevel > hiddenBelow)
			continue;
		hiddenBelow = item->IsExpanded() ? UINT32_MAX : item->outlineLevel;
		shown.push_back(item);
	}
	if (int32(shown.size()) == CountItems())
		return ReorderRows(shown.data(), int32(shown.size()));

	// The moved rows went into a closed folder: they leave the rows, which keep
	// their order, in one replacement of the span they left.
	std::unordered_set<const BListItem*> stays(shown.begin(), shown.end());
	int32 first = -1;
	int32 last = -1;
	for (int32 i = 0; i < CountItems(); i++) {
		if (stays.count(ItemAt(i)) == 0) {
			if (first < 0)
				first = i;
			last = i;
		}
	}
	std::vector<BListItem*> kept;
	for (int32 i = first; i <= last; i++) {
		if (stays.count(ItemAt(i)) != 0)
			kept.push_back(ItemAt(i));
	}
	return ReplaceRows(first, last - first + 1, kept.data(), int32(kept.size()), folder);
}
