// Rectangles: both edges covered, extents as differences, and the set operations.
#include "TestHarness.h"

#include <Rect.h>

#include <gtest/gtest.h>

namespace {

// Checks BRect and BPoint on float coordinates, where a rectangle includes both of its edges and
// its width is right minus left. Each table row names two rectangles with the expected answers for
// meeting, containing, intersection and union, and one parameterized test asks all of these of the
// pair. The plain tests cover validity, extents, points on the edges, moving and insetting,
// equality, and pulling a point into a rectangle.
struct PairCase {
	const char* name;
	BRect a;
	BRect b;
	bool intersects;
	bool aContainsB;
	BRect intersection;
	BRect unionRect;
};

// The intersection takes the larger left and top and the smaller right and bottom, even when the
// two do not meet. Disjoint therefore expects the inverted BRect(20, 20, 9, 9), compared exactly
// and not just as invalid. In InvalidMeetsNothing the same rule gives BRect(5, 5, 4, 4).
const PairCase kPairCases[] = {
	{"Disjoint", BRect(0, 0, 9, 9), BRect(20, 20, 29, 29), false, false,
		BRect(20, 20, 9, 9), BRect(0, 0, 29, 29)},
	{"SharedEdgeColumn", BRect(0, 0, 9, 9), BRect(9, 0, 19, 9), true, false,
		BRect(9, 0, 9, 9), BRect(0, 0, 19, 9)},
	{"AdjacentWithoutOverlap", BRect(0, 0, 9, 9), BRect(10, 0, 19, 9), false, false,
		BRect(10, 0, 9, 9), BRect(0, 0, 19, 9)},
	{"Nested", BRect(0, 0, 99, 99), BRect(10, 10, 20, 20), true, true,
		BRect(10, 10, 20, 20), BRect(0, 0, 99, 99)},
	{"Same", BRect(1, 2, 3, 4), BRect(1, 2, 3, 4), true, true, BRect(1, 2, 3, 4),
		BRect(1, 2, 3, 4)},
	{"Overlapping", BRect(0, 0, 10, 10), BRect(5, -5, 15, 5), true, false,
		BRect(5, 0, 10, 5), BRect(0, -5, 15, 10)},
	{"SinglePoints", BRect(3, 3, 3, 3), BRect(3, 3, 3, 3), true, true, BRect(3, 3, 3, 3),
		BRect(3, 3, 3, 3)},
	{"InvalidMeetsNothing", BRect(0, 0, 9, 9), BRect(5, 5, 4, 4), false, false,
		BRect(5, 5, 4, 4), BRect(0, 0, 9, 9)},
	{"NoRectangleMarkerIsOnePoint", BRect(-1, -1, -1, -1), BRect(-1, -1, -1, -1), true,
		true, BRect(-1, -1, -1, -1), BRect(-1, -1, -1, -1)},
};

class RectPairTest : public testing::TestWithParam<PairCase> { };

TEST_P(RectPairTest, IntersectsContainsAndCombines)
{
	const PairCase& c = GetParam();
	EXPECT_EQ(c.intersects, c.a.Intersects(c.b));
	// Meeting is symmetric and is asked both ways; containing is not, and is asked only of a.
	EXPECT_EQ(c.intersects, c.b.Intersects(c.a));
	EXPECT_EQ(c.aContainsB, c.a.Contains(c.b));
	EXPECT_EQ(c.intersection, c.a & c.b);
	EXPECT_EQ(c.intersection, c.b & c.a);
	EXPECT_EQ(c.unionRect, c.a | c.b);
	// Ties the two answers together: Intersects must say yes exactly when the intersection is
	// valid.
	EXPECT_EQ(c.intersects, (c.a & c.b).IsValid());
}

INSTANTIATE_TEST_SUITE_P(Cases, RectPairTest, testing::ValuesIn(kPairCases),
	harness::CaseName());

TEST(RectTest, DefaultIsInvalidAndExtentsAreDifferences)
{
	EXPECT_FALSE(BRect().IsValid());
	// Columns 10 to 19 are ten pixels, yet the width is 19 - 10 = 9; code that counts pixels has
	// to add one.
	BRect r(10, 20, 19, 24);
	EXPECT_FLOAT_EQ(9, r.Width());
	EXPECT_FLOAT_EQ(4, r.Height());
	EXPECT_EQ(9, r.IntegerWidth());
	EXPECT_EQ(4, r.IntegerHeight());
	// Equal edges still make a valid rectangle, of extent 0. It takes right below left, or bottom
	// below top, to make it invalid.
	EXPECT_TRUE(BRect(5, 5, 5, 5).IsValid());
	EXPECT_FALSE(BRect(5, 5, 4, 5).IsValid());
	EXPECT_FALSE(BRect(5, 5, 5, 4).IsValid());
}

TEST(RectTest, ContainsPointsOnBothEdges)
{
	BRect r(0, 0, 9, 9);
	EXPECT_TRUE(r.Contains(BPoint(0, 0)));
	EXPECT_TRUE(r.Contains(BPoint(9, 9)));
	// Points are compared as floats without rounding to pixels, so 4.5 is inside and 9.01 is
	// already outside.
	EXPECT_TRUE(r.Contains(BPoint(4.5f, 9)));
	EXPECT_FALSE(r.Contains(BPoint(9.01f, 5)));
	EXPECT_FALSE(r.Contains(BPoint(5, -0.01f)));
}

TEST(RectTest, OffsetKeepsExtentsAndInsetShrinksBothSides)
{
	BRect r(10, 20, 30, 25);
	// Moves the left top corner to the origin and keeps the extents of 20 and 5.
	r.OffsetTo(0, 0);
	EXPECT_EQ(BRect(0, 0, 20, 5), r);
	r.OffsetBy(-5, 3);
	EXPECT_EQ(BRect(-5, 3, 15, 8), r);
	// Each side moves inwards, so the width drops by twice the argument: -5 to 15 becomes -3 to
	// 13, from 20 to 16. The negative inset after it undoes this exactly.
	r.InsetBy(2, 1);
	EXPECT_EQ(BRect(-3, 4, 13, 7), r);
	r.InsetBy(-2, -1);
	EXPECT_EQ(BRect(-5, 3, 15, 8), r);
	EXPECT_EQ(BRect(0, 0, 20, 5), r.OffsetByCopy(5, -3));
	// The copying form must have left the rectangle itself where it was.
	EXPECT_EQ(BRect(-5, 3, 15, 8), r);
}

TEST(RectTest, EqualityComparesEveryCoordinate)
{
	BRect r(1, 2, 3, 4);
	EXPECT_TRUE(r == BRect(1, 2, 3, 4));
	// Each inequality changes a single coordinate, so a comparison that skipped one would fail
	// here.
	EXPECT_TRUE(r != BRect(0, 2, 3, 4));
	EXPECT_TRUE(r != BRect(1, 0, 3, 4));
	EXPECT_TRUE(r != BRect(1, 2, 0, 4));
	EXPECT_TRUE(r != BRect(1, 2, 3, 0));
}

TEST(PointTest, ConstrainToClampsIntoTheRectangle)
{
	// Each axis is handled alone: x is raised from -5 to 0 and y is lowered from 50 to 10.
	BPoint p(-5, 50);
	p.ConstrainTo(BRect(0, 0, 10, 10));
	EXPECT_EQ(BPoint(0, 10), p);
	BPoint inside(3, 4);
	inside.ConstrainTo(BRect(0, 0, 10, 10));
	EXPECT_EQ(BPoint(3, 4), inside);
}

} // namespace
