// What a user does with a list's rows beyond selecting them, through the real
// event path: activating leaf and folder rows (ItemInvoked and the invocation
// message), the rows' menu by the secondary button and by the keys (its hook, the
// selection it makes and where it opens), copying the selection (the clipboard's
// text for nested rows with hidden and reordered columns) and hooks that delete
// the list or the row under the list's feet.
#include "TabulonFixtures.h"

#include <AppDefs.h>
#include <Clipboard.h>
#include <InterfaceDefs.h>
#include <Looper.h>
#include <MenuItem.h>
#include <PopUpMenu.h>

#include <functional>
#include <mutex>

#include "TBNClipboardText.h"

using namespace tabulon_test;

namespace {

const float kRowHeight = 19;
const int32 kNameColumn = 1;
const int32 kSizeColumn = 2;
const int32 kKindColumn = 3;
// In microseconds: five seconds in all. TearDown polls at a thousandth of it, every 5 ms.
const bigtime_t kCloseTimeout = 5000000;

// A row with a name, a size and a kind.
class TextRow : public RecordingItem {
public:
	TextRow(const char* name, const char* size, const char* kind, uint32 level,
		bool superitem, bool expanded)
		: RecordingItem(name, level, superitem, expanded, kRowHeight),
		  size(size),
		  kind(kind)
	{
	}

	// Columns are numbered as SetUp adds them, so the expander column, 0, falls through to NULL:
	// it has no text at all, unlike the empty size of a folder.
	virtual const char* ColumnText(int32 column)
	{
		switch (column) {
			case kNameColumn:
				return name.c_str();
			case kSizeColumn:
				return size;
			case kKindColumn:
				return kind;
		}
		return NULL;
	}

	// Only the pointers are kept, so the strings must outlive the row; the tests pass literals.
	const char* size;
	const char* kind;
};

// A list whose hooks the test sets.
class HookedTabulon : public Tabulon {
public:
	HookedTabulon(BetterScrollView** container)
		: Tabulon(BRect(0, 0, 299, 199), container, "list", B_FOLLOW_ALL_SIDES,
			B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE, B_MULTIPLE_SELECTION_LIST, true,
			true, true, true, B_NO_BORDER, be_plain_font)
	{
	}

	// The index is recorded before the test's hook runs, because a hook may delete this list.
	// Nothing may touch a member once the hook has returned.
	void ItemInvoked(int32 index) override
	{
		invoked.push_back(index);
		if (onInvoked)
			onInvoked(index);
	}

	// As in ItemInvoked, all recording comes before the hook, which may delete the list and these
	// vectors with it.
	void RowMenuWillOpen(BPopUpMenu* menu, int32 index) override
	{
		// The test keeps each menu, to close it at the end.
		menu->SetAsyncAutoDestruct(false);
		// With the menu's own destruction switched off, this pointer is its owner. A hook that
		// deletes the list must first release it, or the menu dies while the call that passed it
		// in is still running.
		menus.push_back(std::unique_ptr<BPopUpMenu>(menu));
		menuRows.push_back(index);
		if (onMenu)
			onMenu(menu, index);
	}

	std::vector<int32> invoked;
	std::function<void(int32)> onInvoked;
	std::vector<int32> menuRows;
	std::vector<std::unique_ptr<BPopUpMenu>> menus;
	std::function<void(BPopUpMenu*, int32)> onMenu;
};

// A looper that keeps the "index" fields of the messages it receives.
class Inbox : public BLooper {
public:
	Inbox()
		: BLooper("inbox")
	{
	}

	// Runs in the inbox's own thread, so the mutex guards against the test reading at the same
	// time. Each message adds one entry, even one without an "index" field, whose entry is an
	// empty vector; that way a stray message still shows.
	void MessageReceived(BMessage* message) override
	{
		std::vector<int32> indexes;
		int32 index;
		for (int32 n = 0; message->FindInt32("index", n, &index) == B_OK; n++)
			indexes.push_back(index);
		std::lock_guard<std::mutex> lock(fLock);
		fReceived.push_back(indexes);
	}

	// Returns a copy made under the mutex, so the caller can go through it while further messages
	// arrive.
	std::vector<std::vector<int32>> Received()
	{
		std::lock_guard<std::mutex> lock(fLock);
		return fReceived;
	}

private:
	std::mutex fLock;
	std::vector<std::vector<int32>> fReceived;
};

// The arguments of one TextRow, in outline order: a row of level 1 belongs to the last row of
// level 0 before it.
struct TreeRow {
	const char* name;
	const char* size;
	const char* kind;
	uint32 level;
	bool superitem;
	bool expanded;
};

// An open folder with two files, a closed folder with one, and a file.
const TreeRow kTree[] = {
	{"docs", "", "folder", 0, true, true},
	{"a.txt", "12", "text", 1, false, false},
	{"b.txt", "3 400", "text", 1, false, false},
	{"pics", "", "folder", 0, true, false},
	{"c.png", "70", "image", 1, false, false},
	{"readme", "1", "text", 0, false, false},
};

// Shows a HookedTabulon with the rows of kTree in a window and drives it with injected keys and
// clicks. The hooks run in the window's thread, so the test takes the window's lock before it
// reads what they recorded.
class RowActions : public ::testing::Test {
protected:
	void SetUp() override
	{
		list = new HookedTabulon(&container);
		// The order of these calls gives the columns their indexes: the arrows get 0, and Name,
		// Size and Kind get 1, 2 and 3, which kNameColumn, kSizeColumn and kKindColumn rely on.
		list->AddColumn(new TBNColumn(NULL, 20, TBN_EXPANDER_COLUMN, 20));
		list->AddColumn(new TBNColumn("Name", 100, TBN_SORTABLE, 4));
		list->AddColumn(new TBNColumn("Size", 60, TBN_SORTABLE, 4));
		list->AddColumn(new TBNColumn("Kind", 60, TBN_SORTABLE, 4));
		std::vector<TextRow*> supers;
		for (const TreeRow& entry : kTree) {
			rows.push_back(std::unique_ptr<TextRow>(new TextRow(entry.name, entry.size,
				entry.kind, entry.level, entry.superitem, entry.expanded)));
			// Only rows of level 0 go in by AddItem and become possible parents. "a.txt" and
			// "b.txt" therefore go under "docs", and "c.png" under "pics", which is closed, so it
			// starts hidden.
			if (entry.level == 0) {
				list->AddItem(rows.back().get());
				supers.push_back(rows.back().get());
			} else
				list->AddUnder(rows.back().get(), supers.back());
		}
		inbox = new Inbox;
		inbox->Run();
		list->SetInvocationMessage(new BMessage('INVK'));
		list->SetTarget(BMessenger(inbox));
		// Away from the screen's origin, so that window and screen points differ.
		window.reset(new harness::ShownWindow(container, BRect(30, 40, 329, 239)));
		// The pointer is cleared when the window quits, so that TearDown does not reach for the
		// list afterwards.
		window->OnQuit([this] { list = NULL; });
	}

	// The order matters: menus are closed while the list that owns them still exists, their
	// windows get time to go, then the test's window goes, and the inbox last, since it is the
	// target of the list's messages.
	void TearDown() override
	{
		// NULL after a test whose hook deleted the list; its menus went with it or were released.
		if (list != NULL) {
			ASSERT_TRUE(w()->Lock());
			for (const std::unique_ptr<BPopUpMenu>& menu : list->menus)
				menu->Close();
			w()->Unlock();
		}
		// Closing a menu does not mean that its window is gone at once. Each one left is polled
		// until its messenger turns invalid or five seconds have passed, so that the next test
		// does not find it among the shown windows.
		for (const BMessenger& popUp : kit_testing::ShownWindows(B_POP_UP_MENU_WINDOW)) {
			bigtime_t deadline = system_time() + kCloseTimeout;
			while (popUp.IsValid() && system_time() < deadline)
				snooze(kCloseTimeout / 1000);
		}
		window.reset();
		// Quit must be called with the looper locked and deletes the looper itself, so there is no
		// delete here.
		if (inbox->Lock())
			inbox->Quit();
	}

	BWindow* w() const { return window->Window(); }

	// The position among the visible rows, or -1 for a name that is not there, such as "c.png"
	// while "pics" is closed. It takes the window's lock itself; the lock nests, so a caller in
	// the same thread may hold it already.
	int32 IndexOf(const char* name)
	{
		EXPECT_TRUE(w()->Lock());
		int32 index = -1;
		for (int32 i = 0; i < list->CountItems(); i++) {
			if (static_cast<TextRow*>(list->ItemAt(i))->name == name)
				index = i;
		}
		w()->Unlock();
		return index;
	}

	// A window point in the name cell of the row.
	BPoint NameOf(const char* name)
	{
		int32 index = IndexOf(name);
		EXPECT_TRUE(w()->Lock());
		BRect frame = list->ItemFrame(index);
		// The arrows take the first 20 pixels and the name column the next 100, so x = 60 lies
		// well inside the name; 5 pixels down lies inside a row 19 high.
		BPoint point = list->ConvertToWindow(BPoint(60, frame.top + 5));
		w()->Unlock();
		return point;
	}

	void Select(const char* name)
	{
		int32 index = IndexOf(name);
		ASSERT_TRUE(w()->Lock());
		list->Select(index);
		w()->Unlock();
	}

	void DoubleClick(const char* name)
	{
		// The point is worked out once, before the first click, so that both clicks land on the
		// same spot.
		BPoint where = NameOf(name);
		window->Click(where);
		window->Click(where);
	}

	// Function keys all send the same byte, B_FUNCTION_KEY, so `key` carries the code that tells
	// them apart; for other keys it stays 0.
	void Key(const char* bytes, uint32 modifiers = 0, int32 key = 0)
	{
		kit_testing::InjectKey(w(), bytes, modifiers, key);
		ASSERT_TRUE(window->Idle());
	}

	// A press and then a release: the second call reports the pointer at the same place with no
	// button down.
	void SecondaryClick(BPoint where)
	{
		kit_testing::InjectMouse(w(), where, B_SECONDARY_MOUSE_BUTTON);
		kit_testing::InjectMouse(w(), where, 0);
		ASSERT_TRUE(window->Idle());
	}

	// Checks the list's invariants on the way, so each test that asks for the visible rows also
	// checks that the list is still consistent.
	std::vector<std::string> Visible()
	{
		EXPECT_TRUE(w()->Lock());
		EXPECT_TRUE(list->CheckInvariants());
		std::vector<std::string> names = VisibleNames(list);
		w()->Unlock();
		return names;
	}

	// The invocation messages the inbox has, once `count` have come (or five
	// seconds went by); a short wait for none.
	std::vector<std::vector<int32>> Received(size_t count)
	{
		bigtime_t deadline = system_time() + (count > 0 ? kCloseTimeout : 50000);
		while (inbox->Received().size() < count && system_time() < deadline)
			snooze(10000);
		// For a count of 0 the loop above ends at once, as no size is below 0. This pause is the
		// real wait: it gives a message that should not have been sent 50 ms to turn up.
		if (count == 0)
			snooze(50000);
		return inbox->Received();
	}

	// The fixture owns the rows, not the list: RemoveItem in a hook or the deletion of the list
	// leaves them alive. Being declared first, they are also destroyed last.
	std::vector<std::unique_ptr<TextRow>> rows;
	BetterScrollView* container = NULL;
	HookedTabulon* list = NULL;
	Inbox* inbox = NULL;
	std::unique_ptr<harness::ShownWindow> window;
};

// What is visible at the start, after "pics" opens and after "docs" closes. A row's place here is
// its index: "b.txt" is 2, "pics" is 3 and "readme" is 4 in kStart.
const std::vector<std::string> kStart = {"docs", "a.txt", "b.txt", "pics", "readme"};
const std::vector<std::string> kPicsOpen = {"docs", "a.txt", "b.txt", "pics", "c.png",
	"readme"};
const std::vector<std::string> kDocsShut = {"docs", "pics", "readme"};

// #pragma mark - activation

struct ActivationCase {
	const char* name;
	const char* row;
	bool byReturn;
	// Passed to SetListFlags; with TBN_INVOKE_SUPERITEMS a folder is invoked like a leaf instead
	// of being opened or closed.
	uint32 flags;
	bool invoked; // else turned
	std::vector<std::string> visible;
};

const ActivationCase kActivationCases[] = {
	{"DoubleClickInvokesALeaf", "b.txt", false, 0, true, kStart},
	{"ReturnInvokesALeaf", "readme", true, 0, true, kStart},
	{"DoubleClickOpensAClosedFolder", "pics", false, 0, false, kPicsOpen},
	{"ReturnClosesAnOpenFolder", "docs", true, 0, false, kDocsShut},
	{"AFolderIsInvokedWhenAskedByDoubleClick", "pics", false, TBN_INVOKE_SUPERITEMS, true,
		kStart},
	{"AFolderIsInvokedWhenAskedByReturn", "docs", true, TBN_INVOKE_SUPERITEMS, true,
		kStart},
};

class Activation : public RowActions,
				   public ::testing::WithParamInterface<ActivationCase> { };

TEST_P(Activation, InvokesLeavesAndTurnsFolders)
{
	const ActivationCase& c = GetParam();
	ASSERT_TRUE(w()->Lock());
	list->SetListFlags(c.flags);
	w()->Unlock();
	// Taken before the activation, which may open or close a folder and so move the rows below it.
	int32 index = IndexOf(c.row);
	if (c.byReturn) {
		Select(c.row);
		const char ret[] = {B_RETURN, 0};
		Key(ret);
	} else
		DoubleClick(c.row);
	EXPECT_EQ(c.visible, Visible());
	ASSERT_TRUE(w()->Lock());
	// Copied under the lock, so that the checks below can run without it while the window's thread
	// goes on.
	std::vector<int32> invoked = list->invoked;
	w()->Unlock();
	if (c.invoked) {
		EXPECT_EQ(std::vector<int32> {index}, invoked);
		// The hook and the message must agree: for "b.txt" the hook gets 2 and a single message
		// arrives whose only "index" is 2.
		EXPECT_EQ((std::vector<std::vector<int32>> {{index}}), Received(1));
	} else {
		EXPECT_TRUE(invoked.empty());
		// Turning a folder must neither call the hook nor send a message, which only a wait can
		// show.
		EXPECT_TRUE(Received(0).empty());
	}
}

INSTANTIATE_TEST_SUITE_P(Rows, Activation, ::testing::ValuesIn(kActivationCases),
	harness::CaseName());

TEST_F(RowActions, AnInvokedHookThatDeletesTheListEndsTheActivation)
{
	list->onInvoked = [this](int32) {
		// The hook is the list's: what it needs is copied out before the list,
		// and the hook with it, goes. The container's deletion takes the list.
		BetterScrollView* doomed = container;
		// Cleared before the deletion, because the captured `this` dies with the hook. From here
		// on only the local `doomed` is used. TearDown sees the NULL and leaves the list alone.
		list = NULL;
		// A view must be out of its window before it is deleted.
		doomed->RemoveSelf();
		delete doomed;
	};
	DoubleClick("a.txt");
	EXPECT_TRUE(Received(0).empty());
}

TEST_F(RowActions, AnInvokedHookThatRemovesTheRowSendsNothing)
{
	// The row leaves the list but is not destroyed, since the fixture owns it. Its index, 4, no
	// longer names a row when the hook returns, so no message may carry it.
	list->onInvoked = [this](int32 index) { list->RemoveItem(list->ItemAt(index)); };
	Select("readme");
	const char ret[] = {B_RETURN, 0};
	Key(ret);
	EXPECT_TRUE(Received(0).empty());
	EXPECT_EQ((std::vector<std::string> {"docs", "a.txt", "b.txt", "pics"}), Visible());
}

// #pragma mark - the rows' menu

TEST_F(RowActions, ASecondaryPressSelectsTheRowAndOpensItsMenuAtThePointer)
{
	// The hook has to add an item, because a menu left empty is not shown.
	list->onMenu = [](BPopUpMenu* menu, int32) {
		menu->AddItem(new BMenuItem("Open", new BMessage('OPEN')));
	};
	Select("a.txt");
	BPoint where = NameOf("readme");
	SecondaryClick(where);
	ASSERT_TRUE(w()->Lock());
	EXPECT_EQ(std::vector<int32> {5 - 1}, list->menuRows);
	// "readme" is visible row 4. It replaces "a.txt" as the only selected row, so asking for a
	// second one gives -1.
	EXPECT_EQ(4, list->CurrentSelection(0));
	EXPECT_EQ(-1, list->CurrentSelection(1));
	ASSERT_EQ(1u, list->menus.size());
	BPopUpMenu* menu = list->menus[0].get();
	EXPECT_TRUE(menu->IsOpen());
	BPoint screen = w()->ConvertToScreen(where);
	// MenuFrame is in screen coordinates, hence the conversion of the window point that was
	// clicked.
	EXPECT_EQ(screen, menu->MenuFrame().LeftTop());
	w()->Unlock();
}

TEST_F(RowActions, ASecondaryPressOnASelectedRowKeepsTheSelection)
{
	Select("a.txt");
	ASSERT_TRUE(w()->Lock());
	// IndexOf locks the window again while this thread holds it, which is fine because the lock
	// nests. The `true` extends the selection, so rows 1 and 2 are both selected.
	list->Select(IndexOf("b.txt"), true);
	w()->Unlock();
	SecondaryClick(NameOf("b.txt"));
	ASSERT_TRUE(w()->Lock());
	// The press landed on one of two selected rows, so both stay selected, while the hook gets
	// only the row under the pointer, 2.
	EXPECT_EQ(1, list->CurrentSelection(0));
	EXPECT_EQ(2, list->CurrentSelection(1));
	EXPECT_EQ(std::vector<int32> {2}, list->menuRows);
	// The hook added nothing: no menu is shown.
	ASSERT_EQ(1u, list->menus.size());
	EXPECT_FALSE(list->menus[0]->IsOpen());
	w()->Unlock();
	EXPECT_TRUE(kit_testing::ShownWindows(B_POP_UP_MENU_WINDOW).empty());
}

// One key press with "b.txt" selected; `opens` tells whether the menu's hook should run at all.
struct MenuKeyCase {
	const char* name;
	uint32 modifiers;
	int32 key;
	bool opens;
};

const MenuKeyCase kMenuKeyCases[] = {
	{"ShiftF10", B_SHIFT_KEY, B_F10_KEY, true},
	{"TheContextMenuKey", 0, B_CONTEXT_MENU_KEY, true},
	{"F10AloneDoesNot", 0, B_F10_KEY, false},
	{"ShiftF9DoesNot", B_SHIFT_KEY, B_F9_KEY, false},
};

class RowMenuKeys : public RowActions,
					public ::testing::WithParamInterface<MenuKeyCase> { };

TEST_P(RowMenuKeys, OpenTheCurrentRowsMenuBelowIt)
{
	const MenuKeyCase& c = GetParam();
	list->onMenu = [](BPopUpMenu* menu, int32) {
		menu->AddItem(new BMenuItem("Open", new BMessage('OPEN')));
	};
	Select("b.txt");
	const char function[] = {B_FUNCTION_KEY, 0};
	Key(function, c.modifiers, c.key);
	ASSERT_TRUE(w()->Lock());
	// For a key that opens nothing, even the hook must not have been called, so no menu was ever
	// handed over.
	if (!c.opens) {
		EXPECT_TRUE(list->menus.empty());
		w()->Unlock();
		return;
	}
	EXPECT_EQ(std::vector<int32> {2}, list->menuRows);
	ASSERT_EQ(1u, list->menus.size());
	BRect row = list->ItemFrame(2);
	// There is no pointer position to use for a key, so the menu hangs from the row's bottom edge,
	// kRowMenuKeyInset in from its left. The point goes from list to window to screen coordinates.
	BPoint expected = w()->ConvertToScreen(
		list->ConvertToWindow(BPoint(row.left + Tabulon::kRowMenuKeyInset, row.bottom)));
	EXPECT_EQ(expected, list->menus[0]->MenuFrame().LeftTop());
	w()->Unlock();
}

INSTANTIATE_TEST_SUITE_P(Keys, RowMenuKeys, ::testing::ValuesIn(kMenuKeyCases),
	harness::CaseName());

// Two hooks in turn on the same list. The first removes "readme", so the second clicks "pics",
// which is still there; the second leaves no list for later steps.
TEST_F(RowActions, AMenuHookThatDeletesTheListOrTheRowOpensNothing)
{
	list->onMenu = [this](BPopUpMenu* menu, int32 index) {
		menu->AddItem(new BMenuItem("Open", new BMessage('OPEN')));
		list->RemoveItem(list->ItemAt(index));
	};
	SecondaryClick(NameOf("readme"));
	EXPECT_TRUE(kit_testing::ShownWindows(B_POP_UP_MENU_WINDOW).empty());

	// The hook that deletes the list keeps no menu: the test's own list of them
	// goes with the list.
	list->onMenu = [this](BPopUpMenu* menu, int32) {
		menu->AddItem(new BMenuItem("Open", new BMessage('OPEN')));
		// Takes the menu from the list's vector, which would otherwise delete it along with the
		// list; the next line lets it destroy itself again.
		list->menus.back().release();
		menu->SetAsyncAutoDestruct(true);
		BetterScrollView* doomed = container;
		list = NULL;
		doomed->RemoveSelf();
		delete doomed;
	};
	SecondaryClick(NameOf("pics"));
	EXPECT_TRUE(kit_testing::ShownWindows(B_POP_UP_MENU_WINDOW).empty());
}

// #pragma mark - copying

// The clipboard's text now.
std::string
ClipboardText()
{
	EXPECT_TRUE(be_clipboard->Lock());
	const void* data = NULL;
	ssize_t length = 0;
	std::string text;
	// The text comes with a length and need not end in a zero byte, and it belongs to the
	// clipboard's message, so it is copied before the unlock. Without any text the result is the
	// empty string.
	if (be_clipboard->Data()->FindData("text/plain", B_MIME_TYPE, &data, &length) == B_OK)
		text.assign(static_cast<const char*>(data), size_t(length));
	be_clipboard->Unlock();
	return text;
}

struct CopyCase {
	const char* name;
	// Names of visible rows, added to the selection one after another.
	std::vector<const char*> selected;
	std::vector<int32> order; // the display order; empty: as added
	int32 hidden; // a column hidden, or -1
	const char* text;
};

// A row of level 1 starts with one tab, then come its fields with tabs between them. "docs" has an
// empty size, which leaves two tabs before "folder". The arrows' column holds no text and adds no
// field. In the order {0, 3, 2, 1} the indent still comes first: "a.txt" gives a tab, then "text",
// "12" and "a.txt".
const CopyCase kCopyCases[] = {
	{"NestedRowsAreIndentedByTabs", {"docs", "b.txt", "readme"}, {}, -1,
		"docs\t\tfolder\n\tb.txt\t3 400\ttext\nreadme\t1\ttext\n"},
	{"AHiddenColumnTakesNoPart", {"a.txt", "b.txt"}, {}, kSizeColumn,
		"\ta.txt\ttext\n\tb.txt\ttext\n"},
	{"ColumnsComeInDisplayOrder", {"a.txt", "readme"}, {0, 3, 2, 1}, -1,
		"\ttext\t12\ta.txt\ntext\t1\treadme\n"},
};

class Copying : public RowActions, public ::testing::WithParamInterface<CopyCase> { };

TEST_P(Copying, PutsTheSelectedRowsOnTheClipboard)
{
	const CopyCase& c = GetParam();
	ASSERT_TRUE(w()->Lock());
	if (!c.order.empty()) {
		// The list is handed a bare pointer without a length, so a case must name all four
		// columns, as {0, 3, 2, 1} does.
		ASSERT_TRUE(list->SetDisplayOrder(c.order.data()));
	}
	if (c.hidden >= 0)
		list->ColumnAt(c.hidden)->SetShown(false);
	list->DeselectAll();
	w()->Unlock();
	// Each row extends the selection, which is why it was emptied first. The lock is taken anew
	// for every row, as IndexOf does its own locking.
	for (const char* name : c.selected) {
		int32 index = IndexOf(name);
		ASSERT_TRUE(w()->Lock());
		list->Select(index, true);
		w()->Unlock();
	}
	Key("c", B_CONTROL_KEY);
	EXPECT_EQ(c.text, ClipboardText());
}

INSTANTIATE_TEST_SUITE_P(Rows, Copying, ::testing::ValuesIn(kCopyCases),
	harness::CaseName());

TEST_F(RowActions, CopyingNothingLeavesTheClipboard)
{
	ASSERT_TRUE(be_clipboard->Lock());
	// The usual order for the clipboard: lock, clear the old data, add the new, commit, unlock.
	// The text "kept" is there so that an unwanted copy would show as a change.
	be_clipboard->Clear();
	be_clipboard->Data()->AddData("text/plain", B_MIME_TYPE, "kept", 4);
	be_clipboard->Commit();
	be_clipboard->Unlock();
	ASSERT_TRUE(w()->Lock());
	list->DeselectAll();
	EXPECT_FALSE(list->CopySelection());
	w()->Unlock();
	EXPECT_EQ("kept", ClipboardText());
}

// Calls TBNClipboardText::Make directly, without a list. A tab, a line feed and a carriage return
// inside a text each become one space, as they would otherwise split a field or a row. The first
// row has no size but keeps its empty field, because the second row has one; the second row's
// level of 2 gives it two tabs in front.
TEST(ClipboardTextTest, BreaksInATextBecomeSpacesAndEmptyFieldsStay)
{
	TBNColumn arrows(NULL, 20, TBN_EXPANDER_COLUMN, 20);
	TBNColumn name("Name", 100, 0, 4);
	TBNColumn size("Size", 60, 0, 4);
	TBNColumn kind("Kind", 60, 0, 4);
	BList columns;
	for (TBNColumn* column : {&arrows, &name, &size, &kind})
		columns.AddItem(column);
	// No row has a kind, nor anything in the arrows' column: neither takes part.
	TextRow broken("two\tparts\nand\rlines", NULL, NULL, 0, false, false);
	TextRow nested("plain", "7", NULL, 2, false, false);
	EXPECT_EQ("two parts and lines\t\n\t\tplain\t7\n",
		TBNClipboardText::Make({&broken, &nested}, columns, columns));
	EXPECT_EQ("", TBNClipboardText::Make({}, columns, columns));
}

} // namespace
