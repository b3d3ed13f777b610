// BPopUpMenu, scrolling a menu cut to the screen: its items lie between two arrow
// bands, moved up by fScroll pixels (from 0 to MostScroll). The pointer resting on
// an arrow scrolls a step at each tick of the window's idle timer
// (PopUpMenuWindow::SetAutoScroll), a press on one scrolls a step, the wheel a
// step a notch, and the keys scroll the highlighted item into view.
#include <PopUpMenu.h>

#include "PopUpLook.h"
#include "PopUpMenuWindow.h"

#include <math.h>

#include <algorithm>

// Tall enough to aim at, small beside the items.
const float BPopUpMenu::kScrollArrowHeight = 12;

namespace {

// The arrow's triangle: this wide at its base, half as high.
const float kArrowWidth = 8;

} // namespace

float
BPopUpMenu::ItemsScroll() const
{
	return fScroll;
}

BRect
BPopUpMenu::ItemsArea()
{
	BRect area = Bounds().InsetByCopy(PopUpLook::kBorderWidth, PopUpLook::kBorderWidth);
	if (fScrolls) {
		area.top += kScrollArrowHeight;
		area.bottom -= kScrollArrowHeight;
	}
	return area;
}

// How far the items can move up: what of them does not fit between the arrows.
float
BPopUpMenu::MostScroll()
{
	if (!fScrolls || CountItems() == 0)
		return 0;
	const float itemsHeight =
		LaidOutFrame(CountItems() - 1).bottom - LaidOutFrame(0).top + 1;
	return std::max(0.0f, itemsHeight - (ItemsArea().Height() + 1));
}

// A step is as tall as the first item.
float
BPopUpMenu::ScrollStep()
{
	return CountItems() > 0 ? LaidOutFrame(0).Height() + 1 : kScrollArrowHeight;
}

void
BPopUpMenu::ScrollItemsBy(float delta)
{
	const float scroll = std::min(std::max(fScroll + delta, 0.0f), MostScroll());
	if (scroll == fScroll)
		return;
	fScroll = scroll;
	Invalidate();
}

void
BPopUpMenu::Reveal(int32 index)
{
	const BRect frame = ItemFrame(index);
	const BRect area = ItemsArea();
	if (!fScrolls || !frame.IsValid())
		return;
	if (frame.top < area.top)
		ScrollItemsBy(frame.top - area.top);
	else if (frame.bottom > area.bottom)
		ScrollItemsBy(frame.bottom - area.bottom);
}

int32
BPopUpMenu::ArrowAt(BPoint where)
{
	if (!fScrolls || !Bounds().Contains(where))
		return 0;
	const BRect area = ItemsArea();
	return where.y < area.top ? -1 : where.y > area.bottom ? 1 : 0;
}

void
BPopUpMenu::FollowArrow(BPoint where)
{
	const int32 arrow = ArrowAt(where);
	if (arrow == fArrowUnderPointer)
		return;
	fArrowUnderPointer = arrow;
	if (PopUpMenuWindow* window = dynamic_cast<PopUpMenuWindow*>(Window()))
		window->SetAutoScroll(arrow != 0);
}

void
BPopUpMenu::AutoScroll()
{
	if (fOpen && fArrowUnderPointer != 0)
		ScrollItemsBy(fArrowUnderPointer * ScrollStep());
}

void
BPopUpMenu::DrawArrows()
{
	const BRect inside =
		Bounds().InsetByCopy(PopUpLook::kBorderWidth, PopUpLook::kBorderWidth);
	const float middle = floorf((inside.left + inside.right) / 2);
	for (int32 arrow : {-1, 1}) {
		BRect band = inside;
		if (arrow < 0)
			band.bottom = band.top + kScrollArrowHeight - 1;
		else
			band.top = band.bottom - kScrollArrowHeight + 1;
		SetHighColor(PopUpLook::Color(PopUpLook::kMenuBackground));
		FillRect(band);
		// An arrow that can scroll no further is drawn in the inactive grey.
		const bool atEnd = arrow < 0 ? fScroll <= 0 : fScroll >= MostScroll();
		SetHighColor(
			PopUpLook::Color(atEnd ? PopUpLook::kDisabledText : PopUpLook::kText));
		const float height = kArrowWidth / 2;
		const float top = floorf((band.top + band.bottom - height) / 2);
		// Row by row, from the apex.
		for (float row = 0; row < height; row++) {
			const float y = arrow < 0 ? top + row : top + height - 1 - row;
			StrokeLine(BPoint(middle - row, y), BPoint(middle + row, y));
		}
	}
}
