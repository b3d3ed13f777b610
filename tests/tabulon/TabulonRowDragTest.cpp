// Dragging rows: the landing table, the block move (visible rows, levels,
// selection, one change of the rows, refusals), a drag through injected input
// with its marker on the pixels, the pulses that scroll and open folders, hooks
// that delete the list, and rows dropped on another list.
#include "BetterScrollView.h"
#include "ShownWindow.h"
#include "TBNColumn.h"
#include "TBNRowDrag.h"
#include "TBNTextItem.h"
#include "Tabulon.h"

#include <KitTesting.h>
#include <Message.h>
#include <Messenger.h>
#include <Window.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const BRect kFrame(0, 0, 299, 199);
const int32 kName = 1;

class DropList : public Tabulon {
public:
	explicit DropList(BetterScrollView** container, bool hierarchical = true)
		: Tabulon(kFrame, container, "list", B_FOLLOW_ALL_SIDES,
			B_WILL_DRAW | B_FRAME_EVENTS, B_MULTIPLE_SELECTION_LIST, hierarchical, true,
			true, true, B_NO_BORDER, be_plain_font)
	{
	}

	bool AcceptsRowDrop(const BMessage* drag, int32 index,
		drop_position position) override
	{
		if (onAccept)
			return onAccept(drag, index, position);
		return Tabulon::AcceptsRowDrop(drag, index, position);
	}

	void RowsDropped(const BMessage* drag, int32 index, drop_position position) override
	{
		drops++;
		if (onDrop)
			onDrop(drag, index, position);
		else
			Tabulon::RowsDropped(drag, index, position);
	}

	std::function<bool(const BMessage*, int32, drop_position)> onAccept;
	std::function<void(const BMessage*, int32, drop_position)> onDrop;
	int drops = 0;
};

// A list of named rows: "A" (open folder) with "a1" and "a2", "B" (closed folder)
// with "b1", then "c" and "d".
struct Rows {
	explicit Rows(bool hierarchical = true)
	{
		list = new DropList(&container, hierarchical);
		// A flat list takes no expander column: its first column is a plain one.
		EXPECT_TRUE(list->AddColumn(
			new TBNColumn("", 18, hierarchical ? TBN_EXPANDER_COLUMN : 0, 18)));
		list->AddColumn(new TBNColumn("Name", 150, TBN_SORTABLE, 20));
		list->SetSortFunction(TBNTextItem::Compare);
		list->SetListFlags(TBN_DRAG_ROWS);
		if (hierarchical) {
			Add("A", 0, true, true);
			Add("a1", 1);
			Add("a2", 1);
			Add("B", 0, true, false);
			Add("b1", 1);
		}
		Add("c", 0);
		Add("d", 0);
	}

	TBNTextItem* Add(const char* name, uint32 level, bool folder = false,
		bool open = true)
	{
		TBNTextItem* row = new TBNTextItem(level, folder, open);
		row->SetText(kName, name);
		rows.emplace_back(row);
		list->AddItem(row);
		return row;
	}

	TBNTextItem* Find(const std::string& name) const
	{
		for (const auto& row : rows) {
			if (name == row->Text(kName))
				return row.get();
		}
		return NULL;
	}

	// The visible rows as "name" or "  name" per level, selected ones marked *.
	std::string Visible() const
	{
		std::string text;
		for (int32 i = 0; i < list->CountItems(); i++) {
			TBNTextItem* row = static_cast<TBNTextItem*>(list->ItemAt(i));
			text += std::string(row->outlineLevel * 2, ' ') + row->Text(kName)
				+ (list->IsItemSelected(i) ? "*" : "")
				+ (i + 1 < list->CountItems() ? "|" : "");
		}
		return text;
	}

	std::string Full() const
	{
		std::string text;
		for (int32 i = 0; i < list->FullListCountItems(); i++) {
			TBNTextItem* row = static_cast<TBNTextItem*>(list->FullListItemAt(i));
			text += std::string(row->outlineLevel * 2, ' ') + row->Text(kName) + "|";
		}
		return text;
	}

	std::vector<std::unique_ptr<TBNTextItem>> rows;
	BetterScrollView* container = NULL;
	DropList* list = NULL;
};

// ---- where rows land

struct LandingCase {
	const char* name;
	float y;
	bool folder;
	int32 index;
	drop_position position;
};

class Landing : public ::testing::TestWithParam<LandingCase> { };

TEST_P(Landing, FollowsThePointerOverTheRow)
{
	// A row from 20 to 39: 20 pixels with its gap.
	const LandingCase& c = GetParam();
	TBNRowDrag::Landing landing =
		TBNRowDrag::LandingAt(c.y, BRect(0, 20, 99, 38), c.folder, 3);
	EXPECT_EQ(c.index, landing.index);
	EXPECT_EQ(c.position, landing.position);
}

INSTANTIATE_TEST_SUITE_P(Table, Landing,
	::testing::Values(LandingCase {"UpperHalfOfAFileIsBeforeIt", 25, false, 3,
						  TBN_DROP_BEFORE},
		LandingCase {"LowerHalfOfAFileIsBeforeTheNext", 32, false, 4, TBN_DROP_BEFORE},
		LandingCase {"TopQuarterOfAFolderIsBeforeIt", 22, true, 3, TBN_DROP_BEFORE},
		LandingCase {"MiddleOfAFolderIsIntoIt", 26, true, 3, TBN_DROP_INTO},
		LandingCase {"LowerMiddleOfAFolderIsIntoIt", 33, true, 3, TBN_DROP_INTO},
		LandingCase {"BottomQuarterOfAFolderIsBeforeTheNext", 37, true, 4,
			TBN_DROP_BEFORE}),
	[](const ::testing::TestParamInfo<LandingCase>& info) { return info.param.name; });

// ---- the block move

struct MoveCase {
	const char* name;
	std::vector<const char*> moved;
	const char* target; // NULL: the end
	drop_position position;
	bool done;
	const char* visible;
	const char* full;
};

class MoveRows : public ::testing::TestWithParam<MoveCase> { };

TEST_P(MoveRows, MovesBlocksInOneChange)
{
	const MoveCase& c = GetParam();
	Rows rows;
	harness::ShownWindow window(rows.container, kFrame);
	ASSERT_TRUE(window.Window()->Lock());
	BList moved;
	for (const char* name : c.moved) {
		moved.AddItem(rows.Find(name));
		rows.list->Select(rows.list->IndexOf(rows.Find(name)), true);
	}
	int32 index = c.target != NULL ? rows.list->IndexOf(rows.Find(c.target))
								   : rows.list->CountItems();
	std::string visibleBefore = rows.Visible();
	uint64 changes = rows.list->RowsChangeCount();
	EXPECT_EQ(c.done, rows.list->MoveRows(&moved, index, c.position));
	EXPECT_TRUE(rows.list->CheckInvariants());
	if (!c.done) {
		EXPECT_EQ(visibleBefore, rows.Visible());
		EXPECT_EQ(changes, rows.list->RowsChangeCount());
	} else {
		EXPECT_EQ(c.visible, rows.Visible());
		EXPECT_EQ(c.full, rows.Full());
		EXPECT_EQ(changes + 1, rows.list->RowsChangeCount());
	}
	window.Window()->Unlock();
}

INSTANTIATE_TEST_SUITE_P(Table, MoveRows,
	::testing::Values(MoveCase {"FileBeforeAnother", {"d"}, "c", TBN_DROP_BEFORE, true,
						  "A|  a1|  a2|B|d*|c", "A|  a1|  a2|B|  b1|d|c|"},
		MoveCase {"FileOutOfAFolder", {"a1"}, "c", TBN_DROP_BEFORE, true,
			"A|  a2|B|a1*|c|d", "A|  a2|B|  b1|a1|c|d|"},
		MoveCase {"FileIntoAnOpenFolder", {"d"}, "A", TBN_DROP_INTO, true,
			"A|  a1|  a2|  d*|B|c", "A|  a1|  a2|  d|B|  b1|c|"},
		MoveCase {"FolderWithItsRowsToTheEnd", {"A"}, NULL, TBN_DROP_BEFORE, true,
			"B|c|d|A*|  a1|  a2", "B|  b1|c|d|A|  a1|  a2|"},
		MoveCase {"FolderIntoAFolder", {"B"}, "A", TBN_DROP_INTO, true,
			"A|  a1|  a2|  B*|c|d", "A|  a1|  a2|  B|    b1|c|d|"},
		MoveCase {"TwoRowsAsOneBlockInTheirOrder", {"d", "a1"}, "A", TBN_DROP_BEFORE,
			true, "a1*|d*|A|  a2|B|c", "a1|d|A|  a2|B|  b1|c|"},
		MoveCase {"IntoAClosedFolderTheyHide", {"c"}, "B", TBN_DROP_INTO, true,
			"A|  a1|  a2|B*|d", "A|  a1|  a2|B|  b1|  c|d|"},
		MoveCase {"BeforeItselfChangesNothingButIsDone", {"c"}, "c", TBN_DROP_BEFORE,
			true, "A|  a1|  a2|B|c*|d", "A|  a1|  a2|B|  b1|c|d|"},
		MoveCase {"FolderIntoItselfIsRefused", {"A"}, "A", TBN_DROP_INTO, false, "", ""},
		MoveCase {"FolderBelowItselfIsRefused", {"A"}, "a2", TBN_DROP_BEFORE, false, "",
			""},
		MoveCase {"IntoAFileIsRefused", {"d"}, "c", TBN_DROP_INTO, false, "", ""}),
	[](const ::testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

TEST(MoveRowsFlat, ReordersTheRows)
{
	Rows rows(false);
	rows.Add("e", 0);
	harness::ShownWindow window(rows.container, kFrame);
	ASSERT_TRUE(window.Window()->Lock());
	BList moved;
	moved.AddItem(rows.Find("e"));
	rows.list->Select(2);
	EXPECT_TRUE(rows.list->MoveRows(&moved, 0, TBN_DROP_BEFORE));
	EXPECT_EQ("e*|c|d", rows.Visible());
	EXPECT_FALSE(rows.list->MoveRows(&moved, 0, TBN_DROP_INTO));
	EXPECT_TRUE(rows.list->CheckInvariants());
	window.Window()->Unlock();
}

TEST(MoveRowsRefusal, ARowNotInTheListIsRefusedUnread)
{
	Rows rows;
	harness::ShownWindow window(rows.container, kFrame);
	ASSERT_TRUE(window.Window()->Lock());
	BList moved;
	moved.AddItem(reinterpret_cast<void*>(0x10)); // never read
	EXPECT_FALSE(rows.list->MoveRows(&moved, 0, TBN_DROP_BEFORE));
	EXPECT_FALSE(rows.list->MoveRows(NULL, 0, TBN_DROP_BEFORE));
	window.Window()->Unlock();
}

// ---- dragging through the real input path

class RowDragInput : public ::testing::Test {
protected:
	void SetUp() override
	{
		window.reset(new harness::ShownWindow(rows.container, kFrame));
		shownWindow = window->Window();
	}

	void TearDown() override { window.reset(); }

	BPoint RowPoint(const char* name, float fraction = 0.5f)
	{
		shownWindow->Lock();
		BRect frame = rows.list->ItemFrame(rows.list->IndexOf(rows.Find(name)));
		BPoint point(60, frame.top + (frame.Height() + 1) * fraction);
		point = rows.list->ConvertToWindow(point);
		shownWindow->Unlock();
		return point;
	}

	void Mouse(BPoint where, uint32 buttons = B_PRIMARY_MOUSE_BUTTON)
	{
		kit_testing::InjectMouse(shownWindow, where, buttons);
		window->Idle();
	}

	// Selects the row with a click, presses it again and moves past the drag
	// threshold: the drag of the row is on.
	void StartDragOf(const char* name)
	{
		BPoint row = RowPoint(name);
		Mouse(row);
		Mouse(row, 0);
		Mouse(row);
		Mouse(BPoint(row.x, row.y - 6));
	}

	void Pulse(bigtime_t when)
	{
		BMessage pulse(TBNRowDrag::TBN_ROW_DRAG_PULSE);
		pulse.AddInt64("when", when);
		BMessenger(rows.list).SendMessage(&pulse);
		window->Idle();
	}

	std::string Visible()
	{
		shownWindow->Lock();
		std::string visible = rows.Visible();
		EXPECT_TRUE(rows.list->CheckInvariants());
		shownWindow->Unlock();
		return visible;
	}

	Rows rows;
	std::unique_ptr<harness::ShownWindow> window;
	BWindow* shownWindow = NULL;
};

TEST_F(RowDragInput, DraggingASelectedRowMovesItAndShowsTheLine)
{
	BPoint d = RowPoint("d");
	Mouse(d);
	Mouse(d, 0); // selects d
	Mouse(d);
	Mouse(BPoint(d.x, d.y - 6)); // past the threshold: the drag starts
	BPoint overC = RowPoint("c", 0.2f); // the upper part of c: before it
	Mouse(overC);
	shownWindow->Lock();
	int32 cIndex = rows.list->IndexOf(rows.Find("c"));
	BRect cFrame = rows.list->ConvertToWindow(rows.list->ItemFrame(cIndex));
	shownWindow->Unlock();
	// The line lies over the gap above c and c's first pixel row, in focus blue.
	rgb_color line = window->PixelAt(100, int32(cFrame.top));
	EXPECT_EQ(0, line.red);
	EXPECT_EQ(229, line.blue);
	Mouse(overC, 0);
	EXPECT_EQ("A|  a1|  a2|B|d*|c", Visible());
	// The marker is gone with the drag.
	rgb_color after = window->PixelAt(100, int32(cFrame.top) - 1);
	EXPECT_NE(229, after.blue);
}

TEST_F(RowDragInput, AReleaseWithoutADragSelectsThePressedRowAlone)
{
	shownWindow->Lock();
	rows.list->Select(4);
	rows.list->Select(5, true); // c and d
	shownWindow->Unlock();
	BPoint c = RowPoint("c");
	Mouse(c);
	EXPECT_EQ("A|  a1|  a2|B|c*|d*", Visible()); // kept while it may become a drag
	Mouse(c, 0);
	EXPECT_EQ("A|  a1|  a2|B|c*|d", Visible());
}

TEST_F(RowDragInput, AClosedFolderOpensAfterTheRestAndNotBefore)
{
	StartDragOf("d");
	bigtime_t before = system_time();
	Mouse(RowPoint("B")); // the folder's middle
	bigtime_t after = system_time();
	Pulse(before + TBNRowDrag::kOpenDelay - 100000);
	EXPECT_EQ("A|  a1|  a2|B|c|d*", Visible());
	Pulse(after + TBNRowDrag::kOpenDelay);
	EXPECT_EQ("A|  a1|  a2|B|  b1|c|d*", Visible());
	Mouse(RowPoint("b1", 0.2f), 0); // before b1, inside B
	EXPECT_EQ("A|  a1|  a2|B|  d*|  b1|c", Visible());
}

TEST_F(RowDragInput, PulsesNearTheBottomEdgeScroll)
{
	shownWindow->Lock();
	for (int i = 0; i < 30; i++)
		rows.Add(("x" + std::to_string(i)).c_str(), 0);
	shownWindow->Unlock();
	StartDragOf("d");
	shownWindow->Lock();
	BRect bounds = rows.list->Bounds();
	BPoint nearBottom = rows.list->ConvertToWindow(BPoint(60, bounds.bottom - 3));
	BPoint middle = rows.list->ConvertToWindow(BPoint(60, bounds.top + 60));
	shownWindow->Unlock();
	Mouse(nearBottom);
	Pulse(system_time());
	Pulse(system_time());
	shownWindow->Lock();
	float scrolled = rows.list->Bounds().top;
	float rowStep = rows.list->ItemFrame(0).Height() + 1;
	shownWindow->Unlock();
	EXPECT_FLOAT_EQ(2 * rowStep, scrolled);
	Mouse(middle);
	Pulse(system_time());
	shownWindow->Lock();
	EXPECT_FLOAT_EQ(scrolled, rows.list->Bounds().top); // away from the edge: still
	shownWindow->Unlock();
	Mouse(middle, 0);
}

TEST_F(RowDragInput, AHookThatDeletesTheListOnTheDropEndsCleanly)
{
	// The hook lives in the list it deletes: it reads nothing of its own after.
	rows.list->onDrop = [this](const BMessage*, int32, drop_position) {
		BView* doomed = rows.container;
		rows.container = NULL;
		rows.list = NULL;
		doomed->RemoveSelf();
		delete doomed;
	};
	StartDragOf("d");
	Mouse(RowPoint("c", 0.2f));
	Mouse(RowPoint("c", 0.2f), 0);
	EXPECT_EQ(nullptr, rows.list);
}

TEST_F(RowDragInput, AHookThatDeletesTheListWhileItIsAskedEndsCleanly)
{
	rows.list->onAccept = [this](const BMessage*, int32, drop_position) {
		BView* doomed = rows.container;
		rows.container = NULL;
		rows.list = NULL;
		doomed->RemoveSelf();
		delete doomed;
		return true;
	};
	BPoint d = RowPoint("d");
	StartDragOf("d"); // the drag's first move asks the hook
	Mouse(BPoint(d.x, d.y - 8), 0);
	EXPECT_EQ(nullptr, rows.list);
}

// Rows dropped on a list in another window arrive with their texts.
TEST_F(RowDragInput, RowsDroppedOnAnotherListArriveWithTheirTexts)
{
	Rows other(false);
	std::vector<std::string> received;
	other.list->onAccept = [](const BMessage* drag, int32, drop_position) {
		return drag->what == TBN_ROWS_DRAG;
	};
	other.list->onDrop = [&received](const BMessage* drag, int32, drop_position) {
		int32 columns = 0;
		drag->FindInt32("columns", &columns);
		const char* text;
		for (int32 i = 0; drag->FindString("text", i, &text) == B_OK; i++) {
			if (i % columns == kName)
				received.push_back(text);
		}
	};
	harness::ShownWindow second(other.container, BRect(400, 0, 699, 199));
	StartDragOf("d");
	BPoint there(450, 40); // the second window, in the first one's coordinates
	Mouse(there);
	second.Idle();
	Mouse(there, 0);
	second.Idle();
	window->Idle();
	EXPECT_EQ((std::vector<std::string> {"d"}), received);
	EXPECT_EQ("A|  a1|  a2|B|c|d*", Visible()); // the source keeps its rows
}

} // namespace
