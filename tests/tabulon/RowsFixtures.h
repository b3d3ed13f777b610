// Helpers for the tests of columns, rows, truncation and the scroll container.
#ifndef ROWS_FIXTURES_H
#define ROWS_FIXTURES_H

#include <GraphicsDefs.h>
#include <KitTesting.h>
#include <Rect.h>
#include <View.h>
#include <Window.h>

#include <gtest/gtest.h>

#include <stdio.h>

#include <mutex>
#include <string>
#include <vector>

namespace rows_testing {

// Every character (UTF-8 character, not byte) is this wide in the test font, so
// text widths are character counts times the advance.
const float kAdvance = 6.0f;

// Installs the fixed-metrics plain font for the lifetime of the object.
class FixedPlainFont {
public:
	explicit FixedPlainFont(float ascent = 10, float descent = 3, float leading = 1,
		float advance = kAdvance)
	{
		kit_testing::InstallFixedPlainFont(ascent, descent, leading, advance);
	}
	~FixedPlainFont() { kit_testing::RestorePlainFont(); }
};

// Rectangles and colours as text, so that a failed comparison shows the values.
inline std::string
Str(const BRect& rect)
{
	char text[96];
	snprintf(text, sizeof(text), "(%g, %g, %g, %g)", rect.left, rect.top, rect.right,
		rect.bottom);
	return text;
}

inline std::string
Str(const rgb_color& color)
{
	char text[48];
	snprintf(text, sizeof(text), "rgb(%d, %d, %d, %d)", color.red, color.green,
		color.blue, color.alpha);
	return text;
}

const BRect kNoRect(-1, -1, -1, -1);

// Names the rows of a parameterised test after their `name` field.
struct CaseName {
	template <class Case>
	std::string operator()(const testing::TestParamInfo<Case>& info) const
	{
		return info.param.name;
	}
};

// The cells of the demonstration's columns (expander 0..20, icon 21..41 pushed
// and passing the indentation on, Name 42..150 pushed, Description 151..271) at
// some outline levels; the indentation limit is 150.
struct DemoCellCase {
	const char* name;
	uint32 level;
	// The cells of expander, icon, Name and Description in x; left > right: none.
	float cells[4][2];

	BRect Cell(int32 column, float top, float bottom) const
	{
		if (cells[column][0] > cells[column][1])
			return kNoRect;
		return BRect(cells[column][0], top, cells[column][1], bottom);
	}
};

inline std::vector<DemoCellCase>
DemoCellCases()
{
	return {
		{"Level0", 0, {{0, 20}, {21, 41}, {42, 150}, {151, 271}}},
		{"Level2", 2, {{0, 60}, {61, 81}, {82, 150}, {151, 271}}},
		// The icon and Name cells would start beyond the limit: neither has a cell.
		{"Level7", 7, {{0, 150}, {1, 0}, {1, 0}, {151, 271}}},
	};
}

// A window on the headless display. The test thread holds its lock from the
// construction until Show; after that it takes the lock around its work.
class TestWindow {
public:
	explicit TestWindow(BRect frame = BRect(0, 0, 399, 299))
		:
		window(new BWindow(frame, "rows test", B_TITLED_WINDOW, 0))
	{
	}

	~TestWindow()
	{
		if (window->Lock())
			window->Quit();
	}

	void Show()
	{
		window->Show();
		kit_testing::WaitForIdle(window);
	}

	// Waits until every pending update has been drawn.
	void Settle()
	{
		kit_testing::WaitForIdle(window);
	}

	rgb_color PixelAt(int32 x, int32 y) { return kit_testing::PixelAt(window, x, y); }

	BWindow* window;
};

// A view's point in the window's coordinates, where the framebuffer is read.
inline BPoint
InWindow(BView* view, BPoint point)
{
	return view->ConvertToScreen(point);
}

// Records every Invalidate of the chosen views while it lives.
class InvalidateRecorder {
public:
	struct Call {
		BView* view;
		BRect rect;
	};

	InvalidateRecorder()
	{
		// Invalidations come from the window's thread as well as from the test's.
		kit_testing::SetInvalidateObserver([this](BView* view, BRect rect) {
			std::lock_guard<std::mutex> hold(lock);
			calls.push_back(Call{view, rect});
		});
	}
	~InvalidateRecorder() { kit_testing::SetInvalidateObserver(NULL); }

	// The rectangles invalidated in one view, in order, as text.
	std::vector<std::string> In(BView* view) const
	{
		std::lock_guard<std::mutex> hold(lock);
		std::vector<std::string> result;
		for (const Call& call : calls) {
			if (call.view == view)
				result.push_back(Str(call.rect));
		}
		return result;
	}

	void Clear()
	{
		std::lock_guard<std::mutex> hold(lock);
		calls.clear();
	}

private:
	mutable std::mutex lock;
	std::vector<Call> calls;
};

}	// namespace rows_testing

#endif
