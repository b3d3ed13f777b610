// TBNColumnLabelView: the header strip of a Tabulon.
//
// Map:
// - Draw paints one raised cell per shown column (joined neighbours as one cell),
//   the filler right of the last column and, while a group is moved, the marker.
// - MouseDown classifies the press (ClassifyPress, once), records it and starts
//   the watcher; MessageReceived runs the resize step, the move step or the end of
//   the press for each watcher message, in the window's thread.
// - EndPress is the one place where a press ends and the idle state comes back.
// - UpdateDragGroups forms the drag groups from the display order, SetSnapMinMax
//   finds the dragged group's neighbours and swap thresholds, ShiftDragGroup swaps
//   the dragged group past one neighbour and reports the new order to the list.
// - The static functions hold the geometry (edge zones, the move band, the marker
//   clamp, the thresholds, the rectangles to invalidate) free of side effects.
#include "TBNColumnLabelView.h"

#include "Colors.h"
#include "MouseWatcher.h"
#include "TBNColumn.h"
#include "Tabulon.h"

#include <Font.h>
#include <InterfaceDefs.h>
#include <Message.h>
#include <Region.h>

#include <math.h>

// Either side of an edge a press this close to it grabs the edge: the last three
// pixel columns of the left column and the first three of the right one, so the
// grab area of an edge is six pixels wide.
static const float kEdgeGrabZone = 2.0f;
// A press turns into a move only once the mouse is more than this far sideways from
// the press, so that a slightly shaky click still sorts.
static const float kMoveBand = 2.0f;
// Marks a position that does not exist: no marker drawn yet, no swap threshold.
static const float kNoPosition = -1.0f;
// Marks a group index that does not exist or a direction the group may not take.
static const int32 kNoGroup = -1;
// Allocation steps of the group records and of a rebuilt display order; headers
// rarely hold more columns than this.
static const int32 kDragGroupBlockSize = 10;
static const int32 kOrderBlockSize = 20;
// Line counts of one cell, of the filler and of the marker, each drawn as one array.
static const int32 kCellLines = 4;
static const int32 kFillerLines = 3;
static const int32 kMarkerLines = 4;
// The movement bits a drag group collects from its columns.
static const uint32 kMovementFlags = TBN_UNMOVABLE | TBN_STICK_FIRST | TBN_STICK_LAST;

TBNColumnLabelView::TBNColumnLabelView(BRect frame, Tabulon* parent,
	const BFont* font)
	:
	BView(frame, NULL, B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP,
		B_WILL_DRAW | B_FRAME_EVENTS),
	fontAscent(0),
	displayOrder(parent != NULL ? &parent->displayOrder : NULL),
	pressedColumn(NULL),
	moving(false),
	resizing(false),
	dragGroups(kDragGroupBlockSize),
	draggedGroupIndex(kNoGroup),
	draggedGroup(NULL),
	previousGroup(NULL),
	nextGroup(NULL),
	previousGroupIndex(kNoGroup),
	nextGroupIndex(kNoGroup),
	grabOffset(0),
	resizeOffset(0),
	draggedGroupWidth(0),
	markerLeft(kNoPosition),
	markerRight(kNoPosition),
	snapLeft(kNoPosition),
	snapRight(kNoPosition),
	parent(parent)
{
	if (font != NULL)
		SetFont(font, B_FONT_ALL);
	SetViewColor(BeBackgroundGrey);
	SetLowColor(BeBackgroundGrey);
	SetHighColor(Black);

	BFont viewFont;
	GetFont(&viewFont);
	font_height height;
	viewFont.GetHeight(&height);
	fontAscent = ceilf(height.ascent);
}

TBNColumnLabelView::~TBNColumnLabelView()
{
	for (int32 i = 0; i < dragGroups.CountItems(); i++)
		delete GroupAt(i);
	dragGroups.MakeEmpty();
}

// #pragma mark - Drawing

void
TBNColumnLabelView::Draw(BRect updateRect)
{
	BRect bounds = Bounds();
	float lastEnd = kNoPosition;
	bool prevJoined = false;
	int32 count = displayOrder != NULL ? displayOrder->CountItems() : 0;
	for (int32 i = 0; i < count; i++) {
		TBNColumn* column = ColumnAt(i);
		if (column == NULL || !column->IsShown())
			continue;
		lastEnd = column->endX;
		bool joined = JoinsRight(displayOrder, i);
		BRect cell = CellRect(column, bounds.top, bounds.bottom);
		if (updateRect.Intersects(cell))
			DrawCell(column, cell, joined, prevJoined);
		prevJoined = joined;
	}

	if (bounds.right > lastEnd) {
		BRect filler(lastEnd + 1, bounds.top, bounds.right, bounds.bottom);
		if (updateRect.Intersects(filler))
			DrawFiller(filler);
	}

	if (pressedColumn != NULL && moving)
		DrawMarker(bounds.top, bounds.bottom);
}

void
TBNColumnLabelView::DrawCell(TBNColumn* column, BRect cell, bool joined,
	bool prevJoined)
{
	float x0 = cell.left;
	float x1 = cell.right;
	float top = cell.top;
	float bottom = cell.bottom;
	// A column being resized shows its own edge even when it joins the next one.
	bool resized = column == pressedColumn && resizing;
	bool extends = joined && !resized;
	float lineEnd = extends ? x1 : x1 - 1;

	BeginLineArray(kCellLines);
	AddLine(BPoint(x0, top), BPoint(lineEnd, top), BeHighlight);
	if (!prevJoined)
		AddLine(BPoint(x0, top + 1), BPoint(x0, bottom), BeHighlight);
	AddLine(BPoint(prevJoined ? x0 : x0 + 1, bottom), BPoint(lineEnd, bottom),
		BeShadow);
	if (resized)
		AddLine(BPoint(x1, top), BPoint(x1, bottom), BeFocusBlue);
	else if (!joined)
		AddLine(BPoint(x1, top), BPoint(x1, bottom), BeShadow);
	EndLineArray();

	BRect label = LabelRect(column, top, bottom);
	BRegion clip(label);
	ConstrainClippingRegion(&clip);
	bool focus = column == pressedColumn && !resizing;
	bool sortKey = parent != NULL && parent->sortKeys.HasItem(column)
		&& column->sortMode != TBN_SORT_NONE;
	column->DrawColumnHeader(this, label, sortKey, focus, fontAscent);
	ConstrainClippingRegion(NULL);
}

void
TBNColumnLabelView::DrawFiller(BRect filler)
{
	BeginLineArray(kFillerLines);
	AddLine(BPoint(filler.left, filler.top), BPoint(filler.right, filler.top),
		BeHighlight);
	AddLine(BPoint(filler.left, filler.top + 1), BPoint(filler.left, filler.bottom),
		BeHighlight);
	AddLine(BPoint(filler.left + 1, filler.bottom),
		BPoint(filler.right, filler.bottom), BeShadow);
	EndLineArray();
}

void
TBNColumnLabelView::DrawMarker(float top, float bottom)
{
	TBNDragGroup* group = GroupAt(draggedGroupIndex);
	if (group == NULL)
		return;
	float left = ClampMarker(lastMousePos.x - grabOffset, group->left,
		previousGroupIndex != kNoGroup, nextGroupIndex != kNoGroup);
	float right = left + draggedGroupWidth;

	BeginLineArray(kMarkerLines);
	AddLine(BPoint(left, top), BPoint(right, top), BeFocusBlue);
	AddLine(BPoint(left, bottom), BPoint(right, bottom), BeFocusBlue);
	AddLine(BPoint(left, top + 1), BPoint(left, bottom - 1), BeFocusBlue);
	AddLine(BPoint(right, top + 1), BPoint(right, bottom - 1), BeFocusBlue);
	EndLineArray();

	markerLeft = left;
	markerRight = right;
}

// #pragma mark - Mouse work

void
TBNColumnLabelView::MouseDown(BPoint where)
{
	BPoint pointer;
	uint32 buttons = 0;
	GetMouse(&pointer, &buttons, true);
	if (buttons != B_PRIMARY_MOUSE_BUTTON)
		return;

	if (pressedColumn != NULL)
		EndPress(END_RESET, 0);

	Press press = ClassifyPress(displayOrder, where.x);
	if (press.kind == PRESS_NONE)
		return;

	BRect bounds = Bounds();
	TBNColumn* column = press.column;
	pressedColumn = column;
	lastMousePos = where;
	mouseDownPos = where;
	moving = false;
	resizing = press.kind == PRESS_RESIZE;
	if (resizing) {
		resizeOffset = where.x - column->endX;
		Invalidate(EdgeRect(column, bounds.top, bounds.bottom));
	} else {
		SetSnapMinMax();
		TBNDragGroup* group = GroupAt(draggedGroupIndex);
		grabOffset = where.x - (group != NULL ? group->left : column->beginX);
		Invalidate(LabelRect(column, bounds.top, bounds.bottom));
	}

	if (StartMouseWatcher(this) < B_OK)
		EndPress(END_DROPPED, 0);
}

void
TBNColumnLabelView::MessageReceived(BMessage* message)
{
	switch (message->what) {
		case MW_MOUSE_DOWN:
		case MW_MOUSE_MOVED:
		case MW_MOUSE_UP:
			break;
		default:
			BView::MessageReceived(message);
			return;
	}

	if (pressedColumn == NULL)
		return;
	if (displayOrder == NULL || !displayOrder->HasItem(pressedColumn)) {
		// The column went away under the press without the list ending it; the
		// column may no longer exist, so only the whole strip is repainted.
		EndPress(END_RESET, 0);
		return;
	}

	BPoint where;
	int32 buttons;
	if (message->FindPoint("where", &where) != B_OK
		|| message->FindInt32("buttons", &buttons) != B_OK)
		return;
	int32 modifiers = 0;
	message->FindInt32("modifiers", &modifiers);

	if (buttons == B_PRIMARY_MOUSE_BUTTON) {
		if (resizing)
			ResizeStep(where);
		else {
			if (!moving && IsOutsideMoveBand(where.x, mouseDownPos.x)) {
				TBNDragGroup* group = GroupAt(draggedGroupIndex);
				if (group == NULL || (group->movementFlags & TBN_UNMOVABLE) != 0)
					EndPress(END_ABANDONED, modifiers);
				else {
					moving = true;
					markerLeft = kNoPosition;
					markerRight = kNoPosition;
				}
			}
			if (moving)
				MoveStep(where);
		}
	} else if (buttons == 0)
		EndPress(END_RELEASED, modifiers);
	else
		EndPress(END_CANCELLED, modifiers);

	lastMousePos = where;
}

void
TBNColumnLabelView::ResizeStep(BPoint where)
{
	if (where.x == lastMousePos.x)
		return;
	TBNColumn* column = pressedColumn;
	// The edge keeps the distance to the mouse that it had at the press.
	float newWidth = where.x - resizeOffset - column->beginX;
	if (newWidth < column->minWidth)
		newWidth = column->minWidth;
	if (newWidth != column->width)
		column->SetWidth(newWidth);
}

void
TBNColumnLabelView::MoveStep(BPoint where)
{
	if (where.x == lastMousePos.x)
		return;
	BRect bounds = Bounds();

	// Each pass swaps past at most one neighbour either way; a large jump of the
	// mouse takes several passes. After a swap the mouse lies over the group in its
	// new place, so consistent geometry ends the loop by itself; the bound keeps
	// inconsistent geometry from looping for ever.
	for (int32 passes = dragGroups.CountItems(); passes > 0; passes--) {
		bool swapped = false;

		TBNDragGroup* dragged = GroupAt(draggedGroupIndex);
		TBNDragGroup* previous = GroupAt(previousGroupIndex);
		if (snapLeft != kNoPosition && where.x < snapLeft && dragged != NULL
			&& previous != NULL) {
			float left = previous->left;
			float right = dragged->right;
			float headerRight = right;
			if (EndsJoined(previous) || EndsJoined(dragged))
				headerRight += 1;
			TBNColumn* endColumn = previous->lastShownColumn;
			ShiftDragGroup(previousGroupIndex);
			InvalidateSwap(left, right, headerRight, endColumn, bounds.top,
				bounds.bottom);
			swapped = true;
		}

		dragged = GroupAt(draggedGroupIndex);
		TBNDragGroup* next = GroupAt(nextGroupIndex);
		if (snapRight != kNoPosition && where.x > snapRight && dragged != NULL
			&& next != NULL) {
			float left = dragged->left;
			float right = next->right;
			float headerRight = right;
			if (EndsJoined(dragged) || EndsJoined(next))
				headerRight += 1;
			TBNColumn* endColumn = dragged->lastShownColumn;
			ShiftDragGroup(nextGroupIndex + 1);
			InvalidateSwap(left, right, headerRight, endColumn, bounds.top,
				bounds.bottom);
			swapped = true;
		}

		if (!swapped)
			break;
	}

	TBNDragGroup* dragged = GroupAt(draggedGroupIndex);
	if (dragged == NULL)
		return;
	float left = ClampMarker(where.x - grabOffset, dragged->left,
		previousGroupIndex != kNoGroup, nextGroupIndex != kNoGroup);
	BRect rects[kMaxMarkerMoveRects];
	int32 count = MarkerMoveRects(left, left + draggedGroupWidth, markerLeft,
		markerRight, bounds.top, bounds.bottom, rects);
	for (int32 i = 0; i < count; i++)
		Invalidate(rects[i]);
}

void
TBNColumnLabelView::InvalidateSwap(float left, float right, float headerRight,
	TBNColumn* endColumn, float top, float bottom)
{
	Invalidate(BRect(left, top, headerRight, bottom));
	if (parent == NULL)
		return;
	BRect listBounds = parent->Bounds();
	float listRight = SwapListRight(displayOrder, endColumn, right);
	parent->Invalidate(BRect(left, listBounds.top, listRight, listBounds.bottom));
}

void
TBNColumnLabelView::EndPress(PressEnd how, int32 modifiers)
{
	TBNColumn* column = pressedColumn;
	BRect bounds = Bounds();
	switch (how) {
		case END_RELEASED:
		case END_CANCELLED:
			if (moving) {
				BRect rects[kMarkerRects];
				MarkerRects(markerLeft, markerRight, bounds.top, bounds.bottom, rects);
				for (int32 i = 0; i < kMarkerRects; i++)
					Invalidate(rects[i]);
			} else if (resizing)
				Invalidate(EdgeRect(column, bounds.top, bounds.bottom));
			else if (how == END_RELEASED)
				SortByColumn(column, modifiers);
			// The sort runs the list's hooks, which may take the column out.
			if (displayOrder != NULL && displayOrder->HasItem(column))
				Invalidate(LabelRect(column, bounds.top, bounds.bottom));
			else
				Invalidate();
			break;
		case END_ABANDONED:
			Invalidate(CellRect(column, bounds.top, bounds.bottom));
			break;
		case END_RESET:
			Invalidate();
			break;
		case END_DROPPED:
			// What MouseDown invalidated already redraws in the idle look.
			break;
	}
	pressedColumn = NULL;
	moving = false;
	resizing = false;
}

void
TBNColumnLabelView::AbandonPress()
{
	if (pressedColumn != NULL)
		EndPress(END_RESET, 0);
}

void
TBNColumnLabelView::SortByColumn(TBNColumn* column, int32 modifiers)
{
	if (parent == NULL || (column->flags & TBN_SORTABLE) == 0)
		return;
	int32 index = parent->columns.IndexOf(column);
	if (index < 0)
		return;
	if ((modifiers & B_SHIFT_KEY) != 0) {
		if (parent->sortKeys.HasItem(column))
			parent->ReverseSortMode(index);
		else
			parent->AddSortKey(index);
	} else {
		if (parent->sortKeys.ItemAt(0) == column)
			parent->ReverseSortMode(index);
		else
			parent->SetSortKey(index);
	}
}

// #pragma mark - Drag groups

void
TBNColumnLabelView::UpdateDragGroups()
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
TBNColumnLabelView::SetSnapMinMax()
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
		if (GroupHolds(group, pressedColumn)) {
			draggedGroup = group;
			draggedGroupIndex = i;
			break;
		}
		if (group->hasShownColumn) {
			previousGroup = group;
			previousGroupIndex = i;
		}
	}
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

	if (previousGroup != NULL && !MaySwapLeft(*draggedGroup, *previousGroup))
		previousGroupIndex = kNoGroup;
	if (nextGroup != NULL && !MaySwapRight(*draggedGroup, *nextGroup))
		nextGroupIndex = kNoGroup;

	draggedGroupWidth = draggedGroup->right - draggedGroup->left;
	if (previousGroupIndex != kNoGroup)
		snapLeft = SnapLeftThreshold(*previousGroup, draggedGroupWidth);
	if (nextGroupIndex != kNoGroup)
		snapRight = SnapRightThreshold(*nextGroup, draggedGroupWidth);
}

void
TBNColumnLabelView::ShiftDragGroup(int32 position)
{
	TBNDragGroup* dragged = GroupAt(draggedGroupIndex);
	if (dragged == NULL || displayOrder == NULL || parent == NULL)
		return;

	BList order(kOrderBlockSize);
	int32 count = dragGroups.CountItems();
	for (int32 i = 0; i < count && i < position; i++) {
		if (i != draggedGroupIndex)
			AppendGroupColumns(&order, GroupAt(i));
	}
	AppendGroupColumns(&order, dragged);
	for (int32 i = position < 0 ? 0 : position; i < count; i++) {
		if (i != draggedGroupIndex)
			AppendGroupColumns(&order, GroupAt(i));
	}
	// Groups that no longer cover the display order would lose or repeat columns.
	if (order.CountItems() != displayOrder->CountItems())
		return;

	*displayOrder = order;
	parent->LayOutColumns(true);
	SetSnapMinMax();

	int32* newOrder = parent->DisplayOrder();
	parent->DisplayOrderChanged(newOrder);
	delete[] newOrder;
}

// #pragma mark - Helpers

TBNDragGroup*
TBNColumnLabelView::GroupAt(int32 index) const
{
	return static_cast<TBNDragGroup*>(dragGroups.ItemAt(index));
}

TBNColumn*
TBNColumnLabelView::ColumnAt(int32 displayIndex) const
{
	if (displayOrder == NULL)
		return NULL;
	return static_cast<TBNColumn*>(displayOrder->ItemAt(displayIndex));
}

bool
TBNColumnLabelView::GroupHolds(const TBNDragGroup* group,
	const TBNColumn* column) const
{
	if (group == NULL || column == NULL)
		return false;
	for (int32 i = group->firstIndex; i <= group->lastIndex; i++) {
		if (ColumnAt(i) == column)
			return true;
	}
	return false;
}

void
TBNColumnLabelView::AppendGroupColumns(BList* order, const TBNDragGroup* group) const
{
	if (group == NULL)
		return;
	for (int32 i = group->firstIndex; i <= group->lastIndex; i++) {
		TBNColumn* column = ColumnAt(i);
		if (column != NULL)
			order->AddItem(column);
	}
}

// A group whose last shown column joins the next draws through its last pixel
// column, so a swap repaints one pixel more of the header.
bool
TBNColumnLabelView::EndsJoined(const TBNDragGroup* group)
{
	return group->lastShownColumn != NULL
		&& (group->lastShownColumn->flags & TBN_JOIN_RIGHT) != 0;
}

// #pragma mark - Geometry

TBNColumnLabelView::Press
TBNColumnLabelView::ClassifyPress(const BList* displayOrder, float x)
{
	Press none = { PRESS_NONE, NULL };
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
				Press click = { PRESS_CLICK, column };
				return click;
			}
			if (resized == NULL || (resized->flags & TBN_FIXED_WIDTH) != 0)
				return none;
			Press resize = { PRESS_RESIZE, resized };
			return resize;
		}
		previousShown = column;
	}
	return none;
}

bool
TBNColumnLabelView::IsOutsideMoveBand(float x, float pressX)
{
	return x < pressX - kMoveBand || x > pressX + kMoveBand;
}

bool
TBNColumnLabelView::JoinsRight(const BList* displayOrder, int32 index)
{
	const TBNColumn* column
		= static_cast<const TBNColumn*>(displayOrder->ItemAt(index));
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
TBNColumnLabelView::CellRect(const TBNColumn* column, float top, float bottom)
{
	return BRect(column->beginX, top, column->endX, bottom);
}

BRect
TBNColumnLabelView::LabelRect(const TBNColumn* column, float top, float bottom)
{
	return BRect(column->beginX + 1, top + 1, column->endX - 1, bottom - 1);
}

BRect
TBNColumnLabelView::EdgeRect(const TBNColumn* column, float top, float bottom)
{
	return BRect(column->endX, top, column->endX, bottom);
}

float
TBNColumnLabelView::ClampMarker(float x, float groupLeft, bool mayMoveLeft,
	bool mayMoveRight)
{
	if (groupLeft > x && !mayMoveLeft)
		x = groupLeft;
	if (groupLeft < x && !mayMoveRight)
		x = groupLeft;
	return x;
}

bool
TBNColumnLabelView::MaySwapLeft(const TBNDragGroup& dragged,
	const TBNDragGroup& neighbour)
{
	bool passesStickFirst = (neighbour.movementFlags & TBN_STICK_FIRST) == 0
		|| dragged.allStickFirst;
	bool passesStickLast = (dragged.movementFlags & TBN_STICK_LAST) == 0
		|| neighbour.allStickLast;
	return passesStickFirst && passesStickLast;
}

bool
TBNColumnLabelView::MaySwapRight(const TBNDragGroup& dragged,
	const TBNDragGroup& neighbour)
{
	bool passesStickLast = (neighbour.movementFlags & TBN_STICK_LAST) == 0
		|| dragged.allStickLast;
	bool passesStickFirst = (dragged.movementFlags & TBN_STICK_FIRST) == 0
		|| neighbour.allStickFirst;
	return passesStickLast && passesStickFirst;
}

float
TBNColumnLabelView::SnapLeftThreshold(const TBNDragGroup& previous,
	float draggedWidth)
{
	// Where the dragged group's right edge would lie after the swap.
	float threshold = previous.left + draggedWidth;
	return threshold > previous.right ? previous.right : threshold;
}

float
TBNColumnLabelView::SnapRightThreshold(const TBNDragGroup& next, float draggedWidth)
{
	// Where the dragged group's left edge would lie after the swap.
	float threshold = next.right - draggedWidth;
	return threshold < next.left ? next.left : threshold;
}

int32
TBNColumnLabelView::MarkerMoveRects(float left, float right, float oldLeft,
	float oldRight, float top, float bottom, BRect* rects)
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
TBNColumnLabelView::MarkerRects(float left, float right, float top, float bottom,
	BRect* rects)
{
	rects[0] = BRect(left, top + 1, left, bottom - 1);
	rects[1] = BRect(right, top + 1, right, bottom - 1);
	rects[2] = BRect(left, top, right, top);
	rects[3] = BRect(left, bottom, right, bottom);
}

float
TBNColumnLabelView::SwapListRight(const BList* displayOrder,
	const TBNColumn* endColumn, float right)
{
	if (displayOrder == NULL || endColumn == NULL)
		return right;
	bool indents = (endColumn->flags & TBN_EXPANDER_COLUMN) != 0
		|| (endColumn->pushedByExpander
			&& (endColumn->flags & TBN_PASS_INDENT) != 0);
	if (!indents)
		return right;
	int32 index = displayOrder->IndexOf(const_cast<TBNColumn*>(endColumn));
	if (index < 0)
		return right;
	for (int32 i = index + 1; i < displayOrder->CountItems(); i++) {
		const TBNColumn* column
			= static_cast<const TBNColumn*>(displayOrder->ItemAt(i));
		if (column == NULL || !column->IsShown())
			continue;
		if (!column->pushedByExpander)
			break;
		right = column->endX;
	}
	return right;
}
