// Where pop-ups lie on the screen: a menu at the point it is opened for, a tool
// tip beside the pointer, each wholly on the screen. The rule is the same on both
// axes and for both pop-ups (PlaceAlong); they differ only in where they begin and
// where they end when flipped.
#include <PopUpMenu.h>
#include <ToolTipWindow.h>
#include <Window.h>

#include "Display.h"

#include <math.h>

#include <algorithm>

namespace {

// A tool tip stands below and right of the pointer, clear of its arrow; flipped,
// it ends a little above or left of the pointer's hot spot.
const BPoint kTipOffset(12, 18);
const float kTipFlipGap = 4;

// One axis of a pop-up's place: `size` pixels from `first` (moved onto the screen
// when it lies before it), or, where that passes the screen's last pixel, ending
// at `flipLast`; where even that leaves the screen, shifted in so that it ends at
// the screen's last pixel, or begins at its first when it is larger than the
// screen. Whole pixels.
float
PlaceAlong(float first, float flipLast, float size, float screenFirst, float screenLast)
{
	first = std::max(floorf(first), screenFirst);
	flipLast = floorf(flipLast);
	if (first + size - 1 <= screenLast)
		return first;
	if (flipLast - size + 1 >= screenFirst && flipLast <= screenLast)
		return flipLast - size + 1;
	return std::max(screenLast - size + 1, screenFirst);
}

// A size of `bounds` placed on both axes; its height is cut to the screen's.
BRect
Place(BPoint first, BPoint flipLast, BRect bounds, BRect screen)
{
	const float width = bounds.Width() + 1;
	const float height = std::min(bounds.Height() + 1, screen.Height() + 1);
	const float left = PlaceAlong(first.x, flipLast.x, width, screen.left, screen.right);
	const float top = PlaceAlong(first.y, flipLast.y, height, screen.top, screen.bottom);
	return BRect(left, top, left + width - 1, top + height - 1);
}

} // namespace

BRect
BWindow::ScreenFrame()
{
	return Display::Get()->ScreenFrame();
}

BRect
BPopUpMenu::FrameOnScreen(BPoint where, BRect bounds, BRect screen)
{
	return Place(where, where, bounds, screen);
}

BRect
BToolTipWindow::FrameOnScreen(BPoint pointer, BRect bounds, BRect screen)
{
	return Place(pointer + kTipOffset, pointer - BPoint(kTipFlipGap, kTipFlipGap), bounds,
		screen);
}
