// BList: index checks at every edge, the qsort contract, copies and the moving
// operations.
#include "TestHarness.h"

#include <List.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Checks BList by using addresses inside gItems as entries, so that a list of untyped pointers can
// be written and compared as a list of small indexes. ListOf turns indexes into a list and
// IndexesOf turns a list back into indexes; the integers in gItems are never read. The table rows
// each run one edit on a fresh list and compare both the answer and the whole contents, while the
// plain tests cover look-ups, sorting, copies, growth and iteration.
int gItems[8];

// The index must stay within 0 to 7, the bounds of gItems; GrowsPastManyBlocks keeps to this with
// i % 8.
void*
Item(int index)
{
	return &gItems[index];
}

BList
ListOf(std::initializer_list<int> indexes)
{
	BList list;
	for (int index : indexes)
		list.AddItem(Item(index));
	return list;
}

// An entry minus gItems is its position, so Item(5) gives 5. This holds only for entries made by
// Item, because pointers into different arrays cannot be subtracted.
std::vector<int>
IndexesOf(const BList& list)
{
	std::vector<int> indexes;
	for (int32 i = 0; i < list.CountItems(); i++)
		indexes.push_back((int*)list.ItemAt(i) - gItems);
	return indexes;
}

struct EditCase {
	const char* name;
	// Where the call returns a pointer, the lambda compares it and gives back the outcome.
	// RemovePastEndByIndex therefore expects true although the list refuses the index: true means
	// NULL came back.
	std::function<bool(BList&)> edit;
	bool result;
	// The full contents, so a refused edit is also shown to have left 0 1 2 alone.
	std::vector<int> after;
};

// Every row starts from the list 0 1 2.
const EditCase kEditCases[] = {
	{"AddAtFront", [](BList& l) { return l.AddItem(Item(5), 0); }, true, {5, 0, 1, 2}},
	{"AddAtCount", [](BList& l) { return l.AddItem(Item(5), 3); }, true, {0, 1, 2, 5}},
	{"AddPastCount", [](BList& l) { return l.AddItem(Item(5), 4); }, false, {0, 1, 2}},
	{"AddAtNegative", [](BList& l) { return l.AddItem(Item(5), -1); }, false, {0, 1, 2}},
	{"RemoveByPointer", [](BList& l) { return l.RemoveItem(Item(1)); }, true, {0, 2}},
	{"RemoveAbsentPointer", [](BList& l) { return l.RemoveItem(Item(6)); }, false,
		{0, 1, 2}},
	{"RemoveLastByIndex", [](BList& l) { return l.RemoveItem((int32)2) == Item(2); },
		true, {0, 1}},
	{"RemovePastEndByIndex", [](BList& l) { return l.RemoveItem((int32)3) == NULL; },
		true, {0, 1, 2}},
	{"RemoveItemsRun", [](BList& l) { return l.RemoveItems(1, 2); }, true, {0}},
	{"RemoveItemsNone", [](BList& l) { return l.RemoveItems(3, 0); }, true, {0, 1, 2}},
	{"RemoveItemsPastEnd", [](BList& l) { return l.RemoveItems(1, 3); }, false,
		{0, 1, 2}},
	{"RemoveItemsNegativeCount", [](BList& l) { return l.RemoveItems(0, -1); }, false,
		{0, 1, 2}},
	{"ReplaceInside", [](BList& l) { return l.ReplaceItem(1, Item(7)); }, true,
		{0, 7, 2}},
	{"ReplaceOutside", [](BList& l) { return l.ReplaceItem(3, Item(7)); }, false,
		{0, 1, 2}},
	{"ReplaceItemsByMore",
		[](BList& l) {
			// One entry goes out at index 1 and three come in, so the tail entry 2 moves from
			// index 2 to index 4.
			void* n[] = {Item(5), Item(6), Item(7)};
			return l.ReplaceItems(1, 1, n, 3);
		},
		true, {0, 5, 6, 7, 2}},
	{"ReplaceItemsByFewer",
		[](BList& l) {
			// The shrinking case: entries 0 and 1 make way for one, and 2 closes up to index 1.
			void* n[] = {Item(5)};
			return l.ReplaceItems(0, 2, n, 1);
		},
		true, {5, 2}},
	{"ReplaceItemsByNothing", [](BList& l) { return l.ReplaceItems(1, 2, NULL, 0); },
		true, {0}},
	{"ReplaceItemsAtEnd",
		[](BList& l) {
			// Index 3 equals the count and nothing is removed, so this is a plain append.
			void* n[] = {Item(5)};
			return l.ReplaceItems(3, 0, n, 1);
		},
		true, {0, 1, 2, 5}},
	{"ReplaceItemsPastEnd",
		[](BList& l) {
			// The range would cover indexes 2 and 3, but the last index is 2; the call must refuse
			// it whole rather than replace the part that exists.
			void* n[] = {Item(5)};
			return l.ReplaceItems(2, 2, n, 1);
		},
		false, {0, 1, 2}},
	{"ReplaceItemsWithoutItems", [](BList& l) { return l.ReplaceItems(0, 1, NULL, 1); },
		false, {0, 1, 2}},
	{"SwapEnds", [](BList& l) { return l.SwapItems(0, 2); }, true, {2, 1, 0}},
	{"SwapOutside", [](BList& l) { return l.SwapItems(0, 3); }, false, {0, 1, 2}},
	{"MoveForward", [](BList& l) { return l.MoveItem(0, 2); }, true, {1, 2, 0}},
	{"MoveBackward", [](BList& l) { return l.MoveItem(2, 0); }, true, {2, 0, 1}},
	{"MoveOutside", [](BList& l) { return l.MoveItem(1, 3); }, false, {0, 1, 2}},
	{"AddListInMiddle",
		[](BList& l) {
			// This list dies when the lambda returns. The entries added from it stay usable
			// because they point into gItems, not into the list.
			BList other = ListOf({5, 6});
			return l.AddList(&other, 1);
		},
		true, {0, 5, 6, 1, 2}},
	{"AddListPastEnd",
		[](BList& l) {
			BList other = ListOf({5});
			return l.AddList(&other, 4);
		},
		false, {0, 1, 2}},
	{"AddNullList", [](BList& l) { return l.AddList(NULL); }, false, {0, 1, 2}},
	{"AddListToItself", [](BList& l) { return l.AddList(&l, 1); }, true,
		{0, 0, 1, 2, 1, 2}},
	{"AddListToItselfAtEnd", [](BList& l) { return l.AddList(&l); }, true,
		{0, 1, 2, 0, 1, 2}},
};

class ListEditTest : public testing::TestWithParam<EditCase> { };

TEST_P(ListEditTest, ChangesTheListOnlyWhenItSucceeds)
{
	const EditCase& c = GetParam();
	// Built anew for each row, so no row sees the edits of another.
	BList list = ListOf({0, 1, 2});
	EXPECT_EQ(c.result, c.edit(list));
	EXPECT_EQ(c.after, IndexesOf(list));
}

INSTANTIATE_TEST_SUITE_P(Cases, ListEditTest, testing::ValuesIn(kEditCases),
	harness::CaseName());

TEST(ListTest, LookUpsOutsideTheListGiveNothing)
{
	BList list = ListOf({0, 1});
	EXPECT_EQ(NULL, list.ItemAt(-1));
	// Index 2 equals the count, the first one past the end.
	EXPECT_EQ(NULL, list.ItemAt(2));
	EXPECT_EQ(-1, list.IndexOf(Item(3)));
	EXPECT_EQ(1, list.IndexOf(Item(1)));
	EXPECT_FALSE(list.HasItem(Item(3)));
	EXPECT_TRUE(list.HasItem(Item(0)));

	BList empty;
	EXPECT_TRUE(empty.IsEmpty());
	EXPECT_EQ(NULL, empty.FirstItem());
	EXPECT_EQ(NULL, empty.LastItem());
	// The cast makes the argument an exact match for the index overload; a bare 0 is also a null
	// pointer constant.
	EXPECT_EQ(NULL, empty.RemoveItem((int32)0));
	// Removing no entries at index 0 succeeds even here, where index 0 holds nothing.
	EXPECT_TRUE(empty.RemoveItems(0, 0));
	// With no entries there is nothing to compare, so a missing comparison function must do no
	// harm.
	empty.SortItems(NULL);
	EXPECT_EQ(0, empty.CountItems());
}

int
CompareByTarget(const void* a, const void* b)
{
	// The comparison receives pointers to the entries, not the entries.
	int left = **(int* const*)a;
	int right = **(int* const*)b;
	// Plain subtraction orders correctly here because the values are 10, 20 and 30, far from any
	// overflow.
	return left - right;
}

TEST(ListTest, SortPassesPointersToTheEntries)
{
	int values[] = {30, 10, 20};
	BList list;
	// Iterates by reference: the address of a by-value loop variable would not be that of an array
	// element.
	for (int& value : values)
		list.AddItem(&value);
	list.SortItems(CompareByTarget);
	EXPECT_EQ(&values[1], list.ItemAt(0));
	EXPECT_EQ(&values[2], list.ItemAt(1));
	EXPECT_EQ(&values[0], list.ItemAt(2));
}

TEST(ListTest, CopiesAreIndependent)
{
	BList original = ListOf({0, 1, 2});
	BList copy(original);
	BList assigned;
	// Gives the target something to lose, so the assignment has to replace the contents and not
	// append to them.
	assigned.AddItem(Item(7));
	assigned = original;
	// Changes the source after both copies were taken; storage shared with either copy would show
	// in the checks below.
	original.RemoveItem((int32)0);
	EXPECT_EQ((std::vector<int> {0, 1, 2}), IndexesOf(copy));
	EXPECT_EQ((std::vector<int> {0, 1, 2}), IndexesOf(assigned));
	// Self-assignment must not empty the list before copying from it.
	assigned = assigned;
	EXPECT_EQ(3, assigned.CountItems());
}

TEST(ListTest, GrowsPastManyBlocks)
{
	// Zero and a negative block size are included because the list must still grow with them.
	for (int32 blockSize : {1, 3, 0, -5}) {
		BList list(blockSize);
		// Inserting at i / 2 shifts the upper half each time, so growth and moving are exercised
		// together. The index never passes the count: the last insertion goes to 499 with 999
		// entries present.
		for (int i = 0; i < 1000; i++)
			ASSERT_TRUE(list.AddItem(Item(i % 8), i / 2));
		EXPECT_EQ(1000, list.CountItems());
		// An emptied list must accept entries again, which the last check of the loop confirms.
		list.MakeEmpty();
		EXPECT_EQ(0, list.CountItems());
		EXPECT_TRUE(list.AddItem(Item(1)));
	}
}

TEST(ListTest, DoForEachStopsWhenTheFunctionSaysSo)
{
	BList list = ListOf({0, 1, 2, 3});
	std::vector<int> seen;
	// The function records the entry before answering, so the entry that stops the walk is in the
	// result: 0 and 1 are seen, 2 and 3 are not.
	list.DoForEach(
		[](void* item, void* data) {
			std::vector<int>* seen = (std::vector<int>*)data;
			seen->push_back((int*)item - gItems);
			return item == Item(1);
		},
		&seen);
	EXPECT_EQ((std::vector<int> {0, 1}), seen);

	// Static, so that the lambda can reach it without a capture. It is set to zero separately
	// because a static initializer would run only once if the test were repeated in one process.
	static int count;
	count = 0;
	list.DoForEach([](void*) {
		count++;
		return false;
	});
	EXPECT_EQ(4, count);
}

} // namespace
