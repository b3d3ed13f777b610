// Bitmaps: row padding, lengths, refusal of bad bounds and colour spaces, and
// SetBits copying raw data cut to fit or converting between colour spaces.
#include "TestHarness.h"

#include <Bitmap.h>

#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

namespace {

// Bounds include both edges, so a width is right - left + 1. The length is bytesPerRow times the
// number of rows.
struct LayoutCase {
	const char* name;
	BRect bounds;
	color_space space;
	int32 bytesPerRow;
	int32 length;
};

class BitmapLayoutTest : public ::testing::TestWithParam<LayoutCase> { };

TEST_P(BitmapLayoutTest, RowsArePaddedAsTheColourSpaceWants)
{
	LayoutCase test = GetParam();
	BBitmap bitmap(test.bounds, test.space);
	ASSERT_EQ(B_OK, bitmap.InitCheck());
	EXPECT_EQ(test.bytesPerRow, bitmap.BytesPerRow());
	EXPECT_EQ(test.length, bitmap.BitsLength());
	EXPECT_NE(nullptr, bitmap.Bits());
	EXPECT_EQ(test.bounds, bitmap.Bounds());
	EXPECT_EQ(test.space, bitmap.ColorSpace());
}

// Rows are padded to a multiple of 4 bytes. ArrowCmap8 is 11 pixels of 1 byte, padded to 12, and
// 11 rows make 132. Rgba32Offset spans 5 to 6, so 2 pixels of 4 bytes make 8, and 2 rows make 16.
INSTANTIATE_TEST_SUITE_P(Layouts, BitmapLayoutTest,
	::testing::Values(LayoutCase {"ArrowCmap8", BRect(0, 0, 10, 10), B_CMAP8, 12, 132},
		LayoutCase {"IconCmap8", BRect(0, 0, 15, 15), B_CMAP8, 16, 256},
		LayoutCase {"OnePixelCmap8", BRect(0, 0, 0, 0), B_CMAP8, 4, 4},
		LayoutCase {"Rgb32", BRect(0, 0, 2, 1), B_RGB32, 12, 24},
		LayoutCase {"Rgba32Offset", BRect(5, 5, 6, 6), B_RGBA32, 8, 16}),
	harness::CaseName());

TEST(BitmapTest, BadBoundsAndColourSpacesAreRefused)
{
	// With inclusive edges, a right edge of -1 gives a width of 0, so there is no pixel to store.
	BBitmap inverted(BRect(0, 0, -1, 5), B_CMAP8);
	EXPECT_EQ(B_BAD_VALUE, inverted.InitCheck());
	EXPECT_EQ(nullptr, inverted.Bits());
	EXPECT_EQ(0, inverted.BitsLength());
	// NaN compares false with everything, so a plain test for right < left would let it through.
	BBitmap notANumber(BRect(0, 0, NAN, 5), B_RGB32);
	EXPECT_EQ(B_BAD_VALUE, notANumber.InitCheck());
	BBitmap noSpace(BRect(0, 0, 3, 3), B_NO_COLOR_SPACE);
	EXPECT_EQ(B_BAD_VALUE, noSpace.InitCheck());
	// Four pixels of 4 bytes need 16 bytes a row, and only 8 are asked for.
	BBitmap narrowRows(BRect(0, 0, 3, 3), 0, B_RGB32, 8);
	EXPECT_EQ(B_BAD_VALUE, narrowRows.InitCheck());
	// Nothing happens to a bitmap that failed.
	uint8 data[4] = {1, 2, 3, 4};
	inverted.SetBits(data, 4, 0, B_CMAP8);
	// ColorAt reports an alpha of 0 where there is no pixel to read.
	EXPECT_EQ(0, inverted.ColorAt(0, 0).alpha);
}

TEST(BitmapTest, FlagsAreKept)
{
	BBitmap both(BRect(0, 0, 3, 3), B_CMAP8, true, true);
	EXPECT_EQ(uint32(B_BITMAP_ACCEPTS_VIEWS | B_BITMAP_IS_CONTIGUOUS), both.Flags());
	BBitmap none(BRect(0, 0, 3, 3), B_CMAP8);
	EXPECT_EQ(0u, none.Flags());
}

TEST(BitmapTest, SetBitsInTheSameSpaceCopiesRawBytesCutToFit)
{
	// Two pixels a row are padded to 4 bytes, so the two rows give a buffer of 8.
	BBitmap bitmap(BRect(0, 0, 1, 1), B_CMAP8);
	uint8 data[12];
	for (int i = 0; i < 12; i++)
		data[i] = (uint8)(i + 1);
	// From offset 2 only 6 of the 12 bytes fit, so bytes 2 to 7 receive 1 to 6. Padding is written
	// like any other byte, and the first two keep their initial 0.
	bitmap.SetBits(data, sizeof(data), 2, B_CMAP8);
	const uint8* bits = (const uint8*)bitmap.Bits();
	EXPECT_EQ(0, bits[0]);
	EXPECT_EQ(0, bits[1]);
	for (int i = 2; i < 8; i++)
		EXPECT_EQ(i - 1, bits[i]);
	// A negative length, an offset at the very end of the buffer and NULL data are each ignored.
	bitmap.SetBits(data, -5, 0, B_CMAP8);
	bitmap.SetBits(data, 4, 8, B_CMAP8);
	bitmap.SetBits(NULL, 4, 0, B_CMAP8);
	EXPECT_EQ(0, bits[0]);
}

TEST(BitmapTest, ColourMappedDataConvertsThroughTheSystemColours)
{
	BBitmap bitmap(BRect(0, 0, 2, 0), B_RGBA32);
	// The source row is padded too: three pixels and one filler byte, 99, which must not turn into
	// a pixel. The index 255 comes out transparent.
	const uint8 row[4] = {0, 0x12, 255, 99};
	bitmap.SetBits(row, sizeof(row), 0, B_CMAP8);
	const color_map* map = system_colors();
	EXPECT_EQ(map->color_list[0], bitmap.ColorAt(0, 0));
	EXPECT_EQ(map->color_list[0x12], bitmap.ColorAt(1, 0));
	EXPECT_EQ(0, bitmap.ColorAt(2, 0).alpha);
	EXPECT_EQ(0, bitmap.ColorAt(3, 0).alpha); // outside
}

TEST(SystemColorsTest, TheMapIsFixedWhereTheKitRelyOnIt)
{
	const color_map* map = system_colors();
	EXPECT_EQ(make_color(0, 0, 0), map->color_list[0]);
	EXPECT_EQ(make_color(255, 255, 255), map->color_list[31]);
	// This entry has to be a grey of middle brightness: equal channels, strictly between 64 and
	// 192.
	rgb_color fill = map->color_list[0x12];
	EXPECT_EQ(fill.red, fill.green);
	EXPECT_EQ(fill.green, fill.blue);
	EXPECT_GT(fill.red, 64);
	EXPECT_LT(fill.red, 192);
	// The cube's corners.
	EXPECT_EQ(make_color(255, 0, 0), map->color_list[32 + 5 * 36]);
	// The cube starts at index 32, where red steps by 36 and blue by 1. Five steps reach 255, so
	// pure red is entry 212 and pure blue is entry 37.
	EXPECT_EQ(make_color(0, 0, 255), map->color_list[32 + 5]);
}

} // namespace
