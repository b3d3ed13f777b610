// Editing a cell in place: every way to start, commit, refuse and cancel an edit,
// every event that ends one, hooks that delete the row or the list, and a random
// run of edits among scrolls, sorts, removals and collapses.
#include "BetterScrollView.h"
#include "ShownWindow.h"
#include "TBNColumn.h"
#include "TBNEditSession.h"
#include "TBNTextItem.h"
#include "Tabulon.h"

#include <KitTesting.h>
#include <Message.h>
#include <Messenger.h>
#include <OS.h>
#include <TextControl.h>
#include <Window.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Tests drive a list in a shown window through direct calls and injected keys and clicks, then
// check the field, the rows and the recorded commits. The fixture builds the list and selects row
// 3; EditingList records each commit and lets a test answer it with its own hook. Input is handled
// by the window's thread, so tests call the list inside Locked and wait for messages outside it.
// Two parameterized suites separate events that drop the typed text from events that commit it in
// a later message.
const BRect kFrame(0, 0, 299, 199);
// Column indexes follow the order of the AddColumn calls in SetUp: the expander column takes 0,
// Name 1 and Kind 2.
const int32 kName = 1;
const int32 kKind = 2;

struct EditCall {
	std::string row;
	int32 column;
	std::string text;
};

class EditingList : public Tabulon {
public:
	explicit EditingList(BetterScrollView** container)
		: Tabulon(kFrame, container, "list", B_FOLLOW_ALL_SIDES,
			B_WILL_DRAW | B_FRAME_EVENTS, B_SINGLE_SELECTION_LIST, true, true, true, true,
			B_NO_BORDER, be_plain_font)
	{
	}

	bool CellEdited(TBNListItem* row, int32 column, const char* text) override
	{
		// The name is copied before the commit takes effect, so renaming "file 0" is recorded
		// under "file 0". It also comes first because onEdit may delete the row or the list; no
		// member is touched after that.
		calls.push_back({static_cast<TBNTextItem*>(row)->Text(kName), column, text});
		if (onEdit)
			return onEdit(row, column, text);
		return Tabulon::CellEdited(row, column, text);
	}

	std::vector<EditCall> calls;
	std::function<bool(TBNListItem*, int32, const char*)> onEdit;
};

class Editing : public ::testing::Test {
public:
	// The table rows' actions use the fixture's helpers.
	void SetUp() override
	{
		list = new EditingList(&container);
		list->AddColumn(new TBNColumn("", 18, TBN_EXPANDER_COLUMN, 18));
		list->AddColumn(new TBNColumn("Name", 120, TBN_SORTABLE, 20));
		list->AddColumn(new TBNColumn("Kind", 100, TBN_SORTABLE, 20));
		list->SetSortFunction(TBNTextItem::Compare);
		list->SetColumnEditable(kName, true);
		list->SetColumnEditable(kKind, true);
		// A folder with two files, then plain files.
		Add("folder", "dir", 0, true);
		// With the folder open, list indexes match those in rows: 0 is the folder, 1 and 2 its
		// files, and 3 is "file 0", so 5 is "file 2". Collapsing, sorting or removing can break
		// the match.
		Add("inner one", "file", 1);
		Add("inner two", "file", 1);
		for (int i = 0; i < 20; i++)
			Add(("file " + std::to_string(i)).c_str(), "a rather long kind of file text",
				0);
		shown.reset(new harness::ShownWindow(container, kFrame));
		shown->OnQuit([this] { list = NULL; });
		window = shown->Window();
		ASSERT_TRUE(window->Lock());
		list->Select(3);
		list->MakeFocus(true);
		window->Unlock();
		shown->Idle();
	}

	void TearDown() override { shown.reset(); }

	TBNTextItem* Add(const char* name, const char* kind, uint32 level,
		bool folder = false)
	{
		TBNTextItem* row = new TBNTextItem(level, folder, true);
		row->SetText(kName, name);
		row->SetText(kKind, kind);
		rows.emplace_back(row);
		list->AddItem(row);
		return row;
	}

	TBNTextItem* Row(int32 index)
	{
		return static_cast<TBNTextItem*>(list->ItemAt(index));
	}

	// Runs with the window locked; returns what the body returns.
	template <typename Body> auto Locked(Body body) -> decltype(body())
	{
		// A failed ASSERT in the body leaves only the body, and the test goes on after Locked. The
		// guard unlocks on every return and uses the window last, so a body must not close it.
		window->Lock();
		struct Unlock {
			BWindow* w;
			~Unlock() { w->Unlock(); }
		} unlock {window};
		return body();
	}

	void Key(const char* bytes, uint32 modifiers = 0, int32 key = 0)
	{
		// Waits until the window is idle, so callers can check the result at once. Call it without
		// the lock, which the window's thread needs to handle the key.
		kit_testing::InjectKey(window, bytes, modifiers, key);
		shown->Idle();
	}

	// A press and release in list coordinates.
	void ClickList(BPoint where)
	{
		BPoint inWindow = Locked([&] { return list->ConvertToWindow(where); });
		kit_testing::InjectMouse(window, inWindow, B_PRIMARY_MOUSE_BUTTON);
		kit_testing::InjectMouse(window, inWindow, 0);
		shown->Idle();
	}

	BPoint CellPoint(int32 index, int32 column)
	{
		return Locked([&] {
			BRect cell = Row(index)->ItemColumnFrame(column, list);
			return BPoint(cell.left + 10, (cell.top + cell.bottom) / 2);
		});
	}

	std::string FieldText()
	{
		// No field gives "(none)", which keeps a closed editor apart from an open, empty one.
		return Locked([&] {
			return list->EditField() != NULL ? std::string(list->EditField()->Text())
											 : std::string("(none)");
		});
	}

	void TypeOver(const char* text)
	{
		// End moves the caret to the end, Shift+Home selects back to the start, and the text
		// replaces that selection, whatever was selected before. Shift is passed in the modifiers,
		// not in the bytes.
		const char kEnd[] = {B_END, 0};
		const char kShiftHome[] = {B_HOME, 0};
		Key(kEnd);
		Key(kShiftHome, B_SHIFT_KEY);
		Key(text);
	}

	// The fixture owns the rows, so one taken out of the list can still be read. Declared before
	// shown, they are destroyed after it.
	std::vector<std::unique_ptr<TBNTextItem>> rows;
	BetterScrollView* container = NULL;
	EditingList* list = NULL;
	std::unique_ptr<harness::ShownWindow> shown;
	BWindow* window = NULL;
};

// Function keys share this one byte; the key code passed beside it tells F2 from F3.
const char kF2[] = {B_FUNCTION_KEY, 0};
const char kReturn[] = {B_RETURN, 0};
const char kEscape[] = {B_ESCAPE, 0};
const char kTab[] = {B_TAB, 0};

// ---- starting

TEST_F(Editing, EditCellOpensTheFieldOverTheCellWithTheWholeTextSelected)
{
	Locked([&] {
		ASSERT_TRUE(list->EditCell(Row(3), kKind));
		BTextControl* field = list->EditField();
		ASSERT_NE(nullptr, field);
		// The whole text, not the cut one the row shows.
		EXPECT_STREQ("a rather long kind of file text", field->Text());
		int32 start, end;
		field->GetSelection(&start, &end);
		EXPECT_EQ(0, start);
		EXPECT_EQ(field->TextLength(), end);
		EXPECT_TRUE(field->IsFocus());
		// The field's text starts where the row's text starts.
		BRect cell = Row(3)->ItemColumnFrame(kKind, list);
		EXPECT_FLOAT_EQ(cell.left + Row(3)->TextInsetOf(kKind),
			field->Frame().left + field->TextRect().left);
		EXPECT_FLOAT_EQ(cell.top, field->Frame().top);
		EXPECT_FLOAT_EQ(cell.bottom, field->Frame().bottom);
		EXPECT_TRUE(list->CheckInvariants());
	});
}

TEST_F(Editing, EditCellRefusesWhatCannotBeEdited)
{
	Locked([&] {
		EXPECT_FALSE(list->EditCell(Row(3), 0)); // not editable
		list->SetColumnEditable(kKind, false);
		EXPECT_FALSE(list->EditCell(Row(3), kKind));
		EXPECT_FALSE(list->EditCell(NULL, kName));
		EXPECT_FALSE(list->EditCell(Row(3), 7));
		list->Collapse(Row(0));
		// Taken from rows, since a list index no longer reaches a hidden row: after the collapse,
		// Row(1) is "file 0".
		EXPECT_FALSE(list->EditCell(rows[1].get(), kName)); // hidden
		EXPECT_FALSE(list->IsEditing());
	});
}

TEST_F(Editing, F2EditsTheSelectedRowsFirstEditableColumn)
{
	Key(kF2, 0, B_F2_KEY);
	EXPECT_EQ("file 0", FieldText());
	Locked([&] { EXPECT_EQ(kName, list->EditedColumn()); });
	// Another function key does nothing.
	Locked([&] { list->EndEdit(false); });
	Key(kF2, 0, B_F3_KEY);
	EXPECT_EQ("(none)", FieldText());
}

TEST_F(Editing, ASlowSecondClickOnTheSelectedRowEditsTheCellButADoubleClickDoesNot)
{
	// Row 3 was selected before: a first click on it a while later edits.
	ClickList(CellPoint(4, kName)); // selects row 4
	EXPECT_EQ("(none)", FieldText());
	ClickList(CellPoint(4, kName)); // a double click: not an edit
	EXPECT_EQ("(none)", FieldText());
	// snooze counts microseconds, so this waits 50 ms beyond the slow-click time. The next click
	// then edits the cell under it, not the row's first editable one.
	snooze(TBNEditSession::kSlowClickTime + 50000);
	ClickList(CellPoint(4, kKind));
	EXPECT_EQ("a rather long kind of file text", FieldText());
}

// ---- ending by the user

TEST_F(Editing, ReturnCommitsAndTheRowShowsTheNewText)
{
	Locked([&] { list->EditCell(Row(3), kName); });
	TypeOver("renamed");
	Key(kReturn);
	Locked([&] {
		EXPECT_FALSE(list->IsEditing());
		EXPECT_STREQ("renamed", Row(3)->Text(kName));
		ASSERT_EQ(1u, list->calls.size());
		EXPECT_EQ("file 0", list->calls[0].row);
		EXPECT_TRUE(list->IsFocus());
		EXPECT_TRUE(list->CheckInvariants());
	});
}

TEST_F(Editing, ARefusalKeepsTheFieldOpenWithTheText)
{
	list->onEdit = [](TBNListItem*, int32, const char*) { return false; };
	Locked([&] { list->EditCell(Row(3), kName); });
	TypeOver("refused");
	Key(kReturn);
	EXPECT_EQ("refused", FieldText());
	Locked([&] { EXPECT_STREQ("file 0", Row(3)->Text(kName)); });
}

// One way to cancel an edit. act runs without the window lock and takes it where needed, since
// some ways inject input or close the window.
struct CancelCase {
	const char* name;
	std::function<void(Editing*)> act;
};

class EditingCancels : public Editing,
					   public ::testing::WithParamInterface<CancelCase> { };

TEST_P(EditingCancels, KeepTheOldText)
{
	Locked([&] { list->EditCell(Row(3), kName); });
	TypeOver("never");
	GetParam().act(this);
	shown->Idle();
	if (list == NULL)
		return; // the window went, and the list with it
	Locked([&] {
		EXPECT_FALSE(list->IsEditing());
		EXPECT_TRUE(list->calls.empty());
		// Read from rows, because some ways take the row out of the list, where index 3 would then
		// give another row or none.
		EXPECT_STREQ("file 0", rows[3]->Text(kName));
		EXPECT_EQ(nullptr, list->FindView("cell editor"));
		EXPECT_TRUE(list->CheckInvariants());
	});
}

INSTANTIATE_TEST_SUITE_P(Ways, EditingCancels,
	::testing::Values(CancelCase {"Escape", [](Editing* t) { t->Key(kEscape); }},
		CancelCase {"PressOnAnotherRow",
			[](Editing* t) { t->ClickList(t->CellPoint(6, kName)); }},
		CancelCase {"RowRemoved",
			[](Editing* t) {
				t->Locked([&] { t->list->RemoveItem(t->rows[3].get()); });
			}},
		CancelCase {"ListEmptied",
			[](Editing* t) { t->Locked([&] { t->list->MakeEmpty(); }); }},
		CancelCase {"ColumnRemoved",
			[](Editing* t) {
				t->Locked([&] {
					TBNColumn* column = t->list->ColumnAt(kName);
					t->list->RemoveColumn(column);
					delete column;
				});
			}},
		CancelCase {"WindowClosed", [](Editing* t) { t->shown->Quit(); }}),
	[](const ::testing::TestParamInfo<CancelCase>& info) { return info.param.name; });

TEST_F(Editing, CollapsingTheRowsFolderCancels)
{
	Locked([&] { list->EditCell(rows[1].get(), kName); });
	TypeOver("never");
	// Checked in two stages: under this lock, that the edit ends at once; after Idle, that no
	// commit follows in a message, as one does in EditingMoves.
	Locked([&] {
		list->Collapse(rows[0].get());
		EXPECT_FALSE(list->IsEditing());
		EXPECT_EQ(nullptr, list->FindView("cell editor"));
		EXPECT_TRUE(list->CheckInvariants());
	});
	shown->Idle();
	Locked([&] {
		EXPECT_TRUE(list->calls.empty());
		EXPECT_STREQ("inner one", rows[1]->Text(kName));
	});
}

// Unlike in a CancelCase, act runs with the window already locked, so the test can look at the
// list before the window's thread handles the commit message.
struct MoveCase {
	const char* name;
	std::function<void(Editing*)> act;
};

class EditingMoves : public Editing, public ::testing::WithParamInterface<MoveCase> { };

// The field goes at once and the text is committed by the message that follows.
TEST_P(EditingMoves, CommitTheText)
{
	Locked([&] { list->EditCell(Row(3), kKind); });
	TypeOver("moved");
	Locked([&] {
		GetParam().act(this);
		EXPECT_FALSE(list->IsEditing());
		EXPECT_EQ(nullptr, list->FindView("cell editor"));
		EXPECT_TRUE(list->CheckInvariants());
	});
	shown->Idle();
	Locked([&] {
		ASSERT_EQ(1u, list->calls.size());
		EXPECT_EQ("moved", list->calls[0].text);
		EXPECT_STREQ("moved", rows[3]->Text(kKind));
	});
}

INSTANTIATE_TEST_SUITE_P(Events, EditingMoves,
	::testing::Values(MoveCase {"Scroll", [](Editing* t) { t->list->ScrollBy(0, 20); }},
		MoveCase {"ColumnResize",
			[](Editing* t) { t->list->ColumnAt(kName)->SetWidth(150); }},
		MoveCase {"Sort", [](Editing* t) { t->list->SetSortKey(kName); }},
		MoveCase {"ListResize", [](Editing* t) { t->list->ResizeBy(-20, 0); }}),
	[](const ::testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

TEST_F(Editing, ARowRemovedBeforeTheCommitArrivesDropsTheText)
{
	Locked([&] {
		list->EditCell(Row(3), kKind);
		// The scroll ends the edit and leaves its commit pending. The lock is held until the row
		// is out, so the message cannot be handled in between.
		list->ScrollBy(0, 20);
		list->RemoveItem(rows[3].get());
	});
	rows[3].reset(); // deleted: the pending commit must not reach it
	shown->Idle();
	Locked([&] {
		EXPECT_TRUE(list->calls.empty());
		EXPECT_TRUE(list->CheckInvariants());
	});
}

TEST_F(Editing, TabStepsThroughTheEditableCellsAndRows)
{
	Locked([&] { list->EditCell(Row(3), kName); });
	Key(kTab);
	Locked([&] {
		EXPECT_EQ(Row(3), list->EditedRow());
		EXPECT_EQ(kKind, list->EditedColumn());
	});
	Key(kTab); // past the last column: the next row's first editable one
	Locked([&] {
		EXPECT_EQ(Row(4), list->EditedRow());
		EXPECT_EQ(kName, list->EditedColumn());
	});
	Key(kTab, B_SHIFT_KEY);
	Locked([&] {
		EXPECT_EQ(Row(3), list->EditedRow());
		EXPECT_EQ(kKind, list->EditedColumn());
		// The edit went from row 3 Name to row 3 Kind, to row 4 Name and back to row 3 Kind: three
		// cells left, three commits, though no text was changed.
		EXPECT_EQ(3u, list->calls.size()); // each step committed
	});
}

// ---- hooks that delete things

TEST_F(Editing, AHookThatDeletesTheRowEndsTheEditCleanly)
{
	list->onEdit = [this](TBNListItem* row, int32, const char*) {
		list->RemoveItem(row);
		for (auto& owned : rows) {
			if (owned.get() == row)
				owned.reset();
		}
		return true;
	};
	Locked([&] { list->EditCell(Row(3), kName); });
	Key(kReturn);
	Locked([&] {
		EXPECT_FALSE(list->IsEditing());
		EXPECT_TRUE(list->CheckInvariants());
	});
}

TEST_F(Editing, AHookThatDeletesTheListEndsTheEditCleanly)
{
	// The hook lives in the list it deletes: it reads nothing of its own after.
	list->onEdit = [this](TBNListItem*, int32, const char*) {
		// Deleting the container destroys the list, and with it onEdit and the captured this. The
		// fixture's pointers are therefore cleared first, and the delete works on a local copy.
		BView* doomed = container;
		container = NULL;
		list = NULL;
		doomed->RemoveSelf();
		delete doomed;
		return true;
	};
	Locked([&] { list->EditCell(Row(3), kName); });
	Key(kReturn);
	EXPECT_EQ(nullptr, list);
	Locked([&] { EXPECT_EQ(nullptr, window->FindView("cell editor")); });
}

TEST_F(Editing, AHookThatRefusesAndRemovesTheRowClosesTheField)
{
	// A refusal alone keeps the field open, as an earlier test shows; with its row gone from the
	// list, the field has to close all the same.
	list->onEdit = [this](TBNListItem* row, int32, const char*) {
		list->RemoveItem(row);
		return false;
	};
	Locked([&] { list->EditCell(Row(3), kName); });
	Key(kReturn);
	Locked([&] {
		EXPECT_FALSE(list->IsEditing());
		EXPECT_TRUE(list->CheckInvariants());
	});
}

// ---- a random run

TEST_F(Editing, RandomRunOfEditsAmongScrollsSortsRemovalsAndCollapses)
{
	std::mt19937 random(25);
	for (int step = 0; step < 300; step++) {
		Locked([&] {
			int32 count = list->CountItems();
			switch (random() % 7) {
				case 0:
				case 1:
					if (count > 0) {
						list->EditCell(Row(int32(random() % count)),
							random() % 2 ? kName : kKind);
					}
					break;
				case 2:
					// The draw is unsigned, so it becomes an int before 20 is taken off: 0 to 40
					// gives -20 to 20, and a draw of 5 scrolls by -15 instead of wrapping to a
					// huge number.
					list->ScrollBy(0, float(int(random() % 41) - 20));
					break;
				case 3:
					list->SetSortKey(random() % 2 ? kName : kKind);
					break;
				case 4:
					if (count > 0)
						list->RemoveItem(Row(int32(random() % count)));
					break;
				case 5:
					// An earlier step may have removed the folder from the list; rows still owns
					// it, so the pointer stays valid.
					if (rows[0]->IsExpanded())
						list->Collapse(rows[0].get());
					else
						list->Expand(rows[0].get());
					break;
				case 6:
					if (list->IsEditing() && random() % 2)
						list->EndEdit(true);
					break;
			}
			ASSERT_TRUE(list->CheckInvariants());
			// Whatever the step did, an open field must belong to a row the list still shows and
			// be a child of the list.
			if (list->IsEditing()) {
				ASSERT_GE(list->IndexOf(list->EditedRow()), 0);
				ASSERT_EQ(list, list->EditField()->Parent());
			}
		});
		// Waiting only on every tenth step lets commit messages stay pending while later steps
		// sort, collapse or remove the rows they are meant for.
		if (step % 10 == 0)
			shown->Idle();
	}
}

} // namespace
