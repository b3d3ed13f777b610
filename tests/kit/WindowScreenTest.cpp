// A window's place on the screen: conversions between its coordinates and the
// screen's, through the window and through its views (one rule: the screen is the
// display's and the window has its place on it), and the display's report of a
// move by the user.
#include "ShownWindow.h"
#include "TestHarness.h"

#include <AppDefs.h>
#include <KitTesting.h>
#include <Message.h>
#include <View.h>
#include <Window.h>

#include <gtest/gtest.h>

namespace {

TEST(WindowScreenTest, TheFramesLeftTopIsTheWindowsOrigin)
{
	harness::ShownWindow shown(BRect(50, 60, 249, 259));
	BWindow* window = shown.Window();
	EXPECT_EQ(BPoint(53, 64), window->ConvertToScreen(BPoint(3, 4)));
	EXPECT_EQ(BPoint(3, 4), window->ConvertFromScreen(BPoint(53, 64)));
	window->MoveTo(BPoint(10, 20));
	EXPECT_EQ(BPoint(13, 24), window->ConvertToScreen(BPoint(3, 4)));
}

struct ConversionCase {
	const char* name;
	BRect windowFrame;
	BPoint movedTo; // where the window is moved before the conversions, or (-1, -1)
	BPoint scrolledTo; // the outer view's scrolling
	BPoint point; // in the inner view
	BPoint inWindow; // the point in the window's coordinates
};

const BPoint kStays(-1, -1);

const ConversionCase kConversionCases[] = {
	{"WindowAtTheScreensCorner", BRect(0, 0, 199, 199), kStays, BPoint(0, 0),
		BPoint(1, 1), BPoint(16, 26)},
	{"WindowAwayFromTheCorner", BRect(50, 60, 249, 259), kStays, BPoint(0, 0),
		BPoint(1, 1), BPoint(16, 26)},
	{"WindowMoved", BRect(50, 60, 249, 259), BPoint(300, 5), BPoint(0, 0), BPoint(1, 1),
		BPoint(16, 26)},
	{"ScrolledView", BRect(50, 60, 249, 259), kStays, BPoint(30, 40), BPoint(1, 1),
		BPoint(-14, -14)},
	{"FractionalPoint", BRect(7, 9, 206, 208), kStays, BPoint(0, 0), BPoint(2.5f, 0.25f),
		BPoint(17.5f, 25.25f)},
};

class WindowConversionTest : public testing::TestWithParam<ConversionCase> { };

// A point of a view goes to the window, to the screen and back by every way, and
// lands where it started.
TEST_P(WindowConversionTest, AViewsPointTakenToTheScreenComesBackThroughTheWindow)
{
	const ConversionCase& c = GetParam();
	harness::ShownWindow shown(c.windowFrame);
	BWindow* window = shown.Window();
	BView* outer = new BView(BRect(10, 20, 109, 119), "outer", B_FOLLOW_NONE, 0);
	BView* inner = new BView(BRect(5, 5, 54, 54), "inner", B_FOLLOW_NONE, 0);
	outer->AddChild(inner);
	window->AddChild(outer);
	if (c.movedTo != kStays)
		window->MoveTo(c.movedTo);
	outer->ScrollTo(c.scrolledTo);
	BPoint corner = window->Frame().LeftTop();

	EXPECT_EQ(c.inWindow, inner->ConvertToWindow(c.point));
	EXPECT_EQ(c.point, inner->ConvertFromWindow(c.inWindow));
	BPoint screen = inner->ConvertToScreen(c.point);
	EXPECT_EQ(c.inWindow + corner, screen);
	EXPECT_EQ(window->ConvertToScreen(c.inWindow), screen);
	EXPECT_EQ(c.inWindow, window->ConvertFromScreen(screen));
	EXPECT_EQ(c.point, inner->ConvertFromScreen(screen));
	BRect rect(c.point, c.point + BPoint(3, 2));
	EXPECT_EQ(rect.OffsetByCopy(screen.x - c.point.x, screen.y - c.point.y),
		inner->ConvertToScreen(rect));
	EXPECT_EQ(rect, inner->ConvertFromScreen(inner->ConvertToScreen(rect)));
	EXPECT_EQ(rect, inner->ConvertFromWindow(inner->ConvertToWindow(rect)));
	// The window's topmost view stands at the window's origin.
	EXPECT_EQ(corner + BPoint(10, 20) - c.scrolledTo, outer->ConvertToScreen(B_ORIGIN));
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowConversionTest, testing::ValuesIn(kConversionCases),
	harness::CaseName());

// The window the display moved remembers where it is, as the messages in its
// DispatchMessage show.
class MovedWindow : public BWindow {
public:
	MovedWindow()
		: BWindow(BRect(50, 60, 149, 159), "moved", B_TITLED_WINDOW, 0)
	{
	}

	virtual void FrameMoved(BPoint where)
	{
		moves++;
		lastMove = where;
	}

	int32 moves = 0;
	BPoint lastMove;
};

TEST(WindowScreenTest, AMoveByTheDisplayMovesTheFrame)
{
	MovedWindow* window = new MovedWindow();
	window->Show();
	BMessage moved(B_WINDOW_MOVED);
	moved.AddPoint("where", BPoint(300, 200));
	window->PostMessage(&moved);
	ASSERT_TRUE(kit_testing::WaitForIdle(window));
	window->Lock();
	EXPECT_EQ(BRect(300, 200, 399, 299), window->Frame());
	EXPECT_EQ(1, window->moves);
	EXPECT_EQ(BPoint(300, 200), window->lastMove);
	window->Quit();
}

} // namespace
