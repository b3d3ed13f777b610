// The outline of a hierarchical list: insertion at indexes and under super-items,
// removal with everything nested, expanding and collapsing (with the arrow redrawn
// at once), the press on an arrow, and the full-list queries. Every case checks that
// the full list and the visible rows still agree.
#include "OutlineTestSupport.h"

#include <ListItem.h>

using namespace tabulon_test;

namespace {

// Drives a hierarchical Tabulon through insertion, removal, turning and queries, and compares the
// names in the full list with those in the visible rows. Tables hold the inputs and the expected
// lists, and their loops build a fresh ListAssembly per entry, so no entry inherits rows from the
// one before. Rows live in the assembly and are looked up by name, which lets a table refer to a
// row before it exists. The last group puts the list in a shown window, where the test holds the
// window lock while it reads rows and pixels and releases it so that clicks can be handled.
typedef std::vector<std::string> Names;

// #pragma mark - insertion

enum InsertKind { AT_INDEX, APPEND, UNDER };

// One insertion into a prepared outline. The level given in item is only a starting value:
// AddUnder replaces it on success, so x made with level 5 under s of level 0 must end at 1. A
// refused insertion must leave it alone, so x made with level 3 stays at 3.
struct InsertCase {
	const char* name;
	std::vector<RowSpec> outline;
	InsertKind kind;
	RowSpec item;
	// The other two kinds put 0 here, and the loop does not read it for them.
	int32 index; // AT_INDEX
	// Read for UNDER only, so the NULL in the entries of the other kinds has no effect.
	const char* under; // UNDER: the super-item's name; NULL for one of no list
	bool inserted;
	Names full;
	Names visible;
	uint32 level; // the item's level afterwards
};

// An item's super-item is the nearest earlier item of a lower level, and a row is visible only if
// its whole chain of super-items is expanded. Insertion can therefore change the super-item of
// later rows: with a (0), b (1), c (1), putting x of level 0 at index 1 moves b and c from a to x,
// so an open x shows them even though a is collapsed. With a level of UINT32_MAX, adding one would
// wrap round to 0, hence that refusal.
const InsertCase kInsertCases[] = {
	{"a level 1 item at index 0 has no super-item and is visible",
		{{"a", 0, kPlain, kOpen}}, AT_INDEX, {"x", 1, kPlain, kOpen}, 0, NULL, true,
		{"x", "a"}, {"x", "a"}, 1},
	{"an item under a collapsed super-item goes into the full list only",
		{{"s", 0, kSuper, kShut}}, AT_INDEX, {"x", 1, kPlain, kOpen}, 1, NULL, true,
		{"s", "x"}, {"s"}, 1},
	{"an item under an expanded but hidden super-item stays hidden",
		{{"s", 0, kSuper, kShut}, {"t", 1, kSuper, kOpen}}, AT_INDEX,
		{"x", 2, kPlain, kOpen}, 2, NULL, true, {"s", "t", "x"}, {"s"}, 2},
	{"an item lands right after its nearest visible predecessor",
		{{"a", 0, kSuper, kShut}, {"a1", 1, kPlain, kOpen}, {"b", 0, kSuper, kShut},
			{"b1", 1, kPlain, kOpen}},
		AT_INDEX, {"x", 0, kPlain, kOpen}, 2, NULL, true, {"a", "a1", "x", "b", "b1"},
		{"a", "x", "b"}, 0},
	{"an item under an expanded visible super-item is shown below it",
		{{"s", 0, kSuper, kOpen}, {"s1", 1, kPlain, kOpen}, {"t", 0, kPlain, kOpen}},
		AT_INDEX, {"x", 1, kPlain, kOpen}, 2, NULL, true, {"s", "s1", "x", "t"},
		{"s", "s1", "x", "t"}, 1},
	{"appending puts an item last", {{"a", 0, kSuper, kOpen}}, APPEND,
		{"x", 1, kPlain, kOpen}, 0, NULL, true, {"a", "x"}, {"a", "x"}, 1},
	{"an index past the end is refused", {{"a", 0, kPlain, kOpen}}, AT_INDEX,
		{"x", 0, kPlain, kOpen}, 2, NULL, false, {"a"}, {"a"}, 0},
	{"an index past the end is refused for a nested item too", {{"a", 0, kSuper, kOpen}},
		AT_INDEX, {"x", 1, kPlain, kOpen}, 2, NULL, false, {"a"}, {"a"}, 1},
	{"a negative index is refused", {{"a", 0, kPlain, kOpen}}, AT_INDEX,
		{"x", 0, kPlain, kOpen}, -1, NULL, false, {"a"}, {"a"}, 0},
	{"AddUnder goes after the last nested item, grandchildren included",
		{{"s", 0, kSuper, kOpen}, {"c", 1, kSuper, kOpen}, {"g", 2, kPlain, kOpen},
			{"t", 0, kPlain, kOpen}},
		UNDER, {"x", 5, kPlain, kOpen}, 0, "s", true, {"s", "c", "g", "x", "t"},
		{"s", "c", "g", "x", "t"}, 1},
	{"AddUnder a nested super-item takes its level plus one",
		{{"s", 0, kSuper, kOpen}, {"c", 1, kSuper, kOpen}, {"t", 0, kPlain, kOpen}},
		UNDER, {"x", 0, kPlain, kOpen}, 0, "c", true, {"s", "c", "x", "t"},
		{"s", "c", "x", "t"}, 2},
	{"AddUnder a collapsed super-item hides the new item",
		{{"s", 0, kSuper, kShut}, {"t", 0, kPlain, kOpen}}, UNDER,
		{"x", 0, kPlain, kOpen}, 0, "s", true, {"s", "x", "t"}, {"s", "t"}, 1},
	{"AddUnder a super-item of no list is refused", {{"s", 0, kSuper, kOpen}}, UNDER,
		{"x", 3, kPlain, kOpen}, 0, NULL, false, {"s"}, {"s"}, 3},
	{"AddUnder an item of the deepest level is refused",
		{{"s", 0, kSuper, kOpen}, {"d", UINT32_MAX, kSuper, kOpen}}, UNDER,
		{"x", 3, kPlain, kOpen}, 0, "d", false, {"s", "d"}, {"s", "d"}, 3},
	{"AddUnder a collapsed plain item hides the new item",
		{{"s", 0, kSuper, kOpen}, {"p", 1, kPlain, kShut}}, UNDER,
		{"x", 0, kPlain, kOpen}, 0, "p", true, {"s", "p", "x"}, {"s", "p"}, 2},
	{"an expanded super-item in front of rows shows the rows it takes over",
		{{"a", 0, kSuper, kShut}, {"b", 1, kPlain, kOpen}, {"c", 1, kPlain, kOpen}},
		AT_INDEX, {"x", 0, kSuper, kOpen}, 1, NULL, true, {"a", "x", "b", "c"},
		{"a", "x", "b", "c"}, 0},
	{"a collapsed super-item in front of rows hides the rows it takes over",
		{{"a", 0, kSuper, kOpen}, {"b", 1, kPlain, kOpen}, {"c", 1, kPlain, kOpen},
			{"d", 0, kPlain, kOpen}},
		AT_INDEX, {"x", 0, kSuper, kShut}, 1, NULL, true, {"a", "x", "b", "c", "d"},
		{"a", "x", "d"}, 0},
	{"rows taken over keep what their own collapsed super-items hide",
		{{"a", 0, kSuper, kShut}, {"b", 1, kSuper, kShut}, {"b1", 2, kPlain, kOpen},
			{"c", 1, kSuper, kOpen}, {"c1", 2, kPlain, kOpen}},
		AT_INDEX, {"x", 0, kSuper, kOpen}, 1, NULL, true,
		{"a", "x", "b", "b1", "c", "c1"}, {"a", "x", "b", "c", "c1"}, 0},
	{"a hidden super-item in front of rows hides the rows it takes over",
		{{"a", 0, kSuper, kShut}, {"b", 1, kSuper, kOpen}, {"b1", 2, kPlain, kOpen}},
		AT_INDEX, {"x", 1, kSuper, kOpen}, 2, NULL, true, {"a", "b", "x", "b1"}, {"a"},
		1},
	{"a super-item at the top takes over the rows of deeper levels",
		{{"b", 1, kPlain, kOpen}, {"c", 2, kPlain, kOpen}, {"d", 0, kPlain, kOpen}},
		AT_INDEX, {"x", 0, kSuper, kShut}, 0, NULL, true, {"x", "b", "c", "d"},
		{"x", "d"}, 0},
};

// Refused insertions pass through the same checks as accepted ones, so a refusal that had already
// changed a list or the item's level would show up here.
TEST(TabulonOutline, InsertionPlacesItemsByTheirSuperItem)
{
	for (const InsertCase& test : kInsertCases) {
		SCOPED_TRACE(test.name);
		ListAssembly assembly(true);
		Build(assembly, test.outline);
		Tabulon* list = assembly.list;
		// The row is made outside the outline, so the list first meets it in the call under test.
		RecordingItem* item = assembly.Row(test.item.name, test.item.level,
			test.item.superitem, test.item.expanded);
		// Expanded and a super-item, so it differs from a good target only in being in no list,
		// and that alone must cause the refusal.
		RecordingItem stranger("stranger", 0, true, true);

		bool result = false;
		switch (test.kind) {
			case AT_INDEX:
				result = list->AddItem(item, test.index);
				break;
			case APPEND:
				result = list->AddItem(item);
				break;
			case UNDER:
				// A name is resolved to the row already in the outline; NULL stands for the
				// stranger.
				result = list->AddUnder(item,
					test.under != NULL ? assembly.Find(test.under) : &stranger);
				break;
		}

		EXPECT_EQ(test.inserted, result);
		EXPECT_EQ(test.full, FullNames(list));
		EXPECT_EQ(test.visible, VisibleNames(list));
		// Compared for refused items as well, where the expected value is the level the row was
		// made with.
		EXPECT_EQ(test.level, item->outlineLevel);
		EXPECT_TRUE(list->CheckInvariants());
	}
}

// Taking over rows must change whom they follow from then on, not just what is visible right after
// the insertion.
TEST(TabulonOutline, ASuperItemThatTookOverRowsExpandsAndCollapsesThem)
{
	ListAssembly assembly(true);
	Build(assembly,
		{{"a", 0, kSuper, kOpen}, {"b", 1, kPlain, kOpen}, {"c", 1, kPlain, kOpen}});
	Tabulon* list = assembly.list;
	// Level 0 at index 1 puts x between a and its former items. Being collapsed, x hides b and c
	// at once, although they were visible under a.
	RecordingItem* x = assembly.Row("x", 0, kSuper, kShut);
	ASSERT_TRUE(list->AddItem(x, 1));
	EXPECT_EQ(Names({"a", "x"}), VisibleNames(list));
	EXPECT_TRUE(list->CheckInvariants());

	list->Expand(x);
	EXPECT_EQ(Names({"a", "x", "b", "c"}), VisibleNames(list));
	EXPECT_TRUE(list->CheckInvariants());
	list->Collapse(x);
	EXPECT_EQ(Names({"a", "x"}), VisibleNames(list));
	EXPECT_TRUE(list->CheckInvariants());
	// Nothing is nested under a any more, since x has the same level, so collapsing a must not
	// hide a row.
	list->Collapse(assembly.Find("a"));
	EXPECT_EQ(Names({"a", "x"}), VisibleNames(list));
	EXPECT_TRUE(list->CheckInvariants());
}

// Being collapsed counts even for an item that is not marked as a super-item: opening s has to
// stop at p and not reveal x.
TEST(TabulonOutline, RowsUnderACollapsedPlainItemStayHiddenWhenItsSuperItemOpens)
{
	ListAssembly assembly(true);
	Build(assembly, {{"s", 0, kSuper, kShut}, {"p", 1, kPlain, kShut}});
	Tabulon* list = assembly.list;
	// The item gets level 2 here, one more than p. Both p and x are hidden at this point because s
	// is collapsed.
	ASSERT_TRUE(list->AddUnder(assembly.Row("x"), assembly.Find("p")));
	EXPECT_TRUE(list->CheckInvariants());
	list->Expand(assembly.Find("s"));
	EXPECT_EQ(Names({"s", "p"}), VisibleNames(list));
	EXPECT_TRUE(list->CheckInvariants());
	list->Expand(assembly.Find("p"));
	EXPECT_EQ(Names({"s", "p", "x"}), VisibleNames(list));
	EXPECT_TRUE(list->CheckInvariants());
}

// Here the item is already in the list and is its own target. The level is checked because setting
// it to the target's level plus one before refusing would leave s at 1.
TEST(TabulonOutline, AddUnderRefusesAnItemUnderItself)
{
	ListAssembly assembly(true);
	Build(assembly, {{"s", 0, kSuper, kOpen}});
	RecordingItem* s = assembly.Find("s");
	EXPECT_FALSE(assembly.list->AddUnder(s, s));
	EXPECT_EQ(0u, s->outlineLevel);
	EXPECT_EQ(Names({"s"}), FullNames(assembly.list));
}

// With a start index of 1, x goes to index 1 and y to index 2, so the order in the BList is kept
// and b moves down to index 3.
TEST(TabulonOutline, AddListInsertsAtConsecutiveIndexes)
{
	ListAssembly assembly(true);
	Build(assembly, {{"a", 0, kSuper, kOpen}, {"b", 0, kPlain, kOpen}});
	BList items;
	// BList stores void pointers. Casting to BListItem first fixes which address is stored, and
	// that is the type such a pointer must be read back as.
	items.AddItem(static_cast<BListItem*>(assembly.Row("x", 1)));
	items.AddItem(static_cast<BListItem*>(assembly.Row("y", 1)));
	EXPECT_TRUE(assembly.list->AddList(&items, 1));
	EXPECT_EQ(Names({"a", "x", "y", "b"}), FullNames(assembly.list));
	EXPECT_EQ(Names({"a", "x", "y", "b"}), VisibleNames(assembly.list));

	BList more;
	more.AddItem(static_cast<BListItem*>(assembly.Row("z")));
	// Without an index the items go to the end, after b.
	EXPECT_TRUE(assembly.list->AddList(&more));
	EXPECT_EQ(Names({"a", "x", "y", "b", "z"}), FullNames(assembly.list));
	EXPECT_TRUE(assembly.list->CheckInvariants());
}

// There is no rollback: x comes before the duplicate, goes in and stays, although the call as a
// whole returns false.
TEST(TabulonOutline, AddListStopsAtTheFirstItemThatCannotGoIn)
{
	ListAssembly assembly(true);
	Build(assembly, {{"a", 0, kPlain, kOpen}});
	RecordingItem* x = assembly.Row("x");
	RecordingItem* a = assembly.Find("a");
	BList items;
	items.AddItem(static_cast<BListItem*>(x));
	// The same row a second time cannot become a second visible row.
	items.AddItem(static_cast<BListItem*>(a));
	EXPECT_FALSE(assembly.list->AddList(&items));
	EXPECT_EQ(Names({"a", "x"}), FullNames(assembly.list));
	EXPECT_EQ(Names({"a", "x"}), VisibleNames(assembly.list));
	EXPECT_TRUE(assembly.list->CheckInvariants());
}

// Runs on both kinds of list, because a flat list must turn down the same items as a hierarchical
// one.
TEST(TabulonOutline, OnlyRowsOfTheRowClassGoIn)
{
	for (bool hierarchical : {true, false}) {
		SCOPED_TRACE(hierarchical ? "hierarchical" : "flat");
		ListAssembly assembly(hierarchical);
		Tabulon* list = assembly.list;
		Build(assembly, {{"a", 0, kSuper, kOpen}});
		RecordingItem* a = assembly.Find("a");
		// A BStringItem is a valid BListItem, so the compiler accepts it and the list has to tell
		// the difference at run time.
		BStringItem foreign("foreign");
		BList withForeign;
		// The good row x stands before the foreign one on purpose. The count of 1 at the end shows
		// that x did not go in either, so a foreign item refuses the whole BList, unlike a
		// duplicate, which only stops it midway.
		withForeign.AddItem(static_cast<BListItem*>(assembly.Row("x")));
		withForeign.AddItem(static_cast<BListItem*>(&foreign));

		EXPECT_FALSE(list->AddItem(&foreign));
		EXPECT_FALSE(list->AddItem(&foreign, 0));
		EXPECT_FALSE(list->AddItem(NULL));
		EXPECT_FALSE(list->AddItem(NULL, 0));
		EXPECT_FALSE(list->AddList(&withForeign));
		EXPECT_FALSE(list->AddList(&withForeign, 0));
		EXPECT_FALSE(list->AddList(NULL));
		EXPECT_FALSE(list->AddUnder(&foreign, a));
		EXPECT_FALSE(list->AddUnder(assembly.Row("y"), &foreign));
		EXPECT_FALSE(list->AddUnder(NULL, a));
		EXPECT_FALSE(list->AddUnder(assembly.Row("z"), NULL));
		EXPECT_FALSE(list->RemoveItem(&foreign));
		// The cast picks the overload that takes an item, since RemoveItem also takes an index.
		EXPECT_FALSE(list->RemoveItem((BListItem*)NULL));

		EXPECT_EQ(1, list->CountItems());
		// A flat list leaves its full list empty even while it has a row, so the names come out
		// empty there.
		EXPECT_EQ(hierarchical ? Names({"a"}) : Names(), FullNames(list));
		EXPECT_TRUE(list->CheckInvariants());
	}
}

// #pragma mark - removal

// s
//   c1
//   c2
//     g1 g2 g3
// t (collapsed)
//   t1
const std::vector<RowSpec> kRemovalOutline = {
	{"s", 0, kSuper, kOpen},
	{"c1", 1, kPlain, kOpen},
	{"c2", 1, kSuper, kOpen},
	{"g1", 2, kPlain, kOpen},
	{"g2", 2, kPlain, kOpen},
	{"g3", 2, kPlain, kOpen},
	{"t", 0, kSuper, kShut},
	{"t1", 1, kPlain, kOpen},
};

enum RemoveKind { BY_ITEM, BY_INDEX, RUN };

// One removal from kRemovalOutline, whose indexes run from 0 for s to 7 for t1. The indexes count
// the full list, hidden rows included.
struct RemoveCase {
	const char* name;
	RemoveKind kind;
	const char* item; // BY_ITEM; NULL for a row of no list
	int32 index; // BY_INDEX, RUN
	int32 count; // RUN
	bool removed;
	Names full;
	Names visible;
};

// A run is widened past its count while the following items are deeper than the shallowest item in
// it. RemoveItems(1, 2) covers c1 and c2, both of level 1, then takes g1 to g3 of level 2 and
// stops at t of level 0. RemoveItems(3, 2) covers g1 and g2, and g3 stays because it is of the
// same level. A count of 0 succeeds without removing anything, whereas 7 plus 2 reaches past the
// eight items and is refused.
const RemoveCase kRemoveCases[] = {
	{"a super-item goes with everything nested under it", BY_ITEM, "s", 0, 0, true,
		{"t", "t1"}, {"t"}},
	{"a nested super-item goes with its own items", BY_ITEM, "c2", 0, 0, true,
		{"s", "c1", "t", "t1"}, {"s", "c1", "t"}},
	{"a hidden item leaves the visible rows as they are", BY_ITEM, "t1", 0, 0, true,
		{"s", "c1", "c2", "g1", "g2", "g3", "t"},
		{"s", "c1", "c2", "g1", "g2", "g3", "t"}},
	{"a row of no list is refused", BY_ITEM, NULL, 0, 0, false,
		{"s", "c1", "c2", "g1", "g2", "g3", "t", "t1"},
		{"s", "c1", "c2", "g1", "g2", "g3", "t"}},
	{"by index the item goes with its nested items", BY_INDEX, NULL, 2, 0, true,
		{"s", "c1", "t", "t1"}, {"s", "c1", "t"}},
	{"by an index with no item nothing goes", BY_INDEX, NULL, 8, 0, false,
		{"s", "c1", "c2", "g1", "g2", "g3", "t", "t1"},
		{"s", "c1", "c2", "g1", "g2", "g3", "t"}},
	{"a run of one item takes along the items nested under it", RUN, NULL, 2, 1, true,
		{"s", "c1", "t", "t1"}, {"s", "c1", "t"}},
	{"a run reaches on over items deeper than its shallowest", RUN, NULL, 1, 2, true,
		{"s", "t", "t1"}, {"s", "t"}},
	{"a run inside a level keeps the items after it", RUN, NULL, 3, 2, true,
		{"s", "c1", "c2", "g3", "t", "t1"}, {"s", "c1", "c2", "g3", "t"}},
	{"a run of none removes nothing", RUN, NULL, 3, 0, true,
		{"s", "c1", "c2", "g1", "g2", "g3", "t", "t1"},
		{"s", "c1", "c2", "g1", "g2", "g3", "t"}},
	{"a run past the end is refused", RUN, NULL, 7, 2, false,
		{"s", "c1", "c2", "g1", "g2", "g3", "t", "t1"},
		{"s", "c1", "c2", "g1", "g2", "g3", "t"}},
	{"a negative count is refused", RUN, NULL, 1, -1, false,
		{"s", "c1", "c2", "g1", "g2", "g3", "t", "t1"},
		{"s", "c1", "c2", "g1", "g2", "g3", "t"}},
	{"a negative index is refused", RUN, NULL, -1, 2, false,
		{"s", "c1", "c2", "g1", "g2", "g3", "t", "t1"},
		{"s", "c1", "c2", "g1", "g2", "g3", "t"}},
};

TEST(TabulonOutline, RemovalTakesARunWithEverythingNestedUnderIt)
{
	for (const RemoveCase& test : kRemoveCases) {
		SCOPED_TRACE(test.name);
		ListAssembly assembly(true);
		Build(assembly, kRemovalOutline);
		Tabulon* list = assembly.list;
		RecordingItem stranger("stranger");

		bool result = false;
		switch (test.kind) {
			case BY_ITEM:
				result = list->RemoveItem(
					test.item != NULL ? assembly.Find(test.item) : &stranger);
				break;
			case BY_INDEX:
			{
				// Fetched before the removal, because afterwards another item may stand at that
				// index.
				BListItem* wanted = list->FullListItemAt(test.index);
				BListItem* removed = list->RemoveItem(test.index);
				// The item handed back must be the one that stood at the index, not one of the
				// rows nested under it.
				EXPECT_EQ(test.removed ? wanted : NULL, removed);
				result = removed != NULL;
				break;
			}
			case RUN:
				result = list->RemoveItems(test.index, test.count);
				break;
		}

		EXPECT_EQ(test.removed, result);
		EXPECT_EQ(test.full, FullNames(list));
		EXPECT_EQ(test.visible, VisibleNames(list));
		EXPECT_TRUE(list->CheckInvariants());
		// The removed rows still belong to the test: they are intact.
		for (const std::unique_ptr<RecordingItem>& row : assembly.rows) {
			EXPECT_FALSE(row->name.empty());
		}
	}
}

// The list only refers to its rows here, so emptying it must leave the eight rows held by the
// assembly in place.
TEST(TabulonOutline, MakeEmptyEmptiesBothListsAndKeepsTheRows)
{
	ListAssembly assembly(true);
	Build(assembly, kRemovalOutline);
	assembly.list->MakeEmpty();
	EXPECT_TRUE(assembly.list->FullListIsEmpty());
	EXPECT_EQ(0, assembly.list->CountItems());
	EXPECT_EQ(8u, assembly.rows.size());
	EXPECT_TRUE(assembly.list->CheckInvariants());
}

// Under s the count is c1, c2 and the three items below c2, which makes 5. As c2 is collapsed, its
// 3 shows that hidden items count too. A row of no list and NULL both give 0.
TEST(TabulonOutline, NumberOfSubitemsCountsEveryDepth)
{
	ListAssembly assembly(true);
	Build(assembly,
		{{"s", 0, kSuper, kOpen}, {"c1", 1, kPlain, kOpen}, {"c2", 1, kSuper, kShut},
			{"g1", 2, kPlain, kOpen}, {"g2", 2, kPlain, kOpen}, {"g3", 2, kPlain, kOpen},
			{"t", 0, kPlain, kOpen}});
	Tabulon* list = assembly.list;
	RecordingItem stranger("stranger");
	EXPECT_EQ(5, list->FullListNumberOfSubitems(assembly.Find("s")));
	EXPECT_EQ(3, list->FullListNumberOfSubitems(assembly.Find("c2")));
	EXPECT_EQ(0, list->FullListNumberOfSubitems(assembly.Find("t")));
	EXPECT_EQ(0, list->FullListNumberOfSubitems(&stranger));
	EXPECT_EQ(0, list->FullListNumberOfSubitems(NULL));
}

// #pragma mark - expanding and collapsing

enum TurnKind { EXPAND, COLLAPSE };

// One step of a sequence, with the visible rows expected right after it.
struct Turn {
	TurnKind kind;
	const char* item;
	Names visible; // afterwards
};

// The turns run in order on one list, so each starts from the state the previous one left.
struct TurnCase {
	const char* name;
	std::vector<RowSpec> outline;
	std::vector<Turn> turns;
};

// The hidden item's case shows that state and visibility are separate: expanding c under a
// collapsed s leaves only s visible, yet expanding s then shows c and g together. After both are
// collapsed, expanding s brings back c without g.
const TurnCase kTurnCases[] = {
	{"a collapsed sub-super-item shows only its own row",
		{{"s", 0, kSuper, kShut}, {"c", 1, kSuper, kShut}, {"g", 2, kPlain, kOpen},
			{"d", 1, kPlain, kOpen}},
		{{EXPAND, "s", {"s", "c", "d"}}, {EXPAND, "c", {"s", "c", "g", "d"}}}},
	{"collapsing and expanding again restores the rows exactly",
		{{"s", 0, kSuper, kOpen}, {"c1", 1, kSuper, kOpen}, {"g1", 2, kPlain, kOpen},
			{"c2", 1, kSuper, kShut}, {"g2", 2, kPlain, kOpen}, {"t", 0, kPlain, kOpen}},
		{{COLLAPSE, "s", {"s", "t"}}, {EXPAND, "s", {"s", "c1", "g1", "c2", "t"}}}},
	{"a hidden item only changes its state and shows it later",
		{{"s", 0, kSuper, kShut}, {"c", 1, kSuper, kShut}, {"g", 2, kPlain, kOpen}},
		{{EXPAND, "c", {"s"}}, {EXPAND, "s", {"s", "c", "g"}}, {COLLAPSE, "s", {"s"}},
			{COLLAPSE, "c", {"s"}}, {EXPAND, "s", {"s", "c"}}}},
	{"turning an item to the state it has changes nothing",
		{{"s", 0, kSuper, kOpen}, {"c", 1, kPlain, kOpen}},
		{{EXPAND, "s", {"s", "c"}}, {COLLAPSE, "s", {"s"}}, {COLLAPSE, "s", {"s"}}}},
	{"a nested expanded item shows its rows again after its super-item",
		{{"s", 0, kSuper, kOpen}, {"c", 1, kSuper, kOpen}, {"g", 2, kPlain, kOpen},
			{"t", 0, kSuper, kOpen}, {"t1", 1, kPlain, kOpen}},
		{{COLLAPSE, "c", {"s", "c", "t", "t1"}}, {COLLAPSE, "s", {"s", "t", "t1"}},
			{EXPAND, "s", {"s", "c", "t", "t1"}},
			{EXPAND, "c", {"s", "c", "g", "t", "t1"}}}},
};

TEST(TabulonOutline, ExpandAndCollapseKeepTheVisibleRowsInStep)
{
	for (const TurnCase& test : kTurnCases) {
		SCOPED_TRACE(test.name);
		ListAssembly assembly(true);
		Build(assembly, test.outline);
		// Taken once before the first turn, as turning may change what is visible but never the
		// outline itself.
		Names full = FullNames(assembly.list);
		for (size_t i = 0; i < test.turns.size(); i++) {
			const Turn& turn = test.turns[i];
			SCOPED_TRACE(i);
			RecordingItem* item = assembly.Find(turn.item);
			if (turn.kind == EXPAND)
				assembly.list->Expand(item);
			else
				assembly.list->Collapse(item);
			// The state must change even when the item is hidden and no visible row moves.
			EXPECT_EQ(turn.kind == EXPAND, item->IsExpanded());
			EXPECT_EQ(turn.visible, VisibleNames(assembly.list));
			EXPECT_EQ(full, FullNames(assembly.list));
			EXPECT_TRUE(assembly.list->CheckInvariants());
		}
	}
}

// Turning a plain item marks it as a super-item, although nothing is nested under it.
TEST(TabulonOutline, ExpandAndCollapseMakeAnItemASuperItem)
{
	for (TurnKind kind : {EXPAND, COLLAPSE}) {
		SCOPED_TRACE(kind == EXPAND ? "expand" : "collapse");
		ListAssembly assembly(true);
		// Collapse needs an expanded item, expand a collapsed one, to do anything.
		Build(assembly, {{"a", 0, kPlain, kind == COLLAPSE}});
		RecordingItem* a = assembly.Find("a");
		if (kind == EXPAND)
			assembly.list->Expand(a);
		else
			assembly.list->Collapse(a);
		EXPECT_TRUE(a->isSuperItem);
		EXPECT_EQ(kind == EXPAND, a->IsExpanded());
		// NULL must be accepted and leave the list consistent.
		assembly.list->Expand(NULL);
		assembly.list->Collapse(NULL);
		EXPECT_TRUE(assembly.list->CheckInvariants());
	}
}

// Without a hierarchy, rows go straight into the visible list: the full list stays empty, AddUnder
// has no outline to work on and is refused, and turning an item changes its state but no rows.
TEST(TabulonOutline, AFlatListPassesItemsStraightThrough)
{
	ListAssembly assembly(false);
	Tabulon* list = assembly.list;
	RecordingItem* a = assembly.Row("a", 0, true, true);
	RecordingItem* b = assembly.Row("b");
	ASSERT_TRUE(list->AddItem(a));
	// Index 0 puts b in front of a, so the order checked below is the reverse of the order of
	// adding.
	ASSERT_TRUE(list->AddItem(b, 0));
	EXPECT_FALSE(list->AddUnder(assembly.Row("c"), a));
	EXPECT_EQ(0, list->FullListCountItems());
	EXPECT_EQ(Names({"b", "a"}), VisibleNames(list));

	list->Collapse(a);
	EXPECT_FALSE(a->IsExpanded());
	list->Expand(b);
	EXPECT_TRUE(b->IsExpanded());
	EXPECT_TRUE(b->isSuperItem);
	EXPECT_EQ(Names({"b", "a"}), VisibleNames(list));

	// A bare 0 could also be read as a null item pointer, so the cast selects removal by index.
	EXPECT_EQ(b, list->RemoveItem((int32)0));
	EXPECT_TRUE(list->RemoveItem(a));
	EXPECT_EQ(0, list->CountItems());
	EXPECT_TRUE(list->CheckInvariants());
}

// #pragma mark - queries

int sVisits = 0;

// This form of callback gets no data pointer, so the count is kept in sVisits, which has to be set
// to 0 before a walk. Returning true ends the walk.
bool
CountAndStopAtSecond(TBNListItem*)
{
	return ++sVisits == 2;
}

// Carries the visited names through the data pointer, so this form of callback needs no shared
// counter.
struct VisitLog {
	std::vector<std::string> visited;
};

// Records the name before deciding, so the item that ends the walk is in the log as well.
bool
StopAtSecondWithData(TBNListItem* item, void* data)
{
	VisitLog* log = static_cast<VisitLog*>(data);
	log->visited.push_back(static_cast<RecordingItem*>(item)->name);
	return log->visited.size() == 2;
}

// Since s is collapsed, the visible rows are only s and t while the outline has four items. Row 1
// on screen and index 1 in the full list are thus different items, which exposes any mix-up of the
// two.
TEST(TabulonOutline, QueriesAnswerFromTheFullList)
{
	ListAssembly assembly(true);
	Build(assembly,
		{{"s", 0, kSuper, kShut}, {"c", 1, kSuper, kOpen}, {"g", 2, kPlain, kOpen},
			{"t", 0, kPlain, kOpen}});
	Tabulon* list = assembly.list;
	RecordingItem* s = assembly.Find("s");
	RecordingItem* c = assembly.Find("c");
	RecordingItem* g = assembly.Find("g");
	RecordingItem* t = assembly.Find("t");
	// Level 1 as c has, but in no list, so it must have no super-item and no index.
	RecordingItem stranger("stranger", 1);

	EXPECT_EQ(NULL, list->Superitem(s));
	EXPECT_EQ(s, list->Superitem(c));
	EXPECT_EQ(c, list->Superitem(g));
	EXPECT_EQ(NULL, list->Superitem(&stranger));
	EXPECT_EQ(NULL, list->Superitem(NULL));

	EXPECT_FALSE(list->IsExpanded(0));
	// Index 1 is c, which is expanded although its row is hidden, so the answer comes from the
	// full list. Indexes outside the list give false.
	EXPECT_TRUE(list->IsExpanded(1));
	EXPECT_FALSE(list->IsExpanded(4));
	EXPECT_FALSE(list->IsExpanded(-1));

	EXPECT_EQ(4, list->FullListCountItems());
	EXPECT_FALSE(list->FullListIsEmpty());
	EXPECT_EQ(s, list->FullListFirstItem());
	EXPECT_EQ(t, list->FullListLastItem());
	EXPECT_EQ(g, list->FullListItemAt(2));
	EXPECT_EQ(NULL, list->FullListItemAt(4));
	EXPECT_EQ(3, list->FullListIndexOf(t));
	EXPECT_EQ(-1, list->FullListIndexOf(&stranger));
	EXPECT_TRUE(list->FullListHasItem(g));
	EXPECT_FALSE(list->FullListHasItem(&stranger));

	// The second visible row is t, the fourth item of the outline.
	EXPECT_EQ(-1, list->FullListCurrentSelection());
	list->Select(1);
	EXPECT_EQ(3, list->FullListCurrentSelection());
	// The argument asks for the second selected row, and only one is selected.
	EXPECT_EQ(-1, list->FullListCurrentSelection(1));

	// The frame is that of visible row 1, which is t, so a point inside it must give full index 3
	// rather than 1.
	BRect second = list->ItemFrame(1);
	EXPECT_EQ(3, list->FullListIndexOf(BPoint(second.left + 1, second.top + 1)));
	EXPECT_EQ(0, list->FullListIndexOf(BPoint(1, 1)));
	// Fifty units below the last visible row there is no item to find.
	EXPECT_EQ(-1, list->FullListIndexOf(BPoint(1, second.bottom + 50)));
}

TEST(TabulonOutline, DoForEachStopsAfterTheFirstTrue)
{
	ListAssembly assembly(true);
	Build(assembly,
		{{"a", 0, kPlain, kOpen}, {"b", 0, kPlain, kOpen}, {"c", 0, kPlain, kOpen}});
	// The counter outlives a single test, so it is reset before the walk.
	sVisits = 0;
	assembly.list->FullListDoForEach(CountAndStopAtSecond);
	EXPECT_EQ(2, sVisits);
	VisitLog log;
	assembly.list->FullListDoForEach(StopAtSecondWithData, &log);
	EXPECT_EQ(Names({"a", "b"}), log.visited);
	// Without a function there is nothing to call.
	assembly.list->FullListDoForEach((bool (*)(TBNListItem*))NULL);
	assembly.list->FullListDoForEach((bool (*)(TBNListItem*, void*))NULL, &log);
}

// #pragma mark - on screen

rgb_color
PixelOfList(Tabulon* list, float x, float y)
{
	return harness::PixelIn(list, BPoint(x, y));
}

// A shown list with the expander and a name column, and a super-item with one
// sub-item, both drawn.
class TabulonOutlineOnScreen : public testing::Test {
protected:
	// Columns and rows are in place before the window is made, so its first drawing already
	// includes them. The expander goes in first and so has column index 0, which a later test uses
	// to hide it.
	TabulonOutlineOnScreen()
		: assembly(true),
		  list(assembly.list)
	{
		list->AddColumn(new TBNColumn(NULL, 20, TBN_EXPANDER_COLUMN, 20));
		list->AddColumn(new TBNColumn("Name", 120, 0, 4));
		top = assembly.Row("top", 0, true, true, kScreenRowHeight);
		child = assembly.Row("child", 1, false, true, kScreenRowHeight);
		list->AddItem(top);
		list->AddItem(child);
		window.reset(new ShownWindow(assembly));
		w = window->Window();
	}

	// Members are destroyed in reverse order, so the window goes before the assembly whose list it
	// shows. The constructor also needs the assembly first, because list is initialized from it.
	ListAssembly assembly;
	Tabulon* list;
	RecordingItem* top;
	RecordingItem* child;
	std::unique_ptr<ShownWindow> window;
	BWindow* w;
};

TEST_F(TabulonOutlineOnScreen, ExpandAndCollapseRedrawTheArrowAtOnce)
{
	// The lock is held to the end of the test, which keeps the window's own thread from drawing in
	// between. Any new entry in drawn must therefore come from the call under test.
	ASSERT_TRUE(w->Lock());
	BRect button = top->expanderButtonRect;
	// BRect widths leave out the last pixel, so 10 means 11 pixels across. The pixel offsets below
	// rely on that size.
	ASSERT_EQ(10, button.Width());
	// Pixel (3, 0) is the right arrow's upright edge; (0, 3) the down arrow's top.
	EXPECT_EQ(kCellFill, PixelOfList(list, button.left + 3, button.top));
	EXPECT_EQ(kBlack, PixelOfList(list, button.left, button.top + 3));
	// Taken as a base, so that one turn must add exactly one drawn cell and the second turn
	// exactly one more.
	size_t drawnBefore = top->drawn.size();

	list->Collapse(top);

	// Still locked: nothing but the list's own redraw can have drawn this.
	ASSERT_EQ(drawnBefore + 1, top->drawn.size());
	EXPECT_EQ(top->expanderColumnRect, top->drawn.back().cell);
	EXPECT_EQ(list->expanderColumn, top->drawn.back().column);
	EXPECT_TRUE(top->drawn.back().complete);
	EXPECT_EQ(kBlack, PixelOfList(list, button.left + 3, button.top));
	EXPECT_EQ(kCellFill, PixelOfList(list, button.left, button.top + 3));

	list->Expand(top);

	EXPECT_EQ(drawnBefore + 2, top->drawn.size());
	EXPECT_EQ(kCellFill, PixelOfList(list, button.left + 3, button.top));
	EXPECT_EQ(kBlack, PixelOfList(list, button.left, button.top + 3));
	EXPECT_TRUE(list->CheckInvariants());
	w->Unlock();
}

TEST_F(TabulonOutlineOnScreen, NoArrowIsRedrawnWithoutAShownExpanderOrForAHiddenRow)
{
	ASSERT_TRUE(w->Lock());
	// Collapsing top hides child, which is what makes it the hidden row of this test.
	list->Collapse(top);
	size_t childDrawn = child->drawn.size();
	// Marked as a super-item and still expanded, child really is turned by the next call; the
	// missing drawing is then due to its being hidden.
	child->isSuperItem = true;
	list->Collapse(child);
	EXPECT_EQ(childDrawn, child->drawn.size());

	// Column 0 is the expander, and hiding it has to reset expanderColumn to -1.
	list->ColumnAt(0)->SetShown(false);
	ASSERT_EQ(-1, list->expanderColumn);
	// Counted only after the column is hidden, so drawing caused by that change is not charged to
	// Expand.
	size_t topDrawn = top->drawn.size();
	list->Expand(top);
	EXPECT_EQ(topDrawn, top->drawn.size());
	// The expansion itself still has to work without an arrow: child is visible again.
	EXPECT_EQ(2, list->CountItems());
	w->Unlock();
}

TEST_F(TabulonOutlineOnScreen, APressOnTheArrowTurnsItAndKeepsTheSelection)
{
	ASSERT_TRUE(w->Lock());
	BRect button = top->expanderButtonRect;
	// Five units in from the left and top is the middle of the 11 pixel button. The point is
	// converted because it starts out in the list's coordinates.
	BPoint arrow = list->ConvertToWindow(BPoint(button.left + 5, button.top + 5));
	BRect row = list->ItemFrame(0);
	// An x of 60 lies beyond the 20 wide expander column, inside the name column of the same row.
	BPoint name = list->ConvertToWindow(BPoint(60, row.top + 5));
	// Released before the click, since the window's thread needs the lock to handle the press.
	w->Unlock();

	window->Click(arrow);

	ASSERT_TRUE(w->Lock());
	EXPECT_FALSE(top->IsExpanded());
	EXPECT_EQ(Names({"top"}), VisibleNames(list));
	// Nothing was selected before, so a press on the arrow that also selected its row would give 0
	// here.
	EXPECT_EQ(-1, list->CurrentSelection());
	w->Unlock();

	window->Click(name);

	ASSERT_TRUE(w->Lock());
	EXPECT_FALSE(top->IsExpanded());
	// The opposite holds for a press on the name: it selects the row and leaves top collapsed.
	EXPECT_EQ(0, list->CurrentSelection());
	EXPECT_TRUE(list->CheckInvariants());
	w->Unlock();
}

} // namespace
