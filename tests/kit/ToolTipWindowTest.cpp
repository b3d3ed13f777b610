// Tool tips on the headless display: a pop-up window at a point of the screen,
// sized to its text in the plain font, that hides, moves and takes new text.
#include "FixedPlainFont.h"
#include "TestHarness.h"

#include <KitTesting.h>
#include <ToolTipWindow.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

using harness::FixedPlainFont;

// With the fixed test font "Hello" is 5 * 6 = 30 pixels wide and 13 high; the
// frame and the padding add 1 + 3 on every side.
const float kHelloWidth = 30 + 8;
const float kHelloHeight = 13 + 8;

class ToolTipWindowTest : public testing::Test {
protected:
	ToolTipWindowTest() : fTip(new BToolTipWindow("Hello")) {}

	~ToolTipWindowTest()
	{
		fTip->Lock();
		fTip->Quit();
	}

	FixedPlainFont fFont;
	BToolTipWindow* fTip;
};

TEST_F(ToolTipWindowTest, ShowsAtThePointSizedToItsText)
{
	fTip->ShowAt(BPoint(120.6f, 80.2f));
	ASSERT_TRUE(kit_testing::WaitForIdle(fTip));
	EXPECT_EQ(BRect(120, 80, 120 + kHelloWidth - 1, 80 + kHelloHeight - 1), fTip->Frame());
	EXPECT_FALSE(fTip->IsHidden());
	EXPECT_FALSE(fTip->IsActive());
	EXPECT_EQ(B_TOOL_TIP_WINDOW, fTip->Type());

	const rgb_color border = {152, 152, 152, 255};
	const rgb_color background = {240, 240, 240, 255};
	const rgb_color black = {0, 0, 0, 255};
	// The text starts 4 pixels in; its baseline is 4 + 10 down, the blocks 10
	// rows above it.
	fTip->Lock();
	harness::ExpectPixels(fTip, {
		{0, 0, border},
		{int32(kHelloWidth) - 1, int32(kHelloHeight) - 1, border},
		{2, 2, background},
		{4, 4, black},
		{4 + 29, 13, black},
		{4 + 30, 8, background},
		{4, 3, background},
	});
	fTip->Unlock();
}

TEST_F(ToolTipWindowTest, NewTextResizesTheTip)
{
	fTip->ShowAt(BPoint(10, 10));
	fTip->SetText("Hi");
	ASSERT_TRUE(kit_testing::WaitForIdle(fTip));
	EXPECT_EQ("Hi", fTip->Text());
	EXPECT_EQ(BRect(10, 10, 10 + 12 + 8 - 1, 10 + kHelloHeight - 1), fTip->Frame());
	EXPECT_EQ(BToolTipWindow::BoundsFor("Hi"), fTip->Bounds());
	fTip->Lock();
	EXPECT_TRUE(harness::IsColor(kit_testing::PixelAt(fTip, 12 + 8 - 1, 5), 152, 152, 152));
	fTip->Unlock();
}

TEST_F(ToolTipWindowTest, HidesAndShowsAgainWhereItIsAsked)
{
	fTip->ShowAt(BPoint(10, 10));
	fTip->Lock();
	fTip->Hide();
	EXPECT_TRUE(fTip->IsHidden());
	fTip->Unlock();
	fTip->ShowAt(BPoint(200, 30));
	ASSERT_TRUE(kit_testing::WaitForIdle(fTip));
	EXPECT_FALSE(fTip->IsHidden());
	EXPECT_EQ(BPoint(200, 30), fTip->Frame().LeftTop());
}

TEST_F(ToolTipWindowTest, IsMadeInOneThreadAndShownFromAnother)
{
	std::thread shower([this] { fTip->ShowAt(BPoint(40, 50)); });
	shower.join();
	ASSERT_TRUE(kit_testing::WaitForIdle(fTip));
	EXPECT_FALSE(fTip->IsHidden());
	EXPECT_EQ(BPoint(40, 50), fTip->Frame().LeftTop());
}

}	// namespace
