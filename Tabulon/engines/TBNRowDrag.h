// Dragging rows: the press on a selected row that turns into a drag of the selected
// rows, and the drop of rows on the list with what it shows meanwhile. The list
// forwards its mouse, its messages and its drawing to one TBNRowDrag.
//
// - The drag: with TBN_DRAG_ROWS set, a press on a selected row keeps the selection;
//   a move of more than kDragThreshold pixels from it starts a drag of the selected
//   rows (TBN_ROWS_DRAG, Tabulon.h; the dragged area is the pressed row). A release
//   without a drag selects the pressed row alone, as a press would have.
// - Over the list, a drag of rows shows where they would land (LandingAt): a line
//   between two rows, or a frame round a folder row when the pointer is over its
//   middle half. Only places the list's AcceptsRowDrop takes are shown.
// - Pulses (TBN_ROW_DRAG_PULSE, every kPulseInterval while a drag is over the list,
//   with "when"): the list scrolls by a row when the pointer is within kScrollZone
//   of its top or bottom edge, and a closed folder under the pointer opens once the
//   pointer has rested on it kOpenDelay. A test posts pulses with the times it
//   wants.
// - The drop: the landing place at the drop point, if AcceptsRowDrop takes it, goes
//   to RowsDropped. Both hooks may delete the list: nothing of it is touched after
//   them unless a messenger to it is still valid.
#ifndef TBN_ROW_DRAG_H
#define TBN_ROW_DRAG_H

#include <OS.h>
#include <Rect.h>

#include "Tabulon.h"

class BMessage;
class BMessageRunner;
class BView;

class KIT_EXPORT TBNRowDrag {
public:
	enum { TBN_ROW_DRAG_PULSE = kit_four_char_code("TBrp") };
	static constexpr float kDragThreshold = 4;
	static constexpr float kScrollZone = 12;
	static constexpr bigtime_t kPulseInterval = 100000;
	static constexpr bigtime_t kOpenDelay = 700000;

	// A landing place: before a row or into a folder (drop_position), or none.
	struct Landing {
		int32 index = -1;
		drop_position position = TBN_DROP_BEFORE;
		bool IsValid() const { return index >= 0; }
		bool operator==(const Landing& other) const
		{
			return index == other.index && position == other.position;
		}
	};

	// Where rows land for a point at height y over the row at `index` (its frame
	// given): over a folder's middle half into it, else before the row in its upper
	// half and before the next row in its lower half.
	static Landing LandingAt(float y, BRect rowFrame, bool folder, int32 index);

	explicit TBNRowDrag(Tabulon* list);
	~TBNRowDrag();

	// The list's press on a row (before it selects): true when the press keeps
	// the selection for a drag.
	bool Pressed(int32 index, BPoint where, int32 clicks, uint32 modifiers);
	// The press's release: whether the press became a drag.
	bool Released();
	void MouseMoved(BPoint where, uint32 transit, const BMessage* drag);
	bool HandleMessage(BMessage* message);
	void Draw(BView* view);

	// The landing place over the list for a point of the list, as the list's
	// rows stand; none below the rows is the end.
	Landing LandingAtPoint(BPoint where) const;
	// What the drag over the list shows now; none while no drag is over it.
	Landing Shown() const { return fShown; }

private:
	TBNRowDrag(const TBNRowDrag&);
	TBNRowDrag& operator=(const TBNRowDrag&);

	void StartDrag();
	void Over(BPoint where, const BMessage* drag);
	void Leave();
	void Show(Landing landing);
	BRect MarkerRect(Landing landing) const;
	void Pulse(bigtime_t when);
	void Drop(BMessage* message);

	Tabulon* fList;
	// The press.
	int32 fPressIndex;
	BPoint fPressPoint;
	bool fPressed;
	bool fDeferredSelect;
	bool fDragged;
	// The drag over the list.
	bool fOver;
	BPoint fPoint;
	Landing fShown;
	BMessage* fDrag; // a copy of the drag over the list, for AcceptsRowDrop
	TBNListItem* fRestFolder;
	bigtime_t fRestSince;
	BMessageRunner* fPulses;
};

#endif
