// The column registry of the list: the layout pass, adding and removing columns with
// their rejections and the upkeep of expanderColumn, the display order, and the two
// row hooks for column geometry.
#include "TabulonFixtures.h"

#include <math.h>

using namespace tabulon_test;

namespace {

// A width for the expander column; its constructor makes it 20 whatever is asked.
const float kExpanderWidth = 20.0f;

// What a test asks of one column, written in the tables as {width, flags}. The laid out width can
// differ, since the layout holds a width at kTBNMaxColumnWidth.
struct ColumnSpec {
	float width;
	uint32 flags;
};

// Adds the columns one at a time and returns them in creation order, so an index into the result
// is also the column's creation index. A refused column is reported but still returned, because
// ASSERT_TRUE cannot be used in a function that returns a value.
std::vector<TBNColumn*>
AddColumns(Tabulon* list, const std::vector<ColumnSpec>& specs)
{
	std::vector<TBNColumn*> added;
	for (const ColumnSpec& entry : specs) {
		TBNColumn* column = new TBNColumn("c", entry.width, entry.flags, 4.0f);
		EXPECT_TRUE(list->AddColumn(column));
		added.push_back(column);
	}
	return added;
}

// Columns labelled "old", one per flag word.
void
AddColumnsWithFlags(Tabulon* list, const std::vector<uint32>& flags)
{
	for (uint32 word : flags)
		EXPECT_TRUE(list->AddColumn(new TBNColumn("old", 30, word, 4)));
}

// Copies the labels out so that two moments can be compared by value. With the existing columns
// all labelled "old", an equal result means the same number of columns and no "new" one among
// them.
std::vector<std::string>
Labels(const BList& columns)
{
	std::vector<std::string> labels;
	for (int32 i = 0; i < columns.CountItems(); i++) {
		// A std::string must not be built from a null pointer, so a column without a label counts
		// as "".
		const char* label = static_cast<TBNColumn*>(columns.ItemAt(i))->GetLabel();
		labels.push_back(label != NULL ? label : "");
	}
	return labels;
}

// #pragma mark - the layout pass

// What the layout pass gives one column; a hidden column keeps what it had.
struct Placement {
	// Both ends belong to the column: end is begin plus the width, and the next shown column
	// begins one pixel further on. Widths 20 and 30 give 0 to 20 and 21 to 51.
	float begin;
	float end;
	bool pushed;
};

// Marks a position that the pass must leave alone. NaN is unequal even to itself, so the test has
// to look for it with isnan and not with ==.
const float kKept = NAN;

// One set of columns with the places the pass should give them. The field right is the end of the
// last shown column in display order, and 0 when none is shown.
struct LayoutCase {
	const char* name;
	std::vector<ColumnSpec> columns;
	std::vector<int32> order; // empty: creation order
	std::vector<Placement> expected; // by creation index
	float right;
};

// The order {2, 0, 1} on widths 20, 30 and 40 shows how to read a row: column 2 comes first at 0
// to 40, then column 0 at 41 to 61, then column 1 at 62 to 92. The expected places are still
// listed for columns 0, 1, 2.
const LayoutCase kLayoutCases[] = {
	{"two shown columns are packed from zero", {{20, 0}, {30, 0}}, {},
		{{0, 20, false}, {21, 51, false}}, 51},
	{"a hidden column takes no space and keeps its place",
		{{20, 0}, {10, TBN_CONCEALED}, {30, 0}}, {},
		{{0, 20, false}, {kKept, kKept, false}, {21, 51, false}}, 51},
	{"the push runs on through a column that passes the indentation",
		{{kExpanderWidth, TBN_EXPANDER_COLUMN}, {30, TBN_PASS_INDENT}, {30, 0}, {30, 0}},
		{}, {{0, 20, false}, {21, 51, true}, {52, 82, true}, {83, 113, false}}, 113},
	{"a hidden column takes the push without ending the run",
		{{kExpanderWidth, TBN_EXPANDER_COLUMN}, {30, TBN_CONCEALED}, {30, 0}, {30, 0}},
		{}, {{0, 20, false}, {kKept, kKept, true}, {21, 51, true}, {52, 82, false}}, 82},
	{"neither the expander nor a column before it is pushed",
		{{30, 0}, {kExpanderWidth, TBN_EXPANDER_COLUMN}, {30, 0}}, {},
		{{0, 30, false}, {31, 51, false}, {52, 82, true}}, 82},
	{"positions follow the display order", {{20, 0}, {30, 0}, {40, 0}}, {2, 0, 1},
		{{41, 61, false}, {62, 92, false}, {0, 40, false}}, 92},
	{"the push follows the display order",
		{{30, 0}, {kExpanderWidth, TBN_EXPANDER_COLUMN}, {30, 0}}, {1, 2, 0},
		{{52, 82, false}, {0, 20, false}, {21, 51, true}}, 82},
	{"with no shown column the data ends at 0", {{20, TBN_CONCEALED}}, {},
		{{kKept, kKept, false}}, 0},
	{"with no column the data ends at 0", {}, {}, {}, 0},
	{"a width beyond the maximum is held at it, so the next column does not overlap",
		{{3e7f, 0}, {30, 0}}, {},
		{{0, kTBNMaxColumnWidth, false},
			{kTBNMaxColumnWidth + 1, kTBNMaxColumnWidth + 31, false}},
		kTBNMaxColumnWidth + 31},
};

// Runs every row of the table on a fresh list. The list is hierarchical because a flat one refuses
// the expander that some cases need.
TEST(TabulonLayout, PlacesShownColumnsAndMarksThePushedRun)
{
	for (const LayoutCase& test : kLayoutCases) {
		// All cases share one test body, so the trace is what names the failing one. A failed
		// ASSERT also ends the cases after it.
		SCOPED_TRACE(test.name);
		ListAssembly assembly(true);
		Tabulon* list = assembly.list;
		std::vector<TBNColumn*> columns;
		std::vector<Placement> before;
		for (const ColumnSpec& entry : test.columns) {
			TBNColumn* column = new TBNColumn("c", entry.width, entry.flags, 4.0f);
			// Taken before the column joins the list, since adding it runs a layout pass that may
			// already move it. A hidden column is held to these values later.
			before.push_back(Placement {column->beginX, column->endX, false});
			columns.push_back(column);
		}
		for (TBNColumn* column : columns) {
			ASSERT_TRUE(list->AddColumn(column));
		}
		// Creation order needs no call, and the data() of an empty vector may be null, which
		// SetDisplayOrder refuses.
		if (!test.order.empty()) {
			ASSERT_TRUE(list->SetDisplayOrder(test.order.data()));
		}

		for (size_t i = 0; i < columns.size(); i++) {
			SCOPED_TRACE(i);
			const Placement& wanted = test.expected[i];
			// Only the position is kept for a hidden column. The pushed mark is checked below for
			// every column, because the pass writes it on hidden ones too.
			if (isnan(wanted.begin)) {
				EXPECT_EQ(before[i].begin, columns[i]->beginX);
				EXPECT_EQ(before[i].end, columns[i]->endX);
			} else {
				EXPECT_EQ(wanted.begin, columns[i]->beginX);
				EXPECT_EQ(wanted.end, columns[i]->endX);
			}
			EXPECT_EQ(wanted.pushed, columns[i]->pushedByExpander);
		}
		// The bottom is 0 because the list has no rows.
		EXPECT_EQ(BRect(0, 0, test.right, 0), assembly.container->GetDataRect());
		EXPECT_TRUE(list->CheckInvariants());
	}
}

// Unlike the hidden columns of the table, this one has been laid out before it is hidden, so what
// it keeps is its place from that pass and not the values of its constructor.
TEST(TabulonLayout, HiddenColumnKeepsThePlaceOfItsLastShownPass)
{
	ListAssembly assembly(false);
	std::vector<TBNColumn*> columns =
		AddColumns(assembly.list, {{20, 0}, {10, 0}, {30, 0}});
	ASSERT_EQ(21, columns[1]->beginX);
	ASSERT_EQ(31, columns[1]->endX);

	// SetShown runs the pass itself. The third column moves from 32 to 21, so its new place
	// overlaps the 21 to 31 that the hidden column still holds.
	columns[1]->SetShown(false);

	EXPECT_EQ(21, columns[1]->beginX);
	EXPECT_EQ(31, columns[1]->endX);
	EXPECT_EQ(21, columns[2]->beginX);
	EXPECT_EQ(51, columns[2]->endX);
	EXPECT_EQ(BRect(0, 0, 51, 0), assembly.container->GetDataRect());
}

// Row heights well above any font's, so that each row takes its minimum height.
struct HeightCase {
	const char* name;
	std::vector<float> heights;
	bool withColumn;
	BRect data;
};

// The height is the sum of the rows plus one pixel between neighbours: 30 + 45 + 1 is 76, and 3 x
// 25 + 2 is 77.
const HeightCase kHeightCases[] = {
	{"no rows give height 0", {}, true, BRect(0, 0, 40, 0)},
	{"one row gives its height", {30}, true, BRect(0, 0, 40, 30)},
	{"two rows give both heights and one pixel between them", {30, 45}, true,
		BRect(0, 0, 40, 76)},
	{"three rows", {25, 25, 25}, true, BRect(0, 0, 40, 77)},
	{"no columns give right 0", {30, 45}, false, BRect(0, 0, 0, 76)},
};

TEST(TabulonLayout, DataRectangleCoversShownColumnsAndVisibleRows)
{
	for (const HeightCase& test : kHeightCases) {
		SCOPED_TRACE(test.name);
		ListAssembly assembly(false);
		// Rows go in before the columns because adding a row does not refresh the data rectangle;
		// the column change that follows does.
		for (float height : test.heights)
			ASSERT_TRUE(
				assembly.list->AddItem(assembly.Row("r", 0, false, true, height)));
		// With no column to add, ColumnsChanged has to be called by hand to get the pass that
		// measures the rows.
		if (test.withColumn)
			AddColumns(assembly.list, {{40, 0}});
		else
			assembly.list->ColumnsChanged();
		EXPECT_EQ(test.data, assembly.container->GetDataRect());
	}
}

// The row of height 40 sits under a closed super item, so the data ends at 30 and not at 30 + 1 +
// 40 = 71.
TEST(TabulonLayout, RowsHiddenUnderACollapsedSuperItemTakeNoHeight)
{
	ListAssembly assembly(true);
	RecordingItem* top = assembly.Row("top", 0, true, false, 30);
	ASSERT_TRUE(assembly.list->AddItem(top));
	ASSERT_TRUE(assembly.list->AddUnder(assembly.Row("hidden", 0, false, true, 40), top));
	AddColumns(assembly.list, {{40, 0}});
	EXPECT_EQ(BRect(0, 0, 40, 30), assembly.container->GetDataRect());
}

// Code that adds rows and then needs the right data rectangle has to ask for a pass: the bottom
// stays at 0 after a row of height 30 until the explicit call makes it 30.
TEST(TabulonLayout, AddingRowsLeavesTheDataRectangleForTheNextPass)
{
	ListAssembly assembly(false);
	AddColumns(assembly.list, {{40, 0}});
	ASSERT_TRUE(assembly.list->AddItem(assembly.Row("r", 0, false, true, 30)));
	EXPECT_EQ(BRect(0, 0, 40, 0), assembly.container->GetDataRect());
	assembly.list->UpdateColumnSizesDataRectSizeScrollBars(true);
	EXPECT_EQ(BRect(0, 0, 40, 30), assembly.container->GetDataRect());
}

// #pragma mark - adding columns

struct AddColumnCase {
	const char* name;
	bool hierarchical;
	std::vector<uint32> existing;
	uint32 flags;
	bool ofAnotherList;
	bool added;
	int32 expander; // expanderColumn afterwards
};

// An expanderColumn of -1 does not mean that the list has no expander: a hidden one leaves it at
// -1 and still bars a second. A shown one gets the number of columns before it, so after two plain
// columns it is 2.
const AddColumnCase kAddColumnCases[] = {
	{"a plain column goes last", true, {0, 0}, 0, false, true, -1},
	{"a shown expander gets its creation index", true, {0, 0}, TBN_EXPANDER_COLUMN, false,
		true, 2},
	{"a hidden expander leaves expanderColumn at -1", true, {0},
		TBN_EXPANDER_COLUMN | TBN_CONCEALED, false, true, -1},
	{"an expander in a flat list is refused", false, {0}, TBN_EXPANDER_COLUMN, false,
		false, -1},
	{"a second expander is refused", true, {TBN_EXPANDER_COLUMN, 0}, TBN_EXPANDER_COLUMN,
		false, false, 0},
	{"a second expander is refused even while the first is hidden", true,
		{TBN_EXPANDER_COLUMN | TBN_CONCEALED}, TBN_EXPANDER_COLUMN, false, false, -1},
	{"a column of another list is refused", true, {0}, 0, true, false, -1},
};

TEST(TabulonColumns, AddColumnAppendsOrRefusesWithoutChange)
{
	for (const AddColumnCase& test : kAddColumnCases) {
		SCOPED_TRACE(test.name);
		ListAssembly assembly(test.hierarchical);
		ListAssembly other(true);
		Tabulon* list = assembly.list;
		AddColumnsWithFlags(list, test.existing);
		int32 expanderBefore = list->expanderColumn;
		std::vector<std::string> orderBefore = Labels(list->displayOrder);

		TBNColumn* column = new TBNColumn("new", 30, test.flags, 4);
		// The other list takes the column first, so the refusal that follows is due to its having
		// a parent already.
		if (test.ofAnotherList) {
			ASSERT_TRUE(other.list->AddColumn(column));
		}

		EXPECT_EQ(test.added, list->AddColumn(column));
		EXPECT_EQ(test.expander, list->expanderColumn);
		if (test.added) {
			EXPECT_EQ(list, column->parent);
			EXPECT_EQ(column, list->columns.LastItem());
			EXPECT_EQ(column, list->displayOrder.LastItem());
		} else {
			// A refusal has to leave everything as it was: the expander index, the display order,
			// the count, and the column's own parent, which stays the other list or NULL.
			EXPECT_EQ(expanderBefore, list->expanderColumn);
			EXPECT_EQ(orderBefore, Labels(list->displayOrder));
			EXPECT_EQ((int32)test.existing.size(), list->CountColumns());
			EXPECT_EQ(test.ofAnotherList ? other.list : NULL, column->parent);
			// A refused column remains the caller's to delete, unless the other list holds it.
			if (!test.ofAnotherList)
				delete column;
		}
		EXPECT_TRUE(list->CheckInvariants());
	}
}

// A column that is already held must not get in twice. Creation order and display order are
// separate lists, so both are counted.
TEST(TabulonColumns, AddColumnRefusesNullAndAColumnItAlreadyHolds)
{
	ListAssembly assembly(true);
	TBNColumn* column = AddColumns(assembly.list, {{30, 0}})[0];
	EXPECT_FALSE(assembly.list->AddColumn(NULL));
	EXPECT_FALSE(assembly.list->AddColumn(column));
	EXPECT_EQ(1, assembly.list->CountColumns());
	EXPECT_EQ(1, assembly.list->displayOrder.CountItems());
	EXPECT_TRUE(assembly.list->CheckInvariants());
}

// One call of AddColumnList. The three indexes each spoil one entry of the list that is handed
// over, and -1 leaves that fault out.
struct AddListCase {
	const char* name;
	bool hierarchical;
	std::vector<uint32> existing;
	std::vector<uint32> added;
	int32 twiceIndex; // this entry is given a second time at the end, or -1
	int32 foreignIndex; // this entry belongs to another list, or -1
	int32 nullIndex; // this entry is NULL, or -1
	bool accepted;
	int32 expander;
};

// The expander index counts the columns already there: with one existing column and the expander
// at position 1 of the new ones, it becomes 1 + 1 = 2.
const AddListCase kAddListCases[] = {
	{"new columns go last in list order", true, {0}, {0, 0}, -1, -1, -1, true, -1},
	{"a shown expander gets n plus its position", true, {0}, {0, TBN_EXPANDER_COLUMN}, -1,
		-1, -1, true, 2},
	{"a hidden expander leaves expanderColumn at -1", true, {0},
		{TBN_EXPANDER_COLUMN | TBN_CONCEALED}, -1, -1, -1, true, -1},
	{"the same column twice adds none", true, {0}, {0, 0}, 0, -1, -1, false, -1},
	{"an expander in a flat list adds none", false, {}, {0, TBN_EXPANDER_COLUMN}, -1, -1,
		-1, false, -1},
	{"two new expanders add none", true, {}, {TBN_EXPANDER_COLUMN, TBN_EXPANDER_COLUMN},
		-1, -1, -1, false, -1},
	{"an expander beside the list's own adds none", true, {TBN_EXPANDER_COLUMN},
		{0, TBN_EXPANDER_COLUMN}, -1, -1, -1, false, 0},
	{"a column of another list adds none", true, {0}, {0, 0}, -1, 1, -1, false, -1},
	{"a hole in the list adds none", true, {0}, {0, 0}, -1, -1, 1, false, -1},
};

TEST(TabulonColumns, AddColumnListAddsAllOrNone)
{
	for (const AddListCase& test : kAddListCases) {
		SCOPED_TRACE(test.name);
		ListAssembly assembly(test.hierarchical);
		ListAssembly other(true);
		Tabulon* list = assembly.list;
		AddColumnsWithFlags(list, test.existing);
		std::vector<std::string> orderBefore = Labels(list->displayOrder);

		BList newColumns;
		// The new columns that no other list holds, which the test must delete if the call is
		// refused.
		std::vector<TBNColumn*> mine;
		for (size_t j = 0; j < test.added.size(); j++) {
			if ((int32)j == test.nullIndex) {
				newColumns.AddItem(NULL);
				continue;
			}
			TBNColumn* column = new TBNColumn("new", 30, test.added[j], 4);
			if ((int32)j == test.foreignIndex) {
				ASSERT_TRUE(other.list->AddColumn(column));
			} else
				mine.push_back(column);
			newColumns.AddItem(column);
		}
		// Repeats the same pointer at the end, so the list {0, 0} with twiceIndex 0 has three
		// entries, the first and last being one column.
		if (test.twiceIndex >= 0)
			newColumns.AddItem(newColumns.ItemAt(test.twiceIndex));

		EXPECT_EQ(test.accepted, list->AddColumnList(&newColumns));
		EXPECT_EQ(test.expander, list->expanderColumn);
		if (test.accepted) {
			int32 n = (int32)test.existing.size();
			// The entries are read from newColumns after the call, so AddColumnList must leave the
			// caller's list filled. The ASSERT also keeps the loop from following a null ColumnAt.
			ASSERT_EQ(n + newColumns.CountItems(), list->CountColumns());
			for (int32 j = 0; j < newColumns.CountItems(); j++) {
				EXPECT_EQ(newColumns.ItemAt(j), list->ColumnAt(n + j));
				EXPECT_EQ(newColumns.ItemAt(j), list->displayOrder.ItemAt(n + j));
				EXPECT_EQ(list, list->ColumnAt(n + j)->parent);
			}
		} else {
			EXPECT_EQ((int32)test.existing.size(), list->CountColumns());
			EXPECT_EQ(orderBefore, Labels(list->displayOrder));
			// A column that is fine by itself must stay out as well when another entry is bad, so
			// each one still has no parent and is deleted here.
			for (TBNColumn* column : mine) {
				EXPECT_EQ(NULL, column->parent);
				delete column;
			}
		}
		EXPECT_TRUE(list->CheckInvariants());
	}
}

TEST(TabulonColumns, AddColumnListRefusesNull)
{
	ListAssembly assembly(true);
	EXPECT_FALSE(assembly.list->AddColumnList(NULL));
	EXPECT_EQ(0, assembly.list->CountColumns());
}

// #pragma mark - removing columns

TEST(TabulonColumns, RemoveColumnHandsTheColumnBackAndKeepsExpanderColumnInStep)
{
	// Each case starts again from the same three columns, with the expander at creation index 1.
	struct Case {
		const char* name;
		int32 removed; // creation index
		int32 expander; // expanderColumn afterwards
	};
	// Columns A, E (expander), B.
	const Case cases[] = {
		{"a column before the expander moves it down", 0, 0},
		{"the expander itself leaves -1", 1, -1},
		{"a column after the expander leaves it", 2, 1},
	};
	for (const Case& test : cases) {
		SCOPED_TRACE(test.name);
		ListAssembly assembly(true);
		std::vector<TBNColumn*> columns = AddColumns(assembly.list,
			{{30, 0}, {kExpanderWidth, TBN_EXPANDER_COLUMN}, {30, 0}});
		ASSERT_EQ(1, assembly.list->expanderColumn);
		TBNColumn* column = columns[test.removed];

		EXPECT_TRUE(assembly.list->RemoveColumn(column));
		EXPECT_EQ(test.expander, assembly.list->expanderColumn);
		EXPECT_EQ(NULL, column->parent);
		EXPECT_EQ(2, assembly.list->CountColumns());
		EXPECT_FALSE(assembly.list->displayOrder.HasItem(column));
		EXPECT_TRUE(assembly.list->CheckInvariants());

		// The column is no longer held, so a second removal fails without harm. RemoveColumn gives
		// the column back alive, and the caller has to delete it.
		EXPECT_FALSE(assembly.list->RemoveColumn(column));
		delete column;
	}
}

TEST(TabulonColumns, RemoveColumnRefusesAColumnItDoesNotHold)
{
	ListAssembly assembly(true);
	AddColumns(assembly.list, {{30, 0}});
	// It can live on the stack because no list ever takes it over.
	TBNColumn stranger("s", 30, 0, 4);
	EXPECT_FALSE(assembly.list->RemoveColumn(&stranger));
	EXPECT_FALSE(assembly.list->RemoveColumn(NULL));
	EXPECT_EQ(1, assembly.list->CountColumns());
}

// One call of RemoveColumns, which takes the first column of the run and a count. In remaining,
// the indexes are those from before the removal, in the order the columns should keep.
struct RemoveRunCase {
	const char* name;
	std::vector<uint32> flags;
	int32 first; // creation index, or -1 for a column of no list
	int32 count;
	bool removed;
	int32 expander;
	std::vector<int32> remaining; // creation indexes before the removal
};

// A run that does not fit is refused whole, not cut short: three from index 1 would need index 3,
// and the last is 2. A run before the expander lowers its index by the count, here from 2 to 0.
const RemoveRunCase kRemoveRunCases[] = {
	{"the last two of three", {0, 0, 0}, 1, 2, true, -1, {0}},
	{"three from the second of three passes the end", {0, 0, 0}, 1, 3, false, -1,
		{0, 1, 2}},
	{"a run of none removes nothing", {0, 0, 0}, 0, 0, true, -1, {0, 1, 2}},
	{"a negative count is refused", {0, 0, 0}, 1, -1, false, -1, {0, 1, 2}},
	{"a first column of no list is refused", {0, 0}, -1, 1, false, -1, {0, 1}},
	{"a run before the expander moves it down by the count",
		{0, 0, TBN_EXPANDER_COLUMN, 0}, 0, 2, true, 0, {2, 3}},
	{"a run holding the expander leaves -1", {0, TBN_EXPANDER_COLUMN, 0}, 1, 2, true, -1,
		{0}},
	{"a run after the expander leaves it", {TBN_EXPANDER_COLUMN, 0, 0}, 1, 2, true, 0,
		{0}},
};

TEST(TabulonColumns, RemoveColumnsTakesOutARunInCreationOrder)
{
	for (const RemoveRunCase& test : kRemoveRunCases) {
		SCOPED_TRACE(test.name);
		ListAssembly assembly(true);
		std::vector<ColumnSpec> specs;
		for (uint32 flags : test.flags)
			specs.push_back(ColumnSpec {30, flags});
		std::vector<TBNColumn*> columns = AddColumns(assembly.list, specs);
		int32 expanderBefore = assembly.list->expanderColumn;
		TBNColumn stranger("s", 30, 0, 4);
		TBNColumn* first = test.first >= 0 ? columns[test.first] : &stranger;

		EXPECT_EQ(test.removed, assembly.list->RemoveColumns(first, test.count));
		// A refused call is compared with the index read before it, so nothing may have shifted.
		EXPECT_EQ(test.removed ? test.expander : expanderBefore,
			assembly.list->expanderColumn);
		ASSERT_EQ((int32)test.remaining.size(), assembly.list->CountColumns());
		for (size_t i = 0; i < test.remaining.size(); i++) {
			EXPECT_EQ(columns[test.remaining[i]], assembly.list->ColumnAt(i));
		}
		// A NULL parent marks the columns that the call took out. They must still be alive to be
		// asked, and they are the test's to delete; the others stay with the list.
		for (TBNColumn* column : columns) {
			if (column->parent == NULL) {
				EXPECT_FALSE(assembly.list->displayOrder.HasItem(column));
				delete column;
			}
		}
		EXPECT_TRUE(assembly.list->CheckInvariants());
	}
}

TEST(TabulonColumns, RemovingASortKeyTakesItOutOfTheKeysWithoutSorting)
{
	ListAssembly assembly(false);
	CountingTabulon* list = assembly.list;
	std::vector<TBNColumn*> columns =
		AddColumns(list, {{30, TBN_SORTABLE}, {30, TBN_SORTABLE}});
	list->SetSortFunction(RecordingSort);
	const char* names[] = {"b", "a", "c"};
	int values[] = {2, 1, 3};
	for (int i = 0; i < 3; i++) {
		RecordingItem* row = assembly.Row(names[i]);
		row->values[0] = values[i];
		ASSERT_TRUE(list->AddItem(row));
	}
	// Column 1 becomes the first key and column 0 the second, so removing column 1 takes away the
	// leading key and has to leave the other in place.
	list->AddSortKey(1);
	list->AddSortKey(0);
	ASSERT_EQ(2, list->sortKeys.CountItems());
	// Rows out of order on purpose: removal must not sort them.
	list->SwapItems(0, 2);
	std::vector<std::string> before = VisibleNames(list);
	int32 changes = list->sortingChanged;
	// Emptied just before the removal, so that a call found here afterwards can only come from the
	// removal.
	SortCalls().clear();

	EXPECT_TRUE(list->RemoveColumn(columns[1]));

	EXPECT_EQ(1, list->sortKeys.CountItems());
	EXPECT_EQ(columns[0], list->sortKeys.FirstItem());
	EXPECT_EQ(before, VisibleNames(list));
	// The hook for changed sorting must stay silent too, although the set of keys did change.
	EXPECT_EQ(changes, list->sortingChanged);
	EXPECT_TRUE(SortCalls().empty());
	delete columns[1];
}

// #pragma mark - the display order

struct OrderCase {
	const char* name;
	std::vector<int32> order;
	bool accepted;
};

// A valid order names each of the three columns exactly once, so every refused case breaks that
// with a repeat or an index outside 0 to 2.
const OrderCase kOrderCases[] = {
	{"a permutation is taken", {2, 0, 1}, true},
	{"the identity is taken", {0, 1, 2}, true},
	{"a repeated entry is refused", {0, 0, 1}, false},
	{"an entry past the last column is refused", {0, 1, 3}, false},
	{"a negative entry is refused", {0, -1, 2}, false},
};

TEST(TabulonDisplayOrder, SetDisplayOrderChecksTheWholeArrayFirst)
{
	for (const OrderCase& test : kOrderCases) {
		SCOPED_TRACE(test.name);
		ListAssembly assembly(false);
		CountingTabulon* list = assembly.list;
		std::vector<TBNColumn*> columns = AddColumns(list, {{20, 0}, {30, 0}, {40, 0}});
		// No case uses this starting order, so even the identity is a real change, and a refused
		// order can be told from one that was taken. With widths 30 and 40 before it, column 0
		// begins at 72.
		ASSERT_TRUE(list->SetDisplayOrder(std::vector<int32> {1, 2, 0}.data()));
		// The starting order ran the hook too, so the count begins again here.
		list->displayOrderChanged = 0;
		float beginBefore = columns[0]->beginX;

		EXPECT_EQ(test.accepted, list->SetDisplayOrder(test.order.data()));

		// DisplayOrder returns a new array that the caller frees with delete[]. It is copied into
		// a vector first, so the checks below cannot leak it.
		int32* order = list->DisplayOrder();
		ASSERT_NE((int32*)NULL, order);
		std::vector<int32> now(order, order + 3);
		delete[] order;
		if (test.accepted) {
			EXPECT_EQ(test.order, now);
			EXPECT_EQ(1, list->displayOrderChanged);
			// The hook is handed the caller's own array, so the pointers are compared and not only
			// the contents.
			EXPECT_EQ(test.order.data(), list->lastOrder);
			EXPECT_EQ(columns[test.order[0]], list->displayOrder.FirstItem());
			EXPECT_EQ(0, columns[test.order[0]]->beginX);
		} else {
			EXPECT_EQ((std::vector<int32> {1, 2, 0}), now);
			EXPECT_EQ(0, list->displayOrderChanged);
			// A refused order must not have moved any column, which would show here as a place
			// other than the earlier one.
			EXPECT_EQ(beginBefore, columns[0]->beginX);
		}
		EXPECT_TRUE(list->CheckInvariants());
	}
}

TEST(TabulonDisplayOrder, SetDisplayOrderRefusesNull)
{
	ListAssembly assembly(false);
	AddColumns(assembly.list, {{20, 0}});
	EXPECT_FALSE(assembly.list->SetDisplayOrder(NULL));
	EXPECT_EQ(0, assembly.list->displayOrderChanged);
}

// Having no columns is no special case for a caller: the result is not null and is freed like any
// other.
TEST(TabulonDisplayOrder, DisplayOrderOfAListWithoutColumnsIsAnEmptyArray)
{
	ListAssembly assembly(false);
	int32* order = assembly.list->DisplayOrder();
	EXPECT_NE((int32*)NULL, order);
	delete[] order;
}

TEST(TabulonDisplayOrder, VisibleRowsLearnTheCellsOfReportingColumns)
{
	ListAssembly assembly(true);
	Tabulon* list = assembly.list;
	// Only columns 1 and 2 ask for reports, so each visible row should hear of exactly two cells.
	AddColumns(list, {{30, 0}, {40, TBN_REPORT_WIDTH}, {50, TBN_REPORT_WIDTH}});
	RecordingItem* top = assembly.Row("top", 0, true, false);
	RecordingItem* plain = assembly.Row("plain");
	RecordingItem* hidden = assembly.Row("hidden");
	ASSERT_TRUE(list->AddItem(top));
	ASSERT_TRUE(list->AddItem(plain));
	ASSERT_TRUE(list->AddUnder(hidden, top));

	ASSERT_TRUE(list->SetDisplayOrder(std::vector<int32> {2, 0, 1}.data()));

	// The reports come in creation order, 1 then 2, although column 2 is shown first. Each cell
	// must match the row's own ItemColumnFrame under the new order. The size is asserted first
	// because the calls are then indexed.
	for (RecordingItem* row : {top, plain}) {
		SCOPED_TRACE(row->name);
		ASSERT_EQ(2u, row->frameCalls.size());
		EXPECT_EQ(1, row->frameCalls[0].column);
		EXPECT_EQ(row->ItemColumnFrame(1, list), row->frameCalls[0].cell);
		EXPECT_EQ(2, row->frameCalls[1].column);
		EXPECT_EQ(row->ItemColumnFrame(2, list), row->frameCalls[1].cell);
	}
	// This row lies under the closed super item, so it hears nothing.
	EXPECT_TRUE(hidden->frameCalls.empty());
}

TEST(TabulonDisplayOrder, WidthChangesReachVisibleRowsOfReportingColumnsOnly)
{
	struct Case {
		const char* name;
		int32 column;
		bool told;
	};
	const Case cases[] = {
		{"a reporting column tells the visible rows", 1, true},
		{"a column without the flag tells no row", 0, false},
		{"an index that names no column tells no row", 5, false},
	};
	for (const Case& test : cases) {
		SCOPED_TRACE(test.name);
		ListAssembly assembly(true);
		Tabulon* list = assembly.list;
		AddColumns(list, {{30, 0}, {40, TBN_REPORT_WIDTH}});
		RecordingItem* top = assembly.Row("top", 0, true, false);
		RecordingItem* hidden = assembly.Row("hidden");
		ASSERT_TRUE(list->AddItem(top));
		ASSERT_TRUE(list->AddUnder(hidden, top));

		// The hook is called directly, with a width that the column does not have, so the 77 found
		// in the row must be the argument passed on and not the column's own 40.
		list->ColumnWidthChanged(test.column, 77);

		// Asserted, since the checks below read the first call.
		ASSERT_EQ(test.told ? 1u : 0u, top->widthCalls.size());
		if (test.told) {
			EXPECT_EQ(test.column, top->widthCalls[0].column);
			EXPECT_EQ(77, top->widthCalls[0].width);
		}
		EXPECT_TRUE(hidden->widthCalls.empty());
	}
}

// #pragma mark - the refresh

TEST(TabulonColumns, ColumnChangesAbandonAPressAndRepaintHeaderThenList)
{
	ListAssembly assembly(false);
	Tabulon* list = assembly.list;
	std::vector<TBNColumn*> columns = AddColumns(list, {{30, 0}});
	ShownWindow window(assembly);

	std::vector<std::pair<BView*, BRect>> invalidated;
	// Installed once the window exists, so the repaints recorded are those of the change and not
	// those of building the list.
	kit_testing::SetInvalidateObserver([&](BView* view, BRect rect) {
		invalidated.push_back(std::make_pair(view, rect));
	});
	ASSERT_TRUE(window.Window()->Lock());
	// Stands in for a mouse press on the header, so that the change has a press to abandon.
	list->labelView->pressedColumn = columns[0];
	ASSERT_TRUE(list->AddColumn(new TBNColumn("b", 40, 0, 4)));
	// Read after the column is added and while the window is still locked, to be compared with the
	// rectangles that were invalidated.
	BRect headerBounds = list->labelView->Bounds();
	BRect listBounds = list->Bounds();
	window.Window()->Unlock();
	// The observer refers to the local vector, so it has to be taken off before the test ends,
	// which a failed ASSERT below can bring about early.
	kit_testing::SetInvalidateObserver(NULL);

	EXPECT_EQ(NULL, list->labelView->pressedColumn);
	// Without at least two entries, the unsigned indexes below would wrap around.
	ASSERT_LE(2u, invalidated.size());
	// Only the last two repaints are fixed: the whole header, then the whole list. Earlier ones
	// during the change are allowed.
	size_t last = invalidated.size() - 1;
	EXPECT_EQ(list->labelView, invalidated[last - 1].first);
	EXPECT_EQ(headerBounds, invalidated[last - 1].second);
	EXPECT_EQ(list, invalidated[last].first);
	EXPECT_EQ(listBounds, invalidated[last].second);
}

} // namespace
