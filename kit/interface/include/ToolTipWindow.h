// A tool tip: a small pop-up window (of type B_TOOL_TIP_WINDOW) that shows a text
// in the plain font, sized to the text, at a point of the screen. A long text is
// wrapped into lines at most half the screen wide (or 60 characters' width, when
// that is less) on word boundaries, a word longer than a line between its
// graphemes, and cut with "..." after as many lines as the screen holds. It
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
	// Shows the tip beside the pointer, at a point of the screen, placed by
	// FrameOnScreen on the window's screen.
	void ShowNear(BPoint pointer);
	// Where a tip of a size (`bounds`) shows for the pointer at a point of the
	// screen, wholly on the screen: below and right of the pointer, clear of its
	// arrow; above it where it would pass the bottom edge, left of it where it
	// would pass the right edge; shifted in where even that does not fit.
	static BRect FrameOnScreen(BPoint pointer, BRect bounds, BRect screen);

	// The size that fits a text in the plain font: its lines' width and height
	// with room around them, inside the pop-ups' one-pixel frame.
	static BRect BoundsFor(const char* text);

private:
	ToolTipView* fView;
};

#endif
