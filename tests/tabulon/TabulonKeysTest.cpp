// The keyboard on a focused list and the mouse on its rows, through the real event
// path: the outline's keys on closed, open and nested rows; typing to find a row,
// with the pause that starts a new prefix; double clicks on folders; command-clicks
// on arrows.
#include "TabulonFixtures.h"

#include <AppDefs.h>
#include <InterfaceDefs.h>
#include <Message.h>

#include "engines/TBNTypeAhead.h"

using namespace tabulon_test;

namespace {

typedef std::vector<std::string> Names;

const float kRowHeight = 19;
const int32 kNameColumn = 1;
const int32 kNoteColumn = 2;

// A recording row that tells its name in the name column and a note in the next.
class TextRow : public RecordingItem {
public:
	TextRow(const char* name, const char* note, uint32 level, bool superitem,
		bool expanded)
		: RecordingItem(name, level, superitem, expanded, kRowHeight),
		  note(note)
	{
	}

	virtual const char* ColumnText(int32 columnIndex)
	{
		if (columnIndex == kNameColumn)
			return name.c_str();
		if (columnIndex == kNoteColumn)
			return note.c_str();
		return NULL;
	}

	std::string note;
};

struct TreeRow {
	const char* name;
	const char* note;
	uint32 level;
	bool superitem;
	bool expanded;
};

// A closed folder with a row in it, an open folder holding a closed folder and a
// row, and plain rows around them.
const TreeRow kTree[] = {
	{"alpha", "zeta", 0, false, false}, {"box", "yak", 0, true, false},
	{"bolt", "xenon", 1, false, false}, {"crate", "walrus", 0, true, true},
	{"cup", "vole", 1, true, false}, {"cork", "urchin", 2, false, false},
	{"cone", "tapir", 1, false, false}, {"delta", "swan", 0, false, false},
	{"\xc3\xa9lan", "raven", 0, false, false}, // "élan"
};

int
CompareNotes(const TBNListItem* first, const TBNListItem* second, int32 column)
{
	const TextRow* a = static_cast<const TextRow*>(first);
	const TextRow* b = static_cast<const TextRow*>(second);
	const std::string& x = column == kNoteColumn ? a->note : a->name;
	const std::string& y = column == kNoteColumn ? b->note : b->name;
	return x.compare(y);
}

// The tree in a shown, focused list with the expander, a name and a note column.
class TabulonKeys : public testing::Test {
protected:
	TabulonKeys()
		: assembly(true)
	{
		list = assembly.list;
		list->AddColumn(new TBNColumn(NULL, 20, TBN_EXPANDER_COLUMN, 20));
		list->AddColumn(new TBNColumn("Name", 120, TBN_SORTABLE, 4));
		list->AddColumn(new TBNColumn("Note", 100, TBN_SORTABLE, 4));
		for (const TreeRow& entry : kTree) {
			rows.push_back(std::unique_ptr<TextRow>(new TextRow(entry.name, entry.note,
				entry.level, entry.superitem, entry.expanded)));
			list->AddItem(rows.back().get());
		}
		window.reset(new ShownWindow(assembly));
		w = window->Window();
		if (w->Lock()) {
			list->MakeFocus(true);
			w->Unlock();
		}
	}

	TextRow* Row(const std::string& name)
	{
		for (const std::unique_ptr<TextRow>& row : rows) {
			if (row->name == name)
				return row.get();
		}
		return NULL;
	}

	void Select(const char* name)
	{
		ASSERT_TRUE(w->Lock());
		list->Select(list->IndexOf(Row(name)));
		w->Unlock();
	}

	// The name of the selected row, "" when none is.
	std::string Selected()
	{
		EXPECT_TRUE(w->Lock());
		int32 index = list->CurrentSelection();
		std::string name =
			index >= 0 ? static_cast<RecordingItem*>(list->ItemAt(index))->name : "";
		w->Unlock();
		return name;
	}

	Names Visible()
	{
		EXPECT_TRUE(w->Lock());
		EXPECT_TRUE(list->CheckInvariants());
		Names names = VisibleNames(list);
		w->Unlock();
		return names;
	}

	void Key(const char* bytes, uint32 modifiers = 0)
	{
		kit_testing::InjectKey(w, bytes, modifiers);
		ASSERT_TRUE(window->Idle());
	}

	// A key pressed at a chosen time, as the display's report carries it, so that
	// the pause between keys needs no waiting.
	void KeyAt(const char* bytes, bigtime_t when)
	{
		BMessage message(B_KEY_DOWN);
		message.AddString("bytes", bytes);
		message.AddInt32("key", 0);
		message.AddInt32("modifiers", 0);
		message.AddInt64("when", when);
		ASSERT_EQ(B_OK, w->PostMessage(&message));
		ASSERT_TRUE(window->Idle());
	}

	// A point in window coordinates inside the named row: its name cell, or its
	// arrow.
	BPoint NameOf(const char* name)
	{
		EXPECT_TRUE(w->Lock());
		BRect frame = list->ItemFrame(list->IndexOf(Row(name)));
		BPoint point = list->ConvertToWindow(BPoint(60, frame.top + 5));
		w->Unlock();
		return point;
	}

	BPoint ArrowOf(const char* name)
	{
		EXPECT_TRUE(w->Lock());
		BRect button = Row(name)->expanderButtonRect;
		BPoint point = list->ConvertToWindow(BPoint(button.left + 5, button.top + 5));
		w->Unlock();
		return point;
	}

	// Declared first, so that the rows outlive the list.
	std::vector<std::unique_ptr<TextRow>> rows;
	ListAssembly assembly;
	Tabulon* list;
	std::unique_ptr<ShownWindow> window;
	BWindow* w;
};

const Names kStartRows = {"alpha", "box", "crate", "cup", "cone", "delta", "\xc3\xa9lan"};

// #pragma mark - the outline's keys

struct KeyCase {
	const char* name;
	const char* start; // the selected row before the key
	const char* key;
	const char* selected; // after it
	Names visible;
};

const char kRight[] = {B_RIGHT_ARROW, 0};
const char kLeft[] = {B_LEFT_ARROW, 0};
const char kUp[] = {B_UP_ARROW, 0};
const char kDown[] = {B_DOWN_ARROW, 0};
const char kReturn[] = {B_RETURN, 0};

const Names kBoxOpen = {"alpha", "box", "bolt", "crate", "cup", "cone", "delta",
	"\xc3\xa9lan"};
const Names kCrateShut = {"alpha", "box", "crate", "delta", "\xc3\xa9lan"};
const Names kCupOpen = {"alpha", "box", "crate", "cup", "cork", "cone", "delta",
	"\xc3\xa9lan"};

class TabulonOutlineKeys : public TabulonKeys,
						   public testing::WithParamInterface<KeyCase> { };

TEST_P(TabulonOutlineKeys, ActOnTheSelectedRow)
{
	const KeyCase& c = GetParam();
	Select(c.start);
	Key(c.key);
	EXPECT_EQ(c.selected, Selected());
	EXPECT_EQ(c.visible, Visible());
}

const KeyCase kKeyCases[] = {
	{"RightOpensAClosedFolder", "box", kRight, "box", kBoxOpen},
	{"RightOnAnOpenFolderMovesToItsFirstRow", "crate", kRight, "cup", kStartRows},
	{"RightOnANestedClosedFolderOpensIt", "cup", kRight, "cup", kCupOpen},
	{"RightOnAPlainRowDoesNothing", "alpha", kRight, "alpha", kStartRows},
	{"LeftClosesAnOpenFolder", "crate", kLeft, "crate", kCrateShut},
	{"LeftOnANestedRowMovesToItsFolder", "cone", kLeft, "crate", kStartRows},
	{"LeftOnANestedClosedFolderMovesToItsFolder", "cup", kLeft, "crate", kStartRows},
	{"LeftOnATopClosedFolderDoesNothing", "box", kLeft, "box", kStartRows},
	{"LeftOnATopPlainRowDoesNothing", "alpha", kLeft, "alpha", kStartRows},
	{"PlusOpensAClosedFolder", "box", "+", "box", kBoxOpen},
	{"PlusOnAnOpenFolderDoesNothing", "crate", "+", "crate", kStartRows},
	{"MinusClosesAnOpenFolder", "crate", "-", "crate", kCrateShut},
	{"MinusOnAClosedFolderDoesNothing", "box", "-", "box", kStartRows},
	{"StarOpensTheWholeSubtree", "crate", "*", "crate", kCupOpen},
	{"StarOnAClosedFolderOpensItAndItsFolders", "box", "*", "box", kBoxOpen},
	{"ReturnOpensAClosedFolder", "box", kReturn, "box", kBoxOpen},
	{"ReturnClosesAnOpenFolder", "crate", kReturn, "crate", kCrateShut},
	{"ReturnOnAPlainRowDoesNothing", "delta", kReturn, "delta", kStartRows},
	{"DownMovesToTheNextRow", "box", kDown, "crate", kStartRows},
	{"UpMovesToTheRowAbove", "cup", kUp, "crate", kStartRows},
};

INSTANTIATE_TEST_SUITE_P(Keys, TabulonOutlineKeys, testing::ValuesIn(kKeyCases),
	harness::CaseName());

// Letters pressed with control are a program's shortcuts: they neither move the
// selection as the moving keys whose ASCII codes they share would, nor turn a
// folder, nor type a prefix.
struct ControlCase {
	const char* name;
	const char* key;
	uint32 modifiers;
};

const ControlCase kControlCases[] = {
	{"ControlAIsNotHome", "a", B_CONTROL_KEY},
	{"ControlDIsNotEnd", "d", B_CONTROL_KEY},
	{"ControlJIsNotReturn", "j", B_CONTROL_KEY},
	{"ControlKIsNotPageUp", "k", B_CONTROL_KEY},
	{"ControlLIsNotPageDown", "l", B_CONTROL_KEY},
	{"ControlEIsNotInsert", "e", B_CONTROL_KEY},
	{"ControlShiftCIsNoPrefix", "C", B_CONTROL_KEY | B_SHIFT_KEY},
	{"CommandCIsNoPrefix", "c", B_COMMAND_KEY},
	{"ControlPlusLeavesTheFolder", "+", B_CONTROL_KEY},
};

class TabulonControlKeys : public TabulonKeys,
						   public testing::WithParamInterface<ControlCase> { };

TEST_P(TabulonControlKeys, LeaveTheSelectionAndTheOutline)
{
	Select("crate");
	Key(GetParam().key, GetParam().modifiers);
	EXPECT_EQ("crate", Selected());
	EXPECT_EQ(kStartRows, Visible());
}

INSTANTIATE_TEST_SUITE_P(Keys, TabulonControlKeys, testing::ValuesIn(kControlCases),
	harness::CaseName());

TEST_F(TabulonKeys, PlusAndStarOnAPlainRowLeaveItPlain)
{
	Select("alpha");
	Key("+");
	Key("*");
	EXPECT_FALSE(Row("alpha")->isSuperItem);
	EXPECT_FALSE(Row("alpha")->IsExpanded());
	EXPECT_EQ(kStartRows, Visible());
}

TEST_F(TabulonKeys, OutlineKeysWithoutASelectionChangeNothing)
{
	for (const char* key : {kRight, kLeft, "+", "-", "*", kReturn})
		Key(key);
	EXPECT_EQ("", Selected());
	EXPECT_EQ(kStartRows, Visible());
}

// #pragma mark - typing to find a row

struct TypedKey {
	const char* bytes;
	bigtime_t when; // microseconds after the first key
	const char* selected;
};

TEST_F(TabulonKeys, TypedLettersSelectTheNextRowThatBeginsWithThem)
{
	const bigtime_t start = system_time();
	const bigtime_t soon = TBNTypeAhead::kPause / 10;
	const bigtime_t later = TBNTypeAhead::kPause + 1;
	const TypedKey steps[] = {
		// Nothing selected: the search starts at the top.
		{"c", 0, "crate"},
		// A longer prefix may keep the selected row; here it moves on.
		{"o", soon, "cone"},
		// After the pause a new prefix looks past the selected row, wrapping.
		{"c", soon + later, "crate"},
		// One letter again and again steps through the rows that begin with it.
		{"c", 2 * soon + later, "cup"},
		{"C", 3 * soon + later, "cone"},
		// Letter case does not matter.
		{"D", 3 * soon + 2 * later, "delta"},
		// Nothing begins with "dx": the selection stays.
		{"x", 4 * soon + 2 * later, "delta"},
		// A capital with an accent finds its small letter in UTF-8.
		{"\xc3\x89", 4 * soon + 3 * later, "\xc3\xa9lan"},
		// A row hidden in a closed folder is not found: "bol" keeps "box".
		{"b", 4 * soon + 4 * later, "box"},
		{"o", 5 * soon + 4 * later, "box"},
		{"l", 6 * soon + 4 * later, "box"},
	};
	for (const TypedKey& step : steps) {
		SCOPED_TRACE(std::string("typing ") + step.bytes);
		KeyAt(step.bytes, start + step.when);
		EXPECT_EQ(step.selected, Selected());
	}
	EXPECT_EQ(kStartRows, Visible());
}

TEST_F(TabulonKeys, TypingMatchesTheSortKeyColumn)
{
	ASSERT_TRUE(w->Lock());
	list->SetSortFunction(CompareNotes);
	list->SetSortKey(kNoteColumn);
	w->Unlock();
	const bigtime_t start = system_time();
	KeyAt("v", start);
	EXPECT_EQ("cup", Selected());
	KeyAt("w", start + TBNTypeAhead::kPause + 1);
	EXPECT_EQ("crate", Selected());
	// The names take no part while the notes are the key.
	KeyAt("a", start + 2 * (TBNTypeAhead::kPause + 1));
	EXPECT_EQ("crate", Selected());
}

TEST_F(TabulonKeys, ASpaceOnlyContinuesAPrefixAndOtherKeysEndIt)
{
	Select("delta");
	const bigtime_t start = system_time();
	// A leading space is no search: the selection stays.
	KeyAt(" ", start);
	EXPECT_EQ("delta", Selected());
	KeyAt("c", start + 1);
	EXPECT_EQ("crate", Selected());
	// Any other key ends the prefix at once: "o" is a new search.
	KeyAt(kDown, start + 2);
	EXPECT_EQ("cup", Selected());
	KeyAt("c", start + 3);
	EXPECT_EQ("cone", Selected());
}

TEST_F(TabulonKeys, RowsWithoutTextTakeNoPart)
{
	// The expander column is first, but its rows tell no text there.
	const bigtime_t start = system_time();
	KeyAt("a", start);
	EXPECT_EQ("alpha", Selected());
	ASSERT_TRUE(w->Lock());
	list->ColumnAt(kNameColumn)->SetShown(false);
	w->Unlock();
	// Without the names the first column with text is the notes.
	KeyAt("t", start + TBNTypeAhead::kPause + 1);
	EXPECT_EQ("cone", Selected());
}

// #pragma mark - the mouse on rows

TEST_F(TabulonKeys, ADoubleClickOnAFolderTurnsItAndOneClickSelects)
{
	window->Click(NameOf("box"));
	EXPECT_EQ("box", Selected());
	EXPECT_EQ(kStartRows, Visible());
	window->Click(NameOf("box"));
	EXPECT_EQ(kBoxOpen, Visible());

	// Elsewhere a double click starts afresh; on an open folder it closes it.
	window->Click(NameOf("crate"));
	window->Click(NameOf("crate"));
	EXPECT_EQ("crate", Selected());
	EXPECT_EQ(Names({"alpha", "box", "bolt", "crate", "delta", "\xc3\xa9lan"}),
		Visible());

	// On a plain row it only selects.
	window->Click(NameOf("delta"));
	window->Click(NameOf("delta"));
	EXPECT_EQ("delta", Selected());
	EXPECT_FALSE(Row("delta")->isSuperItem);
}

TEST_F(TabulonKeys, ACommandClickOnAnArrowTurnsTheWholeSubtree)
{
	window->Click(ArrowOf("crate"), B_COMMAND_KEY);
	EXPECT_FALSE(Row("crate")->IsExpanded());
	EXPECT_FALSE(Row("cup")->IsExpanded());
	EXPECT_EQ(kCrateShut, Visible());
	EXPECT_EQ("", Selected());

	window->Click(ArrowOf("crate"), B_COMMAND_KEY);
	EXPECT_TRUE(Row("crate")->IsExpanded());
	EXPECT_TRUE(Row("cup")->IsExpanded());
	EXPECT_EQ(kCupOpen, Visible());

	// Without command only the row turns.
	window->Click(ArrowOf("box"));
	EXPECT_TRUE(Row("box")->IsExpanded());
	window->Click(ArrowOf("crate"));
	EXPECT_FALSE(Row("crate")->IsExpanded());
	EXPECT_TRUE(Row("cup")->IsExpanded());
	EXPECT_EQ("", Selected());
}

} // namespace
