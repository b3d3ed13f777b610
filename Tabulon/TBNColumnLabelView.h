// The header strip of a Tabulon: one raised cell per shown column with its label,
// the sort-key underlines and the feedback of mouse work (a blue label for a press,
// a blue edge for a resize, a blue outline where a moved group would land). A click
// sorts, an edge drag resizes, a label drag moves the column's drag group.
#ifndef TBN_COLUMN_LABEL_VIEW_H
#define TBN_COLUMN_LABEL_VIEW_H

#include <List.h>
#include <View.h>

#include "TBNDragGroup.h"

class BFont;
class BMessage;
class TBNColumn;
class Tabulon;

class TBNColumnLabelView : public BView {
public:
	TBNColumnLabelView(BRect frame, Tabulon* parent, const BFont* font);
	virtual ~TBNColumnLabelView();

	virtual void MessageReceived(BMessage* message);
	virtual void Draw(BRect updateRect);
	virtual void MouseDown(BPoint where);

	// Ends a press in progress, if any, and repaints the whole strip: the list's
	// columns changed under it and its column may be gone.
	void AbandonPress();

	void ShiftDragGroup(int32 position);
	void UpdateDragGroups();
	void SetSnapMinMax();

	// What a press at some x on the strip is: nothing, a click on a label (which may
	// still become a move), or a drag of a column's right edge.
	enum PressKind {
		PRESS_NONE,
		PRESS_CLICK,
		PRESS_RESIZE
	};
	struct Press {
		PressKind kind;
		TBNColumn* column;	// the column clicked or resized; NULL for PRESS_NONE
	};

	// The geometry and rules of the press handling, free of side effects.
	static Press ClassifyPress(const BList* displayOrder, float x);
	static bool IsOutsideMoveBand(float x, float pressX);
	// Whether the shown column at a display-order index runs into the next shown
	// one as a single cell.
	static bool JoinsRight(const BList* displayOrder, int32 index);
	static BRect CellRect(const TBNColumn* column, float top, float bottom);
	static BRect LabelRect(const TBNColumn* column, float top, float bottom);
	static BRect EdgeRect(const TBNColumn* column, float top, float bottom);
	// The marker's left x, kept at the group's own left where it cannot go.
	static float ClampMarker(float x, float groupLeft, bool mayMoveLeft,
		bool mayMoveRight);
	static bool MaySwapLeft(const TBNDragGroup& dragged,
		const TBNDragGroup& neighbour);
	static bool MaySwapRight(const TBNDragGroup& dragged,
		const TBNDragGroup& neighbour);
	static float SnapLeftThreshold(const TBNDragGroup& previous, float draggedWidth);
	static float SnapRightThreshold(const TBNDragGroup& next, float draggedWidth);
	// The rectangles to invalidate when the marker moves from (oldLeft, oldRight),
	// -1 for none drawn, to (left, right); rects needs kMaxMarkerMoveRects entries.
	// Returns how many were written.
	static int32 MarkerMoveRects(float left, float right, float oldLeft,
		float oldRight, float top, float bottom, BRect* rects);
	// The four lines of a marker as drawn; rects needs kMarkerRects entries.
	static void MarkerRects(float left, float right, float top, float bottom,
		BRect* rects);
	// The right end of the rows to repaint after a swap whose span ends at
	// endColumn: the outline indentation may shift the cells behind it.
	static float SwapListRight(const BList* displayOrder, const TBNColumn* endColumn,
		float right);

	static const int32 kMaxMarkerMoveRects = 6;
	static const int32 kMarkerRects = 4;

	float fontAscent;
	BList* displayOrder;
	TBNColumn* pressedColumn;
	BPoint lastMousePos;
	BPoint mouseDownPos;
	bool moving;
	bool resizing;
	BList dragGroups;
	int32 draggedGroupIndex;
	TBNDragGroup* draggedGroup;
	TBNDragGroup* previousGroup;
	TBNDragGroup* nextGroup;
	int32 previousGroupIndex;
	int32 nextGroupIndex;
	float grabOffset;
	float resizeOffset;
	float draggedGroupWidth;
	float markerLeft;
	float markerRight;
	float snapLeft;
	float snapRight;
	Tabulon* parent;

private:
	// How a press ends; each way erases its own feedback.
	enum PressEnd {
		END_RELEASED,	// buttons released: feedback erased, a click sorts
		END_CANCELLED,	// another button joined in: feedback erased, no sort
		END_ABANDONED,	// an unmovable group was pulled: its cell repainted
		END_RESET,	// the press is replaced or its column is gone: all repainted
		END_DROPPED	// no watcher could be started
	};

	void ResizeStep(BPoint where);
	void MoveStep(BPoint where);
	void EndPress(PressEnd how, int32 modifiers);
	void SortByColumn(TBNColumn* column, int32 modifiers);
	void InvalidateSwap(float left, float right, float headerRight,
		TBNColumn* endColumn, float top, float bottom);
	void DrawCell(TBNColumn* column, BRect cell, bool joined, bool prevJoined);
	void DrawFiller(BRect filler);
	void DrawMarker(float top, float bottom);
	TBNDragGroup* GroupAt(int32 index) const;
	TBNColumn* ColumnAt(int32 displayIndex) const;
	bool GroupHolds(const TBNDragGroup* group, const TBNColumn* column) const;
	void AppendGroupColumns(BList* order, const TBNDragGroup* group) const;
	static bool EndsJoined(const TBNDragGroup* group);
};

#endif
