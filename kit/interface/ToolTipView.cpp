// ToolTipView: the frame in the shadow grey, the text in black on the light
// control grey, its baseline as far below the padding as the font's ascent.
#include "ToolTipView.h"

#include "PopUpLook.h"

#include <math.h>

const float ToolTipView::kPadding = 3;

ToolTipView::ToolTipView(BRect frame, const char* text)
	:
	BView(frame, "tool tip", B_FOLLOW_ALL_SIDES, B_WILL_DRAW),
	fText(text != NULL ? text : "")
{
	SetViewColor(PopUpLook::Color(PopUpLook::kToolTipBackground));
	SetLowColor(PopUpLook::Color(PopUpLook::kToolTipBackground));
}

void
ToolTipView::SetText(const char* text)
{
	fText = text != NULL ? text : "";
	Invalidate();
}

void
ToolTipView::Draw(BRect)
{
	SetHighColor(PopUpLook::Color(PopUpLook::kBorder));
	StrokeRect(Bounds());
	font_height metrics;
	GetFontHeight(&metrics);
	SetHighColor(PopUpLook::Color(PopUpLook::kText));
	const float inset = PopUpLook::kBorderWidth + kPadding;
	DrawString(fText.c_str(), BPoint(inset, inset + ceilf(metrics.ascent)));
}
