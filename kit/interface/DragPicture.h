// What a drag shows beside the pointer: the dragged picture in a pop-up window of
// its own (a tool tip's kind: never activated, never found as a drop target), moved
// with the pointer and closed when the drag ends. For a drag of a rectangle the
// picture is what the view shows there as the drag starts.
//
// The picture stands below and right of the pointer (kPointerGap), never under it:
// a window under the pointer would take the pointer's events from the window that
// holds the press on a real screen.
#ifndef KIT_DRAG_PICTURE_H
#define KIT_DRAG_PICTURE_H

#include <Messenger.h>
#include <Point.h>
#include <Rect.h>

class BBitmap;
class BView;

namespace kit_drag {

class DragPicture {
public:
	// The pixels of a view within a rectangle of its own coordinates, as its window
	// shows them now; NULL when none of it shows.
	static BBitmap* PictureOf(BView* view, BRect rect);

	// Takes the bitmap over; with NULL, shows nothing.
	explicit DragPicture(BBitmap* picture);
	~DragPicture();

	// The pointer is at this point of the screen.
	void MoveTo(BPoint screen);
	// Where the picture's left-top stands for a pointer at a point of the screen.
	static BPoint PlaceFor(BPoint screen);

	// Between the pointer and the picture, clear of the pointer's arrow.
	static constexpr float kPointerGap = 16;

private:
	DragPicture(const DragPicture&);
	DragPicture& operator=(const DragPicture&);

	BMessenger fWindow;
};

} // namespace kit_drag

#endif
