#include "ScrollViewCorner.h"

#include "Colors.h"

// The corner is 15 x 15 pixels: its last row and column are at 14.
static const float kCornerExtent = 14.0f;

ScrollViewCorner::ScrollViewCorner(float left, float top)
	:
	BView(BRect(left, top, left + kCornerExtent, top + kCornerExtent), NULL,
		B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM, B_WILL_DRAW)
{
	SetHighColor(BeShadow);
	SetViewColor(BeInactiveGrey);
}

ScrollViewCorner::~ScrollViewCorner()
{
}

void
ScrollViewCorner::Draw(BRect updateRect)
{
	// The background is the view colour, painted by the update pass; only the two
	// shadow lines along the bottom and the right are drawn here.
	if (updateRect.bottom >= kCornerExtent)
		StrokeLine(BPoint(0, kCornerExtent), BPoint(kCornerExtent, kCornerExtent), B_SOLID_HIGH);
	if (updateRect.right >= kCornerExtent)
		StrokeLine(BPoint(kCornerExtent, 0), BPoint(kCornerExtent, kCornerExtent - 1), B_SOLID_HIGH);
}
