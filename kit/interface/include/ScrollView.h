// A scroll view adopts its target as a child and puts scroll bars along the target's
// right (vertical) and bottom (horizontal) edges, inside an optional border.
#ifndef _SCROLL_VIEW_H
#define _SCROLL_VIEW_H

#include <ScrollBar.h>
#include <View.h>

class KIT_EXPORT BScrollView : public BView {
public:
	BScrollView(const char* name, BView* target,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = 0,
		bool horizontal = false, bool vertical = false,
		border_style border = B_FANCY_BORDER);
	virtual ~BScrollView();

	virtual void Draw(BRect updateRect);

	BScrollBar* ScrollBar(orientation direction) const; // NULL when there is none
	virtual void SetBorder(border_style border);
	border_style Border() const;
	BView* Target() const;

private:
	BView* fTarget;
	BScrollBar* fHorizontal;
	BScrollBar* fVertical;
	border_style fBorder;
};

#endif
