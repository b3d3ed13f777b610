// The header's geometry taken alone: how a press is classified by where it lands,
// the two-pixel band, which cells join, where the marker is held, which rectangles
// a marker move repaints, and how far a swap repaints the rows.
#include "HeaderTestSupport.h"
#include "TBNHeaderGeometry.h"

#include <memory>

using namespace header_test;

namespace {

// Free columns placed by hand; the list's layout plays no part here.
class PlacedColumns {
public:
	// beginX and endX are both inclusive pixels, so neighbours are placed at 0..50 and 51..100
	// with no shared pixel.
	struct Entry {
		float beginX;
		float endX;
		uint32 flags;
		bool pushed;
	};

	// Builds one column per entry, hidden ones included, so an index into the entries is also the
	// index in order and in owned.
	explicit PlacedColumns(const std::vector<Entry>& entries)
	{
		for (const Entry& entry : entries) {
			// The column is built with harmless arguments and its fields are overwritten
			// afterwards. Passing the flags to the constructor would let it normalise them: an
			// expander column, for example, would also gain the join and fixed-width flags, and
			// the cases would no longer test the flags they list.
			TBNColumn* column = new TBNColumn("Label", 30, 0, 4);
			column->beginX = entry.beginX;
			column->endX = entry.endX;
			column->flags = entry.flags;
			column->pushedByExpander = entry.pushed;
			owned.emplace_back(column);
			order.AddItem(column);
		}
	}

	TBNColumn* At(int32 index) { return owned[index].get(); }

	// Holds bare pointers in display order for the geometry calls; a BList does not delete its
	// items, so owned is what frees the columns.
	BList order;
	std::vector<std::unique_ptr<TBNColumn>> owned;
};

const uint32 H = TBN_CONCEALED;
const uint32 J = TBN_JOIN_RIGHT;
const uint32 FW = TBN_FIXED_WIDTH;

struct PressCase {
	const char* name;
	float x;
	TBNHeaderGeometry::PressKind kind;
	// Hidden columns count too, so column C of the first test is index 3.
	int32 column; // index into the placed columns, -1 for none
};

// Both edge zones are inclusive and two pixels deep. For the second column, 51..100, a press up to
// 51 + 2 = 53 resizes the previous shown column, 54 is a click, and from 100 - 2 = 98 on the
// column itself is resized. The hidden column lies at 60..90, inside B, so it would show up in the
// results if it were not passed over.
TEST(TBNColumnLabelViewGeometryTest, PressesAreClassifiedByWhereTheyLand)
{
	// A 0..50, B 51..100, a hidden column, C 101..150 with a fixed width, D 151..200.
	PlacedColumns placed({{0, 50, 0, false}, {51, 100, 0, false}, {60, 90, H, false},
		{101, 150, FW, false}, {151, 200, 0, false}});
	const auto NONE = TBNHeaderGeometry::PRESS_NONE;
	const auto CLICK = TBNHeaderGeometry::PRESS_CLICK;
	const auto RESIZE = TBNHeaderGeometry::PRESS_RESIZE;
	const std::vector<PressCase> cases = {
		{"middle of a label", 25, CLICK, 0},
		{"left edge of the first column has nothing to resize", 0, NONE, -1},
		{"two pixels into the first column", 2, NONE, -1},
		{"a fraction beyond the left zone", 2.5f, CLICK, 0},
		{"three pixels into the first column", 3, CLICK, 0},
		{"just before the right zone", 47, CLICK, 0},
		{"right zone starts two pixels before the edge", 48, RESIZE, 0},
		{"on the right edge", 50, RESIZE, 0},
		{"first pixel of the next column resizes the previous", 51, RESIZE, 0},
		{"third pixel of the next column resizes the previous", 53, RESIZE, 0},
		{"fourth pixel of the next column clicks it", 54, CLICK, 1},
		{"right zone of the second column", 99, RESIZE, 1},
		{"hidden columns between are passed over", 101, RESIZE, 1},
		{"label of a fixed-width column still clicks", 125, CLICK, 3},
		{"right edge of a fixed-width column does nothing", 149, NONE, -1},
		{"left zone after a fixed-width column does nothing", 152, NONE, -1},
		{"right of the last column (the filler)", 201, NONE, -1},
		{"left of every column", -5, NONE, -1},
	};
	for (const PressCase& c : cases) {
		SCOPED_TRACE(c.name);
		TBNHeaderGeometry::Press press =
			TBNHeaderGeometry::ClassifyPress(&placed.order, c.x);
		EXPECT_EQ(c.kind, press.kind);
		// A press that does nothing must also carry no column, even at 149, where the fixed-width
		// column C lies under the mouse.
		EXPECT_EQ(c.column < 0 ? NULL : placed.At(c.column), press.column);
	}
}

// In the column at 51..55 the left zone reaches 53 and the right zone starts at 55 - 2 = 53. The
// two overlap there, and the left zone has to win, so 53 resizes the previous column and 54 this
// one.
TEST(TBNColumnLabelViewGeometryTest, NarrowColumnHasOnlyEdges)
{
	// A column too narrow for a click zone: its left part belongs to the previous
	// column's edge, the rest to its own.
	PlacedColumns placed({{0, 50, 0, false}, {51, 55, 0, false}, {56, 100, 0, false}});
	const auto RESIZE = TBNHeaderGeometry::PRESS_RESIZE;
	const std::vector<PressCase> cases = {
		{"left part", 53, RESIZE, 0},
		{"right part", 54, RESIZE, 1},
		{"its own edge", 55, RESIZE, 1},
	};
	for (const PressCase& c : cases) {
		SCOPED_TRACE(c.name);
		TBNHeaderGeometry::Press press =
			TBNHeaderGeometry::ClassifyPress(&placed.order, c.x);
		EXPECT_EQ(c.kind, press.kind);
		EXPECT_EQ(placed.At(c.column), press.column);
	}
}

// A missing list is accepted just like an empty one.
TEST(TBNColumnLabelViewGeometryTest, PressOnEmptyHeaderIsNothing)
{
	BList empty;
	EXPECT_EQ(TBNHeaderGeometry::PRESS_NONE,
		TBNHeaderGeometry::ClassifyPress(&empty, 10).kind);
	EXPECT_EQ(TBNHeaderGeometry::PRESS_NONE,
		TBNHeaderGeometry::ClassifyPress(NULL, 10).kind);
}

// A distance of exactly two still counts as inside, and positions are not rounded first: 97.5 is
// 2.5 away and therefore outside.
TEST(TBNColumnLabelViewGeometryTest, TwoPixelBand)
{
	struct Case {
		const char* name;
		float x;
		bool outside;
	} cases[] = {
		{"at the press", 100, false},
		{"two to the left", 98, false},
		{"two to the right", 102, false},
		{"a fraction beyond on the left", 97.5f, true},
		{"three to the left", 97, true},
		{"three to the right", 103, true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(c.outside, TBNHeaderGeometry::IsOutsideMoveBand(c.x, 100));
	}
}

// A join needs the flag on the column itself and on each hidden column crossed, and a shown column
// at the end of that walk. With {J, H | J, H | J, 0} the walk from 0 crosses 1 and 2 and reaches
// 3, so it joins; with {J, H | J} it runs off the end and does not.
TEST(TBNColumnLabelViewGeometryTest, JoinsRight)
{
	struct Case {
		const char* name;
		std::vector<uint32> flags;
		int32 index;
		bool joined;
	} cases[] = {
		{"join to a shown neighbour", {J, 0}, 0, true},
		{"no join flag", {0, 0}, 0, false},
		{"join on the last column", {0, J}, 1, false},
		{"hidden joining columns pass the join on", {J, H | J, H | J, 0}, 0, true},
		{"a hidden column without the join breaks it", {J, H, 0}, 0, false},
		{"hidden joining columns up to the end", {J, H | J}, 0, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		std::vector<PlacedColumns::Entry> entries;
		for (size_t i = 0; i < c.flags.size(); i++)
			entries.push_back({31.0f * i, 31.0f * i + 30, c.flags[i], false});
		PlacedColumns placed(entries);
		EXPECT_EQ(c.joined, TBNHeaderGeometry::JoinsRight(&placed.order, c.index));
	}
}

// The group's own place is 20. Only the direction of the pull matters: at 30 a shut left side
// changes nothing, while a shut right side brings the marker back to 20.
TEST(TBNColumnLabelViewGeometryTest, MarkerIsHeldWhereTheGroupCannotGo)
{
	struct Case {
		const char* name;
		float x;
		bool mayMoveLeft;
		bool mayMoveRight;
		float expected;
	} cases[] = {
		{"pulled left, may go left", 10, true, true, 10},
		{"pulled left, may not go left", 10, false, true, 20},
		{"pulled right, may go right", 30, true, true, 30},
		{"pulled right, may not go right", 30, true, false, 20},
		{"pulled right, only left is shut", 30, false, true, 30},
		{"at its place, both shut", 20, false, false, 20},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(c.expected,
			TBNHeaderGeometry::ClampMarker(c.x, 20, c.mayMoveLeft, c.mayMoveRight));
	}
}

// The vertical lines cover rows 1 to 13 because the horizontal ones own rows 0 and 14. The
// horizontal rectangles span the old and new outlines together: from 10..40 to 15..45 they run
// 10..45. An old position of -1 means that no outline was drawn yet, which leaves four rectangles
// instead of six.
TEST(TBNColumnLabelViewGeometryTest, MarkerMoveRepaintsOnlyTheOutlines)
{
	struct Case {
		const char* name;
		float left;
		float right;
		float oldLeft;
		float oldRight;
		std::vector<BRect> rects;
	} cases[] = {
		{"first drawing", 10, 40, -1, -1,
			{BRect(10, 1, 10, 13), BRect(40, 1, 40, 13), BRect(10, 0, 40, 0),
				BRect(10, 14, 40, 14)}},
		{"moving right", 15, 45, 10, 40,
			{BRect(10, 1, 10, 13), BRect(15, 1, 15, 13), BRect(45, 1, 45, 13),
				BRect(40, 1, 40, 13), BRect(10, 0, 45, 0), BRect(10, 14, 45, 14)}},
		{"moving left", 5, 35, 10, 40,
			{BRect(5, 1, 5, 13), BRect(10, 1, 10, 13), BRect(40, 1, 40, 13),
				BRect(35, 1, 35, 13), BRect(5, 0, 40, 0), BRect(5, 14, 40, 14)}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		BRect rects[TBNHeaderGeometry::kMaxMarkerMoveRects];
		int32 count = TBNHeaderGeometry::MarkerMoveRects(c.left, c.right, c.oldLeft,
			c.oldRight, 0, 14, rects);
		// The count must match before the loop, which would otherwise index past the expected
		// rectangles or compare entries that were never filled in. The order of the rectangles is
		// checked as well.
		ASSERT_EQ((int32)c.rects.size(), count);
		for (int32 i = 0; i < count; i++)
			EXPECT_EQ(c.rects[i], rects[i]) << "rectangle " << i;
	}
}

// The repaint extends over the pushed columns that follow, as long as the indent is passed on.
// From E, ending at 20, it reaches A at 50, skips the hidden column, reaches B at 80 and stops at
// C, which is not pushed. The hidden column neither ends the walk, though it lacks
// TBN_PASS_INDENT, nor pulls the result back to its own end at 40.
TEST(TBNColumnLabelViewGeometryTest, SwapRepaintsTheRowsAsFarAsTheIndentReaches)
{
	const uint32 E = TBN_EXPANDER_COLUMN;
	const uint32 P = TBN_PASS_INDENT;
	// E 0..20 (expander), A 21..50 pushed, a hidden pushed column, B 51..80 pushed,
	// C 81..100 not pushed.
	PlacedColumns placed({{0, 20, E, false}, {21, 50, P, true}, {30, 40, H, true},
		{51, 80, P, true}, {81, 100, 0, false}});
	struct Case {
		const char* name;
		int32 endColumn; // -1: none
		float right;
		float expected;
	} cases[] = {
		{"ending at the expander reaches the pushed columns", 0, 20, 80},
		{"ending at a pushed column that passes the indent", 1, 50, 80},
		{"ending at a column that is not pushed", 4, 100, 100},
		{"no column", -1, 33, 33},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// With no end column there is nothing to walk from, and the given right edge comes back
		// unchanged, 33 in the last case.
		TBNColumn* end = c.endColumn < 0 ? NULL : placed.At(c.endColumn);
		EXPECT_EQ(c.expected,
			TBNHeaderGeometry::SwapListRight(&placed.order, end, c.right));
	}

	// Pushed without passing the indent on: the next column is not shifted.
	PlacedColumns unpassed({{0, 20, E, false}, {21, 50, 0, true}, {51, 80, 0, false}});
	EXPECT_EQ(50, TBNHeaderGeometry::SwapListRight(&unpassed.order, unpassed.At(1), 50));
}

} // namespace
