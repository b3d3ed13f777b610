// The geometry and rules of the header strip, as pure functions: what a press at
// some x is, the move band, joined cells, the cell, label and edge rectangles, the
// marker clamp, which drag groups may swap and where a swap starts, and the
// rectangles to invalidate when the marker moves or a swap repaints the list.
#ifndef TBN_HEADER_GEOMETRY_H
#define TBN_HEADER_GEOMETRY_H

#include <List.h>
#include <Rect.h>

#include "TBNDragGroup.h"

class TBNColumn;

namespace TBNHeaderGeometry {

// Marks a position that does not exist: no marker drawn yet, no swap threshold, no
// shown column in a drag group.
static const float kNoPosition = -1.0f;

// What a press at some x on the strip is: nothing, a click on a label (which may
// still become a move), or a drag of a column's right edge.
enum PressKind { PRESS_NONE, PRESS_CLICK, PRESS_RESIZE };
struct Press {
	PressKind kind;
	TBNColumn* column; // the column clicked or resized; NULL for PRESS_NONE
};

Press ClassifyPress(const BList* displayOrder, float x);
// The shown column whose cell holds the x, bounds included; NULL right of them all.
TBNColumn* ShownColumnAt(const BList* displayOrder, float x);
bool IsOutsideMoveBand(float x, float pressX);
// Whether the shown column at a display-order index runs into the next shown one
// as a single cell.
bool JoinsRight(const BList* displayOrder, int32 index);
BRect CellRect(const TBNColumn* column, float top, float bottom);
BRect LabelRect(const TBNColumn* column, float top, float bottom);
BRect EdgeRect(const TBNColumn* column, float top, float bottom);
// The marker's left x, kept at the group's own left where it cannot go.
float ClampMarker(float x, float groupLeft, bool mayMoveLeft, bool mayMoveRight);
bool MaySwapLeft(const TBNDragGroup& dragged, const TBNDragGroup& neighbour);
bool MaySwapRight(const TBNDragGroup& dragged, const TBNDragGroup& neighbour);
float SnapLeftThreshold(const TBNDragGroup& previous, float draggedWidth);
float SnapRightThreshold(const TBNDragGroup& next, float draggedWidth);
// Whether a group's last shown column joins the next one, so that the group draws
// through its last pixel column.
bool EndsJoined(const TBNDragGroup& group);

static const int32 kMaxMarkerMoveRects = 6;
static const int32 kMarkerRects = 4;

// The rectangles to invalidate when the marker moves from (oldLeft, oldRight),
// kNoPosition for none drawn, to (left, right); rects needs kMaxMarkerMoveRects
// entries. Returns how many were written.
int32 MarkerMoveRects(float left, float right, float oldLeft, float oldRight, float top,
	float bottom, BRect* rects);
// The four lines of a marker as drawn; rects needs kMarkerRects entries.
void MarkerRects(float left, float right, float top, float bottom, BRect* rects);
// The right end of the rows to repaint after a swap whose span ends at endColumn:
// the outline indentation may shift the cells behind it.
float SwapListRight(const BList* displayOrder, const TBNColumn* endColumn, float right);

} // namespace TBNHeaderGeometry

#endif
