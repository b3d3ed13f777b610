/*
 * Opens a window fitted to the lines of one entry's facts and draws them. The constructor measures
 * the lines with the plain font before a view exists, and the view later draws with the same
 * margin and line pitch, so a change to one must be made in the other.
 */
#include "FileInfoWindow.h"

#include <Font.h>
#include <View.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const float kMargin = 10;
const float kMinWidth = 240;

// The lines, one below the other in the plain font.
class FactsView : public BView {
public:
	FactsView(BRect frame, const std::vector<std::string>& lines)
		: BView(frame, "facts", B_FOLLOW_ALL_SIDES, B_WILL_DRAW),
		  lines(lines)
	{
		SetViewColor(255, 255, 255);
		SetLowColor(255, 255, 255);
		SetHighColor(0, 0, 0);
	}

	virtual void Draw(BRect)
	{
		font_height height;
		GetFontHeight(&height);
		float pitch = ceilf(height.ascent + height.descent + height.leading);
		float y = kMargin + ceilf(height.ascent);
		for (const std::string& line : lines) {
			DrawString(line.c_str(), BPoint(kMargin, y));
			y += pitch;
		}
	}

private:
	std::vector<std::string> lines;
};

std::string
NameOf(const std::string& path)
{
	// "/a/b.txt" gives "b.txt"; a path without a slash is its own name.
	size_t slash = path.find_last_of('/');
	return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

FileInfoWindow::FileInfoWindow(const FileFacts& facts, BPoint where)
	: BWindow(BRect(where.x, where.y, where.x + kMinWidth, where.y + 100),
		NameOf(facts.path).c_str(), B_TITLED_WINDOW, 0, B_CURRENT_WORKSPACE)
{
	std::vector<std::string> lines = FactLines(facts);
	font_height height;
	be_plain_font->GetHeight(&height);
	float pitch = ceilf(height.ascent + height.descent + height.leading);
	float width = kMinWidth;
	for (const std::string& line : lines)
		width = std::max(width, be_plain_font->StringWidth(line.c_str()) + 2 * kMargin);
	// Six lines at a pitch of 15 give a height of 110. Resizing comes before AddChild so that
	// Bounds() hands the view its final size.
	ResizeTo(ceilf(width), lines.size() * pitch + 2 * kMargin);
	AddChild(new FactsView(Bounds(), lines));
	Show();
}
