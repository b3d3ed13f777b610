// The scroll view whose bars follow a data rectangle.
#include "BetterScrollView.h"
#include "Colors.h"
#include "RowsFixtures.h"
#include "ScrollViewCorner.h"

#include <ScrollBar.h>

#include <gtest/gtest.h>

#include <ostream>

using namespace rows_testing;

namespace {

// A target 300 x 200 (extents, right - left and bottom - top) in a scroll view.
class ScrollFixture {
public:
	ScrollFixture(bool horizontal, bool vertical, bool corner)
	{
		target = new BView(BRect(0, 0, 300, 200), "target", B_FOLLOW_ALL, B_WILL_DRAW);
		scroll = new BetterScrollView("scroll", target, B_FOLLOW_LEFT | B_FOLLOW_TOP,
			B_FRAME_EVENTS, horizontal, vertical, corner, B_NO_BORDER);
		test.Window()->AddChild(scroll);
		test.Show();
		test.Window()->Lock();
	}

	~ScrollFixture() { test.Window()->Unlock(); }

	void ExpectBar(BScrollBar* bar, float min, float max, float proportion)
	{
		ASSERT_TRUE(bar != NULL);
		float actualMin = -99;
		float actualMax = -99;
		bar->GetRange(&actualMin, &actualMax);
		EXPECT_EQ(min, actualMin);
		EXPECT_EQ(max, actualMax);
		EXPECT_FLOAT_EQ(proportion, bar->Proportion());
	}

	ShownWindow test {kRowsWindowFrame};
	BView* target;
	BetterScrollView* scroll;
};

TEST(BetterScrollViewTest, ConstructionKeepsTheBarsAndNoData)
{
	ScrollFixture f(true, true, true);
	EXPECT_EQ(Str(kNoRect), Str(f.scroll->GetDataRect()));
	EXPECT_EQ(f.target, f.scroll->target);
	EXPECT_EQ(f.scroll->ScrollBar(B_HORIZONTAL), f.scroll->hScrollBar);
	EXPECT_EQ(f.scroll->ScrollBar(B_VERTICAL), f.scroll->vScrollBar);
	EXPECT_TRUE(f.scroll->hScrollBar != NULL);
	EXPECT_TRUE(f.scroll->vScrollBar != NULL);
	// The corner keeps its first colour until the bars are first set.
	ASSERT_TRUE(f.scroll->cornerView != NULL);
	EXPECT_EQ(Str(BeInactiveGrey), Str(f.scroll->cornerView->ViewColor()));

	ScrollFixture none(false, false, false);
	EXPECT_EQ(NULL, none.scroll->hScrollBar);
	EXPECT_EQ(NULL, none.scroll->vScrollBar);
	EXPECT_EQ(NULL, none.scroll->cornerView);
}

// Data 1000 wide under a view 300 wide scrolled to 600, then shrunk to 700.
struct ShrinkCase {
	const char* name;
	bool scrollingAllowed;
	float targetLeft;
	float rangeMax;
	float proportion;
};

class BetterScrollViewShrinkTest : public testing::TestWithParam<ShrinkCase> { };

TEST_P(BetterScrollViewShrinkTest, FollowsDataThatShrinksUnderTheView)
{
	const ShrinkCase& c = GetParam();
	ScrollFixture f(true, true, false);
	f.scroll->SetDataRect(BRect(0, 0, 1000, 200), true);
	f.target->ScrollTo(BPoint(600, 0));
	ASSERT_EQ(600, f.target->Bounds().left);

	f.scroll->SetDataRect(BRect(0, 0, 700, 200), c.scrollingAllowed);
	EXPECT_EQ(Str(BRect(0, 0, 700, 200)), Str(f.scroll->GetDataRect()));
	EXPECT_EQ(c.targetLeft, f.target->Bounds().left);
	f.ExpectBar(f.scroll->hScrollBar, 0, c.rangeMax, c.proportion);
	// The data is exactly as high as the view.
	f.ExpectBar(f.scroll->vScrollBar, 0, 0, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Scrolling, BetterScrollViewShrinkTest,
	testing::Values(
		// Scrolled back by 700 - 900 = -200 to 400; the range is the data's.
		ShrinkCase {"Allowed", true, 400, 400, 300.0f / 700.0f},
		// The target stays; the range stretches to reach it.
		ShrinkCase {"NotAllowed", false, 600, 600, 300.0f / 900.0f}),
	CaseName());

TEST(BetterScrollViewTest, DataBeforeTheViewScrollsTheTargetToIt)
{
	ScrollFixture f(true, true, false);
	f.scroll->SetDataRect(BRect(50, 30, 1050, 730), true);
	EXPECT_EQ(Str(BRect(50, 30, 350, 230)), Str(f.target->Bounds()));
	f.ExpectBar(f.scroll->hScrollBar, 50, 750, 300.0f / 1000.0f);
	f.ExpectBar(f.scroll->vScrollBar, 30, 530, 200.0f / 700.0f);
}

TEST(BetterScrollViewTest, DataNoLargerThanTheViewDisablesTheBar)
{
	ScrollFixture f(true, true, false);
	f.target->ScrollTo(BPoint(20, 10));
	f.scroll->SetDataRect(BRect(0, 0, 300, 120), true);
	// Scrolled so that the view starts with the data.
	EXPECT_EQ(0, f.target->Bounds().left);
	EXPECT_EQ(0, f.target->Bounds().top);
	f.ExpectBar(f.scroll->hScrollBar, 0, 0, 1.0f);
	f.ExpectBar(f.scroll->vScrollBar, 0, 0, 1.0f);
}

TEST(BetterScrollViewTest, MissingBarIsNeitherSetNorScrolledFor)
{
	ScrollFixture f(false, true, false);
	f.target->ScrollTo(BPoint(600, 0));
	f.scroll->SetDataRect(BRect(0, 0, 700, 900), true);
	// Without a horizontal bar the horizontal position is left alone.
	EXPECT_EQ(600, f.target->Bounds().left);
	f.ExpectBar(f.scroll->vScrollBar, 0, 700, 200.0f / 900.0f);
}

TEST(BetterScrollViewTest, FrameResizeUpdatesTheBars)
{
	ScrollFixture f(true, false, false);
	f.scroll->SetDataRect(BRect(0, 0, 700, 200), true);
	f.target->ScrollTo(BPoint(400, 0));
	// 100 pixels wider: the view would show 100 pixels beyond the data.
	f.scroll->ResizeBy(100, 0);
	f.test.Window()->Unlock();
	f.test.Idle();
	f.test.Window()->Lock();
	ASSERT_EQ(400, f.target->Bounds().Width());
	EXPECT_EQ(300, f.target->Bounds().left);
	f.ExpectBar(f.scroll->hScrollBar, 0, 300, 400.0f / 700.0f);
}

// The corner's colour tells whether any bar is active.
struct CornerCase {
	const char* name;
	BRect data;
	rgb_color colour;
};

class BetterScrollViewCornerTest : public testing::TestWithParam<CornerCase> { };

TEST_P(BetterScrollViewCornerTest, ShowsWhetherAnyBarIsActive)
{
	const CornerCase& c = GetParam();
	ScrollFixture f(true, true, true);
	f.scroll->SetDataRect(c.data, true);
	EXPECT_EQ(Str(c.colour), Str(f.scroll->cornerView->ViewColor()));

	// And on screen, inside the shadow lines.
	f.test.Window()->Unlock();
	f.test.Idle();
	f.test.Window()->Lock();
	EXPECT_EQ(Str(c.colour), Str(PixelIn(f.scroll->cornerView, BPoint(5, 5))));
}

INSTANTIATE_TEST_SUITE_P(Data, BetterScrollViewCornerTest,
	testing::Values(CornerCase {"AsLargeAsTheView", BRect(0, 0, 300, 200),
						BeInactiveControlGrey},
		CornerCase {"WiderOnly", BRect(0, 0, 301, 200), BeBackgroundGrey},
		CornerCase {"HigherOnly", BRect(0, 0, 300, 800), BeBackgroundGrey},
		CornerCase {"Both", BRect(0, 0, 900, 800), BeBackgroundGrey}),
	CaseName());

TEST(BetterScrollViewTest, CornerRepaintsOnlyWhenTheStateChanges)
{
	ScrollFixture f(true, true, true);
	ScrollViewCorner* corner = f.scroll->cornerView;
	InvalidationLog recorder;

	struct Step {
		BRect data;
		bool repaints;
	} steps[] = {
		{BRect(0, 0, 900, 200), true}, // from its first colour to active
		{BRect(0, 0, 800, 200), false}, // still active
		{BRect(0, 0, 300, 900), false}, // the other bar is active now
		{BRect(0, 0, 300, 200), true}, // inactive
		{BRect(0, 0, 100, 100), false}, // still inactive
		{BRect(0, 0, 100, 1000), true}, // active again
	};
	for (const Step& step : steps) {
		size_t before = recorder.In(corner).size();
		f.scroll->SetDataRect(step.data, true);
		EXPECT_EQ(step.repaints, recorder.In(corner).size() > before) << Str(step.data);
	}
}

TEST(BetterScrollViewTest, CornerWithOneBarSitsInTheBottomRightCorner)
{
	for (int vertical = 0; vertical < 2; vertical++) {
		ScrollFixture f(vertical == 0, vertical == 1, true);
		ASSERT_TRUE(f.scroll->cornerView != NULL);
		BRect bounds = f.scroll->Bounds();
		EXPECT_EQ(Str(BRect(bounds.right - 14, bounds.bottom - 14, bounds.right,
					  bounds.bottom)),
			Str(f.scroll->cornerView->Frame()));
		EXPECT_EQ(f.scroll, f.scroll->cornerView->Parent());
	}
}

} // namespace
