// TBNColumnLabelView: the header strip of a Tabulon.
//
// Map:
// - Draw paints one raised cell per shown column (joined neighbours as one cell),
//   the filler right of the last column and, while a group is moved, the marker.
// - MouseDown classifies the press (ClassifyPress, once); BeginPress records it
//   under a new serial and starts the watcher from the press. A double click on an
//   edge fits the column instead (to its content and label; with the command key
//   to its label alone). MessageReceived takes the messages of the current press's
//   watcher only: FollowPress runs the resize step or the move step, ReleasePress
//   follows the pointer to the release position and ends the press. The window's
//   own release (MouseUp) ends the press as well, in its order among the presses.
//   The move step swaps the dragged group past one neighbour a side at a time
//   (SwapPast).
// - The list's hooks (the width, display order and sorting reports) may end the
//   press, take columns out or delete the list and this header with it: after
//   each, a watch of the header's life and then IsPressOn tell whether to go on.
// - MouseMoved shows the resize cursor over an edge that can be dragged, and
//   keeps it while a resize is under way.
// - EndPress is the one place where a press ends and the idle state comes back;
//   AbandonPress is how the list ends one when its columns change.
// - The drag groups are the header's TBNDragGroups (`groups`): SetSnapMinMax finds the pressed
//   column's group and its neighbours, ShiftDragGroup swaps the dragged group past
//   one neighbour and reports the new order to the list.
// - The geometry (edge zones, the move band, the marker clamp, the thresholds, the
//   rectangles to invalidate) is in TBNHeaderGeometry, free of side effects.
#include "TBNColumnLabelView.h"

#include "Colors.h"
#include "MouseWatcher.h"
#include "TBNColumn.h"
#include "TBNHeaderGeometry.h"
#include "TBNToolTips.h"
#include "Tabulon.h"

#include <Cursor.h>
#include <Font.h>
#include <InterfaceDefs.h>
#include <Message.h>
#include <Region.h>
#include <Window.h>

#include <math.h>

using namespace TBNHeaderGeometry;

// Allocation step of a rebuilt display order; headers rarely hold more columns.
static const int32 kOrderBlockSize = 20;
// The press count of a double click, which fits a column to its content when it
// falls on the column's edge.
static const int32 kDoubleClick = 2;
// Line counts of one cell, of the filler and of the marker, each drawn as one array.
static const int32 kCellLines = 4;
static const int32 kFillerLines = 3;
static const int32 kMarkerLines = 4;

TBNColumnLabelView::TBNColumnLabelView(BRect frame, Tabulon* parent, const BFont* font)
	: BView(frame, NULL, B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP,
		B_WILL_DRAW | B_FRAME_EVENTS),
	  groups(parent != NULL ? &parent->displayOrder : NULL),
	  dragGroups(groups.dragGroups),
	  draggedGroupIndex(groups.draggedGroupIndex),
	  draggedGroup(groups.draggedGroup),
	  previousGroup(groups.previousGroup),
	  nextGroup(groups.nextGroup),
	  previousGroupIndex(groups.previousGroupIndex),
	  nextGroupIndex(groups.nextGroupIndex),
	  draggedGroupWidth(groups.draggedGroupWidth),
	  snapLeft(groups.snapLeft),
	  snapRight(groups.snapRight),
	  fontAscent(0),
	  pressedColumn(NULL),
	  moving(false),
	  resizing(false),
	  grabOffset(0),
	  resizeOffset(0),
	  markerLeft(kNoPosition),
	  markerRight(kNoPosition),
	  parent(parent),
	  pressSerial(0)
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
}

// #pragma mark - Drawing

void
TBNColumnLabelView::Draw(BRect updateRect)
{
	BRect bounds = Bounds();
	float lastEnd = kNoPosition;
	bool prevJoined = false;
	int32 count = groups.displayOrder != NULL ? groups.displayOrder->CountItems() : 0;
	for (int32 i = 0; i < count; i++) {
		TBNColumn* column = groups.ColumnAt(i);
		if (column == NULL || !column->IsShown())
			continue;
		lastEnd = column->endX;
		bool joined = JoinsRight(groups.displayOrder, i);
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

	if (pressedColumn != NULL && moving) {
		DrawDropLine(bounds.top, bounds.bottom);
		DrawMarker(bounds.top, bounds.bottom);
	}
}

void
TBNColumnLabelView::DrawCell(TBNColumn* column, BRect cell, bool joined, bool prevJoined)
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
	AddLine(BPoint(prevJoined ? x0 : x0 + 1, bottom), BPoint(lineEnd, bottom), BeShadow);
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
	AddLine(BPoint(filler.left + 1, filler.bottom), BPoint(filler.right, filler.bottom),
		BeShadow);
	EndLineArray();
}

void
TBNColumnLabelView::DrawMarker(float top, float bottom)
{
	TBNDragGroup* group = groups.GroupAt(draggedGroupIndex);
	if (group == NULL)
		return;
	float left = ClampMarker(lastMousePos.x - grabOffset, group->left,
		previousGroupIndex != TBNDragGroups::kNoGroup,
		nextGroupIndex != TBNDragGroups::kNoGroup);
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
	if (parent != NULL && parent->toolTips != NULL)
		parent->toolTips->Dismiss();
	// The secondary button opens the header's menu, and starts no drag or sort.
	if (buttons == B_SECONDARY_MOUSE_BUTTON) {
		if (parent != NULL)
			parent->OpenHeaderMenu(where);
		return;
	}
	if (buttons != B_PRIMARY_MOUSE_BUTTON)
		return;

	if (pressedColumn != NULL)
		EndPress(END_RESET, 0);

	Press press = ClassifyPress(groups.displayOrder, where.x);
	if (press.kind == PRESS_NONE)
		return;
	if (press.kind == PRESS_RESIZE && IsDoubleClick()) {
		TBNLife::Watch alive(life);
		FitColumn(press.column);
		// The edge has moved away from the pointer, most likely.
		if (alive.Holds())
			ShowCursorFor(where, true);
		return;
	}
	BeginPress(press, where);
}

bool
TBNColumnLabelView::IsDoubleClick() const
{
	BMessage* message = Window() != NULL ? Window()->CurrentMessage() : NULL;
	int32 clicks = 1;
	return message != NULL && message->FindInt32("clicks", &clicks) == B_OK
		&& clicks >= kDoubleClick;
}

void
TBNColumnLabelView::FitColumn(TBNColumn* column)
{
	if (parent == NULL)
		return;
	int32 index = parent->columns.IndexOf(column);
	BMessage* message = Window() != NULL ? Window()->CurrentMessage() : NULL;
	int32 keys = 0;
	if (message != NULL)
		message->FindInt32("modifiers", &keys);
	if ((keys & B_COMMAND_KEY) != 0)
		parent->FitColumnToLabel(index);
	else
		parent->FitColumn(index);
}

void
TBNColumnLabelView::BeginPress(const Press& press, BPoint where)
{
	BRect bounds = Bounds();
	TBNColumn* column = press.column;
	pressedColumn = column;
	pressSerial++;
	lastMousePos = where;
	mouseDownPos = where;
	moving = false;
	resizing = press.kind == PRESS_RESIZE;
	if (groups.displayOrder != NULL)
		pressOrder = *groups.displayOrder;
	if (resizing) {
		resizeOffset = where.x - column->endX;
		Invalidate(EdgeRect(column, bounds.top, bounds.bottom));
	} else {
		SetSnapMinMax();
		TBNDragGroup* group = groups.GroupAt(draggedGroupIndex);
		grabOffset = where.x - (group != NULL ? group->left : column->beginX);
		Invalidate(LabelRect(column, bounds.top, bounds.bottom));
	}

	// The watcher starts from the press, so that its first tick already reports
	// a pointer that moved since.
	MouseWatcherPress watched = {where, B_PRIMARY_MOUSE_BUTTON, pressSerial};
	if (StartMouseWatcher(this, watched) < B_OK)
		EndPress(END_DROPPED, 0);
}

void
TBNColumnLabelView::MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage)
{
	bool inside = transit != B_EXITED_VIEW && transit != B_OUTSIDE_VIEW;
	ShowCursorFor(where, inside);
	// The list's tool tips show a cut label whole.
	if (parent != NULL && parent->toolTips != NULL)
		parent->toolTips->PointerMoved(this, where, inside);
	BView::MouseMoved(where, transit, dragMessage);
}

void
TBNColumnLabelView::ShowCursorFor(BPoint where, bool inside)
{
	// A resize under way keeps its cursor wherever the pointer goes; otherwise
	// the cursor tells which edges can be dragged.
	bool resize = pressedColumn != NULL
		? resizing
		: inside && ClassifyPress(groups.displayOrder, where.x).kind == PRESS_RESIZE;
	SetViewCursor(resize ? B_CURSOR_RESIZE_EAST_WEST : B_CURSOR_SYSTEM_DEFAULT);
}

void
TBNColumnLabelView::MouseUp(BPoint where)
{
	if (pressedColumn == NULL)
		return;
	// The window's own release ends the press at once, in its order among the
	// presses: a new press right after it then finds no press under way, and the
	// watcher's later report of it belongs to an ended press.
	int32 buttons = 0;
	int32 modifierKeys = (int32)modifiers();
	BMessage* message = Window() != NULL ? Window()->CurrentMessage() : NULL;
	if (message != NULL) {
		message->FindInt32("buttons", &buttons);
		message->FindInt32("modifiers", &modifierKeys);
	}
	if (buttons != 0)
		return;
	TBNLife::Watch alive(life);
	ReleasePress(where, modifierKeys);
	if (!alive.Holds())
		return;
	lastMousePos = where;
	ShowCursorFor(where, Bounds().Contains(where));
}

bool
TBNColumnLabelView::IsCurrentPress(int32 serial) const
{
	return pressedColumn != NULL && serial == pressSerial;
}

bool
TBNColumnLabelView::IsPressOn(int32 serial) const
{
	return IsCurrentPress(serial) && groups.displayOrder != NULL
		&& groups.displayOrder->HasItem(pressedColumn);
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
	// A watcher's messages belong to its press; those of an earlier press are
	// late and count for nothing.
	int32 serial;
	if (message->FindInt32(kMouseWatcherSerialField, &serial) == B_OK
		&& serial != pressSerial)
		return;
	if (groups.displayOrder == NULL || !groups.displayOrder->HasItem(pressedColumn)) {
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

	TBNLife::Watch alive(life);
	if (buttons == B_PRIMARY_MOUSE_BUTTON)
		FollowPress(where, modifiers);
	else if (buttons == 0)
		ReleasePress(where, modifiers);
	else
		EndPress(END_CANCELLED, modifiers);
	if (!alive.Holds())
		return;

	lastMousePos = where;
}

void
TBNColumnLabelView::FollowPress(BPoint where, int32 modifiers)
{
	if (resizing) {
		ResizeStep(where);
		return;
	}
	if (!moving && IsOutsideMoveBand(where.x, mouseDownPos.x) && !BeginMove(modifiers))
		return;
	if (moving)
		MoveStep(where);
}

void
TBNColumnLabelView::ReleasePress(BPoint where, int32 modifiers)
{
	int32 serial = pressSerial;
	TBNLife::Watch alive(life);
	// The release may lie beyond the last sample of a fast drag: the resize or
	// the move goes there first, and a click released past the move band is a
	// move.
	FollowPress(where, modifiers);
	if (alive.Holds() && IsPressOn(serial))
		EndPress(END_RELEASED, modifiers);
}

bool
TBNColumnLabelView::BeginMove(int32 modifiers)
{
	TBNDragGroup* group = groups.GroupAt(draggedGroupIndex);
	if (group == NULL || (group->movementFlags & TBN_UNMOVABLE) != 0) {
		EndPress(END_ABANDONED, modifiers);
		return false;
	}
	moving = true;
	markerLeft = kNoPosition;
	markerRight = kNoPosition;
	InvalidateDropLine();
	return true;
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
	// A swap reports the new order to the list, whose hook may end the press or
	// take columns out: after each one the press must still be on.
	int32 serial = pressSerial;
	TBNLife::Watch alive(life);
	for (int32 passes = dragGroups.CountItems(); passes > 0; passes--) {
		bool swappedLeft = SwapPast(SWAP_LEFT, where.x, bounds.top, bounds.bottom);
		if (!alive.Holds() || !IsPressOn(serial))
			return;
		bool swappedRight = SwapPast(SWAP_RIGHT, where.x, bounds.top, bounds.bottom);
		if (!alive.Holds() || !IsPressOn(serial))
			return;
		if (!swappedLeft && !swappedRight)
			break;
	}

	TBNDragGroup* dragged = groups.GroupAt(draggedGroupIndex);
	if (dragged == NULL)
		return;
	float left = ClampMarker(where.x - grabOffset, dragged->left,
		previousGroupIndex != TBNDragGroups::kNoGroup,
		nextGroupIndex != TBNDragGroups::kNoGroup);
	BRect rects[kMaxMarkerMoveRects];
	int32 count = MarkerMoveRects(left, left + draggedGroupWidth, markerLeft, markerRight,
		bounds.top, bounds.bottom, rects);
	for (int32 i = 0; i < count; i++)
		Invalidate(rects[i]);
}

bool
TBNColumnLabelView::SwapPast(SwapSide side, float x, float top, float bottom)
{
	bool toLeft = side == SWAP_LEFT;
	float threshold = toLeft ? snapLeft : snapRight;
	TBNDragGroup* dragged = groups.GroupAt(draggedGroupIndex);
	TBNDragGroup* neighbour =
		groups.GroupAt(toLeft ? previousGroupIndex : nextGroupIndex);
	bool crossed = toLeft ? x < threshold : x > threshold;
	if (threshold == kNoPosition || !crossed || dragged == NULL || neighbour == NULL)
		return false;

	// The two groups trade places within the span from the left one's left edge to
	// the right one's right edge.
	const TBNDragGroup* leftGroup = toLeft ? neighbour : dragged;
	const TBNDragGroup* rightGroup = toLeft ? dragged : neighbour;
	float left = leftGroup->left;
	float right = rightGroup->right;
	// A group that joins the next draws through its last pixel column, so a swap
	// repaints one pixel more of the header.
	float headerRight = right;
	if (EndsJoined(*leftGroup) || EndsJoined(*rightGroup))
		headerRight += 1;
	TBNColumn* endColumn = leftGroup->lastShownColumn;
	int32 serial = pressSerial;
	TBNLife::Watch alive(life);
	ShiftDragGroup(toLeft ? previousGroupIndex : nextGroupIndex + 1);
	// When the list's hook ended the press, the span's end column may be gone; the
	// list then repaints itself.
	if (!alive.Holds())
		return true;
	if (IsPressOn(serial))
		InvalidateSwap(left, right, headerRight, endColumn, top, bottom);
	return true;
}

void
TBNColumnLabelView::InvalidateSwap(float left, float right, float headerRight,
	TBNColumn* endColumn, float top, float bottom)
{
	Invalidate(BRect(left, top, headerRight, bottom));
	if (parent == NULL)
		return;
	BRect listBounds = parent->Bounds();
	float listRight = SwapListRight(groups.displayOrder, endColumn, right);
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
				InvalidateDropLine();
				// A move that began at the release has drawn no marker yet.
				if (markerLeft != kNoPosition) {
					BRect rects[kMarkerRects];
					MarkerRects(markerLeft, markerRight, bounds.top, bounds.bottom,
						rects);
					for (int32 i = 0; i < kMarkerRects; i++)
						Invalidate(rects[i]);
				}
			} else if (resizing)
				InvalidateResized(column);
			else if (how == END_RELEASED) {
				TBNLife::Watch alive(life);
				SortByColumn(column, modifiers);
				if (!alive.Holds())
					return;
			}
			// The sort runs the list's hooks, which may take the column out.
			if (groups.displayOrder != NULL && groups.displayOrder->HasItem(column))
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
TBNColumnLabelView::InvalidateResized(const TBNColumn* column)
{
	const BRect bounds = Bounds();
	Invalidate(EdgeRect(column, bounds.top, bounds.bottom));
	Invalidate(LabelRect(column, bounds.top, bounds.bottom));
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
	groups.UpdateDragGroups();
}

void
TBNColumnLabelView::SetSnapMinMax()
{
	groups.FindDraggedGroup(pressedColumn);
}

void
TBNColumnLabelView::ShiftDragGroup(int32 position)
{
	if (parent == NULL)
		return;
	BList order(kOrderBlockSize);
	if (!groups.OrderWithDraggedAt(position, &order))
		return;

	*groups.displayOrder = order;
	if (!parent->LayOutColumns(true, TBNLayoutKey()))
		return;
	SetSnapMinMax();

	int32* newOrder = parent->DisplayOrder();
	parent->DisplayOrderChanged(newOrder);
	delete[] newOrder;
}
