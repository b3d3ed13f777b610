// The view that fills a tool tip window: its frame and its one line of text.
#ifndef KIT_TOOL_TIP_VIEW_H
#define KIT_TOOL_TIP_VIEW_H

#include <View.h>

#include <string>

class ToolTipView : public BView {
public:
	ToolTipView(BRect frame, const char* text);

	void SetText(const char* text);
	const char* Text() const { return fText.c_str(); }

	// Room between the frame and the text on each side.
	static const float kPadding;

	virtual void Draw(BRect updateRect);

private:
	std::string fText;
};

#endif
