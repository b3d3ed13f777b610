// BetterScrollView: SetDataRect and FrameResized both end in UpdateScrollBars, which
// (1) brings the target back into the data when scrolling is allowed, (2) sets each
// bar's range and proportion, and (3) recolours the corner piece when the "any bar
// active" state changed.
#include "BetterScrollView.h"

#include "Colors.h"
#include "NoRectangle.h"
#include "ScrollViewCorner.h"

#include <Messenger.h>
#include <ScrollBar.h>

// The bars' knobs are never shorter than this, so that a knob over a long list of
// data is still easy to see and to grab.
static const float kMinKnobLength = 16.0f;

BetterScrollView::BetterScrollView(const char* name, BView* target, uint32 resizingMode,
	uint32 flags, bool horizontal, bool vertical, bool cornerPiece, border_style border)
	: BScrollView(name, target, resizingMode, flags, horizontal, vertical, border),
	  dataRect(kNoRectangle),
	  hScrollBar(ScrollBar(B_HORIZONTAL)),
	  vScrollBar(ScrollBar(B_VERTICAL)),
	  cornerView(NULL),
	  target(target)
{
	if (hScrollBar != NULL)
		hScrollBar->SetMinKnobLength(kMinKnobLength);
	if (vScrollBar != NULL)
		vScrollBar->SetMinKnobLength(kMinKnobLength);
	if (cornerPiece) {
		// The corner piece fills the scroll view's bottom-right corner.
		BRect bounds = Bounds();
		cornerView = new ScrollViewCorner(bounds.right - ScrollViewCorner::kExtent,
			bounds.bottom - ScrollViewCorner::kExtent);
		AddChild(cornerView);
	}
}

BetterScrollView::~BetterScrollView()
{
}

void
BetterScrollView::FrameResized(float width, float height)
{
	BScrollView::FrameResized(width, height);
	UpdateScrollBars(true);
}

void
BetterScrollView::SetDataRect(BRect rect, bool scrollingAllowed)
{
	dataRect = rect;
	UpdateScrollBars(scrollingAllowed);
}

BRect
BetterScrollView::GetDataRect() const
{
	return dataRect;
}

static float
Larger(float a, float b)
{
	return a > b ? a : b;
}

static float
Smaller(float a, float b)
{
	return a < b ? a : b;
}

// Sets one bar from the data extent along its axis; returns whether the bar got a
// real range (the data does not fit the view).
static bool
UpdateBar(BScrollBar* bar, float proportion, float dataStart, float dataExtent,
	float viewStart, float viewExtent)
{
	bool active = false;
	if (proportion >= 1.0f)
		bar->SetRange(0, 0);
	else {
		bar->SetRange(Smaller(dataStart, viewStart),
			Larger(dataStart + dataExtent - viewExtent, viewStart));
		active = true;
	}
	bar->SetProportion(proportion);
	return active;
}

// A zero data extent only occurs with a zero view extent; the whole (empty) data is
// then visible, so the proportion is 1.
static float
Proportion(float viewExtent, float dataExtent)
{
	return dataExtent > 0 ? viewExtent / dataExtent : 1.0f;
}

void
BetterScrollView::UpdateScrollBars(bool scrollingAllowed)
{
	if (target == NULL)
		return;

	BRect view = target->Bounds();
	const BRect& data = dataRect;
	float viewWidth = view.right - view.left;
	float viewHeight = view.bottom - view.top;
	float dataWidth;
	float dataHeight;

	if (scrollingAllowed) {
		// The data is never taken as smaller than the view.
		dataWidth = Larger(data.right - data.left, viewWidth);
		dataHeight = Larger(data.bottom - data.top, viewHeight);

		float dx = 0;
		if (hScrollBar != NULL) {
			if (view.left < data.left)
				dx = data.left - view.left;
			else if (data.left + dataWidth < view.right)
				dx = (data.left + dataWidth) - view.right;
		}
		float dy = 0;
		if (vScrollBar != NULL) {
			if (view.top < data.top)
				dy = data.top - view.top;
			else if (view.bottom > data.top + dataHeight)
				dy = (data.top + dataHeight) - view.bottom;
		}
		if (dx != 0 || dy != 0) {
			// The target's ScrollTo is a hook a program may override, and it may
			// delete the target there, and this view with it: both are watched
			// through their handler tokens (a view in no window cannot be, and
			// has no program's hooks running in it).
			BMessenger self(this);
			BMessenger scrolled(target);
			target->ScrollTo(BPoint(view.left + dx, view.top + dy));
			if (self.IsValid() && self.Target(NULL) != this)
				return;
			if (scrolled.IsValid() && scrolled.Target(NULL) != target) {
				target = NULL;
				return;
			}
			view = target->Bounds();
		}
	} else {
		// The target stays where it is; the data extent takes in the visible area.
		dataWidth = Larger(data.right, view.right) - Smaller(data.left, view.left);
		dataHeight = Larger(data.bottom, view.bottom) - Smaller(data.top, view.top);
	}

	float hProportion = Proportion(viewWidth, dataWidth);
	float vProportion = Proportion(viewHeight, dataHeight);

	bool active = false;
	if (hScrollBar != NULL) {
		active |= UpdateBar(hScrollBar, hProportion, data.left, dataWidth, view.left,
			viewWidth);
	}
	if (vScrollBar != NULL) {
		active |= UpdateBar(vScrollBar, vProportion, data.top, dataHeight, view.top,
			viewHeight);
	}

	if (cornerView != NULL) {
		rgb_color wanted = active ? BeBackgroundGrey : BeInactiveControlGrey;
		if (cornerView->ViewColor() != wanted) {
			cornerView->SetViewColor(wanted);
			cornerView->Invalidate();
		}
	}
}
