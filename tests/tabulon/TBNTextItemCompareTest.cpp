// TBNTextItem::Compare, the ready rows' SortFunction: sort values decide where both
// rows have one, a row with a value goes first otherwise, and texts compare with
// 'A' to 'Z' folded to lower case and every other byte as it is.
#include "TBNTextItem.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "TestHarness.h"

namespace {

const int32 kColumn = 3;

// One side of a comparison: a text or none, and a sort value or none.
struct Side {
	const char* text;
	bool valued;
	int64 value;
};

Side
Text(const char* text)
{
	return Side {text, false, 0};
}

Side
Valued(const char* text, int64 value)
{
	return Side {text, true, value};
}

const Side kNothing = {NULL, false, 0};

struct CompareCase {
	const char* name;
	Side first;
	Side second;
	int sign; // -1, 0 or 1
};

class TBNTextItemCompareTest : public testing::TestWithParam<CompareCase> {
protected:
	static void Fill(TBNTextItem* row, const Side& side)
	{
		row->SetText(kColumn, side.text);
		if (side.valued)
			row->SetSortValue(kColumn, side.value);
	}
};

int
Sign(int value)
{
	return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

TEST_P(TBNTextItemCompareTest, OrdersTwoRowsOnAColumn)
{
	const CompareCase& c = GetParam();
	TBNTextItem first;
	TBNTextItem second;
	Fill(&first, c.first);
	Fill(&second, c.second);
	EXPECT_EQ(c.sign, Sign(TBNTextItem::Compare(&first, &second, kColumn)));
	// The order is the same seen from the other side.
	EXPECT_EQ(-c.sign, Sign(TBNTextItem::Compare(&second, &first, kColumn)));
	// Texts alone are ordered by the rule a program may use on its own data.
	if (c.first.text != NULL && c.second.text != NULL && !c.first.valued
		&& !c.second.valued) {
		EXPECT_EQ(c.sign, Sign(TBNTextItem::CompareTexts(c.first.text, c.second.text)));
	}
}

INSTANTIATE_TEST_SUITE_P(Rows, TBNTextItemCompareTest,
	testing::Values(CompareCase {"LetterCaseIsFolded", Text("apple"), Text("Banana"), -1},
		CompareCase {"CapitalsGoWhereTheirSmallLettersGo", Text("Zeta"), Text("alpha"),
			1},
		CompareCase {"TextsDifferingOnlyInCaseAreEqual", Text("ReadMe"), Text("README"),
			0},
		CompareCase {"PunctuationComparesByItsByte", Text(".bash_history"),
			Text("add-ons"), -1},
		CompareCase {"APrefixGoesFirst", Text("be"), Text("BeIDE"), -1},
		CompareCase {"UTF8ComparesByCodePoint", Text("\xC3\xA9t\xC3\xA9"), Text("zone"),
			1},
		CompareCase {"DigitsInTextsCompareAsCharacters", Text("9 B"), Text("10 B"), 1},
		CompareCase {"ValuesCompareAsNumbers", Valued("9 B", 9), Valued("10 B", 10), -1},
		CompareCase {"EqualValuesAreEqualWhateverTheTexts", Valued("1.0 KiB", 1024),
			Valued("1 KiB", 1024), 0},
		CompareCase {"NegativeValuesGoFirst", Valued("--", -1), Valued("0 B", 0), -1},
		CompareCase {"ExtremeValuesDoNotOverflow", Valued("a", INT64_MIN),
			Valued("b", INT64_MAX), -1},
		CompareCase {"AValueWithoutATextStillCounts", Valued(NULL, 5), Valued("x", 4), 1},
		CompareCase {"ARowWithAValueGoesBeforeOneWithout", Valued("zzz", 100),
			Text("aaa"), -1},
		CompareCase {"ARowWithoutATextGoesFirst", kNothing, Text("a"), -1},
		CompareCase {"RowsWithNeitherAreEqual", kNothing, kNothing, 0}),
	harness::CaseName());

TEST(TBNTextItemCompare, AColumnThatNoRowFilledComparesEqual)
{
	TBNTextItem first;
	TBNTextItem second;
	first.SetText(0, "a");
	second.SetText(0, "b");
	EXPECT_EQ(0, TBNTextItem::Compare(&first, &second, 7));
	EXPECT_GT(0, TBNTextItem::Compare(&first, &second, 0));
}

TEST(TBNTextItemCompare, AClearedValueLeavesTheTextToDecide)
{
	TBNTextItem first;
	TBNTextItem second;
	first.SetText(kColumn, "b");
	first.SetSortValue(kColumn, 1);
	second.SetText(kColumn, "a");
	second.SetSortValue(kColumn, 2);
	EXPECT_GT(0, TBNTextItem::Compare(&first, &second, kColumn));
	first.ClearSortValue(kColumn);
	second.ClearSortValue(kColumn);
	EXPECT_FALSE(first.HasSortValue(kColumn));
	EXPECT_LT(0, TBNTextItem::Compare(&first, &second, kColumn));
}

} // namespace
