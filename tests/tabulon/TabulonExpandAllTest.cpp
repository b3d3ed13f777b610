// ExpandAll and CollapseAll: a whole subtree (or the whole list) opens or closes in
// one change of the visible rows, the flags follow, the arrow of the turned row is
// redrawn at once, and a collapse that hides the selected row hands the selection
// to the collapsed row, as Collapse does.
#include "OutlineTestSupport.h"

#include "InvalidationLog.h"

using namespace tabulon_test;

namespace {

typedef std::vector<std::string> Names;

enum Turn { EXPAND_ALL, COLLAPSE_ALL };

// One turn of the mixed outline and the state expected after it. The name lists are compared with
// order, so each one follows the order of the rows in the list.
struct TurnCase {
	const char* name;
	Turn turn;
	const char* item; // NULL: every row
	Names visible;
	// Collapsed and hidden rows count here as well, since the names come from the full list.
	// Childless rows such as a11 and c carry the flag too, so they stay listed after every row is
	// collapsed.
	Names expanded; // the items expanded afterwards
	Names superitems; // the items flagged as super-items afterwards
};

// In these cases b2 holds b21 but is flagged as a super-item only once a turn reaches it:
// expanding "a" leaves it out of the last list, while expanding or collapsing "b" adds it. A
// childless row is flagged only when it is the named item: expanding "c" flags it, expanding every
// row does not.
const TurnCase kTurnCases[] = {
	{"expanding every row shows the whole outline", EXPAND_ALL, NULL,
		{"a", "a1", "a11", "a2", "b", "b1", "b11", "b2", "b21", "c"},
		{"a", "a1", "a11", "a2", "b", "b1", "b11", "b2", "b21", "c"},
		{"a", "a1", "b", "b1", "b2"}},
	{"expanding a collapsed subtree shows all of it", EXPAND_ALL, "a",
		{"a", "a1", "a11", "a2", "b", "b1", "b2", "c"},
		{"a", "a1", "a11", "a2", "b", "b11", "b21", "c"}, {"a", "a1", "b", "b1"}},
	{"expanding an open subtree opens what is collapsed in it", EXPAND_ALL, "b",
		{"a", "b", "b1", "b11", "b2", "b21", "c"},
		{"a11", "a2", "b", "b1", "b11", "b2", "b21", "c"}, {"a", "a1", "b", "b1", "b2"}},
	{"expanding a hidden subtree changes its flags only", EXPAND_ALL, "a1",
		{"a", "b", "b1", "b2", "c"}, {"a1", "a11", "a2", "b", "b11", "b21", "c"},
		{"a", "a1", "b", "b1"}},
	{"expanding a plain row makes it an expanded super-item", EXPAND_ALL, "c",
		{"a", "b", "b1", "b2", "c"}, {"a11", "a2", "b", "b11", "b21", "c"},
		{"a", "a1", "b", "b1", "c"}},
	{"collapsing every row leaves the top level", COLLAPSE_ALL, NULL, {"a", "b", "c"},
		{"a11", "a2", "b11", "b21", "c"}, {"a", "a1", "b", "b1", "b2"}},
	{"collapsing an open subtree hides all of it", COLLAPSE_ALL, "b", {"a", "b", "c"},
		{"a11", "a2", "b11", "b21", "c"}, {"a", "a1", "b", "b1", "b2"}},
	{"collapsing a collapsed subtree closes what is nested in it", COLLAPSE_ALL, "a",
		{"a", "b", "b1", "b2", "c"}, {"a11", "a2", "b", "b11", "b21", "c"},
		{"a", "a1", "b", "b1"}},
};

// Walks the full list instead of the visible rows, so a change to a hidden row shows up too. Each
// row must be a RecordingItem because of the unchecked cast, and the list must be hierarchical, as
// a flat one keeps its full list empty.
Names
Matching(ListAssembly& assembly, bool (*test)(const RecordingItem*))
{
	Names names;
	Tabulon* list = assembly.list;
	for (int32 i = 0; i < list->FullListCountItems(); i++) {
		const RecordingItem* item =
			static_cast<const RecordingItem*>(list->FullListItemAt(i));
		if (test(item))
			names.push_back(item->name);
	}
	return names;
}

TEST(TabulonExpandAll, EverySuperItemOfTheSubtreeTakesTheStateAndTheRowsFollow)
{
	for (const TurnCase& test : kTurnCases) {
		SCOPED_TRACE(test.name);
		// A new list for each case, so that no flag set by one turn reaches the next.
		ListAssembly assembly(true);
		Build(assembly, kMixedOutline);
		Tabulon* list = assembly.list;
		TBNListItem* item = test.item != NULL ? assembly.Find(test.item) : NULL;
		if (test.turn == EXPAND_ALL)
			list->ExpandAll(item);
		else
			list->CollapseAll(item);

		EXPECT_EQ(test.visible, VisibleNames(list));
		EXPECT_EQ(test.expanded, Matching(assembly, [](const RecordingItem* row) {
			return row->IsExpanded();
		}));
		EXPECT_EQ(test.superitems, Matching(assembly, [](const RecordingItem* row) {
			return row->isSuperItem;
		}));
		EXPECT_TRUE(list->CheckInvariants());
	}
}

// A second identical turn must find nothing left to do. The last step then shows through the
// visible rows that the nested rows were closed as well.
TEST(TabulonExpandAll, TurningTwiceChangesNothingMore)
{
	ListAssembly assembly(true);
	Build(assembly, kMixedOutline);
	Tabulon* list = assembly.list;
	list->ExpandAll();
	Names open = VisibleNames(list);
	list->ExpandAll();
	EXPECT_EQ(open, VisibleNames(list));
	EXPECT_TRUE(list->CheckInvariants());
	list->CollapseAll();
	list->CollapseAll();
	EXPECT_EQ(Names({"a", "b", "c"}), VisibleNames(list));
	EXPECT_TRUE(list->CheckInvariants());
	// CollapseAll closed b1 and b2 along with b, so opening b alone brings back its direct
	// children but not b11 or b21.
	list->Expand(assembly.Find("b"));
	EXPECT_EQ(Names({"a", "b", "b1", "b2", "c"}), VisibleNames(list));
	EXPECT_TRUE(list->CheckInvariants());
}

// Without an outline no row has anything beneath it, so a turn can neither show nor hide a row.
// Turning every row reaches just the rows already flagged as super-items, while naming a row flags
// it first.
TEST(TabulonExpandAll, AFlatListChangesOnlyTheFlags)
{
	ListAssembly assembly(false);
	Tabulon* list = assembly.list;
	RecordingItem* folder = assembly.Row("folder", 0, kSuper, kShut);
	RecordingItem* file = assembly.Row("file", 0, kPlain, kShut);
	ASSERT_TRUE(list->AddItem(folder));
	ASSERT_TRUE(list->AddItem(file));
	list->ExpandAll();
	EXPECT_TRUE(folder->IsExpanded());
	// The file was added as a plain row, so the turn of every row passes it by.
	EXPECT_FALSE(file->IsExpanded());
	list->CollapseAll(file);
	EXPECT_TRUE(file->isSuperItem);
	EXPECT_FALSE(file->IsExpanded());
	EXPECT_EQ(2, list->CountItems());
	// A flat list holds its rows in the visible list alone.
	EXPECT_TRUE(list->FullListIsEmpty());
	EXPECT_TRUE(list->CheckInvariants());
}

// A list that counts its selection changes.
class SelectionCountingTabulon : public Tabulon {
public:
	SelectionCountingTabulon(BetterScrollView** container)
		: Tabulon(kListFrame, container, "list", B_FOLLOW_ALL_SIDES,
			B_WILL_DRAW | B_FRAME_EVENTS, B_SINGLE_SELECTION_LIST, true, true, true, true,
			B_NO_BORDER, be_plain_font),
		  selectionChanges(0)
	{
	}

	virtual void SelectionChanged() { selectionChanges++; }

	// Set back to 0 after the initial selection, so that what remains was caused by the collapse.
	int selectionChanges;
};

// Selects the call under test: Collapse with a row, CollapseAll with a row, or CollapseAll without
// one.
enum Hide { COLLAPSE, COLLAPSE_SUBTREE, COLLAPSE_EVERY_ROW };

struct SelectionCase {
	const char* name;
	Hide hide;
	// NULL with COLLAPSE_EVERY_ROW, which looks up no row.
	const char* collapsed; // COLLAPSE, COLLAPSE_SUBTREE
	const char* selected;
	const char* selectedAfter; // NULL: nothing
	// Handing the selection over counts as one change, not as a deselection plus a selection.
	int changes; // SelectionChanged calls of the collapse
};

// config
//   add-ons
//     tracker
//   settings
// home
const std::vector<RowSpec> kSettingsOutline = {
	{"config", 0, kSuper, kOpen},
	{"add-ons", 1, kSuper, kOpen},
	{"tracker", 2, kPlain, kOpen},
	{"settings", 1, kPlain, kOpen},
	{"home", 0, kPlain, kOpen},
};

// The selection goes to the row that still shows, not to the nearest parent. With "tracker"
// selected, collapsing every row closes "add-ons" too, but that row is hidden itself, so "config"
// takes the selection.
const SelectionCase kSelectionCases[] = {
	{"collapsing the folder of the selected row selects the folder", COLLAPSE, "config",
		"add-ons", "config", 1},
	{"the folder takes the selection from a row at any depth", COLLAPSE, "config",
		"tracker", "config", 1},
	{"a selection outside the collapsed rows stays", COLLAPSE, "config", "home", "home",
		0},
	{"a selected folder stays selected", COLLAPSE, "add-ons", "add-ons", "add-ons", 0},
	{"collapsing a subtree selects its top", COLLAPSE_SUBTREE, "config", "tracker",
		"config", 1},
	{"collapsing a nested subtree selects the nested folder", COLLAPSE_SUBTREE, "add-ons",
		"tracker", "add-ons", 1},
	{"collapsing every row selects the top-level folder", COLLAPSE_EVERY_ROW, NULL,
		"tracker", "config", 1},
	{"collapsing every row keeps a top-level selection", COLLAPSE_EVERY_ROW, NULL, "home",
		"home", 0},
};

TEST(TabulonExpandAll, ACollapseThatHidesTheSelectedRowSelectsTheCollapsedRow)
{
	for (const SelectionCase& test : kSelectionCases) {
		SCOPED_TRACE(test.name);
		// The rows outlive the list.
		std::vector<std::unique_ptr<RecordingItem>> rows;
		BetterScrollView* container = NULL;
		std::unique_ptr<SelectionCountingTabulon> list(
			new SelectionCountingTabulon(&container));
		for (const RowSpec& entry : kSettingsOutline) {
			rows.emplace_back(new RecordingItem(entry.name, entry.level, entry.superitem,
				entry.expanded));
			ASSERT_TRUE(list->AddItem(rows.back().get()));
		}
		auto find = [&rows](const char* name) -> RecordingItem* {
			for (const std::unique_ptr<RecordingItem>& row : rows) {
				if (row->name == name)
					return row.get();
			}
			return NULL;
		};
		// The outline starts fully open, so any of its rows has a visible index to select by.
		list->Select(list->IndexOf(find(test.selected)));
		list->selectionChanges = 0;

		switch (test.hide) {
			case COLLAPSE:
				list->Collapse(find(test.collapsed));
				break;
			case COLLAPSE_SUBTREE:
				list->CollapseAll(find(test.collapsed));
				break;
			case COLLAPSE_EVERY_ROW:
				list->CollapseAll();
				break;
		}

		// The index is looked up after the collapse because rows move up: "home" is at 4 in the
		// open outline and at 1 once "config" is closed.
		EXPECT_EQ(list->IndexOf(find(test.selectedAfter)), list->CurrentSelection());
		// No second selected row, so the hidden one has not stayed selected beside its folder.
		EXPECT_EQ(-1, list->CurrentSelection(1));
		EXPECT_TRUE(find(test.selectedAfter)->IsSelected());
		EXPECT_EQ(test.changes, list->selectionChanges);
		EXPECT_TRUE(list->CheckInvariants());
	}
}

// #pragma mark - on screen

// A shown list with the expander and a name column and a small outline.
class TabulonExpandAllOnScreen : public testing::Test {
protected:
	TabulonExpandAllOnScreen()
		: assembly(true),
		  list(assembly.list)
	{
		list->AddColumn(new TBNColumn(NULL, 20, TBN_EXPANDER_COLUMN, 20));
		list->AddColumn(new TBNColumn("Name", 120, 0, 4));
		// Both "top" and "nested" start collapsed, so "top" and "after" are the two visible rows
		// until the turn.
		top = assembly.Row("top", 0, true, false, kScreenRowHeight);
		list->AddItem(top);
		list->AddItem(assembly.Row("nested", 1, true, false, kScreenRowHeight));
		list->AddItem(assembly.Row("deeper", 2, false, true, kScreenRowHeight));
		list->AddItem(assembly.Row("after", 0, false, true, kScreenRowHeight));
		window.reset(new ShownWindow(assembly));
		w = window->Window();
	}

	// Declared first because the list pointer is read from it during construction; the window,
	// declared later, is destroyed before it.
	ListAssembly assembly;
	Tabulon* list;
	RecordingItem* top;
	std::unique_ptr<ShownWindow> window;
	BWindow* w;
};

TEST_F(TabulonExpandAllOnScreen, TheArrowTurnsAtOnceAndTheRowsBelowAreRepaintedOnce)
{
	// The window's thread must be kept out while the test uses the list, so the lock is held
	// across both turns.
	ASSERT_TRUE(w->Lock());
	BRect button = top->expanderButtonRect;
	// Pixel (3, 0) is the right arrow's upright edge; (0, 3) the down arrow's top.
	EXPECT_EQ(kBlack, harness::PixelIn(list, BPoint(button.left + 3, button.top)));
	// Before the turn, row 1 is "after". Its top is where "nested" will appear, so the repaint has
	// to start there.
	BRect below = list->ItemFrame(1);
	harness::InvalidationLog log;

	list->ExpandAll(top);

	// The lock is still held, so the window's thread cannot have handled an update since the call:
	// the arrow has to be drawn within ExpandAll.
	EXPECT_EQ(kBlack, harness::PixelIn(list, BPoint(button.left, button.top + 3)));
	EXPECT_EQ(Names({"top", "nested", "deeper", "after"}), VisibleNames(list));
	// One repaint from the first changed row down, of the list alone.
	std::vector<BRect> rects = log.Take(list);
	ASSERT_EQ(1u, rects.size());
	EXPECT_EQ(below.top, rects[0].top);
	// Row 3 is "after" in its new place, the last of the four rows now visible.
	EXPECT_GE(rects[0].bottom, list->ItemFrame(3).bottom);
	EXPECT_TRUE(list->CheckInvariants());

	list->CollapseAll(top);

	EXPECT_EQ(kBlack, harness::PixelIn(list, BPoint(button.left + 3, button.top)));
	EXPECT_EQ(Names({"top", "after"}), VisibleNames(list));
	rects = log.Take(list);
	ASSERT_EQ(1u, rects.size());
	// Collapsing repaints from the same height, because "after" moves back up to directly below
	// "top".
	EXPECT_EQ(below.top, rects[0].top);
	EXPECT_TRUE(list->CheckInvariants());
	w->Unlock();
}

} // namespace
