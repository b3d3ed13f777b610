// A scroll view whose scroll bars follow a data rectangle: the area, in the target's
// coordinates, that the target's contents occupy. The target's owner hands it over
// with SetDataRect; the bars' ranges and proportions then follow the data and the
// target's visible bounds, also when the scroll view is resized.
#ifndef BETTER_SCROLL_VIEW_H
#define BETTER_SCROLL_VIEW_H

#include <ScrollView.h>

class ScrollViewCorner;

class KIT_EXPORT BetterScrollView : public BScrollView {
public:
	BetterScrollView(const char* name, BView* target, uint32 resizingMode, uint32 flags,
		bool horizontal, bool vertical, bool cornerPiece, border_style border);
	virtual ~BetterScrollView();

	virtual void FrameResized(float width, float height);
	// With scrollingAllowed the target is scrolled back when it shows area beyond
	// the data; without it the scroll position stays and the ranges widen to it.
	virtual void SetDataRect(BRect dataRect, bool scrollingAllowed = true);

	BRect GetDataRect() const;
	void UpdateScrollBars(bool scrollingAllowed);

	BRect dataRect;
	BScrollBar* hScrollBar;
	BScrollBar* vScrollBar;
	ScrollViewCorner* cornerView;
	BView* target;
};

#endif
