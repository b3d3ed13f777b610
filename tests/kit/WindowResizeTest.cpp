// Resizing a window: the framebuffer follows, child views follow their resizing
// modes recursively, FrameResized reaches the views that asked for frame events
// and the window; the display's resize message does the same.
#include "ViewTestSupport.h"

#include <AppDefs.h>
#include <Message.h>

using namespace view_test;

namespace {

// Checks frames and recorded hook calls after a window or a view changes size. The view and window
// subclasses append what FrameResized and FrameMoved pass them, so a test can count the calls as
// well as read their values. Three tests resize by direct calls and read the result at once; the
// one that posts a message shows its window first, waits until it is idle and reads the view under
// the lock. Sizes are right - left and bottom - top, one less than the pixels covered.
class FrameView : public BView {
public:
	FrameView(BRect frame, uint32 mode, uint32 flags = B_FRAME_EVENTS)
		: BView(frame, "frame", mode, flags)
	{
	}
	virtual void FrameResized(float width, float height)
	{
		resized.push_back(BPoint(width, height));
	}
	virtual void FrameMoved(BPoint where) { moved.push_back(where); }

	std::vector<BPoint> resized;
	std::vector<BPoint> moved;
};

class ResizingWindow : public BWindow {
public:
	ResizingWindow(BRect frame)
		: BWindow(frame, "resizing", B_DOCUMENT_WINDOW, 0)
	{
	}
	virtual void FrameResized(float width, float height)
	{
		resized.push_back(BPoint(width, height));
	}
	std::vector<BPoint> resized;
};

struct ModeCase {
	const char* name;
	uint32 mode;
	BRect after; // the frame (40, 20, 59, 29) after the window grew by 40 x 20
};

class ResizingModeTest : public ::testing::TestWithParam<ModeCase> { };

TEST_P(ResizingModeTest, ChildFollowsItsModeWhenTheWindowGrows)
{
	ModeCase test = GetParam();
	ResizingWindow* window = new ResizingWindow(BRect(0, 0, 99, 49));
	FrameView* view = new FrameView(BRect(40, 20, 59, 29), test.mode);
	window->AddChild(view);
	window->ResizeBy(40, 20);
	EXPECT_EQ(test.after, view->Frame());
	// The starting frame measures 19 by 9. RightBottom moves it to (80, 40, 99, 49), still 19 by
	// 9, so no call is expected; LeftRightTop makes it 59 wide and expects one.
	bool sizeChanged = test.after.Width() != 19 || test.after.Height() != 9;
	EXPECT_EQ(sizeChanged ? 1u : 0u, view->resized.size());
	ASSERT_EQ(1u, window->resized.size());
	EXPECT_EQ(BPoint(139, 69), window->resized[0]);
	// Quit() destroys the window with its views, so the recorded vectors must be read before it.
	window->Quit();
}

// The centre modes shift by half the growth: 40 / 2 = 20 across and 20 / 2 = 10 down, size kept.
INSTANTIATE_TEST_SUITE_P(Modes, ResizingModeTest,
	::testing::Values(ModeCase {"None", B_FOLLOW_NONE, BRect(40, 20, 59, 29)},
		ModeCase {"LeftTop", B_FOLLOW_LEFT | B_FOLLOW_TOP, BRect(40, 20, 59, 29)},
		ModeCase {"AllSides", B_FOLLOW_ALL_SIDES, BRect(40, 20, 99, 49)},
		ModeCase {"LeftRightTop", B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP,
			BRect(40, 20, 99, 29)},
		ModeCase {"RightBottom", B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM, BRect(80, 40, 99, 49)},
		ModeCase {"TopBottomRight", B_FOLLOW_TOP_BOTTOM | B_FOLLOW_RIGHT,
			BRect(80, 20, 99, 49)},
		ModeCase {"Centres", B_FOLLOW_H_CENTER | B_FOLLOW_V_CENTER,
			BRect(60, 30, 79, 39)}),
	harness::CaseName());

class WindowResizeTest : public WindowTest { };

TEST_F(WindowResizeTest, GrandchildrenFollowTheirParentsAndOnlyFrameEventViewsHear)
{
	OpenWindow(BRect(0, 0, 99, 49));
	FrameView* parent = new FrameView(BRect(0, 0, 99, 49), B_FOLLOW_ALL_SIDES);
	FrameView* quiet = new FrameView(BRect(10, 10, 89, 19), B_FOLLOW_LEFT_RIGHT, 0);
	FrameView* corner =
		new FrameView(BRect(85, 40, 99, 49), B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM);
	parent->AddChild(quiet);
	parent->AddChild(corner);
	window->AddChild(parent);
	// Grows the window by 50 x 30: quiet's right edge goes from 89 to 139, while corner keeps its
	// size and moves from (85, 40) to (135, 70), hence a move and no resize.
	window->ResizeTo(149, 79);

	EXPECT_EQ(BRect(0, 0, 149, 79), window->Bounds());
	EXPECT_EQ(BRect(0, 0, 149, 79), parent->Frame());
	ASSERT_EQ(1u, parent->resized.size());
	EXPECT_EQ(BPoint(149, 79), parent->resized[0]);
	EXPECT_EQ(BRect(10, 10, 139, 19), quiet->Frame());
	EXPECT_TRUE(quiet->resized.empty());
	EXPECT_EQ(BRect(135, 70, 149, 79), corner->Frame());
	EXPECT_TRUE(corner->resized.empty());
	ASSERT_EQ(1u, corner->moved.size());
	EXPECT_EQ(BPoint(135, 70), corner->moved[0]);
}

TEST_F(WindowResizeTest, TheDisplaysResizeMessageResizesFramebufferAndViews)
{
	OpenWindow(BRect(0, 0, 99, 49));
	FrameView* filler = new FrameView(BRect(0, 0, 99, 49), B_FOLLOW_ALL_SIDES);
	filler->SetViewColor(kBlue);
	window->AddChild(filler);
	ShowAndWait();

	BMessage resized(B_WINDOW_RESIZED);
	resized.AddFloat("width", 159);
	resized.AddFloat("height", 89);
	window->PostMessage(&resized);
	// PostMessage() only queues the message; the window's thread must handle it before the
	// framebuffer is read.
	ASSERT_TRUE(kit_testing::WaitForIdle(window));

	int32 width, height;
	kit_testing::Framebuffer(window, &width, &height);
	EXPECT_EQ(160, width);
	EXPECT_EQ(90, height);
	ASSERT_TRUE(window->Lock());
	EXPECT_EQ(BRect(0, 0, 159, 89), filler->Frame());
	window->Unlock();
	// Both points lie outside the old 100 x 50 pixels, so blue there means the filler was drawn in
	// the new area.
	EXPECT_TRUE(SameColor(kBlue, Pixel(159, 89)));
	EXPECT_TRUE(SameColor(kBlue, Pixel(120, 70)));
}

TEST_F(WindowResizeTest, ViewResizeToResizesChildrenByTheirModes)
{
	OpenWindow();
	FrameView* parent = new FrameView(BRect(5, 5, 54, 54), B_FOLLOW_NONE);
	FrameView* bar =
		new FrameView(BRect(0, 40, 49, 49), B_FOLLOW_LEFT_RIGHT | B_FOLLOW_BOTTOM);
	parent->AddChild(bar);
	window->AddChild(parent);
	// The parent grows by 20 x 10. The bar's frame is in the parent's coordinates, so the parent's
	// offset of 5 plays no part.
	parent->ResizeTo(69, 59);
	EXPECT_EQ(BRect(5, 5, 74, 64), parent->Frame());
	EXPECT_EQ(BRect(0, 50, 69, 59), bar->Frame());
	ASSERT_EQ(1u, bar->resized.size());
	EXPECT_EQ(BPoint(69, 9), bar->resized[0]);
	parent->ResizeBy(-10, 0);
	EXPECT_EQ(BRect(0, 50, 59, 59), bar->Frame());
	// A negative width rejects the whole call: the valid height of 5 is not applied either.
	parent->ResizeTo(-1, 5);
	EXPECT_EQ(BRect(5, 5, 64, 64), parent->Frame());
}

} // namespace
