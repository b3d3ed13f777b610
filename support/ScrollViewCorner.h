// The square between a scroll view's two scroll bars. Its colour tells whether any
// scroll bar is active.
#ifndef SCROLL_VIEW_CORNER_H
#define SCROLL_VIEW_CORNER_H

#include <View.h>

class KIT_EXPORT ScrollViewCorner : public BView {
public:
	// The corner is 15 x 15 pixels: its last row and column are this far from its
	// left and top edges.
	static constexpr float kExtent = 14.0f;

	ScrollViewCorner(float left, float top);
	virtual ~ScrollViewCorner();

	virtual void Draw(BRect updateRect);
};

#endif
