// TBNListItem::DrawItem on the pixels of the headless display: the cells handed to
// the row class, the expander arrow and the partial redraw.
#include "PrefilledBitmap.h"
#include "RowsListFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using namespace rows_testing;

namespace {

std::vector<int32>
Columns(const std::vector<CellCall>& calls)
{
	std::vector<int32> result;
	for (const CellCall& call : calls)
		result.push_back(call.columnIndex);
	return result;
}

struct ArrowCase {
	const char* name;
	uint32 level;
	float height; // of the row, bottom - top
	bool expanded;
	BRect arrow; // where the arrow lies; (-1, -1, -1, -1) for none
};

class TBNListItemArrowTest : public testing::TestWithParam<ArrowCase> { };

// Within the expander cell every pixel is either an opaque pixel of the arrow
// bitmap, at its place in the arrow, or the cell's own background.
TEST_P(TBNListItemArrowTest, DrawsTheArrowOverTheExpanderCell)
{
	const ArrowCase& c = GetParam();
	ListRig rig;
	PaintRow* row = rig.AddRow(c.level, true, c.expanded, c.height);
	rig.Show();

	BWindow* window = rig.test.Window();
	window->Lock();
	BRect frame = rig.list->ItemFrame(0);
	ASSERT_EQ(c.height, frame.Height());
	EXPECT_EQ(Str(c.arrow), Str(row->expanderButtonRect));
	float cellRight = std::min(20.0f + 20 * c.level, 150.0f);
	EXPECT_EQ(Str(BRect(0, 0, cellRight, c.height)), Str(row->expanderColumnRect));

	const BBitmap* bitmap = c.expanded ? rig.list->downArrow : rig.list->rightArrow;
	int32 wrong = 0;
	for (float y = frame.top; y <= frame.bottom; y++) {
		for (float x = 0; x <= cellRight + 1 && wrong < 5; x++) {
			// Right of the cell: the icon column, or Description beyond the limit.
			rgb_color expected = CellColour(x <= cellRight ? 0 : c.level >= 7 ? 3 : 1);
			if (c.arrow != kNoRect && c.arrow.Contains(BPoint(x, y))) {
				rgb_color pixel =
					bitmap->ColorAt((int32)(x - c.arrow.left), (int32)(y - c.arrow.top));
				if (pixel.alpha != 0)
					expected = pixel;
			}
			rgb_color actual = PixelIn(rig.list, BPoint(x, y));
			if (!SameColor(expected, actual)) {
				ADD_FAILURE() << "pixel " << x << ", " << y << ": " << Str(actual)
							  << " instead of " << Str(expected);
				wrong++;
			}
		}
	}
	window->Unlock();
}

INSTANTIATE_TEST_SUITE_P(Rows, TBNListItemArrowTest,
	testing::Values(ArrowCase {"Level0", 0, 20, false, BRect(7, 5, 17, 15)},
		ArrowCase {"Level0Expanded", 0, 20, true, BRect(7, 5, 17, 15)},
		ArrowCase {"Level2", 2, 20, false, BRect(47, 5, 57, 15)},
		ArrowCase {"Level2Expanded", 2, 20, true, BRect(47, 5, 57, 15)},
		// The limit cuts the cell at 150 and the arrow with it: bitmap columns 0..3.
		ArrowCase {"Level7Cut", 7, 20, false, BRect(147, 5, 150, 15)},
		ArrowCase {"Level7CutExpanded", 7, 20, true, BRect(147, 5, 150, 15)},
		ArrowCase {"Level8NoRoom", 8, 20, false, BRect(-1, -1, -1, -1)},
		// The odd pixel lies above the arrow.
		ArrowCase {"Row15High", 0, 15, false, BRect(7, 3, 17, 13)},
		ArrowCase {"Row10High", 0, 10, true, BRect(7, 0, 17, 10)}),
	CaseName());

TEST(TBNListItemDrawTest, RowThatIsNoSuperItemGetsNoArrow)
{
	ListRig rig;
	PaintRow* row = rig.AddRow(2, false, false, 20);
	const BRect kUntouched(1, 2, 3, 4);
	row->expanderButtonRect = kUntouched;
	rig.Show();

	rig.test.Window()->Lock();
	EXPECT_EQ(Str(kUntouched), Str(row->expanderButtonRect));
	EXPECT_EQ(Str(BRect(0, 0, 60, 20)), Str(row->expanderColumnRect));
	for (float x = 0; x <= 60; x++) {
		EXPECT_TRUE(SameColor(CellColour(0), PixelIn(rig.list, BPoint(x, 10)))) << x;
	}
	rig.test.Window()->Unlock();
}

TEST(TBNListItemDrawTest, CompleteDrawHandsOverEveryCellInDisplayOrder)
{
	ListRig rig;
	PaintRow* row = rig.AddRow(2, false, false, 20);
	rig.Show();

	rig.test.Window()->Lock();
	int32 order[] = {0, 1, 3, 2};
	ASSERT_TRUE(rig.list->SetDisplayOrder(order));
	row->ClearCalls();
	row->DrawItem(rig.list, rig.list->ItemFrame(0), true);
	std::vector<CellCall> calls = row->Calls();
	rig.test.Window()->Unlock();

	// Description (42..162) now follows the icon column and is pushed, and cut at
	// its own end, the limit; Name (163..271) is not pushed.
	struct Expected {
		int32 columnIndex;
		BRect cell;
	} expected[] = {
		{0, BRect(0, 0, 60, 20)},
		{1, BRect(61, 0, 81, 20)},
		{3, BRect(82, 0, 162, 20)},
		{2, BRect(163, 0, 271, 20)},
		{-1, BRect(272, 0, 399, 20)},
	};
	ASSERT_EQ(5u, calls.size());
	for (size_t i = 0; i < calls.size(); i++) {
		EXPECT_EQ(expected[i].columnIndex, calls[i].columnIndex) << i;
		EXPECT_EQ(Str(expected[i].cell), Str(calls[i].cell)) << i;
		EXPECT_TRUE(calls[i].complete) << i;
	}
}

// A redraw of part of a row hands over only the cells that meet it.
struct PartCase {
	const char* name;
	BRect area; // invalidated, in the list's coordinates, inside the first row
	std::vector<int32> columns;
};

class TBNListItemPartialDrawTest : public testing::TestWithParam<PartCase> { };

TEST_P(TBNListItemPartialDrawTest, DrawsOnlyTheTouchedCells)
{
	const PartCase& c = GetParam();
	ListRig rig;
	PaintRow* first = rig.AddRow(0, true, false, 20);
	PaintRow* second = rig.AddRow(0, true, false, 20);
	rig.Show();

	BWindow* window = rig.test.Window();
	window->Lock();
	first->ClearCalls();
	second->ClearCalls();
	const BRect kStale(1, 2, 3, 4);
	first->expanderColumnRect = kStale;
	rig.list->Invalidate(c.area);
	window->Unlock();
	rig.test.Idle();

	window->Lock();
	std::vector<CellCall> calls = first->Calls();
	EXPECT_EQ(c.columns, Columns(calls));
	for (const CellCall& call : calls) {
		EXPECT_FALSE(call.complete);
	}
	EXPECT_TRUE(second->Calls().empty());
	// The expander cell is recorded even when it is not drawn.
	EXPECT_EQ(Str(BRect(0, 0, 20, 20)), Str(first->expanderColumnRect));
	window->Unlock();
}

INSTANTIATE_TEST_SUITE_P(Areas, TBNListItemPartialDrawTest,
	testing::Values(PartCase {"DescriptionOnly", BRect(200, 2, 210, 8), {3}},
		PartCase {"FillerOnly", BRect(300, 2, 310, 8), {-1}},
		PartCase {"AcrossNameAndDescription", BRect(145, 2, 155, 8), {2, 3}},
		PartCase {"DescriptionAndFiller", BRect(265, 2, 280, 8), {3, -1}},
		PartCase {"ExpanderOnly", BRect(3, 2, 10, 8), {0}}),
	CaseName());

TEST(TBNListItemPartialArrowTest, ArrowIsRecordedOnlyWhenItsCellIsDrawn)
{
	ListRig rig;
	PaintRow* row = rig.AddRow(2, true, false, 20);
	rig.Show();

	BWindow* window = rig.test.Window();
	window->Lock();
	const BRect kStale(1, 2, 3, 4);
	row->expanderButtonRect = kStale;
	rig.list->Invalidate(BRect(200, 2, 210, 8));
	window->Unlock();
	rig.test.Idle();
	window->Lock();
	EXPECT_EQ(Str(kStale), Str(row->expanderButtonRect));
	rig.list->Invalidate(BRect(30, 2, 35, 8));
	window->Unlock();
	rig.test.Idle();
	window->Lock();
	EXPECT_EQ(Str(BRect(47, 5, 57, 15)), Str(row->expanderButtonRect));
	window->Unlock();
}

// Without a shown column the whole row is the area right of the columns.
TEST(TBNListItemDrawTest, NoShownColumnGivesOneFillerCell)
{
	for (bool addColumns : {false, true}) {
		ListRig rig(400, addColumns);
		PaintRow* row = rig.AddRow(1, true, false, 20);
		if (addColumns) {
			for (TBNColumn* column : {rig.expander, rig.icon, rig.name, rig.description})
				column->SetShown(false);
		}
		rig.Show();

		BWindow* window = rig.test.Window();
		window->Lock();
		row->ClearCalls();
		rig.list->Invalidate();
		window->Unlock();
		rig.test.Idle();
		window->Lock();
		std::vector<CellCall> calls = row->Calls();
		ASSERT_EQ(1u, calls.size()) << (addColumns ? "all hidden" : "no columns");
		EXPECT_EQ(-1, calls[0].columnIndex);
		EXPECT_EQ(Str(BRect(0, 0, 399, 20)), Str(calls[0].cell));
		window->Unlock();
	}
}

} // namespace
