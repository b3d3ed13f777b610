// Settings a program changes on views and windows after making them: a view's
// flags and font size, a window's title, and a handler's lock of its looper.
#include "ViewTestSupport.h"

#include <Font.h>
#include <Handler.h>
#include <InterfaceDefs.h>
#include <Window.h>

#include <gtest/gtest.h>

namespace {

using namespace view_test;

class ViewSettingsTest : public WindowTest { };

// A parent that fills itself red over a child that draws nothing and erases
// nothing: the child's pixels show the parent's red only once the parent is set to
// draw on its children.
TEST_F(ViewSettingsTest, DrawingOnChildrenIsTurnedOnByTheFlags)
{
	OpenWindow();
	DrawingView* parent = new DrawingView(BRect(0, 0, 59, 59));
	parent->onDraw = [](BView* view, BRect) {
		view->SetHighColor(kRed);
		view->FillRect(view->Bounds());
	};
	BView* child =
		new BView(BRect(10, 10, 29, 29), "child", B_FOLLOW_LEFT | B_FOLLOW_TOP, 0);
	child->SetViewColor(B_TRANSPARENT_COLOR);
	parent->AddChild(child);
	window->AddChild(parent);
	ShowAndWait();
	ExpectPixels({{5, 5, kRed}, {15, 15, kWhite}});

	Locked([&] {
		parent->SetFlags(parent->Flags() | B_DRAW_ON_CHILDREN);
		EXPECT_NE(0u, parent->Flags() & B_DRAW_ON_CHILDREN);
		parent->Invalidate();
	});
	ExpectPixels({{5, 5, kRed}, {15, 15, kRed}, {29, 29, kRed}});
}

TEST_F(ViewSettingsTest, TheFontSizeScalesTheTextsWidth)
{
	OpenWindow();
	BView* view = new BView(BRect(0, 0, 59, 59), "text", B_FOLLOW_LEFT | B_FOLLOW_TOP, 0);
	window->AddChild(view);
	view->SetFontSize(12);
	float small = view->StringWidth("Tabulon lists");
	view->SetFontSize(24);
	float large = view->StringWidth("Tabulon lists");
	BFont font;
	view->GetFont(&font);
	EXPECT_EQ(24, font.Size());
	ASSERT_GT(small, 0);
	// Hinting rounds each glyph's advance, so twice the size is about twice the width.
	EXPECT_NEAR(2.0, large / small, 0.15);
}

TEST_F(ViewSettingsTest, TheTitleNamesTheWindow)
{
	OpenWindow();
	EXPECT_EQ((uint32)B_CURRENT_WORKSPACE, window->Workspaces());
	window->SetTitle("Renamed");
	EXPECT_STREQ("Renamed", window->Title());
	EXPECT_STREQ("Renamed", window->Name());
	window->SetTitle(NULL);
	EXPECT_STREQ("", window->Title());
}

TEST_F(ViewSettingsTest, AViewLocksAndUnlocksItsWindow)
{
	OpenWindow();
	BView* view = new BView(BRect(0, 0, 9, 9), "locker", B_FOLLOW_LEFT | B_FOLLOW_TOP, 0);
	window->AddChild(view);
	ShowAndWait();
	ASSERT_TRUE(view->LockLooper());
	EXPECT_TRUE(window->IsLocked());
	view->UnlockLooper();
	EXPECT_FALSE(window->IsLocked());
}

} // namespace
