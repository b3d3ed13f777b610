// Bitmaps made from static pixel data, and the expander arrows made that way.
#include "PrefilledBitmap.h"
#include "engines/TBNArrowData.h"

#include <gtest/gtest.h>

#include <string.h>

namespace {

TEST(PrefilledBitmapTest, DefaultLengthPadsRowsToWholeWords)
{
	struct Row {
		const char* name;
		BRect bounds;
		int32 length;
	} rows[] = {
		{"Arrow", BRect(0, 0, 10, 10), 12 * 11},
		{"Icon", BRect(0, 0, 15, 15), 16 * 16},
		{"OnePixel", BRect(0, 0, 0, 0), 4},
		{"FiveWide", BRect(0, 0, 4, 1), 8 * 2},
		// The row length is cut to a whole number before it is padded.
		{"FractionalWidth", BRect(0, 0, 10.5f, 10), 12 * 11},
		{"Offset", BRect(5, 7, 15, 17), 12 * 11},
	};
	for (const Row& row : rows) {
		EXPECT_EQ(row.length, PrefilledBitmap::DefaultLength(row.bounds, B_CMAP8))
			<< row.name;
	}
}

TEST(PrefilledBitmapTest, CopiesTheDataIntoTheBitmap)
{
	PrefilledBitmap bitmap(BRect(0, 0, 10, 10), B_CMAP8, TBNRightArrowData);
	ASSERT_EQ(B_OK, bitmap.InitCheck());
	EXPECT_EQ(B_CMAP8, bitmap.ColorSpace());
	EXPECT_EQ(12, bitmap.BytesPerRow());
	ASSERT_GE(bitmap.BitsLength(), 132);
	EXPECT_EQ(0, memcmp(bitmap.Bits(), TBNRightArrowData, 132));
}

// The arrows as they are drawn: index 255 transparent, the others opaque.
bool
Opaque(const BBitmap& bitmap, int32 x, int32 y)
{
	return bitmap.ColorAt(x, y).alpha != 0;
}

TEST(PrefilledBitmapTest, ArrowsHaveTheirShapes)
{
	PrefilledBitmap right(BRect(0, 0, 10, 10), B_CMAP8, TBNRightArrowData);
	PrefilledBitmap down(BRect(0, 0, 10, 10), B_CMAP8, TBNDownArrowData);

	for (int32 y = 0; y <= 10; y++) {
		// Every row ends in the transparent padding byte.
		EXPECT_EQ(0xFF, TBNRightArrowData[y * 12 + 11]);
		EXPECT_EQ(0xFF, TBNDownArrowData[y * 12 + 11]);
		// The collapsed arrow's upright edge is pixel column 3, nothing left of it.
		EXPECT_TRUE(Opaque(right, 3, y)) << y;
		for (int32 x = 0; x < 3; x++)
			EXPECT_FALSE(Opaque(right, x, y)) << x << ", " << y;
	}
	// Its tip is at row 5, column 8.
	EXPECT_TRUE(Opaque(right, 8, 5));
	EXPECT_FALSE(Opaque(right, 9, 5));
	EXPECT_FALSE(Opaque(right, 8, 4));

	// The expanded arrow: its top edge on row 3, its tip at row 8, column 5.
	for (int32 x = 0; x <= 10; x++) {
		EXPECT_TRUE(Opaque(down, x, 3)) << x;
		for (int32 y : {0, 1, 2, 9, 10})
			EXPECT_FALSE(Opaque(down, x, y)) << x << ", " << y;
		EXPECT_EQ(x == 5, Opaque(down, x, 8)) << x;
	}
	// Outline and fill come from the system colour map.
	const color_map* colours = system_colors();
	EXPECT_TRUE(down.ColorAt(1, 4) == colours->color_list[0x00]);
	EXPECT_TRUE(down.ColorAt(2, 4) == colours->color_list[0x12]);
	EXPECT_TRUE(right.ColorAt(4, 5) == colours->color_list[0x12]);
}

} // namespace
