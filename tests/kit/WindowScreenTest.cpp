// A window's place on the screen: conversions between its coordinates and the
// screen's, and the display's report of a move by the user.
#include "ShownWindow.h"
#include "TestHarness.h"

#include <AppDefs.h>
#include <KitTesting.h>
#include <Message.h>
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

// The window the display moved remembers where it is, as the messages in its
// DispatchMessage show.
class MovedWindow : public BWindow {
public:
	MovedWindow() : BWindow(BRect(50, 60, 149, 159), "moved", B_TITLED_WINDOW, 0) {}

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

}	// namespace
