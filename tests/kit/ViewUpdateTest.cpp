// The update pass: erasing in the view colour before Draw, one pass for many
// invalidations, invalidations made while drawing kept for the next pass,
// UpdateIfNeeded, and the invalidation observer.
#include "ViewTestSupport.h"

#include <Region.h>

#include <mutex>

using namespace view_test;

namespace {

// Checks how invalidated parts of a view become drawing passes. The fixture shows a green view at
// (10, 10), so a view coordinate plus 10 is the window pixel to read. A test invalidates under the
// lock, which holds the window's own drawing back; releasing it and waiting for idle lets the
// passes run. Their effect is then read from the draw count, the recorded update rectangles and
// the pixels.
class UpdateTest : public WindowTest {
protected:
	void SetUp() override
	{
		OpenWindow();
		view = new DrawingView(BRect(10, 10, 59, 49));
		view->SetViewColor(kGreen);
		window->AddChild(view);
		ShowAndWait();
	}

	DrawingView* view = NULL;
};

TEST_F(UpdateTest, EachPartIsErasedInTheViewColourBeforeDraw)
{
	// Ink the view directly, outside an update; then invalidate part of it.
	Locked([&] {
		view->SetHighColor(kBlack);
		view->FillRect(view->Bounds());
	});
	// Starts as the ink's colour, so green can only come from a read made inside Draw, after the
	// erase. Window pixel (15, 15) is the view's (5, 5), inside the invalidated part.
	rgb_color seen = kBlack;
	view->onDraw = [&](BView*, BRect) { seen = kit_testing::PixelAt(window, 15, 15); };
	Locked([&] { view->Invalidate(BRect(0, 0, 9, 9)); });

	EXPECT_TRUE(SameColor(kGreen, seen)) << "Draw saw the pixel not yet erased";
	// The part 0 to 9 covers window pixels 10 to 19, so (19, 19) is erased while its neighbours at
	// 20 keep the ink.
	ExpectPixels({
		{19, 19, kGreen},
		{20, 19, kBlack},
		{19, 20, kBlack},
	});
}

TEST_F(UpdateTest, TransparentViewColourIsNotErased)
{
	Locked([&] {
		// With no colour to erase in and no drawing function set, the pass must leave the black
		// ink as it was.
		view->SetViewColor(B_TRANSPARENT_COLOR);
		view->SetHighColor(kBlack);
		view->FillRect(view->Bounds());
		view->Invalidate();
	});
	EXPECT_TRUE(SameColor(kBlack, Pixel(10, 10)));
	EXPECT_TRUE(SameColor(kBlack, Pixel(59, 49)));
}

TEST_F(UpdateTest, InvalidationsCoalesceIntoOnePass)
{
	int before = view->draws;
	Locked([&] {
		view->Invalidate(BRect(0, 0, 4, 4));
		view->Invalidate(BRect(20, 10, 24, 14));
		BRegion region(BRect(40, 30, 44, 34));
		view->Invalidate(&region);
	});
	EXPECT_EQ(before + 1, view->draws);
	// Draw gets one rectangle that encloses all three parts, from (0, 0) to (44, 34), though most
	// of it was not invalidated.
	EXPECT_EQ(BRect(0, 0, 44, 34), view->updates.back());
}

TEST_F(UpdateTest, ClippingDuringAnUpdateIsTheUpdatedPart)
{
	BRegion clip;
	view->onDraw = [&](BView* v, BRect) {
		v->GetClippingRegion(&clip);
		v->SetHighColor(kBlack);
		// Fills the whole view on purpose: only the clipping keeps the ink inside the two
		// invalidated parts.
		v->FillRect(v->Bounds());
	};
	Locked([&] {
		view->Invalidate(BRect(0, 0, 4, 4));
		view->Invalidate(BRect(20, 10, 24, 14));
	});
	BRegion expected(BRect(0, 0, 4, 4));
	expected.Include(BRect(20, 10, 24, 14));
	EXPECT_TRUE(clip == expected);
	ExpectPixels({
		{14, 14, kBlack},
		{15, 15, kGreen},
		{30, 20, kBlack},
		{29, 20, kGreen},
	});
}

TEST_F(UpdateTest, InvalidationsDuringDrawAreDrawnInTheNextPass)
{
	int passes = 0;
	view->onDraw = [&](BView* v, BRect) {
		// The first pass asks for more of itself, including parts it covers now.
		if (++passes == 1)
			v->Invalidate(BRect(30, 20, 39, 29));
		// The second pass is clipped to the part asked for during the first, so blue lands on
		// window pixels 40 to 49 by 30 to 39 and red stays around it.
		v->SetHighColor(passes == 1 ? kRed : kBlue);
		v->FillRect(v->Bounds());
	};
	Locked([&] { view->Invalidate(); });
	EXPECT_EQ(2, passes);
	EXPECT_EQ(BRect(30, 20, 39, 29), view->updates.back());
	ExpectPixels({
		{10, 10, kRed},
		{40, 30, kBlue},
		{49, 39, kBlue},
		{50, 40, kRed},
	});
}

TEST_F(UpdateTest, UpdateIfNeededDrawsAtOnce)
{
	ASSERT_TRUE(window->Lock());
	int before = view->draws;
	view->Invalidate(BRect(0, 0, 9, 9));
	// Invalidating only notes the part, and the window cannot draw it while the test holds the
	// lock.
	EXPECT_EQ(before, view->draws);
	window->UpdateIfNeeded();
	EXPECT_EQ(before + 1, view->draws);
	// Nothing is left to update, so a second call must not draw again.
	window->UpdateIfNeeded();
	EXPECT_EQ(before + 1, view->draws);
	window->Unlock();
}

TEST_F(UpdateTest, ChildrenAreDrawnAfterTheirParentInTreeOrder)
{
	std::vector<std::string> order;
	DrawingView* first = new DrawingView(BRect(0, 0, 9, 9));
	DrawingView* second = new DrawingView(BRect(20, 0, 29, 9));
	DrawingView* inner = new DrawingView(BRect(1, 1, 4, 4));
	first->AddChild(inner);
	view->onDraw = [&](BView*, BRect) { order.push_back("parent"); };
	first->onDraw = [&](BView*, BRect) { order.push_back("first"); };
	inner->onDraw = [&](BView*, BRect) { order.push_back("inner"); };
	second->onDraw = [&](BView*, BRect) { order.push_back("second"); };
	Locked([&] {
		view->AddChild(second);
		// Added last but placed before its sibling, so the order expected below follows the tree
		// and not the time of adding.
		view->AddChild(first, second);
		view->Invalidate();
	});
	std::vector<std::string> expected = {"parent", "first", "inner", "second"};
	EXPECT_EQ(expected, order);
}

TEST_F(UpdateTest, ObserverSeesEveryInvalidateInTheViewsCoordinates)
{
	std::mutex lock;
	std::vector<std::pair<BView*, BRect>> seen;
	kit_testing::SetInvalidateObserver([&](BView* v, BRect r) {
		std::lock_guard<std::mutex> guard(lock);
		seen.push_back(std::make_pair(v, r));
	});
	Locked([&] {
		view->ScrollTo(5, 0);
		view->Invalidate(BRect(6, 1, 8, 3));
		view->Invalidate();
	});
	// The observer refers to this test's locals, so it has to be taken off before they go out of
	// scope.
	kit_testing::SetInvalidateObserver(NULL);
	std::lock_guard<std::mutex> guard(lock);
	ASSERT_EQ(2u, seen.size());
	EXPECT_EQ(view, seen[0].first);
	EXPECT_EQ(BRect(6, 1, 8, 3), seen[0].second);
	// Invalidating without a rectangle reports the whole bounds, which the scroll moved to start
	// at 5: 5 + 49 = 54. The scroll itself adds no entry.
	EXPECT_EQ(BRect(5, 0, 54, 39), seen[1].second);
}

} // namespace
