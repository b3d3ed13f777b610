// Mouse work on the header from end to end: injected input on the headless display
// reaches the header's MouseDown, the real watcher thread samples the pointer and
// posts to the header, and the list and its rows change and redraw.
#include "HeaderTestSupport.h"

#include <string.h>

using namespace header_test;

namespace {

const uint32 S = TBN_SORTABLE;

int
CompareTexts(const TBNListItem* first, const TBNListItem* second, int32 column)
{
	const TextRow* a = static_cast<const TextRow*>(first);
	const TextRow* b = static_cast<const TextRow*>(second);
	return strcmp(a->texts[column].c_str(), b->texts[column].c_str());
}

class HeaderDragTest : public HeaderWindowTest {
protected:
	// Name 0..80, Size 81..141, Kind 142..202.
	void BuildList()
	{
		Build({{"Name", 80, S}, {"Size", 60, S}, {"Kind", 60, S}},
			{{"bb", "2", "x"}, {"ccc", "1", "x"}, {"a", "3", "y"}});
		window->Lock();
		list->SetSortFunction(CompareTexts);
		window->Unlock();
	}

	// Presses and releases at x, and waits until the watcher has reported the
	// release and the header has handled it.
	void Click(float x)
	{
		Mouse(x, B_PRIMARY_MOUSE_BUTTON);
		Mouse(x, 0);
		WaitForWatchers();
		Idle();
	}

	// Presses Kind's label and drags it left past Size, the button held; tells
	// whether the order became Name, Kind, Size.
	bool DragKindPastSize()
	{
		Mouse(170, B_PRIMARY_MOUSE_BUTTON);
		PrimeWatcher(170);
		Mouse(120, B_PRIMARY_MOUSE_BUTTON);
		return WaitUntil([&] {
			return DisplayIndexes(list) == std::vector<int32> {0, 2, 1};
		});
	}

	std::string Column(int32 column)
	{
		std::string texts;
		window->Lock();
		for (int32 i = 0; i < list->CountItems(); i++)
			texts += static_cast<TextRow*>(list->ItemAt(i))->texts[column];
		window->Unlock();
		return texts;
	}

	// The colour of a row's text near the left of the cell that starts at x, or
	// `characters` characters further right.
	rgb_color RowTextAt(int32 row, float x, int32 characters = 0)
	{
		window->Lock();
		BRect frame = list->ItemFrame(row);
		window->Unlock();
		return ListPixel(x + TextRow::kTextInset + 1 + characters * kAdvance,
			frame.top + 4);
	}
};

TEST_F(HeaderDragTest, ClickSortsAndASecondClickReverses)
{
	BuildList();
	Click(40);
	EXPECT_EQ("abbccc", Column(0));
	EXPECT_EQ(TBN_SORT_ASCENDING, columns[0]->SortMode());
	// The label of the key is underlined; the rows redrew in their new order: the
	// first shows the one-character name, the last the three-character one.
	EXPECT_TRUE(SameColor(kBlack, HeaderPixel(8, 12)));
	EXPECT_TRUE(SameColor(ColumnColour(0), RowTextAt(0, 0)));
	EXPECT_FALSE(SameColor(ColumnColour(0), RowTextAt(0, 0, 2)));
	EXPECT_TRUE(SameColor(ColumnColour(0), RowTextAt(2, 0, 2)));

	Click(40);
	EXPECT_EQ("cccbba", Column(0));
	EXPECT_EQ(TBN_SORT_DESCENDING, columns[0]->SortMode());
	EXPECT_TRUE(SameColor(ColumnColour(0), RowTextAt(0, 0, 2)));
	EXPECT_FALSE(SameColor(ColumnColour(0), RowTextAt(2, 0, 2)));
}

TEST_F(HeaderDragTest, ShiftClickAddsAKey)
{
	BuildList();
	Click(170);
	EXPECT_EQ("xxy", Column(2));

	// Shift is held at the release, when the watcher reports it.
	Mouse(110, B_PRIMARY_MOUSE_BUTTON);
	kit_testing::SetModifiers(B_SHIFT_KEY);
	Mouse(110, 0);
	WaitForWatchers();
	Idle();
	kit_testing::SetModifiers(0);

	window->Lock();
	ASSERT_EQ(2, list->sortKeys.CountItems());
	EXPECT_EQ(columns[2], list->sortKeys.ItemAt(0));
	EXPECT_EQ(columns[1], list->sortKeys.ItemAt(1));
	window->Unlock();
	// Kind first, then Size: x1, x2, y3.
	EXPECT_EQ("123", Column(1));
	EXPECT_EQ("xxy", Column(2));
}

TEST_F(HeaderDragTest, EdgeDragResizesLive)
{
	BuildList();
	// On Name's right edge at 80.
	Mouse(80, B_PRIMARY_MOUSE_BUTTON);
	ASSERT_TRUE(Read(&TBNColumnLabelView::resizing));
	PrimeWatcher(80);

	for (float x : {100.0f, 130.0f, 60.0f}) {
		SCOPED_TRACE(x);
		Mouse(x, B_PRIMARY_MOUSE_BUTTON);
		ASSERT_TRUE(WaitUntil([&] { return columns[0]->endX == x; }));
		Idle();
		// The edge is blue where the mouse is, and the rows' next cell follows it.
		EXPECT_TRUE(SameColor(kBlue, HeaderPixel(x, 7)));
		EXPECT_TRUE(SameColor(ColumnColour(1), RowTextAt(0, x + 1)));
		EXPECT_TRUE(SameColor(ColumnColour(0), RowTextAt(0, 0)));
	}

	Mouse(60, 0);
	WaitForWatchers();
	Idle();
	EXPECT_EQ(NULL, Read(&TBNColumnLabelView::pressedColumn));
	EXPECT_TRUE(SameColor(kShadow, HeaderPixel(60, 7)));
	EXPECT_TRUE(Calls().empty());
}

TEST_F(HeaderDragTest, LabelDragMovesAColumnInFrontOfAnother)
{
	BuildList();
	// Kind's label, then past Size, then past Name.
	ASSERT_TRUE(DragKindPastSize());
	Mouse(20, B_PRIMARY_MOUSE_BUTTON);
	ASSERT_TRUE(WaitUntil([&] {
		return DisplayIndexes(list) == std::vector<int32> {2, 0, 1};
	}));
	Mouse(20, 0);
	WaitForWatchers();
	Idle();

	EXPECT_EQ(NULL, Read(&TBNColumnLabelView::pressedColumn));
	EXPECT_TRUE(Calls().empty());
	window->Lock();
	ASSERT_EQ(2u, list->orders.size());
	// Kind 0..60, Name 61..141, Size 142..202.
	EXPECT_EQ(0, columns[2]->beginX);
	EXPECT_EQ(61, columns[0]->beginX);
	EXPECT_EQ(142, columns[1]->beginX);
	window->Unlock();

	// The rows show the columns in their new places.
	for (int32 row = 0; row < 3; row++) {
		SCOPED_TRACE(row);
		EXPECT_TRUE(SameColor(ColumnColour(2), RowTextAt(row, 0)));
		EXPECT_TRUE(SameColor(ColumnColour(0), RowTextAt(row, 61)));
		EXPECT_TRUE(SameColor(ColumnColour(1), RowTextAt(row, 142)));
	}
	// So does the header: the labels are black again, the marker is gone.
	EXPECT_TRUE(SameColor(kBlack, HeaderPixel(10, 8)));
	EXPECT_TRUE(SameColor(kShadow, HeaderPixel(60, 7)));
	EXPECT_TRUE(SameColor(kHighlight, HeaderPixel(61, 7)));
}

TEST_F(HeaderDragTest, ClosingTheWindowDuringADragIsSafe)
{
	BuildList();
	ASSERT_TRUE(DragKindPastSize());
	QuitWindow();
	// The watcher ends at its next tick.
	WaitForWatchers();
}

} // namespace
