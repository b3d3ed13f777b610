// Fast mouse work on the header through the real event path: injected input, the
// header's MouseDown and MouseUp in the window's thread and the real watcher
// thread. Holding the window's lock while the pointer changes keeps the watcher
// from sampling meanwhile, so a test can make a drag faster than its samples: the
// changes made under the lock all fall between two ticks.
#include "HeaderTestSupport.h"

#include <string.h>

using namespace header_test;

namespace {

const uint32 S = TBN_SORTABLE;
const int32 PRIMARY = B_PRIMARY_MOUSE_BUTTON;

class HeaderFastInputTest : public HeaderWindowTest {
protected:
	// Name 0..80, Size 81..141, Kind 142..202.
	void BuildList()
	{
		Build({{"Name", 80, S}, {"Size", 60, S}, {"Kind", 60, S}},
			{{"bb", "2", "x"}, {"ccc", "1", "x"}, {"a", "3", "y"}});
	}

	// The pointer changes at these points of the header (each with its buttons)
	// before the watcher can look again.
	void Quickly(const std::vector<std::pair<float, uint32>>& steps)
	{
		window->Lock();
		for (const std::pair<float, uint32>& step : steps) {
			kit_testing::InjectMouse(window, ToWindow(header, BPoint(step.first, 5)),
				step.second);
		}
		window->Unlock();
		Idle();
	}

	// Waits until the watchers are done and the header has handled all.
	void Settle()
	{
		WaitForWatchers();
		Idle();
	}

	float Width(int32 column)
	{
		window->Lock();
		float width = columns[column]->width;
		window->Unlock();
		return width;
	}

	TBNColumn* Pressed() { return Read(&TBNColumnLabelView::pressedColumn); }

	// What a test's hook does: takes the column out of the list and deletes it,
	// the first time only.
	void DropOnce(TBNColumn** doomed)
	{
		if (*doomed == NULL)
			return;
		TBNColumn* column = *doomed;
		*doomed = NULL;
		EXPECT_TRUE(list->RemoveColumn(column));
		delete column;
	}
};

TEST_F(HeaderFastInputTest, FastEdgeDragEndsAtTheRelease)
{
	struct Case {
		const char* name;
		bool sampleOnTheWay; // the watcher reports one position before the release
		float releaseX;
	};
	const Case cases[] = {
		{"pressed, moved and released between two ticks", false, 170},
		{"one sample on the way, released far beyond it", true, 190},
		{"narrowed fast", true, 30},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		BuildList();
		// On Name's right edge at 80: the edge keeps to the pointer.
		Mouse(80, PRIMARY);
		ASSERT_TRUE(Read(&TBNColumnLabelView::resizing));
		if (c.sampleOnTheWay) {
			Quickly({{110, PRIMARY}});
			ASSERT_TRUE(WaitUntil([&] { return columns[0]->endX == 110; }));
		}
		Quickly({{c.releaseX - 5, PRIMARY}, {c.releaseX, PRIMARY}, {c.releaseX, 0}});
		Settle();
		EXPECT_EQ(NULL, Pressed());
		EXPECT_EQ(c.releaseX, Width(0));
		EXPECT_TRUE(SameColor(kShadow, HeaderPixel(c.releaseX, 7)));
		EXPECT_TRUE(Calls().empty());
		CloseWindow();
	}
}

TEST_F(HeaderFastInputTest, LabelFlickMovesTheColumnAndDoesNotSort)
{
	BuildList();
	// Kind's label pressed, pulled 120 pixels left and let go between two ticks.
	Quickly({{170, PRIMARY}, {60, PRIMARY}, {50, PRIMARY}, {50, 0}});
	Settle();
	EXPECT_EQ(NULL, Pressed());
	EXPECT_TRUE(Calls().empty());
	EXPECT_EQ((std::vector<int32> {2, 0, 1}), Order());
	window->Lock();
	EXPECT_EQ(0, list->sortKeys.CountItems());
	window->Unlock();
	// The labels are black again and no marker is left: Kind's cell starts at 0.
	EXPECT_TRUE(SameColor(kHighlight, HeaderPixel(0, 7)));
	EXPECT_TRUE(SameColor(kShadow, HeaderPixel(60, 7)));
}

TEST_F(HeaderFastInputTest, FirstTickReportsTheFirstMovement)
{
	BuildList();
	// The press and the first movement come before the watcher exists; nothing
	// moves after that, so only its first tick can report the movement.
	Quickly({{80, PRIMARY}, {120, PRIMARY}});
	ASSERT_TRUE(WaitUntil([&] { return columns[0]->endX == 120; }));
	EXPECT_EQ(columns[0], Pressed());
	Mouse(120, 0);
	Settle();
	EXPECT_EQ(120, Width(0));
}

TEST_F(HeaderFastInputTest, RapidClicksAllCount)
{
	BuildList();
	// Every click moves Name's mode on by one: none, ascending, descending, none.
	const TBNSortMode kCycle[] = {TBN_SORT_ASCENDING, TBN_SORT_DESCENDING, TBN_SORT_NONE};
	const int32 kClicks = 12;
	for (int32 i = 0; i < kClicks; i++) {
		SCOPED_TRACE(i);
		Quickly({{40, PRIMARY}, {40, 0}});
		window->Lock();
		EXPECT_EQ(kCycle[i % 3], columns[0]->SortMode());
		window->Unlock();
	}
	Settle();
	EXPECT_EQ(NULL, Pressed());
}

TEST_F(HeaderFastInputTest, ReleaseAndPressBetweenTwoTicksEndTheOldWatcher)
{
	BuildList();
	Mouse(40, PRIMARY);
	PrimeWatcher(40);
	// The first click ends and a second press begins between two ticks of the
	// first watcher: that watcher ends without reporting, and only the second
	// press's messages drive the header.
	Quickly({{40, 0}, {170, PRIMARY}});
	EXPECT_EQ(columns[2], Pressed());
	Mouse(20, PRIMARY);
	ASSERT_TRUE(WaitUntil([&] {
		return DisplayIndexes(list) == std::vector<int32> {2, 0, 1};
	}));
	Mouse(20, 0);
	Settle();
	EXPECT_EQ(NULL, Pressed());
	window->Lock();
	ASSERT_EQ(1, list->sortKeys.CountItems());
	EXPECT_EQ(columns[0], list->sortKeys.ItemAt(0));
	window->Unlock();
}

struct FitCase {
	const char* name;
	float edgeX;
	uint32 modifiers;
	int32 column;
	float width;
};

TEST_F(HeaderFastInputTest, DoubleClickOnAnEdgeFitsTheColumn)
{
	// The widest name is 17 characters of 6 pixels and the inset of 2; the label
	// "Name" is 24 pixels and the label's margins 15.
	const std::vector<FitCase> cases = {
		{"to the widest content", 80, 0, 0, 104},
		{"grabbed just right of the edge", 82, 0, 0, 104},
		{"with the command key to the label alone", 80, B_COMMAND_KEY, 0, 39},
		{"a label wider than the content", 141, 0, 1, 39},
	};
	for (const FitCase& c : cases) {
		SCOPED_TRACE(c.name);
		Build({{"Name", 80, S}, {"Size", 60, S}, {"Kind", 60, S}},
			{{"bb", "2", "x"}, {"ccccccccccccccccc", "1", "x"}, {"a", "3", "y"}});
		kit_testing::SetModifiers(c.modifiers);
		Quickly({{c.edgeX, PRIMARY}, {c.edgeX, 0}, {c.edgeX, PRIMARY}, {c.edgeX, 0}});
		Settle();
		kit_testing::SetModifiers(0);
		EXPECT_EQ(c.width, Width(c.column));
		EXPECT_EQ(NULL, Pressed());
		EXPECT_TRUE(Calls().empty());
		// The header shows the new edge; the next column's label follows it.
		window->Lock();
		float edge = columns[c.column]->endX;
		window->Unlock();
		EXPECT_TRUE(SameColor(kShadow, HeaderPixel(edge, 7)));
		EXPECT_TRUE(SameColor(kHighlight, HeaderPixel(edge + 1, 7)));
		CloseWindow();
	}
}

TEST_F(HeaderFastInputTest, DoubleClickOnAFixedEdgeDoesNothing)
{
	Build({{"Name", 80, S | TBN_FIXED_WIDTH}, {"Size", 60, S}},
		{{"ccccccccccccccccc", "1"}});
	Quickly({{80, PRIMARY}, {80, 0}, {80, PRIMARY}, {80, 0}});
	Settle();
	EXPECT_EQ(80, Width(0));
	EXPECT_TRUE(Calls().empty());
}

struct HookCase {
	const char* name;
	float pressX;
	std::vector<std::pair<float, uint32>> steps; // after the press
	int32 doomed; // the column the hook takes out and deletes
	std::vector<int32> orderLeft; // creation indexes of the columns left
};

TEST_F(HeaderFastInputTest, DisplayOrderHookThatDeletesAColumnEndsTheDrag)
{
	// A 0..80 "Name", B 81..141 "Size", C 142..202 "Kind"; Kind dragged left.
	const std::vector<HookCase> cases = {
		{"the column just passed, on a sample", 170, {{120, PRIMARY}}, 1, {0, 2}},
		{"the dragged column, on a sample", 170, {{120, PRIMARY}}, 2, {0, 1}},
		{"the column just passed, on a flick's release", 170, {{20, PRIMARY}, {20, 0}}, 1,
			{0, 2}},
		{"the dragged column, on a flick's release", 170, {{20, PRIMARY}, {20, 0}}, 2,
			{0, 1}},
	};
	for (const HookCase& c : cases) {
		SCOPED_TRACE(c.name);
		BuildList();
		TBNColumn* doomed = columns[c.doomed];
		std::vector<TBNColumn*> kept;
		for (TBNColumn* column : columns) {
			if (column != doomed)
				kept.push_back(column);
		}
		list->onOrderChanged = [&](const int32*) { DropOnce(&doomed); };
		std::vector<std::pair<float, uint32>> steps = {{c.pressX, PRIMARY}};
		steps.insert(steps.end(), c.steps.begin(), c.steps.end());
		Quickly(steps);
		ASSERT_TRUE(WaitUntil([&] { return doomed == NULL; }));
		Mouse(20, 0);
		Settle();
		EXPECT_EQ(NULL, Pressed());
		window->Lock();
		EXPECT_TRUE(list->CheckInvariants());
		ASSERT_EQ(2, list->CountColumns());
		EXPECT_EQ(kept[0], list->ColumnAt(0));
		EXPECT_EQ(kept[1], list->ColumnAt(1));
		list->onOrderChanged = nullptr;
		window->Unlock();
		EXPECT_TRUE(Calls().empty());
		// The strip is whole again: the first cell's left edge is raised.
		EXPECT_TRUE(SameColor(kHighlight, HeaderPixel(0, 7)));
		columns = kept;
		CloseWindow();
	}
}

TEST_F(HeaderFastInputTest, WidthHookThatDeletesTheColumnEndsTheResize)
{
	const std::vector<std::pair<const char*, std::vector<std::pair<float, uint32>>>>
		cases = {
			{"on a sample", {{100, PRIMARY}}},
			{"on the release step", {{100, 0}}},
		};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.first);
		BuildList();
		TBNColumn* doomed = columns[0];
		list->onWidthChanged = [&](int32, float) { DropOnce(&doomed); };
		std::vector<std::pair<float, uint32>> steps = {{80, PRIMARY}};
		steps.insert(steps.end(), c.second.begin(), c.second.end());
		Quickly(steps);
		ASSERT_TRUE(WaitUntil([&] { return doomed == NULL; }));
		Mouse(100, 0);
		Settle();
		EXPECT_EQ(NULL, Pressed());
		window->Lock();
		EXPECT_TRUE(list->CheckInvariants());
		EXPECT_EQ(2, list->CountColumns());
		list->onWidthChanged = nullptr;
		window->Unlock();
		columns.clear();
		CloseWindow();
	}
}

} // namespace
