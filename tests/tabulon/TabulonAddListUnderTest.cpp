// Tabulon::AddListUnder: many rows nested under one super-item at once, after what
// is nested under it already, shown exactly when the super-item is a visible,
// expanded row; and refused as a whole, with nothing changed, when any row cannot
// go in. Every case checks that the full list and the visible rows still agree.
#include "TabulonFixtures.h"

#include <ListItem.h>

#include "FixedPlainFont.h"
#include "TBNTextItem.h"
#include "TestHarness.h"

using namespace tabulon_test;

namespace {

typedef std::vector<std::string> Names;

// A row of the outline a case starts from, given in the order of the full list; its level alone
// decides what it is nested under.
struct RowSpec {
	const char* name;
	uint32 level;
	bool superitem;
	bool expanded;
};

// Names for the two flags of a RowSpec, so that the tables below can be read.
const bool kSuper = true;
const bool kPlain = false;
const bool kOpen = true;
const bool kShut = false;

// `outline` is the list before the call and `added` goes under the row named `under`. `full` and
// `visible` are the names expected afterwards, with and without the rows hidden in collapsed
// items.
struct AddCase {
	const char* name;
	std::vector<RowSpec> outline;
	const char* under;
	Names added;
	Names full;
	Names visible;
};

class TabulonAddListUnderTest : public testing::TestWithParam<AddCase> { };

TEST_P(TabulonAddListUnderTest, NestsTheRowsAfterTheSuperItemsOwn)
{
	const AddCase& c = GetParam();
	ListAssembly assembly(true);
	for (const RowSpec& entry : c.outline) {
		ASSERT_TRUE(assembly.list->AddItem(
			assembly.Row(entry.name, entry.level, entry.superitem, entry.expanded)));
	}
	RecordingItem* superitem = assembly.Find(c.under);
	// A BList keeps void pointers and so loses their type. Each row is cast to BListItem* first,
	// because reading an entry back as that type is right only if it was stored as that type.
	BList rows;
	for (const std::string& name : c.added) {
		// Whatever level a row had, it becomes a child of the super-item.
		rows.AddItem(static_cast<BListItem*>(assembly.Row(name.c_str(), 7)));
	}

	EXPECT_TRUE(assembly.list->AddListUnder(&rows, superitem));
	EXPECT_EQ(c.full, FullNames(assembly.list));
	EXPECT_EQ(c.visible, VisibleNames(assembly.list));
	// The level of 7 that the rows came with must be gone: under "c" of level 1 they get 2.
	for (const std::string& name : c.added)
		EXPECT_EQ(superitem->OutlineLevel() + 1, assembly.Find(name)->OutlineLevel());
	// The level alone does not prove the nesting, so the last row added is also asked for its
	// parent.
	EXPECT_EQ(superitem, assembly.list->Superitem(assembly.Find(c.added.back())));
	EXPECT_TRUE(assembly.list->CheckInvariants());
}

// The place in the full list and the place among the visible rows can differ. With "c" shut under
// an open "s", the new "x" lands behind the hidden "g" at index 3 of the full list, but at index 2
// of the visible rows. Under the expanded but hidden "c" of another case it must not show, since
// an ancestor is shut.
INSTANTIATE_TEST_SUITE_P(Outlines, TabulonAddListUnderTest,
	testing::Values(AddCase {"UnderTheLastItemTheyAreAppended", {{"s", 0, kSuper, kOpen}},
						"s", {"x", "y"}, {"s", "x", "y"}, {"s", "x", "y"}},
		AddCase {"TheyGoAfterNestedItemsGrandchildrenIncluded",
			{{"s", 0, kSuper, kOpen}, {"c", 1, kSuper, kOpen}, {"g", 2, kPlain, kOpen},
				{"t", 0, kPlain, kOpen}},
			"s", {"x", "y"}, {"s", "c", "g", "x", "y", "t"},
			{"s", "c", "g", "x", "y", "t"}},
		AddCase {"UnderACollapsedItemTheyAreHidden",
			{{"s", 0, kSuper, kShut}, {"s1", 1, kPlain, kOpen}, {"t", 0, kPlain, kOpen}},
			"s", {"x", "y"}, {"s", "s1", "x", "y", "t"}, {"s", "t"}},
		AddCase {"UnderAHiddenExpandedItemTheyAreHidden",
			{{"s", 0, kSuper, kShut}, {"c", 1, kSuper, kOpen}, {"t", 0, kPlain, kOpen}},
			"c", {"x"}, {"s", "c", "x", "t"}, {"s", "t"}},
		AddCase {"TheyShowAfterTheVisibleRowsOfACollapsedChild",
			{{"s", 0, kSuper, kOpen}, {"c", 1, kSuper, kShut}, {"g", 2, kPlain, kOpen},
				{"t", 0, kPlain, kOpen}},
			"s", {"x"}, {"s", "c", "g", "x", "t"}, {"s", "c", "x", "t"}},
		AddCase {"UnderANestedItemTheyTakeItsLevelPlusOne",
			{{"s", 0, kSuper, kOpen}, {"c", 1, kSuper, kOpen}, {"d", 1, kPlain, kOpen}},
			"c", {"x", "y", "z"}, {"s", "c", "x", "y", "z", "d"},
			{"s", "c", "x", "y", "z", "d"}}),
	harness::CaseName());

// What is wrong with one call. With `hierarchical` and `superInList` true and the rest false, the
// call would be a valid one.
struct RefusalCase {
	const char* name;
	bool hierarchical;
	bool superInList;
	bool rowInList; // one of the rows is in the outline already
	bool rowTwice;
	bool notARow;
};

class TabulonAddListUnderRefusalTest : public testing::TestWithParam<RefusalCase> { };

TEST_P(TabulonAddListUnderRefusalTest, ChangesNothing)
{
	const RefusalCase& c = GetParam();
	ListAssembly assembly(c.hierarchical);
	// "s" is put into the list only if the case says so, and then at index 0, ahead of "t".
	RecordingItem* s = assembly.Row("s", 0, kSuper, kOpen);
	RecordingItem* t = assembly.Row("t");
	ASSERT_TRUE(assembly.list->AddItem(t));
	if (c.superInList) {
		ASSERT_TRUE(assembly.list->AddItem(s, 0));
	}

	BList rows;
	// Always a good row, and the first of the batch: an insertion that went row by row would have
	// taken it in before meeting the bad one. Its level of 3 would have become 1 under "s", so a
	// level changed too early shows as well.
	RecordingItem* x = assembly.Row("x", 3);
	rows.AddItem(static_cast<BListItem*>(x));
	if (c.rowInList)
		rows.AddItem(static_cast<BListItem*>(t));
	if (c.rowTwice)
		rows.AddItem(static_cast<BListItem*>(x));
	// A BListItem, but not one of the list's own kind of row. It lives on the stack, so a list
	// that kept it would hold a dangling pointer.
	BStringItem plain("plain");
	if (c.notARow)
		rows.AddItem(static_cast<BListItem*>(&plain));
	Names fullBefore = FullNames(assembly.list);
	Names visibleBefore = VisibleNames(assembly.list);

	EXPECT_FALSE(assembly.list->AddListUnder(&rows, s));
	EXPECT_EQ(fullBefore, FullNames(assembly.list));
	EXPECT_EQ(visibleBefore, VisibleNames(assembly.list));
	EXPECT_EQ(3u, x->OutlineLevel());
	// The names alone would not tell whether the full list still knows the row, so it is asked for
	// directly.
	EXPECT_FALSE(assembly.list->FullListHasItem(x));
	EXPECT_TRUE(assembly.list->CheckInvariants());
}

// Each case departs from a valid call in exactly one flag, so a refusal has only one possible
// cause.
INSTANTIATE_TEST_SUITE_P(Lists, TabulonAddListUnderRefusalTest,
	testing::Values(RefusalCase {"AFlatList", false, true, false, false, false},
		RefusalCase {"ASuperItemOfNoList", true, false, false, false, false},
		RefusalCase {"ARowInTheOutlineAlready", true, true, true, false, false},
		RefusalCase {"TheSameRowTwice", true, true, false, true, false},
		RefusalCase {"AnEntryThatIsNoRow", true, true, false, false, true}),
	harness::CaseName());

// A missing argument is refused with false, but an empty list of rows is valid: the call returns
// true and adds nothing.
TEST(TabulonAddListUnder, ARowUnderANullSuperItemOrANullListIsRefused)
{
	ListAssembly assembly(true);
	RecordingItem* s = assembly.Row("s", 0, kSuper, kOpen);
	ASSERT_TRUE(assembly.list->AddItem(s));
	BList rows;
	rows.AddItem(static_cast<BListItem*>(assembly.Row("x")));
	EXPECT_FALSE(assembly.list->AddListUnder(&rows, NULL));
	EXPECT_FALSE(assembly.list->AddListUnder(NULL, s));
	BList none;
	EXPECT_TRUE(assembly.list->AddListUnder(&none, s));
	EXPECT_EQ(Names({"s"}), FullNames(assembly.list));
}

TEST(TabulonAddListUnder, RowsAddedWhileCollapsedShowWhenTheItemExpands)
{
	ListAssembly assembly(true);
	ASSERT_TRUE(assembly.list->AddItem(assembly.Row("s", 0, kSuper, kShut)));
	ASSERT_TRUE(assembly.list->AddItem(assembly.Row("t", 0, kSuper, kShut)));
	// "t1" starts at index 2 of the full list. The two rows nested under "s" move it to 4, behind
	// "s", "x", "y" and "t", although nothing visible has changed by then.
	ASSERT_TRUE(assembly.list->AddItem(assembly.Row("t1", 1)));
	BList rows;
	rows.AddItem(static_cast<BListItem*>(assembly.Row("x")));
	rows.AddItem(static_cast<BListItem*>(assembly.Row("y")));
	ASSERT_TRUE(assembly.list->AddListUnder(&rows, assembly.Find("s")));

	assembly.list->Expand(assembly.Find("s"));
	EXPECT_EQ(Names({"s", "x", "y", "t"}), VisibleNames(assembly.list));
	// The rows after the block are found at their new places.
	EXPECT_EQ(4, assembly.list->FullListIndexOf(assembly.Find("t1")));
	// Opening "t" depends on its new place too: a stale index would show the wrong rows, or none.
	assembly.list->Expand(assembly.Find("t"));
	EXPECT_EQ(Names({"s", "x", "y", "t", "t1"}), VisibleNames(assembly.list));
	EXPECT_TRUE(assembly.list->CheckInvariants());
}

TEST(TabulonAddListUnder, RowsNestedAtOnceCountWhenAColumnIsFitted)
{
	// Declared first, so the fixed character width holds before the rows get their texts and until
	// the list is gone. It makes the expected width plain arithmetic.
	harness::FixedPlainFont font;
	TBNTextItem s(0, true, true);
	TBNTextItem shortRow;
	TBNTextItem longRow;
	s.SetText(0, "s");
	shortRow.SetText(0, "abc");
	// The longest text sits in the last row added, so the fitted width is right only if the whole
	// batch was measured: 2 plus eight advances, where the shorter row would give three.
	longRow.SetText(0, "abcdefgh");
	ListAssembly assembly(true);
	assembly.list->AddColumn(new TBNColumn("Name", 100, 0, 20));
	ASSERT_TRUE(assembly.list->AddItem(&s));
	BList rows;
	rows.AddItem(static_cast<BListItem*>(&shortRow));
	rows.AddItem(static_cast<BListItem*>(&longRow));
	ASSERT_TRUE(assembly.list->AddListUnder(&rows, &s));
	// The margin and eight characters.
	EXPECT_EQ(2 + 8 * harness::FixedPlainFont::kAdvance, assembly.list->WidestContent(0));
	// The rows are local objects that the list does not own, so they are taken out before the list
	// comes to its end.
	assembly.list->MakeEmpty();
}

} // namespace
