// The protected operations a subclass of the list builds on: the unchecked
// insertions and emptying do what the public operations do, and the two steps of
// the outline's sort (a level sorted on its own, a segment sorted into a list of a
// subclass's) give what the whole sort gives, leaving the list as it was.
#include "TabulonFixtures.h"

using namespace tabulon_test;

namespace {

typedef std::vector<std::string> NameList;

const int32 kKey = 0;

struct Entry {
	const char* name;
	uint32 level;
	bool superitem;
	int value;
};

// An outline with ties, nesting two deep and a collapsed super-item:
//   c(2) [ z(1), y(1) [ q(0), p(0) ], x(0) ], a(1), b(0) [ n(1), m(1) ]
const Entry kOutline[] = {
	{"c", 0, true, 2},
	{"z", 1, false, 1},
	{"y", 1, true, 1},
	{"q", 2, false, 0},
	{"p", 2, false, 0},
	{"x", 1, false, 0},
	{"a", 0, false, 1},
	{"b", 0, true, 0},
	{"n", 1, false, 1},
	{"m", 1, false, 1},
};

class SubclassOperations : public ::testing::Test {
protected:
	SubclassOperations()
		: assembly(true),
		  list(assembly.list)
	{
		list->AddColumn(new TBNColumn("key", 40, TBN_SORTABLE, 4));
		list->SetSortFunction(RecordingSort);
		for (const Entry& entry : kOutline) {
			RecordingItem* row =
				assembly.Row(entry.name, entry.level, entry.superitem, entry.level == 0);
			row->values[kKey] = entry.value;
			EXPECT_TRUE(list->AddItem(row));
		}
	}

	// The keys set without sorting, as a subclass might before sorting itself.
	void SetKey()
	{
		TBNColumn* column = list->ColumnAt(kKey);
		column->sortMode = TBN_SORT_ASCENDING;
		list->sortKeys.AddItem(column);
	}

	ListAssembly assembly;
	CountingTabulon* list;
};

TEST_F(SubclassOperations, SortItemsInThisLevelSortsTheLevelAndLeavesTheList)
{
	SetKey();
	NameList before = FullNames(list);
	struct Level {
		int32 start;
		NameList sorted;
	};
	// Equal rows keep the order the exchange sort gives them.
	const Level kLevels[] = {
		{0, {"b", "a", "c"}},
		{1, {"x", "y", "z"}},
		{3, {"q", "p"}},
		{8, {"n", "m"}},
		{5, {"x"}},
	};
	for (const Level& level : kLevels) {
		SCOPED_TRACE(level.start);
		std::unique_ptr<BList> sorted(list->SortItemsInThisLevel(level.start));
		ASSERT_NE(nullptr, sorted.get());
		EXPECT_EQ(level.sorted, Names(*sorted));
	}
	std::unique_ptr<BList> outside(
		list->SortItemsInThisLevel(list->FullListCountItems()));
	ASSERT_NE(nullptr, outside.get());
	EXPECT_TRUE(outside->IsEmpty());
	EXPECT_EQ(before, FullNames(list));
	EXPECT_TRUE(list->CheckInvariants());
}

TEST_F(SubclassOperations, SortFullListSegmentWritesTheSortedSubtreeAtThePosition)
{
	SetKey();
	NameList before = FullNames(list);
	RecordingItem first("first");
	RecordingItem last("last");
	struct Segment {
		int32 start;
		NameList sorted;
	};
	const Segment kSegments[] = {
		{0, {"b", "n", "m", "a", "c", "x", "y", "q", "p", "z"}},
		{1, {"x", "y", "q", "p", "z"}},
		{8, {"n", "m"}},
	};
	for (const Segment& segment : kSegments) {
		SCOPED_TRACE(segment.start);
		BList output;
		output.AddItem(&first);
		output.AddItem(&last);
		list->SortFullListSegment(segment.start, 1, &output);
		NameList expected = segment.sorted;
		expected.insert(expected.begin(), "first");
		expected.push_back("last");
		EXPECT_EQ(expected, Names(output));
	}
	BList untouched;
	list->SortFullListSegment(-1, 0, &untouched);
	list->SortFullListSegment(list->FullListCountItems(), 0, &untouched);
	EXPECT_TRUE(untouched.IsEmpty());
	EXPECT_EQ(before, FullNames(list));

	// The whole outline's segment is what the list's own sort leaves.
	BList whole;
	list->SortFullListSegment(0, 0, &whole);
	list->SortItems();
	EXPECT_EQ(Names(whole), FullNames(list));
	EXPECT_TRUE(list->CheckInvariants());
}

TEST_F(SubclassOperations, UncheckedInsertionsAndEmptyingActAsThePublicOnes)
{
	RecordingItem* single = assembly.Row("single", 1);
	ASSERT_TRUE(list->AddItemPrivate(single, 1));
	EXPECT_EQ(1, list->FullListIndexOf(single));
	EXPECT_EQ(list->FullListItemAt(0), list->Superitem(single));
	EXPECT_TRUE(list->CheckInvariants());
	EXPECT_FALSE(
		list->AddItemPrivate(assembly.Row("far"), list->FullListCountItems() + 1));
	EXPECT_TRUE(list->CheckInvariants());

	BList block;
	block.AddItem(assembly.Row("one"));
	block.AddItem(assembly.Row("two", 1));
	int32 end = list->FullListCountItems();
	ASSERT_TRUE(list->AddListPrivate(&block, end));
	EXPECT_EQ("one", FullNames(list)[end]);
	EXPECT_EQ("two", FullNames(list)[end + 1]);
	EXPECT_EQ(list->FullListItemAt(end), list->Superitem(list->FullListItemAt(end + 1)));
	EXPECT_FALSE(list->AddListPrivate(NULL, 0));
	EXPECT_TRUE(list->CheckInvariants());

	list->MakeEmptyPrivate();
	EXPECT_TRUE(list->FullListIsEmpty());
	EXPECT_EQ(0, list->CountItems());
	EXPECT_EQ(-1, list->FullListIndexOf(single));
	EXPECT_TRUE(list->CheckInvariants());
}

} // namespace
