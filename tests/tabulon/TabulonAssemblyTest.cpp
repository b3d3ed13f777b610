// The assembly of a list with its header and scroll container: the geometry of the
// header and the rows, the container handed back, horizontal scrolling of the
// header with the rows, the layout pass on a resize, and teardown from either end.
#include "TabulonFixtures.h"

#include <ScrollBar.h>

#include <functional>

#include "FixedPlainFont.h"
#include "PrefilledBitmap.h"

using namespace tabulon_test;

namespace {

// The font of these tests has no leading and 7 pixels a character.
const float kFontLeading = 0;
const float kFontAdvance = 7;

// The position of `child` among the views of `parent`, or -1 if it is not there.
int32
ChildIndex(BView* parent, BView* child)
{
	for (int32 i = 0; i < parent->CountChildren(); i++) {
		if (parent->ChildAt(i) == child)
			return i;
	}
	return -1;
}

// The scroll bars, the corner and the border a container is built with; none of them may change
// how the header and the rows share the space.
struct ShapeCase {
	const char* name;
	bool horizontal;
	bool vertical;
	bool corner;
	border_style border;
};

const ShapeCase kShapeCases[] = {
	{"no bars, no corner, no border", false, false, false, B_NO_BORDER},
	{"both bars, a corner and a fancy border", true, true, true, B_FANCY_BORDER},
	{"a vertical bar and a plain border", false, true, false, B_PLAIN_BORDER},
	{"a corner alone", false, false, true, B_NO_BORDER},
};

TEST(TabulonAssembly, HeaderSitsAboveTheRowsInTheContainerHandedBack)
{
	harness::FixedPlainFont font(10.3f, 2.1f, kFontLeading, kFontAdvance);
	const BRect frame(0, 0, 299, 200);
	for (const ShapeCase& test : kShapeCases) {
		SCOPED_TRACE(test.name);
		ListAssembly assembly(true, frame, test.horizontal, test.vertical, test.corner,
			test.border, be_plain_font);
		Tabulon* list = assembly.list;

		ASSERT_NE((BetterScrollView*)NULL, assembly.container);
		// The container written to the out parameter and the one the list remembers must be the
		// same object.
		EXPECT_EQ(list->container, assembly.container);
		EXPECT_FALSE(list->container->isBeingDestroyed);
		EXPECT_EQ(list, assembly.container->Target());
		EXPECT_EQ(assembly.container, list->Parent());
		EXPECT_EQ(assembly.container, list->labelView->Parent());
		// The header has to come before the list among the container's children. The two parent
		// checks above rule out a -1 that would pass here by accident.
		EXPECT_LT(ChildIndex(assembly.container, list->labelView),
			ChildIndex(assembly.container, list));

		// Ascent 10.3 and descent 2.1 round up to 11 and 3: 1 + 11 + 3 + 3 = 18.
		BRect header = list->labelView->Frame();
		BRect rows = list->Frame();
		EXPECT_EQ(18, header.bottom - header.top);
		// A BRect includes its last pixel, so a header 18 high covers 19 pixel rows and the list
		// starts 19 below its top.
		EXPECT_EQ(header.top + 19, rows.top);
		// What is left of the frame's height: 200 - 19 = 181, whatever bars or border the shape
		// has.
		EXPECT_EQ(181, rows.bottom - rows.top);
		EXPECT_EQ(header.left, rows.left);
		EXPECT_EQ(299, header.right - header.left);
		EXPECT_EQ(299, rows.right - rows.left);
		EXPECT_EQ(B_FOLLOW_ALL_SIDES, list->ResizingMode());

		// A new list has no expander column, which -1 stands for, no sort function, and nothing to
		// scroll over.
		EXPECT_EQ(-1, list->expanderColumn);
		EXPECT_EQ(NULL, list->sortFunction);
		EXPECT_EQ(0, list->CountColumns());
		EXPECT_EQ(BRect(0, 0, 0, 0), assembly.container->GetDataRect());
		EXPECT_TRUE(list->CheckInvariants());
	}
}

// The container stays at (5, 7), but the header and the rows are in its own coordinates and start
// at 0. The width is 304 - 5 = 299, and the rows end at 207 - 7 = 200.
TEST(TabulonAssembly, WithoutBarsOrBorderTheContainerIsTheGivenFrame)
{
	harness::FixedPlainFont font(10.3f, 2.1f, kFontLeading, kFontAdvance);
	ListAssembly assembly(false, BRect(5, 7, 304, 207), false, false, false, B_NO_BORDER,
		be_plain_font);
	EXPECT_EQ(BRect(5, 7, 304, 207), assembly.container->Frame());
	EXPECT_EQ(BRect(0, 0, 299, 18), assembly.list->labelView->Frame());
	EXPECT_EQ(BRect(0, 19, 299, 200), assembly.list->Frame());
}

TEST(TabulonAssembly, TheArrowsAreElevenPixelsSquare)
{
	ListAssembly assembly(true);
	EXPECT_EQ(BRect(0, 0, 10, 10), assembly.list->rightArrow->Bounds());
	EXPECT_EQ(BRect(0, 0, 10, 10), assembly.list->downArrow->Bounds());
	EXPECT_EQ(B_CMAP8, assembly.list->downArrow->ColorSpace());
}

TEST(TabulonAssembly, AMissingHeaderFontOrOutParameterIsNoFault)
{
	BetterScrollView* container = NULL;
	Tabulon* list = new Tabulon(kListFrame, &container, "list", B_FOLLOW_ALL_SIDES,
		B_WILL_DRAW, B_SINGLE_SELECTION_LIST, true, true, true, true, B_NO_BORDER, NULL);
	EXPECT_EQ(list->container, container);
	// Deleting the list takes its container down too, so `container` must not be used or deleted
	// after this.
	delete list;

	// Without an out parameter the container is still made and can be reached through the list.
	list = new Tabulon(kListFrame, NULL, "list", B_FOLLOW_ALL_SIDES, B_WILL_DRAW,
		B_SINGLE_SELECTION_LIST, false, false, false, false, B_NO_BORDER, be_plain_font);
	EXPECT_NE((TBNContainerView*)NULL, list->container);
	delete list;
}

// #pragma mark - scrolling and resizing

TEST(TabulonAssembly, TheHeaderFollowsHorizontalScrollingOnly)
{
	ListAssembly assembly(false);
	Tabulon* list = assembly.list;
	// A scroll in both directions at once: the header takes over the 30 across but stays at 0
	// down, or its labels would leave the view.
	list->ScrollTo(BPoint(30, 100));
	EXPECT_EQ(BPoint(30, 100), list->Bounds().LeftTop());
	EXPECT_EQ(BPoint(30, 0), list->labelView->Bounds().LeftTop());
}

TEST(TabulonAssembly, TheHorizontalBarScrollsTheHeaderToo)
{
	ListAssembly assembly(false);
	Tabulon* list = assembly.list;
	// A wide column gives the bar a range to move in; a BScrollBar limits its value to its range,
	// so without it 40 would not be reached.
	ASSERT_TRUE(list->AddColumn(new TBNColumn("wide", 900, 0, 4)));
	BScrollBar* bar = assembly.container->hScrollBar;
	ASSERT_NE((BScrollBar*)NULL, bar);

	bar->SetValue(40);

	EXPECT_EQ(40, list->Bounds().left);
	EXPECT_EQ(BPoint(40, 0), list->labelView->Bounds().LeftTop());
}

TEST(TabulonAssembly, AResizeRerunsTheLayoutPass)
{
	ListAssembly assembly(false);
	Tabulon* list = assembly.list;
	TBNColumn* column = new TBNColumn("c", 40, 0, 4);
	ASSERT_TRUE(list->AddColumn(column));
	ASSERT_TRUE(list->AddItem(assembly.Row("r", 0, false, true, 30)));
	// Neither a new row nor a width written straight into the column runs the pass.
	column->width = 60;
	ASSERT_EQ(BRect(0, 0, 40, 0), assembly.container->GetDataRect());

	BRect bounds = list->Bounds();
	// Called with the size the list already has, so the pass must run on the call itself and not
	// on a change of size. The data rectangle then takes up both the new width of 60 and the row's
	// 30.
	list->FrameResized(bounds.Width(), bounds.Height());

	EXPECT_EQ(BRect(0, 0, 60, 30), assembly.container->GetDataRect());
	// The column is the first one and starts at 0, so its end equals its width.
	EXPECT_EQ(60, column->endX);
}

TEST(TabulonAssembly, AWindowResizeReachesTheListsLayoutPass)
{
	ListAssembly assembly(false);
	Tabulon* list = assembly.list;
	ASSERT_TRUE(list->AddColumn(new TBNColumn("c", 40, 0, 4)));
	ASSERT_TRUE(list->AddItem(assembly.Row("r", 0, false, true, 30)));
	ShownWindow window(assembly);
	BWindow* w = window.Window();
	ASSERT_TRUE(w->Lock());
	ASSERT_EQ(BRect(0, 0, 40, 0), assembly.container->GetDataRect());
	w->ResizeBy(50, 40);
	// The lock must be given up here: the window's thread needs it to handle the resize, and Idle
	// waits for that.
	w->Unlock();
	window.Idle();

	ASSERT_TRUE(w->Lock());
	// The height of 30 is the proof: before the resize the data rectangle was 0 high although the
	// row was in the list already.
	EXPECT_EQ(BRect(0, 0, 40, 30), assembly.container->GetDataRect());
	w->Unlock();
}

// #pragma mark - teardown

// A list with two columns that tell of their end, a view in its container that tells
// of its end, and rows that tell of theirs; the rows outlive the list.
struct Witnessed {
	Witnessed()
		: assembly(true)
	{
		for (int i = 0; i < 2; i++) {
			rowGone[i] = false;
			// Each row gets the address of its flag, so the flag is cleared before the row exists.
			rows[i].reset(new RecordingItem("r", 0, false, true, 0, &rowGone[i]));
		}
		columnGone[0] = columnGone[1] = false;
		viewGone = false;
		assembly.list->AddColumn(
			new WitnessColumn(NULL, 20, TBN_EXPANDER_COLUMN, &columnGone[0]));
		assembly.list->AddColumn(new WitnessColumn("Name", 80, 0, &columnGone[1]));
		assembly.list->AddItem(rows[0].get());
		assembly.list->AddUnder(rows[1].get(), rows[0].get());
		assembly.container->AddChild(new WitnessView(&viewGone));
	}

	// To be called while the Witnessed still lives, so that it sees what the teardown did and not
	// what the destructor does later. Reading the name and the level also shows that the rows kept
	// their contents; the second row was nested under the first, hence level 1.
	void ExpectAssemblyGone()
	{
		EXPECT_TRUE(columnGone[0]);
		EXPECT_TRUE(columnGone[1]);
		EXPECT_TRUE(viewGone);
		EXPECT_FALSE(rowGone[0]);
		EXPECT_FALSE(rowGone[1]);
		// The rows are whole and free for another list.
		EXPECT_EQ("r", rows[1]->name);
		EXPECT_EQ(1u, rows[1]->outlineLevel);
	}

	// The order of the members matters, as they are destroyed from the last to the first: the
	// assembly goes before the flags it sets, and the rows go before `rowGone` but after the list
	// that refers to them.
	bool rowGone[2];
	std::unique_ptr<RecordingItem> rows[2];
	bool columnGone[2];
	bool viewGone;
	ListAssembly assembly;
};

struct TeardownCase {
	const char* name;
	// Runs one way of taking the assembly down, with its checks inside, and leaves the rows to the
	// Witnessed.
	std::function<void(Witnessed&)> tearDown;
};

// After deleting the container directly, a case must clear both pointers of the assembly, since
// the list went with it and neither may be deleted a second time. The window of the third case
// quits when its variable goes out of scope at the end of the function.
const TeardownCase kTeardownCases[] = {
	{"deleting the list takes the container down but no row",
		[](Witnessed& witnessed) { witnessed.assembly.DeleteList(); }},
	{"deleting the container takes the list down once",
		[](Witnessed& witnessed) {
			delete witnessed.assembly.container;
			witnessed.assembly.list = NULL;
			witnessed.assembly.container = NULL;
		}},
	{"quitting the window takes the assembly down",
		[](Witnessed& witnessed) { ShownWindow window(witnessed.assembly); }},
	{"deleting the list takes its container out of a shown window",
		[](Witnessed& witnessed) {
			ShownWindow window(witnessed.assembly);
			BWindow* w = window.Window();
			// The list is attached to a running window here, so the lock is held while views are
			// removed. The container must be out of the window before the lock is given up.
			ASSERT_TRUE(w->Lock());
			witnessed.assembly.DeleteList();
			EXPECT_EQ(0, w->CountChildren());
			w->Unlock();
			window.Idle();
		}},
};

TEST(TabulonAssembly, EitherEndTearsTheAssemblyDownOnceAndLeavesTheRows)
{
	for (const TeardownCase& test : kTeardownCases) {
		SCOPED_TRACE(test.name);
		// Made before the Witnessed, so that it also covers the building of the assembly.
		AssertRecorder recorder;
		// A fresh one for each case, because a teardown uses it up.
		Witnessed witnessed;
		test.tearDown(witnessed);
		witnessed.ExpectAssemblyGone();
		// Counting the lock reports catches a teardown that ended well but worked on views without
		// the lock it needed.
		EXPECT_EQ(0, recorder.TakeLockReports());
	}
}

} // namespace
