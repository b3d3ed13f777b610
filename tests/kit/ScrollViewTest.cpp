// Scroll views: the frame around the target for each border and bar combination,
// where the target and the bars go, how they follow a resize, and the pixels of the
// border and the corner.
#include "ListViewTestSupport.h"

#include <ScrollBar.h>
#include <ScrollView.h>

using namespace list_test;

namespace {

// One row of the geometry table. Edges are inclusive, and the frame grows outward from the
// target's rectangle by the border's width on each side (0, 1 or 2), plus 14 on the right for a
// vertical bar and 14 at the bottom for a horizontal one. The fancy border with both bars gives 10
// - 2 = 8, 20 - 2 = 18, 110 + 14 + 2 = 126 and 220 + 14 + 2 = 236.
struct GeometryCase {
	const char* name;
	border_style border;
	bool horizontal, vertical;
	BRect frame; // of the scroll view, for a target at (10, 20, 110, 220)
};

TEST(ScrollViewTest, TheFrameWrapsTheTargetInTheBorderAndTheBars)
{
	const GeometryCase cases[] = {
		{"no border, no bars", B_NO_BORDER, false, false, BRect(10, 20, 110, 220)},
		{"no border, vertical", B_NO_BORDER, false, true, BRect(10, 20, 124, 220)},
		{"no border, horizontal", B_NO_BORDER, true, false, BRect(10, 20, 110, 234)},
		{"no border, both", B_NO_BORDER, true, true, BRect(10, 20, 124, 234)},
		{"plain, no bars", B_PLAIN_BORDER, false, false, BRect(9, 19, 111, 221)},
		{"plain, vertical", B_PLAIN_BORDER, false, true, BRect(9, 19, 125, 221)},
		{"plain, horizontal", B_PLAIN_BORDER, true, false, BRect(9, 19, 111, 235)},
		{"plain, both", B_PLAIN_BORDER, true, true, BRect(9, 19, 125, 235)},
		{"fancy, no bars", B_FANCY_BORDER, false, false, BRect(8, 18, 112, 222)},
		{"fancy, vertical", B_FANCY_BORDER, false, true, BRect(8, 18, 126, 222)},
		{"fancy, horizontal", B_FANCY_BORDER, true, false, BRect(8, 18, 112, 236)},
		{"fancy, both", B_FANCY_BORDER, true, true, BRect(8, 18, 126, 236)},
	};
	for (const GeometryCase& c : cases) {
		SCOPED_TRACE(c.name);
		// Each row needs a new target: the scroll view adopts it as a child and deletes it when
		// the pass ends.
		BView* target = new BView(BRect(10, 20, 110, 220), "target", B_FOLLOW_NONE, 0);
		BScrollView scroll("scroll", target, B_FOLLOW_ALL_SIDES, B_FRAME_EVENTS,
			c.horizontal, c.vertical, c.border);
		EXPECT_EQ(c.frame, scroll.Frame());
		EXPECT_EQ(&scroll, target->Parent());
		EXPECT_EQ(target, scroll.Target());
		EXPECT_EQ(c.border, scroll.Border());
		EXPECT_EQ((uint32)B_FOLLOW_ALL_SIDES, scroll.ResizingMode());
		// Tests the requested bit alone, so other flags set on the scroll view do not matter here.
		EXPECT_NE(0u, scroll.Flags() & B_FRAME_EVENTS);
		// The target was made with B_FOLLOW_NONE; the scroll view replaces that, or a resize would
		// leave the target behind.
		EXPECT_EQ((uint32)B_FOLLOW_ALL_SIDES, target->ResizingMode());

		// The border's width, read back from the expected frame: 10 - 9 = 1 for a plain one. In
		// the scroll view's own coordinates the target starts at (b, b) and keeps its size.
		float b = 10 - c.frame.left;
		BRect area(b, b, b + 100, b + 200);
		EXPECT_EQ(area, target->Frame());

		BScrollBar* vertical = scroll.ScrollBar(B_VERTICAL);
		BScrollBar* horizontal = scroll.ScrollBar(B_HORIZONTAL);
		EXPECT_EQ(c.vertical, vertical != NULL);
		EXPECT_EQ(c.horizontal, horizontal != NULL);
		if (vertical != NULL) {
			// The bar is 14 pixels wide and touches the target. With a plain border the target
			// ends at x 101, the bar takes 102-115 and the border 116. It is only as tall as the
			// target, which leaves the corner free when both bars exist.
			EXPECT_EQ(BRect(area.right + 1, area.top, area.right + 14, area.bottom),
				vertical->Frame());
			EXPECT_EQ(target, vertical->Target());
			EXPECT_EQ(B_VERTICAL, vertical->Orientation());
			EXPECT_EQ((uint32)(B_FOLLOW_RIGHT | B_FOLLOW_TOP_BOTTOM),
				vertical->ResizingMode());
		}
		if (horizontal != NULL) {
			EXPECT_EQ(BRect(area.left, area.bottom + 1, area.right, area.bottom + 14),
				horizontal->Frame());
			EXPECT_EQ(target, horizontal->Target());
			EXPECT_EQ(B_HORIZONTAL, horizontal->Orientation());
			EXPECT_EQ((uint32)(B_FOLLOW_LEFT_RIGHT | B_FOLLOW_BOTTOM),
				horizontal->ResizingMode());
		}
	}
}

TEST(ScrollViewTest, ATargetOf387PixelsWithBothBarsFillsA400PixelSquare)
{
	BView* target = new BView(BRect(0, 0, 386, 386), "target", B_FOLLOW_NONE, 0);
	// Without a border the edges add up directly: 386 + 14 = 400 in both directions.
	BScrollView scroll("scroll", target, B_FOLLOW_ALL_SIDES, 0, true, true, B_NO_BORDER);
	EXPECT_EQ(BRect(0, 0, 400, 400), scroll.Frame());
}

TEST(ScrollViewTest, TakesATargetAwayFromItsFormerParent)
{
	BView former(BRect(0, 0, 300, 300), "former", B_FOLLOW_NONE, 0);
	BView* target = new BView(BRect(10, 10, 60, 60), "target", B_FOLLOW_NONE, 0);
	former.AddChild(target);
	// A parent deletes its children, so the target has to leave the former parent's list, or both
	// destructors would reach it.
	BScrollView scroll("scroll", target, B_FOLLOW_NONE, 0, false, true, B_PLAIN_BORDER);
	EXPECT_EQ(&scroll, target->Parent());
	EXPECT_EQ(0, former.CountChildren());
}

// In its own coordinates the plain frame spans 0-116: 100, a 14-pixel bar and 1 on each side.
// Since the frame is kept, a 2-pixel border leaves 2-114 inside, where the bars take 101-114 and
// the target shrinks to 2-100. With no border the bars start at 103 and the target grows to 0-102.
TEST(ScrollViewTest, SetBorderKeepsTheFrameAndResizesWhatIsInside)
{
	BView* target = new BView(BRect(0, 0, 100, 100), "target", B_FOLLOW_NONE, 0);
	BScrollView scroll("scroll", target, B_FOLLOW_NONE, 0, true, true, B_PLAIN_BORDER);
	BRect frame = scroll.Frame();
	scroll.SetBorder(B_FANCY_BORDER);
	EXPECT_EQ(frame, scroll.Frame());
	EXPECT_EQ(BRect(2, 2, 100, 100), target->Frame());
	EXPECT_EQ(BRect(101, 2, 114, 100), scroll.ScrollBar(B_VERTICAL)->Frame());
	EXPECT_EQ(BRect(2, 101, 100, 114), scroll.ScrollBar(B_HORIZONTAL)->Frame());
	scroll.SetBorder(B_NO_BORDER);
	EXPECT_EQ(BRect(0, 0, 102, 102), target->Frame());
}

// Notes each FrameResized.
class ResizeNotingScrollView : public BScrollView {
public:
	ResizeNotingScrollView(BView* target)
		: BScrollView("scroll", target, B_FOLLOW_ALL_SIDES, B_FRAME_EVENTS, true, true,
			B_NO_BORDER)
	{
	}
	void FrameResized(float width, float height) override
	{
		fResized = BPoint(width, height);
		BScrollView::FrameResized(width, height);
	}
	// Starts at a size that no resize reports, so a call that never came shows up.
	BPoint fResized {-1, -1};
};

TEST(ScrollViewWindowTest, TargetAndBarsFollowTheWindowsResize)
{
	BView* target =
		new BView(BRect(0, 0, 185, 185), "target", B_FOLLOW_NONE, B_WILL_DRAW);
	ResizeNotingScrollView* scroll = new ResizeNotingScrollView(target);
	ShownWindow window(scroll);
	{
		// This lock ends with the block, before Idle, because the window's thread needs it to
		// handle the resize.
		Locked lock(window.Window());
		EXPECT_EQ(BRect(0, 0, 199, 199), scroll->Frame());
		window.Window()->ResizeBy(50, 30);
	}
	window.Idle();

	// Declared after the window, so it is released before the window is destroyed.
	Locked lock(window.Window());
	EXPECT_EQ(BRect(0, 0, 249, 229), scroll->Frame());
	EXPECT_EQ(BPoint(249, 229), scroll->fResized);
	// The target takes the whole growth, 185 + 50 = 235 and 185 + 30 = 215; the bars lengthen and
	// shift but stay 14 pixels thick.
	EXPECT_EQ(BRect(0, 0, 235, 215), target->Frame());
	EXPECT_EQ(BRect(236, 0, 249, 215), scroll->ScrollBar(B_VERTICAL)->Frame());
	EXPECT_EQ(BRect(0, 216, 235, 229), scroll->ScrollBar(B_HORIZONTAL)->Frame());
}

TEST(ScrollViewWindowTest, TheCornerBetweenTheBarsShowsTheScrollViewsGrey)
{
	BView* target =
		new BView(BRect(0, 0, 185, 185), "target", B_FOLLOW_NONE, B_WILL_DRAW);
	target->SetViewColor(255, 255, 255);
	ShownWindow window(new BScrollView("scroll", target, B_FOLLOW_ALL_SIDES, 0, true,
		true, B_NO_BORDER));
	// The corner covers 186-199 both ways, so (186, 186) is its first pixel and (185, 185) the
	// target's last.
	ExpectPixels(window.Window(),
		{
			{192, 192, {216, 216, 216, 255}},
			{186, 186, {216, 216, 216, 255}},
			{185, 185, {255, 255, 255, 255}},
		});
}

TEST(ScrollViewWindowTest, APlainBorderIsOneDarkLine)
{
	// One pixel of border around 1-198 makes the scroll view exactly 0-199.
	BView* target =
		new BView(BRect(1, 1, 198, 198), "target", B_FOLLOW_NONE, B_WILL_DRAW);
	target->SetViewColor(255, 255, 255);
	ShownWindow window(new BScrollView("scroll", target, B_FOLLOW_ALL_SIDES, 0, false,
		false, B_PLAIN_BORDER));
	ExpectPixels(window.Window(),
		{
			{0, 0, {96, 96, 96, 255}},
			{199, 120, {96, 96, 96, 255}},
			{80, 199, {96, 96, 96, 255}},
			{1, 1, {255, 255, 255, 255}},
		});
}

TEST(ScrollViewWindowTest, AFancyBorderIsATwoPixelBevel)
{
	BView* target =
		new BView(BRect(2, 2, 197, 197), "target", B_FOLLOW_NONE, B_WILL_DRAW);
	target->SetViewColor(255, 255, 255);
	// The outer ring lies at 0 and 199, the inner one at 1 and 198. The samples sit 50 pixels
	// along a side, away from the corners where lit and shadowed sides meet.
	ShownWindow window(new BScrollView("scroll", target, B_FOLLOW_ALL_SIDES, 0, false,
		false, B_FANCY_BORDER));
	// Shadowed at the top left, lit at the bottom right, darker inside.
	ExpectPixels(window.Window(),
		{
			{0, 50, {152, 152, 152, 255}},
			{50, 0, {152, 152, 152, 255}},
			{1, 50, {96, 96, 96, 255}},
			{199, 50, {255, 255, 255, 255}},
			{50, 199, {255, 255, 255, 255}},
			{198, 50, {216, 216, 216, 255}},
			{2, 2, {255, 255, 255, 255}},
		});
}

} // namespace
