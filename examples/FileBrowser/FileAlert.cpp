// FileAlert: the text on the panel grey, the buttons as framed labels along the
// bottom, right-aligned, the last one the default (a second frame).
#include "FileAlert.h"

#include <AppDefs.h>
#include <View.h>

namespace {

const float kMargin = 12;
const float kButtonGap = 8;
const float kButtonPadding = 14;
const float kButtonHeight = 22;
const float kWidth = 360;

// Draw and MouseDown both ask ButtonFrame for the rectangles, so the painted buttons and the areas
// that answer a click stay the same. No layout is stored; it is worked out again from the bounds
// and the label widths on each call.
class AlertView : public BView {
public:
	AlertView(BRect frame, const std::string& text,
		const std::vector<std::string>& buttons)
		: BView(frame, "alert", B_FOLLOW_ALL, B_WILL_DRAW),
		  fText(text),
		  fButtons(buttons)
	{
		SetViewColor(216, 216, 216);
		SetLowColor(216, 216, 216);
	}

	// Walks from the last button to the left, since a button's place depends on the widths of
	// those to its right. With bounds.right 360 and a last button 60 wide, that one spans 288 to
	// 348 and the next one ends at 280. An index that matches no button gives a default BRect.
	BRect ButtonFrame(int32 index) const
	{
		BRect bounds = Bounds();
		float right = bounds.right - kMargin;
		for (int32 i = int32(fButtons.size()) - 1; i >= 0; i--) {
			float width = StringWidth(fButtons[size_t(i)].c_str()) + 2 * kButtonPadding;
			BRect frame(right - width, bounds.bottom - kMargin - kButtonHeight, right,
				bounds.bottom - kMargin);
			if (i == index)
				return frame;
			right -= width + kButtonGap;
		}
		return BRect();
	}

	void Draw(BRect) override
	{
		font_height height;
		GetFontHeight(&height);
		float line = height.ascent + height.descent + height.leading + 2;
		// DrawString places text by its baseline, so the first line sits one ascent below the
		// margin.
		float y = kMargin + height.ascent;
		SetHighColor(0, 0, 0);
		size_t start = 0;
		// The <= lets an empty text, or one ending in a newline, still take a last empty line,
		// which agrees with CountLines: "a\n" makes two.
		while (start <= fText.size()) {
			size_t end = fText.find('\n', start);
			std::string part = fText.substr(start,
				end == std::string::npos ? std::string::npos : end - start);
			DrawString(part.c_str(), BPoint(kMargin, y));
			y += line;
			if (end == std::string::npos)
				break;
			start = end + 1;
		}
		for (int32 i = 0; i < int32(fButtons.size()); i++) {
			BRect frame = ButtonFrame(i);
			SetHighColor(255, 255, 255);
			FillRect(frame);
			SetHighColor(0, 0, 0);
			StrokeRect(frame);
			if (i + 1 == int32(fButtons.size()))
				StrokeRect(frame.InsetByCopy(-2, -2));
			// The low colour is what the glyph edges blend into, so it is white on the button and
			// goes back to the panel grey for the next text.
			SetLowColor(255, 255, 255);
			float width = StringWidth(fButtons[size_t(i)].c_str());
			DrawString(fButtons[size_t(i)].c_str(),
				BPoint((frame.left + frame.right - width) / 2,
					frame.bottom - (kButtonHeight - height.ascent) / 2 - 1));
			SetLowColor(216, 216, 216);
		}
	}

	void MouseDown(BPoint where) override
	{
		for (int32 i = 0; i < int32(fButtons.size()); i++) {
			if (ButtonFrame(i).Contains(where)) {
				// The cast holds because this view is created by the FileAlert constructor alone.
				static_cast<FileAlert*>(Window())->Choose(i);
				return;
			}
		}
	}

	void KeyDown(const char* bytes, int32 numBytes) override
	{
		if (numBytes == 1 && bytes[0] == B_RETURN)
			static_cast<FileAlert*>(Window())->Choose(int32(fButtons.size()) - 1);
		else if (numBytes == 1 && bytes[0] == B_ESCAPE)
			static_cast<FileAlert*>(Window())->Choose(0);
		else
			BView::KeyDown(bytes, numBytes);
	}

private:
	std::string fText;
	std::vector<std::string> fButtons;
};

BRect
FrameOver(BRect over, int32 lines)
{
	// Two lines of text give 24 + 36 + 22 + 12 = 94.
	float height = 2 * kMargin + 18 * float(lines) + kButtonHeight + kMargin;
	float left = (over.left + over.right - kWidth) / 2;
	float top = (over.top + over.bottom - height) / 2;
	return BRect(left, top, left + kWidth, top + height);
}

int32
CountLines(const std::string& text)
{
	int32 lines = 1;
	for (char c : text)
		lines += c == '\n' ? 1 : 0;
	return lines;
}

} // namespace

FileAlert::FileAlert(const char* title, const std::string& text,
	const std::vector<std::string>& buttons, BMessage* message, BMessenger target,
	BRect over)
	: BWindow(FrameOver(over, CountLines(text)), title, B_TITLED_WINDOW,
		B_NOT_RESIZABLE | B_NOT_ZOOMABLE),
	  fMessage(message),
	  fTarget(target),
	  fChosen(false)
{
	// The view is added and focused before Show starts the window's thread; without the focus,
	// Return and Escape would not reach KeyDown.
	AlertView* view = new AlertView(Bounds(), text, buttons);
	AddChild(view);
	view->MakeFocus(true);
	Show();
}

FileAlert::~FileAlert()
{
	delete fMessage;
}

void
FileAlert::Choose(int32 which)
{
	// The window lives on until the posted quit is handled, so a second click or key may still
	// arrive; the flag keeps the target from getting two answers.
	if (fChosen)
		return;
	fChosen = true;
	if (fMessage != NULL) {
		// The copy is sent, and the original stays owned by the window until the destructor
		// deletes it.
		BMessage choice(*fMessage);
		choice.AddInt32("which", which);
		fTarget.SendMessage(&choice);
	}
	// Posted, not called directly, because Choose runs inside a handler of the view that quitting
	// destroys.
	PostMessage(B_QUIT_REQUESTED);
}
