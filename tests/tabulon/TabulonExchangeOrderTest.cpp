// The order of a sorted level: the list's sort must give exactly what the literal
// exchange sort gives (for each position i, each later position j: exchange the
// entries when the one at i compares greater), entries equal on every key included.
// Proved on every weak ordering of up to eight entries, then checked on random
// levels of every shape, through whole outlines and flat lists, and on an outline a
// million levels deep.
#include "ExchangeSortOracle.h"
#include "TabulonFixtures.h"
#include "WeakOrderings.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <random>

using namespace tabulon_test;

namespace {

// Creation indexes of the two sortable columns of every list here.
const int32 kA = 0;
const int32 kB = 1;

// Compares recording rows by their value for the column, without recording: the
// brute force asks it millions of times.
int
ValueSort(const TBNListItem* first, const TBNListItem* second, int32 column)
{
	return static_cast<const RecordingItem*>(first)->values[column]
		- static_cast<const RecordingItem*>(second)->values[column];
}

// A list whose sort of one array is open to the tests.
class ArrayTabulon : public Tabulon {
public:
	explicit ArrayTabulon(BetterScrollView** container)
		: Tabulon(kListFrame, container, "list", B_FOLLOW_ALL_SIDES, B_WILL_DRAW,
			B_SINGLE_SELECTION_LIST, true, true, true, true, B_NO_BORDER, be_plain_font)
	{
	}

	using Tabulon::SortListArray;
};

void
AddKeyColumns(Tabulon* list)
{
	ASSERT_TRUE(list->AddColumn(new TBNColumn("A", 40, TBN_SORTABLE, 4)));
	ASSERT_TRUE(list->AddColumn(new TBNColumn("B", 50, TBN_SORTABLE, 4)));
}

// A list to sort arrays with, and rows whose values the tests set.
class ExchangeOrderTest : public ::testing::Test {
protected:
	static const int32 kRows = 400;

	ExchangeOrderTest()
		: fContainer(NULL),
		  fList(new ArrayTabulon(&fContainer))
	{
		for (int32 i = 0; i < kRows; i++) {
			fRows.push_back(std::unique_ptr<RecordingItem>(
				new RecordingItem(std::to_string(i).c_str())));
		}
	}

	~ExchangeOrderTest() { delete fList; }

	void SetUp()
	{
		AddKeyColumns(fList);
		fList->SetSortFunction(ValueSort);
	}

	// The first rows, given these values for A and B, as a level in row order.
	Level LevelOf(const std::vector<int>& a, const std::vector<int>& b)
	{
		while (fRows.size() < a.size()) {
			fRows.push_back(std::unique_ptr<RecordingItem>(
				new RecordingItem(std::to_string(fRows.size()).c_str())));
		}
		Level level;
		for (size_t i = 0; i < a.size(); i++) {
			fRows[i]->values[kA] = a[i];
			fRows[i]->values[kB] = b.empty() ? 0 : b[i];
			level.push_back(fRows[i].get());
		}
		return level;
	}

	// The list's sort and the literal one agree on the level.
	::testing::AssertionResult SortsLikeTheExchangeSort(const Level& level,
		const Keys& keys)
	{
		SetKeys(fList, keys);
		Level expected = level;
		LiteralExchangeSort(expected, ValueSort, keys);
		Level sorted = level;
		fList->SortListArray(sorted.data(), (int32)sorted.size());
		if (sorted == expected)
			return ::testing::AssertionSuccess();
		::testing::AssertionResult failure = ::testing::AssertionFailure();
		failure << "values (A, B):";
		for (TBNListItem* item : level) {
			const RecordingItem* row = static_cast<RecordingItem*>(item);
			failure << " (" << row->values[kA] << ", " << row->values[kB] << ")";
		}
		failure << "\n exchange sort:";
		for (TBNListItem* item : expected)
			failure << " " << static_cast<RecordingItem*>(item)->name;
		failure << "\n list's sort:  ";
		for (TBNListItem* item : sorted)
			failure << " " << static_cast<RecordingItem*>(item)->name;
		return failure;
	}

	BetterScrollView* fContainer;
	ArrayTabulon* fList;
	std::vector<std::unique_ptr<RecordingItem>> fRows;
};

TEST_F(ExchangeOrderTest, EveryWeakOrderingOfUpToEightEntriesSortsLikeTheExchangeSort)
{
	// The number of weak orderings of n entries (the ordered Bell numbers), which
	// shows that the walk misses none.
	const int64 kWeakOrderings[] = {1, 1, 3, 13, 75, 541, 4683, 47293, 545835};
	const int kLongest = 8;
	for (int length = 1; length <= kLongest; length++) {
		int64 tried = 0;
		ForEachWeakOrdering(length, [&](const std::vector<int>& ranks) {
			tried++;
			ASSERT_TRUE(
				SortsLikeTheExchangeSort(LevelOf(ranks, {}), {{kA, TBN_SORT_ASCENDING}}));
		});
		ASSERT_FALSE(HasFatalFailure());
		EXPECT_EQ(kWeakOrderings[length], tried) << "length " << length;
	}
}

// The shapes of random levels: how the values of A and B are drawn for n entries.
struct Shape {
	const char* name;
	Keys keys;
	std::function<void(std::mt19937&, int, std::vector<int>*, std::vector<int>*)> values;
};

std::vector<int>
Draw(std::mt19937& random, int length, int greatest)
{
	std::uniform_int_distribution<int> value(0, greatest);
	std::vector<int> values(length);
	for (int& v : values)
		v = value(random);
	return values;
}

const Shape kShapes[] = {
	{"all equal", {{kA, TBN_SORT_ASCENDING}},
		[](std::mt19937&, int n, std::vector<int>* a, std::vector<int>*) {
			a->assign(n, 7);
		}},
	{"all distinct", {{kA, TBN_SORT_ASCENDING}},
		[](std::mt19937& random, int n, std::vector<int>* a, std::vector<int>*) {
			a->resize(n);
			std::iota(a->begin(), a->end(), 0);
			std::shuffle(a->begin(), a->end(), random);
		}},
	{"few distinct keys", {{kA, TBN_SORT_ASCENDING}},
		[](std::mt19937& random, int n, std::vector<int>* a, std::vector<int>*) {
			*a = Draw(random, n, 2);
		}},
	{"many small groups", {{kA, TBN_SORT_ASCENDING}},
		[](std::mt19937& random, int n, std::vector<int>* a, std::vector<int>*) {
			*a = Draw(random, n, n / 4);
		}},
	{"sorted, with ties", {{kA, TBN_SORT_ASCENDING}},
		[](std::mt19937& random, int n, std::vector<int>* a, std::vector<int>*) {
			*a = Draw(random, n, n / 3);
			std::sort(a->begin(), a->end());
		}},
	{"reversed, with ties", {{kA, TBN_SORT_ASCENDING}},
		[](std::mt19937& random, int n, std::vector<int>* a, std::vector<int>*) {
			*a = Draw(random, n, n / 3);
			std::sort(a->rbegin(), a->rend());
		}},
	{"descending key", {{kA, TBN_SORT_DESCENDING}},
		[](std::mt19937& random, int n, std::vector<int>* a, std::vector<int>*) {
			*a = Draw(random, n, 5);
		}},
	{"two keys, ascending then descending",
		{{kA, TBN_SORT_ASCENDING}, {kB, TBN_SORT_DESCENDING}},
		[](std::mt19937& random, int n, std::vector<int>* a, std::vector<int>* b) {
			*a = Draw(random, n, 3);
			*b = Draw(random, n, 3);
		}},
	{"two keys, descending then ascending",
		{{kB, TBN_SORT_DESCENDING}, {kA, TBN_SORT_ASCENDING}},
		[](std::mt19937& random, int n, std::vector<int>* a, std::vector<int>* b) {
			*a = Draw(random, n, 2);
			*b = Draw(random, n, 4);
		}},
};

TEST_F(ExchangeOrderTest, RandomLevelsOfEveryShapeSortLikeTheExchangeSort)
{
	const int kTrials = 40;
	std::mt19937 random(20261224);
	std::uniform_int_distribution<int> length(1, kRows);
	for (const Shape& shape : kShapes) {
		SCOPED_TRACE(shape.name);
		for (int trial = 0; trial < kTrials; trial++) {
			std::vector<int> a;
			std::vector<int> b;
			shape.values(random, length(random), &a, &b);
			ASSERT_TRUE(SortsLikeTheExchangeSort(LevelOf(a, b), shape.keys));
		}
	}
}

TEST_F(ExchangeOrderTest, LongLevelsOfEveryShapeSortLikeTheExchangeSort)
{
	// Levels of thousands of entries, which the sort ranks in parts and merges;
	// the literal exchange sort takes a while on each.
	const int kShortest = 4200;
	const int kLongest = 6500;
	std::mt19937 random(1225);
	std::uniform_int_distribution<int> length(kShortest, kLongest);
	for (const Shape& shape : kShapes) {
		SCOPED_TRACE(shape.name);
		std::vector<int> a;
		std::vector<int> b;
		shape.values(random, length(random), &a, &b);
		ASSERT_TRUE(SortsLikeTheExchangeSort(LevelOf(a, b), shape.keys));
	}
}

TEST_F(ExchangeOrderTest, TheRowThatCameFirstIsTheFirstArgument)
{
	std::mt19937 random(5);
	Level level = LevelOf(Draw(random, 60, 6), {});
	// Positions of the rows before the sort, by name.
	std::map<std::string, size_t> before;
	for (size_t i = 0; i < level.size(); i++)
		before[static_cast<RecordingItem*>(level[i])->name] = i;
	SetKeys(fList, {{kA, TBN_SORT_ASCENDING}});
	fList->SetSortFunction(RecordingSort);
	SortCalls().clear();

	fList->SortListArray(level.data(), (int32)level.size());

	ASSERT_FALSE(SortCalls().empty());
	for (const SortCall& call : SortCalls())
		EXPECT_LT(before[call.first], before[call.second]);
}

// #pragma mark - whole lists

// A random outline: levels of up to `width` siblings, super-items with nested
// levels down to `depth`, some collapsed, values with ties.
void
AddRandomOutline(ListAssembly& assembly, std::mt19937& random, uint32 level, int width,
	uint32 depth, int* counter)
{
	std::uniform_int_distribution<int> siblings(1, width);
	std::uniform_int_distribution<int> value(0, 4);
	std::bernoulli_distribution nests(0.3);
	std::bernoulli_distribution expanded(0.7);
	int count = siblings(random);
	for (int s = 0; s < count; s++) {
		bool super = level < depth && nests(random);
		std::string name = std::to_string((*counter)++);
		RecordingItem* row = assembly.Row(name.c_str(), level, super, expanded(random));
		row->values[kA] = value(random);
		row->values[kB] = value(random);
		ASSERT_TRUE(assembly.list->AddItem(row));
		if (super)
			AddRandomOutline(assembly, random, level + 1, width, depth, counter);
	}
}

Level
Items(const BList& list)
{
	Level items;
	for (int32 i = 0; i < list.CountItems(); i++)
		items.push_back(static_cast<TBNListItem*>(list.ItemAt(i)));
	return items;
}

TEST(TabulonExchangeOrder, RandomOutlinesSortLevelByLevelLikeTheExchangeSort)
{
	const int kTrials = 30;
	std::mt19937 random(1224);
	for (int trial = 0; trial < kTrials; trial++) {
		SCOPED_TRACE("trial " + std::to_string(trial));
		ListAssembly assembly(true);
		AddKeyColumns(assembly.list);
		int counter = 0;
		AddRandomOutline(assembly, random, 0, 12, 3, &counter);
		Keys keys = trial % 2 == 0
			? Keys {{kA, TBN_SORT_ASCENDING}}
			: Keys {{kA, TBN_SORT_DESCENDING}, {kB, TBN_SORT_ASCENDING}};
		SetKeys(assembly.list, keys);
		assembly.list->SetSortFunction(ValueSort);
		int32 start = 0;
		Level expected =
			ExpectedOutline(assembly.list->fullList, &start, ValueSort, keys);

		assembly.list->SortItems();

		EXPECT_EQ(expected, Items(assembly.list->fullList));
		EXPECT_TRUE(assembly.list->CheckInvariants());
	}
}

TEST(TabulonExchangeOrder, AFlatListSortsStablyAsThePlatformSortDoes)
{
	const int kTrials = 30;
	const int kLongest = 300;
	std::mt19937 random(2412);
	std::uniform_int_distribution<int> length(1, kLongest);
	for (int trial = 0; trial < kTrials; trial++) {
		SCOPED_TRACE("trial " + std::to_string(trial));
		ListAssembly assembly(false);
		AddKeyColumns(assembly.list);
		int n = length(random);
		std::vector<int> a = Draw(random, n, 4);
		std::vector<int> b = Draw(random, n, 4);
		for (int i = 0; i < n; i++) {
			RecordingItem* row = assembly.Row(std::to_string(i).c_str());
			row->values[kA] = a[i];
			row->values[kB] = b[i];
			ASSERT_TRUE(assembly.list->AddItem(row));
		}
		Keys keys = {{kB, TBN_SORT_DESCENDING}, {kA, TBN_SORT_ASCENDING}};
		SetKeys(assembly.list, keys);
		assembly.list->SetSortFunction(ValueSort);
		// Rows equal on every key keep their order.
		Level expected;
		for (int32 i = 0; i < n; i++)
			expected.push_back(static_cast<TBNListItem*>(assembly.list->ItemAt(i)));
		std::stable_sort(expected.begin(), expected.end(),
			[](TBNListItem* x, TBNListItem* y) {
				int byB = ValueSort(x, y, kB);
				if (byB != 0)
					return byB > 0;
				return ValueSort(x, y, kA) < 0;
			});

		assembly.list->SortItems();

		Level rows;
		for (int32 i = 0; i < n; i++)
			rows.push_back(static_cast<TBNListItem*>(assembly.list->ItemAt(i)));
		EXPECT_EQ(expected, rows);
	}
}

// #pragma mark - sorting again

// The comparisons a sort of an outline already in order needs: one per neighbour
// pair in each level.
int32
NeighbourPairs(const BList& fullList)
{
	std::map<int32, int32> siblings; // per level, by the index it starts at
	std::vector<std::pair<uint32, int32>> open; // depth, start of the level
	for (int32 i = 0; i < fullList.CountItems(); i++) {
		uint32 depth = static_cast<TBNListItem*>(fullList.ItemAt(i))->outlineLevel;
		while (!open.empty() && open.back().first > depth)
			open.pop_back();
		if (open.empty() || open.back().first < depth)
			open.push_back(std::make_pair(depth, i));
		siblings[open.back().second]++;
	}
	int32 pairs = 0;
	for (const auto& level : siblings)
		pairs += level.second - 1;
	return pairs;
}

TEST(TabulonExchangeOrder, ASortOfAnOutlineInOrderOnlyComparesNeighbours)
{
	std::mt19937 random(77);
	ListAssembly assembly(true);
	AddKeyColumns(assembly.list);
	int counter = 0;
	AddRandomOutline(assembly, random, 0, 20, 3, &counter);
	SetKeys(assembly.list, {{kA, TBN_SORT_ASCENDING}, {kB, TBN_SORT_DESCENDING}});
	assembly.list->SetSortFunction(RecordingSort);
	assembly.list->SortItems();
	Level sorted = Items(assembly.list->fullList);
	SortCalls().clear();

	assembly.list->SortItems();

	EXPECT_EQ(sorted, Items(assembly.list->fullList));
	size_t pairCalls = 0;
	for (const SortCall& call : SortCalls()) {
		if (call.column == kA)
			pairCalls++;
	}
	EXPECT_EQ((size_t)NeighbourPairs(assembly.list->fullList), pairCalls);
	EXPECT_TRUE(assembly.list->CheckInvariants());
}

TEST(TabulonExchangeOrder, TheSecondSortOfSetSortKeyOnlyComparesNeighbours)
{
	// Two lists with the same rows: one sorted by SetSortKey on a column without a
	// mode (which sorts when it sets the mode and again for the key), one sorted
	// once by SortItems.
	std::vector<size_t> calls;
	std::vector<std::vector<std::string>> orders;
	int32 pairs = 0;
	for (bool bySetSortKey : {true, false}) {
		std::mt19937 random(78);
		ListAssembly assembly(true);
		AddKeyColumns(assembly.list);
		int counter = 0;
		AddRandomOutline(assembly, random, 0, 30, 2, &counter);
		assembly.list->SetSortFunction(RecordingSort);
		SortCalls().clear();
		if (bySetSortKey)
			assembly.list->SetSortKey(kA);
		else {
			SetKeys(assembly.list, {{kA, TBN_SORT_ASCENDING}});
			assembly.list->SortItems();
		}
		calls.push_back(SortCalls().size());
		orders.push_back(FullNames(assembly.list));
		pairs = NeighbourPairs(assembly.list->fullList);
	}
	EXPECT_EQ(orders[1], orders[0]);
	EXPECT_EQ(calls[1] + pairs, calls[0]);
}

// A list whose SortingChanged hook changes every row's value the first time, so
// that the rows are no longer in order when the key sorts again.
class ChangingTabulon : public CountingTabulon {
public:
	using CountingTabulon::CountingTabulon;

	virtual void SortingChanged()
	{
		CountingTabulon::SortingChanged();
		if (sortingChanged != 1)
			return;
		for (RecordingItem* row : rows)
			row->values[kA] = -row->values[kA];
	}

	std::vector<RecordingItem*> rows;
};

// The names of the visible rows, top to bottom.
std::vector<std::string>
ShownNames(const Tabulon& list)
{
	std::vector<std::string> names;
	for (int32 i = 0; i < list.CountItems(); i++)
		names.push_back(static_cast<RecordingItem*>(list.ItemAt(i))->name);
	return names;
}

TEST(TabulonExchangeOrder, RowsAHookChangedAreSortedAgain)
{
	for (bool hierarchical : {false, true}) {
		SCOPED_TRACE(hierarchical ? "hierarchical" : "flat");
		// Declared first, so that the rows outlive the list.
		std::vector<std::unique_ptr<RecordingItem>> rows;
		BetterScrollView* container = NULL;
		ChangingTabulon list(kListFrame, &container, hierarchical, true, true, true,
			B_NO_BORDER, be_plain_font);
		AddKeyColumns(&list);
		const int values[] = {3, 1, 4, 1, 5, 9, 2, 6};
		for (int value : values) {
			rows.push_back(std::unique_ptr<RecordingItem>(
				new RecordingItem(std::to_string(value).c_str())));
			rows.back()->values[kA] = value;
			list.rows.push_back(rows.back().get());
			ASSERT_TRUE(list.AddItem(rows.back().get()));
		}
		list.SetSortFunction(ValueSort);

		// Setting the mode sorts and reports; the hook turns the values round, and
		// the key's own sort must follow them.
		list.SetSortKey(kA);

		EXPECT_EQ(2, list.sortingChanged);
		EXPECT_EQ(std::vector<std::string>({"9", "6", "5", "4", "3", "2", "1", "1"}),
			ShownNames(list));
		EXPECT_TRUE(list.CheckInvariants());
	}
}

// Rows with the values given, added to a list: a flat list takes them as they are;
// an outline nests every third row under the row before it.
void
AddValueRows(Tabulon* list, const std::vector<int>& values,
	std::vector<std::unique_ptr<RecordingItem>>* rows)
{
	for (size_t i = 0; i < values.size(); i++) {
		uint32 level = list->hierarchical && i % 3 == 2 ? 1 : 0;
		bool super = list->hierarchical && i % 3 == 1;
		rows->push_back(std::unique_ptr<RecordingItem>(
			new RecordingItem(std::to_string(values[i]).c_str(), level, super,
				i % 2 == 0)));
		rows->back()->values[kA] = values[i];
		ASSERT_TRUE(list->AddItem(rows->back().get()));
	}
}

TEST(TabulonExchangeOrder, SetSortKeyOnAListOfTheClassItselfSortsOnce)
{
	// Nothing but the list's own code runs between the sort that setting the mode
	// makes and the key's own sort, so the second finds nothing to do and is left
	// out: SetSortKey costs what one sort costs, with the same result.
	std::mt19937 random(80);
	std::vector<int> values = Draw(random, 90, 12);
	for (bool hierarchical : {true, false}) {
		SCOPED_TRACE(hierarchical ? "hierarchical" : "flat");
		std::vector<size_t> calls;
		std::vector<std::vector<std::string>> orders;
		for (bool bySetSortKey : {true, false}) {
			std::vector<std::unique_ptr<RecordingItem>> rows;
			BetterScrollView* container = NULL;
			Tabulon list(kListFrame, &container, "list", B_FOLLOW_ALL_SIDES, B_WILL_DRAW,
				B_SINGLE_SELECTION_LIST, hierarchical, true, true, true, B_NO_BORDER,
				be_plain_font);
			AddKeyColumns(&list);
			AddValueRows(&list, values, &rows);
			list.SetSortFunction(RecordingSort);
			SortCalls().clear();
			if (bySetSortKey)
				list.SetSortKey(kA);
			else {
				SetKeys(&list, {{kA, TBN_SORT_ASCENDING}});
				list.SortItems();
			}
			calls.push_back(SortCalls().size());
			std::vector<std::string> names = ShownNames(list);
			for (int32 i = 0; i < list.FullListCountItems(); i++)
				names.push_back(
					static_cast<RecordingItem*>(list.FullListItemAt(i))->name);
			orders.push_back(names);
			EXPECT_TRUE(list.CheckInvariants());
		}
		EXPECT_EQ(orders[1], orders[0]);
		EXPECT_EQ(calls[1], calls[0]);
		EXPECT_GT(calls[0], 0u);
	}
}

// A list whose SetSortMode turns every row's value round after it has sorted, the
// first time: the rows are out of order when the key sorts again.
class ModeChangingTabulon : public Tabulon {
public:
	explicit ModeChangingTabulon(bool hierarchical)
		: Tabulon(kListFrame, &container, "list", B_FOLLOW_ALL_SIDES, B_WILL_DRAW,
			B_SINGLE_SELECTION_LIST, hierarchical, true, true, true, B_NO_BORDER,
			be_plain_font)
	{
	}

	virtual void SetSortMode(int32 columnIndex, TBNSortMode mode)
	{
		Tabulon::SetSortMode(columnIndex, mode);
		if (changed)
			return;
		changed = true;
		for (RecordingItem* row : rows)
			row->values[kA] = -row->values[kA];
	}

	BetterScrollView* container = NULL;
	bool changed = false;
	std::vector<RecordingItem*> rows;
};

TEST(TabulonExchangeOrder, RowsAnOperationOfASubclassChangedAreSortedAgain)
{
	for (bool hierarchical : {false, true}) {
		SCOPED_TRACE(hierarchical ? "hierarchical" : "flat");
		// Declared first, so that the rows outlive the list.
		std::vector<std::unique_ptr<RecordingItem>> rows;
		ModeChangingTabulon list(hierarchical);
		AddKeyColumns(&list);
		for (int value : {3, 1, 4, 1, 5, 9, 2, 6}) {
			rows.push_back(std::unique_ptr<RecordingItem>(
				new RecordingItem(std::to_string(value).c_str())));
			rows.back()->values[kA] = value;
			list.rows.push_back(rows.back().get());
			ASSERT_TRUE(list.AddItem(rows.back().get()));
		}
		list.SetSortFunction(ValueSort);

		list.SetSortKey(kA);

		EXPECT_EQ(std::vector<std::string>({"9", "6", "5", "4", "3", "2", "1", "1"}),
			ShownNames(list));
		EXPECT_TRUE(list.CheckInvariants());
	}
}

// #pragma mark - deep outlines

// A row with one value, small enough for a million of them.
class ChainItem : public TBNListItem {
public:
	ChainItem(uint32 level, bool superitem, bool expanded, int value)
		: TBNListItem(level, superitem, expanded, 0),
		  value(value)
	{
	}

	virtual void DrawItemColumn(BView*, BRect, int32, bool) { }

	int value;
};

int
ChainSort(const TBNListItem* first, const TBNListItem* second, int32)
{
	return static_cast<const ChainItem*>(first)->value
		- static_cast<const ChainItem*>(second)->value;
}

TEST(TabulonExchangeOrder, AnOutlineAMillionLevelsDeepSorts)
{
	// At each depth a leaf (value 1) and then a super-item (value 0) holding the
	// next depth: L0, S0, L1, S1, ... Sorted, each super-item goes before its leaf,
	// so the outline becomes S0, S1, ..., S(last), L(last), ..., L1, L0.
	const uint32 kDepth = 1000000;
	ListAssembly assembly(true);
	AddKeyColumns(assembly.list);
	std::vector<std::unique_ptr<ChainItem>> leaves;
	std::vector<std::unique_ptr<ChainItem>> supers;
	leaves.reserve(kDepth);
	supers.reserve(kDepth);
	for (uint32 depth = 0; depth < kDepth; depth++) {
		// Only the top super-item is collapsed: everything below it is hidden.
		leaves.emplace_back(new ChainItem(depth, false, true, 1));
		supers.emplace_back(new ChainItem(depth, true, depth != 0, 0));
		ASSERT_TRUE(assembly.list->AddItem(leaves.back().get()));
		ASSERT_TRUE(assembly.list->AddItem(supers.back().get()));
	}
	SetKeys(assembly.list, {{kA, TBN_SORT_ASCENDING}});
	assembly.list->SetSortFunction(ChainSort);

	assembly.list->SortItems();

	const BList& full = assembly.list->fullList;
	ASSERT_EQ((int32)(2 * kDepth), full.CountItems());
	for (uint32 depth = 0; depth < kDepth; depth++) {
		ASSERT_EQ(supers[depth].get(), full.ItemAt(depth)) << "depth " << depth;
		ASSERT_EQ(leaves[depth].get(), full.ItemAt(2 * kDepth - 1 - depth))
			<< "depth " << depth;
	}
	ASSERT_EQ(2, assembly.list->CountItems());
	EXPECT_EQ(supers[0].get(), assembly.list->ItemAt(0));
	EXPECT_EQ(leaves[0].get(), assembly.list->ItemAt(1));
	EXPECT_TRUE(assembly.list->CheckInvariants());
	assembly.DeleteList();
}

} // namespace
