// TBNTextItem's key prefixes: over every pair of a set of cells of every kind (sort
// values, no cell, no text, texts that fold alike or tie on their first bytes, texts
// collated by one collator), a prefix less than another's must be a row Compare
// puts first, and two whole prefixes that are equal must be rows Compare finds
// equal.
#include "TBNTextItem.h"

#include <gtest/gtest.h>

#include <TextCollation.h>

#include <memory>
#include <vector>

#include "TestHarness.h"

namespace {

const int32 kColumn = 2;

int
Sign(int value)
{
	return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// One cell: a text or none, a sort value or none.
struct Cell {
	const char* text;
	bool valued;
	int64 value;
};

const Cell kCells[] = {
	{NULL, false, 0},
	{"", false, 0},
	{"a", false, 0},
	{"A", false, 0},
	{"ab", false, 0},
	{"abcdefghijklmno", false, 0},
	{"ABCDEFGHIJKLMNO", false, 0},
	{"abcdefghijklmnop", false, 0},
	{"abcdefghijklmnoq", false, 0},
	{"abcdefghijklmnopqrstuvwxyz", false, 0},
	{"Straße", false, 0},
	{"STRASSE", false, 0},
	{"strasse", false, 0},
	{"\xC3\x9C"
	 "ber",
		false, 0},
	{"\xC3\xBC"
	 "ber",
		false, 0},
	{"zebra", false, 0},
	{"[x", false, 0},
	{"file 2", false, 0},
	{"file 10", false, 0},
	{"a", true, 0},
	{"b", true, -1},
	{NULL, true, 7},
	{"z", true, INT64_MIN},
	{"z", true, INT64_MAX},
	{"y", true, INT64_MAX},
	{"x", true, 256},
	{"x", true, 255},
};

// A sort function of a program's own, for which the rows know no prefix.
int
AnotherSort(const TBNListItem*, const TBNListItem*, int32)
{
	return 0;
}

struct PrefixCase {
	const char* name;
	bool collated;
};

// A failing case is named by its name.
void
PrintTo(const PrefixCase& c, std::ostream* out)
{
	*out << c.name;
}

class TBNTextItemSortPrefixTest : public testing::TestWithParam<PrefixCase> { };

TEST_P(TBNTextItemSortPrefixTest, PrefixesAgreeWithCompare)
{
	std::shared_ptr<const kit_support::TextCollator> collator =
		std::make_shared<kit_support::TextCollator>("en",
			kit_support::TextCollator::B_COLLATE_NATURAL_NUMBERS);
	std::vector<std::unique_ptr<TBNTextItem>> rows;
	for (const Cell& cell : kCells) {
		rows.emplace_back(new TBNTextItem());
		if (cell.text != NULL)
			rows.back()->SetText(kColumn, cell.text);
		if (cell.valued)
			rows.back()->SetSortValue(kColumn, cell.value);
		if (GetParam().collated)
			rows.back()->SetCollator(kColumn, collator);
	}
	for (size_t i = 0; i < rows.size(); i++) {
		TBNSortPrefix a;
		ASSERT_TRUE(rows[i]->SortPrefix(&TBNTextItem::Compare, kColumn, &a));
		for (size_t j = 0; j < rows.size(); j++) {
			TBNSortPrefix b;
			ASSERT_TRUE(rows[j]->SortPrefix(&TBNTextItem::Compare, kColumn, &b));
			EXPECT_EQ(a.family, b.family);
			int byPrefix = a.Compare(b);
			int byRows =
				Sign(TBNTextItem::Compare(rows[i].get(), rows[j].get(), kColumn));
			if (byPrefix != 0) {
				EXPECT_EQ(byPrefix, byRows) << "cells " << i << " and " << j;
			} else if (a.whole && b.whole) {
				EXPECT_EQ(0, byRows) << "cells " << i << " and " << j;
			}
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Cells, TBNTextItemSortPrefixTest,
	testing::Values(PrefixCase {"Folded", false}, PrefixCase {"Collated", true}),
	harness::CaseName());

TEST(TBNTextItemSortPrefix, ACollatorOnSomeRowsOnlyMakesTwoFamilies)
{
	std::shared_ptr<const kit_support::TextCollator> collator =
		std::make_shared<kit_support::TextCollator>("en");
	TBNTextItem folded;
	TBNTextItem collated;
	folded.SetText(kColumn, "b");
	collated.SetText(kColumn, "a");
	collated.SetCollator(kColumn, collator);
	TBNSortPrefix a;
	TBNSortPrefix b;
	ASSERT_TRUE(folded.SortPrefix(&TBNTextItem::Compare, kColumn, &a));
	ASSERT_TRUE(collated.SortPrefix(&TBNTextItem::Compare, kColumn, &b));
	EXPECT_NE(a.family, b.family);
	EXPECT_FALSE(folded.SortPrefix(&AnotherSort, kColumn, &a));
}

} // namespace
