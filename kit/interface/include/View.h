// A view: a rectangle of a window that draws itself and takes mouse and keyboard
// input. Views form a tree; deleting a view deletes its children.
#ifndef _VIEW_H
#define _VIEW_H

#include <Font.h>
#include <GraphicsDefs.h>
#include <Handler.h>
#include <InterfaceDefs.h>
#include <Rect.h>
#include <Region.h>

class BBitmap;
class BCursor;
class BMessage;
class BScrollBar;
class BWindow;
struct ViewState;

// Resizing modes: four nibbles saying what the view's top, left, bottom and right
// edges follow in the parent when the parent's size changes.
enum {
	_VIEW_TOP_ = 1,
	_VIEW_LEFT_ = 2,
	_VIEW_BOTTOM_ = 3,
	_VIEW_RIGHT_ = 4,
	_VIEW_CENTER_ = 5
};

inline uint32
_rule_(uint32 top, uint32 left, uint32 bottom, uint32 right)
{
	return (top << 12) | (left << 8) | (bottom << 4) | right;
}

#define B_FOLLOW_NONE 0
#define B_FOLLOW_ALL_SIDES _rule_(_VIEW_TOP_, _VIEW_LEFT_, _VIEW_BOTTOM_, _VIEW_RIGHT_)
#define B_FOLLOW_ALL B_FOLLOW_ALL_SIDES
#define B_FOLLOW_LEFT _rule_(0, _VIEW_LEFT_, 0, _VIEW_LEFT_)
#define B_FOLLOW_RIGHT _rule_(0, _VIEW_RIGHT_, 0, _VIEW_RIGHT_)
#define B_FOLLOW_LEFT_RIGHT _rule_(0, _VIEW_LEFT_, 0, _VIEW_RIGHT_)
#define B_FOLLOW_H_CENTER _rule_(0, _VIEW_CENTER_, 0, _VIEW_CENTER_)
#define B_FOLLOW_TOP _rule_(_VIEW_TOP_, 0, _VIEW_TOP_, 0)
#define B_FOLLOW_BOTTOM _rule_(_VIEW_BOTTOM_, 0, _VIEW_BOTTOM_, 0)
#define B_FOLLOW_TOP_BOTTOM _rule_(_VIEW_TOP_, 0, _VIEW_BOTTOM_, 0)
#define B_FOLLOW_V_CENTER _rule_(_VIEW_CENTER_, 0, _VIEW_CENTER_, 0)

// View flags.
enum {
	B_FULL_UPDATE_ON_RESIZE = 0x80000000U,
	_B_RESERVED1_ = 0x40000000U,
	B_WILL_DRAW = 0x20000000U,
	B_PULSE_NEEDED = 0x10000000U,
	B_NAVIGABLE_JUMP = 0x08000000U,
	B_FRAME_EVENTS = 0x04000000U,
	B_NAVIGABLE = 0x02000000U,
	B_SUBPIXEL_PRECISE = 0x01000000U,
	B_DRAW_ON_CHILDREN = 0x00800000U
};

// Transit codes of MouseMoved.
enum { B_ENTERED_VIEW = 0, B_INSIDE_VIEW, B_EXITED_VIEW, B_OUTSIDE_VIEW };

class KIT_EXPORT BView : public BHandler {
public:
	BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags);
	virtual ~BView();

	// Hooks.
	virtual void AttachedToWindow();
	virtual void DetachedFromWindow();
	virtual void Draw(BRect updateRect);
	virtual void MouseDown(BPoint where);
	virtual void MouseUp(BPoint where);
	virtual void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage);
	virtual void KeyDown(const char* bytes, int32 numBytes);
	virtual void KeyUp(const char* bytes, int32 numBytes);
	virtual void FrameResized(float newWidth, float newHeight);
	virtual void FrameMoved(BPoint newPosition);
	virtual void MessageReceived(BMessage* message);
	virtual void MakeFocus(bool focus = true);
	virtual void WindowActivated(bool active);

	// The tree.
	void AddChild(BView* child, BView* before = NULL);
	bool RemoveChild(BView* child);
	bool RemoveSelf();
	int32 CountChildren() const;
	BView* ChildAt(int32 index) const;
	BView* NextSibling() const;
	BView* PreviousSibling() const;
	BView* Parent() const;
	BView* FindView(const char* name) const;
	BWindow* Window() const;

	// Geometry. Frame is in the parent's coordinates, Bounds in the view's own; the
	// left-top of Bounds is the scrolling offset.
	BRect Frame() const;
	BRect Bounds() const;
	virtual void ScrollTo(BPoint where);
	void ScrollTo(float x, float y) { ScrollTo(BPoint(x, y)); }
	void ScrollBy(float dx, float dy);
	void MoveTo(BPoint where);
	void MoveTo(float x, float y) { MoveTo(BPoint(x, y)); }
	void MoveBy(float dx, float dy);
	void ResizeTo(float width, float height);
	void ResizeBy(float dx, float dy);
	void ConvertToParent(BPoint* point) const;
	BPoint ConvertToParent(BPoint point) const;
	void ConvertFromParent(BPoint* point) const;
	BPoint ConvertFromParent(BPoint point) const;
	void ConvertToParent(BRect* rect) const;
	BRect ConvertToParent(BRect rect) const;
	void ConvertFromParent(BRect* rect) const;
	BRect ConvertFromParent(BRect rect) const;
	// Between the view's coordinates and its window's (the window's content area
	// from its left-top); a view outside a window counts its topmost parent's as
	// the window's.
	BPoint ConvertToWindow(BPoint point) const;
	BPoint ConvertFromWindow(BPoint point) const;
	BRect ConvertToWindow(BRect rect) const;
	BRect ConvertFromWindow(BRect rect) const;
	// Between the view's coordinates and the screen's: the screen is the
	// display's, and a window has its place on it (BWindow::Frame), on the headless
	// display as on a real one; BWindow::ConvertFromScreen takes a screen point
	// back to the window's coordinates.
	void ConvertToScreen(BPoint* point) const;
	BPoint ConvertToScreen(BPoint point) const;
	void ConvertFromScreen(BPoint* point) const;
	BPoint ConvertFromScreen(BPoint point) const;
	void ConvertToScreen(BRect* rect) const;
	BRect ConvertToScreen(BRect rect) const;
	void ConvertFromScreen(BRect* rect) const;
	BRect ConvertFromScreen(BRect rect) const;

	uint32 ResizingMode() const;
	void SetResizingMode(uint32 mode);
	uint32 Flags() const;
	void SetFlags(uint32 flags);
	void Show();
	void Hide();
	bool IsHidden() const;
	bool IsFocus() const;

	// The scroll bar of that orientation that targets this view, or NULL.
	BScrollBar* ScrollBar(orientation direction) const;

	// State.
	virtual void SetViewColor(rgb_color color);
	void SetViewColor(uchar r, uchar g, uchar b, uchar a = 255);
	rgb_color ViewColor() const;
	virtual void SetHighColor(rgb_color color);
	void SetHighColor(uchar r, uchar g, uchar b, uchar a = 255);
	rgb_color HighColor() const;
	virtual void SetLowColor(rgb_color color);
	void SetLowColor(uchar r, uchar g, uchar b, uchar a = 255);
	rgb_color LowColor() const;
	virtual void SetDrawingMode(drawing_mode mode);
	drawing_mode DrawingMode() const;
	virtual void SetFont(const BFont* font, uint32 mask = B_FONT_ALL);
	void GetFont(BFont* font) const;
	// The view's font itself, without a copy, for a caller that reads it at once.
	const BFont* CurrentFont() const;
	void SetFontSize(float size);
	void GetFontHeight(font_height* height) const;
	float StringWidth(const char* string) const;
	float StringWidth(const char* string, int32 length) const;
	void MovePenTo(BPoint where);
	void MovePenTo(float x, float y) { MovePenTo(BPoint(x, y)); }
	BPoint PenLocation() const;

	// Drawing, in the view's coordinates. A line covers both its end points, a
	// rectangle both its edges. Everything is clipped to the view's visible area, to
	// the constrained clipping region and, during an update, to the update region.
	void StrokeLine(BPoint end, const pattern& p = B_SOLID_HIGH);
	void StrokeLine(BPoint start, BPoint end, const pattern& p = B_SOLID_HIGH);
	void BeginLineArray(int32 count);
	void AddLine(BPoint start, BPoint end, rgb_color color);
	void EndLineArray();
	void StrokeRect(BRect rect, const pattern& p = B_SOLID_HIGH);
	void FillRect(BRect rect, const pattern& p = B_SOLID_HIGH);
	void FillRegion(BRegion* region, const pattern& p = B_SOLID_HIGH);
	// Text at the baseline point; the pen moves by the text's advance.
	void DrawString(const char* string, BPoint where);
	void DrawString(const char* string, int32 length, BPoint where);
	void DrawString(const char* string);
	void DrawString(const char* string, int32 length);
	void DrawBitmap(const BBitmap* bitmap, BRect srcRect, BRect dstRect);
	void DrawBitmap(const BBitmap* bitmap, BRect dstRect);
	void DrawBitmap(const BBitmap* bitmap, BPoint where);
	void DrawBitmap(const BBitmap* bitmap);
	// Copies the pixels on screen now; pending invalid areas are not moved.
	void CopyBits(BRect src, BRect dst);

	// NULL removes the constraint. GetClippingRegion gives what drawing is clipped
	// to now, in the view's coordinates.
	void ConstrainClippingRegion(BRegion* region);
	void GetClippingRegion(BRegion* region) const;

	void Invalidate();
	void Invalidate(BRect rect);
	void Invalidate(const BRegion* region);

	// The cursor the display shows while the pointer is over the view (or the
	// view holds the press); NULL sets the default arrow.
	void SetViewCursor(const BCursor* cursor, bool sync = true);

	// Drag and drop inside the program, during a press of this view's window (from
	// MouseDown or MouseMoved): the message is copied, and the views under the
	// pointer get MouseMoved with the copy until the release drops it on the view
	// there (its MessageReceived, with WasDropped() true). Escape, or a release
	// outside every window, cancels. One press starts one drag; a call that cannot
	// start one does nothing. The rectangle (or the picture, which the drag takes
	// over, with the pointer at `offset` in it) is what is dragged, in this view's
	// coordinates. The rules in full are in kit/interface/DragSession.h.
	void DragMessage(BMessage* message, BRect dragRect, BHandler* replyTo = NULL);
	void DragMessage(BMessage* message, BBitmap* bitmap, BPoint offset,
		BHandler* replyTo = NULL);

	// The pointer's position in the view's coordinates and the buttons held. With
	// the queue check, the state carried by the mouse message being handled, or by
	// the next one queued; without it, the pointer's state now.
	void GetMouse(BPoint* location, uint32* buttons, bool checkMessageQueue = true);

	void Flush() const;

private:
	friend class BWindow;
	friend class BScrollBar;
	friend struct ViewState;
	friend struct WindowState;

	BView(const BView&);
	BView& operator=(const BView&);

	ViewState* fState;
};

#endif
