// BSeparatorItem: a band with a line across its middle, never enabled.
#include <SeparatorItem.h>

#include <View.h>

#include "PopUpLook.h"

#include <math.h>

namespace {

// The band's height, the line in its middle row.
const float kSeparatorHeight = 7;
// The line stops short of the menu's edges by this much.
const float kLineInset = 4;

} // namespace

BSeparatorItem::BSeparatorItem()
	: BMenuItem("", NULL)
{
	BMenuItem::SetEnabled(false);
}

BSeparatorItem::~BSeparatorItem()
{
}

void
BSeparatorItem::SetEnabled(bool)
{
}

bool
BSeparatorItem::IsEnabled() const
{
	return false;
}

void
BSeparatorItem::GetContentSize(BView*, float* width, float* height)
{
	if (width != NULL)
		*width = 2 * kLineInset;
	if (height != NULL)
		*height = kSeparatorHeight;
}

void
BSeparatorItem::Draw(BView* menu, BRect frame, bool)
{
	const float middle = floorf((frame.top + frame.bottom) / 2);
	menu->SetHighColor(PopUpLook::Color(PopUpLook::kSeparator));
	menu->StrokeLine(BPoint(frame.left + kLineInset, middle),
		BPoint(frame.right - kLineInset, middle));
}
