// Whole-pixel rectangles: meeting, joining and clipping to a framebuffer, on the
// one float-to-pixel rule.
#include <PixelArea.h>

#include <gtest/gtest.h>

#include "TestHarness.h"

#include <math.h>

#include <ostream>
#include <random>
#include <vector>

// Checks PixelArea, a rectangle of whole pixels whose four edges all belong to it. Table rows
// drive Intersect, Union and ClippedTo, and the plain tests compare Covering and PixelOf with the
// library's floor and ceil. Printing and equality are defined first, since the gtest comparisons
// need the equality and use the printer for failure messages. Results that should be empty are
// judged by IsValid, and their coordinates are left uncompared, except that a union of two empty
// areas must equal the default one.
static void
PrintTo(const PixelArea& a, std::ostream* os)
{
	*os << "PixelArea(" << a.left << ", " << a.top << ", " << a.right << ", " << a.bottom
		<< ")";
}

// Kept outside the unnamed namespace: gtest's templates find it by argument-dependent lookup,
// which searches the global namespace where PixelArea lives.
static bool
operator==(const PixelArea& a, const PixelArea& b)
{
	return a.left == b.left && a.top == b.top && a.right == b.right
		&& a.bottom == b.bottom;
}

namespace {

// The default area is not valid and is neutral in a union: joined with {3, 4, 5, 6} it gives {3,
// 4, 5, 6}. It is defined before the tables that copy it.
const PixelArea kEmpty;

struct PairCase {
	const char* name;
	PixelArea a;
	PixelArea b;
	bool meet;
	PixelArea intersection; // compared only when they meet
	PixelArea unionArea;
};

// SharedColumn and Adjacent differ by one pixel: areas ending and starting at 9 share a column one
// pixel wide, while 9 and 10 share none. A union is the bounding box, so Overlapping gives {0, 0,
// 14, 14} with corners that neither area covers.
const PairCase kPairCases[] = {
	{"Overlapping", {0, 0, 9, 9}, {5, 5, 14, 14}, true, {5, 5, 9, 9}, {0, 0, 14, 14}},
	{"SharedColumn", {0, 0, 9, 9}, {9, 0, 19, 9}, true, {9, 0, 9, 9}, {0, 0, 19, 9}},
	{"Adjacent", {0, 0, 9, 9}, {10, 0, 19, 9}, false, kEmpty, {0, 0, 19, 9}},
	{"Nested", {0, 0, 99, 99}, {10, 10, 20, 20}, true, {10, 10, 20, 20}, {0, 0, 99, 99}},
	{"FirstEmpty", kEmpty, {3, 4, 5, 6}, false, kEmpty, {3, 4, 5, 6}},
	{"SecondEmpty", {3, 4, 5, 6}, kEmpty, false, kEmpty, {3, 4, 5, 6}},
	{"BothEmpty", kEmpty, kEmpty, false, kEmpty, kEmpty},
};

class PixelAreaPairTest : public testing::TestWithParam<PairCase> { };

TEST_P(PixelAreaPairTest, IntersectsAndJoins)
{
	const PairCase& row = GetParam();
	const PixelArea both = row.a.Intersect(row.b);
	EXPECT_EQ(row.meet, both.IsValid());
	if (row.meet) {
		EXPECT_EQ(row.intersection, both);
	}
	// Joined in both orders, since the order of the operands must not matter.
	EXPECT_EQ(row.unionArea, row.a.Union(row.b));
	EXPECT_EQ(row.unionArea, row.b.Union(row.a));
}

INSTANTIATE_TEST_SUITE_P(Pairs, PixelAreaPairTest, testing::ValuesIn(kPairCases),
	harness::CaseName());

struct ClipCase {
	const char* name;
	PixelArea area;
	PixelArea clipped; // within a 10 x 8 framebuffer; compared only when valid
	bool valid;
};

// The last pixel of a 10 x 8 framebuffer is (9, 7). An area starting at column 10 or ending at row
// -1 is therefore just outside.
const ClipCase kClipCases[] = {
	{"Inside", {1, 1, 3, 3}, {1, 1, 3, 3}, true},
	{"Whole", {0, 0, 9, 7}, {0, 0, 9, 7}, true},
	{"OverEveryEdge", {-5, -5, 20, 20}, {0, 0, 9, 7}, true},
	{"PastTheRight", {10, 0, 12, 3}, kEmpty, false},
	{"AboveTheTop", {0, -4, 3, -1}, kEmpty, false},
	{"Empty", kEmpty, kEmpty, false},
};

class PixelAreaClipTest : public testing::TestWithParam<ClipCase> { };

TEST_P(PixelAreaClipTest, StaysInTheFramebuffer)
{
	const int32 kWidth = 10;
	const int32 kHeight = 8;
	const PixelArea clipped = GetParam().area.ClippedTo(kWidth, kHeight);
	EXPECT_EQ(GetParam().valid, clipped.IsValid());
	if (GetParam().valid) {
		EXPECT_EQ(GetParam().clipped, clipped);
	}
}

INSTANTIATE_TEST_SUITE_P(Clips, PixelAreaClipTest, testing::ValuesIn(kClipCases),
	harness::CaseName());

TEST(PixelAreaTest, CoveringRoundsOutwardsAndRefusesNaN)
{
	// Left 0.5 goes down to 0 and right 9.5 goes up to 10, while whole edges stay put.
	const PixelArea expected = {0, 0, 10, 9};
	EXPECT_EQ(expected, PixelArea::Covering(BRect(0.5f, 0, 9.5f, 9)));
	// One NaN edge is enough to make the whole result invalid.
	EXPECT_FALSE(PixelArea::Covering(BRect(NAN, 0, 9, 9)).IsValid());
	EXPECT_FALSE(PixelArea::Covering(BRect(5, 0, 4, 9)).IsValid());
}

// The rule's rounding is done without the library's floor and ceil; it must give
// theirs for every value: fractions either side of zero, whole numbers, the limits
// and beyond, NaN.
TEST(PixelAreaTest, RoundingAgreesWithFloorAndCeilEverywhere)
{
	const float limit = PixelArea::kLimit;
	// The nextafterf values are the last floats inside the limit on each side, next to the limit
	// itself and to twice the limit.
	std::vector<float> values = {0.0f, -0.0f, 0.5f, -0.5f, 1, -1, 0.999f, -0.999f, 1e-30f,
		-1e-30f, 12345.5f, -12345.5f, limit, -limit, nextafterf(limit, 0),
		nextafterf(-limit, 0), 2 * limit, -2 * limit, 1e30f, -1e30f, INFINITY, -INFINITY,
		NAN};
	// The fixed seed gives the same engine sequence on each run, so a failure can be repeated.
	std::mt19937 random(99);
	std::uniform_real_distribution<float> spread(-1000, 1000);
	for (int i = 0; i < 1000; i++)
		values.push_back(spread(random));
	for (float value : values) {
		EXPECT_EQ(PixelArea::Clamped(floor(value), PixelArea::kLimit),
			PixelArea::PixelOf(value))
			<< value;
		// With the same value on all four edges, one call shows both roundings: 0.5 gives left 0
		// and right 1, and -0.5 gives left -1 and right 0.
		PixelArea covering = PixelArea::Covering(BRect(value, value, value, value));
		// False only for NaN, for which Covering gives no valid area and so no edges to compare.
		if (value == value) {
			EXPECT_EQ(PixelArea::Clamped(floor(value), PixelArea::kLimit), covering.left)
				<< value;
			EXPECT_EQ(PixelArea::Clamped(ceil(value), PixelArea::kLimit), covering.right)
				<< value;
		}
	}
}

// Converting 1e30 to an integer is undefined in C++, so the edge has to be limited before it is
// converted.
TEST(PixelAreaTest, CoveringHoldsHugeEdgesWithinTheLimit)
{
	const PixelArea expected = {-PixelArea::kLimit, 0, PixelArea::kLimit, 1};
	EXPECT_EQ(expected, PixelArea::Covering(BRect(-1e30f, 0, 1e30f, 1)));
}

} // namespace
