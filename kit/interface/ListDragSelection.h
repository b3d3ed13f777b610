// A list's drag across rows: the press that began it, the rows kept selected
// besides the dragged range, and the scrolling while the pointer is above or
// below the list. The list forwards its pointer's reports here; each report and
// each scrolling tick changes the selection once, through the list.
//
// The scrolling runs on one-shot timer threads, one at a time: each owns a
// messenger to the list and nothing else, so it may outlive the list, and posts a
// tick tagged with the drag's serial; a tick of an ended drag is passed over.
#ifndef KIT_LIST_DRAG_SELECTION_H
#define KIT_LIST_DRAG_SELECTION_H

#include <ListView.h>
#include <OS.h>
#include <Point.h>

#include <vector>

class BListView::DragSelection {
public:
	// The tick's what code and the field with the drag's serial.
	enum { kTick = kit_four_char_code("_LDT") };
	static const char* const kSerialField;
	// While the pointer stays outside, the list scrolls one step this often.
	static constexpr bigtime_t kTickInterval = 40000;

	// How far one tick scrolls for a pointer `outside` pixels above or below the
	// list: a few pixels right at the edge, more the farther it is, at most
	// `page` (the list's height), never less than one pixel.
	static float ScrollStep(float outside, float page);
	// How far the point lies above (negative) or below (positive) the vertical
	// extent top .. bottom; 0 inside it.
	static float Outside(float y, float top, float bottom);

	DragSelection();

	// A press on the row of a multiple-selection list; `kept` are the rows that
	// stay selected besides the dragged range (those selected before a control
	// press, or none).
	void Begin(int32 row, const std::vector<BListItem*>& kept);
	void End();
	bool IsActive() const { return fActive; }

	// The pointer (the list's coordinates) during the press. May call the list's
	// SelectionChanged last: the list may be gone on return.
	void Follow(BListView* list, BPoint where);
	// A tick came; scrolls and follows the pointer where the last report left it
	// in the window. May call SelectionChanged last.
	void Tick(BListView* list, const BMessage* tick);

private:
	void StartTimer(BListView* list);

	bool fActive;
	bool fDragging; // the pointer has left the pressed row
	int32 fPressRow;
	std::vector<BListItem*> fKept;
	// The pointer as last reported, relative to the list's visible top-left, so
	// that it stays where it is in the window while the list scrolls under it.
	BPoint fPointer;
	int32 fSerial;
	bool fTickPending;
};

#endif
