// The header's state: SaveState and RestoreState round trips (every column's width,
// visibility and place, the keys with their modes), restoring into a list whose
// columns changed since, a table of damaged states, each applied as far as it is
// valid, and ResetColumns. Every change is checked with CheckInvariants.
#include "TabulonFixtures.h"

#include <Message.h>

#include <math.h>

#include <functional>

#include "InvalidationLog.h"
#include "TBNHeaderState.h"

using namespace tabulon_test;

namespace {

// Creation indexes of the columns of every list here.
const int32 kExpander = 0;
const int32 kIcon = 1;
const int32 kName = 2; // sortable, identifier "name"
const int32 kSize = 3; // sortable, identifier "size"
const int32 kKind = 4; // not sortable, identifier "kind"
const int32 kDate = 5; // sortable, no identifier: saved as "5"
const int32 kColumns = 6;

const float kMinWidth = 20.0f;

struct ColumnSpec {
	const char* label;
	const char* identifier;
	float width;
	uint32 flags;
};

const ColumnSpec kColumnSpecs[kColumns] = {
	{NULL, NULL, 20, TBN_EXPANDER_COLUMN | TBN_STICK_FIRST | TBN_UNMOVABLE},
	{NULL, NULL, 20,
		TBN_PASS_INDENT | TBN_JOIN_RIGHT | TBN_STICK_FIRST | TBN_FIXED_WIDTH
			| TBN_UNMOVABLE},
	{"Name", "name", 100, TBN_SORTABLE | TBN_CLIP_LABEL | TBN_REPORT_WIDTH},
	{"Size", "size", 60, TBN_SORTABLE | TBN_REPORT_WIDTH},
	{"Kind", "kind", 80, 0},
	{"Date", NULL, 70, TBN_SORTABLE},
};

// What the header shows: each column's width and visibility (creation order), the
// display order and the keys, as text so that a failed comparison shows them.
std::string
Describe(Tabulon* list)
{
	std::string text;
	for (int32 i = 0; i < list->CountColumns(); i++) {
		TBNColumn* column = list->ColumnAt(i);
		text += std::to_string(i) + ":" + std::to_string((int)column->Width())
			+ (column->IsShown() ? "" : "h") + " ";
	}
	int32* order = list->DisplayOrder();
	text += "|";
	for (int32 p = 0; p < list->CountColumns(); p++)
		text += " " + std::to_string(order[p]);
	delete[] order;
	std::vector<int32> keys(list->CountColumns());
	std::vector<TBNSortMode> modes(list->CountColumns());
	int32 count = list->Sorting(keys.data(), modes.data());
	text += " |";
	for (int32 k = 0; k < count; k++)
		text +=
			" " + std::to_string(keys[k]) + (modes[k] == TBN_SORT_DESCENDING ? "d" : "a");
	return text;
}

class TabulonStateTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		assembly.reset(new ListAssembly(true));
		for (const ColumnSpec& entry : kColumnSpecs) {
			TBNColumn* column =
				new TBNColumn(entry.label, entry.width, entry.flags, kMinWidth);
			column->SetIdentifier(entry.identifier);
			ASSERT_TRUE(list()->AddColumn(column));
		}
		list()->SetSortFunction(RecordingSort);
		const struct {
			const char* name;
			int size;
			int date;
		} rows[] = {{"a", 3, 1}, {"b", 1, 2}, {"c", 2, 2}, {"d", 1, 1}};
		int name = 0;
		for (const auto& entry : rows) {
			RecordingItem* row = assembly->Row(entry.name);
			row->values[kName] = name++;
			row->values[kSize] = entry.size;
			row->values[kDate] = entry.date;
			ASSERT_TRUE(list()->AddItem(row));
		}
		window.reset(new ShownWindow(*assembly, BRect(0, 0, 599, 199)));
		window->Window()->Lock();
		defaults = Describe(list());
	}

	void TearDown() override
	{
		window->Window()->Unlock();
		window.reset();
		assembly.reset();
	}

	CountingTabulon* list() { return assembly->list; }

	// Widths, a hidden column, a new order and two keys: everything changed.
	void ChangeEverything()
	{
		list()->ColumnAt(kName)->SetWidth(150);
		list()->ColumnAt(kSize)->SetWidth(40);
		list()->ColumnAt(kKind)->SetShown(false);
		const int32 order[kColumns] = {kExpander, kIcon, kDate, kSize, kName, kKind};
		ASSERT_TRUE(list()->SetDisplayOrder(order));
		list()->SetSortKey(kSize);
		list()->ReverseSortMode(kSize);
		list()->AddSortKey(kName);
		ASSERT_TRUE(list()->CheckInvariants());
	}

	// A state saved after ChangeEverything, with the list put back as it was made.
	BMessage ChangedState()
	{
		ChangeEverything();
		BMessage state;
		EXPECT_EQ(list()->SaveState(&state), B_OK);
		changed = Describe(list());
		changedRows = VisibleNames(list());
		list()->ResetColumns();
		list()->SetSortKey(-1);
		EXPECT_EQ(Describe(list()), defaults);
		return state;
	}

	std::unique_ptr<ListAssembly> assembly;
	std::unique_ptr<ShownWindow> window;
	std::string defaults;
	std::string changed;
	std::vector<std::string> changedRows;
};

TEST_F(TabulonStateTest, SavesEveryColumnByIdentifierAndTheKeys)
{
	ChangeEverything();
	BMessage state;
	ASSERT_EQ(list()->SaveState(&state), B_OK);
	EXPECT_EQ(state.what, (uint32)TBN_HEADER_STATE);
	const char* expectedIds[kColumns] = {"0", "1", "name", "size", "kind", "5"};
	const float expectedWidths[kColumns] = {20, 20, 150, 40, 80, 70};
	const int32 expectedPositions[kColumns] = {0, 1, 4, 3, 5, 2};
	for (int32 i = 0; i < kColumns; i++) {
		const char* id;
		float width;
		bool shown;
		int32 position;
		ASSERT_EQ(state.FindString(TBN_STATE_COLUMN_ID, i, &id), B_OK);
		ASSERT_EQ(state.FindFloat(TBN_STATE_COLUMN_WIDTH, i, &width), B_OK);
		ASSERT_EQ(state.FindBool(TBN_STATE_COLUMN_SHOWN, i, &shown), B_OK);
		ASSERT_EQ(state.FindInt32(TBN_STATE_COLUMN_POSITION, i, &position), B_OK);
		EXPECT_STREQ(id, expectedIds[i]);
		EXPECT_EQ(width, expectedWidths[i]) << i;
		EXPECT_EQ(shown, i != kKind) << i;
		EXPECT_EQ(position, expectedPositions[i]) << i;
	}
	const char* key;
	int32 mode;
	ASSERT_EQ(state.FindString(TBN_STATE_KEY_ID, 0, &key), B_OK);
	ASSERT_EQ(state.FindInt32(TBN_STATE_KEY_MODE, 0, &mode), B_OK);
	EXPECT_STREQ(key, "size");
	EXPECT_EQ(mode, TBN_SORT_DESCENDING);
	ASSERT_EQ(state.FindString(TBN_STATE_KEY_ID, 1, &key), B_OK);
	ASSERT_EQ(state.FindInt32(TBN_STATE_KEY_MODE, 1, &mode), B_OK);
	EXPECT_STREQ(key, "name");
	EXPECT_EQ(mode, TBN_SORT_ASCENDING);
	EXPECT_EQ(list()->SaveState(NULL), B_BAD_VALUE);
}

TEST_F(TabulonStateTest, RestoreBringsBackEverythingInOneStep)
{
	BMessage state = ChangedState();
	list()->sortingChanged = 0;
	list()->displayOrderChanged = 0;
	RecordingItem* row = assembly->Find("a");
	row->widthCalls.clear();
	harness::InvalidationLog log;

	ASSERT_EQ(list()->RestoreState(&state), B_OK);

	EXPECT_TRUE(list()->CheckInvariants());
	EXPECT_EQ(Describe(list()), changed);
	EXPECT_EQ(VisibleNames(list()), changedRows);
	// The header label follows the restored width.
	TBNColumn* name = list()->ColumnAt(kName);
	EXPECT_STREQ(name->truncatedLabel, name->label);
	// One report of each kind, and each view repainted whole once.
	EXPECT_EQ(list()->sortingChanged, 1);
	EXPECT_EQ(list()->displayOrderChanged, 1);
	ASSERT_EQ(row->widthCalls.size(), 2u);
	EXPECT_EQ(row->widthCalls[0].column, kName);
	EXPECT_EQ(row->widthCalls[0].width, 150);
	EXPECT_EQ(row->widthCalls[1].column, kSize);
	EXPECT_EQ(row->widthCalls[1].width, 40);
	BRect headerBounds = list()->labelView->Bounds();
	int32 wholeHeader = 0;
	for (const BRect& rect : log.Rects(list()->labelView))
		wholeHeader += rect == headerBounds ? 1 : 0;
	EXPECT_EQ(wholeHeader, 1);
	// The rows are drawn once.
	row->drawn.clear();
	window->Window()->Unlock();
	ASSERT_TRUE(window->Idle());
	window->Window()->Lock();
	int32 nameCells = 0;
	for (const CellCall& call : row->drawn)
		nameCells += call.column == kName ? 1 : 0;
	EXPECT_EQ(nameCells, 1);

	// The same state once more changes nothing and reports nothing.
	log.Clear();
	ASSERT_EQ(list()->RestoreState(&state), B_OK);
	EXPECT_EQ(Describe(list()), changed);
	EXPECT_EQ(list()->sortingChanged, 1);
	EXPECT_TRUE(log.Rects(list()->labelView).empty());
}

// A state read back from bytes with a great many fields before its own and entries
// for columns long gone is restored as the short one is, and in one pass over it:
// a restore that looked each entry up by a scan of the fields would not end.
TEST_F(TabulonStateTest, AStateOfManyFieldsAndEntriesRestoresAsTheShortOne)
{
	const int32 kUnrelatedFields = 200000;
	const int32 kGoneColumns = 40000;
	BMessage state = ChangedState();
	BMessage large(state.what);
	for (int32 f = 0; f < kUnrelatedFields; f++)
		large.AddInt32(("other:" + std::to_string(f)).c_str(), f);
	int32 version = 0;
	ASSERT_EQ(state.FindInt32(TBN_STATE_VERSION, &version), B_OK);
	large.AddInt32(TBN_STATE_VERSION, version);
	int32 saved = 0;
	ASSERT_EQ(state.GetInfo(TBN_STATE_COLUMN_ID, NULL, &saved), B_OK);
	for (int32 e = 0; e < saved + kGoneColumns; e++) {
		const char* name = NULL;
		float width = 50;
		bool shown = true;
		int32 position = e;
		std::string gone = "gone:" + std::to_string(e);
		if (e < saved) {
			state.FindString(TBN_STATE_COLUMN_ID, e, &name);
			state.FindFloat(TBN_STATE_COLUMN_WIDTH, e, &width);
			state.FindBool(TBN_STATE_COLUMN_SHOWN, e, &shown);
			state.FindInt32(TBN_STATE_COLUMN_POSITION, e, &position);
		}
		large.AddString(TBN_STATE_COLUMN_ID, e < saved ? name : gone.c_str());
		large.AddFloat(TBN_STATE_COLUMN_WIDTH, width);
		large.AddBool(TBN_STATE_COLUMN_SHOWN, shown);
		large.AddInt32(TBN_STATE_COLUMN_POSITION, position);
	}
	int32 keys = 0;
	ASSERT_EQ(state.GetInfo(TBN_STATE_KEY_ID, NULL, &keys), B_OK);
	for (int32 k = 0; k < keys; k++) {
		const char* name = NULL;
		int32 mode = 0;
		state.FindString(TBN_STATE_KEY_ID, k, &name);
		state.FindInt32(TBN_STATE_KEY_MODE, k, &mode);
		large.AddString(TBN_STATE_KEY_ID, name);
		large.AddInt32(TBN_STATE_KEY_MODE, mode);
	}
	std::string bytes;
	ASSERT_EQ(large.Flatten(&bytes), B_OK);
	BMessage read;
	ASSERT_EQ(read.Unflatten(bytes.data(), bytes.size()), B_OK);

	ASSERT_EQ(list()->RestoreState(&read), B_OK);

	EXPECT_TRUE(list()->CheckInvariants());
	EXPECT_EQ(Describe(list()), changed);
	EXPECT_EQ(VisibleNames(list()), changedRows);
}

TEST_F(TabulonStateTest, RestoreIntoChangedColumnsAppliesWhatMatches)
{
	BMessage state = ChangedState();

	// The program renamed the "Name" label, took "Kind" away, gave "Date" an
	// identifier of its own and added "Owner" after it.
	TBNColumn* kind = list()->ColumnAt(kKind);
	ASSERT_TRUE(list()->RemoveColumn(kind));
	delete kind;
	TBNColumn* name = list()->ColumnAt(kName);
	delete[] name->label;
	name->label = new char[6];
	strcpy(name->label, "Title");
	list()->ColumnAt(kDate - 1)->SetIdentifier("date");
	TBNColumn* owner = new TBNColumn("Owner", 90, TBN_SORTABLE, kMinWidth);
	owner->SetIdentifier("owner");
	ASSERT_TRUE(list()->AddColumn(owner));
	// Now: expander, icon, name, size, date ("date"), owner.
	ASSERT_EQ(Describe(list()), "0:20 1:20 2:100 3:60 4:70 5:90 | 0 1 2 3 4 5 |");

	ASSERT_EQ(list()->RestoreState(&state), B_OK);

	EXPECT_TRUE(list()->CheckInvariants());
	// "name" and "size" take their widths and their saved order (size before
	// name) in the places the saved columns hold; "date" and "owner" are new to
	// the state and keep width and place; the keys on "size" and "name" apply.
	EXPECT_EQ(Describe(list()), "0:20 1:20 2:150 3:40 4:70 5:90 | 0 1 3 2 4 5 | 3d 2a");
}

// A damaged state: the state ChangedState saves, changed by `damage`; `expected`
// is what the list then shows. Columns whose entry does not count keep their
// display places; the others fill the remaining places in their saved order. The
// list starts from the defaults, which are
// "0:20 1:20 2:100 3:60 4:80 5:70 | 0 1 2 3 4 5 |"
// and would become "0:20 1:20 2:150 3:40 4:80h 5:70 | 0 1 5 3 2 4 | 3d 2a".
struct DamagedState {
	const char* name;
	std::function<void(BMessage*)> damage;
	const char* expected;
};

status_t
AddValue(BMessage* state, const char* field, float value)
{
	return state->AddFloat(field, value);
}

status_t
AddValue(BMessage* state, const char* field, int32 value)
{
	return state->AddInt32(field, value);
}

status_t
AddValue(BMessage* state, const char* field, const char* value)
{
	return state->AddString(field, value);
}

status_t
AddValue(BMessage* state, const char* field, bool value)
{
	return state->AddBool(field, value);
}

// Gives a field of the state new values, of the type they have.
template <typename T>
void
ReplaceValues(BMessage* state, const char* field, const std::vector<T>& values)
{
	state->RemoveName(field);
	for (T value : values)
		ASSERT_EQ(AddValue(state, field, value), B_OK);
}

class TabulonDamagedStateTest : public TabulonStateTest,
								public ::testing::WithParamInterface<DamagedState> { };

TEST_P(TabulonDamagedStateTest, AppliesWhatIsValid)
{
	BMessage state = ChangedState();
	GetParam().damage(&state);

	ASSERT_EQ(list()->RestoreState(&state), B_OK);

	EXPECT_TRUE(list()->CheckInvariants());
	EXPECT_EQ(Describe(list()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(States, TabulonDamagedStateTest,
	::testing::Values(DamagedState {"Undamaged", [](BMessage*) {},
						  "0:20 1:20 2:150 3:40 4:80h 5:70 | 0 1 5 3 2 4 | 3d 2a"},
		DamagedState {"ColumnNoLongerThere",
			[](BMessage* state) {
				ReplaceValues<const char*>(state, TBN_STATE_COLUMN_ID,
					{"0", "1", "gone", "size", "kind", "5"});
			},
			"0:20 1:20 2:100 3:40 4:80h 5:70 | 0 1 2 5 3 4 | 3d 2a"},
		DamagedState {"IdentifierTwice",
			[](BMessage* state) {
				ReplaceValues<const char*>(state, TBN_STATE_COLUMN_ID,
					{"0", "1", "size", "size", "kind", "5"});
			},
			"0:20 1:20 2:100 3:60 4:80h 5:70 | 0 1 2 3 5 4 | 3d 2a"},
		DamagedState {"WidthBelowTheMinimum",
			[](BMessage* state) {
				ReplaceValues<float>(state, TBN_STATE_COLUMN_WIDTH,
					{20, 20, 3, -40, 80, 70});
			},
			"0:20 1:20 2:20 3:20 4:80h 5:70 | 0 1 5 3 2 4 | 3d 2a"},
		DamagedState {"WidthNotANumberOrHuge",
			[](BMessage* state) {
				ReplaceValues<float>(state, TBN_STATE_COLUMN_WIDTH,
					{20, 20, NAN, INFINITY, 1e30f, 70});
			},
			"0:20 1:20 2:100 3:60 4:80h 5:70 | 0 1 5 3 2 4 | 3d 2a"},
		DamagedState {"WidthsOfAnotherType",
			[](BMessage* state) {
				ReplaceValues<int32>(state, TBN_STATE_COLUMN_WIDTH,
					{20, 20, 150, 40, 80, 70});
			},
			"0:20 1:20 2:100 3:60 4:80h 5:70 | 0 1 5 3 2 4 | 3d 2a"},
		DamagedState {"FewerWidthsThanColumns",
			[](BMessage* state) {
				ReplaceValues<float>(state, TBN_STATE_COLUMN_WIDTH, {20, 20, 150});
			},
			"0:20 1:20 2:150 3:60 4:80h 5:70 | 0 1 5 3 2 4 | 3d 2a"},
		DamagedState {"OrderWithARepeat",
			[](BMessage* state) {
				ReplaceValues<int32>(state, TBN_STATE_COLUMN_POSITION,
					{0, 1, 4, 3, 4, 2});
			},
			"0:20 1:20 2:150 3:40 4:80h 5:70 | 0 1 2 3 4 5 | 3d 2a"},
		DamagedState {"OrderOutOfRange",
			[](BMessage* state) {
				ReplaceValues<int32>(state, TBN_STATE_COLUMN_POSITION,
					{0, 1, 4, 3, 6, 2});
			},
			"0:20 1:20 2:150 3:40 4:80h 5:70 | 0 1 2 3 4 5 | 3d 2a"},
		DamagedState {"OrderMissing",
			[](BMessage* state) { state->RemoveName(TBN_STATE_COLUMN_POSITION); },
			"0:20 1:20 2:150 3:40 4:80h 5:70 | 0 1 2 3 4 5 | 3d 2a"},
		DamagedState {"OrderPuttingTheExpanderLast",
			[](BMessage* state) {
				ReplaceValues<int32>(state, TBN_STATE_COLUMN_POSITION,
					{5, 0, 1, 2, 3, 4});
			},
			"0:20 1:20 2:150 3:40 4:80h 5:70 | 0 1 2 3 4 5 | 3d 2a"},
		DamagedState {"EveryColumnHidden",
			[](BMessage* state) {
				ReplaceValues<bool>(state, TBN_STATE_COLUMN_SHOWN,
					{false, false, false, false, false, false});
			},
			"0:20 1:20 2:150 3:40 4:80 5:70 | 0 1 5 3 2 4 | 3d 2a"},
		DamagedState {"KeyOnAColumnThatCannotSort",
			[](BMessage* state) {
				ReplaceValues<const char*>(state, TBN_STATE_KEY_ID, {"kind", "name"});
			},
			"0:20 1:20 2:150 3:40 4:80h 5:70 | 0 1 5 3 2 4 | 2a"},
		DamagedState {"KeyWithoutASortingMode",
			[](BMessage* state) {
				ReplaceValues<int32>(state, TBN_STATE_KEY_MODE, {TBN_SORT_NONE, 7});
			},
			"0:20 1:20 2:150 3:40 4:80h 5:70 | 0 1 5 3 2 4 |"},
		DamagedState {"KeyTwice",
			[](BMessage* state) {
				ReplaceValues<const char*>(state, TBN_STATE_KEY_ID, {"size", "size"});
			},
			"0:20 1:20 2:150 3:40 4:80h 5:70 | 0 1 5 3 2 4 | 3d"},
		DamagedState {"KeyOnAColumnNoLongerThere",
			[](BMessage* state) {
				ReplaceValues<const char*>(state, TBN_STATE_KEY_ID, {"gone", "5"});
			},
			"0:20 1:20 2:150 3:40 4:80h 5:70 | 0 1 5 3 2 4 | 5a"},
		DamagedState {"NoKeys",
			[](BMessage* state) { state->RemoveName(TBN_STATE_KEY_ID); },
			"0:20 1:20 2:150 3:40 4:80h 5:70 | 0 1 5 3 2 4 |"}),
	harness::CaseName());

// Messages that are no header state at all are refused whole.
struct ForeignState {
	const char* name;
	std::function<void(BMessage*)> damage;
	status_t result;
};

class TabulonForeignStateTest : public TabulonStateTest,
								public ::testing::WithParamInterface<ForeignState> { };

TEST_P(TabulonForeignStateTest, IsRefusedAndChangesNothing)
{
	BMessage state = ChangedState();
	GetParam().damage(&state);
	list()->sortingChanged = 0;

	EXPECT_EQ(list()->RestoreState(&state), GetParam().result);

	EXPECT_TRUE(list()->CheckInvariants());
	EXPECT_EQ(Describe(list()), defaults);
	EXPECT_EQ(list()->sortingChanged, 0);
}

INSTANTIATE_TEST_SUITE_P(States, TabulonForeignStateTest,
	::testing::Values(ForeignState {"AnotherWhatCode",
						  [](BMessage* state) { state->what = 'othr'; }, B_BAD_VALUE},
		ForeignState {"NoVersion",
			[](BMessage* state) { state->RemoveName(TBN_STATE_VERSION); }, B_BAD_VALUE},
		ForeignState {"AnEarlierVersion",
			[](BMessage* state) { state->ReplaceInt32(TBN_STATE_VERSION, 0); },
			B_BAD_VALUE},
		ForeignState {"ALaterVersion",
			[](BMessage* state) {
				state->ReplaceInt32(TBN_STATE_VERSION, TBN_HEADER_STATE_VERSION + 1);
			},
			B_UNSUPPORTED},
		ForeignState {"AnEmptyMessage", [](BMessage* state) { *state = BMessage(); },
			B_BAD_VALUE}),
	harness::CaseName());

TEST_F(TabulonStateTest, ANullStateIsRefused)
{
	EXPECT_EQ(list()->RestoreState(NULL), B_BAD_VALUE);
	EXPECT_EQ(Describe(list()), defaults);
}

TEST_F(TabulonStateTest, ResetColumnsGoesBackToHowTheColumnsWereMadeAndKeepsTheKeys)
{
	ChangeEverything();
	list()->displayOrderChanged = 0;

	list()->ResetColumns();

	EXPECT_TRUE(list()->CheckInvariants());
	EXPECT_EQ(Describe(list()), "0:20 1:20 2:100 3:60 4:80 5:70 | 0 1 2 3 4 5 | 3d 2a");
	EXPECT_EQ(list()->displayOrderChanged, 1);
}

TEST_F(TabulonStateTest, AHiddenExpanderColumnIsRestoredShownAndBack)
{
	list()->ColumnAt(kExpander)->SetShown(false);
	BMessage hidden;
	ASSERT_EQ(list()->SaveState(&hidden), B_OK);
	list()->ResetColumns();
	EXPECT_EQ(list()->expanderColumn, kExpander);

	ASSERT_EQ(list()->RestoreState(&hidden), B_OK);

	EXPECT_TRUE(list()->CheckInvariants());
	EXPECT_EQ(list()->expanderColumn, -1);
	EXPECT_FALSE(list()->ColumnAt(kExpander)->IsShown());
}

} // namespace
