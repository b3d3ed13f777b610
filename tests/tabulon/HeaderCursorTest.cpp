// The header's cursor: over an edge that can be dragged it is the resize cursor,
// elsewhere the arrow; a resize keeps it while the pointer wanders. The pointer
// moves through the real event path and the headless display's cursor is read.
#include "HeaderTestSupport.h"

#include <Cursor.h>

using namespace header_test;

namespace {

const uint32 S = TBN_SORTABLE;
const int32 PRIMARY = B_PRIMARY_MOUSE_BUTTON;
const int32 ARROW = B_CURSOR_ID_SYSTEM_DEFAULT;
const int32 RESIZE = B_CURSOR_ID_RESIZE_EAST_WEST;

class HeaderCursorTest : public HeaderWindowTest {
protected:
	// A 0..50, B 51..101 (fixed width), C 102..152, then the filler.
	void BuildThree()
	{
		Build({{"Ab", 50, S}, {"Cd", 50, S | TBN_FIXED_WIDTH}, {"Ef", 50, S}},
			{{"a", "b", "c"}});
	}

	int32 Cursor()
	{
		Idle();
		return kit_testing::CurrentCursor(window);
	}
};

struct CursorCase {
	const char* name;
	float x;
	int32 cursor;
};

TEST_F(HeaderCursorTest, ResizeCursorOverEdgesThatCanBeDragged)
{
	const std::vector<CursorCase> cases = {
		{"on a label", 25, ARROW},
		{"on A's right edge", 50, RESIZE},
		{"two pixels left of it", 48, RESIZE},
		{"three pixels left of it", 47, ARROW},
		{"just right of it, in B", 53, RESIZE},
		{"on the fixed-width B's edge", 101, ARROW},
		{"just right of that, in C", 103, ARROW},
		{"on C's right edge", 152, RESIZE},
		{"the first column's left edge", 1, ARROW},
		{"the filler", 300, ARROW},
	};
	BuildThree();
	for (const CursorCase& c : cases) {
		SCOPED_TRACE(c.name);
		Mouse(c.x, 0);
		EXPECT_EQ(c.cursor, Cursor());
	}
	// Out of the header into the rows: the arrow again.
	Mouse(50, 0);
	ASSERT_EQ(RESIZE, Cursor());
	Mouse(50, 0, 60);
	EXPECT_EQ(ARROW, Cursor());
}

TEST_F(HeaderCursorTest, ResizeKeepsItsCursorUntilTheRelease)
{
	BuildThree();
	Mouse(50, 0);
	Mouse(50, PRIMARY);
	PrimeWatcher(50);
	// The pointer leaves the edge zone (the edge follows it) and the header.
	Mouse(80, PRIMARY, 60);
	ASSERT_TRUE(WaitUntil([&] { return columns[0]->endX == 80; }));
	EXPECT_EQ(RESIZE, Cursor());
	// Released over the rows: the arrow.
	Mouse(80, 0, 60);
	WaitForWatchers();
	EXPECT_EQ(ARROW, Cursor());
}

TEST_F(HeaderCursorTest, ClickOnALabelShowsTheArrowOverEdges)
{
	BuildThree();
	Mouse(25, PRIMARY);
	// A click or a move under way resizes nothing, whatever lies under it.
	Mouse(50, PRIMARY);
	EXPECT_EQ(ARROW, Cursor());
	Mouse(50, 0);
	WaitForWatchers();
	Mouse(49, 0);
	EXPECT_EQ(RESIZE, Cursor());
}

} // namespace
