// The scroll bars shown only when there is something to scroll: the decision on its
// own, then a list in a window on the headless display whose rows, columns and
// window change under it, with the header, the stretched column, the scroll
// position and the pixels following; and hooks that delete the list as the layout
// reacts.
#include <gtest/gtest.h>

#include <KitTesting.h>
#include <ScrollBar.h>
#include <Window.h>

#include <memory>
#include <vector>

#include "HookSpyList.h"
#include "ScrollViewCorner.h"
#include "ShownWindow.h"
#include "TBNContainerView.h"
#include "TBNScrollBarChoice.h"
#include "TabulonFixtures.h"
#include "TestHarness.h"

namespace {

// #pragma mark - the decision

const float kArea = 100;
const float kBar = 14;

struct ChoiceCase {
	const char* name;
	float contentWidth;
	float contentHeight;
	bool hasHorizontal;
	bool hasVertical;
	bool horizontal;
	bool vertical;
};

class ScrollBarChoice : public testing::TestWithParam<ChoiceCase> { };

TEST_P(ScrollBarChoice, ShowsTheBarsTheContentNeeds)
{
	const ChoiceCase& c = GetParam();
	TBNScrollBarQuestion question = {c.contentWidth, c.contentHeight, kArea, kArea,
		kBar, kBar, c.hasHorizontal, c.hasVertical};
	TBNScrollBarChoice choice = TBNChooseScrollBars(question);
	EXPECT_EQ(c.horizontal, choice.horizontal);
	EXPECT_EQ(c.vertical, choice.vertical);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollBarChoice,
	testing::Values(ChoiceCase {"SmallerBothWays", 50, 50, true, true, false, false},
		ChoiceCase {"ExactFit", 100, 100, true, true, false, false},
		ChoiceCase {"OnePixelWider", 101, 50, true, true, true, false},
		ChoiceCase {"OnePixelTaller", 50, 101, true, true, false, true},
		ChoiceCase {"LargerBothWays", 150, 150, true, true, true, true},
		ChoiceCase {"RowsNarrowTheColumnsArea", 90, 150, true, true, true, true},
		ChoiceCase {"ColumnsLowerTheRowsArea", 150, 90, true, true, true, true},
		ChoiceCase {"ColumnsFitBesideTheVerticalBarExactly", 86, 150, true, true,
			false, true},
		ChoiceCase {"RowsFitAboveTheHorizontalBarExactly", 150, 86, true, true, true,
			false},
		ChoiceCase {"NeitherBarWithinBothBarsRoom", 90, 90, true, true, false, false},
		ChoiceCase {"NoVerticalBarToShow", 150, 150, true, false, true, false},
		ChoiceCase {"NoHorizontalBarToShow", 150, 150, false, true, false, true},
		ChoiceCase {"NoVerticalBarSoColumnsKeepTheirWidth", 90, 150, true, false, false,
			false},
		ChoiceCase {"NoHorizontalBarSoRowsKeepTheirHeight", 150, 90, false, true, false,
			false}),
	harness::CaseName());

// Over a grid of content sizes around the edges, the choice is consistent with
// itself (each bar is shown exactly when the area the other leaves is too small),
// so laying out its result again gives the same choice.
TEST(ScrollBarChoiceGrid, EveryChoiceIsItsOwnFixedPoint)
{
	for (float width = 80; width <= 110; width++) {
		for (float height = 80; height <= 110; height++) {
			TBNScrollBarQuestion question = {
				width, height, kArea, kArea, kBar, kBar, true, true};
			TBNScrollBarChoice choice = TBNChooseScrollBars(question);
			float areaWidth = kArea - (choice.vertical ? kBar : 0);
			float areaHeight = kArea - (choice.horizontal ? kBar : 0);
			EXPECT_EQ(width > areaWidth, choice.horizontal) << width << " x " << height;
			EXPECT_EQ(height > areaHeight, choice.vertical) << width << " x " << height;
		}
	}
}

// #pragma mark - a list in a window

// The list's frame leaves the bars room in a 300 x 200 window.
const BRect kListFrame(0, 0, 285, 185);
const BRect kWindowFrame(0, 0, 299, 199);
const float kRowHeight = 20;
const float kColumnWidth = 100;
// A point inside the vertical bar's strip and one inside the horizontal bar's, in
// window coordinates, clear of the corner.
const BPoint kInVerticalBar(293, 100);
const BPoint kInHorizontalBar(100, 193);

class AutoScrollBars : public testing::Test {
protected:
	AutoScrollBars()
	{
		list = new HookSpyList(
			kListFrame, &container, false, true, B_NO_BORDER, be_plain_font);
		list->AddColumn(new TBNColumn("a", kColumnWidth, 0, 10));
		list->AddColumn(new TBNColumn("b", kColumnWidth, 0, 10));
		list->SetListFlags(TBN_AUTO_SCROLL_BARS);
		shown.reset(new harness::ShownWindow(container, kWindowFrame));
		shown->OnQuit([this] {
			list = NULL;
			container = NULL;
		});
	}

	BWindow* Window() { return shown->Window(); }

	TBNContainerView* Container() { return static_cast<TBNContainerView*>(container); }

	void AddRows(int32 count)
	{
		for (int32 i = 0; i < count; i++) {
			rows.emplace_back(new tabulon_test::RecordingItem("r", 0, false, true,
				kRowHeight));
			ASSERT_TRUE(list->AddItem(rows.back().get()));
			ASSERT_TRUE(list->CheckInvariants());
		}
	}

	// The number of rows that still fit the list's height with no bar under it.
	int32 RowsThatFit()
	{
		float height = container->Bounds().Height() - list->labelView->Frame().Height()
			- 1;
		return (int32)((height + 1) / (kRowHeight + 1));
	}

	TBNScrollBarChoice Shown() { return Container()->ShownScrollBars(); }

	// Whether the pixel at a point of the window is the list's own background
	// (what the rows' area shows beyond its rows and columns).
	bool ShowsListAt(BPoint where)
	{
		Window()->Unlock();
		EXPECT_TRUE(shown->Idle());
		rgb_color pixel = shown->PixelAt((int32)where.x, (int32)where.y);
		Window()->Lock();
		rgb_color back = list->ViewColor();
		return pixel.red == back.red && pixel.green == back.green
			&& pixel.blue == back.blue;
	}

public:
	// The rows outlive the list.
	std::vector<std::unique_ptr<tabulon_test::RecordingItem>> rows;
	HookSpyList* list = NULL;
	BetterScrollView* container = NULL;
	std::unique_ptr<harness::ShownWindow> shown;
};

TEST_F(AutoScrollBars, RowsPastTheAreaShowTheVerticalBarAndNarrowTheHeader)
{
	ASSERT_TRUE(Window()->Lock());
	BRect bounds = container->Bounds();
	// The columns fit and there are no rows: the list and the header take all.
	EXPECT_EQ((TBNScrollBarChoice {false, false}), Shown());
	EXPECT_EQ(bounds.right, list->Frame().right);
	EXPECT_EQ(bounds.right, list->labelView->Frame().right);
	EXPECT_EQ(bounds.bottom, list->Frame().bottom);
	EXPECT_TRUE(ShowsListAt(kInVerticalBar));
	EXPECT_TRUE(ShowsListAt(kInHorizontalBar));

	int32 fit = RowsThatFit();
	AddRows(fit);
	EXPECT_EQ((TBNScrollBarChoice {false, false}), Shown()) << fit << " rows fit";

	AddRows(1);
	EXPECT_EQ((TBNScrollBarChoice {false, true}), Shown());
	float barLeft = container->vScrollBar->Frame().left;
	EXPECT_EQ(barLeft - 1, list->Frame().right);
	EXPECT_EQ(barLeft - 1, list->labelView->Frame().right);
	// The bar spans the header and the rows, down to the bottom: no bar lies under
	// the rows.
	EXPECT_EQ(bounds.top, container->vScrollBar->Frame().top);
	EXPECT_EQ(bounds.bottom, container->vScrollBar->Frame().bottom);
	EXPECT_FALSE(ShowsListAt(kInVerticalBar));
	EXPECT_GT(container->vScrollBar->Proportion(), 0);
	EXPECT_LT(container->vScrollBar->Proportion(), 1);

	// Taking the last row out again gives the room back.
	ASSERT_TRUE(list->RemoveItems(fit, 1));
	EXPECT_TRUE(list->CheckInvariants());
	EXPECT_EQ((TBNScrollBarChoice {false, false}), Shown());
	EXPECT_EQ(bounds.right, list->Frame().right);
	EXPECT_EQ(bounds.right, list->labelView->Frame().right);
	EXPECT_TRUE(ShowsListAt(kInVerticalBar));
	Window()->Unlock();
}

TEST_F(AutoScrollBars, ColumnsPastTheWidthShowTheHorizontalBar)
{
	ASSERT_TRUE(Window()->Lock());
	BRect bounds = container->Bounds();
	TBNColumn* last = list->ColumnAt(1);
	// The columns reach exactly to the list's right edge: they fit.
	last->SetWidth(bounds.right - kColumnWidth - 1);
	EXPECT_TRUE(list->CheckInvariants());
	EXPECT_EQ((TBNScrollBarChoice {false, false}), Shown());

	last->SetWidth(last->Width() + 1);
	EXPECT_TRUE(list->CheckInvariants());
	EXPECT_EQ((TBNScrollBarChoice {true, false}), Shown());
	float barTop = container->hScrollBar->Frame().top;
	EXPECT_EQ(barTop - 1, list->Frame().bottom);
	// With no vertical bar the horizontal one runs to the right edge.
	EXPECT_EQ(bounds.right, container->hScrollBar->Frame().right);
	EXPECT_FALSE(ShowsListAt(kInHorizontalBar));

	// Scrolled to the right, then narrowed to fit again: the list comes back to
	// its left edge, since no bar could scroll it there.
	list->ScrollTo(BPoint(1, 0));
	last->SetWidth(kColumnWidth);
	EXPECT_TRUE(list->CheckInvariants());
	EXPECT_EQ((TBNScrollBarChoice {false, false}), Shown());
	EXPECT_EQ(0, list->Bounds().left);
	EXPECT_EQ(0, list->labelView->Bounds().left);
	EXPECT_TRUE(ShowsListAt(kInHorizontalBar));
	Window()->Unlock();
}

// Rows that fit with no bar under them no longer fit once the columns need the
// horizontal bar: both bars show, with the corner piece between them; and the
// other way round, rows that need the vertical bar push columns that fitted to
// need the horizontal one.
TEST_F(AutoScrollBars, EachBarCanMakeTheOtherNecessary)
{
	ASSERT_TRUE(Window()->Lock());
	BRect bounds = container->Bounds();
	TBNColumn* last = list->ColumnAt(1);
	int32 fit = RowsThatFit();
	AddRows(fit);
	ASSERT_EQ((TBNScrollBarChoice {false, false}), Shown());
	last->SetWidth(bounds.right - kColumnWidth);
	EXPECT_TRUE(list->CheckInvariants());
	EXPECT_EQ((TBNScrollBarChoice {true, true}), Shown());
	EXPECT_FALSE(container->cornerView->IsHidden());
	EXPECT_EQ(container->vScrollBar->Frame().left - 1, list->labelView->Frame().right);

	last->SetWidth(kColumnWidth);
	EXPECT_EQ((TBNScrollBarChoice {false, false}), Shown());
	EXPECT_TRUE(container->cornerView->IsHidden());

	// Columns that reach one pixel into the vertical bar's strip fit until a
	// row too many brings the bar.
	last->SetWidth(bounds.right - kColumnWidth - ScrollViewCorner::kExtent + 1);
	ASSERT_EQ((TBNScrollBarChoice {false, false}), Shown());
	AddRows(1);
	EXPECT_EQ((TBNScrollBarChoice {true, true}), Shown());
	Window()->Unlock();
}

TEST_F(AutoScrollBars, AWindowResizeDecidesTheBarsAgain)
{
	ASSERT_TRUE(Window()->Lock());
	AddRows(RowsThatFit());
	ASSERT_EQ((TBNScrollBarChoice {false, false}), Shown());
	Window()->ResizeBy(0, -kRowHeight);
	EXPECT_TRUE(list->CheckInvariants());
	EXPECT_EQ((TBNScrollBarChoice {false, true}), Shown());
	EXPECT_EQ(container->vScrollBar->Frame().left - 1, list->Frame().right);
	EXPECT_FALSE(ShowsListAt(BPoint(kInVerticalBar.x, 50)));

	Window()->ResizeBy(0, kRowHeight);
	EXPECT_TRUE(list->CheckInvariants());
	EXPECT_EQ((TBNScrollBarChoice {false, false}), Shown());
	EXPECT_EQ(container->Bounds().right, list->Frame().right);
	EXPECT_TRUE(ShowsListAt(BPoint(kInVerticalBar.x, 50)));

	// Narrower than the columns: the horizontal bar, which lowers the rows'
	// area, so the vertical one too.
	Window()->ResizeBy(-100, 0);
	EXPECT_TRUE(list->CheckInvariants());
	EXPECT_EQ((TBNScrollBarChoice {true, true}), Shown());
	Window()->Unlock();
}

// The stretched last column reaches the list's edge wherever the bars leave it.
TEST_F(AutoScrollBars, TheStretchedColumnFollowsTheBars)
{
	ASSERT_TRUE(Window()->Lock());
	list->SetListFlags(TBN_AUTO_SCROLL_BARS | TBN_STRETCH_LAST_COLUMN);
	TBNColumn* last = list->ColumnAt(1);
	EXPECT_EQ(container->Bounds().right, last->endX);
	EXPECT_EQ(kColumnWidth, last->Width());

	AddRows(RowsThatFit() + 1);
	EXPECT_EQ((TBNScrollBarChoice {false, true}), Shown());
	EXPECT_EQ(list->Bounds().right, last->endX);
	EXPECT_EQ(container->vScrollBar->Frame().left - 1, last->endX);
	// The stretch is no content: it does not bring the horizontal bar.
	EXPECT_EQ(1, container->hScrollBar->Proportion());

	ASSERT_TRUE(list->RemoveItems(0, 1));
	EXPECT_TRUE(list->CheckInvariants());
	EXPECT_EQ((TBNScrollBarChoice {false, false}), Shown());
	EXPECT_EQ(container->Bounds().right, last->endX);
	EXPECT_EQ(kColumnWidth, last->Width());
	Window()->Unlock();
}

// A folder that opens past the area brings the vertical bar; closing it takes the
// bar away and gives the header its room back.
TEST(AutoScrollBarsOutline, ExpandAndCollapseDecideTheBars)
{
	std::vector<std::unique_ptr<tabulon_test::RecordingItem>> rows;
	BetterScrollView* container = NULL;
	HookSpyList* list =
		new HookSpyList(kListFrame, &container, true, true, B_NO_BORDER, be_plain_font);
	list->AddColumn(new TBNColumn("a", kColumnWidth, TBN_EXPANDER_COLUMN, 10));
	list->SetListFlags(TBN_AUTO_SCROLL_BARS);
	rows.emplace_back(
		new tabulon_test::RecordingItem("folder", 0, true, false, kRowHeight));
	tabulon_test::RecordingItem* folder = rows.back().get();
	ASSERT_TRUE(list->AddItem(folder));
	for (int i = 0; i < 20; i++) {
		rows.emplace_back(new tabulon_test::RecordingItem("r", 1, false, true, kRowHeight));
		ASSERT_TRUE(list->AddUnder(rows.back().get(), folder));
	}
	harness::ShownWindow shown(container, kWindowFrame);
	TBNContainerView* bars = static_cast<TBNContainerView*>(container);
	ASSERT_TRUE(shown.Window()->Lock());
	EXPECT_EQ((TBNScrollBarChoice {false, false}), bars->ShownScrollBars());
	list->Expand(folder);
	EXPECT_TRUE(list->CheckInvariants());
	EXPECT_EQ((TBNScrollBarChoice {false, true}), bars->ShownScrollBars());
	EXPECT_EQ(container->vScrollBar->Frame().left - 1, list->labelView->Frame().right);
	list->Collapse(folder);
	EXPECT_TRUE(list->CheckInvariants());
	EXPECT_EQ((TBNScrollBarChoice {false, false}), bars->ShownScrollBars());
	EXPECT_EQ(container->Bounds().right, list->labelView->Frame().right);
	shown.Window()->Unlock();
}

// Turning the setting off shows every bar again, with the layout and the pixels the
// list had before it was ever on.
TEST(AutoScrollBarsOff, LeavesTheLayoutAsItWasMade)
{
	std::vector<std::unique_ptr<tabulon_test::RecordingItem>> rows;
	BetterScrollView* container = NULL;
	HookSpyList* list =
		new HookSpyList(kListFrame, &container, false, true, B_NO_BORDER, be_plain_font);
	list->AddColumn(new TBNColumn("a", kColumnWidth, 0, 10));
	rows.emplace_back(new tabulon_test::RecordingItem("r", 0, false, true, kRowHeight));
	list->AddItem(rows.back().get());
	harness::ShownWindow shown(container, kWindowFrame);
	BWindow* window = shown.Window();
	int32 width, height;
	std::vector<uint32> before = kit_testing::Framebuffer(window, &width, &height);

	ASSERT_TRUE(window->Lock());
	std::vector<BView*> views = {list, list->labelView, container->vScrollBar,
		container->hScrollBar, container->cornerView};
	std::vector<BRect> frames;
	for (BView* view : views)
		frames.push_back(view->Frame());
	list->SetListFlags(TBN_AUTO_SCROLL_BARS);
	EXPECT_TRUE(container->vScrollBar->IsHidden());
	list->SetListFlags(0);
	EXPECT_TRUE(list->CheckInvariants());
	for (size_t i = 0; i < views.size(); i++) {
		EXPECT_EQ(frames[i], views[i]->Frame()) << views[i]->Name();
		EXPECT_FALSE(views[i]->IsHidden()) << views[i]->Name();
	}
	window->Unlock();
	ASSERT_TRUE(shown.Idle());
	EXPECT_TRUE(before == kit_testing::Framebuffer(window, &width, &height));
}

// #pragma mark - hooks that delete the list

class AutoScrollBarsDeletion;

struct DeletionCase {
	const char* name;
	// Sets the hook up on the list and makes the change that runs it.
	void (*act)(AutoScrollBarsDeletion* test);
};

class AutoScrollBarsDeletion : public AutoScrollBars,
							   public testing::WithParamInterface<DeletionCase> {
public:
	// What the hooks do. The hook that calls it is destroyed with the list, so
	// the call is the last thing the hook does.
	void DeleteList()
	{
		delete list;
		list = NULL;
		container = NULL;
	}
};

// The hook runs after the layout the change brought; deleting the list there
// leaves nothing half done behind (the sanitizers watch the rest).
TEST_P(AutoScrollBarsDeletion, StopsCleanly)
{
	ASSERT_TRUE(Window()->Lock());
	AddRows(RowsThatFit() + 1);
	ASSERT_EQ((TBNScrollBarChoice {false, true}), Shown());
	list->Select(0);
	GetParam().act(this);
	EXPECT_EQ(NULL, list);
	Window()->Unlock();
	EXPECT_TRUE(shown->Idle());
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoScrollBarsDeletion,
	testing::Values(DeletionCase {"SelectionChangedAsTheVerticalBarGoes",
						[](AutoScrollBarsDeletion* t) {
							t->list->onSelectionChanged = [t] { t->DeleteList(); };
							t->list->RemoveItems(0, 2);
						}},
		DeletionCase {"ColumnWidthChangedAsTheHorizontalBarComes",
			[](AutoScrollBarsDeletion* t) {
				t->list->onWidthChanged = [t](int32, float) { t->DeleteList(); };
				t->list->ColumnAt(1)->SetWidth(400);
			}},
		DeletionCase {"ScrollToAsTheListScrollsBackOverFewerRows",
			[](AutoScrollBarsDeletion* t) {
				t->list->ScrollTo(BPoint(0, 30));
				t->list->onScrollTo = [t] { t->DeleteList(); };
				t->list->RemoveItems(0, 2);
			}},
		DeletionCase {"ScrollToAsTheListScrollsBackOverNarrowerColumns",
			[](AutoScrollBarsDeletion* t) {
				t->list->ColumnAt(1)->SetWidth(400);
				t->list->ScrollTo(BPoint(100, 0));
				t->list->onScrollTo = [t] { t->DeleteList(); };
				t->list->ColumnAt(1)->SetWidth(50);
			}}),
	harness::CaseName());

} // namespace
