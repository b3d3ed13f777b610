// A view's cursor: the display shows the cursor of the view under the pointer, and
// of the view that holds a press while the buttons are down. The pointer moves
// through injected input; the headless display's note of the cursor is read.
#include "ShownWindow.h"

#include <Cursor.h>
#include <KitTesting.h>
#include <View.h>
#include <Window.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

const int32 ARROW = B_CURSOR_ID_SYSTEM_DEFAULT;
const int32 RESIZE = B_CURSOR_ID_RESIZE_EAST_WEST;

class ViewCursorTest : public ::testing::Test {
protected:
	virtual void SetUp()
	{
		shown.reset(new harness::ShownWindow(BRect(0, 0, 199, 99)));
		window = shown->Window();
		// Left half with the resize cursor, right half with none of its own.
		left = new BView(BRect(0, 0, 99, 99), "left", B_FOLLOW_NONE, B_WILL_DRAW);
		right = new BView(BRect(100, 0, 199, 99), "right", B_FOLLOW_NONE, B_WILL_DRAW);
		window->AddChild(left);
		window->AddChild(right);
		left->SetViewCursor(B_CURSOR_RESIZE_EAST_WEST);
		ASSERT_TRUE(shown->Show());
	}

	virtual void TearDown()
	{
		kit_testing::InjectMouse(window, BPoint(150, 50), 0);
		shown.reset();
	}

	int32 At(float x, uint32 buttons)
	{
		kit_testing::InjectMouse(window, BPoint(x, 50), buttons);
		EXPECT_TRUE(kit_testing::WaitForIdle(window));
		return kit_testing::CurrentCursor(window);
	}

	std::unique_ptr<harness::ShownWindow> shown;
	BWindow* window = NULL;
	BView* left = NULL;
	BView* right = NULL;
};

TEST_F(ViewCursorTest, TheViewUnderThePointerGivesTheCursor)
{
	EXPECT_EQ(RESIZE, At(50, 0));
	EXPECT_EQ(ARROW, At(150, 0));
	EXPECT_EQ(RESIZE, At(10, 0));
}

TEST_F(ViewCursorTest, TheViewThatHoldsThePressKeepsItsCursor)
{
	EXPECT_EQ(RESIZE, At(50, B_PRIMARY_MOUSE_BUTTON));
	EXPECT_EQ(RESIZE, At(150, B_PRIMARY_MOUSE_BUTTON));
	EXPECT_EQ(ARROW, At(150, 0));
}

TEST_F(ViewCursorTest, ACursorSetUnderThePointerShowsAtOnce)
{
	ASSERT_EQ(ARROW, At(150, 0));
	window->Lock();
	right->SetViewCursor(B_CURSOR_RESIZE_EAST_WEST);
	EXPECT_EQ(RESIZE, kit_testing::CurrentCursor(window));
	// NULL is the arrow.
	right->SetViewCursor(NULL);
	EXPECT_EQ(ARROW, kit_testing::CurrentCursor(window));
	window->Unlock();
}

} // namespace
