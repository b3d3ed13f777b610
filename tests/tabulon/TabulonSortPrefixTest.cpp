// Sorting through key prefixes: rows that give prefixes must come out exactly as the
// same rows without them would (the exchange sort's order in each level of an
// outline, the platform's stable order in a flat list), whether the prefixes decide,
// tie, are whole, are turned round for a descending key, or are given up because a
// row gives none or the rows' prefixes are of different families.
#include "ExchangeSortOracle.h"
#include "TabulonFixtures.h"

#include <algorithm>
#include <random>

#include "TestHarness.h"

using namespace tabulon_test;

namespace {

const int32 kA = 0;
const int32 kB = 1;

// A prefix holds a value divided by this: values that differ by less may tie on
// their prefixes and differ after them.
const int kPrefixStep = 10;

int32&
PrefixSortCalls()
{
	static int32 calls = 0;
	return calls;
}

// Compares prefix rows by their values for the column, counting its calls.
int
PrefixSort(const TBNListItem* first, const TBNListItem* second, int32 column)
{
	PrefixSortCalls()++;
	return static_cast<const RecordingItem*>(first)->values[column]
		- static_cast<const RecordingItem*>(second)->values[column];
}

// A row whose prefix for PrefixSort is its value divided by kPrefixStep, whole when
// the value is a multiple of it (two such rows with one prefix have one value).
class PrefixItem : public RecordingItem {
public:
	using RecordingItem::RecordingItem;

	virtual bool SortPrefix(SortFunction function, int32 column,
		TBNSortPrefix* prefix) const
	{
		if (function != &PrefixSort || !givesPrefix)
			return false;
		int value = values[column];
		// The first byte of the key is the most significant; the values are small.
		prefix->high = (uint64)(value / kPrefixStep) << 32;
		prefix->low = 0;
		prefix->whole = value % kPrefixStep == 0;
		prefix->family = family;
		return true;
	}

	bool givesPrefix = true;
	const void* family = NULL;
};

// How the rows of a case get their values and prefixes.
struct PrefixCase {
	const char* name;
	Keys keys;
	int greatestA;
	int greatestB;
	// Whether A is drawn as multiples of kPrefixStep only (every prefix whole).
	bool wholeA;
	// What the rows do with their prefixes besides giving them.
	enum Rows { kAllGive, kOneGivesNone, kTwoFamilies } rows;
};

// A failing case is named by its name.
void
PrintTo(const PrefixCase& c, std::ostream* out)
{
	*out << c.name;
}

const int kFamilyOne = 1;
const int kFamilyTwo = 2;

void
Prepare(const PrefixCase& c, std::mt19937& random, const std::vector<PrefixItem*>& rows)
{
	std::uniform_int_distribution<int> a(0, c.greatestA);
	std::uniform_int_distribution<int> b(0, c.greatestB);
	for (PrefixItem* row : rows) {
		row->values[kA] = c.wholeA ? a(random) * kPrefixStep : a(random);
		row->values[kB] = b(random);
		row->givesPrefix = true;
		row->family = &kFamilyOne;
	}
	if (rows.empty())
		return;
	std::uniform_int_distribution<size_t> anyRow(0, rows.size() - 1);
	if (c.rows == PrefixCase::kOneGivesNone)
		rows[anyRow(random)]->givesPrefix = false;
	else if (c.rows == PrefixCase::kTwoFamilies)
		rows[anyRow(random)]->family = &kFamilyTwo;
}

class SortPrefixTest : public ::testing::TestWithParam<PrefixCase> {
protected:
	void SetUp()
	{
		ASSERT_TRUE(list->AddColumn(new TBNColumn("A", 40, TBN_SORTABLE, 4)));
		ASSERT_TRUE(list->AddColumn(new TBNColumn("B", 50, TBN_SORTABLE, 4)));
		list->SetSortFunction(PrefixSort);
		SetKeys(list, GetParam().keys);
	}

	// A list with rows of values drawn for the case: a flat list, or an outline of
	// levels of up to `width` siblings, super-items down to depth 3.
	void AddRows(std::mt19937& random, int count, int width)
	{
		std::uniform_int_distribution<int> siblings(1, width);
		std::bernoulli_distribution nests(0.3);
		std::bernoulli_distribution expanded(0.7);
		std::vector<PrefixItem*> made;
		uint32 level = 0;
		for (int i = 0; i < count; i++) {
			bool super = list->hierarchical && level < 3 && nests(random);
			rows.emplace_back(new PrefixItem(std::to_string(i).c_str(), level, super,
				expanded(random)));
			made.push_back(rows.back().get());
			ASSERT_TRUE(list->AddItem(rows.back().get()));
			if (super)
				level++;
			else if (level > 0 && siblings(random) == 1)
				level--;
		}
		Prepare(GetParam(), random, made);
	}

	Level FullList() const
	{
		Level items;
		for (int32 i = 0; i < list->fullList.CountItems(); i++)
			items.push_back(static_cast<TBNListItem*>(list->fullList.ItemAt(i)));
		return items;
	}

	Level Shown() const
	{
		Level items;
		for (int32 i = 0; i < list->CountItems(); i++)
			items.push_back(static_cast<TBNListItem*>(list->ItemAt(i)));
		return items;
	}

	// Declared first, so that the rows outlive the list.
	std::vector<std::unique_ptr<PrefixItem>> rows;
	ListAssembly flat {false};
	ListAssembly outline {true};
	Tabulon* list = NULL;
};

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

class LevelSortPrefixTest : public SortPrefixTest {
protected:
	LevelSortPrefixTest()
		: arrays(&container)
	{
		list = &arrays;
	}

	BetterScrollView* container = NULL;
	ArrayTabulon arrays;
};

TEST_P(LevelSortPrefixTest, ALevelSortsLikeTheExchangeSort)
{
	// Short levels, and long ones that are ranked in blocks and merged.
	const int kLengths[] = {1, 2, 3, 7, 40, 300, 4500};
	std::mt19937 random(20270103);
	for (int length : kLengths) {
		SCOPED_TRACE("length " + std::to_string(length));
		rows.clear();
		std::vector<PrefixItem*> made;
		for (int i = 0; i < length; i++) {
			rows.emplace_back(new PrefixItem(std::to_string(i).c_str()));
			made.push_back(rows.back().get());
		}
		Prepare(GetParam(), random, made);
		Level level(made.begin(), made.end());
		Level expected = level;
		LiteralExchangeSort(expected, PrefixSort, GetParam().keys);

		arrays.SortListArray(level.data(), (int32)level.size());

		EXPECT_EQ(expected, level);
	}
}

class FlatSortPrefixTest : public SortPrefixTest {
protected:
	FlatSortPrefixTest() { list = flat.list; }
};

TEST_P(FlatSortPrefixTest, AFlatListSortsStablyAsWithoutPrefixes)
{
	std::mt19937 random(4);
	AddRows(random, 700, 1);
	Level expected = Shown();
	const Keys& keys = GetParam().keys;
	std::stable_sort(expected.begin(), expected.end(),
		[&keys](TBNListItem* x, TBNListItem* y) {
			for (const Key& key : keys) {
				int result = PrefixSort(x, y, key.column);
				if (result != 0)
					return key.mode == TBN_SORT_DESCENDING ? result > 0 : result < 0;
			}
			return false;
		});

	list->SortItems();

	EXPECT_EQ(expected, Shown());
	EXPECT_TRUE(list->CheckInvariants());
}

class OutlineSortPrefixTest : public SortPrefixTest {
protected:
	OutlineSortPrefixTest() { list = outline.list; }
};

TEST_P(OutlineSortPrefixTest, AnOutlineSortsLevelByLevelLikeTheExchangeSort)
{
	std::mt19937 random(5);
	AddRows(random, 900, 4);
	int32 start = 0;
	Level expected = ExpectedOutline(list->fullList, &start, PrefixSort, GetParam().keys);

	list->SortItems();

	EXPECT_EQ(expected, FullList());
	EXPECT_TRUE(list->CheckInvariants());
}

const PrefixCase kPrefixCases[] = {
	{"PrefixesDecide", {{kA, TBN_SORT_ASCENDING}}, 400, 0, false, PrefixCase::kAllGive},
	{"PrefixesTieAndRowsDifferAfterThem", {{kA, TBN_SORT_ASCENDING}}, kPrefixStep - 1, 0,
		false, PrefixCase::kAllGive},
	{"PrefixesTieOrDecide", {{kA, TBN_SORT_ASCENDING}}, 40, 0, false,
		PrefixCase::kAllGive},
	{"WholePrefixesEqualInPrefixAndWhole", {{kA, TBN_SORT_ASCENDING}}, 3, 0, true,
		PrefixCase::kAllGive},
	{"Descending", {{kA, TBN_SORT_DESCENDING}}, 40, 0, false, PrefixCase::kAllGive},
	{"WholeAndDescending", {{kA, TBN_SORT_DESCENDING}}, 3, 0, true, PrefixCase::kAllGive},
	{"TwoKeys", {{kA, TBN_SORT_ASCENDING}, {kB, TBN_SORT_DESCENDING}}, 30, 3, false,
		PrefixCase::kAllGive},
	{"TwoKeysTheFirstWhole", {{kA, TBN_SORT_DESCENDING}, {kB, TBN_SORT_ASCENDING}}, 2, 3,
		true, PrefixCase::kAllGive},
	{"ASecondKeyWithPrefixes", {{kB, TBN_SORT_ASCENDING}, {kA, TBN_SORT_DESCENDING}}, 20,
		2, false, PrefixCase::kAllGive},
	{"OneRowGivesNone", {{kA, TBN_SORT_ASCENDING}}, 40, 0, false,
		PrefixCase::kOneGivesNone},
	{"TwoFamilies", {{kA, TBN_SORT_ASCENDING}}, 40, 0, false, PrefixCase::kTwoFamilies},
};

INSTANTIATE_TEST_SUITE_P(Prefixes, LevelSortPrefixTest, ::testing::ValuesIn(kPrefixCases),
	harness::CaseName());
INSTANTIATE_TEST_SUITE_P(Prefixes, FlatSortPrefixTest, ::testing::ValuesIn(kPrefixCases),
	harness::CaseName());
INSTANTIATE_TEST_SUITE_P(Prefixes, OutlineSortPrefixTest,
	::testing::ValuesIn(kPrefixCases), harness::CaseName());

// What a sort asks of the SortFunction: whole prefixes that differ or tie decide
// without it; rows that give no prefix are compared as they always were.
struct CallCase {
	const char* name;
	bool hierarchical;
	bool givesPrefix;
	bool expectCalls;
};

class SortPrefixCallsTest : public ::testing::TestWithParam<CallCase> { };

TEST_P(SortPrefixCallsTest, WholePrefixesLeaveTheRowsUnread)
{
	const CallCase& c = GetParam();
	std::vector<std::unique_ptr<PrefixItem>> rows;
	ListAssembly assembly(c.hierarchical);
	ASSERT_TRUE(assembly.list->AddColumn(new TBNColumn("A", 40, TBN_SORTABLE, 4)));
	const int values[] = {30, 10, 30, 0, 20, 10, 0, 30};
	for (int value : values) {
		rows.emplace_back(new PrefixItem(std::to_string(value).c_str()));
		rows.back()->values[kA] = value;
		rows.back()->givesPrefix = c.givesPrefix;
		ASSERT_TRUE(assembly.list->AddItem(rows.back().get()));
	}
	assembly.list->SetSortFunction(PrefixSort);
	SetKeys(assembly.list, {{kA, TBN_SORT_ASCENDING}});
	PrefixSortCalls() = 0;

	assembly.list->SortItems();

	EXPECT_EQ(c.expectCalls, PrefixSortCalls() > 0);
	std::vector<std::string> names;
	for (int32 i = 0; i < assembly.list->CountItems(); i++)
		names.push_back(static_cast<RecordingItem*>(assembly.list->ItemAt(i))->name);
	EXPECT_EQ(std::vector<std::string>({"0", "0", "10", "10", "20", "30", "30", "30"}),
		names);
	EXPECT_TRUE(assembly.list->CheckInvariants());
}

INSTANTIATE_TEST_SUITE_P(Prefixes, SortPrefixCallsTest,
	::testing::Values(CallCase {"FlatWithPrefixes", false, true, false},
		CallCase {"OutlineWithPrefixes", true, true, false},
		CallCase {"FlatWithoutPrefixes", false, false, true},
		CallCase {"OutlineWithoutPrefixes", true, false, true}),
	harness::CaseName());

} // namespace
