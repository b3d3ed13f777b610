// BMenuItem: an item's label, message, target and states, and how it draws: a
// band the width of the menu, the check mark in a column of its own on the left,
// the label after it in the plain font.
#include <MenuItem.h>

#include <Message.h>
#include <PopUpMenu.h>
#include <View.h>

#include "PopUpLook.h"

#include <math.h>

namespace {

// Room above and below the label within the item's band.
const float kVerticalPadding = 2;
// The column on the left that holds the check mark of marked items, so that
// labels line up whether marked or not.
const float kMarkColumnWidth = 18;
// Room after the label, to the menu's right edge.
const float kRightPadding = 10;
// The check mark: a short stroke down to the right, then a long one up to the
// right, inside the mark column (offsets from the column's left and the band's
// vertical middle).
const BPoint kMarkStart(5, 0);
const BPoint kMarkBottom(8, 3);
const BPoint kMarkEnd(13, -3);

} // namespace

BMenuItem::BMenuItem(const char* label, BMessage* message)
	: fLabel(label != NULL ? label : ""),
	  fMessage(message),
	  fHasTarget(false),
	  fMarked(false),
	  fEnabled(true),
	  fMenu(NULL)
{
}

BMenuItem::~BMenuItem()
{
	delete fMessage;
}

const char*
BMenuItem::Label() const
{
	return fLabel.c_str();
}

void
BMenuItem::SetLabel(const char* label)
{
	fLabel = label != NULL ? label : "";
	Changed();
}

BMessage*
BMenuItem::Message() const
{
	return fMessage;
}

void
BMenuItem::SetMessage(BMessage* message)
{
	if (message == fMessage)
		return;
	delete fMessage;
	fMessage = message;
}

uint32
BMenuItem::Command() const
{
	return fMessage != NULL ? fMessage->what : 0;
}

void
BMenuItem::SetMarked(bool marked)
{
	if (marked == fMarked)
		return;
	fMarked = marked;
	Changed();
}

bool
BMenuItem::IsMarked() const
{
	return fMarked;
}

void
BMenuItem::SetEnabled(bool enabled)
{
	if (enabled == fEnabled)
		return;
	fEnabled = enabled;
	Changed();
}

bool
BMenuItem::IsEnabled() const
{
	return fEnabled;
}

status_t
BMenuItem::SetTarget(const BMessenger& target)
{
	if (!target.IsValid())
		return B_BAD_HANDLER;
	fTarget = target;
	fHasTarget = true;
	return B_OK;
}

BMessenger
BMenuItem::Target() const
{
	return fTarget;
}

BPopUpMenu*
BMenuItem::Menu() const
{
	return fMenu;
}

void
BMenuItem::GetContentSize(BView* menu, float* width, float* height)
{
	font_height metrics;
	menu->GetFontHeight(&metrics);
	if (width != NULL)
		*width = kMarkColumnWidth + ceilf(menu->StringWidth(Label())) + kRightPadding;
	if (height != NULL)
		*height = ceilf(metrics.ascent + metrics.descent + metrics.leading)
			+ 2 * kVerticalPadding;
}

void
BMenuItem::Draw(BView* menu, BRect frame, bool highlighted)
{
	if (highlighted) {
		menu->SetHighColor(PopUpLook::Color(PopUpLook::kHighlight));
		menu->FillRect(frame);
	}
	menu->SetLowColor(PopUpLook::Color(
		highlighted ? PopUpLook::kHighlight : PopUpLook::kMenuBackground));
	menu->SetHighColor(
		PopUpLook::Color(IsEnabled() ? PopUpLook::kText : PopUpLook::kDisabledText));

	const float middle = floorf((frame.top + frame.bottom) / 2);
	if (fMarked) {
		const BPoint origin(frame.left, middle);
		// Two pixels thick, so that it reads at a glance.
		for (float dy = 0; dy <= 1; dy++) {
			const BPoint shift(0, dy);
			menu->StrokeLine(origin + kMarkStart + shift, origin + kMarkBottom + shift);
			menu->StrokeLine(origin + kMarkBottom + shift, origin + kMarkEnd + shift);
		}
	}

	font_height metrics;
	menu->GetFontHeight(&metrics);
	const float baseline = frame.top + kVerticalPadding + ceilf(metrics.ascent);
	menu->DrawString(Label(), BPoint(frame.left + kMarkColumnWidth, baseline));
}

void
BMenuItem::Changed()
{
	if (fMenu != NULL)
		fMenu->ItemChanged();
}
