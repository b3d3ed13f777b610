// TBNDragGroups: the drag groups of a header strip.
//
// - UpdateDragGroups forms the groups from the display order, reusing the records
//   it has, and clears every pointer to a record it frees.
// - FindDraggedGroup finds the dragged group's neighbours and swap thresholds (the
//   rules and thresholds themselves are in TBNHeaderGeometry).
// - OrderWithDraggedAt builds the display order of a swap.
#include "TBNDragGroups.h"

#include "TBNColumn.h"
#include "TBNHeaderGeometry.h"

using namespace TBNHeaderGeometry;

// Allocation steps of the group records; headers rarely hold more columns than this.
static const int32 kDragGroupBlockSize = 10;
// The movement bits a drag group collects from its columns.
static const uint32 kMovementFlags = TBN_UNMOVABLE | TBN_STICK_FIRST | TBN_STICK_LAST;

// The display order is borrowed and may be NULL; only the group records made here belong to this
// object. There are no groups until UpdateDragGroups has run.
TBNDragGroups::TBNDragGroups(BList* displayOrder)
	: displayOrder(displayOrder),
	  dragGroups(kDragGroupBlockSize),
	  draggedGroupIndex(kNoGroup),
	  draggedGroup(NULL),
	  previousGroup(NULL),
	  nextGroup(NULL),
	  previousGroupIndex(kNoGroup),
	  nextGroupIndex(kNoGroup),
	  draggedGroupWidth(0),
	  snapLeft(kNoPosition),
	  snapRight(kNoPosition)
{
}

TBNDragGroups::~TBNDragGroups()
{
	// BList holds bare pointers and doesn't delete what they point to, so each record is freed by
	// hand.
	for (int32 i = 0; i < dragGroups.CountItems(); i++)
		delete GroupAt(i);
	dragGroups.MakeEmpty();
}

// Records are refilled in list order, so a kept one may now describe another run of columns. The
// dragged index, width and thresholds are not recomputed here; FindDraggedGroup has to run again
// before they are relied on.
void
TBNDragGroups::UpdateDragGroups()
{
	BList spare(dragGroups);
	dragGroups.MakeEmpty();
	int32 reused = 0;

	TBNDragGroup* group = NULL;
	TBNColumn* previousColumn = NULL;
	int32 count = displayOrder != NULL ? displayOrder->CountItems() : 0;
	for (int32 i = 0; i < count; i++) {
		TBNColumn* column = ColumnAt(i);
		if (column == NULL)
			continue;
		bool shown = column->IsShown();
		// The previous column alone decides whether the run goes on, and hidden columns count too.
		// With A, B, C where only A has TBN_FOLLOW_RIGHT, the groups span indices 0 to 1 and 2 to
		// 2.
		if (group == NULL || previousColumn == NULL
			|| (previousColumn->flags & TBN_FOLLOW_RIGHT) == 0) {
			group = reused < spare.CountItems()
				? static_cast<TBNDragGroup*>(spare.ItemAt(reused++))
				: new TBNDragGroup;
			dragGroups.AddItem(group);
			group->firstIndex = i;
			group->lastIndex = i;
			group->movementFlags = 0;
			group->left = shown ? column->beginX : kNoPosition;
			group->right = shown ? column->endX : kNoPosition;
			group->lastShownColumn = shown ? column : NULL;
			group->hasShownColumn = shown;
			group->allStickFirst = (column->flags & TBN_STICK_FIRST) != 0;
			group->allStickLast = (column->flags & TBN_STICK_LAST) != 0;
		} else {
			group->lastIndex = i;
			if (shown) {
				// The first shown column fixes the left edge, while each later one moves the right
				// edge on. A hidden column followed by shown ones at 50 to 99 and 100 to 149 gives
				// 50 and 149.
				if (group->left == kNoPosition)
					group->left = column->beginX;
				group->right = column->endX;
				group->lastShownColumn = column;
				group->hasShownColumn = true;
			}
			if ((column->flags & TBN_STICK_FIRST) == 0)
				group->allStickFirst = false;
			if ((column->flags & TBN_STICK_LAST) == 0)
				group->allStickLast = false;
		}
		// A bit is set here as soon as one column has it, whereas allStickFirst and allStickLast
		// need it on every column; MaySwapLeft weighs the one against the other.
		group->movementFlags |= column->flags & kMovementFlags;
		previousColumn = column;
	}

	for (int32 i = reused; i < spare.CountItems(); i++) {
		TBNDragGroup* unused = static_cast<TBNDragGroup*>(spare.ItemAt(i));
		// Nothing may keep pointing at a record that is gone.
		if (unused == draggedGroup)
			draggedGroup = NULL;
		if (unused == previousGroup)
			previousGroup = NULL;
		if (unused == nextGroup)
			nextGroup = NULL;
		delete unused;
	}
}

void
TBNDragGroups::FindDraggedGroup(const TBNColumn* column)
{
	draggedGroupIndex = kNoGroup;
	draggedGroup = NULL;
	previousGroup = NULL;
	previousGroupIndex = kNoGroup;
	nextGroup = NULL;
	nextGroupIndex = kNoGroup;
	snapLeft = kNoPosition;
	snapRight = kNoPosition;
	draggedGroupWidth = 0;

	int32 count = dragGroups.CountItems();
	for (int32 i = 0; i < count; i++) {
		TBNDragGroup* group = GroupAt(i);
		if (GroupHolds(group, column)) {
			draggedGroup = group;
			draggedGroupIndex = i;
			break;
		}
		// Overwritten on the way, so the nearest shown group before the dragged one remains.
		if (group->hasShownColumn) {
			previousGroup = group;
			previousGroupIndex = i;
		}
	}
	// Without a match the search has left the last shown group as the previous one, so that is
	// undone.
	if (draggedGroup == NULL) {
		previousGroup = NULL;
		previousGroupIndex = kNoGroup;
		return;
	}

	for (int32 i = draggedGroupIndex + 1; i < count; i++) {
		TBNDragGroup* group = GroupAt(i);
		if (group->hasShownColumn) {
			nextGroup = group;
			nextGroupIndex = i;
			break;
		}
	}

	// Only the index is cleared: the pointer still tells that a shown neighbour exists, the index
	// that a swap with it is allowed.
	if (previousGroup != NULL && !MaySwapLeft(*draggedGroup, *previousGroup))
		previousGroupIndex = kNoGroup;
	if (nextGroup != NULL && !MaySwapRight(*draggedGroup, *nextGroup))
		nextGroupIndex = kNoGroup;

	// For groups at 0 to 99, 100 to 149 (dragged) and 150 to 229, the width is 49, snapLeft 49 and
	// snapRight 180. A wholly hidden group has both edges at -1 and so width 0.
	draggedGroupWidth = draggedGroup->right - draggedGroup->left;
	if (previousGroupIndex != kNoGroup)
		snapLeft = SnapLeftThreshold(*previousGroup, draggedGroupWidth);
	if (nextGroupIndex != kNoGroup)
		snapRight = SnapRightThreshold(*nextGroup, draggedGroupWidth);
}

// The position counts groups as they stand before the move. With A, B, C, D and B dragged, 3 gives
// A, C, B, D, while 1 and 2 both leave the order unchanged. The order list must come in empty, as
// its total count is checked at the end, and it may be partly filled when the result is false.
bool
TBNDragGroups::OrderWithDraggedAt(int32 position, BList* order) const
{
	TBNDragGroup* dragged = GroupAt(draggedGroupIndex);
	if (dragged == NULL || displayOrder == NULL)
		return false;

	int32 count = dragGroups.CountItems();
	for (int32 i = 0; i < count && i < position; i++) {
		if (i != draggedGroupIndex)
			AppendGroupColumns(order, GroupAt(i));
	}
	AppendGroupColumns(order, dragged);
	for (int32 i = position < 0 ? 0 : position; i < count; i++) {
		if (i != draggedGroupIndex)
			AppendGroupColumns(order, GroupAt(i));
	}
	return order->CountItems() == displayOrder->CountItems();
}

TBNDragGroup*
TBNDragGroups::GroupAt(int32 index) const
{
	// ItemAt gives NULL for an index out of range, so kNoGroup yields no group.
	return static_cast<TBNDragGroup*>(dragGroups.ItemAt(index));
}

TBNColumn*
TBNDragGroups::ColumnAt(int32 displayIndex) const
{
	if (displayOrder == NULL)
		return NULL;
	return static_cast<TBNColumn*>(displayOrder->ItemAt(displayIndex));
}

bool
TBNDragGroups::GroupHolds(const TBNDragGroup* group, const TBNColumn* column) const
{
	if (group == NULL || column == NULL)
		return false;
	// The indices are looked up in the current display order, so the groups must have been formed
	// from that same order.
	for (int32 i = group->firstIndex; i <= group->lastIndex; i++) {
		if (ColumnAt(i) == column)
			return true;
	}
	return false;
}

void
TBNDragGroups::AppendGroupColumns(BList* order, const TBNDragGroup* group) const
{
	if (group == NULL)
		return;
	for (int32 i = group->firstIndex; i <= group->lastIndex; i++) {
		TBNColumn* column = ColumnAt(i);
		// A skipped NULL entry leaves the new order shorter than the display order, which makes
		// OrderWithDraggedAt return false.
		if (column != NULL)
			order->AddItem(column);
	}
}
