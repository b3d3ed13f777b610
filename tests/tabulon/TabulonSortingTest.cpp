// Sorting: the key and mode operations with their nested calls (SortingChanged
// counts, which comparisons the sort function sees), the level-by-level exchange
// sort of an outline, the plain sort of a flat list, and the comparison contracts.
#include "TabulonFixtures.h"

#include <limits.h>

using namespace tabulon_test;

namespace {

typedef std::vector<std::string> Names;

// Creation indexes of the columns of every list here.
const int32 kA = 0; // sortable
const int32 kB = 1; // sortable
const int32 kN = 2; // not sortable

// A value the mode type can hold that is none of the sort modes.
const TBNSortMode kNoSortMode = (TBNSortMode)3;

// The order of these calls gives the columns their creation indexes, so it has to match kA, kB and
// kN. N is made without TBN_SORTABLE, which lets the cases below check that a column that cannot
// be a key is refused.
void
AddSortColumns(Tabulon* list)
{
	ASSERT_TRUE(list->AddColumn(new TBNColumn("A", 40, TBN_SORTABLE, 4)));
	ASSERT_TRUE(list->AddColumn(new TBNColumn("B", 50, TBN_SORTABLE, 4)));
	ASSERT_TRUE(list->AddColumn(new TBNColumn("N", 60, 0, 4)));
}

// One row of a case. The values a and b are what RecordingSort compares for columns A and B, and
// level is the depth in an outline, 0 at the top.
struct RowValues {
	const char* name;
	uint32 level;
	bool superitem;
	bool expanded;
	int a;
	int b;
};

// Rows go in as listed, and an outline reads its nesting from that order: a row of level 1 belongs
// to the super-item of level 0 before it. Names must differ within a list, because the tests find
// rows again by name.
void
AddRows(ListAssembly& assembly, const std::vector<RowValues>& rows)
{
	for (const RowValues& entry : rows) {
		RecordingItem* row =
			assembly.Row(entry.name, entry.level, entry.superitem, entry.expanded);
		row->values[kA] = entry.a;
		row->values[kB] = entry.b;
		ASSERT_TRUE(assembly.list->AddItem(row));
	}
}

// A key as the tests write it: a column's creation index and its mode. The comparison operator
// lets EXPECT_EQ compare whole vectors of keys, so a difference in order, mode or number fails.
struct Key {
	int32 column;
	TBNSortMode mode;

	bool operator==(const Key& other) const
	{
		return column == other.column && mode == other.mode;
	}
};

// GoogleTest finds this operator through the namespace of Key and uses it to print the keys when
// an expectation fails, so the two must stay in the same namespace.
std::ostream&
operator<<(std::ostream& stream, const Key& key)
{
	return stream << "(" << key.column << ", " << key.mode << ")";
}

std::vector<Key>
Keys(const Tabulon* list)
{
	int32 indexes[8];
	TBNSortMode modes[8];
	// Sorting is told no array size, so the arrays must have room for all the keys a list can
	// have. AddSortColumns makes three columns, well within eight.
	int32 count = list->Sorting(indexes, modes);
	std::vector<Key> keys;
	for (int32 i = 0; i < count; i++)
		keys.push_back(Key {indexes[i], modes[i]});
	return keys;
}

// Sets keys straight in the members, as a starting state.
void
PresetKeys(Tabulon* list, const std::vector<Key>& keys)
{
	// Writing the members directly neither reports nor sorts, so a test that starts here counts
	// just what its operation does. Columns dropped from the key list would keep their sortMode,
	// so this suits a list whose columns have no modes yet.
	list->sortKeys.MakeEmpty();
	for (const Key& key : keys) {
		TBNColumn* column = list->ColumnAt(key.column);
		// The key list holds only columns; a key's mode lives in the column itself, so both have
		// to be set for a consistent state.
		column->sortMode = key.mode;
		list->sortKeys.AddItem(column);
	}
}

// #pragma mark - the key and mode operations

struct KeyCase {
	const char* name;
	// Keys put in place by PresetKeys, the most significant first, before the operation runs.
	std::vector<Key> start;
	std::function<void(Tabulon*)> operation;
	std::vector<Key> keys;
	// The exact number of SortingChanged reports, those of nested calls included, so a change in
	// how the operations call each other shows here.
	int32 sortingChanged;
	bool sorts; // the sort function is called
};

// A column without a mode costs one report more: SetSortKey and AddSortKey first make it
// ascending, which reports, and then report for themselves, 2 in all. With a mode already in place
// their own report is the only one. The SetSorting counts follow as 1 for emptying the keys and 3
// for each column accepted.
const KeyCase kKeyCases[] = {
	{"SetSortKey on a column without a mode makes it an ascending key", {},
		[](Tabulon* l) { l->SetSortKey(kA); }, {{kA, TBN_SORT_ASCENDING}}, 2, true},
	{"SetSortKey on the first key keeps every key and still reports",
		{{kA, TBN_SORT_ASCENDING}, {kB, TBN_SORT_DESCENDING}},
		[](Tabulon* l) { l->SetSortKey(kA); },
		{{kA, TBN_SORT_ASCENDING}, {kB, TBN_SORT_DESCENDING}}, 1, false},
	{"SetSortKey on the second key makes it the only key",
		{{kA, TBN_SORT_ASCENDING}, {kB, TBN_SORT_DESCENDING}},
		[](Tabulon* l) { l->SetSortKey(kB); }, {{kB, TBN_SORT_DESCENDING}}, 1, true},
	{"SetSortKey with a negative index empties the keys without sorting",
		{{kA, TBN_SORT_ASCENDING}}, [](Tabulon* l) { l->SetSortKey(-1); }, {}, 1, false},
	{"AddSortKey appends a least significant key", {{kA, TBN_SORT_ASCENDING}},
		[](Tabulon* l) { l->AddSortKey(kB); },
		{{kA, TBN_SORT_ASCENDING}, {kB, TBN_SORT_ASCENDING}}, 2, true},
	{"AddSortKey keeps a descending mode", {{kA, TBN_SORT_ASCENDING}},
		[](Tabulon* l) {
			// The mode is written straight into the column, so it brings no report of its own.
			// AddSortKey then finds a mode and need not set one, which is why this case expects 1
			// report and the one above it 2.
			l->ColumnAt(kB)->sortMode = TBN_SORT_DESCENDING;
			l->AddSortKey(kB);
		},
		{{kA, TBN_SORT_ASCENDING}, {kB, TBN_SORT_DESCENDING}}, 1, true},
	{"AddSortKey on a key only reports", {{kA, TBN_SORT_ASCENDING}},
		[](Tabulon* l) { l->AddSortKey(kA); }, {{kA, TBN_SORT_ASCENDING}}, 1, false},
	{"AddSortKey with a negative index only reports", {{kA, TBN_SORT_ASCENDING}},
		[](Tabulon* l) { l->AddSortKey(-1); }, {{kA, TBN_SORT_ASCENDING}}, 1, false},
	{"ReverseSortMode steps ascending to descending", {{kA, TBN_SORT_ASCENDING}},
		[](Tabulon* l) { l->ReverseSortMode(kA); }, {{kA, TBN_SORT_DESCENDING}}, 1, true},
	{"ReverseSortMode steps descending to none, out of the keys",
		{{kA, TBN_SORT_DESCENDING}, {kB, TBN_SORT_ASCENDING}},
		[](Tabulon* l) { l->ReverseSortMode(kA); }, {{kB, TBN_SORT_ASCENDING}}, 1, true},
	{"ReverseSortMode on a column without a mode only stores ascending", {},
		[](Tabulon* l) { l->ReverseSortMode(kA); }, {}, 1, false},
	{"SetSortMode to none takes a key out and sorts by the rest",
		{{kA, TBN_SORT_ASCENDING}, {kB, TBN_SORT_ASCENDING}},
		[](Tabulon* l) { l->SetSortMode(kA, TBN_SORT_NONE); }, {{kB, TBN_SORT_ASCENDING}},
		1, true},
	{"SetSortMode with the mode the column has only reports", {{kA, TBN_SORT_ASCENDING}},
		[](Tabulon* l) { l->SetSortMode(kA, TBN_SORT_ASCENDING); },
		{{kA, TBN_SORT_ASCENDING}}, 1, false},
	{"a mode that is no sort mode is refused", {{kA, TBN_SORT_ASCENDING}},
		[](Tabulon* l) { l->SetSortMode(kA, kNoSortMode); }, {{kA, TBN_SORT_ASCENDING}},
		0, false},
	{"SetSorting sets the keys and modes in order", {{kA, TBN_SORT_DESCENDING}},
		[](Tabulon* l) {
			// Seven reports: 1 for emptying the keys, then 3 for B and 3 for A. Each column has no
			// mode when it is added, so adding it gives 2, and setting the requested mode gives 1
			// more. A's mode is cleared by hand for this; with its descending mode kept, adding A
			// would report only once.
			int32 indexes[] = {kB, kA};
			TBNSortMode modes[] = {TBN_SORT_DESCENDING, TBN_SORT_ASCENDING};
			l->ColumnAt(kA)->sortMode = TBN_SORT_NONE;
			l->SetSorting(2, indexes, modes);
		},
		{{kB, TBN_SORT_DESCENDING}, {kA, TBN_SORT_ASCENDING}}, 7, true},
	{"SetSorting with mode none takes its column out again", {},
		[](Tabulon* l) {
			// A is first added as an ascending key, which sorts and gives 2 reports, and then set
			// to none, which takes it out with 1 more. With the 1 for emptying the keys that makes
			// 4, and a sort is seen although no key is left.
			int32 indexes[] = {kA};
			TBNSortMode modes[] = {TBN_SORT_NONE};
			l->SetSorting(1, indexes, modes);
		},
		{}, 4, true},
	{"SetSorting passes over a column that cannot be a key", {},
		[](Tabulon* l) {
			// The refused column N adds no report and does not stop the call: 1 for emptying the
			// keys, 3 for A and 0 for N make 4.
			int32 indexes[] = {kA, kN};
			TBNSortMode modes[] = {TBN_SORT_ASCENDING, TBN_SORT_ASCENDING};
			l->SetSorting(2, indexes, modes);
		},
		{{kA, TBN_SORT_ASCENDING}}, 4, true},
	{"SetSorting of none empties the keys", {{kA, TBN_SORT_ASCENDING}},
		[](Tabulon* l) { l->SetSorting(0, NULL, NULL); }, {}, 1, false},
	{"SetSorting without arrays does nothing", {{kA, TBN_SORT_ASCENDING}},
		[](Tabulon* l) { l->SetSorting(2, NULL, NULL); }, {{kA, TBN_SORT_ASCENDING}}, 0,
		false},
	{"SetSorting with a negative count does nothing", {{kA, TBN_SORT_ASCENDING}},
		[](Tabulon* l) {
			// The arrays are valid here, so it is the count alone that is refused. A negative
			// count is not taken as zero, which would empty the keys and report once.
			int32 indexes[] = {kB};
			TBNSortMode modes[] = {TBN_SORT_ASCENDING};
			l->SetSorting(-1, indexes, modes);
		},
		{{kA, TBN_SORT_ASCENDING}}, 0, false},
	{"SetSortKey leaves a column that cannot be a key alone", {},
		[](Tabulon* l) { l->SetSortKey(kN); }, {}, 0, false},
	{"AddSortKey leaves a column that cannot be a key alone", {},
		[](Tabulon* l) { l->AddSortKey(kN); }, {}, 0, false},
	{"SetSortMode leaves a column that cannot be a key alone", {},
		[](Tabulon* l) { l->SetSortMode(kN, TBN_SORT_ASCENDING); }, {}, 0, false},
	{"ReverseSortMode leaves a column that cannot be a key alone", {},
		[](Tabulon* l) { l->ReverseSortMode(kN); }, {}, 0, false},
	{"an index that names no column is left alone", {{kA, TBN_SORT_ASCENDING}},
		[](Tabulon* l) {
			// Five calls together must give no report. For SetSortMode, -1 is just another index
			// without a column, while SetSortKey takes -1 as a request to empty the keys and
			// AddSortKey still reports for it.
			l->SetSortKey(9);
			l->AddSortKey(9);
			l->SetSortMode(9, TBN_SORT_ASCENDING);
			l->SetSortMode(-1, TBN_SORT_ASCENDING);
			l->ReverseSortMode(9);
		},
		{{kA, TBN_SORT_ASCENDING}}, 0, false},
};

// Each case runs on a new flat list and a new outline, because keys, modes and the report count
// stay with the list. The operations must behave the same in both kinds.
TEST(TabulonSorting, KeyAndModeOperationsChangeKeysSortAndReport)
{
	for (bool hierarchical : {false, true}) {
		for (const KeyCase& test : kKeyCases) {
			SCOPED_TRACE(test.name);
			SCOPED_TRACE(hierarchical ? "hierarchical" : "flat");
			ListAssembly assembly(hierarchical);
			CountingTabulon* list = assembly.list;
			AddSortColumns(list);
			AddRows(assembly,
				{{"x", 0, false, true, 3, 1}, {"y", 0, false, true, 1, 2},
					{"z", 0, false, true, 2, 3}});
			list->SetSortFunction(RecordingSort);
			PresetKeys(list, test.start);
			// The record of calls is shared by all lists, so what earlier cases left in it has to
			// go before the operation.
			SortCalls().clear();

			test.operation(list);

			EXPECT_EQ(test.keys, Keys(list));
			EXPECT_EQ(test.sortingChanged, list->sortingChanged);
			// A sort is seen only through its calls of the sort function. Three rows are enough
			// for a sort with a key to need at least one comparison.
			EXPECT_EQ(test.sorts, !SortCalls().empty());
			// A refused operation must not leave a mode behind on N, even when it leaves the keys
			// alone.
			EXPECT_EQ(TBN_SORT_NONE, list->ColumnAt(kN)->sortMode);
			EXPECT_TRUE(list->CheckInvariants());
		}
	}
}

TEST(TabulonSorting, SetSortKeyAsksOnlyTheKeyColumnAndOrdersTheRows)
{
	ListAssembly assembly(true);
	CountingTabulon* list = assembly.list;
	AddSortColumns(list);
	AddRows(assembly,
		{{"x", 0, false, true, 3, 0}, {"y", 0, false, true, 1, 0},
			{"z", 0, false, true, 2, 0}});
	list->SetSortFunction(RecordingSort);
	SortCalls().clear();

	// The column has no mode, so the key's mode is set first (which sorts), and
	// then the key sorts once more.
	list->SetSortKey(kA);

	// Without this the loop below would pass on an empty record and prove nothing.
	ASSERT_FALSE(SortCalls().empty());
	for (const SortCall& call : SortCalls()) {
		EXPECT_EQ(kA, call.column);
		// The calls are recorded by row name and the names differ, so this says that no row is
		// compared with itself.
		EXPECT_NE(call.first, call.second);
	}
	// The values 3, 1, 2 of x, y, z give y, z, x. The full list and the visible rows are checked
	// separately, since an outline keeps both and a sort has to bring them into the same order.
	EXPECT_EQ(Names({"y", "z", "x"}), FullNames(list));
	EXPECT_EQ(Names({"y", "z", "x"}), VisibleNames(list));
	EXPECT_EQ(2, list->sortingChanged);
}

// Both kinds of list must stop at the first key that decides. By A the rows fall into r2 and r4
// with 0, r1 and r3 with 1, and r5 with 2. B, descending, puts r4 (7) before r2 (3) and r3 (9)
// before r1 (5), which gives r4, r2, r3, r1, r5.
TEST(TabulonSorting, AKeyIsAskedOnlyWhenTheMoreSignificantKeysFoundTheRowsEqual)
{
	for (bool hierarchical : {false, true}) {
		SCOPED_TRACE(hierarchical ? "hierarchical" : "flat");
		ListAssembly assembly(hierarchical);
		AddSortColumns(assembly.list);
		AddRows(assembly,
			{{"r1", 0, false, true, 1, 5}, {"r2", 0, false, true, 0, 3},
				{"r3", 0, false, true, 1, 9}, {"r4", 0, false, true, 0, 7},
				{"r5", 0, false, true, 2, 1}});
		assembly.list->SetSortFunction(RecordingSort);
		PresetKeys(assembly.list, {{kA, TBN_SORT_ASCENDING}, {kB, TBN_SORT_DESCENDING}});
		SortCalls().clear();

		assembly.list->SortItems();

		// Each pair is asked on A first; on B right after, and only when A was even.
		const std::vector<SortCall>& calls = SortCalls();
		ASSERT_FALSE(calls.empty());
		for (size_t c = 0; c < calls.size(); c++) {
			const SortCall& call = calls[c];
			int aFirst = assembly.Find(call.first)->values[kA];
			int aSecond = assembly.Find(call.second)->values[kA];
			if (call.column == kA) {
				bool next = c + 1 < calls.size() && calls[c + 1].column == kB;
				// This fails both ways: when B is asked although A decided, and when A tied but B
				// was not asked. The last call has no successor, so it counts as not followed by
				// B.
				EXPECT_EQ(aFirst == aSecond, next) << call.first << call.second;
			} else {
				ASSERT_EQ(kB, call.column);
				// A fatal check, because the index c - 1 below would wrap round at 0.
				ASSERT_GT(c, 0u);
				// A call for B must belong to the pair just asked on A, with the two rows in the
				// same order; otherwise the result for one pair could decide another.
				EXPECT_EQ(kA, calls[c - 1].column);
				EXPECT_EQ(calls[c - 1].first, call.first);
				EXPECT_EQ(calls[c - 1].second, call.second);
				EXPECT_EQ(aFirst, aSecond);
			}
		}
		EXPECT_EQ(Names({"r4", "r2", "r3", "r1", "r5"}), VisibleNames(assembly.list));
	}
}

TEST(TabulonSorting, TheSortFunctionGetsTheCreationIndexAfterAMove)
{
	for (bool hierarchical : {false, true}) {
		SCOPED_TRACE(hierarchical ? "hierarchical" : "flat");
		ListAssembly assembly(hierarchical);
		AddSortColumns(assembly.list);
		// A is 0 in both rows, so only B, 2 against 1, can put y before x.
		AddRows(assembly, {{"x", 0, false, true, 0, 2}, {"y", 0, false, true, 0, 1}});
		int32 order[] = {2, 1, 0};
		ASSERT_TRUE(assembly.list->SetDisplayOrder(order));
		assembly.list->SetSortFunction(RecordingSort);
		SortCalls().clear();

		assembly.list->SetSortKey(kB);

		ASSERT_FALSE(SortCalls().empty());
		for (const SortCall& call : SortCalls()) {
			EXPECT_EQ(kB, call.column);
		}
		EXPECT_EQ(Names({"y", "x"}), VisibleNames(assembly.list));
	}
}

// #pragma mark - what the sorts give

struct OrderCase {
	const char* name;
	std::vector<RowValues> rows;
	std::vector<Key> keys;
	// At 1000, a difference of 1 reaches the list as 1000, which shows that only the sign of a
	// result counts for the order.
	int scale; // multiplies every comparison's result
	// All items, those under a collapsed super-item included; visible leaves those out.
	Names full; // hierarchical list
	Names visible; // hierarchical list
	Names flat; // the same rows, levels ignored, in a flat list; empty: not tried
};

// The case of equal siblings tells the two sorts apart. The exchange sort holds B1 in the first
// place against the later rows: B2 ties and stays, A is smaller and changes places with B1, giving
// A, B2, B1. The next place compares B2 with B1, a tie, and nothing moves. A stable sort would
// give A, B1, B2, so no flat order is listed there. In the nested case t1 with 5 stays under t,
// because values are compared among siblings only.
const OrderCase kOrderCases[] = {
	{"ties on the first key are ordered by a descending second key",
		{{"r1", 0, false, true, 1, 5}, {"r2", 0, false, true, 0, 3},
			{"r3", 0, false, true, 1, 9}, {"r4", 0, false, true, 0, 7}},
		{{kA, TBN_SORT_ASCENDING}, {kB, TBN_SORT_DESCENDING}}, 1,
		{"r4", "r2", "r3", "r1"}, {"r4", "r2", "r3", "r1"}, {"r4", "r2", "r3", "r1"}},
	{"the size of a comparison's result does not matter",
		{{"r1", 0, false, true, 1, 5}, {"r2", 0, false, true, 0, 3},
			{"r3", 0, false, true, 1, 9}, {"r4", 0, false, true, 0, 7}},
		{{kA, TBN_SORT_DESCENDING}, {kB, TBN_SORT_ASCENDING}}, 1000,
		{"r1", "r3", "r2", "r4"}, {"r1", "r3", "r2", "r4"}, {"r1", "r3", "r2", "r4"}},
	{"equal siblings may change places: B1, B2, A become A, B2, B1",
		{{"B1", 0, false, true, 1, 0}, {"B2", 0, false, true, 1, 0},
			{"A", 0, false, true, 0, 0}},
		{{kA, TBN_SORT_ASCENDING}}, 1, {"A", "B2", "B1"}, {"A", "B2", "B1"}, {}},
	{"nested items stay under their super-item and are sorted among themselves",
		{{"s", 0, true, true, 2, 0}, {"s2", 1, false, true, 2, 0},
			{"s1", 1, true, true, 1, 0}, {"s1b", 2, false, true, 9, 0},
			{"s1a", 2, false, true, 8, 0}, {"t", 0, true, true, 1, 0},
			{"t1", 1, false, true, 5, 0}},
		{{kA, TBN_SORT_ASCENDING}}, 1, {"t", "t1", "s", "s1", "s1a", "s1b", "s2"},
		{"t", "t1", "s", "s1", "s1a", "s1b", "s2"}, {}},
	{"items under a collapsed super-item are sorted too",
		{{"s", 0, true, false, 1, 0}, {"c", 1, false, true, 3, 0},
			{"b", 1, false, true, 2, 0}, {"a", 1, false, true, 1, 0},
			{"t", 0, false, true, 0, 0}},
		{{kA, TBN_SORT_ASCENDING}}, 1, {"t", "s", "a", "b", "c"}, {"t", "s"}, {}},
};

TEST(TabulonSorting, SortsOrderEachLevelByTheKeys)
{
	for (const OrderCase& test : kOrderCases) {
		SCOPED_TRACE(test.name);
		// The scale is shared by all tests, so it is set for the case and put back to 1 at the end
		// of the loop. An early return between the two would leave it changed for the tests that
		// follow.
		SortScale() = test.scale;
		{
			ListAssembly assembly(true);
			AddSortColumns(assembly.list);
			AddRows(assembly, test.rows);
			assembly.list->SetSortFunction(RecordingSort);
			PresetKeys(assembly.list, test.keys);
			assembly.list->SortItems();
			EXPECT_EQ(test.full, FullNames(assembly.list));
			EXPECT_EQ(test.visible, VisibleNames(assembly.list));
			EXPECT_TRUE(assembly.list->CheckInvariants());
		}
		if (!test.flat.empty()) {
			ListAssembly assembly(false);
			AddSortColumns(assembly.list);
			// The table is constant, so the levels are cleared in a copy.
			std::vector<RowValues> rows = test.rows;
			for (RowValues& row : rows)
				row.level = 0;
			AddRows(assembly, rows);
			assembly.list->SetSortFunction(RecordingSort);
			PresetKeys(assembly.list, test.keys);
			assembly.list->SortItems();
			EXPECT_EQ(test.flat, VisibleNames(assembly.list));
		}
		SortScale() = 1;
	}
}

// The sort runs while s is collapsed and its children are out of sight. Expanding then has to take
// them from the full list in the sorted order, a (1), b (2), c (3), not in the order they were
// added.
TEST(TabulonSorting, SortedHiddenItemsShowInTheirNewOrderWhenExpanded)
{
	ListAssembly assembly(true);
	AddSortColumns(assembly.list);
	AddRows(assembly,
		{{"s", 0, true, false, 0, 0}, {"c", 1, false, true, 3, 0},
			{"a", 1, false, true, 1, 0}, {"b", 1, false, true, 2, 0}});
	assembly.list->SetSortFunction(RecordingSort);
	assembly.list->SetSortKey(kA);
	assembly.list->Expand(assembly.Find("s"));
	EXPECT_EQ(Names({"s", "a", "b", "c"}), VisibleNames(assembly.list));
	EXPECT_TRUE(assembly.list->CheckInvariants());
}

// A key is set but there is nothing to compare with. The outline must keep its order on both
// levels; for the flat list the test asks only that both rows are kept and that each pairing, a
// row with itself included, compares as 0.
TEST(TabulonSorting, WithoutASortFunctionNothingMoves)
{
	ListAssembly hierarchical(true);
	AddSortColumns(hierarchical.list);
	AddRows(hierarchical,
		{{"b", 0, true, true, 2, 0}, {"b2", 1, false, true, 2, 0},
			{"b1", 1, false, true, 1, 0}, {"a", 0, false, true, 1, 0}});
	PresetKeys(hierarchical.list, {{kA, TBN_SORT_ASCENDING}});
	hierarchical.list->SortItems();
	EXPECT_EQ(Names({"b", "b2", "b1", "a"}), FullNames(hierarchical.list));
	EXPECT_EQ(Names({"b", "b2", "b1", "a"}), VisibleNames(hierarchical.list));

	// In a flat list every pair compares equal.
	ListAssembly flat(false);
	AddSortColumns(flat.list);
	AddRows(flat, {{"b", 0, false, true, 2, 0}, {"a", 0, false, true, 1, 0}});
	PresetKeys(flat.list, {{kA, TBN_SORT_ASCENDING}});
	flat.list->SortItems();
	EXPECT_EQ(2, flat.list->CountItems());
	for (int32 i = 0; i < 2; i++) {
		for (int32 j = 0; j < 2; j++) {
			void* first = flat.list->ItemAt(i);
			void* second = flat.list->ItemAt(j);
			// The comparison takes the addresses of list entries, as BList::SortItems passes them,
			// hence a pointer to each item pointer.
			EXPECT_EQ(0, CountingTabulon::PlainBListSortFunc(&first, &second));
		}
	}
}

// Only the counts are checked, in the full list and among the visible rows, so the test fixes no
// order for such an outline. What matters is that a sort loses none of the three.
TEST(TabulonSorting, AnOutlineThatIsNotWellFormedKeepsEveryItem)
{
	ListAssembly assembly(true);
	AddSortColumns(assembly.list);
	// A first item deeper than the items after it: the rebuild would not carry
	// those.
	AddRows(assembly,
		{{"deep", 1, false, true, 9, 0}, {"b", 0, false, true, 2, 0},
			{"a", 0, false, true, 1, 0}});
	assembly.list->SetSortFunction(RecordingSort);
	assembly.list->SetSortKey(kA);
	EXPECT_EQ(3, assembly.list->FullListCountItems());
	EXPECT_EQ(3, assembly.list->CountItems());
	EXPECT_TRUE(assembly.list->CheckInvariants());
}

TEST(TabulonSorting, SortingReportsTheKeysInOrder)
{
	ListAssembly assembly(false);
	AddSortColumns(assembly.list);
	// No column has the index -7, so an entry that still holds it was not written.
	int32 indexes[3] = {-7, -7, -7};
	// A key never has TBN_SORT_NONE, so it marks entries not written.
	TBNSortMode modes[3] = {TBN_SORT_NONE, TBN_SORT_NONE, TBN_SORT_NONE};

	EXPECT_EQ(0, assembly.list->Sorting(indexes, modes));
	EXPECT_EQ(-7, indexes[0]);
	EXPECT_EQ(TBN_SORT_NONE, modes[0]);

	PresetKeys(assembly.list, {{kB, TBN_SORT_DESCENDING}, {kA, TBN_SORT_ASCENDING}});
	EXPECT_EQ(2, assembly.list->Sorting(indexes, modes));
	EXPECT_EQ(kB, indexes[0]);
	EXPECT_EQ(TBN_SORT_DESCENDING, modes[0]);
	EXPECT_EQ(kA, indexes[1]);
	EXPECT_EQ(TBN_SORT_ASCENDING, modes[1]);
	// With two keys the third entry stays as it was: Sorting writes no more entries than it
	// returns.
	EXPECT_EQ(-7, indexes[2]);

	// Two keys are set at this point, so the 0 comes from the missing array and not from an empty
	// key list.
	EXPECT_EQ(0, assembly.list->Sorting(NULL, modes));
	EXPECT_EQ(0, assembly.list->Sorting(indexes, NULL));
}

// #pragma mark - the comparison contracts

int
ConstantSort(const TBNListItem*, const TBNListItem*, int32 column)
{
	// The first key's column says nothing; the second decides with a large value.
	return column == kA ? 0 : SortScale();
}

// ConstantSort finds the rows equal on A, so B always decides and its mode settles the sign. The
// rows' own values play no part.
TEST(TabulonSorting, ThePlainComparisonReturnsTheFirstDecidingResultUnchanged)
{
	struct Case {
		const char* name;
		bool withFunction;
		TBNSortMode secondMode;
		int scale;
		int result;
	};
	// A descending key turns 1000 into -1000. INT_MIN has no positive counterpart in an int, so
	// plain negation would overflow; the expected INT_MAX keeps the sign that a reversed result
	// needs.
	const Case cases[] = {
		{"an ascending result comes back as it is", true, TBN_SORT_ASCENDING, 1000, 1000},
		{"a descending result comes back negated", true, TBN_SORT_DESCENDING, 1000,
			-1000},
		{"the smallest int negated keeps its meaning", true, TBN_SORT_DESCENDING, INT_MIN,
			INT_MAX},
		{"no function compares equal", false, TBN_SORT_ASCENDING, 1000, 0},
	};
	for (const Case& test : cases) {
		SCOPED_TRACE(test.name);
		ListAssembly assembly(false);
		AddSortColumns(assembly.list);
		AddRows(assembly, {{"x", 0, false, true, 0, 0}, {"y", 0, false, true, 0, 0}});
		PresetKeys(assembly.list, {{kA, TBN_SORT_ASCENDING}, {kB, test.secondMode}});
		if (test.withFunction)
			assembly.list->SetSortFunction(ConstantSort);
		SortScale() = test.scale;
		void* first = assembly.list->ItemAt(0);
		void* second = assembly.list->ItemAt(1);
		// The comparison is called here without a sort around it, so the first row is given its
		// list by hand. The second row needs none.
		static_cast<RecordingItem*>(assembly.list->ItemAt(0))->sortOwner = assembly.list;

		EXPECT_EQ(test.result, CountingTabulon::PlainBListSortFunc(&first, &second));
		SortScale() = 1;
	}
}

// The rows differ on A, 0 against 5, and a sort function is set, yet without a key nothing may be
// asked: the result is 0 and the record stays empty.
TEST(TabulonSorting, ThePlainComparisonWithoutKeysComparesEqual)
{
	ListAssembly assembly(false);
	AddSortColumns(assembly.list);
	AddRows(assembly, {{"x", 0, false, true, 0, 0}, {"y", 0, false, true, 5, 0}});
	assembly.list->SetSortFunction(RecordingSort);
	void* first = assembly.list->ItemAt(0);
	void* second = assembly.list->ItemAt(1);
	static_cast<RecordingItem*>(assembly.list->ItemAt(0))->sortOwner = assembly.list;
	SortCalls().clear();
	EXPECT_EQ(0, CountingTabulon::PlainBListSortFunc(&first, &second));
	EXPECT_TRUE(SortCalls().empty());
}

// The position in the order list decides, a at 0 before b at 1, and no sort function or key is
// involved. The result is -1 or 1 and never 0: a row compared with itself gives 1.
TEST(TabulonSorting, TheOutlineComparisonFollowsTheOrderListAndNeverTies)
{
	RecordingItem a("a");
	RecordingItem b("b");
	BList order;
	// A void pointer loses its type, and the addresses of one object as different base classes
	// need not be equal. So the casts matter: the order list holds TBNListItem pointers, while the
	// comparison is handed BListItem pointers, as a list view stores them.
	order.AddItem(static_cast<TBNListItem*>(&a));
	order.AddItem(static_cast<TBNListItem*>(&b));
	a.sortOrderList = &order;
	b.sortOrderList = &order;
	void* first = static_cast<BListItem*>(&a);
	void* second = static_cast<BListItem*>(&b);
	EXPECT_EQ(-1, CountingTabulon::HierarchicalBListSortFunc(&first, &second));
	EXPECT_EQ(1, CountingTabulon::HierarchicalBListSortFunc(&second, &first));
	EXPECT_EQ(1, CountingTabulon::HierarchicalBListSortFunc(&first, &first));
}

// #pragma mark - repainting

TEST(TabulonSorting, ClearingTheKeysRepaintsTheirHeaderCells)
{
	ListAssembly assembly(false);
	CountingTabulon* list = assembly.list;
	AddSortColumns(list);
	ShownWindow window(assembly);
	BWindow* w = window.Window();
	// The window is shown and runs its own thread, so the list is touched only under the lock. The
	// lock also keeps the window's own work out of the record while the observer is set.
	ASSERT_TRUE(w->Lock());
	PresetKeys(list, {{kA, TBN_SORT_ASCENDING}, {kB, TBN_SORT_DESCENDING}});
	std::vector<BRect> headerRects;
	// The observer is told of invalidations in other views too, so only those of the header are
	// kept.
	kit_testing::SetInvalidateObserver([&](BView* view, BRect rect) {
		if (view == list->labelView)
			headerRects.push_back(rect);
	});

	list->SetSortKey(-1);

	// The observer refers to local variables and must be gone before they are.
	kit_testing::SetInvalidateObserver(NULL);
	BRect bounds = list->labelView->Bounds();
	TBNColumn* a = list->ColumnAt(kA);
	TBNColumn* b = list->ColumnAt(kB);
	// Unlocked before the checks, because a failing ASSERT_EQ returns at once and would leave the
	// window locked.
	w->Unlock();
	ASSERT_EQ(2u, headerRects.size());
	// One rectangle for each former key, in key order, as wide as its column and as high as the
	// header. N was no key, so its cell is not repainted.
	EXPECT_EQ(BRect(a->beginX, bounds.top, a->endX, bounds.bottom), headerRects[0]);
	EXPECT_EQ(BRect(b->beginX, bounds.top, b->endX, bounds.bottom), headerRects[1]);
}

} // namespace

namespace {

// The list's own invalidations during one sort of its rows.
std::vector<BRect>
RowRectsOfOneSort(bool hierarchical, const std::vector<RowValues>& rows)
{
	ListAssembly assembly(hierarchical);
	CountingTabulon* list = assembly.list;
	AddSortColumns(list);
	AddRows(assembly, rows);
	list->SetSortFunction(RecordingSort);
	PresetKeys(list, {{kA, TBN_SORT_ASCENDING}});
	ShownWindow window(assembly);
	BWindow* w = window.Window();
	// EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot stand in
	// a function that returns one.
	EXPECT_TRUE(w->Lock());
	std::vector<BRect> listRects;
	// Set just before the sort and removed just after it, so that the painting from showing the
	// window is not counted.
	kit_testing::SetInvalidateObserver([&](BView* view, BRect rect) {
		if (view == list)
			listRects.push_back(rect);
	});
	list->SortItems();
	kit_testing::SetInvalidateObserver(NULL);
	w->Unlock();
	return listRects;
}

} // namespace

TEST(TabulonSorting, RowsAlreadyInOrderAreRepaintedLikeRowsThatMove)
{
	// A sort repaints the rows whether or not one of them moves, in an outline
	// as in a flat list.
	for (bool hierarchical : {true, false}) {
		SCOPED_TRACE(hierarchical ? "outline" : "flat");
		// The two lists hold the same number of rows and differ only in their starting order: b
		// (2) and a (1) have to change places, a and b do not.
		std::vector<BRect> moved = RowRectsOfOneSort(hierarchical,
			{{"b", 0, false, true, 2, 0}, {"a", 0, false, true, 1, 0}});
		std::vector<BRect> unmoved = RowRectsOfOneSort(hierarchical,
			{{"a", 0, false, true, 1, 0}, {"b", 0, false, true, 2, 0}});
		// Two empty records would be equal too, so this makes sure that a repaint was seen at all.
		EXPECT_FALSE(moved.empty());
		EXPECT_EQ(moved, unmoved);
	}
}
