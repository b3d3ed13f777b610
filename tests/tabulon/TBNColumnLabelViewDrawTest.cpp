// The header's drawing, read back from the pixels of a real window: raised cells,
// joined cells, the filler, sort-key underlines, the colours of press feedback and
// the drag marker.
#include "HeaderTestSupport.h"

using namespace header_test;

namespace {

// With the test font the header is 15 rows tall (0..14): the baseline lies at row
// 10, the glyphs fill the rows above it, the underline lies on row 12.
const float kTop = 0;
const float kBottom = 14;
const float kMiddle = 7;
const float kGlyphRow = 8;
const float kUnderlineRow = 12;

class TBNColumnLabelViewDrawTest : public HeaderWindowTest {
protected:
	void ExpectPixel(float x, float y, rgb_color expected, const char* what)
	{
		rgb_color actual = HeaderPixel(x, y);
		EXPECT_TRUE(SameColor(expected, actual))
			<< what << " at (" << x << ", " << y << ")";
	}

	// A raised cell from x0 to x1 with its own left and right edges.
	void ExpectPlainCell(float x0, float x1)
	{
		ExpectPixel(x0 + 4, kTop, kHighlight, "top line");
		ExpectPixel(x0, kMiddle, kHighlight, "left line");
		ExpectPixel(x0 + 4, kBottom, kShadow, "bottom line");
		ExpectPixel(x1, kMiddle, kShadow, "right edge");
		ExpectPixel(x1, kTop, kShadow, "right edge over the top line");
		ExpectPixel(x0 + 3, kMiddle, kGrey, "inside");
	}

	float TextX(TBNColumn* column) { return column->beginX + 9 + 1; }
};

TEST_F(TBNColumnLabelViewDrawTest, CellsAndFiller)
{
	Build({{"Ab", 50, 0}, {"Cd", 60, 0}});
	// Columns at 0..50 and 51..111; the filler from 112 on.
	ExpectPlainCell(0, 50);
	ExpectPlainCell(51, 111);
	ExpectPixel(TextX(columns[0]), kGlyphRow, kBlack, "label text");
	ExpectPixel(TextX(columns[1]), kGlyphRow, kBlack, "label text");

	ExpectPixel(112, kTop, kHighlight, "filler top");
	ExpectPixel(112, kMiddle, kHighlight, "filler left");
	ExpectPixel(112, kBottom, kHighlight, "filler left reaches the bottom");
	ExpectPixel(113, kBottom, kShadow, "filler bottom");
	window->Lock();
	float stripRight = header->Bounds().right;
	window->Unlock();
	ExpectPixel(stripRight, kMiddle, kGrey, "the filler has no right edge");
	ExpectPixel(stripRight, kBottom, kShadow, "filler bottom to the right end");
}

TEST_F(TBNColumnLabelViewDrawTest, LabelRectRecordsWhereTheLabelWasDrawn)
{
	Build({{"Ab", 50, 0}, {NULL, 40, TBN_SORTABLE}});
	window->Lock();
	BRect drawn = columns[0]->labelRect;
	BRect untouched = columns[1]->labelRect;
	window->Unlock();
	EXPECT_EQ(BRect(1, 1, 49, 13), drawn);
	// A column without a label draws its cell but no text, and keeps its rectangle.
	EXPECT_EQ(BRect(-1, -1, -1, -1), untouched);
	ExpectPlainCell(51, 91);
	ExpectPixel(51 + 10, kGlyphRow, kGrey, "no text");
}

struct JoinCase {
	const char* name;
	std::vector<uint32> flags; // three columns of width 40: 0..40, 41..81, 82..122
	bool joined; // the column ending at firstEnd runs into what follows
	float firstEnd;
	float nextBegin; // where the next shown column or the filler begins
};

TEST_F(TBNColumnLabelViewDrawTest, JoinedCells)
{
	const uint32 J = TBN_JOIN_RIGHT;
	const uint32 H = TBN_CONCEALED;
	const std::vector<JoinCase> cases = {
		{"neighbours joined draw as one cell", {J, 0, 0}, true, 40, 41},
		{"a hidden joining column passes the join on", {J, H | J, 0}, true, 40, 41},
		{"a hidden column without the join breaks it", {J, H, 0}, false, 40, 41},
		{"the last shown column draws its edge", {0, 0, J}, false, 122, 123},
	};
	for (const JoinCase& c : cases) {
		SCOPED_TRACE(c.name);
		std::vector<ColumnSpec> specs;
		for (uint32 flags : c.flags)
			specs.push_back({"Ab", 40, flags});
		Build(specs);
		float x1 = c.firstEnd;
		float x0 = c.nextBegin;
		if (c.joined) {
			ExpectPixel(x1, kMiddle, kGrey, "no right edge");
			ExpectPixel(x1, kTop, kHighlight, "top line runs through");
			ExpectPixel(x1, kBottom, kShadow, "bottom line runs through");
			ExpectPixel(x0, kMiddle, kGrey, "no left edge");
			ExpectPixel(x0, kBottom, kShadow, "bottom line from the first pixel");
		} else {
			ExpectPixel(x1, kMiddle, kShadow, "right edge");
			ExpectPixel(x1 - 1, kTop, kHighlight, "top line");
			ExpectPixel(x0, kMiddle, kHighlight, "left edge of what follows");
		}
		CloseWindow();
	}
}

TEST_F(TBNColumnLabelViewDrawTest, NoShownColumnLeavesOnlyTheFiller)
{
	struct Case {
		const char* name;
		std::vector<ColumnSpec> specs;
	} cases[] = {
		{"no columns", {}},
		{"only hidden columns", {{"Ab", 40, TBN_CONCEALED}}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Build(c.specs);
		ExpectPixel(0, kTop, kHighlight, "filler top");
		ExpectPixel(0, kMiddle, kHighlight, "filler left at 0");
		ExpectPixel(1, kBottom, kShadow, "filler bottom");
		ExpectPixel(20, kMiddle, kGrey, "inside the filler");
		CloseWindow();
	}
}

TEST_F(TBNColumnLabelViewDrawTest, NoFillerWhenTheStripIsNoWider)
{
	Build({{"Ab", 40, 0}});
	window->Lock();
	float right = header->Bounds().right;
	// The column ends exactly at the strip's right edge.
	columns[0]->SetWidth(right);
	header->Invalidate();
	window->Unlock();
	Idle();
	ExpectPixel(right, kTop, kShadow, "the column's own right edge");
	ExpectPixel(right, kMiddle, kShadow, "the column's own right edge");
}

TEST_F(TBNColumnLabelViewDrawTest, UnderlineOnlyForActiveKeys)
{
	const uint32 S = TBN_SORTABLE;
	Build({{"Ab", 50, S}, {"Cd", 50, S}, {"Ef", 50, S}, {"Gh", 50, S}});
	window->Lock();
	list->SetSortKey(0);
	list->AddSortKey(1);
	list->SetSortMode(1, TBN_SORT_DESCENDING);
	// A key left with no direction, and a column with a direction but no key.
	list->AddSortKey(2);
	columns[2]->sortMode = TBN_SORT_NONE;
	columns[3]->sortMode = TBN_SORT_ASCENDING;
	header->Invalidate();
	window->Unlock();
	Idle();

	struct Case {
		int32 column;
		bool underlined;
	} cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
	for (const Case& c : cases) {
		SCOPED_TRACE("column " + std::to_string(c.column));
		float x0 = columns[c.column]->beginX;
		// The underline starts one pixel left of the text and runs under all of it.
		ExpectPixel(x0 + 8, kUnderlineRow, c.underlined ? kBlack : kGrey,
			"underline start");
		ExpectPixel(x0 + 8 + 2 * kAdvance, kUnderlineRow, c.underlined ? kBlack : kGrey,
			"underline end");
		ExpectPixel(x0 + 9 + 2 * kAdvance, kUnderlineRow, kGrey, "past the underline");
	}
}

TEST_F(TBNColumnLabelViewDrawTest, PressFeedbackColours)
{
	struct Case {
		const char* name;
		float pressX;
		rgb_color label;
		rgb_color edge;
	} cases[] = {
		{"a resize press: black label, blue edge", 49, kBlack, kBlue},
		{"a click: blue label, normal edges", 25, kBlue, kShadow},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Build({{"Ab", 50, TBN_SORTABLE}, {"Cd", 50, 0}});
		Mouse(c.pressX, B_PRIMARY_MOUSE_BUTTON);
		ExpectPixel(TextX(columns[0]), kGlyphRow, c.label, "label");
		ExpectPixel(50, kMiddle, c.edge, "right edge");
		ExpectPixel(0, kMiddle, kHighlight, "left edge");
		Mouse(c.pressX, 0);
		WaitForWatchers();
		Idle();
		ExpectPixel(TextX(columns[0]), kGlyphRow, kBlack, "label after the release");
		ExpectPixel(50, kMiddle, kShadow, "edge after the release");
		CloseWindow();
	}
}

TEST_F(TBNColumnLabelViewDrawTest, ResizedJoinedColumnShowsItsEdge)
{
	Build({{"Ab", 50, TBN_JOIN_RIGHT}, {"Cd", 50, 0}});
	Mouse(49, B_PRIMARY_MOUSE_BUTTON);
	ExpectPixel(50, kMiddle, kBlue, "blue edge of a joined column");
	ExpectPixel(50, kTop, kBlue, "the edge covers the top row");
}

TEST_F(TBNColumnLabelViewDrawTest, MarkerFollowsAndIsHeld)
{
	// Columns at 0..50, 51..101 and 102..152; the middle one is dragged.
	Build({{"Ab", 50, 0}, {"Cd", 50, 0}, {"Ef", 50, TBN_STICK_LAST}});
	Mouse(70, B_PRIMARY_MOUSE_BUTTON);
	// Ten pixels left: the marker follows the mouse.
	Post(MW_MOUSE_MOVED, 60, B_PRIMARY_MOUSE_BUTTON);
	EXPECT_TRUE(Read(&TBNColumnLabelView::moving));
	EXPECT_EQ(41, Read(&TBNColumnLabelView::markerLeft));
	EXPECT_EQ(91, Read(&TBNColumnLabelView::markerRight));
	ExpectPixel(41, kMiddle, kBlue, "marker left");
	ExpectPixel(91, kMiddle, kBlue, "marker right");
	ExpectPixel(60, kTop, kBlue, "marker top");
	ExpectPixel(60, kBottom, kBlue, "marker bottom");
	ExpectPixel(TextX(columns[1]), kGlyphRow, kBlue, "the moved label is blue");

	// The column right of it sticks to the end: pulled right, the marker stays at
	// the group's own place, and the earlier outline is gone.
	Post(MW_MOUSE_MOVED, 90, B_PRIMARY_MOUSE_BUTTON);
	EXPECT_EQ(51, Read(&TBNColumnLabelView::markerLeft));
	EXPECT_EQ(101, Read(&TBNColumnLabelView::markerRight));
	ExpectPixel(51, kMiddle, kBlue, "held marker left");
	ExpectPixel(41, kMiddle, kGrey, "old marker left erased");
	ExpectPixel(45, kTop, kHighlight, "old marker top erased");

	Post(MW_MOUSE_UP, 90, 0);
	ExpectPixel(51, kMiddle, kHighlight, "marker erased at the release");
	ExpectPixel(101, kMiddle, kShadow, "marker erased at the release");
	EXPECT_EQ((std::vector<int32> {0, 1, 2}), Order());
}

// A column that counts the cells the header asks it to draw.
class CountingColumn : public TBNColumn {
public:
	CountingColumn(const char* label)
		: TBNColumn(label, 40, 0, 4)
	{
	}

	virtual void DrawColumnHeader(BView* view, BRect rect, bool sortKey, bool focus,
		float fontAscent)
	{
		drawn++;
		TBNColumn::DrawColumnHeader(view, rect, sortKey, focus, fontAscent);
	}

	int32 drawn = 0;
};

TEST_F(TBNColumnLabelViewDrawTest, CellsOutsideTheUpdateAreSkipped)
{
	Build({});
	CountingColumn* first = new CountingColumn("Ab");
	CountingColumn* second = new CountingColumn("Cd");
	window->Lock();
	list->AddColumn(first);
	list->AddColumn(second);
	window->Unlock();
	Idle();
	window->Lock();
	first->drawn = 0;
	second->drawn = 0;
	header->Invalidate(BRect(50, 0, 60, 14));
	window->Unlock();
	Idle();
	window->Lock();
	EXPECT_EQ(0, first->drawn);
	EXPECT_EQ(1, second->drawn);
	window->Unlock();
}

} // namespace
