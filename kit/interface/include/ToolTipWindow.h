// A tool tip: a small pop-up window (of type B_TOOL_TIP_WINDOW) that shows one
// line of text in the plain font, sized to the text, at a point of the screen. It
// takes no focus and no input. Unlike other windows its thread runs from the
// start, hidden, and the thread that made it holds no lock on it: it can be made
// in one thread and shown from another. Its calls lock it themselves. End it with
// Lock() and Quit().
#ifndef _TOOL_TIP_WINDOW_H
#define _TOOL_TIP_WINDOW_H

#include <Window.h>

#include <string>

class ToolTipView;

class KIT_EXPORT BToolTipWindow : public BWindow {
public:
	explicit BToolTipWindow(const char* text = NULL);
	virtual ~BToolTipWindow();

	// The text, and the window resized to fit it.
	void SetText(const char* text);
	// A copy: the window's thread may change the text.
	std::string Text() const;

	// Moves the tip's left-top to the point (screen coordinates) and shows it;
	// Hide hides it again.
	void ShowAt(BPoint screenWhere);

	// The size that fits a text in the plain font: the text's width and height
	// with room around it, inside the pop-ups' one-pixel frame.
	static BRect BoundsFor(const char* text);

private:
	ToolTipView* fView;
};

#endif
