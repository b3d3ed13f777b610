// Helpers for the tests of columns, rows, truncation and the scroll container.
#ifndef ROWS_FIXTURES_H
#define ROWS_FIXTURES_H

#include <GraphicsDefs.h>
#include <KitTesting.h>
#include <Rect.h>
#include <View.h>
#include <Window.h>

#include <ctype.h>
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

// A readable test name from any text: letters and digits stay, the rest become _.
inline std::string
TestName(const std::string& name)
{
	std::string result;
	for (char c : name)
		result += isalnum((unsigned char)c) ? c : '_';
	return result;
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
