// Helpers of the view, window and drawing tests: a window fixture on the headless
// display, a view that draws what a test gives it, and pixel tables.
#ifndef VIEW_TEST_SUPPORT_H
#define VIEW_TEST_SUPPORT_H

#include "ShownWindow.h"
#include "TestHarness.h"

#include <KitTesting.h>
#include <View.h>
#include <Window.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace view_test {

using namespace harness;

const rgb_color kWhite = {255, 255, 255, 255};
const rgb_color kBlack = {0, 0, 0, 255};
const rgb_color kRed = {255, 0, 0, 255};
const rgb_color kGreen = {0, 255, 0, 255};
const rgb_color kBlue = {0, 0, 255, 255};

// A view whose Draw runs what the test set, and which counts its draws.
class DrawingView : public BView {
public:
	DrawingView(BRect frame, uint32 mode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_WILL_DRAW)
		: BView(frame, "drawing", mode, flags)
	{
	}

	virtual void Draw(BRect updateRect)
	{
		draws++;
		updates.push_back(updateRect);
		if (onDraw)
			onDraw(this, updateRect);
	}

	std::function<void(BView* view, BRect updateRect)> onDraw;
	int draws = 0;
	std::vector<BRect> updates;
};

// The harness's shown window as a fixture, quit when the fixture ends. Tests lock
// it around their calls and wait for it to be idle before reading pixels.
class WindowTest : public ::testing::Test {
protected:
	void OpenWindow(BRect frame = BRect(0, 0, 99, 79))
	{
		shown.reset(new ShownWindow(frame));
		window = shown->Window();
	}

	// Shows the window (which unlocks it) and waits until it has drawn.
	void ShowAndWait() { ASSERT_TRUE(shown->Show()); }

	void TearDown() override
	{
		shown.reset();
		window = NULL;
	}

	rgb_color Pixel(int32 x, int32 y) { return shown->PixelAt(x, y); }

	// Checks each pixel of the table, naming the failing ones.
	void ExpectPixels(std::initializer_list<ExpectedPixel> table)
	{
		harness::ExpectPixels(window, table);
	}

	// Runs the function with the window locked, then waits for it to be idle.
	void Locked(std::function<void()> function)
	{
		ASSERT_TRUE(window->Lock());
		function();
		window->Unlock();
		ASSERT_TRUE(kit_testing::WaitForIdle(window));
	}

	std::unique_ptr<ShownWindow> shown;
	BWindow* window = NULL;
};

} // namespace view_test

#endif
