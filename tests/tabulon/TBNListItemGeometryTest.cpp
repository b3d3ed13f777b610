// The cell geometry of rows: the outline shift, the indentation limit, the cell
// rule and the expander arrow's place, on columns laid out as the demonstration's.
#include "RowsFixtures.h"
#include "TBNColumn.h"
#include "TBNListItem.h"

#include <Font.h>
#include <List.h>
#include <View.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

using namespace rows_testing;

namespace {

// A column as the layout pass leaves it.
std::unique_ptr<TBNColumn>
LaidOut(uint32 flags, float beginX, float endX, bool pushed)
{
	std::unique_ptr<TBNColumn> column(new TBNColumn(NULL, endX - beginX, flags, 4));
	column->beginX = beginX;
	column->endX = endX;
	column->pushedByExpander = pushed;
	return column;
}

// The demonstration's four columns laid out from x = 0: the expander column, an
// icon column that passes the indentation on, "Name" (pushed) and "Description".
class DemoColumns {
public:
	DemoColumns()
		: expander(LaidOut(TBN_EXPANDER_COLUMN, 0, 20, false)),
		  icon(LaidOut(TBN_PASS_INDENT, 21, 41, true)),
		  name(LaidOut(TBN_CLIP_LABEL | TBN_REPORT_WIDTH, 42, 150, true)),
		  description(LaidOut(TBN_CLIP_LABEL | TBN_REPORT_WIDTH, 151, 271, false))
	{
		for (TBNColumn* column : All())
			displayOrder.AddItem(column);
	}

	std::vector<TBNColumn*> All() const
	{
		return {expander.get(), icon.get(), name.get(), description.get()};
	}

	std::unique_ptr<TBNColumn> expander;
	std::unique_ptr<TBNColumn> icon;
	std::unique_ptr<TBNColumn> name;
	std::unique_ptr<TBNColumn> description;
	BList displayOrder;
};

const float kRowRight = 399;

class TBNListItemCellTest : public testing::TestWithParam<DemoCellCase> { };

TEST_P(TBNListItemCellTest, IndentsTheExpanderRunUpToTheLimit)
{
	const DemoCellCase& c = GetParam();
	DemoColumns columns;
	float limit = TBNListItem::IndentationLimit(&columns.displayOrder, kRowRight);
	ASSERT_EQ(150, limit);

	float shift = TBNListItem::OutlineShift(c.level);
	std::vector<TBNColumn*> all = columns.All();
	for (size_t i = 0; i < all.size(); i++) {
		BRect cell = TBNListItem::CellRect(all[i], shift, limit, 40, 60);
		EXPECT_EQ(Str(c.Cell(i, 40, 60)), Str(cell)) << "column " << i;
	}
}

INSTANTIATE_TEST_SUITE_P(Levels, TBNListItemCellTest, testing::ValuesIn(DemoCellCases()),
	CaseName());

TEST(TBNListItemGeometryTest, OutlineShiftIsTwentyPixelsALevel)
{
	EXPECT_EQ(0.0f, TBNListItem::OutlineShift(0));
	EXPECT_EQ(40.0f, TBNListItem::OutlineShift(2));
	EXPECT_EQ(140.0f, TBNListItem::OutlineShift(7));
}

TEST(TBNListItemGeometryTest, IndentationLimitIsTheEndOfTheLastIndentedColumn)
{
	{
		// A hidden pushed column at the end keeps stale positions and no say.
		DemoColumns columns;
		std::unique_ptr<TBNColumn> hidden = LaidOut(TBN_CONCEALED, 10, 30, true);
		columns.displayOrder.AddItem(hidden.get());
		EXPECT_EQ(150, TBNListItem::IndentationLimit(&columns.displayOrder, kRowRight));
	}
	{
		// Without pushed columns the expander column alone decides.
		DemoColumns columns;
		columns.icon->pushedByExpander = false;
		columns.name->pushedByExpander = false;
		EXPECT_EQ(20, TBNListItem::IndentationLimit(&columns.displayOrder, kRowRight));
	}
	{
		// A hidden expander column and no pushed column: the row's right edge.
		DemoColumns columns;
		columns.expander->flags |= TBN_CONCEALED;
		columns.icon->pushedByExpander = false;
		columns.name->pushedByExpander = false;
		EXPECT_EQ(kRowRight,
			TBNListItem::IndentationLimit(&columns.displayOrder, kRowRight));
	}
	{
		BList empty;
		EXPECT_EQ(kRowRight, TBNListItem::IndentationLimit(&empty, kRowRight));
	}
}

struct ArrowCase {
	const char* name;
	uint32 level;
	float top;
	float bottom;
	BRect expected; // (-1, -1, -1, -1): no room for the arrow
	float sourceRight; // the right edge of the part of the bitmap drawn
};

class TBNListItemArrowPlaceTest : public testing::TestWithParam<ArrowCase> { };

TEST_P(TBNListItemArrowPlaceTest, CentresTheArrowAndCutsItWithTheCell)
{
	const ArrowCase& c = GetParam();
	DemoColumns columns;
	float shift = TBNListItem::OutlineShift(c.level);
	float limit = TBNListItem::IndentationLimit(&columns.displayOrder, kRowRight);
	BRect cell =
		TBNListItem::CellRect(columns.expander.get(), shift, limit, c.top, c.bottom);

	float sourceRight = -100;
	BRect arrow =
		TBNListItem::ExpanderArrowRect(columns.expander.get(), cell, shift, &sourceRight);
	EXPECT_EQ(Str(c.expected), Str(arrow));
	if (c.expected != kNoRect) {
		EXPECT_EQ(c.sourceRight, sourceRight);
	}
}

INSTANTIATE_TEST_SUITE_P(Rows, TBNListItemArrowPlaceTest,
	testing::Values(ArrowCase {"Level0", 0, 0, 20, BRect(7, 5, 17, 15), 10},
		ArrowCase {"Level2", 2, 0, 20, BRect(47, 5, 57, 15), 10},
		ArrowCase {"Level7CutByTheLimit", 7, 0, 20, BRect(147, 5, 150, 15), 3},
		ArrowCase {"Level8BeyondTheLimit", 8, 0, 20, BRect(-1, -1, -1, -1), 0},
		// The odd pixel goes above the arrow.
		ArrowCase {"Row15High", 0, 0, 15, BRect(7, 3, 17, 13), 10},
		ArrowCase {"Row10High", 0, 0, 10, BRect(7, 0, 17, 10), 10},
		ArrowCase {"LowerRow", 2, 42, 57, BRect(47, 45, 57, 55), 10}),
	CaseName());

class HeightRow : public TBNListItem {
public:
	HeightRow(float minHeight)
		: TBNListItem(0, false, false, minHeight)
	{
	}
	virtual void DrawItemColumn(BView*, BRect, int32, bool) { }
};

TEST(TBNListItemGeometryTest, HeightIsTheLargerOfFontAndMinimum)
{
	struct Row {
		float ascent, descent, leading; // the font's height, rounded up
		float minHeight;
		float expected;
	} rows[] = {
		{10, 3, 1, 20, 20},
		{17, 5, 2, 20, 24},
		{10, 3, 1, 14, 14},
		{10, 3, 0.5f, 0, 14},
	};
	for (const Row& row : rows) {
		FixedPlainFont font(row.ascent, row.descent, row.leading);
		BView owner(BRect(0, 0, 199, 99), "owner", B_FOLLOW_NONE, 0);
		HeightRow item(row.minHeight);
		item.Update(&owner, be_plain_font);
		EXPECT_EQ(row.expected, item.Height()) << "min height " << row.minHeight;
	}
}

TEST(TBNListItemGeometryTest, ConstructionKeepsTheOutlineFieldsAndNoRectangles)
{
	HeightRow item(20);
	EXPECT_EQ(Str(kNoRect), Str(item.expanderButtonRect));
	EXPECT_EQ(Str(kNoRect), Str(item.expanderColumnRect));
	EXPECT_EQ(20, item.minHeight);

	struct Row : TBNListItem {
		Row()
			: TBNListItem(3, true, true, 0)
		{
		}
		virtual void DrawItemColumn(BView*, BRect, int32, bool) { }
	} row;
	EXPECT_EQ(3u, row.OutlineLevel());
	EXPECT_TRUE(row.IsSuperItem());
	EXPECT_TRUE(row.IsExpanded());
	// The setter changes the row's own level, not the platform base's.
	row.SetOutlineLevel(5);
	EXPECT_EQ(5u, row.OutlineLevel());
	EXPECT_EQ(3u, row.BListItem::OutlineLevel());
}

} // namespace
