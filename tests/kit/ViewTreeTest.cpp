// The view tree and geometry: adding before a sibling, removing, parents as the
// application sees them, finding views, deleting a view with its children,
// coordinate conversion and scrolling.
#include "ViewTestSupport.h"

using namespace view_test;

namespace {

// Checks the view tree and its geometry, first on a bare tree, then in windows that are never
// shown, and last through the pixels of a shown window. A counted view adds itself to a counter
// owned by the test when it is made and takes itself off when it is destroyed, so the counter
// proves which deletes reach which views. The hook counts do the same for joining and leaving a
// window. The drawing tests take their window from the shared fixture and, once it is shown,
// change views only under its lock.
class CountedView : public BView {
public:
	CountedView(const char* name, int* alive, BRect frame = BRect(0, 0, 9, 9))
		: BView(frame, name, B_FOLLOW_NONE, 0),
		  fAlive(alive)
	{
		(*fAlive)++;
	}
	virtual ~CountedView() { (*fAlive)--; }

	virtual void AttachedToWindow() { attached++; }
	virtual void DetachedFromWindow() { detached++; }

	int attached = 0;
	int detached = 0;

private:
	// Points at the test's own counter, which must outlive the view because the destructor writes
	// through it.
	int* fAlive;
};

TEST(ViewTreeTest, ChildrenKeepTheirOrderAndSiblingsKnowEachOther)
{
	int alive = 0;
	CountedView* parent = new CountedView("parent", &alive);
	CountedView* a = new CountedView("a", &alive);
	CountedView* b = new CountedView("b", &alive);
	CountedView* c = new CountedView("c", &alive);
	parent->AddChild(a);
	parent->AddChild(c);
	// The second argument is the sibling to insert before, so b lands between a and c although it
	// is added last.
	parent->AddChild(b, c);
	ASSERT_EQ(3, parent->CountChildren());
	EXPECT_EQ(a, parent->ChildAt(0));
	EXPECT_EQ(b, parent->ChildAt(1));
	EXPECT_EQ(c, parent->ChildAt(2));
	EXPECT_EQ(NULL, parent->ChildAt(3));
	EXPECT_EQ(NULL, parent->ChildAt(-1));
	EXPECT_EQ(b, a->NextSibling());
	EXPECT_EQ(a, b->PreviousSibling());
	EXPECT_EQ(NULL, c->NextSibling());
	EXPECT_EQ(parent, b->Parent());
	EXPECT_EQ(b, parent->FindView("b"));

	// A view already in a tree, or an ancestor, cannot be added again.
	parent->AddChild(b);
	a->AddChild(parent);
	EXPECT_EQ(3, parent->CountChildren());
	EXPECT_EQ(0, a->CountChildren());

	// Removing hands the view back without deleting it, so a second removal fails and the test
	// must delete b itself.
	EXPECT_TRUE(parent->RemoveChild(b));
	EXPECT_FALSE(parent->RemoveChild(b));
	EXPECT_EQ(NULL, b->Parent());
	EXPECT_EQ(c, a->NextSibling());
	delete b;

	// Deleting a view removes it from its parent; deleting the parent deletes
	// the rest.
	delete a;
	EXPECT_EQ(1, parent->CountChildren());
	// Four views were made and b and a are gone, which leaves the parent and c.
	EXPECT_EQ(2, alive);
	delete parent;
	EXPECT_EQ(0, alive);
}

TEST(ViewTreeTest, WindowChildrenHaveNoParentAndHooksFollowAttachment)
{
	int alive = 0;
	BWindow* window = new BWindow(BRect(0, 0, 99, 99), "tree", B_DOCUMENT_WINDOW, 0);
	CountedView* top = new CountedView("top", &alive, BRect(10, 10, 59, 59));
	CountedView* child = new CountedView("child", &alive, BRect(5, 5, 14, 14));
	top->AddChild(child);
	EXPECT_EQ(0, child->attached);
	window->AddChild(top);
	EXPECT_EQ(1, top->attached);
	EXPECT_EQ(1, child->attached);
	EXPECT_EQ(NULL, top->Parent());
	EXPECT_EQ(window, child->Window());
	EXPECT_EQ(window, child->Looper());
	EXPECT_EQ(top, window->ChildAt(0));
	EXPECT_EQ(child, window->FindView("child"));
	// The child starts at 10 + 5 = 15 in the window, so (16, 16) finds the deeper view, (30, 30)
	// only its parent, and (80, 80) lies past the top view's edge at 59.
	EXPECT_EQ(child, window->FindView(BPoint(16, 16)));
	EXPECT_EQ(top, window->FindView(BPoint(30, 30)));
	EXPECT_EQ(NULL, window->FindView(BPoint(80, 80)));

	EXPECT_TRUE(window->RemoveChild(top));
	EXPECT_EQ(1, child->detached);
	EXPECT_EQ(NULL, child->Window());
	EXPECT_EQ(NULL, child->Looper());
	// Put back so that the window owns both views again; left out, they would survive Quit and the
	// count would stay at 2.
	window->AddChild(top);
	// The window deletes its views when it quits.
	window->Quit();
	EXPECT_EQ(0, alive);
}

TEST(ViewGeometryTest, ConversionsFollowFramesAndScrolling)
{
	BWindow* window =
		new BWindow(BRect(0, 0, 199, 199), "geometry", B_DOCUMENT_WINDOW, 0);
	BView* outer = new BView(BRect(10, 20, 109, 119), "outer", B_FOLLOW_NONE, 0);
	BView* inner = new BView(BRect(5, 5, 54, 54), "inner", B_FOLLOW_NONE, 0);
	outer->AddChild(inner);
	window->AddChild(outer);

	EXPECT_EQ(BRect(0, 0, 49, 49), inner->Bounds());
	// The offsets add up through both frames: 10 + 5 + 1 = 16 and 20 + 5 + 1 = 26, with the window
	// itself at the screen's origin.
	EXPECT_EQ(BPoint(16, 26), inner->ConvertToScreen(BPoint(1, 1)));
	EXPECT_EQ(BPoint(6, 6), inner->ConvertToParent(BPoint(1, 1)));
	EXPECT_EQ(BPoint(1, 1), inner->ConvertFromScreen(BPoint(16, 26)));

	outer->ScrollTo(30, 40);
	EXPECT_EQ(BRect(30, 40, 129, 139), outer->Bounds());
	EXPECT_EQ(BRect(10, 20, 109, 119), outer->Frame());
	// Scrolling the parent shifts its children by the scroll offset: 10 - 30 + 5 + 1 = -14 and 20
	// - 40 + 5 + 1 = -14.
	EXPECT_EQ(BPoint(-14, -14), inner->ConvertToScreen(BPoint(1, 1)));
	EXPECT_EQ(BRect(-20, -20, -11, -11), outer->ConvertToParent(BRect(0, 0, 9, 9)));
	outer->ScrollBy(-30, -40);
	EXPECT_EQ(BRect(0, 0, 99, 99), outer->Bounds());

	inner->MoveTo(20, 30);
	EXPECT_EQ(BRect(20, 30, 69, 79), inner->Frame());
	inner->MoveBy(1, -1);
	EXPECT_EQ(BRect(21, 29, 70, 78), inner->Frame());
	window->Quit();
}

class ScrolledDrawingTest : public WindowTest { };

TEST_F(ScrolledDrawingTest, ScrollingShowsTheContentAtTheNewOffset)
{
	OpenWindow();
	DrawingView* view = new DrawingView(BRect(0, 0, 49, 49));
	view->onDraw = [](BView* v, BRect) {
		// The square lies outside the unscrolled bounds of 0 to 49, so the first drawing leaves
		// the view white.
		v->SetHighColor(kRed);
		v->FillRect(BRect(100, 100, 109, 109));
	};
	window->AddChild(view);
	ShowAndWait();
	EXPECT_TRUE(SameColor(kWhite, Pixel(5, 5)));
	Locked([&] { view->ScrollTo(95, 95); });
	// The square now starts at 100 - 95 = 5 and ends at 109 - 95 = 14; the pixels on either side
	// of both corners catch an offset that is wrong by one.
	ExpectPixels({
		{4, 4, kWhite},
		{5, 5, kRed},
		{14, 14, kRed},
		{15, 15, kWhite},
	});
}

TEST_F(ScrolledDrawingTest, HiddenViewsAreNotDrawnAndShowBringsThemBack)
{
	OpenWindow();
	DrawingView* view = new DrawingView(BRect(10, 10, 19, 19));
	view->SetViewColor(kBlue);
	window->AddChild(view);
	ShowAndWait();
	EXPECT_TRUE(SameColor(kBlue, Pixel(10, 10)));
	ASSERT_TRUE(window->Lock());
	view->Hide();
	EXPECT_TRUE(view->IsHidden());
	window->Unlock();
	ASSERT_TRUE(kit_testing::WaitForIdle(window));
	EXPECT_TRUE(SameColor(kWhite, Pixel(10, 10)));
	ASSERT_TRUE(window->Lock());
	EXPECT_EQ(NULL, window->FindView(BPoint(12, 12)));
	view->Show();
	window->Unlock();
	ASSERT_TRUE(kit_testing::WaitForIdle(window));
	EXPECT_TRUE(SameColor(kBlue, Pixel(10, 10)));
}

} // namespace
