// Helpers of the view, window and drawing tests: a window fixture on the headless
// display, a view that draws what a test gives it, and pixel tables.
#ifndef VIEW_TEST_SUPPORT_H
#define VIEW_TEST_SUPPORT_H

#include "TestHarness.h"

#include <KitTesting.h>
#include <View.h>
#include <Window.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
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
		:
		BView(frame, "drawing", mode, flags)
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

// A window shown on the headless display, quit when the fixture ends. Tests lock
// it around their calls and wait for it to be idle before reading pixels.
class WindowTest : public ::testing::Test {
protected:
	void OpenWindow(BRect frame = BRect(0, 0, 99, 79))
	{
		window = new BWindow(frame, "test", B_DOCUMENT_WINDOW, 0);
	}

	// Shows the window (which unlocks it) and waits until it has drawn.
	void ShowAndWait()
	{
		window->Show();
		ASSERT_TRUE(kit_testing::WaitForIdle(window));
	}

	void TearDown() override
	{
		if (window != NULL && window->Lock())
			window->Quit();
		window = NULL;
	}

	rgb_color Pixel(int32 x, int32 y) { return kit_testing::PixelAt(window, x, y); }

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

	BWindow* window = NULL;
};

}	// namespace view_test

#endif
