// ToolTipView: the frame in the shadow grey, the text in black on the light
// control grey, the first baseline as far below the padding as the font's ascent,
// each further one a line's height (ascent, descent and leading) lower.
#include "ToolTipView.h"

#include "PopUpLook.h"

#include <math.h>

const float ToolTipView::kPadding = 3;

ToolTipView::ToolTipView(BRect frame, const char* text,
	const std::vector<std::string>& lines)
	: BView(frame, "tool tip", B_FOLLOW_ALL_SIDES, B_WILL_DRAW),
	  fText(text != NULL ? text : ""),
	  fLines(lines)
{
	SetViewColor(PopUpLook::Color(PopUpLook::kToolTipBackground));
	SetLowColor(PopUpLook::Color(PopUpLook::kToolTipBackground));
}

void
ToolTipView::SetText(const char* text, const std::vector<std::string>& lines)
{
	fText = text != NULL ? text : "";
	fLines = lines;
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
	const float lineHeight = LineHeight(metrics);
	float baseline = inset + ceilf(metrics.ascent);
	for (const std::string& line : fLines) {
		DrawString(line.c_str(), BPoint(inset, baseline));
		baseline += lineHeight;
	}
}

float
ToolTipView::LineHeight(const font_height& metrics)
{
	return ceilf(metrics.ascent + metrics.descent + metrics.leading);
}
