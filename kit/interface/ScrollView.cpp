// BScrollView: a frame around a target view, with scroll bars along its right and
// bottom edges.
//
// The constructor takes the target's frame as the area to show, grows it by the
// border and the bars to get its own frame, adopts the target at (border, border)
// and places the bars against the target's edges. The square between two bars and
// the gap under a single bar are this view's own background; Draw paints only the
// border.
#include <ScrollView.h>

namespace {

// The scroll view's own background: the corner square between the two bars.
const rgb_color kBackgroundColor = {216, 216, 216, 255};
const rgb_color kPlainBorderColor = {96, 96, 96, 255};
const rgb_color kBevelShadowColor = {152, 152, 152, 255};
const rgb_color kBevelDarkColor = {96, 96, 96, 255};
const rgb_color kBevelLightColor = {255, 255, 255, 255};

const float kPlainBorderWidth = 1;
const float kFancyBorderWidth = 2;

float
BorderWidth(border_style border)
{
	switch (border) {
		case B_PLAIN_BORDER:
			return kPlainBorderWidth;
		case B_FANCY_BORDER:
			return kFancyBorderWidth;
		default:
			return 0;
	}
}

// Without a target the scroll view frames an empty one-pixel area at the origin.
BRect
TargetArea(BView* target)
{
	return target != NULL ? target->Frame() : BRect(0, 0, 0, 0);
}

BRect
ScrollViewFrame(BView* target, bool horizontal, bool vertical, border_style border)
{
	BRect frame = TargetArea(target);
	float width = BorderWidth(border);
	frame.InsetBy(-width, -width);
	if (vertical)
		frame.right += B_V_SCROLL_BAR_WIDTH;
	if (horizontal)
		frame.bottom += B_H_SCROLL_BAR_HEIGHT;
	return frame;
}

} // namespace

BScrollView::BScrollView(const char* name, BView* target, uint32 resizingMode,
	uint32 flags, bool horizontal, bool vertical, border_style border)
	: // The border is drawn by this view, so its flags say that it draws; the kit
	  // asks every view to draw either way.
	  BView(ScrollViewFrame(target, horizontal, vertical, border), name, resizingMode,
		  flags | B_WILL_DRAW),
	  fTarget(target),
	  fHorizontal(NULL),
	  fVertical(NULL),
	  fBorder(border)
{
	SetViewColor(kBackgroundColor);

	float width = BorderWidth(border);
	BRect area = TargetArea(target);
	area.OffsetTo(width, width);
	if (target != NULL) {
		if (target->Parent() != NULL || target->Window() != NULL)
			target->RemoveSelf();
		target->MoveTo(area.LeftTop());
		target->SetResizingMode(B_FOLLOW_ALL_SIDES);
		AddChild(target);
	}
	if (vertical) {
		fVertical = new BScrollBar(BRect(area.right + 1, area.top,
									   area.right + B_V_SCROLL_BAR_WIDTH, area.bottom),
			"_VSB_", target, 0, 0, B_VERTICAL);
		AddChild(fVertical);
	}
	if (horizontal) {
		fHorizontal = new BScrollBar(BRect(area.left, area.bottom + 1, area.right,
										 area.bottom + B_H_SCROLL_BAR_HEIGHT),
			"_HSB_", target, 0, 0, B_HORIZONTAL);
		AddChild(fHorizontal);
	}
}

BScrollView::~BScrollView()
{
}

void
BScrollView::Draw(BRect)
{
	BRect bounds = Bounds();
	if (fBorder == B_PLAIN_BORDER) {
		rgb_color high = HighColor();
		SetHighColor(kPlainBorderColor);
		StrokeRect(bounds);
		SetHighColor(high);
	} else if (fBorder == B_FANCY_BORDER) {
		// Lit from the top left: the outer ring is sunk into the parent, the inner
		// ring frames the target.
		BRect inner = bounds.InsetByCopy(1, 1);
		BeginLineArray(8);
		AddLine(bounds.LeftBottom(), bounds.LeftTop(), kBevelShadowColor);
		AddLine(bounds.LeftTop(), bounds.RightTop(), kBevelShadowColor);
		AddLine(BPoint(bounds.right, bounds.top + 1), bounds.RightBottom(),
			kBevelLightColor);
		AddLine(BPoint(bounds.right - 1, bounds.bottom),
			BPoint(bounds.left + 1, bounds.bottom), kBevelLightColor);
		AddLine(inner.LeftBottom(), inner.LeftTop(), kBevelDarkColor);
		AddLine(inner.LeftTop(), inner.RightTop(), kBevelDarkColor);
		AddLine(BPoint(inner.right, inner.top + 1), inner.RightBottom(),
			kBackgroundColor);
		AddLine(BPoint(inner.right - 1, inner.bottom),
			BPoint(inner.left + 1, inner.bottom), kBackgroundColor);
		EndLineArray();
	}
}

BScrollBar*
BScrollView::ScrollBar(orientation direction) const
{
	return direction == B_VERTICAL ? fVertical : fHorizontal;
}

// The scroll view keeps its frame; what lies inside the border grows or shrinks by
// the difference.
void
BScrollView::SetBorder(border_style border)
{
	if (border == fBorder)
		return;
	float delta = BorderWidth(border) - BorderWidth(fBorder);
	fBorder = border;
	if (fTarget != NULL && fTarget->Parent() == this) {
		fTarget->MoveBy(delta, delta);
		fTarget->ResizeBy(-2 * delta, -2 * delta);
	}
	if (fVertical != NULL) {
		fVertical->MoveBy(-delta, delta);
		fVertical->ResizeBy(0, -2 * delta);
	}
	if (fHorizontal != NULL) {
		fHorizontal->MoveBy(delta, -delta);
		fHorizontal->ResizeBy(-2 * delta, 0);
	}
	Invalidate();
}

border_style
BScrollView::Border() const
{
	return fBorder;
}

BView*
BScrollView::Target() const
{
	return fTarget;
}
