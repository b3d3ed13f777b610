// The cells of a row in a list: ItemColumnFrame and ExpanderShift.
#include "RowsListFixture.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace rows_testing;

namespace {

class TBNListItemFrameTest : public testing::TestWithParam<DemoCellCase> { };

TEST_P(TBNListItemFrameTest, GivesEachColumnsCellInTheRow)
{
	const DemoCellCase& c = GetParam();
	ListRig rig;
	rig.AddRow(0, true, true, 20);
	// The second row lies from 21 to 41, under the expanded first one.
	PaintRow* row = rig.AddRow(c.level, false, false, 20);
	for (int32 i = 0; i < 4; i++) {
		EXPECT_EQ(Str(c.Cell(i, 21, 41)), Str(row->ItemColumnFrame(i, rig.list)))
			<< "column " << i;
	}
}

INSTANTIATE_TEST_SUITE_P(Levels, TBNListItemFrameTest, testing::ValuesIn(DemoCellCases()),
	CaseName());

TEST(TBNListItemFrameEdgeTest, NoCellForHiddenOrMissingColumns)
{
	ListRig rig;
	PaintRow* row = rig.AddRow(0, false, false, 20);
	rig.name->SetShown(false);
	EXPECT_EQ(Str(kNoRect), Str(row->ItemColumnFrame(2, rig.list)));
	// The Description column has moved into the gap.
	EXPECT_EQ(Str(BRect(42, 0, 162, 20)), Str(row->ItemColumnFrame(3, rig.list)));
	EXPECT_EQ(Str(kNoRect), Str(row->ItemColumnFrame(4, rig.list)));
	EXPECT_EQ(Str(kNoRect), Str(row->ItemColumnFrame(-1, rig.list)));

	// A row that the list does not show has no cells.
	PaintRow outside(0, false, false, 20);
	EXPECT_EQ(Str(kNoRect), Str(outside.ItemColumnFrame(3, rig.list)));
}

TEST(TBNListItemFrameEdgeTest, HiddenPushedColumnAtTheEndKeepsTheLimit)
{
	ListRig rig;
	// Display order: Description (0..120), expander (121..141), icon (142..162) and
	// Name (163..271), which passes the indentation on to a hidden column at the
	// end. That column is marked pushed but has no place.
	TBNColumn* hidden = new TBNColumn(NULL, 30, TBN_CONCEALED, 4);
	rig.name->flags |= TBN_PASS_INDENT;
	ASSERT_TRUE(rig.list->AddColumn(hidden));
	int32 order[] = {3, 0, 1, 2, 4};
	ASSERT_TRUE(rig.list->SetDisplayOrder(order));
	ASSERT_TRUE(hidden->pushedByExpander);
	ASSERT_EQ(271, rig.name->endX);

	PaintRow* row = rig.AddRow(2, false, false, 20);
	// The limit is still the end of Name, which cuts the Name cell.
	EXPECT_EQ(Str(BRect(203, 0, 271, 20)), Str(row->ItemColumnFrame(2, rig.list)));
	EXPECT_EQ(Str(BRect(121, 0, 181, 20)), Str(row->ItemColumnFrame(0, rig.list)));
}

TEST(TBNListItemFrameEdgeTest, ExpanderShiftAppliesToPushedColumnsOnly)
{
	ListRig rig;
	PaintRow* row = rig.AddRow(2, false, false, 20);
	float expected[] = {0, 40, 40, 0};
	for (int32 i = 0; i < 4; i++)
		EXPECT_EQ(expected[i], row->ExpanderShift(i, rig.list)) << "column " << i;
	EXPECT_EQ(0, row->ExpanderShift(9, rig.list));

	PaintRow* top = rig.AddRow(0, false, false, 20);
	EXPECT_EQ(0, top->ExpanderShift(2, rig.list));
}

} // namespace
