// The view that fills a tool tip window: its frame and its text, in the lines the
// window laid it out in.
#ifndef KIT_TOOL_TIP_VIEW_H
#define KIT_TOOL_TIP_VIEW_H

#include <Font.h>
#include <View.h>

#include <string>
#include <vector>

class ToolTipView : public BView {
public:
	ToolTipView(BRect frame, const char* text, const std::vector<std::string>& lines);

	void SetText(const char* text, const std::vector<std::string>& lines);
	const char* Text() const { return fText.c_str(); }

	// Room between the frame and the text on each side.
	static const float kPadding;
	// From one line's baseline to the next.
	static float LineHeight(const font_height& metrics);

	virtual void Draw(BRect updateRect);

private:
	std::string fText;
	std::vector<std::string> fLines;
};

#endif
