// BToolTipWindow: a pop-up window around one ToolTipView; setting the text
// resizes the window to BoundsFor the text.
#include <ToolTipWindow.h>

#include <Font.h>

#include "PopUpLook.h"
#include "ToolTipView.h"

#include <math.h>

namespace {

// A tool tip has nothing of an ordinary window's controls.
const uint32 kToolTipWindowFlags = B_NOT_MOVABLE | B_NOT_RESIZABLE | B_NOT_CLOSABLE
	| B_NOT_ZOOMABLE | B_NOT_MINIMIZABLE;

}	// namespace

BRect
BToolTipWindow::BoundsFor(const char* text)
{
	font_height metrics;
	be_plain_font->GetHeight(&metrics);
	const float inset = 2 * (PopUpLook::kBorderWidth + ToolTipView::kPadding);
	const float width = ceilf(be_plain_font->StringWidth(text != NULL ? text : ""));
	const float height = ceilf(metrics.ascent + metrics.descent);
	// A frame covers both its edges.
	return BRect(0, 0, width + inset - 1, height + inset - 1);
}

BToolTipWindow::BToolTipWindow(const char* text)
	:
	BWindow(BoundsFor(text), "tool tip", B_TOOL_TIP_WINDOW, kToolTipWindowFlags),
	fView(new ToolTipView(BoundsFor(text), text))
{
	AddChild(fView);
	// The thread runs at once, so that the tip can be shown from any thread;
	// the first Show then has no loop to start.
	Run();
}

BToolTipWindow::~BToolTipWindow()
{
}

void
BToolTipWindow::SetText(const char* text)
{
	Lock();
	const BRect bounds = BoundsFor(text);
	ResizeTo(bounds.Width(), bounds.Height());
	fView->SetText(text);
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
