// The header strip of a Tabulon: one raised cell per shown column with its label,
// the sort-key underlines and the feedback of mouse work (a blue label for a press,
// a blue edge for a resize, a blue outline where a moved group would land). A click
// sorts, an edge drag resizes, a label drag moves the column's drag group.
#ifndef TBN_COLUMN_LABEL_VIEW_H
#define TBN_COLUMN_LABEL_VIEW_H

#include <View.h>

#include "MouseWatcherClient.h"
#include "TBNDragGroups.h"
#include "TBNHeaderGeometry.h"
#include "TBNLife.h"

class BFont;
class BMessage;
class TBNColumn;
class Tabulon;

class KIT_EXPORT TBNColumnLabelView : public BView, public MouseWatcherClient {
public:
	TBNColumnLabelView(BRect frame, Tabulon* parent, const BFont* font);
	virtual ~TBNColumnLabelView();

	virtual void MessageReceived(BMessage* message);
	virtual void Draw(BRect updateRect);
	virtual void MouseDown(BPoint where);
	virtual void MouseUp(BPoint where);
	virtual void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage);

	// Whether a watcher's press (by its serial) is the one under way.
	virtual bool IsCurrentPress(int32 serial) const;

	// Ends a press in progress, if any, and repaints the whole strip: the list's
	// columns changed under it and its column may be gone.
	void AbandonPress();
	// Escape during a label drag: every column goes back where the press found
	// it, with one DisplayOrderChanged when anything moved, and the press ends.
	// False when no label is being dragged.
	bool CancelMove();
	// Whether a label is being dragged.
	bool IsMoving() const { return pressedColumn != NULL && moving; }
	// While a group is moved, a line two pixels wide at the left edge of the
	// place it would land in (its slot as the columns lie now).
	static BRect DropLineRect(float slotLeft, float top, float bottom);
	// Repaints what the end of an edge drag repaints: the column's edge and its
	// label, whose sort mark moves with the column's right end. A fit of the
	// column's width ends with it too.
	void InvalidateResized(const TBNColumn* column);

	// Moves the dragged group in front of the group at position, lays the list out
	// and reports the new display order to the list.
	void ShiftDragGroup(int32 position);
	// Finds the pressed column's drag group, its neighbours and thresholds.
	void SetSnapMinMax();
	// Forms the drag groups anew from the list's display order.
	void UpdateDragGroups();

	// The header's drag groups, formed from the list's display order; the members
	// after it name the groups' state as the header's own.
	TBNDragGroups groups;
	BList& dragGroups;
	int32& draggedGroupIndex;
	TBNDragGroup*& draggedGroup;
	TBNDragGroup*& previousGroup;
	TBNDragGroup*& nextGroup;
	int32& previousGroupIndex;
	int32& nextGroupIndex;
	float& draggedGroupWidth;
	float& snapLeft;
	float& snapRight;

	float fontAscent;
	TBNColumn* pressedColumn;
	BPoint lastMousePos;
	BPoint mouseDownPos;
	bool moving;
	bool resizing;
	float grabOffset;
	float resizeOffset;
	float markerLeft;
	float markerRight;
	Tabulon* parent;
	// Counts the presses; the current press's watcher tags its messages with it.
	int32 pressSerial;
	// The display order when the press began, for CancelMove.
	BList pressOrder;
	// The header's life: the list's hooks may delete the list and the header with
	// it, which the header's handlers watch for after each (TBNLife.h).
	TBNLife life;

private:
	// How a press ends; each way erases its own feedback.
	enum PressEnd {
		END_RELEASED, // buttons released: feedback erased, a click sorts
		END_CANCELLED, // another button joined in: feedback erased, no sort
		END_ABANDONED, // an unmovable group was pulled: its cell repainted
		END_RESET, // the press is replaced or its column is gone: all repainted
		END_DROPPED // no watcher could be started
	};
	// The side a dragged group swaps to.
	enum SwapSide { SWAP_LEFT, SWAP_RIGHT };

	// Sets the cursor for the pointer at where: the resize cursor over an edge
	// that can be dragged (inside the strip) and during a resize.
	void ShowCursorFor(BPoint where, bool inside);
	// Whether the press being handled is the second (or a later) of a quick run.
	bool IsDoubleClick() const;
	// Fits the column whose edge was double-clicked, to its label alone when the
	// command key is held.
	void FitColumn(TBNColumn* column);
	// Records a press that MouseDown classified and starts its watcher.
	void BeginPress(const TBNHeaderGeometry::Press& press, BPoint where);
	// The press goes on with the pointer at where: a resize step, or a move step
	// once the pointer has left the move band.
	void FollowPress(BPoint where, int32 modifiers);
	// The release at where: the press follows the pointer there, then ends.
	void ReleasePress(BPoint where, int32 modifiers);
	// The pointer left the move band: the press becomes a move, or is abandoned
	// when its group cannot move. True when it moves.
	bool BeginMove(int32 modifiers);
	// Whether the press of that serial is still under way on a column of the list;
	// the list's hooks may end it, or take its column out.
	bool IsPressOn(int32 serial) const;
	void ResizeStep(BPoint where);
	void MoveStep(BPoint where);
	// Swaps the dragged group past its neighbour on one side when the mouse at x
	// has crossed that side's threshold, and repaints the span; true when it did.
	bool SwapPast(SwapSide side, float x, float top, float bottom);
	void EndPress(PressEnd how, int32 modifiers);
	void SortByColumn(TBNColumn* column, int32 modifiers);
	void InvalidateSwap(float left, float right, float headerRight, TBNColumn* endColumn,
		float top, float bottom);
	void DrawCell(TBNColumn* column, BRect cell, bool joined, bool prevJoined);
	void DrawFiller(BRect filler);
	void DrawMarker(float top, float bottom);
	void DrawDropLine(float top, float bottom);
	void InvalidateDropLine();
};

#endif
