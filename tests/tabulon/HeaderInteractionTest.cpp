// The header's handling of a press: the press itself comes through the real event
// path (injected input, MouseDown in the window's thread), the watcher messages
// that follow are built here and delivered through the window, so that every step
// of the press can be set exactly. The pointer is held still meanwhile, so the real
// watcher posts nothing of its own.
#include "HeaderTestSupport.h"

#include "Colors.h"
#include "InvalidationLog.h"

#include <Debug.h>

#include <memory>

using namespace header_test;

namespace {

const uint32 S = TBN_SORTABLE;
const int32 PRIMARY = B_PRIMARY_MOUSE_BUTTON;

class HeaderInteractionTest : public HeaderWindowTest {
protected:
	// A 0..50, B 51..101, C 102..152, all sortable.
	void BuildThree(uint32 extraB = 0)
	{
		Build({{"Ab", 50, S}, {"Cd", 50, S | extraB}, {"Ef", 50, S}});
	}

	TBNColumn* Pressed() { return Read(&TBNColumnLabelView::pressedColumn); }

	bool WatcherRunning() { return find_thread("MouseWatcher") >= B_OK; }

	void SetKeys(const std::vector<int32>& keys)
	{
		window->Lock();
		list->SetSortKey(-1);
		for (size_t i = 0; i < keys.size(); i++) {
			if (i == 0)
				list->SetSortKey(keys[i]);
			else
				list->AddSortKey(keys[i]);
		}
		list->calls.clear();
		window->Unlock();
	}

	std::vector<int32> Keys()
	{
		std::vector<int32> keys;
		window->Lock();
		for (int32 i = 0; i < list->sortKeys.CountItems(); i++)
			keys.push_back(list->columns.IndexOf(list->sortKeys.ItemAt(i)));
		window->Unlock();
		return keys;
	}

	std::unique_ptr<InvalidationLog> invalidations;

	// The log before is gone first: its end stops the observation.
	void ObserveInvalidations()
	{
		invalidations.reset();
		invalidations.reset(new InvalidationLog);
	}

	std::vector<BRect> InvalidatedIn(BView* view)
	{
		invalidations->Stop();
		return invalidations->Rects(view);
	}
};

struct PressCase {
	const char* name;
	float x;
	uint32 buttons;
	int32 pressed; // column index, -1: the press is not taken
	bool resizing;
};

TEST_F(HeaderInteractionTest, PressesTakenAndIgnored)
{
	const std::vector<PressCase> cases = {
		{"primary button on a label", 25, B_PRIMARY_MOUSE_BUTTON, 0, false},
		{"primary button on a right edge", 49, B_PRIMARY_MOUSE_BUTTON, 0, true},
		{"primary button just right of an edge", 52, B_PRIMARY_MOUSE_BUTTON, 0, true},
		{"secondary button", 25, B_SECONDARY_MOUSE_BUTTON, -1, false},
		{"two buttons", 25, B_PRIMARY_MOUSE_BUTTON | B_SECONDARY_MOUSE_BUTTON, -1, false},
		{"left edge of the first column", 1, B_PRIMARY_MOUSE_BUTTON, -1, false},
		{"edge of a fixed-width column", 201, B_PRIMARY_MOUSE_BUTTON, -1, false},
		{"the filler", 300, B_PRIMARY_MOUSE_BUTTON, -1, false},
	};
	for (const PressCase& c : cases) {
		SCOPED_TRACE(c.name);
		Build({{"Ab", 50, S}, {"Cd", 50, S}, {"Ef", 50, S},
			{"Gh", 50, S | TBN_FIXED_WIDTH}});
		Mouse(c.x, c.buttons);
		if (c.pressed < 0) {
			EXPECT_EQ(NULL, Pressed());
			EXPECT_FALSE(WatcherRunning());
		} else {
			EXPECT_EQ(columns[c.pressed], Pressed());
			EXPECT_EQ(c.resizing, Read(&TBNColumnLabelView::resizing));
			EXPECT_FALSE(Read(&TBNColumnLabelView::moving));
			EXPECT_TRUE(WatcherRunning());
		}
		// Whatever the press, its release sorts nothing unless it was a click.
		Mouse(c.x, 0);
		WaitForWatchers();
		Idle();
		bool clicked = c.pressed >= 0 && !c.resizing;
		EXPECT_EQ(clicked, !Calls().empty());
		CloseWindow();
	}
}

struct SortCase {
	const char* name;
	std::vector<int32> keysBefore;
	int32 clicked;
	bool shift;
	const char* call; // the first call into sorting; NULL for none
	std::vector<int32> keysAfter;
};

TEST_F(HeaderInteractionTest, ReleaseOfAClickSorts)
{
	const std::vector<SortCase> cases = {
		{"the first key reverses", {0}, 0, false, "SetSortMode 0 1", {0}},
		{"a further key becomes the only key", {0, 1}, 1, false, "SetSortKey 1", {1}},
		{"a column that is no key becomes the only key", {0}, 2, false, "SetSortKey 2",
			{2}},
		{"shift on the first key reverses it", {0, 1}, 0, true, "SetSortMode 0 1",
			{0, 1}},
		{"shift on a further key reverses it", {0, 1}, 1, true, "SetSortMode 1 1",
			{0, 1}},
		{"shift on a column that is no key adds it", {0}, 2, true, "AddSortKey 2",
			{0, 2}},
		{"shift with no keys adds the first", {}, 1, true, "AddSortKey 1", {1}},
	};
	for (const SortCase& c : cases) {
		SCOPED_TRACE(c.name);
		BuildThree();
		SetKeys(c.keysBefore);
		float x = columns[c.clicked]->beginX + 25;
		Mouse(x, B_PRIMARY_MOUSE_BUTTON);
		Post(MW_MOUSE_UP, x, 0, c.shift ? B_SHIFT_KEY : 0);
		std::vector<std::string> calls = Calls();
		ASSERT_FALSE(calls.empty());
		EXPECT_EQ(c.call, calls[0]);
		EXPECT_EQ(c.keysAfter, Keys());
		EXPECT_EQ(NULL, Pressed());
		CloseWindow();
	}
}

TEST_F(HeaderInteractionTest, ClickOnAColumnThatCannotSortDoesNothing)
{
	Build({{"Ab", 50, 0}, {"Cd", 50, S}});
	Mouse(25, B_PRIMARY_MOUSE_BUTTON);
	Post(MW_MOUSE_UP, 25, 0);
	EXPECT_TRUE(Calls().empty());
	EXPECT_EQ(NULL, Pressed());
}

struct BandCase {
	const char* name;
	std::vector<BPoint> moves; // watcher positions before the release
	uint32 extraFlags; // of the pressed column
	bool sorts;
	bool moving; // the press had become a move before the release
	bool abandoned; // the press was gone before the release
};

TEST_F(HeaderInteractionTest, TwoPixelBandDecidesBetweenClickAndMove)
{
	// The press is at (75, 5) on the middle column.
	const std::vector<BandCase> cases = {
		{"two pixels sideways is still a click", {BPoint(77, 5)}, 0, true, false, false},
		{"two pixels the other way is still a click", {BPoint(73, 5)}, 0, true, false,
			false},
		{"vertical motion never counts", {BPoint(75, 60)}, 0, true, false, false},
		{"a release where it was pressed is a click", {}, 0, true, false, false},
		{"three pixels make a move", {BPoint(78, 5)}, 0, false, true, false},
		{"back inside the band is still a move", {BPoint(78, 5), BPoint(75, 5)}, 0, false,
			true, false},
		{"three pixels abandon an unmovable group", {BPoint(72, 5)}, TBN_UNMOVABLE, false,
			false, true},
		{"inside the band an unmovable column still clicks", {BPoint(76, 5)},
			TBN_UNMOVABLE, true, false, false},
	};
	for (const BandCase& c : cases) {
		SCOPED_TRACE(c.name);
		BuildThree(c.extraFlags);
		Mouse(75, B_PRIMARY_MOUSE_BUTTON);
		for (BPoint where : c.moves)
			Post(MW_MOUSE_MOVED, where.x, PRIMARY, 0, where.y);
		EXPECT_EQ(c.moving, Read(&TBNColumnLabelView::moving));
		EXPECT_EQ(c.abandoned ? NULL : columns[1], Pressed());
		// Released where the last sample was: the release itself moves nothing.
		BPoint release = c.moves.empty() ? BPoint(75, 5) : c.moves.back();
		Post(MW_MOUSE_UP, release.x, 0, 0, release.y);
		EXPECT_EQ(c.sorts, !Calls().empty());
		EXPECT_EQ((std::vector<int32> {0, 1, 2}), Order());
		EXPECT_EQ(NULL, Pressed());
		CloseWindow();
	}
}

struct ReleaseCase {
	const char* name;
	float releaseX;
	uint32 extraFlags; // of the pressed column
	std::vector<int32> order;
};

TEST_F(HeaderInteractionTest, ReleasePastTheBandIsAMoveNeverAClick)
{
	// The press is at 75 on the middle column, the release is the first report
	// that leaves the band: it moves the group there, or abandons an unmovable
	// one; it never sorts.
	const std::vector<ReleaseCase> cases = {
		{"far right: past C", 140, 0, {0, 2, 1}},
		{"far left: past A", 10, 0, {1, 0, 2}},
		{"just past the band: no swap yet", 78, 0, {0, 1, 2}},
		{"an unmovable group stays", 140, TBN_UNMOVABLE, {0, 1, 2}},
	};
	for (const ReleaseCase& c : cases) {
		SCOPED_TRACE(c.name);
		BuildThree(c.extraFlags);
		Mouse(75, B_PRIMARY_MOUSE_BUTTON);
		Post(MW_MOUSE_UP, c.releaseX, 0);
		EXPECT_TRUE(Calls().empty());
		EXPECT_EQ(c.order, Order());
		EXPECT_EQ(NULL, Pressed());
		// No marker is left behind and the label is black again.
		EXPECT_TRUE(SameColor(kHighlight, HeaderPixel(c.releaseX, 0)));
		CloseWindow();
	}
}

TEST_F(HeaderInteractionTest, ResizeEndsAtTheRelease)
{
	BuildThree();
	Mouse(100, B_PRIMARY_MOUSE_BUTTON);
	Post(MW_MOUSE_MOVED, 110, PRIMARY);
	// The release lies beyond the last sample: the edge goes there.
	Post(MW_MOUSE_UP, 160, 0);
	window->Lock();
	EXPECT_EQ(110, columns[1]->width);
	EXPECT_EQ(161, columns[1]->endX);
	window->Unlock();
	EXPECT_EQ(NULL, Pressed());
	EXPECT_TRUE(SameColor(kShadow, HeaderPixel(161, 7)));
}

TEST_F(HeaderInteractionTest, MessagesOfAnEarlierPressAreIgnored)
{
	BuildThree();
	Mouse(25, B_PRIMARY_MOUSE_BUTTON);
	int32 first = Read(&TBNColumnLabelView::pressSerial);
	Mouse(25, 0);
	Mouse(130, B_PRIMARY_MOUSE_BUTTON);
	ASSERT_EQ(columns[2], Pressed());
	window->Lock();
	list->calls.clear();
	window->Unlock();

	// The first press's watcher reports a move and a release late: both belong
	// to a press that has ended.
	for (uint32 what : {(uint32)MW_MOUSE_MOVED, (uint32)MW_MOUSE_UP}) {
		BMessage late =
			WatcherMessage(what, BPoint(10, 5), what == MW_MOUSE_UP ? 0 : PRIMARY);
		late.AddInt32(kMouseWatcherSerialField, first);
		PostMessage(&late);
		EXPECT_EQ(columns[2], Pressed());
		EXPECT_FALSE(Read(&TBNColumnLabelView::moving));
	}
	EXPECT_TRUE(Calls().empty());
	EXPECT_EQ((std::vector<int32> {0, 1, 2}), Order());

	// The current press's own messages count.
	BMessage own = WatcherMessage(MW_MOUSE_UP, BPoint(130, 5), 0);
	own.AddInt32(kMouseWatcherSerialField, Read(&TBNColumnLabelView::pressSerial));
	PostMessage(&own);
	EXPECT_EQ(NULL, Pressed());
	ASSERT_FALSE(Calls().empty());
	EXPECT_EQ("SetSortKey 2", Calls()[0]);
}

TEST_F(HeaderInteractionTest, AbandonedPressRepaintsItsCell)
{
	BuildThree(TBN_UNMOVABLE);
	Mouse(75, B_PRIMARY_MOUSE_BUTTON);
	ObserveInvalidations();
	Post(MW_MOUSE_MOVED, 90, PRIMARY);
	std::vector<BRect> rects = InvalidatedIn(header);
	ASSERT_EQ(1u, rects.size());
	EXPECT_EQ(BRect(51, 0, 101, 14), rects[0]);
	// Messages after it are ignored.
	Post(MW_MOUSE_MOVED, 20, PRIMARY);
	EXPECT_FALSE(Read(&TBNColumnLabelView::moving));
	EXPECT_EQ((std::vector<int32> {0, 1, 2}), Order());
}

struct CancelCase {
	const char* name;
	float pressX;
	std::vector<float> moves;
};

TEST_F(HeaderInteractionTest, AnotherButtonCancels)
{
	const std::vector<CancelCase> cases = {
		{"a click", 75, {}},
		{"a move", 75, {90}},
		{"a resize", 100, {120}},
	};
	for (const CancelCase& c : cases) {
		SCOPED_TRACE(c.name);
		BuildThree();
		Mouse(c.pressX, B_PRIMARY_MOUSE_BUTTON);
		for (float x : c.moves)
			Post(MW_MOUSE_MOVED, x, PRIMARY);
		window->Lock();
		float widthBefore = columns[1]->width;
		window->Unlock();
		Post(MW_MOUSE_DOWN, c.moves.empty() ? c.pressX : c.moves.back(),
			PRIMARY | B_SECONDARY_MOUSE_BUTTON);
		EXPECT_EQ(NULL, Pressed());
		EXPECT_FALSE(Read(&TBNColumnLabelView::moving));
		EXPECT_FALSE(Read(&TBNColumnLabelView::resizing));
		EXPECT_TRUE(Calls().empty());
		window->Lock();
		EXPECT_EQ(widthBefore, columns[1]->width);
		window->Unlock();
		// The release that follows finds no press.
		Post(MW_MOUSE_UP, c.pressX, 0);
		EXPECT_TRUE(Calls().empty());
		// Nothing of the feedback is left: the middle cell is drawn as at rest.
		EXPECT_TRUE(SameColor(kBlack, HeaderPixel(51 + 10, 8)));
		EXPECT_TRUE(SameColor(kShadow, HeaderPixel(51 + widthBefore, 7)));
		CloseWindow();
	}
}

TEST_F(HeaderInteractionTest, ResizeFollowsTheMouse)
{
	BuildThree();
	// One pixel left of the edge at 101: the edge stays one pixel right of the mouse.
	Mouse(100, B_PRIMARY_MOUSE_BUTTON);
	ASSERT_TRUE(Read(&TBNColumnLabelView::resizing));

	struct Step {
		const char* name;
		float x;
		float width;
	} steps[] = {
		{"wider", 120, 70},
		{"the same x changes nothing", 120, 70},
		{"narrower", 90, 40},
		{"past the minimum keeps the minimum", 40, 4},
		{"further past stays at the minimum", 20, 4},
		{"back to the right", 80, 30},
	};
	for (const Step& step : steps) {
		SCOPED_TRACE(step.name);
		Post(MW_MOUSE_MOVED, step.x, PRIMARY);
		window->Lock();
		EXPECT_EQ(step.width, columns[1]->width);
		EXPECT_EQ(51 + step.width, columns[1]->endX);
		EXPECT_EQ(51 + step.width + 1, columns[2]->beginX);
		window->Unlock();
		EXPECT_TRUE(SameColor(kBlue, HeaderPixel(51 + step.width, 7)));
	}
	Post(MW_MOUSE_UP, 80, 0);
	EXPECT_EQ(NULL, Pressed());
	EXPECT_TRUE(Calls().empty());
	EXPECT_TRUE(SameColor(kShadow, HeaderPixel(81, 7)));
}

TEST_F(HeaderInteractionTest, FixedWidthColumnIsNotResized)
{
	Build({{"Ab", 50, S | TBN_FIXED_WIDTH}, {"Cd", 50, S}});
	// Its right edge and the first pixels of the next column both belong to it.
	for (float x : {49.0f, 52.0f}) {
		Mouse(x, B_PRIMARY_MOUSE_BUTTON);
		EXPECT_EQ(NULL, Pressed());
		Mouse(x, 0);
		WaitForWatchers();
		Idle();
		EXPECT_TRUE(Calls().empty());
		window->Lock();
		EXPECT_EQ(50, columns[0]->width);
		window->Unlock();
	}
}

TEST_F(HeaderInteractionTest, MoveSwapsAsThresholdsArePassed)
{
	BuildThree();
	// Press on C; one large jump to the left passes B and A in one message.
	Mouse(130, B_PRIMARY_MOUSE_BUTTON);
	Post(MW_MOUSE_MOVED, 30, PRIMARY);
	EXPECT_EQ((std::vector<int32> {2, 0, 1}), Order());
	window->Lock();
	ASSERT_EQ(2u, list->orders.size());
	EXPECT_EQ((std::vector<int32> {0, 2, 1}), list->orders[0]);
	EXPECT_EQ((std::vector<int32> {2, 0, 1}), list->orders[1]);
	EXPECT_EQ(0, columns[2]->beginX);
	window->Unlock();

	// Step by step to the right: back past A, then past B.
	Post(MW_MOUSE_MOVED, 60, PRIMARY);
	EXPECT_EQ((std::vector<int32> {0, 2, 1}), Order());
	Post(MW_MOUSE_MOVED, 120, PRIMARY);
	EXPECT_EQ((std::vector<int32> {0, 1, 2}), Order());

	// The release keeps the order and sorts nothing.
	Post(MW_MOUSE_MOVED, 20, PRIMARY);
	Post(MW_MOUSE_UP, 20, 0);
	EXPECT_EQ((std::vector<int32> {2, 0, 1}), Order());
	EXPECT_TRUE(Calls().empty());
	EXPECT_EQ(NULL, Pressed());
}

TEST_F(HeaderInteractionTest, StickyNeighboursHoldTheMove)
{
	Build(
		{{"Ab", 50, S | TBN_STICK_FIRST}, {"Cd", 50, S}, {"Ef", 50, S | TBN_STICK_LAST}});
	Mouse(75, B_PRIMARY_MOUSE_BUTTON);
	Post(MW_MOUSE_MOVED, 5, PRIMARY);
	EXPECT_EQ((std::vector<int32> {0, 1, 2}), Order());
	EXPECT_EQ(51, Read(&TBNColumnLabelView::markerLeft));
	Post(MW_MOUSE_MOVED, 150, PRIMARY);
	EXPECT_EQ((std::vector<int32> {0, 1, 2}), Order());
	EXPECT_EQ(51, Read(&TBNColumnLabelView::markerLeft));
}

TEST_F(HeaderInteractionTest, MoveRepaintsOnlyWhatChanged)
{
	BuildThree();
	Mouse(70, B_PRIMARY_MOUSE_BUTTON);
	window->Lock();
	BRect listBounds = list->Bounds();
	window->Unlock();

	// B (51..101) is pulled right past C; the grab offset is 19.
	ObserveInvalidations();
	Post(MW_MOUSE_MOVED, 110, PRIMARY);
	std::vector<BRect> headerRects = InvalidatedIn(header);
	std::vector<BRect> listRects = InvalidatedIn(list);
	ASSERT_EQ((std::vector<int32> {0, 2, 1}), Order());
	// The drop line where the move began (B's slot), the span of the two groups,
	// then the marker drawn for the first time at 110 - 19 = 91 (the group may go
	// left again, so it is not held).
	std::vector<BRect> expectedHeader = {BRect(51, 0, 52, 14), BRect(51, 0, 152, 14),
		BRect(91, 1, 91, 13), BRect(141, 1, 141, 13), BRect(91, 0, 141, 0),
		BRect(91, 14, 141, 14)};
	EXPECT_EQ(expectedHeader, headerRects);
	ASSERT_FALSE(listRects.empty());
	EXPECT_EQ(BRect(51, listBounds.top, 152, listBounds.bottom), listRects[0]);

	// A move without a swap repaints only the old and the new outline.
	ObserveInvalidations();
	Post(MW_MOUSE_MOVED, 115, PRIMARY);
	headerRects = InvalidatedIn(header);
	std::vector<BRect> expectedMarker = {BRect(91, 1, 91, 13), BRect(96, 1, 96, 13),
		BRect(146, 1, 146, 13), BRect(141, 1, 141, 13), BRect(91, 0, 146, 0),
		BRect(91, 14, 146, 14)};
	EXPECT_EQ(expectedMarker, headerRects);
	EXPECT_TRUE(InvalidatedIn(list).empty());

	// The same x again does nothing at all.
	ObserveInvalidations();
	Post(MW_MOUSE_MOVED, 115, PRIMARY);
	EXPECT_TRUE(InvalidatedIn(header).empty());

	// The release erases the drop line at B's new slot and the outline as last
	// drawn, then restores the label.
	ObserveInvalidations();
	Post(MW_MOUSE_UP, 115, 0);
	headerRects = InvalidatedIn(header);
	std::vector<BRect> expectedEnd = {BRect(102, 0, 103, 14), BRect(96, 1, 96, 13),
		BRect(146, 1, 146, 13), BRect(96, 0, 146, 0), BRect(96, 14, 146, 14),
		BRect(103, 1, 151, 13)};
	EXPECT_EQ(expectedEnd, headerRects);
}

struct SpanCase {
	const char* name;
	uint32 flagsB;
	uint32 flagsC;
	float pressX;
	float moveX;
	std::vector<int32> order;
	float headerRight;
};

TEST_F(HeaderInteractionTest, SwapRepaintsTheSpanOfBothGroups)
{
	// A 0..50, B 51..101, C 102..152: every swap here spans B and C, 51..152.
	const uint32 J = TBN_JOIN_RIGHT;
	const std::vector<SpanCase> cases = {
		{"B pulled right past C", 0, 0, 70, 110, {0, 2, 1}, 152},
		{"C pulled left past B", 0, 0, 130, 90, {0, 2, 1}, 152},
		{"the neighbour joins the next: one pixel more of the header", J, 0, 130, 90,
			{0, 2, 1}, 153},
		{"the dragged group joins the next", 0, J, 130, 90, {0, 2, 1}, 153},
	};
	for (const SpanCase& c : cases) {
		SCOPED_TRACE(c.name);
		Build({{"Ab", 50, S}, {"Cd", 50, S | c.flagsB}, {"Ef", 50, S | c.flagsC}});
		Mouse(c.pressX, B_PRIMARY_MOUSE_BUTTON);
		window->Lock();
		BRect listBounds = list->Bounds();
		window->Unlock();
		ObserveInvalidations();
		Post(MW_MOUSE_MOVED, c.moveX, PRIMARY);
		std::vector<BRect> headerRects = InvalidatedIn(header);
		std::vector<BRect> listRects = InvalidatedIn(list);
		EXPECT_EQ(c.order, Order());
		// The drop line at the pressed group's slot as the move begins, then the
		// span.
		ASSERT_GE(headerRects.size(), 2u);
		float slot = c.pressX < 102 ? 51 : 102;
		EXPECT_EQ(BRect(slot, 0, slot + 1, 14), headerRects[0]);
		EXPECT_EQ(BRect(51, 0, c.headerRight, 14), headerRects[1]);
		ASSERT_EQ(1u, listRects.size());
		EXPECT_EQ(BRect(51, listBounds.top, 152, listBounds.bottom), listRects[0]);
		CloseWindow();
	}
}

TEST_F(HeaderInteractionTest, SwapNextToTheExpanderRepaintsTheIndentedRows)
{
	// X passes the indent on; dragging the expander E left past X puts X behind
	// it, and the rows of X and of A, now indented, are repainted.
	Build({{"X", 40, TBN_PASS_INDENT}, {NULL, 20, TBN_EXPANDER_COLUMN}, {"A", 40, 0},
			  {"B", 40, 0}},
		{}, true);
	// X 0..40, E 41..61 (20 wide), A 62..102, B 103..143.
	Mouse(51, B_PRIMARY_MOUSE_BUTTON);
	ASSERT_EQ(columns[1], Pressed());
	window->Lock();
	BRect listBounds = list->Bounds();
	window->Unlock();
	ObserveInvalidations();
	Post(MW_MOUSE_MOVED, 10, PRIMARY);
	ASSERT_EQ((std::vector<int32> {1, 0, 2, 3}), Order());
	std::vector<BRect> listRects = InvalidatedIn(list);
	ASSERT_FALSE(listRects.empty());
	// E 0..20, X 21..61 pushed and passing on, A 62..102 pushed, B not.
	EXPECT_EQ(BRect(0, listBounds.top, 102, listBounds.bottom), listRects[0]);
}

TEST_F(HeaderInteractionTest, ReleaseAndNewPressWithinOneTickBothCount)
{
	BuildThree();
	Mouse(25, B_PRIMARY_MOUSE_BUTTON);
	ASSERT_EQ(columns[0], Pressed());

	// The release and the next press come before the first watcher looks again:
	// the first click still sorts, and the second press is under way.
	window->Lock();
	kit_testing::InjectMouse(window, ToWindow(header, BPoint(25, 5)), 0);
	kit_testing::InjectMouse(window, ToWindow(header, BPoint(130, 5)),
		B_PRIMARY_MOUSE_BUTTON);
	window->Unlock();
	Idle();
	EXPECT_EQ(columns[2], Pressed());
	EXPECT_EQ((std::vector<int32> {0}), Keys());
	Mouse(130, 0);
	EXPECT_EQ((std::vector<int32> {2}), Keys());
}

TEST_F(HeaderInteractionTest, NewPressReplacesAPressWhoseReleaseWasNotSeen)
{
	BuildThree();
	Mouse(25, B_PRIMARY_MOUSE_BUTTON);
	ASSERT_EQ(columns[0], Pressed());
	window->Lock();
	BRect bounds = header->Bounds();
	window->Unlock();

	// A press arrives while the header still holds one: the old press ends
	// without a sort and the whole strip repaints.
	ObserveInvalidations();
	window->Lock();
	header->MouseDown(BPoint(130, 5));
	window->Unlock();
	Idle();
	std::vector<BRect> rects = InvalidatedIn(header);
	ASSERT_FALSE(rects.empty());
	EXPECT_EQ(bounds, rects[0]);
	EXPECT_EQ(columns[2], Pressed());
	EXPECT_TRUE(Calls().empty());
}

TEST_F(HeaderInteractionTest, PressIsDroppedWhenNoWatcherCanStart)
{
	for (status_t code : {(status_t)B_NO_MORE_THREADS, (status_t)B_NO_MEMORY}) {
		SCOPED_TRACE(code);
		BuildThree();
		kit_testing::FailSpawnThread(1, code);
		Mouse(25, B_PRIMARY_MOUSE_BUTTON);
		EXPECT_EQ(NULL, Pressed());
		EXPECT_FALSE(WatcherRunning());
		EXPECT_TRUE(SameColor(kBlack, HeaderPixel(10, 8)));
		Mouse(25, 0);
		kit_testing::FailSpawnThread(1, code);
		Mouse(100, B_PRIMARY_MOUSE_BUTTON);
		EXPECT_EQ(NULL, Pressed());
		EXPECT_TRUE(SameColor(kShadow, HeaderPixel(101, 7)));
		Mouse(100, 0);
		EXPECT_TRUE(Calls().empty());
		CloseWindow();
	}
}

TEST_F(HeaderInteractionTest, ListEndsThePressWhenTheColumnsChange)
{
	BuildThree();
	Mouse(75, B_PRIMARY_MOUSE_BUTTON);
	window->Lock();
	list->ColumnsChanged();
	window->Unlock();
	EXPECT_EQ(NULL, Pressed());
	// The watcher's later messages are ignored.
	Post(MW_MOUSE_MOVED, 140, PRIMARY);
	Post(MW_MOUSE_UP, 140, 0);
	EXPECT_EQ((std::vector<int32> {0, 1, 2}), Order());
	EXPECT_TRUE(Calls().empty());
}

TEST_F(HeaderInteractionTest, MessagesWithMissingFieldsAreIgnored)
{
	BuildThree();
	Mouse(75, B_PRIMARY_MOUSE_BUTTON);

	BMessage noButtons(MW_MOUSE_UP);
	noButtons.AddPoint("where", BPoint(75, 5));
	PostMessage(&noButtons);
	EXPECT_EQ(columns[1], Pressed());

	BMessage noWhere(MW_MOUSE_UP);
	noWhere.AddInt32("buttons", 0);
	PostMessage(&noWhere);
	EXPECT_EQ(columns[1], Pressed());

	BMessage wrongType(MW_MOUSE_MOVED);
	wrongType.AddPoint("where", BPoint(140, 5));
	wrongType.AddFloat("buttons", 1);
	PostMessage(&wrongType);
	EXPECT_FALSE(Read(&TBNColumnLabelView::moving));

	// Without "modifiers" the release is a plain click.
	SetKeys({0});
	BMessage noModifiers(MW_MOUSE_UP);
	noModifiers.AddPoint("where", BPoint(75, 5));
	noModifiers.AddInt32("buttons", 0);
	PostMessage(&noModifiers);
	EXPECT_EQ(NULL, Pressed());
	EXPECT_EQ((std::vector<int32> {1}), Keys());

	// Other messages go on to the view's default handling.
	BMessage other('othr');
	PostMessage(&other);
	EXPECT_EQ(NULL, Pressed());
}

TEST_F(HeaderInteractionTest, PressedColumnGoneFromTheOrderIsLetGo)
{
	BuildThree();
	TBNColumn stranger("Stranger", 30, S, 4);
	window->Lock();
	header->pressedColumn = &stranger;
	header->moving = true;
	window->Unlock();
	Post(MW_MOUSE_MOVED, 140, PRIMARY);
	EXPECT_EQ(NULL, Pressed());
	Post(MW_MOUSE_UP, 140, 0);
	EXPECT_TRUE(Calls().empty());
	EXPECT_EQ((std::vector<int32> {0, 1, 2}), Order());
}

TEST_F(HeaderInteractionTest, HeaderWithoutColumns)
{
	Build({});
	Mouse(10, B_PRIMARY_MOUSE_BUTTON);
	EXPECT_EQ(NULL, Pressed());
	Post(MW_MOUSE_MOVED, 40, PRIMARY);
	Post(MW_MOUSE_UP, 40, 0);
	window->Lock();
	header->UpdateDragGroups();
	header->SetSnapMinMax();
	header->ShiftDragGroup(0);
	EXPECT_EQ(0, header->dragGroups.CountItems());
	window->Unlock();
	EXPECT_TRUE(SameColor(kHighlight, HeaderPixel(0, 7)));
}

// #pragma mark - the drop line and Escape

TEST_F(HeaderInteractionTest, AMovedGroupShowsALineWhereItWouldLand)
{
	BuildThree();
	Mouse(70, B_PRIMARY_MOUSE_BUTTON);
	// Within the move band nothing shows yet.
	EXPECT_FALSE(SameColor(Black, HeaderPixel(51, 7)));
	// B pulled right past C lands at 102: the line is two pixels there.
	Post(MW_MOUSE_MOVED, 110, PRIMARY);
	ASSERT_EQ((std::vector<int32> {0, 2, 1}), Order());
	EXPECT_TRUE(SameColor(Black, HeaderPixel(102, 7)));
	EXPECT_TRUE(SameColor(Black, HeaderPixel(103, 7)));
	EXPECT_FALSE(SameColor(Black, HeaderPixel(104, 7)));
	EXPECT_FALSE(SameColor(Black, HeaderPixel(51, 7)));
	// The release takes it away.
	Post(MW_MOUSE_UP, 110, 0);
	EXPECT_FALSE(SameColor(Black, HeaderPixel(102, 7)));
	EXPECT_FALSE(SameColor(Black, HeaderPixel(103, 7)));
}

struct EscapeCase {
	const char* name;
	std::vector<float> moves; // the pointer's x while the button is held
	size_t ordersReported; // DisplayOrderChanged calls, the swaps' and Escape's
};

const EscapeCase kEscapeCases[] = {
	{"AfterOneSwap", {110}, 2},
	{"AfterThreeSwaps", {110, 20}, 4},
	{"BackWhereItBeganReportsNothingMore", {110, 70}, 2},
};

class HeaderEscape : public HeaderInteractionTest,
					 public ::testing::WithParamInterface<EscapeCase> { };

TEST_P(HeaderEscape, PutsEveryColumnBackAndEndsThePress)
{
	const EscapeCase& c = GetParam();
	BuildThree();
	window->Lock();
	list->MakeFocus(true);
	window->Unlock();
	Mouse(70, B_PRIMARY_MOUSE_BUTTON);
	for (float x : c.moves)
		Post(MW_MOUSE_MOVED, x, PRIMARY);
	const char escape[] = {B_ESCAPE, 0};
	kit_testing::InjectKey(window, escape);
	Idle();
	EXPECT_EQ((std::vector<int32> {0, 1, 2}), Order());
	EXPECT_EQ(nullptr, Pressed());
	window->Lock();
	EXPECT_EQ(c.ordersReported, list->orders.size());
	EXPECT_EQ((std::vector<int32> {0, 1, 2}), list->orders.back());
	EXPECT_TRUE(list->CheckInvariants());
	window->Unlock();
	// The release after it sorts nothing and moves nothing.
	Post(MW_MOUSE_UP, 70, 0);
	EXPECT_EQ((std::vector<int32> {0, 1, 2}), Order());
	window->Lock();
	EXPECT_TRUE(list->calls.empty());
	window->Unlock();
}

INSTANTIATE_TEST_SUITE_P(Moves, HeaderEscape, ::testing::ValuesIn(kEscapeCases),
	harness::CaseName());

TEST_F(HeaderInteractionTest, EscapeWithoutADragIsLeftToTheList)
{
	BuildThree();
	window->Lock();
	list->MakeFocus(true);
	EXPECT_FALSE(header->CancelMove());
	window->Unlock();
	Mouse(70, B_PRIMARY_MOUSE_BUTTON);
	window->Lock();
	// A press that has not moved is no drag: Escape leaves it.
	EXPECT_FALSE(header->CancelMove());
	EXPECT_NE(nullptr, header->pressedColumn);
	window->Unlock();
	Post(MW_MOUSE_UP, 70, 0);
}

} // namespace
