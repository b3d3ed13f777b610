// The demo window's tree: the rows it starts with, opening folders, and the orders
// that sorting by name and by description gives.
#include <Window.h>

#include "DemoList.h"
#include "DemoWindowFixture.h"
#include "TestHarness.h"

using Names = std::vector<std::string>;

TEST_F(DemoWindowTest, StartsWithElevenRowsBecauseOnlyConfigIsOpen)
{
	EXPECT_EQ(VisibleNames(),
		(Names {".bash_history", ".profile", "CDPlayer", "config", "add-ons", "be", "bin",
			"boot", "Desktop", "Doggie.jpg", "Midi"}));
	EXPECT_EQ(FullNames(),
		(Names {".bash_history", ".profile", "CDPlayer", "config", "add-ons", "be",
			"BeIDE", "apps", "Metrowerks", "BeIDE", "preferences", "bin", "boot",
			"Desktop", "Doggie.jpg", "Midi"}));
}

TEST_F(DemoWindowTest, TheFourColumnsAreTheDemosAndOnlyTextColumnsHaveLabels)
{
	window->Lock();
	ASSERT_EQ(list->CountColumns(), 4);
	EXPECT_EQ(list->ColumnAt(kDemoExpanderColumn)->GetLabel(), nullptr);
	EXPECT_EQ(list->ColumnAt(kDemoIconColumn)->GetLabel(), nullptr);
	EXPECT_STREQ(list->ColumnAt(kDemoNameColumn)->GetLabel(), "Name");
	EXPECT_STREQ(list->ColumnAt(kDemoDescriptionColumn)->GetLabel(), "Description");
	EXPECT_EQ(list->expanderColumn, kDemoExpanderColumn);
	EXPECT_EQ(list->sortFunction, &DemoItem::MyCompare);
	// One slot for each of the four columns. A result of 0 means that no sort key is set at the
	// start, so the rows stand in the order they were added.
	int32 keys[4];
	TBNSortMode modes[4];
	EXPECT_EQ(list->Sorting(keys, modes), 0);
	window->Unlock();
	EXPECT_STREQ(window->Title(), "Generic test window");
}

TEST_F(DemoWindowTest, ExpandingBeShowsItsRowsAndAppsThenShowsMetrowerks)
{
	window->Lock();
	list->Expand(FullRow("be"));
	window->Unlock();
	EXPECT_EQ(VisibleNames(),
		(Names {".bash_history", ".profile", "CDPlayer", "config", "add-ons", "be",
			"BeIDE", "apps", "preferences", "bin", "boot", "Desktop", "Doggie.jpg",
			"Midi"}));

	window->Lock();
	list->Expand(FullRow("apps"));
	window->Unlock();
	// Metrowerks is collapsed, so the BeIDE row under it stays hidden.
	EXPECT_EQ(VisibleNames(),
		(Names {".bash_history", ".profile", "CDPlayer", "config", "add-ons", "be",
			"BeIDE", "apps", "Metrowerks", "preferences", "bin", "boot", "Desktop",
			"Doggie.jpg", "Midi"}));
}

TEST_F(DemoWindowTest, AClickOnTheArrowOfBeOpensIt)
{
	window->Lock();
	DemoItem* be = VisibleRow("be");
	BRect arrow = be->expanderButtonRect;
	BPoint where((arrow.left + arrow.right) / 2, (arrow.top + arrow.bottom) / 2);
	where = list->ConvertToWindow(where);
	window->Unlock();
	ASSERT_TRUE(arrow.IsValid());

	ASSERT_TRUE(harness::Click(window, where));

	EXPECT_TRUE(Locked(be->IsExpanded()));
	EXPECT_NE(VisibleRow("preferences"), nullptr);
}

// One sort column with the order expected in the full list and in the visible one. Both are needed
// because "be" stays closed, so the order below it shows only in the full list.
struct SortCase {
	const char* name;
	int32 column;
	Names full;
	Names visible;
};

class DemoSortTest : public DemoWindowTest,
					 public ::testing::WithParamInterface<SortCase> { };

TEST_P(DemoSortTest, SortsEachLevelAndKeepsSubItemsUnderTheirFolder)
{
	const SortCase& c = GetParam();
	window->Lock();
	list->SetSortKey(c.column);
	window->Unlock();
	Settle();
	EXPECT_EQ(FullNames(), c.full);
	EXPECT_EQ(VisibleNames(), c.visible);
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoSortTest,
	::testing::Values(
		// The full stop (46) sorts before letters, so the top level keeps its order;
		// under "be", "apps" comes before "BeIDE" whatever the letter case.
		SortCase {"ByName", kDemoNameColumn,
			{".bash_history", ".profile", "CDPlayer", "config", "add-ons", "be", "apps",
				"Metrowerks", "BeIDE", "BeIDE", "preferences", "bin", "boot", "Desktop",
				"Doggie.jpg", "Midi"},
			{".bash_history", ".profile", "CDPlayer", "config", "add-ons", "be", "bin",
				"boot", "Desktop", "Doggie.jpg", "Midi"}},
		SortCase {"ByDescription", kDemoDescriptionColumn,
			{"Midi", "CDPlayer", ".bash_history", ".profile", "config", "bin", "boot",
				"add-ons", "be", "BeIDE", "apps", "Metrowerks", "BeIDE", "preferences",
				"Desktop", "Doggie.jpg"},
			{"Midi", "CDPlayer", ".bash_history", ".profile", "config", "bin", "boot",
				"add-ons", "be", "Desktop", "Doggie.jpg"}}),
	harness::CaseName());

TEST_F(DemoWindowTest, SortingByNameOpensBeInTheNewOrder)
{
	window->Lock();
	list->SetSortKey(kDemoNameColumn);
	list->Expand(FullRow("be"));
	window->Unlock();
	EXPECT_EQ(VisibleNames(),
		(Names {".bash_history", ".profile", "CDPlayer", "config", "add-ons", "be",
			"apps", "BeIDE", "preferences", "bin", "boot", "Desktop", "Doggie.jpg",
			"Midi"}));
}

TEST_F(DemoWindowTest, DescendingByNameReversesEveryLevel)
{
	window->Lock();
	list->SetSortKey(kDemoNameColumn);
	list->ReverseSortMode(kDemoNameColumn);
	window->Unlock();
	EXPECT_EQ(FullNames(),
		(Names {"Midi", "Doggie.jpg", "Desktop", "config", "boot", "bin", "be",
			"preferences", "BeIDE", "apps", "Metrowerks", "BeIDE", "add-ons", "CDPlayer",
			".profile", ".bash_history"}));
}
