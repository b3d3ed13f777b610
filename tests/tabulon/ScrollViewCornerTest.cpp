// The corner piece between two scroll bars, on the pixels of the headless display.
#include "Colors.h"
#include "RowsFixtures.h"
#include "ScrollViewCorner.h"

#include <gtest/gtest.h>

using namespace rows_testing;

namespace {

const int32 kCornerLeft = 40;
const int32 kCornerTop = 30;
const int32 kLast = 14; // the corner is 15 x 15 pixels

class CornerFixture {
public:
	CornerFixture()
	{
		corner = new ScrollViewCorner(kCornerLeft, kCornerTop);
		test.Window()->AddChild(corner);
		test.Show();
	}

	// The colour of a pixel of the corner, in the corner's coordinates.
	rgb_color At(int32 x, int32 y)
	{
		return test.PixelAt(kCornerLeft + x, kCornerTop + y);
	}

	ShownWindow test {kRowsWindowFrame};
	ScrollViewCorner* corner;
};

TEST(ScrollViewCornerTest, IsAFifteenPixelSquareThatFollowsTheBottomRight)
{
	CornerFixture f;
	f.test.Window()->Lock();
	EXPECT_EQ(Str(BRect(40, 30, 54, 44)), Str(f.corner->Frame()));
	EXPECT_EQ(0x3434u, f.corner->ResizingMode());
	EXPECT_EQ(Str(BeShadow), Str(f.corner->HighColor()));
	EXPECT_EQ(Str(BeInactiveGrey), Str(f.corner->ViewColor()));
	f.test.Window()->Unlock();
}

// The bottom row and the right column are shadow, the rest the view colour.
TEST(ScrollViewCornerTest, DrawsTheShadowAlongTheBottomAndTheRight)
{
	CornerFixture f;
	for (int32 y = 0; y <= kLast; y++) {
		for (int32 x = 0; x <= kLast; x++) {
			bool shadow = x == kLast || y == kLast;
			EXPECT_EQ(Str(shadow ? BeShadow : BeInactiveGrey), Str(f.At(x, y)))
				<< "pixel " << x << ", " << y;
		}
	}
	// Nothing outside the corner.
	EXPECT_NE(Str(BeShadow), Str(f.At(kLast + 1, kLast)));
	EXPECT_NE(Str(BeShadow), Str(f.At(kLast, kLast + 1)));
}

// Each line is drawn only when the update reaches its row or column; Draw is
// called directly with a new high colour, so the old lines show what was skipped.
TEST(ScrollViewCornerTest, DrawsOnlyTheLinesThatTheUpdateReaches)
{
	struct Row {
		const char* name;
		BRect update;
		bool bottomLine;
		bool rightLine;
	} rows[] = {
		{"EndsAboveTheLastRow", BRect(0, 0, 14, 13), false, true},
		{"EndsLeftOfTheLastColumn", BRect(0, 0, 13, 14), true, false},
		{"Neither", BRect(0, 0, 13, 13), false, false},
		{"Both", BRect(0, 0, 14, 14), true, true},
	};
	const rgb_color kMarker = {200, 0, 0, 255};
	for (const Row& row : rows) {
		CornerFixture f;
		f.test.Window()->Lock();
		f.corner->SetHighColor(kMarker);
		f.corner->Draw(row.update);
		// The bottom row, and the right column without its last pixel.
		EXPECT_EQ(Str(row.bottomLine ? kMarker : BeShadow), Str(f.At(3, kLast)))
			<< row.name;
		EXPECT_EQ(Str(row.bottomLine ? kMarker : BeShadow), Str(f.At(kLast, kLast)))
			<< row.name;
		EXPECT_EQ(Str(row.rightLine ? kMarker : BeShadow), Str(f.At(kLast, 0)))
			<< row.name;
		EXPECT_EQ(Str(row.rightLine ? kMarker : BeShadow), Str(f.At(kLast, kLast - 1)))
			<< row.name;
		EXPECT_EQ(Str(BeInactiveGrey), Str(f.At(7, 7))) << row.name;
		f.test.Window()->Unlock();
	}
}

} // namespace
