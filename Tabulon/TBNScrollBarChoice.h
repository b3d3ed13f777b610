// Which scroll bars a list needs when they are shown only where there is something
// to scroll: a pure decision from the content's size and the area's, so that tests
// can call it.
//
// Sizes are measured as the kit measures rectangles (right minus left, bottom minus
// top), the way the scroll bars compare the data with the view: content that
// reaches exactly to the area's edge fits, and needs no bar. The area is the one
// the rows would have with no bar shown; a vertical bar takes its width from the
// area's width, a horizontal bar its height from the area's height. Each bar can
// make the other one necessary: rows that need the vertical bar narrow the area
// so that the columns may no longer fit, and columns that need the horizontal bar
// lower it so that the rows may no longer fit. The choice is the smallest one that
// is consistent with itself, taken in one go, so it never flips back and forth
// between layouts of the same content. A bar the container does not have is
// never needed.
#ifndef TBN_SCROLL_BAR_CHOICE_H
#define TBN_SCROLL_BAR_CHOICE_H

#include <SupportDefs.h>

struct TBNScrollBarQuestion {
	float contentWidth;
	float contentHeight;
	float areaWidth; // with no bar shown
	float areaHeight;
	float verticalBarWidth; // what a shown vertical bar takes from the area
	float horizontalBarHeight;
	bool hasHorizontal; // whether the container has the bar at all
	bool hasVertical;
};

struct TBNScrollBarChoice {
	bool horizontal;
	bool vertical;

	bool operator==(const TBNScrollBarChoice& other) const
	{
		return horizontal == other.horizontal && vertical == other.vertical;
	}
};

KIT_EXPORT TBNScrollBarChoice TBNChooseScrollBars(const TBNScrollBarQuestion& question);

#endif
