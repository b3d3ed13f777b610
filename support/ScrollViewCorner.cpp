#include "ScrollViewCorner.h"

#include "Colors.h"

ScrollViewCorner::ScrollViewCorner(float left, float top)
	: BView(BRect(left, top, left + kExtent, top + kExtent), NULL,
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
	if (updateRect.bottom >= kExtent)
		StrokeLine(BPoint(0, kExtent), BPoint(kExtent, kExtent), B_SOLID_HIGH);
	if (updateRect.right >= kExtent)
		StrokeLine(BPoint(kExtent, 0), BPoint(kExtent, kExtent - 1), B_SOLID_HIGH);
}
