// The sort order in the header, read from the pixels: with TBN_SHOW_SORT_ORDER each
// active key's label ends in a triangle that points up for ascending and down for
// descending, and with more than one key its priority stands left of it. Without
// the flag the header's pixels stay as they were.
#include "HeaderTestSupport.h"

using namespace header_test;

namespace {

const uint32 S = TBN_SORTABLE;

// With the test font the baseline lies on row 10 and the triangle on rows 4 to 7.
// In a cell from x0 its label rectangle ends at x0 + 79 (the columns are 80 wide),
// the triangle's base spans x0 + 70 to x0 + 76 with its apex at x0 + 73, and a
// priority number's block covers x0 + 62 to x0 + 67 on the glyph rows.
const float kTriangleTop = 4;
const float kTriangleBottom = 7;
const float kBaseLeft = 70;
const float kApex = 73;
const float kNumberX = 64;
const float kGlyphRow = 8;

class HeaderSortOrderTest : public HeaderWindowTest {
protected:
	// A 0..80, B 81..161, C 162..242, all sortable.
	void BuildThree(bool showOrder)
	{
		Build({{"Ab", 80, S}, {"Cd", 80, S}, {"Ef", 80, S}});
		window->Lock();
		if (showOrder)
			list->SetListFlags(TBN_SHOW_SORT_ORDER);
		window->Unlock();
	}

	void Keys(const std::vector<std::pair<int32, TBNSortMode>>& keys)
	{
		window->Lock();
		list->SetSortKey(-1);
		for (const std::pair<int32, TBNSortMode>& key : keys) {
			list->AddSortKey(key.first);
			list->SetSortMode(key.first, key.second);
		}
		window->Unlock();
	}

	bool Black(float x0, float x, float y)
	{
		return SameColor(kBlack, HeaderPixel(x0 + x, y));
	}

	bool Grey(float x0, float x, float y)
	{
		return SameColor(kGrey, HeaderPixel(x0 + x, y));
	}
};

TEST_F(HeaderSortOrderTest, TrianglePointsTheKeysDirection)
{
	BuildThree(true);
	Keys({{0, TBN_SORT_ASCENDING}});
	// Up: one pixel at the apex row, the full base at the bottom row.
	EXPECT_TRUE(Black(0, kApex, kTriangleTop));
	EXPECT_TRUE(Grey(0, kBaseLeft, kTriangleTop));
	EXPECT_TRUE(Black(0, kBaseLeft, kTriangleBottom));
	EXPECT_TRUE(Black(0, kBaseLeft + 6, kTriangleBottom));
	EXPECT_TRUE(Grey(0, kApex, kTriangleBottom + 1));

	Keys({{0, TBN_SORT_DESCENDING}});
	// Down: the base on top, the apex at the bottom.
	EXPECT_TRUE(Black(0, kBaseLeft, kTriangleTop));
	EXPECT_TRUE(Black(0, kApex, kTriangleBottom));
	EXPECT_TRUE(Grey(0, kBaseLeft, kTriangleBottom));
	// One key: no priority number; a column that is no key shows nothing.
	EXPECT_TRUE(Grey(0, kNumberX, kGlyphRow));
	EXPECT_TRUE(Grey(81, kApex, kTriangleBottom));
	EXPECT_TRUE(Grey(81, kBaseLeft, kTriangleTop));
}

TEST_F(HeaderSortOrderTest, SeveralKeysShowTheirPriority)
{
	BuildThree(true);
	Keys({{2, TBN_SORT_ASCENDING}, {0, TBN_SORT_DESCENDING}});
	// Both keys carry a number and their own direction; B carries nothing.
	EXPECT_TRUE(Black(162, kNumberX, kGlyphRow));
	EXPECT_TRUE(Black(0, kNumberX, kGlyphRow));
	EXPECT_TRUE(Black(162, kApex, kTriangleTop));
	EXPECT_TRUE(Black(0, kBaseLeft, kTriangleTop));
	EXPECT_TRUE(Grey(81, kNumberX, kGlyphRow));

	// Taking the first key away leaves one key, whose number goes.
	window->Lock();
	list->SetSortMode(2, TBN_SORT_NONE);
	window->Unlock();
	EXPECT_TRUE(Grey(0, kNumberX, kGlyphRow));
	EXPECT_TRUE(Black(0, kBaseLeft, kTriangleTop));
	EXPECT_TRUE(Grey(162, kApex, kTriangleTop));
}

TEST_F(HeaderSortOrderTest, WithoutTheFlagTheHeaderIsUnchanged)
{
	BuildThree(false);
	Keys({{0, TBN_SORT_ASCENDING}, {1, TBN_SORT_DESCENDING}});
	window->Lock();
	EXPECT_EQ(0u, list->ListFlags());
	window->Unlock();
	std::vector<rgb_color> before;
	for (float x = 0; x < 243; x++) {
		for (float y = 0; y <= 14; y++)
			before.push_back(HeaderPixel(x, y));
	}
	// Switching the flag on and off again repaints the same pixels.
	window->Lock();
	list->SetListFlags(TBN_SHOW_SORT_ORDER);
	window->Unlock();
	EXPECT_TRUE(Black(0, kApex, kTriangleTop));
	window->Lock();
	list->SetListFlags(0);
	window->Unlock();
	size_t i = 0;
	for (float x = 0; x < 243; x++) {
		for (float y = 0; y <= 14; y++, i++) {
			ASSERT_TRUE(SameColor(before[i], HeaderPixel(x, y)))
				<< "at (" << x << ", " << y << ")";
		}
	}
	EXPECT_TRUE(Grey(0, kApex, kTriangleTop));
}

TEST_F(HeaderSortOrderTest, AFitLeavesTheHeaderAsAWholeRepaintDrawsIt)
{
	struct FitCase {
		const char* name;
		float widthBefore; // the sorted column's
		bool labelOnly;
	};
	// "Ab" fits in 39 pixels with its triangle.
	const FitCase cases[] = {
		{"narrower to its content", 80, false},
		{"narrower to its label", 80, true},
		{"wider to its label", 30, true},
	};
	for (const FitCase& test : cases) {
		SCOPED_TRACE(test.name);
		BuildThree(true);
		Keys({{0, TBN_SORT_ASCENDING}});
		window->Lock();
		columns[0]->SetWidth(test.widthBefore);
		window->Unlock();
		Idle();
		window->Lock();
		EXPECT_TRUE(test.labelOnly ? list->FitColumnToLabel(0) : list->FitColumn(0));
		EXPECT_EQ(39, columns[0]->Width());
		window->Unlock();
		EXPECT_EQ("", DifferenceFromAWholeRepaint());
		CloseWindow();
	}
}

TEST_F(HeaderSortOrderTest, FittingMakesRoomForTheSortOrder)
{
	BuildThree(true);
	Keys({{0, TBN_SORT_ASCENDING}});
	window->Lock();
	// "Ab": 12 pixels, the label's margins 15, the triangle with its inset and gap
	// 12.
	EXPECT_EQ(39, columns[0]->LabelFitWidth());
	list->AddSortKey(1);
	// With a second key the number and its gap come on top: 6 + 2.
	EXPECT_EQ(47, columns[0]->LabelFitWidth());
	EXPECT_EQ(27, columns[2]->LabelFitWidth());
	window->Unlock();
}

} // namespace
