// The exchange sort's order on plain arrays of numbers, with no list: the order
// must be exactly what the literal exchange sort gives (for each position i, each
// later position j: exchange the entries when the one at i compares greater), equal
// entries included, on every weak ordering of up to eight entries and on random
// arrays short and long (longer than a ranked block, so that blocks are merged).
#include <gtest/gtest.h>

#include "engines/TBNExchangeOrder.h"
#include "WeakOrderings.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <vector>

namespace {

// An entry: its value and its place before the sort, so that equal values can be
// told apart in the result.
struct Entry {
	int value;
	int place;
};

// Compares entries by value, counts its calls and records whether the entry of
// the earlier place always came first.
struct ValueComparison {
	int operator()(const Entry& first, const Entry& second) const
	{
		(*calls)++;
		if (first.place > second.place)
			*earlierFirst = false;
		return (first.value > second.value) - (first.value < second.value);
	}

	void Fetch(const Entry&) const { }

	int64* calls;
	bool* earlierFirst;
};

std::vector<Entry>
EntriesOf(const std::vector<int>& values)
{
	std::vector<Entry> entries;
	for (size_t i = 0; i < values.size(); i++)
		entries.push_back(Entry {values[i], (int)i});
	return entries;
}

std::vector<int>
LiteralExchangeSort(std::vector<Entry> entries)
{
	for (size_t i = 0; i + 1 < entries.size(); i++) {
		for (size_t j = i + 1; j < entries.size(); j++) {
			if (entries[i].value > entries[j].value)
				std::swap(entries[i], entries[j]);
		}
	}
	std::vector<int> places;
	for (const Entry& entry : entries)
		places.push_back(entry.place);
	return places;
}

// The order the engine gives, as the entries' first places.
std::vector<int>
EngineOrder(const std::vector<Entry>& entries, int64* calls = NULL,
	bool* earlierFirst = NULL)
{
	int64 ownCalls = 0;
	bool ownEarlierFirst = true;
	ValueComparison compare {calls != NULL ? calls : &ownCalls,
		earlierFirst != NULL ? earlierFirst : &ownEarlierFirst};
	TBNExchangeOrder<Entry, ValueComparison> exchange(compare);
	std::vector<int32> order(entries.size());
	exchange.Compute(entries.data(), (int32)entries.size(), order.data());
	return std::vector<int>(order.begin(), order.end());
}

::testing::AssertionResult
OrdersLikeTheExchangeSort(const std::vector<int>& values)
{
	std::vector<Entry> entries = EntriesOf(values);
	std::vector<int> expected = LiteralExchangeSort(entries);
	std::vector<int> ordered = EngineOrder(entries);
	if (ordered == expected)
		return ::testing::AssertionSuccess();
	::testing::AssertionResult failure = ::testing::AssertionFailure();
	failure << "values:";
	for (int value : values)
		failure << " " << value;
	failure << "\n exchange sort:";
	for (int place : expected)
		failure << " " << place;
	failure << "\n engine:       ";
	for (int place : ordered)
		failure << " " << place;
	return failure;
}

TEST(TBNExchangeOrder, EveryWeakOrderingOfUpToEightEntriesOrdersLikeTheExchangeSort)
{
	// The ordered Bell numbers, which show that the walk misses no ordering.
	const int64 kWeakOrderings[] = {1, 1, 3, 13, 75, 541, 4683, 47293, 545835};
	for (int length = 1; length <= 8; length++) {
		int64 tried = 0;
		ForEachWeakOrdering(length, [&](const std::vector<int>& ranks) {
			tried++;
			ASSERT_TRUE(OrdersLikeTheExchangeSort(ranks));
		});
		ASSERT_FALSE(HasFatalFailure());
		EXPECT_EQ(kWeakOrderings[length], tried) << "length " << length;
	}
}

struct RandomArrays {
	const char* name;
	int shortest;
	int longest;
	// The values are drawn from 0 to length / spread (all equal when spread is 0).
	int spread;
	bool sorted;
};

class TBNExchangeOrderRandom : public ::testing::TestWithParam<RandomArrays> { };

TEST_P(TBNExchangeOrderRandom, OrdersLikeTheExchangeSort)
{
	const RandomArrays& shape = GetParam();
	std::mt19937 random(20270103);
	std::uniform_int_distribution<int> length(shape.shortest, shape.longest);
	const int kTrials = 6;
	for (int trial = 0; trial < kTrials; trial++) {
		int n = length(random);
		std::uniform_int_distribution<int> value(0,
			shape.spread == 0 ? 0 : std::max(1, n / shape.spread));
		std::vector<int> values(n);
		for (int& v : values)
			v = value(random);
		if (shape.sorted)
			std::sort(values.rbegin(), values.rend());
		ASSERT_TRUE(OrdersLikeTheExchangeSort(values)) << "trial " << trial;
	}
}

// Past 2,048 entries the engine ranks blocks and merges them.
INSTANTIATE_TEST_SUITE_P(Shapes, TBNExchangeOrderRandom,
	::testing::Values(RandomArrays {"ShortFewValues", 2, 300, 100, false},
		RandomArrays {"ShortManySmallGroups", 2, 300, 4, false},
		RandomArrays {"LongFewValues", 4200, 6500, 2000, false},
		RandomArrays {"LongManySmallGroups", 4200, 6500, 4, false},
		RandomArrays {"LongAllEqual", 4200, 6500, 0, false},
		RandomArrays {"LongReversedWithTies", 4200, 6500, 3, true}),
	[](const ::testing::TestParamInfo<RandomArrays>& info) {
		return std::string(info.param.name);
	});

TEST(TBNExchangeOrder, TheEntryOfTheEarlierPlaceIsAlwaysTheFirstArgument)
{
	std::mt19937 random(7);
	std::uniform_int_distribution<int> value(0, 50);
	std::vector<int> values(5000);
	for (int& v : values)
		v = value(random);
	int64 calls = 0;
	bool earlierFirst = true;
	EngineOrder(EntriesOf(values), &calls, &earlierFirst);
	EXPECT_GT(calls, 0);
	EXPECT_TRUE(earlierFirst);
}

TEST(TBNExchangeOrder, EntriesInOrderCostOneComparisonPerNeighbourPair)
{
	std::vector<int> values(5000);
	for (size_t i = 0; i < values.size(); i++)
		values[i] = (int)i / 3;
	int64 calls = 0;
	std::vector<int> order = EngineOrder(EntriesOf(values), &calls);
	EXPECT_EQ((int64)values.size() - 1, calls);
	std::vector<int> unchanged(values.size());
	std::iota(unchanged.begin(), unchanged.end(), 0);
	EXPECT_EQ(unchanged, order);
}

} // namespace
