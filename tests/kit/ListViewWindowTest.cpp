// The list view in a shown window: selection by mouse and keyboard through the real
// event path, which rows a redraw draws, what an insertion repaints, the rows' pixels
// and the vertical scroll bar that follows the rows.
#include "ListViewTestSupport.h"

#include <ScrollBar.h>
#include <ScrollView.h>

#include <algorithm>
#include <set>

using namespace list_test;

namespace {

const int32 kRows = 30;
const float kPitch = kFontRowHeight + 1;

class ListWindowTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		kit_testing::InstallFixedPlainFont(kAscent, kDescent, kLeading, kAdvance);
		fList = new BListView(BRect(0, 0, 199, 199), "list", ListType());
		for (int32 i = 0; i < kRows; i++) {
			fItems.emplace_back(new RecordingItem(-1, i));
			fList->AddItem(fItems.back().get());
		}
		fWindow.reset(new ShownWindow(fList));
	}

	void TearDown() override
	{
		fWindow.reset();
		kit_testing::RestorePlainFont();
	}

	virtual list_view_type ListType() const { return B_SINGLE_SELECTION_LIST; }

	BWindow* Window() const { return fWindow->Window(); }

	std::vector<int32> Selection()
	{
		Locked lock(Window());
		return SelectedRows(fList);
	}

	void ForgetDrawing()
	{
		Locked lock(Window());
		for (auto& item : fItems) {
			item->fDrawn.clear();
			item->fComplete.clear();
		}
	}

	std::set<int> DrawnRows()
	{
		Locked lock(Window());
		std::set<int> rows;
		for (auto& item : fItems) {
			if (!item->fDrawn.empty())
				rows.insert(item->Serial());
		}
		return rows;
	}

	// The window point in the middle of a row, for the list at the window's origin
	// and not scrolled.
	BPoint RowPoint(int32 row) { return BPoint(60, row * kPitch + 7); }

	BListView* fList = NULL;
	std::vector<std::unique_ptr<RecordingItem>> fItems;
	std::unique_ptr<ShownWindow> fWindow;
};

class MultipleListWindowTest : public ListWindowTest {
protected:
	list_view_type ListType() const override { return B_MULTIPLE_SELECTION_LIST; }
};

TEST_F(ListWindowTest, APressSelectsTheRowUnderItAndTakesTheFocus)
{
	fWindow->Click(RowPoint(1));
	EXPECT_EQ(std::vector<int32> {1}, Selection());
	{
		Locked lock(Window());
		EXPECT_TRUE(fList->IsFocus());
	}

	// Row 2 covers y 30 to 44.
	fWindow->Click(BPoint(60, 44));
	EXPECT_EQ(std::vector<int32> {2}, Selection());
	fWindow->Click(BPoint(60, 45));
	EXPECT_EQ(std::vector<int32> {3}, Selection());

	// A command press in a single-selection list still selects one row.
	fWindow->Click(RowPoint(5), B_COMMAND_KEY);
	EXPECT_EQ(std::vector<int32> {5}, Selection());
}

TEST_F(ListWindowTest, APressOnAScrolledListSelectsTheRowShownThere)
{
	{
		Locked lock(Window());
		fList->ScrollTo(BPoint(0, 100));
	}
	fWindow->Idle();
	// Window y 5 shows list y 105: row 7 (105 to 119).
	fWindow->Click(BPoint(60, 5));
	EXPECT_EQ(std::vector<int32> {7}, Selection());
}

TEST_F(MultipleListWindowTest, CommandTogglesAndShiftExtendsARange)
{
	fWindow->Click(RowPoint(1));
	fWindow->Click(RowPoint(3), B_COMMAND_KEY);
	EXPECT_EQ((std::vector<int32> {1, 3}), Selection());

	fWindow->Click(RowPoint(1), B_COMMAND_KEY);
	EXPECT_EQ(std::vector<int32> {3}, Selection());

	// The last row pressed (row 1) anchors the range.
	fWindow->Click(RowPoint(6), B_SHIFT_KEY);
	EXPECT_EQ((std::vector<int32> {1, 2, 3, 4, 5, 6}), Selection());

	fWindow->Click(RowPoint(9));
	EXPECT_EQ(std::vector<int32> {9}, Selection());
}

struct KeyCase {
	const char* name;
	int32 start; // -1: nothing selected
	char key;
	int32 selected;
};

TEST_F(ListWindowTest, KeysMoveTheSelectionAndKeepItInView)
{
	// The view is 199 high: a page down from row 0 lands on the row at y 199 (row
	// 13), a page up from row 20 (y 300) on the row at y 101 (row 6).
	const KeyCase cases[] = {
		{"down", 2, B_DOWN_ARROW, 3},
		{"up", 2, B_UP_ARROW, 1},
		{"up at the first row", 0, B_UP_ARROW, 0},
		{"down at the last row", kRows - 1, B_DOWN_ARROW, kRows - 1},
		{"home", 17, B_HOME, 0},
		{"end", 3, B_END, kRows - 1},
		{"page down", 0, B_PAGE_DOWN, 13},
		{"page up", 20, B_PAGE_UP, 6},
		{"page down near the end", 25, B_PAGE_DOWN, kRows - 1},
		{"down with nothing selected", -1, B_DOWN_ARROW, 0},
		{"up with nothing selected", -1, B_UP_ARROW, kRows - 1},
	};
	for (const KeyCase& c : cases) {
		SCOPED_TRACE(c.name);
		{
			Locked lock(Window());
			fList->MakeFocus(true);
			fList->DeselectAll();
			if (c.start >= 0) {
				fList->Select(c.start);
				fList->ScrollToSelection();
			}
		}
		fWindow->Idle();
		char bytes[2] = {c.key, 0};
		kit_testing::InjectKey(Window(), bytes);
		fWindow->Idle();

		EXPECT_EQ(std::vector<int32> {c.selected}, Selection());
		Locked lock(Window());
		BRect frame = fList->ItemFrame(c.selected);
		BRect bounds = fList->Bounds();
		EXPECT_LE(bounds.top, frame.top);
		EXPECT_GE(bounds.bottom, frame.bottom);
	}
}

TEST_F(MultipleListWindowTest, ShiftWithAnArrowKeyExtendsTheSelection)
{
	{
		Locked lock(Window());
		fList->MakeFocus(true);
		fList->Select(4);
	}
	kit_testing::InjectKey(Window(), "\x1f", B_SHIFT_KEY);
	fWindow->Idle();
	EXPECT_EQ((std::vector<int32> {4, 5}), Selection());
}

TEST_F(ListWindowTest, ARedrawDrawsOnlyTheRowsInTheArea)
{
	ForgetDrawing();
	{
		Locked lock(Window());
		fList->Invalidate(fList->ItemFrame(3));
		fList->Invalidate(fList->ItemFrame(9));
	}
	fWindow->Idle();
	EXPECT_EQ((std::set<int> {3, 9}), DrawnRows());

	Locked lock(Window());
	ASSERT_EQ(1u, fItems[3]->fDrawn.size());
	EXPECT_EQ(BRect(0, 45, 199, 59), fItems[3]->fDrawn[0]);
	// The update pass erased the background first.
	EXPECT_FALSE(fItems[3]->fComplete[0]);
}

TEST_F(ListWindowTest, AFullRedrawDrawsOnlyTheRowsOnScreen)
{
	ForgetDrawing();
	{
		Locked lock(Window());
		fList->ScrollTo(BPoint(0, 100));
		fList->Invalidate();
	}
	fWindow->Idle();
	// y 100 to 299: rows 6 (90 to 104) to 19 (285 to 299).
	std::set<int> expected;
	for (int i = 6; i <= 19; i++)
		expected.insert(i);
	EXPECT_EQ(expected, DrawnRows());
}

namespace {

// A row that, when drawn, takes every row after it out of its list, as a row's
// hook may do.
class TruncatingItem : public RecordingItem {
public:
	TruncatingItem(BListView* list, int serial)
		: RecordingItem(-1, serial),
		  fList(list)
	{
	}

	void DrawItem(BView* owner, BRect frame, bool complete) override
	{
		RecordingItem::DrawItem(owner, frame, complete);
		int32 index = fList->IndexOf(this);
		if (index >= 0 && index + 1 < fList->CountItems())
			fList->RemoveItems(index + 1, fList->CountItems() - index - 1);
	}

	BListView* fList;
};

} // namespace

TEST_F(ListWindowTest, ARowThatRemovesTheRowsAfterItWhileDrawnEndsTheDraw)
{
	TruncatingItem truncating(fList, kRows);
	{
		Locked lock(Window());
		ASSERT_TRUE(fList->AddItem(&truncating, 2));
		ForgetDrawing();
		fList->Invalidate();
	}
	fWindow->Idle();

	Locked lock(Window());
	EXPECT_EQ(3, fList->CountItems());
	EXPECT_EQ((std::set<int> {0, 1}), DrawnRows());
	EXPECT_FALSE(truncating.fDrawn.empty());
	fList->RemoveItem(&truncating);
}

TEST_F(ListWindowTest, ASelectionChangeRepaintsTheRowsItChanged)
{
	{
		Locked lock(Window());
		fList->Select(2);
	}
	fWindow->Idle();
	ForgetDrawing();
	{
		Locked lock(Window());
		fList->Select(8);
	}
	fWindow->Idle();
	EXPECT_EQ((std::set<int> {2, 8}), DrawnRows());
}

TEST_F(ListWindowTest, SortingRepaintsTheRowsOnScreen)
{
	ForgetDrawing();
	{
		Locked lock(Window());
		fList->SortItems([](const void* a, const void* b) {
			return SlotRow<RecordingItem>(b)->Serial()
				- SlotRow<RecordingItem>(a)->Serial();
		});
	}
	fWindow->Idle();
	std::set<int> onScreen;
	for (int i = kRows - 14; i < kRows; i++)
		onScreen.insert(i);
	EXPECT_EQ(onScreen, DrawnRows());
}

// A list view whose rows a test may put in a new order.
class ReorderingListView : public BListView {
public:
	ReorderingListView()
		: BListView(BRect(0, 0, 199, 199), "list")
	{
	}

	using BListView::ReorderRows;
};

TEST(ListReorderWindowTest, ReorderingRepaintsWhatSortingRepaints)
{
	kit_testing::InstallFixedPlainFont(kAscent, kDescent, kLeading, kAdvance);
	std::vector<std::unique_ptr<RecordingItem>> rows;
	ReorderingListView* list = new ReorderingListView;
	for (int32 i = 0; i < kRows; i++) {
		rows.emplace_back(new RecordingItem(-1, i));
		list->AddItem(rows.back().get());
	}
	{
		ShownWindow window(list);
		BWindow* w = window.Window();
		std::vector<BRect> bySorting;
		std::vector<BRect> byReordering;
		{
			InvalidationLog log;
			Locked lock(w);
			list->SortItems([](const void* a, const void* b) {
				return SlotRow<RecordingItem>(b)->Serial()
					- SlotRow<RecordingItem>(a)->Serial();
			});
			bySorting = log.Take(list);
		}
		window.Idle();
		for (auto& row : rows)
			row->fDrawn.clear();
		{
			// Back to the first order, which lays the rows out alike.
			InvalidationLog log;
			Locked lock(w);
			std::vector<BListItem*> order;
			for (auto& row : rows)
				order.push_back(row.get());
			ASSERT_TRUE(list->ReorderRows(order.data(), (int32)order.size()));
			byReordering = log.Take(list);
		}
		EXPECT_FALSE(bySorting.empty());
		EXPECT_EQ(bySorting, byReordering);

		window.Idle();
		Locked lock(w);
		for (int32 i = 0; i < kRows; i++) {
			// The view is 199 high: rows 0 to 13 are on screen.
			EXPECT_EQ(i * kPitch < 200, !rows[i]->fDrawn.empty()) << "row " << i;
		}
	}
	kit_testing::RestorePlainFont();
}

struct InsertCase {
	const char* name;
	float scrolledTo;
	int32 index;
	bool remove;
	BRect repainted; // invalid: nothing of the list
};

TEST_F(ListWindowTest, InsertingOrRemovingRepaintsTheVisibleRowsFromTheChangeDown)
{
	const InsertCase cases[] = {
		{"insert on screen", 0, 5, false, BRect(0, 75, 199, 199)},
		{"insert below the view", 0, 20, false, BRect()},
		{"insert above the view", 100, 2, false, BRect(0, 100, 199, 299)},
		{"insert at the top of the view", 90, 6, false, BRect(0, 90, 199, 289)},
		{"remove on screen", 0, 12, true, BRect(0, 180, 199, 199)},
		{"remove below the view", 0, 25, true, BRect()},
	};
	RecordingItem extra;
	for (const InsertCase& c : cases) {
		SCOPED_TRACE(c.name);
		{
			Locked lock(Window());
			fList->ScrollTo(BPoint(0, c.scrolledTo));
		}
		fWindow->Idle();
		BListItem* removed = NULL;
		std::vector<BRect> rects;
		{
			InvalidationLog log;
			Locked lock(Window());
			if (c.remove)
				removed = fList->RemoveItem(c.index);
			else
				fList->AddItem(&extra, c.index);
			rects = log.Take(fList);
		}
		BRect all;
		for (const BRect& rect : rects)
			all = all.IsValid() ? all | rect : rect;
		if (c.repainted.IsValid())
			EXPECT_EQ(c.repainted, all);
		else
			EXPECT_TRUE(rects.empty());

		Locked lock(Window());
		if (c.remove)
			fList->AddItem(removed, c.index);
		else
			fList->RemoveItem(&extra);
	}
}

// String rows: the text lies inside its row, black on white, and a selected row has
// a grey background.
class StringRowsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		kit_testing::InstallFixedPlainFont(kAscent, kDescent, kLeading, kAdvance);
		fList = new BListView(BRect(0, 0, 199, 199), "list");
		fList->AddItem(&fEmpty);
		fList->AddItem(&fText);
		fList->AddItem(&fOther);
		fWindow.reset(new ShownWindow(fList));
	}

	void TearDown() override
	{
		fWindow.reset();
		kit_testing::RestorePlainFont();
	}

	BStringItem fEmpty {""};
	BStringItem fText {"Hello"};
	BStringItem fOther {""};
	BListView* fList = NULL;
	std::unique_ptr<ShownWindow> fWindow;
};

TEST_F(StringRowsTest, TextIsDrawnInsideItsRowInTheHighColour)
{
	int blackPixels = 0;
	int outside = 0;
	for (int32 y = 0; y < 60; y++) {
		for (int32 x = 0; x < 100; x++) {
			if (!IsColor(kit_testing::PixelAt(fWindow->Window(), x, y), 0, 0, 0))
				continue;
			blackPixels++;
			if (y < 15 || y > 29)
				outside++;
		}
	}
	EXPECT_GT(blackPixels, 0);
	EXPECT_EQ(0, outside);
	EXPECT_TRUE(IsColor(kit_testing::PixelAt(fWindow->Window(), 190, 20), 255, 255, 255));
}

TEST_F(StringRowsTest, ASelectedRowHasAGreyBackgroundUntilDeselected)
{
	{
		Locked lock(fWindow->Window());
		fList->Select(1);
	}
	fWindow->Idle();
	EXPECT_TRUE(IsColor(kit_testing::PixelAt(fWindow->Window(), 190, 15), 178, 178, 178));
	EXPECT_TRUE(IsColor(kit_testing::PixelAt(fWindow->Window(), 190, 29), 178, 178, 178));
	EXPECT_TRUE(IsColor(kit_testing::PixelAt(fWindow->Window(), 190, 14), 255, 255, 255));
	EXPECT_TRUE(IsColor(kit_testing::PixelAt(fWindow->Window(), 190, 30), 255, 255, 255));

	{
		Locked lock(fWindow->Window());
		fList->DeselectAll();
	}
	fWindow->Idle();
	EXPECT_TRUE(IsColor(kit_testing::PixelAt(fWindow->Window(), 190, 20), 255, 255, 255));
}

// The vertical scroll bar of a list in a scroll view follows the rows.
TEST(ListScrollBarTest, TheVerticalBarFollowsTheRows)
{
	FixedPlainFont font(kAscent, kDescent, kLeading, kAdvance);
	BListView* list = new BListView(BRect(0, 0, 185, 199), "list");
	BScrollView* scroll =
		new BScrollView("scroll", list, B_FOLLOW_ALL_SIDES, 0, false, true, B_NO_BORDER);
	std::vector<std::unique_ptr<BStringItem>> rows;
	{
		ShownWindow window(scroll);
		BScrollBar* bar = scroll->ScrollBar(B_VERTICAL);
		float min, max;
		{
			Locked lock(window.Window());
			for (int i = 0; i < 30; i++) {
				rows.emplace_back(new BStringItem("row"));
				list->AddItem(rows.back().get());
			}
			// 30 rows of 15 pixels: data from 0 to 449 in a view 199 high.
			bar->GetRange(&min, &max);
			EXPECT_FLOAT_EQ(0, min);
			EXPECT_FLOAT_EQ(250, max);
			EXPECT_FLOAT_EQ(199.0f / 449.0f, bar->Proportion());

			bar->SetValue(250);
			EXPECT_FLOAT_EQ(250, list->Bounds().top);

			// Fewer rows than the view holds: the list scrolls back to the top.
			list->RemoveItems(10, 20);
			bar->GetRange(&min, &max);
			EXPECT_FLOAT_EQ(0, max);
			EXPECT_FLOAT_EQ(1, bar->Proportion());
			EXPECT_FLOAT_EQ(0, list->Bounds().top);
		}
	}
}

} // namespace
