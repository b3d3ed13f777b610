// BToolTipWindow: a pop-up window around one ToolTipView; setting the text lays
// it out in lines (ToolTipLines) for the screen and resizes the window to them.
#include <ToolTipWindow.h>

#include <Font.h>

#include "PopUpLook.h"
#include "ToolTipOwners.h"
#include "ToolTipLines.h"
#include "ToolTipView.h"

#include <math.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// "60 characters' width" is measured with this one.
const char* const kAverageCharacter = "n";
// A tool tip has nothing of an ordinary window's controls.
const uint32 kToolTipWindowFlags =
	B_NOT_MOVABLE | B_NOT_RESIZABLE | B_NOT_CLOSABLE | B_NOT_ZOOMABLE | B_NOT_MINIMIZABLE;

// The text's lines on the screen.
std::vector<std::string>
TipLines(const char* text)
{
	font_height metrics;
	be_plain_font->GetHeight(&metrics);
	const BRect screen = BWindow::ScreenFrame();
	const float inset = PopUpLook::kBorderWidth + ToolTipView::kPadding;
	const float width = ToolTipLines::MostLineWidth(screen.Width() + 1,
							be_plain_font->StringWidth(kAverageCharacter))
		- 2 * inset;
	const int32 lines = ToolTipLines::MostLines(screen.Height() + 1,
		ToolTipView::LineHeight(metrics), inset);
	return ToolTipLines::Wrap(text, width, lines,
		[](const std::string& line) { return be_plain_font->StringWidth(line.c_str()); });
}

// The size that holds the lines, with room around them inside the frame.
BRect
BoundsOf(const std::vector<std::string>& lines)
{
	font_height metrics;
	be_plain_font->GetHeight(&metrics);
	const float inset = 2 * (PopUpLook::kBorderWidth + ToolTipView::kPadding);
	float width = 0;
	for (const std::string& line : lines)
		width = std::max(width, ceilf(be_plain_font->StringWidth(line.c_str())));
	const float height = ceilf(metrics.ascent + metrics.descent)
		+ float(std::max<size_t>(lines.size(), 1) - 1) * ToolTipView::LineHeight(metrics);
	// A frame covers both its edges.
	return BRect(0, 0, width + inset - 1, height + inset - 1);
}

} // namespace

BRect
BToolTipWindow::BoundsFor(const char* text)
{
	return BoundsOf(TipLines(text));
}

BToolTipWindow::BToolTipWindow(const char* text)
	: BWindow(BoundsFor(text), "tool tip", B_TOOL_TIP_WINDOW, kToolTipWindowFlags),
	  fView(new ToolTipView(BoundsFor(text), text, TipLines(text)))
{
	AddChild(fView);
	// The thread runs at once, so that the tip can be shown from any thread;
	// the first Show then has no loop to start.
	Run();
}

BToolTipWindow::~BToolTipWindow()
{
	ToolTipOwners::Forget(Token());
}

void
BToolTipWindow::SetOwner(const BWindow* owner)
{
	ToolTipOwners::SetOwner(this, owner != NULL ? owner->Token() : -1);
}

void
BToolTipWindow::SetText(const char* text)
{
	Lock();
	const std::vector<std::string> lines = TipLines(text);
	const BRect bounds = BoundsOf(lines);
	ResizeTo(bounds.Width(), bounds.Height());
	fView->SetText(text, lines);
	Unlock();
}

std::string
BToolTipWindow::Text() const
{
	BToolTipWindow* self = const_cast<BToolTipWindow*>(this);
	self->Lock();
	std::string text = fView->Text();
	self->Unlock();
	return text;
}

void
BToolTipWindow::ShowNear(BPoint pointer)
{
	Lock();
	const BRect frame = FrameOnScreen(pointer, Bounds(), ScreenFrame());
	ShowAt(frame.LeftTop());
	Unlock();
}

void
BToolTipWindow::ShowAt(BPoint screenWhere)
{
	Lock();
	MoveTo(BPoint(floorf(screenWhere.x), floorf(screenWhere.y)));
	if (IsHidden())
		Show();
	Unlock();
}
