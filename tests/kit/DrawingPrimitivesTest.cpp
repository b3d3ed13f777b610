// Drawing on real pixels: lines and rectangles cover exactly their end points and
// edges, clipping stops drawing at its edge, CopyBits moves exactly its source,
// bitmaps keep their transparent index in B_OP_OVER, and a view outside a window
// draws nothing.
#include "ViewTestSupport.h"

#include <Bitmap.h>
#include <Region.h>

#include <math.h>

#include <memory>

using namespace view_test;

namespace {

// The pixels of the window that are not the background, as a set of points.
std::vector<BPoint>
Inked(BWindow* window, rgb_color background)
{
	int32 width, height;
	std::vector<uint32> pixels = kit_testing::Framebuffer(window, &width, &height);
	uint32 plain =
		0xff000000u | (background.red << 16) | (background.green << 8) | background.blue;
	std::vector<BPoint> inked;
	for (int32 y = 0; y < height; y++) {
		for (int32 x = 0; x < width; x++) {
			if (pixels[y * width + x] != plain)
				inked.push_back(BPoint(x, y));
		}
	}
	return inked;
}

class DrawingTest : public WindowTest {
protected:
	// A view filling the window at (0, 0) whose Draw runs `draw`, shown and drawn.
	void DrawWith(std::function<void(BView*)> draw)
	{
		OpenWindow();
		view = new DrawingView(window->Bounds());
		view->onDraw = [draw](BView* v, BRect) { draw(v); };
		window->AddChild(view);
		ShowAndWait();
	}

	DrawingView* view = NULL;
	// Freed after the window, which draws it until it quits.
	std::unique_ptr<BBitmap> bitmap;
};

struct LineCase {
	const char* name;
	BPoint start;
	BPoint end;
	int32 expectedPixels;
};

class StrokeLineTest : public DrawingTest,
					   public ::testing::WithParamInterface<LineCase> { };

TEST_P(StrokeLineTest, DrawsBothEndPointsAndNothingBeyond)
{
	LineCase line = GetParam();
	DrawWith([line](BView* v) {
		v->SetHighColor(kBlack);
		v->StrokeLine(line.start, line.end);
	});
	std::vector<BPoint> inked = Inked(window, kWhite);
	EXPECT_EQ(line.expectedPixels, (int32)inked.size());
	EXPECT_TRUE(SameColor(kBlack, Pixel(line.start.x, line.start.y)));
	EXPECT_TRUE(SameColor(kBlack, Pixel(line.end.x, line.end.y)));
	float left = std::min(line.start.x, line.end.x),
		  right = std::max(line.start.x, line.end.x);
	float top = std::min(line.start.y, line.end.y),
		  bottom = std::max(line.start.y, line.end.y);
	for (BPoint p : inked) {
		EXPECT_TRUE(p.x >= left && p.x <= right && p.y >= top && p.y <= bottom)
			<< "ink outside the line's box at " << p.x << ", " << p.y;
	}
}

INSTANTIATE_TEST_SUITE_P(Lines, StrokeLineTest,
	::testing::Values(LineCase {"Horizontal", BPoint(10, 20), BPoint(30, 20), 21},
		LineCase {"HorizontalBackwards", BPoint(30, 20), BPoint(10, 20), 21},
		LineCase {"Vertical", BPoint(40, 5), BPoint(40, 15), 11},
		LineCase {"Diagonal", BPoint(5, 5), BPoint(15, 15), 11},
		LineCase {"Steep", BPoint(50, 10), BPoint(53, 30), 21},
		LineCase {"SinglePoint", BPoint(7, 7), BPoint(7, 7), 1}),
	harness::CaseName());

TEST_F(DrawingTest, FarAwayCoordinatesAreClippedWithoutWalkingThem)
{
	DrawWith([](BView* v) {
		v->SetHighColor(kBlack);
		// Along y = x / 2, from far left above to far right below.
		v->StrokeLine(BPoint(-4e8, -2e8), BPoint(4e8, 2e8));
		v->FillRect(BRect(-1e30, 60, 1e30, 60));
		v->CopyBits(BRect(-1e9, -1e9, 1e9, 1e9), BRect(-1e9 + 1, -1e9, 1e9 + 1, 1e9));
		v->CopyBits(BRect(NAN, 0, 5, 5), BRect(0, 0, 5, 5));
		v->StrokeLine(BPoint(NAN, 3), BPoint(4, INFINITY));
	});
	// The line crosses the window where y = x / 2; the row at 60 is full.
	ExpectPixels({
		{0, 0, kBlack},
		{40, 20, kBlack},
		{41, 21, kBlack},
		{41, 20, kWhite},
		{98, 49, kBlack},
		{0, 60, kBlack},
		{99, 60, kBlack},
	});
}

TEST_F(DrawingTest, LineArrayDrawsEachLineInItsColourWithBothEnds)
{
	DrawWith([](BView* v) {
		v->BeginLineArray(2);
		v->AddLine(BPoint(10, 10), BPoint(20, 10), kRed);
		v->AddLine(BPoint(10, 12), BPoint(10, 22), kBlue);
		v->EndLineArray();
	});
	ExpectPixels({
		{10, 10, kRed},
		{20, 10, kRed},
		{21, 10, kWhite},
		{10, 12, kBlue},
		{10, 22, kBlue},
		{10, 23, kWhite},
	});
	EXPECT_EQ(11u + 11u, Inked(window, kWhite).size());
}

TEST_F(DrawingTest, RectanglesCoverBothEdgesAndNothingBeyond)
{
	DrawWith([](BView* v) {
		v->SetHighColor(kBlack);
		v->StrokeRect(BRect(10, 10, 20, 15));
		v->SetHighColor(kRed);
		v->SetLowColor(kBlue);
		v->FillRect(BRect(30, 10, 34, 12));
		v->FillRect(BRect(40, 10, 44, 12), B_SOLID_LOW);
	});
	// The outline: 11 + 11 pixels of the long edges, 4 + 4 of the short ones.
	int32 outline = 0, red = 0, blue = 0;
	for (BPoint p : Inked(window, kWhite)) {
		rgb_color c = Pixel(p.x, p.y);
		if (SameColor(kBlack, c)) {
			outline++;
			EXPECT_TRUE(p.x == 10 || p.x == 20 || p.y == 10 || p.y == 15);
			EXPECT_TRUE(p.x >= 10 && p.x <= 20 && p.y >= 10 && p.y <= 15);
		} else if (SameColor(kRed, c)) {
			red++;
			EXPECT_TRUE(p.x >= 30 && p.x <= 34 && p.y >= 10 && p.y <= 12);
		} else if (SameColor(kBlue, c)) {
			blue++;
			EXPECT_TRUE(p.x >= 40 && p.x <= 44 && p.y >= 10 && p.y <= 12);
		}
	}
	EXPECT_EQ(11 * 2 + 4 * 2, outline);
	EXPECT_EQ(5 * 3, red);
	EXPECT_EQ(5 * 3, blue);
}

TEST_F(DrawingTest, ConstrainedClippingStopsAtTheRegionEdgeUntilRemoved)
{
	DrawWith([](BView* v) {
		BRegion region(BRect(10, 10, 19, 19));
		region.Include(BRect(30, 10, 39, 19));
		v->ConstrainClippingRegion(&region);
		v->SetHighColor(kBlack);
		v->FillRect(BRect(0, 12, 60, 12));
		BRegion clip;
		v->GetClippingRegion(&clip);
		EXPECT_TRUE(clip == region)
			<< "clip frame " << clip.Frame().left << ".." << clip.Frame().right;
		v->ConstrainClippingRegion(NULL);
		v->SetHighColor(kRed);
		v->FillRect(BRect(0, 30, 60, 30));
	});
	ExpectPixels({
		{9, 12, kWhite},
		{10, 12, kBlack},
		{19, 12, kBlack},
		{20, 12, kWhite},
		{29, 12, kWhite},
		{30, 12, kBlack},
		{39, 12, kBlack},
		{40, 12, kWhite},
		{0, 30, kRed},
		{60, 30, kRed},
	});
}

// Cells of a row each constrain the clipping to themselves during one update of
// part of the view: every change of the constraint takes effect at once, cut to
// the updated part, and removing it leaves only the updated part.
TEST_F(DrawingTest, EachConstraintWithinAnUpdateClipsToItselfAndTheUpdatedPart)
{
	bool cells = false;
	std::vector<BRegion> clips;
	DrawWith([&](BView* v) {
		if (!cells)
			return;
		BRect constraints[] = {BRect(10, 10, 29, 19), BRect(40, 10, 79, 19),
			BRect(10, 10, 29, 19)};
		rgb_color colors[] = {kBlack, kBlue, kGreen};
		for (int i = 0; i < 3; i++) {
			BRegion region(constraints[i]);
			v->ConstrainClippingRegion(&region);
			v->SetHighColor(colors[i]);
			v->FillRect(BRect(0, 10 + 2 * i, 99, 10 + 2 * i));
			BRegion clip;
			v->GetClippingRegion(&clip);
			clips.push_back(clip);
		}
		v->ConstrainClippingRegion(NULL);
		v->SetHighColor(kRed);
		v->FillRect(BRect(0, 30, 99, 30));
	});
	Locked([&] {
		cells = true;
		view->Invalidate(BRect(0, 0, 49, 79));
	});
	ASSERT_EQ(3u, clips.size());
	EXPECT_TRUE(clips[0] == BRegion(BRect(10, 10, 29, 19)));
	EXPECT_TRUE(clips[1] == BRegion(BRect(40, 10, 49, 19)));
	EXPECT_TRUE(clips[2] == BRegion(BRect(10, 10, 29, 19)));
	ExpectPixels({
		{9, 10, kWhite},
		{10, 10, kBlack},
		{29, 10, kBlack},
		{30, 10, kWhite},
		{39, 12, kWhite},
		{40, 12, kBlue},
		{49, 12, kBlue},
		{50, 12, kWhite},
		{79, 12, kWhite},
		{10, 14, kGreen},
		{29, 14, kGreen},
		{40, 14, kWhite},
		{0, 30, kRed},
		{49, 30, kRed},
		{50, 30, kWhite},
	});
}

TEST_F(DrawingTest, DrawingOutsideAnUpdateStaysWithinTheViewAndOffItsChildren)
{
	OpenWindow();
	BView* parent = new BView(BRect(10, 10, 49, 49), "parent", B_FOLLOW_NONE, 0);
	BView* child = new BView(BRect(10, 10, 19, 19), "child", B_FOLLOW_NONE, 0);
	child->SetViewColor(kGreen);
	parent->AddChild(child);
	window->AddChild(parent);
	ShowAndWait();

	Locked([&] {
		parent->SetHighColor(kBlack);
		parent->FillRect(BRect(-5, -5, 100, 100));
	});

	ExpectPixels({
		{9, 9, kWhite},
		{10, 10, kBlack},
		{49, 49, kBlack},
		{50, 50, kWhite},
		{20, 20, kGreen},
		{29, 29, kGreen},
	});
}

TEST_F(DrawingTest, CopyBitsMovesExactlyTheSourcePixels)
{
	DrawWith([](BView* v) {
		// A 3 x 2 pattern at (10, 10); each pixel its own colour.
		for (int y = 0; y < 2; y++) {
			for (int x = 0; x < 3; x++) {
				v->SetHighColor(make_color(40 * x + 20, 100 * y + 50, 7));
				v->FillRect(BRect(10 + x, 10 + y, 10 + x, 10 + y));
			}
		}
	});
	Locked([&] {
		// An overlapping copy one pixel right and one down.
		view->CopyBits(BRect(10, 10, 12, 11), BRect(11, 11, 13, 12));
	});

	for (int y = 0; y < 2; y++) {
		for (int x = 0; x < 3; x++) {
			EXPECT_TRUE(SameColor(make_color(40 * x + 20, 100 * y + 50, 7),
				Pixel(11 + x, 11 + y)))
				<< x << ", " << y;
		}
	}
	// The source pixels the target does not cover are left as they were.
	ExpectPixels({
		{10, 10, make_color(20, 50, 7)},
		{12, 10, make_color(100, 50, 7)},
		{11, 10, make_color(60, 50, 7)},
		{10, 11, make_color(20, 150, 7)},
	});
	EXPECT_EQ(6u + 4u, Inked(window, kWhite).size());
}

TEST_F(DrawingTest, CopyBitsLeavesPendingInvalidAreasWhereTheyAre)
{
	DrawWith([](BView* v) {
		v->SetHighColor(kRed);
		v->FillRect(BRect(10, 10, 19, 19));
	});
	int drawsBefore = view->draws;
	Locked([&] {
		view->Invalidate(BRect(10, 10, 19, 19));
		view->CopyBits(BRect(10, 10, 19, 19), BRect(40, 10, 49, 19));
	});

	// The copy took the pixels on screen; the pending area was redrawn in place.
	EXPECT_EQ(drawsBefore + 1, view->draws);
	ASSERT_FALSE(view->updates.empty());
	EXPECT_EQ(BRect(10, 10, 19, 19), view->updates.back());
	EXPECT_TRUE(SameColor(kRed, Pixel(40, 10)));
	EXPECT_TRUE(SameColor(kRed, Pixel(49, 19)));
}

TEST_F(DrawingTest, OverModeLeavesIndex255TransparentCopyModeDrawsIt)
{
	// One row of four indices: black, transparent, black, transparent.
	const uint8 row[4] = {0, 255, 0, 255};
	bitmap.reset(new BBitmap(BRect(0, 0, 3, 0), B_CMAP8));
	bitmap->SetBits(row, sizeof(row), 0, B_CMAP8);
	BBitmap* picture = bitmap.get();
	DrawWith([picture](BView* v) {
		v->SetHighColor(kRed);
		v->FillRect(BRect(0, 0, 20, 20));
		v->SetDrawingMode(B_OP_OVER);
		v->DrawBitmap(picture, BPoint(2, 2));
		v->SetDrawingMode(B_OP_COPY);
		v->DrawBitmap(picture, BPoint(2, 4));
	});
	const rgb_color mapped255 = system_colors()->color_list[255];
	ExpectPixels({
		{2, 2, kBlack},
		{3, 2, kRed},
		{4, 2, kBlack},
		{5, 2, kRed},
		{2, 4, kBlack},
		{3, 4, mapped255},
		{5, 4, mapped255},
		{6, 4, kRed},
	});
}

TEST_F(DrawingTest, BitmapsScaleByTheNearestPixelAndAlphaZeroShowsThrough)
{
	// A 2 x 2 RGBA bitmap: opaque red, transparent, transparent, opaque blue.
	bitmap.reset(new BBitmap(BRect(0, 0, 1, 1), B_RGBA32));
	const uint8 pixels[16] = {0, 0, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 255};
	bitmap->SetBits(pixels, sizeof(pixels), 0, B_RGBA32);
	BBitmap* picture = bitmap.get();
	DrawWith([picture](BView* v) {
		v->SetDrawingMode(B_OP_OVER);
		v->DrawBitmap(picture, picture->Bounds(), BRect(10, 10, 13, 13));
	});
	ExpectPixels({
		{10, 10, kRed},
		{11, 11, kRed},
		{12, 10, kWhite},
		{10, 12, kWhite},
		{12, 12, kBlue},
		{13, 13, kBlue},
	});
	EXPECT_EQ(8u, Inked(window, kWhite).size());
}

// A bitmap drawn at its own size takes each pixel from the same place of the
// source; drawn larger, from the nearest source pixel. Both skip source pixels
// outside the bitmap and, in B_OP_OVER, index 255; the view's left edge clips.
TEST_F(DrawingTest, SameSizeBitmapsCopyPixelForPixelAndScaledOnesByTheNearest)
{
	const int32 kSide = 16;
	std::vector<uint8> indices(kSide * kSide);
	for (int32 i = 0; i < kSide * kSide; i++)
		indices[i] = (uint8)((i % kSide) * 7 + (i / kSide) * 13 + (i % 5 == 0 ? 255 : 0));
	bitmap.reset(new BBitmap(BRect(0, 0, kSide - 1, kSide - 1), B_CMAP8));
	bitmap->SetBits(indices.data(), indices.size(), 0, B_CMAP8);
	BBitmap* picture = bitmap.get();
	// The source reaches beyond the bitmap on every side.
	const BRect source(-2, -1, 13, 14);
	DrawWith([&](BView* v) {
		v->SetHighColor(kRed);
		v->FillRect(v->Bounds());
		v->SetDrawingMode(B_OP_OVER);
		v->DrawBitmap(picture, source, BRect(-5, 2, 10, 17));
		v->DrawBitmap(picture, source, BRect(20, 2, 51, 33));
		v->SetDrawingMode(B_OP_COPY);
		v->DrawBitmap(picture, source, BRect(60, 2, 75, 17));
	});
	const rgb_color* map = system_colors()->color_list;
	// The colour a target pixel should show for the source pixel (sx, sy).
	auto expected = [&](int32 sx, int32 sy, bool over) {
		if (sx < 0 || sy < 0 || sx >= kSide || sy >= kSide)
			return kRed;
		uint8 index = indices[sy * kSide + sx];
		return over && index == B_TRANSPARENT_MAGIC_CMAP8 ? kRed : map[index];
	};
	for (int32 y = 0; y < 16; y++) {
		for (int32 x = 0; x < 16; x++) {
			int32 sx = (int32)source.left + x, sy = (int32)source.top + y;
			if (x - 5 >= 0) {
				EXPECT_TRUE(SameColor(expected(sx, sy, true), Pixel(x - 5, 2 + y)))
					<< "same size at " << x << "," << y;
			}
			EXPECT_TRUE(SameColor(expected(sx, sy, false), Pixel(60 + x, 2 + y)))
				<< "copy at " << x << "," << y;
		}
	}
	for (int32 y = 0; y < 32; y++) {
		for (int32 x = 0; x < 32; x++) {
			int32 sx = (int32)source.left + x / 2, sy = (int32)source.top + y / 2;
			EXPECT_TRUE(SameColor(expected(sx, sy, true), Pixel(20 + x, 2 + y)))
				<< "scaled at " << x << "," << y;
		}
	}
}

// An icon drawn once is drawn from a form of it kept between draws; the form
// follows every change of the bits, through SetBits or a write into Bits(), and
// each of two icons of the same size keeps its own.
TEST_F(DrawingTest, AnIconDrawnAgainShowsItsBitsAsTheyAreNow)
{
	const uint8 first[4] = {0, 255, 0, 255};
	bitmap.reset(new BBitmap(BRect(0, 0, 3, 0), B_CMAP8));
	bitmap->SetBits(first, sizeof(first), 0, B_CMAP8);
	std::unique_ptr<BBitmap> other(new BBitmap(BRect(0, 0, 3, 0), B_CMAP8));
	const uint8 white[4] = {63, 63, 63, 63};
	other->SetBits(white, sizeof(white), 0, B_CMAP8);
	BBitmap* picture = bitmap.get();
	BBitmap* second = other.get();
	DrawWith([picture, second](BView* v) {
		v->SetHighColor(kRed);
		v->FillRect(BRect(0, 0, 20, 20));
		v->SetDrawingMode(B_OP_OVER);
		v->DrawBitmap(picture, BPoint(2, 2));
		v->DrawBitmap(second, BPoint(2, 4));
		v->SetDrawingMode(B_OP_COPY);
		v->DrawBitmap(picture, BPoint(2, 6));
	});
	const rgb_color mapped255 = system_colors()->color_list[255];
	const rgb_color mapped63 = system_colors()->color_list[63];
	ExpectPixels({{2, 2, kBlack}, {3, 2, kRed}, {2, 4, mapped63}, {3, 4, mapped63},
		{3, 6, mapped255}});

	struct Change {
		const char* name;
		std::function<void()> change;
		std::function<void()> expect;
	};
	const Change changes[] = {
		{"through SetBits",
			[&] {
				const uint8 swapped[4] = {255, 0, 255, 0};
				picture->SetBits(swapped, sizeof(swapped), 0, B_CMAP8);
			},
			[&] {
				ExpectPixels({{2, 2, kRed}, {3, 2, kBlack}, {2, 6, mapped255},
					{3, 6, kBlack}, {2, 4, mapped63}});
			}},
		{"through a write into the bits", [&] { ((uint8*)picture->Bits())[0] = 0; },
			[&] {
				ExpectPixels(
					{{2, 2, kBlack}, {3, 2, kBlack}, {2, 6, kBlack}, {2, 4, mapped63}});
			}},
	};
	for (const Change& step : changes) {
		SCOPED_TRACE(step.name);
		Locked([&] {
			step.change();
			view->Invalidate();
		});
		step.expect();
	}
}

TEST(DetachedViewTest, DrawingWithoutAWindowDoesNothingAndPenStillMoves)
{
	BView view(BRect(0, 0, 10, 10), "alone", B_FOLLOW_NONE, B_WILL_DRAW);
	BBitmap bitmap(BRect(0, 0, 3, 3), B_CMAP8);
	BRegion region(BRect(0, 0, 3, 3));
	view.StrokeLine(BPoint(0, 0), BPoint(5, 5));
	view.FillRect(BRect(0, 0, 4, 4));
	view.FillRegion(&region);
	view.StrokeRect(BRect(0, 0, 4, 4));
	view.DrawBitmap(&bitmap, BPoint(1, 1));
	view.CopyBits(BRect(0, 0, 2, 2), BRect(3, 3, 5, 5));
	view.Invalidate();
	view.DrawString("abc", BPoint(1, 8));
	EXPECT_FLOAT_EQ(1 + view.StringWidth("abc"), view.PenLocation().x);
	BRegion clip(BRect(0, 0, 1, 1));
	view.GetClippingRegion(&clip);
	EXPECT_EQ(0, clip.CountRects());
	EXPECT_EQ(NULL, view.Window());
}

} // namespace
