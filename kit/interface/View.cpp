// BView: a rectangle of a window that draws itself and takes input.
//
// Map of this file:
// - ViewState: construction, SetFrame (moving and resizing, the children
//   following by their resizing modes) and the invalidation observer.
// - The tree: AddChild and RemoveChild attach and detach whole subtrees (window,
//   handlers, hooks) and invalidate the pixels they cover.
// - Geometry and coordinate conversion, walking up the parents.
// - Drawing: each call asks the window for the view's clipping (WindowState::
//   ClipOf), maps its float coordinates to pixels with PixelArea::Covering and
//   PixelOf, paints through a Painter and marks the changed pixels for the
//   display. A view outside a window draws nothing.
// - Invalidation, GetMouse, focus and the scroll bars that target the view.
#include <View.h>

#include <AppDefs.h>
#include <Bitmap.h>
#include <Cursor.h>
#include <Message.h>
#include <ScrollBar.h>
#include <Window.h>

#include "FontEngine.h"
#include "InputState.h"
#include "Painter.h"
#include "ViewState.h"
#include "WindowState.h"

#include <math.h>
#include <string.h>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

const rgb_color kDefaultViewColor = {255, 255, 255, 255};
const rgb_color kDefaultHighColor = {0, 0, 0, 255};
const rgb_color kDefaultLowColor = {255, 255, 255, 255};

// The observer of every invalidation (a test seam). Never destroyed: a window's
// thread may still invalidate while the program exits.
struct ObserverSlot {
	std::mutex lock;
	ViewState::InvalidateObserver observer;
	// Whether there is an observer, read without the lock: a scroll bar that
	// follows every added row invalidates once a row, and most programs have none.
	std::atomic<bool> present {false};
};

// The local static is built on the first call, and the language guarantees that this happens once
// even when several threads arrive together, so callers need no set-up step.
ObserverSlot&
Observer()
{
	static ObserverSlot* slot = new ObserverSlot;
	return *slot;
}

// Copies the observer under the lock but calls it after the lock is released, so an observer may
// itself invalidate a view or replace the observer without deadlocking on this mutex.
void
NotifyObserver(BView* view, BRect rect)
{
	ObserverSlot& slot = Observer();
	// This acquire load pairs with the release store in SetInvalidateObserver. The flag is just a
	// quick way out: the observer can be cleared between this test and the lock, which is why the
	// copy is tested again before the call.
	if (!slot.present.load(std::memory_order_acquire))
		return;
	ViewState::InvalidateObserver observer;
	{
		std::lock_guard<std::mutex> lock(slot.lock);
		observer = slot.observer;
	}
	if (observer)
		observer(view, rect);
}

// Where a view draws now: its window, its clipping and its offset; no window
// when it cannot draw (not attached, or nothing of it visible).
struct Canvas {
	WindowState* window;
	const BRegion* clip;
	BPoint offset;

	explicit Canvas(const BView* view)
		: window(ViewState::Of(view)->Window()),
		  clip(NULL)
	{
		if (window == NULL)
			return;
		clip = &window->ClipOf(view);
		offset = ViewState::Of(view)->offset;
		if (clip->CountRects() == 0)
			window = NULL;
	}

	Painter MakePainter() const
	{
		return Painter(window->pixels.data(), window->width, window->height, *clip);
	}

	PixelArea Pixels(BRect rect) const
	{
		return PixelArea::Covering(rect.OffsetByCopy(offset.x, offset.y));
	}

	int32 PixelX(float x) const { return PixelArea::PixelOf(x + offset.x); }
	int32 PixelY(float y) const { return PixelArea::PixelOf(y + offset.y); }

	// The pixels of `box` that drawing may have changed go to the display.
	void Touched(PixelArea box) const
	{
		// The clipping's frame in pixels, without the round trip through a float
		// rectangle that BRegion::Frame makes.
		PixelArea frame;
		for (const PixelArea& rect : clip->Rects())
			frame = frame.Union(rect);
		box = box.Intersect(frame);
		if (box.IsValid())
			window->MarkDirty(box);
	}
};

bool
IsMouseMessage(uint32 what)
{
	return what == B_MOUSE_DOWN || what == B_MOUSE_MOVED || what == B_MOUSE_UP;
}

} // namespace

// #pragma mark - ViewState

ViewState::ViewState(BView* view, BRect frame, uint32 resizingMode, uint32 flags)
	: view(view),
	  frame(frame),
	  resizingMode(resizingMode),
	  flags(flags),
	  hideCount(0),
	  isTop(false),
	  parent(NULL),
	  window(NULL),
	  viewColor(kDefaultViewColor),
	  highColor(kDefaultHighColor),
	  lowColor(kDefaultLowColor),
	  drawingMode(B_OP_COPY),
	  cursor(B_CURSOR_ID_SYSTEM_DEFAULT),
	  constrained(false),
	  constraintGeneration(1),
	  inLineArray(false),
	  geometryGeneration(0),
	  clipGeometry(0),
	  clipPass(0),
	  clipConstraint(0),
	  baseGeometry(0),
	  basePass(0)
{
}

// Turns the public window pointer into the kit's internal state for it. NULL means that the view
// is not attached, and callers take that as the sign to change just the view's own fields.
WindowState*
ViewState::Window() const
{
	return window != NULL ? window->State() : NULL;
}

// Changes the frame, lets the children follow and then calls the hooks. An unchanged frame returns
// early, so setting the same frame twice neither repaints nor calls a hook.
void
ViewState::SetFrame(BRect newFrame)
{
	BRect old = frame;
	if (old == newFrame)
		return;
	WindowState* windowState = Window();
	// The area covered so far has to be invalidated while the old frame is still stored; once
	// `frame` changes, the pixels the view uncovers could no longer be found from its geometry.
	if (windowState != NULL)
		windowState->Invalidate(windowState->Geometry(view)->area);
	frame = newFrame;
	if (windowState != NULL) {
		// Touch comes after the new frame is stored and before Geometry is asked again, so that
		// the second area invalidated is the one at the new place.
		windowState->Touch();
		windowState->Invalidate(windowState->Geometry(view)->area);
	}
	// Children's frames are relative to this view, so a pure move leaves them alone and just a
	// change of size reaches them. They are laid out before FrameResized runs, so the hook sees
	// them in their new places; FrameMoved comes last when both changed.
	float dx = newFrame.Width() - old.Width();
	float dy = newFrame.Height() - old.Height();
	if (dx != 0 || dy != 0) {
		// A child's hook may change the tree: the children are looked up afresh.
		for (size_t i = 0; i < children.size(); i++) {
			ViewState* child = Of(children[i]);
			child->SetFrame(child->FollowParent(dx, dy));
		}
		if ((flags & B_FRAME_EVENTS) != 0)
			view->FrameResized(newFrame.Width(), newFrame.Height());
	}
	if (old.LeftTop() != newFrame.LeftTop() && (flags & B_FRAME_EVENTS) != 0)
		view->FrameMoved(newFrame.LeftTop());
}

// Lists the root first and each parent before its children. AddChild and RemoveChild work from
// this list instead of walking the tree, because the hooks they call may rearrange the tree in the
// meantime.
void
ViewState::CollectSubtree(BView* root, std::vector<BView*>* views)
{
	views->push_back(root);
	for (BView* child : Of(root)->children)
		CollectSubtree(child, views);
}

// Computes where this view's frame goes when its parent grows by dx and dy; it stores nothing,
// SetFrame does that. Take a child from 10 to 90 and dx = 20: with left following left and right
// following right it becomes 10 to 110, with both following right 30 to 110, and with both
// following the centre 20 to 100.
BRect
ViewState::FollowParent(float dx, float dy) const
{
	// Each nibble of the mode says what one edge follows: an edge that follows
	// the far side moves by the whole change, one that follows the centre by half.
	struct Edge {
		static float Shift(uint32 rule, uint32 farSide, float delta)
		{
			if (rule == farSide)
				return delta;
			if (rule == _VIEW_CENTER_)
				return delta / 2;
			// An edge that follows the near side, or whose nibble names no side known here, keeps
			// its coordinate.
			return 0;
		}
	};
	// From the high end, the four nibbles of the low 16 bits are top, left, bottom and right. The
	// vertical rules are compared with _VIEW_BOTTOM_ and take dy, the horizontal ones with
	// _VIEW_RIGHT_ and take dx.
	uint32 topRule = (resizingMode >> 12) & 0xf;
	uint32 leftRule = (resizingMode >> 8) & 0xf;
	uint32 bottomRule = (resizingMode >> 4) & 0xf;
	uint32 rightRule = resizingMode & 0xf;
	BRect result = frame;
	result.left += Edge::Shift(leftRule, _VIEW_RIGHT_, dx);
	result.right += Edge::Shift(rightRule, _VIEW_RIGHT_, dx);
	result.top += Edge::Shift(topRule, _VIEW_BOTTOM_, dy);
	result.bottom += Edge::Shift(bottomRule, _VIEW_BOTTOM_, dy);
	return result;
}

// Replaces the observer; an empty one switches notification off. A thread that copied the old
// observer in NotifyObserver just before may still call it after this returns, so what it refers
// to must outlive the exchange.
void
ViewState::SetInvalidateObserver(InvalidateObserver observer)
{
	ObserverSlot& slot = Observer();
	std::lock_guard<std::mutex> lock(slot.lock);
	slot.observer = observer;
	// Stored after the observer itself and with release order, so a thread that sees the flag set
	// goes on to find the observer in place.
	slot.present.store(static_cast<bool>(slot.observer), std::memory_order_release);
}

// #pragma mark - construction and the tree

BView::BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags)
	: BHandler(name),
	  fState(new ViewState(this, frame, resizingMode, flags))
{
}

// A view owns its children and deletes them with itself. Leaving the parent comes first: if the
// view is in a window, RemoveChild detaches the whole subtree while it is still intact. By then
// the subclass part of this object is gone, so for this view the call to DetachedFromWindow
// reaches BView's empty version; a subclass that relies on its own hook must be removed before it
// is deleted.
BView::~BView()
{
	if (fState->parent != NULL)
		fState->parent->RemoveChild(this);
	while (!fState->children.empty()) {
		BView* child = fState->children.back();
		fState->children.pop_back();
		// Clearing the parent keeps the child's destructor from calling RemoveChild on this view,
		// which is already being torn down and has just dropped the child from its list.
		ViewState::Of(child)->parent = NULL;
		delete child;
	}
	delete fState;
}

// Takes ownership of the child. A child that is NULL, already has a parent, is a window's top view
// or is an ancestor of this view is ignored without notice, so a view must be removed from its old
// parent before it can be added elsewhere.
void
BView::AddChild(BView* child, BView* before)
{
	if (child == NULL || ViewState::Of(child)->parent != NULL
		|| ViewState::Of(child)->isTop) {
		return;
	}
	// A view cannot become its own descendant.
	for (BView* v = this; v != NULL; v = ViewState::Of(v)->parent) {
		if (v == child)
			return;
	}
	std::vector<BView*>& children = fState->children;
	// The end is the fallback: a `before` that is NULL or not among the children appends the
	// child.
	std::vector<BView*>::iterator position = children.end();
	for (std::vector<BView*>::iterator i = children.begin(); i != children.end(); ++i) {
		if (*i == before) {
			position = i;
			break;
		}
	}
	children.insert(position, child);
	ViewState::Of(child)->parent = this;

	WindowState* windowState = fState->Window();
	if (windowState == NULL)
		return;
	// Attaching takes two passes. The first gives the whole subtree its window and handlers, the
	// second calls the hooks, so that AttachedToWindow can already use any view of the subtree as
	// attached.
	std::vector<BView*> views;
	ViewState::CollectSubtree(child, &views);
	for (BView* view : views) {
		ViewState* state = ViewState::Of(view);
		state->window = fState->window;
		// Zeroing the generations drops what was cached before, perhaps in another window, so that
		// it cannot pass for current here.
		state->geometryGeneration = 0;
		state->clipGeometry = 0;
		state->baseGeometry = 0;
		fState->window->AddHandler(view);
	}
	windowState->Touch();
	windowState->Invalidate(windowState->Geometry(child)->area);
	for (BView* view : views) {
		// An earlier hook may have removed this view again, in which case its window is no longer
		// ours and its hook is skipped.
		if (ViewState::Of(view)->window == fState->window)
			view->AttachedToWindow();
	}
}

// Unlinks a direct child and hands it back to the caller, who then owns it. Returns false, with
// nothing changed, for NULL or a view whose parent is another one.
bool
BView::RemoveChild(BView* child)
{
	if (child == NULL || ViewState::Of(child)->parent != this)
		return false;
	WindowState* windowState = fState->Window();
	if (windowState != NULL) {
		// The order matters from here on: the area is invalidated while the child still has its
		// geometry, and the hooks run while the views still have their window. The handlers and
		// window pointers go after that, and Touch follows once the child is out of the tree.
		windowState->Invalidate(windowState->Geometry(child)->area);
		std::vector<BView*> views;
		ViewState::CollectSubtree(child, &views);
		for (BView* view : views)
			view->DetachedFromWindow();
		windowState->ForgetViews(child);
		for (BView* view : views) {
			fState->window->RemoveHandler(view);
			ViewState::Of(view)->window = NULL;
		}
	}
	std::vector<BView*>& children = fState->children;
	// The position is searched for here, not earlier, because the hooks above may have added or
	// removed siblings.
	for (std::vector<BView*>::iterator i = children.begin(); i != children.end(); ++i) {
		if (*i == child) {
			children.erase(i);
			break;
		}
	}
	ViewState::Of(child)->parent = NULL;
	if (windowState != NULL)
		windowState->Touch();
	return true;
}

bool
BView::RemoveSelf()
{
	return fState->parent != NULL
		&& ViewState::Of(fState->parent)->view->RemoveChild(this);
}

int32
BView::CountChildren() const
{
	return (int32)fState->children.size();
}

BView*
BView::ChildAt(int32 index) const
{
	if (index < 0 || index >= CountChildren())
		return NULL;
	return fState->children[index];
}

BView*
BView::NextSibling() const
{
	if (fState->parent == NULL)
		return NULL;
	const std::vector<BView*>& siblings = ViewState::Of(fState->parent)->children;
	// Written as i + 1 < size because size() is unsigned: size() - 1 would wrap round to a huge
	// number for an empty list. The last child falls through to NULL.
	for (size_t i = 0; i + 1 < siblings.size(); i++) {
		if (siblings[i] == this)
			return siblings[i + 1];
	}
	return NULL;
}

BView*
BView::PreviousSibling() const
{
	if (fState->parent == NULL)
		return NULL;
	const std::vector<BView*>& siblings = ViewState::Of(fState->parent)->children;
	for (size_t i = 1; i < siblings.size(); i++) {
		if (siblings[i] == this)
			return siblings[i - 1];
	}
	return NULL;
}

BView*
BView::Parent() const
{
	// The window's top view is the kit's own: to the application, a view added
	// to the window has no parent.
	BView* parent = fState->parent;
	return parent != NULL && !ViewState::Of(parent)->isTop ? parent : NULL;
}

// Searches depth first, starting with this view itself. With duplicate names the first in child
// order wins, even if it lies deeper than a match in a later branch.
BView*
BView::FindView(const char* name) const
{
	if (name == NULL)
		return NULL;
	if (Name() != NULL && strcmp(Name(), name) == 0)
		return const_cast<BView*>(this);
	for (BView* child : fState->children) {
		BView* found = child->FindView(name);
		if (found != NULL)
			return found;
	}
	return NULL;
}

BWindow*
BView::Window() const
{
	return fState->window;
}

// #pragma mark - hooks

void
BView::AttachedToWindow()
{
}
void
BView::DetachedFromWindow()
{
}
void
BView::Draw(BRect)
{
}
void
BView::MouseDown(BPoint)
{
}
void
BView::MouseUp(BPoint)
{
}
void
BView::MouseMoved(BPoint, uint32, const BMessage*)
{
}
void
BView::KeyDown(const char*, int32)
{
}
void
BView::KeyUp(const char*, int32)
{
}
void
BView::FrameResized(float, float)
{
}
void
BView::FrameMoved(BPoint)
{
}
void
BView::WindowActivated(bool)
{
}

void
BView::MessageReceived(BMessage* message)
{
	BHandler::MessageReceived(message);
}

// The focus is a single pointer in the window's state, so at most one view of a window has it.
// Giving it up affects just the view that holds it, and outside a window the call does nothing.
void
BView::MakeFocus(bool focus)
{
	WindowState* windowState = fState->Window();
	if (windowState == NULL)
		return;
	if (!focus) {
		if (windowState->focus == this)
			windowState->focus = NULL;
		return;
	}
	BView* previous = windowState->focus;
	if (previous == this)
		return;
	// The new focus is stored before the previous view is told. Its MakeFocus(false) then finds
	// that it is no longer the focus and leaves the pointer alone; the other way round there would
	// be a moment without any focus.
	windowState->focus = this;
	if (previous != NULL)
		previous->MakeFocus(false);
}

// #pragma mark - geometry

BRect
BView::Frame() const
{
	return fState->frame;
}

// The frame's size placed at the scroll origin. A frame of (10, 20, 109, 69) scrolled to (0, 30)
// has the bounds (0, 30, 99, 79).
BRect
BView::Bounds() const
{
	BPoint origin = fState->origin;
	return BRect(origin.x, origin.y, origin.x + fState->frame.Width(),
		origin.y + fState->frame.Height());
}

// Moves the origin of the view's own coordinates; the frame stays. NaN and infinity are refused,
// since they would spoil each later conversion, and an unchanged position returns early. Nothing
// is copied on screen: the whole area is invalidated and drawn again.
void
BView::ScrollTo(BPoint where)
{
	if (!(isfinite(where.x) && isfinite(where.y)) || where == fState->origin)
		return;
	fState->origin = where;
	WindowState* windowState = fState->Window();
	if (windowState != NULL) {
		windowState->Touch();
		windowState->Invalidate(windowState->Geometry(this)->area);
	}
	// The bars follow without calling back, which would scroll the view again.
	if (BScrollBar* bar = ScrollBar(B_HORIZONTAL))
		bar->SetValueQuietly(where.x);
	if (BScrollBar* bar = ScrollBar(B_VERTICAL))
		bar->SetValueQuietly(where.y);
}

void
BView::ScrollBy(float dx, float dy)
{
	ScrollTo(BPoint(fState->origin.x + dx, fState->origin.y + dy));
}

void
BView::MoveTo(BPoint where)
{
	if (!(isfinite(where.x) && isfinite(where.y)))
		return;
	BRect frame = fState->frame;
	frame.OffsetTo(where);
	fState->SetFrame(frame);
}

void
BView::MoveBy(float dx, float dy)
{
	// Going through MoveTo applies its test for finite numbers to the sum as well.
	MoveTo(BPoint(fState->frame.left + dx, fState->frame.top + dy));
}

void
BView::ResizeTo(float width, float height)
{
	// The comparisons are false for NaN.
	if (!(width >= 0 && height >= 0) || !isfinite(width) || !isfinite(height))
		return;
	BRect frame = fState->frame;
	fState->SetFrame(
		BRect(frame.left, frame.top, frame.left + width, frame.top + height));
}

// A result below zero is refused, not cut to zero, and takes the other direction with it: on a
// view 5 wide, ResizeBy(-6, 10) asks for -1 and changes neither width nor height.
void
BView::ResizeBy(float dx, float dy)
{
	ResizeTo(fState->frame.Width() + dx, fState->frame.Height() + dy);
}

// Adds the frame's position and takes off the scroll origin: with the frame's left at 10 and the
// origin at 30, x = 35 lies at 15 in the parent. The other ConvertToParent and ConvertFromParent
// versions use the same shift or its reverse.
void
BView::ConvertToParent(BPoint* point) const
{
	point->x += fState->frame.left - fState->origin.x;
	point->y += fState->frame.top - fState->origin.y;
}

BPoint
BView::ConvertToParent(BPoint point) const
{
	ConvertToParent(&point);
	return point;
}

void
BView::ConvertFromParent(BPoint* point) const
{
	point->x -= fState->frame.left - fState->origin.x;
	point->y -= fState->frame.top - fState->origin.y;
}

BPoint
BView::ConvertFromParent(BPoint point) const
{
	ConvertFromParent(&point);
	return point;
}

void
BView::ConvertToParent(BRect* rect) const
{
	rect->OffsetBy(fState->frame.left - fState->origin.x,
		fState->frame.top - fState->origin.y);
}

BRect
BView::ConvertToParent(BRect rect) const
{
	ConvertToParent(&rect);
	return rect;
}

void
BView::ConvertFromParent(BRect* rect) const
{
	rect->OffsetBy(fState->origin.x - fState->frame.left,
		fState->origin.y - fState->frame.top);
}

BRect
BView::ConvertFromParent(BRect rect) const
{
	ConvertFromParent(&rect);
	return rect;
}

BPoint
BView::ConvertToWindow(BPoint point) const
{
	for (const BView* v = this; v != NULL && !ViewState::Of(v)->isTop;
		 v = ViewState::Of(v)->parent) {
		v->ConvertToParent(&point);
	}
	return point;
}

BPoint
BView::ConvertFromWindow(BPoint point) const
{
	BPoint origin = ConvertToWindow(B_ORIGIN);
	return BPoint(point.x - origin.x, point.y - origin.y);
}

BRect
BView::ConvertToWindow(BRect rect) const
{
	BPoint origin = ConvertToWindow(B_ORIGIN);
	return rect.OffsetByCopy(origin.x, origin.y);
}

BRect
BView::ConvertFromWindow(BRect rect) const
{
	BPoint origin = ConvertToWindow(B_ORIGIN);
	return rect.OffsetByCopy(-origin.x, -origin.y);
}

// The screen is the display's: a window stands at its frame's left-top on it, on
// the headless display as on a real one.
void
BView::ConvertToScreen(BPoint* point) const
{
	*point = ConvertToWindow(*point);
	if (Window() != NULL)
		*point = Window()->ConvertToScreen(*point);
}

BPoint
BView::ConvertToScreen(BPoint point) const
{
	ConvertToScreen(&point);
	return point;
}

void
BView::ConvertFromScreen(BPoint* point) const
{
	BPoint origin = ConvertToScreen(B_ORIGIN);
	point->x -= origin.x;
	point->y -= origin.y;
}

BPoint
BView::ConvertFromScreen(BPoint point) const
{
	ConvertFromScreen(&point);
	return point;
}

void
BView::ConvertToScreen(BRect* rect) const
{
	BPoint origin = ConvertToScreen(B_ORIGIN);
	rect->OffsetBy(origin.x, origin.y);
}

BRect
BView::ConvertToScreen(BRect rect) const
{
	ConvertToScreen(&rect);
	return rect;
}

void
BView::ConvertFromScreen(BRect* rect) const
{
	BPoint origin = ConvertToScreen(B_ORIGIN);
	rect->OffsetBy(-origin.x, -origin.y);
}

BRect
BView::ConvertFromScreen(BRect rect) const
{
	ConvertFromScreen(&rect);
	return rect;
}

uint32
BView::ResizingMode() const
{
	return fState->resizingMode;
}

void
BView::SetResizingMode(uint32 mode)
{
	// Nothing moves now; the new mode is read by FollowParent the next time the parent changes
	// size.
	fState->resizingMode = mode;
}

uint32
BView::Flags() const
{
	return fState->flags;
}

void
BView::SetFlags(uint32 flags)
{
	// The exclusive or leaves the bits that differ. Just a change of B_DRAW_ON_CHILDREN needs a
	// Touch, as it bears on the area the view may paint; other flags are simply stored.
	bool drawsOnChildren = ((fState->flags ^ flags) & B_DRAW_ON_CHILDREN) != 0;
	fState->flags = flags;
	WindowState* windowState = fState->Window();
	if (drawsOnChildren && windowState != NULL)
		windowState->Touch();
}

// Undoes one Hide. Calls nest, so after two Hides the view reappears at the second Show, and a
// Show without a Hide does nothing. The area is asked for after the count has dropped to zero and
// Touch was called, when the view counts as visible again.
void
BView::Show()
{
	if (fState->hideCount == 0)
		return;
	fState->hideCount--;
	WindowState* windowState = fState->Window();
	if (fState->hideCount == 0 && windowState != NULL) {
		windowState->Touch();
		windowState->Invalidate(windowState->Geometry(this)->area);
	}
}

void
BView::Hide()
{
	WindowState* windowState = fState->Window();
	// Mirrors Show: the area must be invalidated before the count rises, while the view still has
	// one. A view that was hidden already has nothing on screen to repaint.
	if (fState->hideCount == 0 && windowState != NULL)
		windowState->Invalidate(windowState->Geometry(this)->area);
	fState->hideCount++;
	if (windowState != NULL) {
		windowState->Touch();
		windowState->ForgetViews(this);
	}
}

// True as well when an ancestor is hidden, even if this view's own count is zero.
bool
BView::IsHidden() const
{
	for (const BView* v = this; v != NULL; v = ViewState::Of(v)->parent) {
		if (ViewState::Of(v)->IsHiddenHere())
			return true;
	}
	return false;
}

bool
BView::IsFocus() const
{
	WindowState* windowState = fState->Window();
	return windowState != NULL && windowState->focus == this;
}

// The bars that scroll a view stand beside it, as a scroll view places them; the
// window's top view counts as a parent here, so that bars placed straight in a
// window are found too.
BScrollBar*
BView::ScrollBar(orientation direction) const
{
	BView* parent = fState->parent;
	if (parent == NULL)
		return NULL;
	for (int32 i = 0; i < parent->CountChildren(); i++) {
		BScrollBar* bar = dynamic_cast<BScrollBar*>(parent->ChildAt(i));
		if (bar != NULL && bar->Target() == this && bar->Orientation() == direction)
			return bar;
	}
	return NULL;
}

// #pragma mark - drawing state

void
BView::SetViewColor(rgb_color color)
{
	// Setting a colour repaints nothing. Pixels already on the screen keep the old one until the
	// view is invalidated, so a caller who wants to see the change must also call Invalidate.
	fState->viewColor = color;
}

void
BView::SetViewColor(uchar r, uchar g, uchar b, uchar a)
{
	SetViewColor(make_color(r, g, b, a));
}

rgb_color
BView::ViewColor() const
{
	return fState->viewColor;
}

void
BView::SetHighColor(rgb_color color)
{
	fState->highColor = color;
}

void
BView::SetHighColor(uchar r, uchar g, uchar b, uchar a)
{
	SetHighColor(make_color(r, g, b, a));
}

rgb_color
BView::HighColor() const
{
	return fState->highColor;
}

void
BView::SetLowColor(rgb_color color)
{
	fState->lowColor = color;
}

void
BView::SetLowColor(uchar r, uchar g, uchar b, uchar a)
{
	SetLowColor(make_color(r, g, b, a));
}

rgb_color
BView::LowColor() const
{
	return fState->lowColor;
}

void
BView::SetDrawingMode(drawing_mode mode)
{
	fState->drawingMode = mode;
}

drawing_mode
BView::DrawingMode() const
{
	return fState->drawingMode;
}

// Takes over just the parts named by the mask, so a caller can change the size and keep the
// typeface, or the reverse. Mask bits other than these two have no effect.
void
BView::SetFont(const BFont* font, uint32 mask)
{
	if (font == NULL)
		return;
	if ((mask & B_FONT_FAMILY_AND_STYLE) != 0)
		fState->font.SetEngine(font->Engine());
	if ((mask & B_FONT_SIZE) != 0)
		fState->font.SetSize(font->Size());
}

void
BView::GetFont(BFont* font) const
{
	if (font != NULL)
		*font = fState->font;
}

// Points at the view's own font, not at a copy: it changes with SetFont and SetFontSize and is
// valid no longer than the view.
const BFont*
BView::CurrentFont() const
{
	return &fState->font;
}

void
BView::SetFontSize(float size)
{
	fState->font.SetSize(size);
}

void
BView::GetFontHeight(font_height* height) const
{
	fState->font.GetHeight(height);
}

float
BView::StringWidth(const char* string) const
{
	return fState->font.StringWidth(string);
}

float
BView::StringWidth(const char* string, int32 length) const
{
	return fState->font.StringWidth(string, length);
}

void
BView::MovePenTo(BPoint where)
{
	fState->pen = where;
}

BPoint
BView::PenLocation() const
{
	return fState->pen;
}

// #pragma mark - drawing

void
BView::StrokeLine(BPoint end, const pattern& p)
{
	StrokeLine(fState->pen, end, p);
}

void
BView::StrokeLine(BPoint start, BPoint end, const pattern& p)
{
	// The pen moves before the visibility test, so a chain of StrokeLine(end) calls ends at the
	// same place whether or not the view can draw. `start` was passed by value and still holds the
	// old pen position.
	fState->pen = end;
	Canvas canvas(this);
	if (canvas.window == NULL)
		return;
	int32 x0 = canvas.PixelX(start.x), y0 = canvas.PixelY(start.y);
	int32 x1 = canvas.PixelX(end.x), y1 = canvas.PixelY(end.y);
	PaintStyle style = {p, fState->highColor, fState->lowColor, fState->drawingMode};
	canvas.MakePainter().StrokeLine(x0, y0, x1, y1, style);
	canvas.Touched(Painter::LineBox(x0, y0, x1, y1));
}

// Starts collecting lines and drops those of an array not yet ended. The count merely reserves
// memory: more lines may follow, and zero or less is accepted.
void
BView::BeginLineArray(int32 count)
{
	fState->inLineArray = true;
	fState->lines.clear();
	if (count > 0)
		fState->lines.reserve(count);
}

void
BView::AddLine(BPoint start, BPoint end, rgb_color color)
{
	if (!fState->inLineArray)
		return;
	ViewState::Line line = {start, end, color};
	fState->lines.push_back(line);
}

void
BView::EndLineArray()
{
	if (!fState->inLineArray)
		return;
	fState->inLineArray = false;
	std::vector<ViewState::Line> lines;
	// Swapping empties the stored list before the test for a canvas, so lines collected by a view
	// that cannot draw are discarded instead of turning up in a later array.
	lines.swap(fState->lines);
	Canvas canvas(this);
	if (canvas.window == NULL)
		return;
	Painter painter = canvas.MakePainter();
	for (const ViewState::Line& line : lines) {
		int32 x0 = canvas.PixelX(line.start.x), y0 = canvas.PixelY(line.start.y);
		int32 x1 = canvas.PixelX(line.end.x), y1 = canvas.PixelY(line.end.y);
		// Each line brings its own colour in place of the high colour, but the low colour and
		// drawing mode are those in force now, not at AddLine. The pen is not moved.
		PaintStyle style = {B_SOLID_HIGH, line.color, fState->lowColor,
			fState->drawingMode};
		painter.StrokeLine(x0, y0, x1, y1, style);
		canvas.Touched(Painter::LineBox(x0, y0, x1, y1));
	}
}

void
BView::StrokeRect(BRect rect, const pattern& p)
{
	Canvas canvas(this);
	if (canvas.window == NULL)
		return;
	PixelArea r = canvas.Pixels(rect);
	if (!r.IsValid())
		return;
	PaintStyle style = {p, fState->highColor, fState->lowColor, fState->drawingMode};
	Painter painter = canvas.MakePainter();
	// Every pixel of the outline once, so that inverting modes stay exact.
	PixelArea topRow = {r.left, r.top, r.right, r.top};
	painter.FillRect(topRow, style);
	if (r.bottom > r.top) {
		PixelArea bottomRow = {r.left, r.bottom, r.right, r.bottom};
		painter.FillRect(bottomRow, style);
	}
	if (r.bottom - r.top >= 2) {
		PixelArea leftColumn = {r.left, r.top + 1, r.left, r.bottom - 1};
		painter.FillRect(leftColumn, style);
		if (r.right > r.left) {
			PixelArea rightColumn = {r.right, r.top + 1, r.right, r.bottom - 1};
			painter.FillRect(rightColumn, style);
		}
	}
	canvas.Touched(r);
}

void
BView::FillRect(BRect rect, const pattern& p)
{
	Canvas canvas(this);
	if (canvas.window == NULL)
		return;
	PixelArea r = canvas.Pixels(rect);
	PaintStyle style = {p, fState->highColor, fState->lowColor, fState->drawingMode};
	canvas.MakePainter().FillRect(r, style);
	if (r.IsValid())
		canvas.Touched(r);
}

void
BView::FillRegion(BRegion* region, const pattern& p)
{
	if (region == NULL)
		return;
	Canvas canvas(this);
	if (canvas.window == NULL)
		return;
	PaintStyle style = {p, fState->highColor, fState->lowColor, fState->drawingMode};
	Painter painter = canvas.MakePainter();
	for (const PixelArea& rect : region->Rects()) {
		PixelArea r = canvas.Pixels(rect.ToRect());
		painter.FillRect(r, style);
		if (r.IsValid())
			canvas.Touched(r);
	}
}

void
BView::DrawString(const char* string, BPoint where)
{
	DrawString(string, -1, where);
}

void
BView::DrawString(const char* string, int32 length, BPoint where)
{
	fState->pen = where;
	DrawString(string, length);
}

void
BView::DrawString(const char* string)
{
	DrawString(string, -1);
}

void
BView::DrawString(const char* string, int32 length)
{
	FontEngine* engine = fState->font.EngineInUse();
	if (string == NULL || engine == NULL)
		return;
	float size = fState->font.Size();
	BPoint start = fState->pen;
	Canvas canvas(this);
	if (canvas.window == NULL) {
		fState->pen.x = start.x + engine->StringWidth(string, length, size);
		return;
	}
	PaintStyle style = {B_SOLID_HIGH, fState->highColor, fState->lowColor,
		fState->drawingMode};
	Painter painter = canvas.MakePainter();
	int32 baseline = canvas.PixelY(start.y + 0.5f);

	// A text drawn here before is drawn again from its kept coverage, which gives
	// the same pixels where the mode allows (TextInkCache.h).
	WindowState* window = canvas.window;
	int32 bytes = (int32)(FontEngine::TextEnd(string, length) - string);
	bool wanted = false;
	TextInk* ink = window->inks.Find(*engine, string, bytes, size, start.x,
		canvas.offset.x, &wanted);
	std::shared_ptr<const ShapedText> shaped;
	if (ink == NULL) {
		// The text is shaped (or found shaped) once; the pen moves by its width,
		// the one StringWidth gives.
		shaped = engine->Shape(string, length, size);
		if (wanted) {
			ink = window->inks.Store(
				TextInk::Of(*shaped, window->glyphs, size, start.x, canvas.offset.x));
		}
	}
	if (ink != NULL && ink->DrawsAlike(style.mode)) {
		PixelArea box = ink->box;
		box.top += baseline;
		box.bottom += baseline;
		if (box.IsValid()) {
			int32 stride = box.right - box.left + 1;
			// In B_OP_COPY the blend depends on the coverage alone, so the ink
			// keeps its blended pixels and drawing it is a masked copy.
			if (style.mode == B_OP_COPY) {
				painter.DrawBlended(
					ink->BlendedFor(style.high, style.low), stride, box);
			} else
				painter.DrawCoverage(ink->coverage.data(), stride, box, style);
			canvas.Touched(box);
		}
		fState->pen.x = start.x + ink->width;
		return;
	}
	if (shaped == NULL)
		shaped = engine->Shape(string, length, size);

	// Glyph by glyph, each on the pixels text_ink::InkX and InkY give.
	PixelArea inked = {0, 0, -1, -1};
	for (const ShapedGlyph& placed : shaped->glyphs) {
		const Glyph* glyph = window->glyphs.Find(*placed.engine, placed.glyph, size);
		if (glyph == NULL)
			continue;
		int32 x = text_ink::InkX(start.x, placed.x, canvas.offset.x, glyph->left);
		int32 y = text_ink::InkY(baseline, placed.y, glyph->top);
		PixelArea box = {x, y, x + glyph->width - 1, y + glyph->height - 1};
		if (glyph->color != NULL) {
			// A colour glyph keeps its colours and lets what is under it show
			// through its transparent parts, whatever the drawing mode.
			PixelArea source = {0, 0, glyph->width - 1, glyph->height - 1};
			painter.DrawBitmap(*glyph->color, source, box, B_OP_OVER);
		} else
			painter.DrawGlyph(*glyph, x, y, style);
		inked = inked.Union(box);
	}
	fState->pen.x = start.x + shaped->width;
	if (inked.IsValid())
		canvas.Touched(inked);
}

void
BView::DrawBitmap(const BBitmap* bitmap, BRect srcRect, BRect dstRect)
{
	if (bitmap == NULL || bitmap->InitCheck() != B_OK)
		return;
	Canvas canvas(this);
	if (canvas.window == NULL)
		return;
	// Pixel indices of the bitmap: its bounds' left-top is pixel (0, 0).
	BRect bounds = bitmap->Bounds();
	PixelArea source =
		PixelArea::Covering(srcRect.OffsetByCopy(-bounds.left, -bounds.top));
	PixelArea target = canvas.Pixels(dstRect);
	canvas.MakePainter().DrawBitmap(*bitmap, source, target, fState->drawingMode);
	if (source.IsValid() && target.IsValid())
		canvas.Touched(target);
}

void
BView::DrawBitmap(const BBitmap* bitmap, BRect dstRect)
{
	if (bitmap != NULL)
		DrawBitmap(bitmap, bitmap->Bounds(), dstRect);
}

void
BView::DrawBitmap(const BBitmap* bitmap, BPoint where)
{
	if (bitmap == NULL)
		return;
	// The target keeps the size of the bitmap's bounds and just moves to `where`, so the bitmap is
	// drawn unscaled.
	BRect target = bitmap->Bounds();
	target.OffsetTo(where);
	DrawBitmap(bitmap, bitmap->Bounds(), target);
}

void
BView::DrawBitmap(const BBitmap* bitmap)
{
	DrawBitmap(bitmap, fState->pen);
}

void
BView::CopyBits(BRect src, BRect dst)
{
	Canvas canvas(this);
	if (canvas.window == NULL)
		return;
	PixelArea source = canvas.Pixels(src);
	PixelArea target = canvas.Pixels(dst);
	if (!source.IsValid() || !target.IsValid())
		return;
	WindowState* window = canvas.window;
	int64 sourceWidth = (int64)source.right - source.left + 1;
	int64 sourceHeight = (int64)source.bottom - source.top + 1;
	int64 targetWidth = (int64)target.right - target.left + 1;
	int64 targetHeight = (int64)target.bottom - target.top + 1;

	// What may be written: the clipping within the target. Of equal sizes, only
	// pixels whose source lies in the view's visible area are copied; the rest
	// of the target cannot be filled from the screen and is invalidated.
	BRegion writable(target.ToRect());
	writable.IntersectWith(canvas.clip);
	bool sameSize = sourceWidth == targetWidth && sourceHeight == targetHeight;
	int32 dx = target.left - source.left, dy = target.top - source.top;
	if (sameSize) {
		BRegion reachable = window->Geometry(this)->visible;
		reachable.OffsetBy(dx, dy);
		BRegion unreachable = writable;
		writable.IntersectWith(&reachable);
		unreachable.Exclude(&writable);
		window->Invalidate(unreachable);
	}

	// The source is read first, as far as it lies in the framebuffer: source
	// and target may overlap.
	PixelArea readable = source.ClippedTo(window->width, window->height);
	if (!readable.IsValid())
		return;
	int32 readableWidth = readable.right - readable.left + 1;
	std::vector<uint32> copy(
		(size_t)readableWidth * (readable.bottom - readable.top + 1));
	for (int32 y = readable.top; y <= readable.bottom; y++) {
		memcpy(&copy[(size_t)(y - readable.top) * readableWidth],
			&window->pixels[(size_t)y * window->width + readable.left],
			readableWidth * sizeof(uint32));
	}
	for (const PixelArea& rect : writable.Rects()) {
		for (int32 y = rect.top; y <= rect.bottom; y++) {
			int64 sy = sameSize ? y - dy
								: source.top
					+ ((2 * (int64)(y - target.top) + 1) * sourceHeight)
						/ (2 * targetHeight);
			if (sy < readable.top || sy > readable.bottom)
				continue;
			for (int32 x = rect.left; x <= rect.right; x++) {
				int64 sx = sameSize ? x - dx
									: source.left
						+ ((2 * (int64)(x - target.left) + 1) * sourceWidth)
							/ (2 * targetWidth);
				if (sx >= readable.left && sx <= readable.right) {
					window->pixels[(size_t)y * window->width + x] =
						copy[(size_t)(sy - readable.top) * readableWidth
							+ (sx - readable.left)];
				}
			}
		}
	}
	canvas.Touched(target);
}

// Copies the region, which stays the caller's. NULL lifts the constraint, whereas an empty region
// is a constraint that lets nothing through; `constrained` tells the two apart.
void
BView::ConstrainClippingRegion(BRegion* region)
{
	fState->constrained = region != NULL;
	if (region != NULL)
		fState->constraint = *region;
	else
		fState->constraint.MakeEmpty();
	// Raised on each call, even with an equal region, so that a clipping computed under the
	// earlier constraint can be recognised as outdated.
	fState->constraintGeneration++;
}

void
BView::GetClippingRegion(BRegion* region) const
{
	if (region == NULL)
		return;
	WindowState* windowState = fState->Window();
	if (windowState == NULL) {
		region->MakeEmpty();
		return;
	}
	*region = windowState->ClipOf(this);
	// The window keeps the clipping in its own coordinates; taking off the offset turns it into
	// the view's. Without a window the caller gets an empty region, in line with a view that draws
	// nothing.
	region->OffsetBy(-fState->offset.x, -fState->offset.y);
}

// #pragma mark - invalidation and input

void
BView::Invalidate()
{
	Invalidate(Bounds());
}

void
BView::Invalidate(BRect rect)
{
	// The observer is told before the tests below, so it also hears of requests that lead to no
	// repaint: from a detached view, with an invalid rectangle or for an area already waiting.
	NotifyObserver(this, rect);
	WindowState* windowState = fState->Window();
	if (windowState == NULL || !rect.IsValid())
		return;
	ViewState* state = windowState->Geometry(this);
	BRect inWindow = rect.OffsetByCopy(state->offset.x, state->offset.y);
	// An area that waits for the next update already needs nothing more: a scroll
	// bar that follows every added row asks for the same area again and again.
	if (windowState->updateRegion.Contains(inWindow))
		return;
	BRegion region(inWindow);
	// Cut to the view's own area, so a rectangle that reaches beyond it does not make its
	// neighbours repaint.
	region.IntersectWith(&state->area);
	windowState->Invalidate(region);
}

void
BView::Invalidate(const BRegion* region)
{
	if (region == NULL)
		return;
	for (const PixelArea& rect : region->Rects())
		Invalidate(rect.ToRect());
}

void
BView::SetViewCursor(const BCursor* cursor, bool sync)
{
	// The display learns of it at once either way; `sync` asks no more of it.
	(void)sync;
	fState->cursor = cursor != NULL ? cursor->ID() : B_CURSOR_ID_SYSTEM_DEFAULT;
	WindowState* window = fState->Window();
	if (window != NULL)
		window->SyncCursor();
}

void
BView::GetMouse(BPoint* location, uint32* buttons, bool checkMessageQueue)
{
	BPoint where(0, 0);
	uint32 held = 0;
	BWindow* window = fState->window;
	if (window != NULL) {
		bool found = false;
		if (checkMessageQueue) {
			// Only the window's own thread is handling a message.
			BMessage* current =
				window->Thread() == find_thread(NULL) ? window->CurrentMessage() : NULL;
			if (current != NULL && IsMouseMessage(current->what)
				&& current->FindPoint("where", &where) == B_OK) {
				int32 value = 0;
				current->FindInt32("buttons", &value);
				held = (uint32)value;
				found = true;
			}
			if (!found)
				found = InputState::NextQueuedMouse(window->Token(), &where, &held);
		}
		if (!found)
			InputState::PointerOf(window->Token(), &where, &held);
		BPoint offset = window->State()->Geometry(this)->offset;
		where.x -= offset.x;
		where.y -= offset.y;
	}
	if (location != NULL)
		*location = where;
	if (buttons != NULL)
		*buttons = held;
}

void
BView::Flush() const
{
	WindowState* windowState = fState->Window();
	if (windowState != NULL)
		windowState->Flush();
}
