// TBNHeaderGeometry: the header strip's pure functions, in the order of the
// header's work: the press (ClassifyPress, the move band), the cells (JoinsRight and
// the cell, label and edge rectangles), the move (the marker clamp, the swap rules
// and thresholds) and the rectangles a move or a swap invalidates.
#include "TBNHeaderGeometry.h"

#include "TBNColumn.h"

namespace TBNHeaderGeometry {

// Either side of an edge a press this close to it grabs the edge: the last three
// pixel columns of the left column and the first three of the right one, so the
// grab area of an edge is six pixels wide.
static const float kEdgeGrabZone = 2.0f;
// A press turns into a move only once the mouse is more than this far sideways from
// the press, so that a slightly shaky click still sorts.
static const float kMoveBand = 2.0f;

Press
ClassifyPress(const BList* displayOrder, float x)
{
	Press none = {PRESS_NONE, NULL};
	if (displayOrder == NULL)
		return none;

	TBNColumn* previousShown = NULL;
	for (int32 i = 0; i < displayOrder->CountItems(); i++) {
		TBNColumn* column = static_cast<TBNColumn*>(displayOrder->ItemAt(i));
		if (column == NULL || !column->IsShown())
			continue;
		if (x >= column->beginX && x <= column->endX) {
			// The left zone comes first: in a column too narrow for a click zone the
			// left part belongs to the previous column's edge.
			TBNColumn* resized;
			if (x <= column->beginX + kEdgeGrabZone)
				resized = previousShown;
			else if (x >= column->endX - kEdgeGrabZone)
				resized = column;
			else {
				Press click = {PRESS_CLICK, column};
				return click;
			}
			if (resized == NULL || (resized->flags & TBN_FIXED_WIDTH) != 0)
				return none;
			Press resize = {PRESS_RESIZE, resized};
			return resize;
		}
		previousShown = column;
	}
	return none;
}

TBNColumn*
ShownColumnAt(const BList* displayOrder, float x)
{
	for (int32 p = 0; p < displayOrder->CountItems(); p++) {
		TBNColumn* column = static_cast<TBNColumn*>(displayOrder->ItemAt(p));
		if (column->IsShown() && column->beginX <= x && x <= column->endX)
			return column;
	}
	return NULL;
}

bool
IsOutsideMoveBand(float x, float pressX)
{
	return x < pressX - kMoveBand || x > pressX + kMoveBand;
}

bool
JoinsRight(const BList* displayOrder, int32 index)
{
	const TBNColumn* column = static_cast<const TBNColumn*>(displayOrder->ItemAt(index));
	if (column == NULL || (column->flags & TBN_JOIN_RIGHT) == 0)
		return false;
	// Hidden columns that join pass the join on; any other hidden one breaks it.
	for (int32 i = index + 1; i < displayOrder->CountItems(); i++) {
		const TBNColumn* next = static_cast<const TBNColumn*>(displayOrder->ItemAt(i));
		if (next == NULL)
			return false;
		if (next->IsShown())
			return true;
		if ((next->flags & TBN_JOIN_RIGHT) == 0)
			return false;
	}
	return false;
}

BRect
CellRect(const TBNColumn* column, float top, float bottom)
{
	return BRect(column->beginX, top, column->endX, bottom);
}

BRect
LabelRect(const TBNColumn* column, float top, float bottom)
{
	return BRect(column->beginX + 1, top + 1, column->endX - 1, bottom - 1);
}

BRect
EdgeRect(const TBNColumn* column, float top, float bottom)
{
	return BRect(column->endX, top, column->endX, bottom);
}

float
ClampMarker(float x, float groupLeft, bool mayMoveLeft, bool mayMoveRight)
{
	if (groupLeft > x && !mayMoveLeft)
		x = groupLeft;
	if (groupLeft < x && !mayMoveRight)
		x = groupLeft;
	return x;
}

bool
MaySwapLeft(const TBNDragGroup& dragged, const TBNDragGroup& neighbour)
{
	bool passesStickFirst =
		(neighbour.movementFlags & TBN_STICK_FIRST) == 0 || dragged.allStickFirst;
	bool passesStickLast =
		(dragged.movementFlags & TBN_STICK_LAST) == 0 || neighbour.allStickLast;
	return passesStickFirst && passesStickLast;
}

// Swapping right past a neighbour is the neighbour's swap left past the dragged
// group: the same two groups trade places.
bool
MaySwapRight(const TBNDragGroup& dragged, const TBNDragGroup& neighbour)
{
	return MaySwapLeft(neighbour, dragged);
}

float
SnapLeftThreshold(const TBNDragGroup& previous, float draggedWidth)
{
	// Where the dragged group's right edge would lie after the swap.
	float threshold = previous.left + draggedWidth;
	return threshold > previous.right ? previous.right : threshold;
}

float
SnapRightThreshold(const TBNDragGroup& next, float draggedWidth)
{
	// Where the dragged group's left edge would lie after the swap.
	float threshold = next.right - draggedWidth;
	return threshold < next.left ? next.left : threshold;
}

int32
MarkerMoveRects(float left, float right, float oldLeft, float oldRight, float top,
	float bottom, BRect* rects)
{
	float low = left;
	float otherLow = oldLeft;
	if (!(left < oldLeft || oldLeft == kNoPosition)) {
		low = oldLeft;
		otherLow = left;
	}
	float high = right;
	float otherHigh = oldRight;
	if (!(right > oldRight || oldRight == kNoPosition)) {
		high = oldRight;
		otherHigh = right;
	}

	int32 count = 0;
	rects[count++] = BRect(low, top + 1, low, bottom - 1);
	if (otherLow != kNoPosition)
		rects[count++] = BRect(otherLow, top + 1, otherLow, bottom - 1);
	rects[count++] = BRect(high, top + 1, high, bottom - 1);
	if (otherHigh != kNoPosition)
		rects[count++] = BRect(otherHigh, top + 1, otherHigh, bottom - 1);
	// The top and bottom rows between the outermost edges, old and new.
	rects[count++] = BRect(low, top, high, top);
	rects[count++] = BRect(low, bottom, high, bottom);
	return count;
}

void
MarkerRects(float left, float right, float top, float bottom, BRect* rects)
{
	rects[0] = BRect(left, top + 1, left, bottom - 1);
	rects[1] = BRect(right, top + 1, right, bottom - 1);
	rects[2] = BRect(left, top, right, top);
	rects[3] = BRect(left, bottom, right, bottom);
}

float
SwapListRight(const BList* displayOrder, const TBNColumn* endColumn, float right)
{
	if (displayOrder == NULL || endColumn == NULL)
		return right;
	bool indents = (endColumn->flags & TBN_EXPANDER_COLUMN) != 0
		|| (endColumn->pushedByExpander && (endColumn->flags & TBN_PASS_INDENT) != 0);
	if (!indents)
		return right;
	int32 index = displayOrder->IndexOf(const_cast<TBNColumn*>(endColumn));
	if (index < 0)
		return right;
	for (int32 i = index + 1; i < displayOrder->CountItems(); i++) {
		const TBNColumn* column = static_cast<const TBNColumn*>(displayOrder->ItemAt(i));
		if (column == NULL || !column->IsShown())
			continue;
		if (!column->pushedByExpander)
			break;
		right = column->endX;
	}
	return right;
}

bool
EndsJoined(const TBNDragGroup& group)
{
	return group.lastShownColumn != NULL
		&& (group.lastShownColumn->flags & TBN_JOIN_RIGHT) != 0;
}

} // namespace TBNHeaderGeometry
