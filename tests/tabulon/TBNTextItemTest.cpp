// TBNTextItem's cells without a window: texts are copied and can be taken away, sort
// values and icons belong to a column, and the row tells the list its texts and the
// widths its contents need.
#include "TBNTextItem.h"

#include <Bitmap.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FixedPlainFont.h"
#include "TabulonFixtures.h"
#include "TestHarness.h"

namespace {

const float kAdvance = harness::FixedPlainFont::kAdvance;

TEST(TBNTextItem, KeepsACopyOfEachText)
{
	TBNTextItem row;
	std::string name = "Documents";
	EXPECT_TRUE(row.SetText(2, name.c_str()));
	name[0] = 'X';
	EXPECT_STREQ("Documents", row.Text(2));
	EXPECT_STREQ("Documents", row.ColumnText(2));
	EXPECT_EQ(NULL, row.Text(0));
	EXPECT_EQ(NULL, row.ColumnText(5));

	EXPECT_TRUE(row.SetText(2, NULL));
	EXPECT_EQ(NULL, row.ColumnText(2));
	EXPECT_TRUE(row.SetText(9, NULL));
}

TEST(TBNTextItem, RefusesANegativeColumnAndChangesNothing)
{
	TBNTextItem row;
	BBitmap icon(BRect(0, 0, 15, 15), B_CMAP8);
	EXPECT_FALSE(row.SetText(-1, "x"));
	EXPECT_FALSE(row.SetSortValue(-1, 3));
	EXPECT_FALSE(row.SetIcon(-1, &icon));
	EXPECT_EQ(NULL, row.Text(-1));
	EXPECT_FALSE(row.HasSortValue(-1));
	EXPECT_EQ(NULL, row.Icon(-1));
}

TEST(TBNTextItem, SortValuesAndIconsBelongToTheirColumn)
{
	TBNTextItem row;
	BBitmap icon(BRect(0, 0, 15, 15), B_CMAP8);
	EXPECT_TRUE(row.SetSortValue(3, -42));
	EXPECT_TRUE(row.SetIcon(1, &icon));
	EXPECT_TRUE(row.HasSortValue(3));
	EXPECT_EQ(-42, row.SortValue(3));
	EXPECT_FALSE(row.HasSortValue(1));
	EXPECT_EQ(0, row.SortValue(1));
	EXPECT_EQ(&icon, row.Icon(1));
	EXPECT_EQ(NULL, row.Icon(3));
	// A value or an icon alone gives the column no text.
	EXPECT_EQ(NULL, row.ColumnText(3));
	EXPECT_EQ(NULL, row.ColumnText(1));
}

struct ContentCase {
	const char* name;
	const char* text;
	bool withIcon;
	float width;
};

class TBNTextItemContentTest : public testing::TestWithParam<ContentCase> { };

TEST_P(TBNTextItemContentTest, NeedsItsMarginsIconAndText)
{
	const ContentCase& c = GetParam();
	harness::FixedPlainFont font;
	BBitmap icon(BRect(0, 0, 15, 15), B_CMAP8);
	TBNTextItem row;
	row.SetText(2, c.text);
	if (c.withIcon)
		row.SetIcon(2, &icon);
	EXPECT_EQ(c.width, row.ColumnContentWidth(2, NULL));
}

INSTANTIATE_TEST_SUITE_P(Cells, TBNTextItemContentTest,
	testing::Values(ContentCase {"TextAndItsMargin", "Documents", false,
						2 + 9 * kAdvance},
		ContentCase {"IconThenText", "Documents", true, 2 + 16 + 2 + 9 * kAdvance},
		ContentCase {"IconAlone", NULL, true, 2 + 16},
		ContentCase {"Nothing", NULL, false, 0},
		ContentCase {"UTF8CountsCharacters", "\xC3\xA9t\xC3\xA9", false,
			2 + 3 * kAdvance}),
	harness::CaseName());

// A row in a list tells it of every change of what it needs: the list's widest
// content, and so a fit, follows the row's new text and its icon coming and going;
// a row out of the list tells nobody.
TEST(TBNTextItemInAList, TellsTheListOfANewTextOrIcon)
{
	harness::FixedPlainFont font;
	tabulon_test::ListAssembly assembly(false);
	Tabulon* list = assembly.list;
	ASSERT_TRUE(list->AddColumn(new TBNColumn("N", 40, 0, 10)));
	BBitmap icon(BRect(0, 0, 15, 15), B_CMAP8);
	TBNTextItem row;
	row.SetText(0, "ab");
	ASSERT_TRUE(list->AddItem(&row));
	EXPECT_EQ(2 + 2 * kAdvance, list->WidestContent(0));

	row.SetText(0, "abcdefghij");
	EXPECT_EQ(2 + 10 * kAdvance, list->WidestContent(0));
	ASSERT_TRUE(list->FitColumn(0));
	EXPECT_EQ(ceilf(2 + 10 * kAdvance), list->ColumnAt(0)->Width());
	row.SetIcon(0, &icon);
	EXPECT_EQ(2 + 16 + 2 + 10 * kAdvance, list->WidestContent(0));
	row.SetIcon(0, NULL);
	row.SetText(0, "abc");
	EXPECT_EQ(2 + 3 * kAdvance, list->WidestContent(0));
	EXPECT_TRUE(list->CheckInvariants());

	ASSERT_TRUE(list->RemoveItem(&row));
	row.SetText(0, "a text no list hears of");
	EXPECT_EQ(0, list->WidestContent(0));
	EXPECT_TRUE(list->CheckInvariants());
}

} // namespace
