// Regions: the pixel rule for rectangles, the set algebra (checked against a plain
// pixel grid) and the canonical form that makes equal sets compare equal.
#include "TestHarness.h"

#include <Region.h>

#include <gtest/gtest.h>

#include <math.h>
#include <random>
#include <set>
#include <utility>

namespace {

// Checks BRegion by turning regions into sets of pixels and comparing them with the same
// operations done on plain sets. PixelsOf gives the pixels of a region or of a rectangle, and
// StoredArea adds up the stored rectangles; the two totals agree only when no rectangles overlap,
// so the tests look at both. Tables hold single cases with known counts, random rounds look for
// what those miss, and equality between regions built in different ways checks the canonical form.
// The remaining tests cover queries, offsets and null or self operands.
typedef std::set<std::pair<int, int>> PixelSet;

// Both edges are included, hence the <= in the loops. A pixel held by two rectangles is inserted
// once, so this set alone cannot reveal an overlap.
PixelSet
PixelsOf(const BRegion& region)
{
	PixelSet pixels;
	for (const PixelArea& r : region.Rects()) {
		for (int y = r.top; y <= r.bottom; y++) {
			for (int x = r.left; x <= r.right; x++)
				pixels.insert(std::make_pair(x, y));
		}
	}
	return pixels;
}

// Works out the rounding with floorf and ceilf itself instead of calling PixelArea::Covering, so
// the model does not depend on the code under test. It visits every pixel, so it suits small
// rectangles only.
PixelSet
PixelsOf(BRect rect)
{
	PixelSet pixels;
	if (!rect.IsValid())
		return pixels;
	for (int y = (int)floorf(rect.top); y <= (int)ceilf(rect.bottom); y++) {
		for (int x = (int)floorf(rect.left); x <= (int)ceilf(rect.right); x++)
			pixels.insert(std::make_pair(x, y));
	}
	return pixels;
}

// The pixel count of the stored rectangles; it equals the size of the pixel set
// only when no two of them overlap.
size_t
StoredArea(const BRegion& region)
{
	size_t area = 0;
	// Edges are inclusive, so each extent needs one more: {9, 0, 9, 9} counts 1 * 10 = 10 pixels.
	for (const PixelArea& r : region.Rects())
		area += (size_t)(r.right - r.left + 1) * (r.bottom - r.top + 1);
	return area;
}

struct CoveringCase {
	const char* name;
	BRect rect;
	bool valid;
	// Compared only when valid is true; in the other rows it is a placeholder.
	PixelArea pixels;
};

// Outwards means down for left and top and up for right and bottom, also below zero: in
// NegativeFractions -2.5 goes to -3, but the right edge -1.5 goes to -1.
const CoveringCase kCoveringCases[] = {
	{"IntegerEdgesAreExact", BRect(0, 0, 9, 9), true, {0, 0, 9, 9}},
	{"OnePixel", BRect(4, 5, 4, 5), true, {4, 5, 4, 5}},
	{"FractionalEdgesRoundOutwards", BRect(0.5f, 1.25f, 9.5f, 9.75f), true,
		{0, 1, 10, 10}},
	{"NegativeFractions", BRect(-2.5f, -0.5f, -1.5f, 0), true, {-3, -1, -1, 0}},
	{"InvalidGivesNothing", BRect(5, 5, 4, 4), false, {0, 0, -1, -1}},
	{"NaNGivesNothing", BRect(NAN, 0, 4, 4), false, {0, 0, -1, -1}},
	{"HugeEdgesAreLimited", BRect(-1e30f, 0, 1e30f, 1), true,
		{-PixelArea::kLimit, 0, PixelArea::kLimit, 1}},
};

class RegionCoveringTest : public testing::TestWithParam<CoveringCase> { };

TEST_P(RegionCoveringTest, CoversWhatWasAskedFor)
{
	const CoveringCase& c = GetParam();
	PixelArea p = PixelArea::Covering(c.rect);
	ASSERT_EQ(c.valid, p.IsValid());
	if (c.valid) {
		EXPECT_EQ(c.pixels.left, p.left);
		EXPECT_EQ(c.pixels.top, p.top);
		EXPECT_EQ(c.pixels.right, p.right);
		EXPECT_EQ(c.pixels.bottom, p.bottom);
		// The region built from the same rectangle must agree: one stored rectangle for a valid
		// area, none for an invalid one.
		EXPECT_EQ(1, BRegion(c.rect).CountRects());
	} else
		EXPECT_EQ(0, BRegion(c.rect).CountRects());
}

INSTANTIATE_TEST_SUITE_P(Cases, RegionCoveringTest, testing::ValuesIn(kCoveringCases),
	harness::CaseName());

enum Op { kInclude, kExclude, kIntersect };

struct AlgebraCase {
	const char* name;
	BRect first;
	Op op;
	BRect second;
	// The number of distinct pixels expected, checked against both the pixel set and the stored
	// area.
	int32 pixelCount;
	BRect frame;
};

// The counts follow from 10 x 10 squares: the overlapping include gives 100 + 100 - 25 = 175, and
// the hole of 4 x 4 leaves 100 - 16 = 84. An empty result must report the frame BRect(0, 0, -1,
// -1) exactly.
const AlgebraCase kAlgebraCases[] = {
	{"IncludeDisjoint", BRect(0, 0, 9, 9), kInclude, BRect(20, 0, 29, 9), 200,
		BRect(0, 0, 29, 9)},
	{"IncludeOverlapCountsOnce", BRect(0, 0, 9, 9), kInclude, BRect(5, 5, 14, 14), 175,
		BRect(0, 0, 14, 14)},
	{"IncludeInvalidAddsNothing", BRect(0, 0, 9, 9), kInclude, BRect(5, 5, 0, 0), 100,
		BRect(0, 0, 9, 9)},
	{"ExcludeHoleLeavesRing", BRect(0, 0, 9, 9), kExclude, BRect(3, 3, 6, 6), 84,
		BRect(0, 0, 9, 9)},
	{"ExcludeEverything", BRect(0, 0, 9, 9), kExclude, BRect(-5, -5, 20, 20), 0,
		BRect(0, 0, -1, -1)},
	{"ExcludeEdgeColumn", BRect(0, 0, 9, 9), kExclude, BRect(9, 0, 9, 9), 90,
		BRect(0, 0, 8, 9)},
	{"ExcludeDisjointChangesNothing", BRect(0, 0, 9, 9), kExclude, BRect(10, 10, 12, 12),
		100, BRect(0, 0, 9, 9)},
	{"IntersectOverlap", BRect(0, 0, 9, 9), kIntersect, BRect(5, 5, 14, 14), 25,
		BRect(5, 5, 9, 9)},
	{"IntersectAdjacentIsEmpty", BRect(0, 0, 9, 9), kIntersect, BRect(10, 0, 19, 9), 0,
		BRect(0, 0, -1, -1)},
	{"IntersectSharedColumn", BRect(0, 0, 9, 9), kIntersect, BRect(9, 0, 19, 9), 10,
		BRect(9, 0, 9, 9)},
};

class RegionAlgebraTest : public testing::TestWithParam<AlgebraCase> { };

TEST_P(RegionAlgebraTest, GivesThePixelsOfTheSetOperation)
{
	const AlgebraCase& c = GetParam();
	BRegion region(c.first);
	// Needed by the intersect rows, as IntersectWith takes a region; the other two operations are
	// given the rectangle directly.
	BRegion other(c.second);
	switch (c.op) {
		case kInclude:
			region.Include(c.second);
			break;
		case kExclude:
			region.Exclude(c.second);
			break;
		case kIntersect:
			region.IntersectWith(&other);
			break;
	}
	EXPECT_EQ((size_t)c.pixelCount, PixelsOf(region).size());
	// Together with the line above this rules out overlap: a pixel stored twice would raise the
	// area but not the set size.
	EXPECT_EQ((size_t)c.pixelCount, StoredArea(region));
	EXPECT_EQ(c.frame, region.Frame());
}

INSTANTIATE_TEST_SUITE_P(Cases, RegionAlgebraTest, testing::ValuesIn(kAlgebraCases),
	harness::CaseName());

// Random sequences of operations on small rectangles, each step compared with the
// same operation on a set of pixels: catches lost, doubled or overlapping pixels
// that single cases miss.
TEST(RegionTest, AgreesWithAPixelGridOverRandomOperations)
{
	// A fixed seed repeats the same engine sequence, so the round and step printed on a failure
	// lead back to it.
	std::mt19937 random(20240611);
	std::uniform_int_distribution<int> coordinate(-8, 24);
	std::uniform_int_distribution<int> operation(0, 2);
	for (int round = 0; round < 40; round++) {
		BRegion region;
		PixelSet model;
		for (int step = 0; step < 12; step++) {
			int l = coordinate(random);
			int t = coordinate(random);
			// The added extent runs from -8 / 2 = -4 to 24 / 2 = 12. Negative ones make invalid
			// rectangles, so operations with an empty operand are tried as well.
			BRect rect(l, t, l + coordinate(random) / 2, t + coordinate(random) / 2);
			PixelSet pixels = PixelsOf(rect);
			PixelSet next;
			switch (operation(random)) {
				case 0:
					region.Include(rect);
					next = model;
					next.insert(pixels.begin(), pixels.end());
					break;
				case 1:
					region.Exclude(rect);
					for (const auto& p : model) {
						if (pixels.count(p) == 0)
							next.insert(p);
					}
					break;
				default:
				{
					// For an invalid rectangle this region is empty, and the intersection must
					// then empty the first one; the model does the same, as no pixel is found in
					// an empty set.
					BRegion other(rect);
					region.IntersectWith(&other);
					for (const auto& p : model) {
						if (pixels.count(p) != 0)
							next.insert(p);
					}
					break;
				}
			}
			// The model carries over from step to step like the region, so later steps work on
			// shapes made by earlier ones.
			model = next;
			// An assertion, because once the two differ the later steps would only repeat the
			// failure.
			ASSERT_EQ(model, PixelsOf(region)) << "round " << round << " step " << step;
			ASSERT_EQ(model.size(), StoredArea(region)) << "overlapping rectangles";
		}
	}
}

// Intersecting with a single rectangle (either side) cuts the rectangles in place;
// the result must be the same canonical rectangles as the general sweep gives,
// which here comes from excluding everything around the rectangle.
TEST(RegionTest, IntersectingWithOneRectangleGivesTheCanonicalRectangles)
{
	std::mt19937 random(20261224);
	std::uniform_int_distribution<int> coordinate(-8, 24);
	// Far enough to stand for infinity: the regions reach column 36 and the cuts column 48 at
	// most.
	const float kFar = 1000;
	for (int round = 0; round < 200; round++) {
		BRegion region;
		for (int step = 0; step < 8; step++) {
			int l = coordinate(random);
			int t = coordinate(random);
			BRect rect(l, t, l + coordinate(random) / 2, t + coordinate(random) / 2);
			// Steps 2 and 5 exclude and the rest include, which leaves regions with holes and
			// notches to cut through.
			if (step % 3 == 2)
				region.Exclude(rect);
			else
				region.Include(rect);
		}
		int l = coordinate(random);
		int t = coordinate(random);
		// The extent can be negative and the cut invalid. The expected region still comes out
		// empty, since the excluded left and right parts then cover every column between them.
		BRect cut(l, t, l + coordinate(random), t + coordinate(random));

		BRegion expected = region;
		// Edges are inclusive, so the strip stops at cut.left - 1 to keep column cut.left; the
		// other three strips step off the cut by one in the same way.
		expected.Exclude(BRect(-kFar, -kFar, cut.left - 1, kFar));
		expected.Exclude(BRect(cut.right + 1, -kFar, kFar, kFar));
		expected.Exclude(BRect(-kFar, -kFar, kFar, cut.top - 1));
		expected.Exclude(BRect(-kFar, cut.bottom + 1, kFar, kFar));

		BRegion clipped = region;
		BRegion rectangle(cut);
		// Here the single rectangle is the argument; further down it is the region being changed.
		// Both ways must give the same rectangles, not merely the same pixels.
		clipped.IntersectWith(&rectangle);
		EXPECT_TRUE(clipped == expected) << "round " << round;
		rectangle.IntersectWith(&region);
		EXPECT_TRUE(rectangle == expected) << "round " << round;
	}
}

// A rectangle is contained exactly when every one of its pixels is in the region,
// whichever rectangles of the region hold them.
TEST(RegionTest, ContainsARectangleExactlyWhenEveryPixelIsIn)
{
	std::mt19937 random(20261224);
	std::uniform_int_distribution<int> coordinate(-4, 16);
	for (int round = 0; round < 200; round++) {
		BRegion region;
		for (int step = 0; step < 4; step++) {
			int l = coordinate(random);
			int t = coordinate(random);
			BRect rect(l, t, l + coordinate(random) / 2, t + coordinate(random) / 2);
			// The last step cuts a piece out, so that queries can fall across a hole as well as
			// across the outer edge.
			if (step == 3)
				region.Exclude(rect);
			else
				region.Include(rect);
		}
		PixelSet pixels = PixelsOf(region);
		int l = coordinate(random);
		int t = coordinate(random);
		// Extents run from -1 to 5, small enough that a fair share of queries can fit inside; -1
		// gives an invalid query.
		BRect query(l, t, l + coordinate(random) / 3, t + coordinate(random) / 3);
		PixelSet asked = PixelsOf(query);
		// Starts false for a query without pixels: an invalid rectangle counts as not contained,
		// although no pixel of it is missing.
		bool inside = !asked.empty();
		for (const auto& p : asked)
			inside = inside && pixels.count(p) != 0;
		ASSERT_EQ(inside, region.Contains(query)) << "round " << round;
	}
	EXPECT_FALSE(BRegion(BRect(0, 0, 9, 9)).Contains(BRect(5, 5, 4, 4)));
	// The query is rounded outwards before the check: 0.5 to 8.5 needs columns 0 to 9, which are
	// there, while 0.5 to 9.5 also needs column 10.
	EXPECT_TRUE(BRegion(BRect(0, 0, 9, 9)).Contains(BRect(0.5, 0.5, 8.5, 8.5)));
	EXPECT_FALSE(BRegion(BRect(0, 0, 9, 9)).Contains(BRect(0.5, 0.5, 9.5, 9.5)));
}

TEST(RegionTest, ContainsAndIntersectsFollowThePixels)
{
	BRegion region(BRect(0, 0, 9, 9));
	// Leaves a ring with a hole from 3 to 6, so that a point can be inside the frame but outside
	// the region.
	region.Exclude(BRect(3, 3, 6, 6));
	EXPECT_TRUE(region.Contains(BPoint(0, 0)));
	EXPECT_TRUE(region.Contains(BPoint(9, 9)));
	EXPECT_FALSE(region.Contains(BPoint(10, 9)));
	EXPECT_FALSE(region.Contains(BPoint(4, 4)));
	EXPECT_FALSE(region.Contains(BPoint(NAN, 0)));
	// Only pixel (6, 6) of this rectangle lies in the hole; the other three belong to the ring.
	// The next query covers the hole exactly and meets nothing.
	EXPECT_TRUE(region.Intersects(BRect(6, 6, 7, 7)));
	EXPECT_FALSE(region.Intersects(BRect(3, 3, 6, 6)));
	EXPECT_FALSE(region.Intersects(BRect(7, 7, 6, 6)));
	EXPECT_FALSE(BRegion().Intersects(BRect(0, 0, 100, 100)));
}

TEST(RegionTest, OffsetMovesEveryPixel)
{
	BRegion region(BRect(0, 0, 9, 9));
	region.Exclude(BRect(3, 3, 6, 6));
	BRegion expected(BRect(-10, 5, -1, 14));
	// The hole moves with the rest: (3, 3, 6, 6) shifted by -10 and 5 is (-7, 8, -4, 11).
	expected.Exclude(BRect(-7, 8, -4, 11));
	region.OffsetBy(-10, 5);
	EXPECT_TRUE(region == expected);

	// Far beyond the limits what leaves them is cut off, nothing wraps around.
	BRegion far(BRect(0, 0, 9, 9));
	// 3e9 is above 2147483647, the largest int32, so the whole rectangle ends up beyond the limit
	// and no part of it remains.
	far.OffsetBy(3e9f, 0);
	EXPECT_EQ(0, far.CountRects());
}

// A fractional offset moves by the whole number nearest it, halves away from zero,
// as the C library's round gives it: on both sides of each half, for both signs,
// and for offsets large enough that a float holds no fraction.
struct FractionalOffset {
	const char* name;
	float offset;
};

// The value just below a half catches rounding done by adding 0.5 in float: that sum rounds up to
// 1, and the region would move by one pixel instead of none. At 16777216 and beyond, neighbouring
// floats are at least one apart, so there is no fraction left to round.
const FractionalOffset kFractionalOffsets[] = {
	{"zero", 0.0f},
	{"negative_zero", -0.0f},
	{"just_below_a_half", 0.49999997f},
	{"a_half", 0.5f},
	{"just_above_a_half", 0.50000006f},
	{"minus_just_below_a_half", -0.49999997f},
	{"minus_a_half", -0.5f},
	{"minus_just_above_a_half", -0.50000006f},
	{"two_and_a_half", 2.5f},
	{"minus_two_and_a_half", -2.5f},
	{"ten_point_seven", 10.7f},
	{"minus_ten_point_three", -10.3f},
	{"a_half_below_a_million", 999999.5f},
	{"a_float_with_no_fraction", 16777216.0f},
	{"minus_a_float_with_no_fraction", -33554436.0f},
};

class RegionFractionalOffsetTest : public testing::TestWithParam<FractionalOffset> { };

TEST_P(RegionFractionalOffsetTest, MovesByTheNearestWholeNumber)
{
	float offset = GetParam().offset;
	// A float converts to double without loss, so round sees the exact offset: 2.5 gives 3 and
	// -2.5 gives -3.
	int32 nearest = (int32)round((double)offset);
	BRegion region(BRect(0, 0, 9, 9));
	// The vertical offset is the negated one, so each row tries both signs at once. The expected
	// top is simply -nearest because halves round away from zero on either side.
	region.OffsetBy(offset, -offset);
	// Compared in whole pixels: a float rectangle could not hold the far edges.
	ASSERT_EQ(1, region.CountRects());
	// Index 0 exists because the assertion above ends the test unless there is exactly one
	// rectangle.
	const PixelArea& moved = region.Rects()[0];
	EXPECT_EQ(nearest, moved.left);
	EXPECT_EQ(nearest + 9, moved.right);
	EXPECT_EQ(-nearest, moved.top);
	EXPECT_EQ(9 - nearest, moved.bottom);
}

// The names use underscores because gtest accepts only letters, digits and underscores in the
// names of parameterized tests.
INSTANTIATE_TEST_SUITE_P(Offsets, RegionFractionalOffsetTest,
	testing::ValuesIn(kFractionalOffsets),
	[](const testing::TestParamInfo<FractionalOffset>& info) { return info.param.name; });

TEST(RegionTest, NullAndSelfOperandsAreSafe)
{
	BRegion region(BRect(0, 0, 9, 9));
	region.Include(NULL);
	// The cast picks the overload that takes a region pointer, as Exclude also accepts a
	// rectangle.
	region.Exclude((const BRegion*)NULL);
	// A null operand means no change, even for an intersection; it is not treated as an empty
	// region, which would clear this one.
	region.IntersectWith(NULL);
	EXPECT_EQ(BRect(0, 0, 9, 9), region.Frame());
	// With itself as operand a region is read and changed at once. Include and IntersectWith must
	// leave it as it is, and Exclude must empty it.
	region.Include(&region);
	EXPECT_EQ(BRect(0, 0, 9, 9), region.Frame());
	region.IntersectWith(&region);
	EXPECT_EQ(BRect(0, 0, 9, 9), region.Frame());
	region.Exclude(&region);
	EXPECT_EQ(0, region.CountRects());
	EXPECT_FALSE(region.Frame().IsValid());
	// The region is empty by now, so index 0 is out of range just as -1 is, and both give an
	// invalid rectangle.
	EXPECT_FALSE(region.RectAt(0).IsValid());
	EXPECT_FALSE(region.RectAt(-1).IsValid());
}

} // namespace
