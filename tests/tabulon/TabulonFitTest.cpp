// Fitting a column to its content: the list keeps the widest content of every
// column as rows come, go and change, and FitColumn reads it. The widest must
// always equal a brute-force maximum over all rows of the full list (collapsed
// ones included), with the outline indentation where the expander pushes the
// column.
#include "TabulonFixtures.h"

#include <algorithm>
#include <random>

using namespace tabulon_test;

namespace {

// A row that reports a chosen content width per column.
class WidthRow : public TBNListItem {
public:
	WidthRow(uint32 level, const std::vector<float>& widths)
		: TBNListItem(level, false, true, 0),
		  widths(widths)
	{
	}

	virtual void DrawItemColumn(BView*, BRect, int32, bool) { }

	virtual float ColumnContentWidth(int32 columnIndex, Tabulon*)
	{
		return columnIndex >= 0 && (size_t)columnIndex < widths.size()
			? widths[columnIndex]
			: 0;
	}

	std::vector<float> widths;
};

// The widest content of a column as the rows give it now, the slow way.
float
BruteWidest(Tabulon* list, int32 column)
{
	TBNColumn* c = list->ColumnAt(column);
	bool hierarchical = list->hierarchical;
	int32 count = hierarchical ? list->FullListCountItems() : list->CountItems();
	float widest = 0;
	for (int32 i = 0; i < count; i++) {
		TBNListItem* row = hierarchical ? list->FullListItemAt(i)
										: static_cast<TBNListItem*>(list->ItemAt(i));
		float width = row->ColumnContentWidth(column, list);
		if (width <= 0)
			continue;
		if (c->pushedByExpander)
			width += TBNListItem::OutlineShift(row->OutlineLevel());
		widest = std::max(widest, width);
	}
	return widest;
}

class TabulonFitTest : public ::testing::Test {
protected:
	virtual void SetUp() { kit_testing::InstallFixedPlainFont(8, 2, 0, 6); }

	virtual void TearDown()
	{
		assembly.reset();
		rows.clear();
		kit_testing::RestorePlainFont();
	}

	// The expander, "Name" (pushed by the expander), "Size" and a fixed column.
	void Build(bool hierarchical)
	{
		assembly.reset(new ListAssembly(hierarchical));
		list = assembly->list;
		if (hierarchical) {
			ASSERT_TRUE(list->AddColumn(new TBNColumn(NULL, 20, TBN_EXPANDER_COLUMN, 4)));
		}
		ASSERT_TRUE(list->AddColumn(new TBNColumn("Name", 60, 0, 10)));
		ASSERT_TRUE(list->AddColumn(new TBNColumn("Size", 60, 0, 10)));
		ASSERT_TRUE(list->AddColumn(new TBNColumn("Fixed", 60, TBN_FIXED_WIDTH, 10)));
	}

	WidthRow* Row(uint32 level, std::vector<float> widths)
	{
		rows.push_back(std::unique_ptr<WidthRow>(new WidthRow(level, widths)));
		return rows.back().get();
	}

	std::vector<float> RandomWidths(std::mt19937& random)
	{
		std::vector<float> widths;
		for (int32 i = 0; i < list->CountColumns(); i++) {
			// Unknown widths among them, and many ties.
			int value = std::uniform_int_distribution<int>(-20, 200)(random);
			widths.push_back(value < 0 ? 0 : (float)(value / 5 * 5));
		}
		return widths;
	}

	void ExpectWidestAsBrute(const char* step)
	{
		SCOPED_TRACE(step);
		AssertRecorder asserts;
		bool holds = list->CheckInvariants();
		for (const AssertCall& call : asserts.Take())
			ADD_FAILURE() << call.message;
		ASSERT_TRUE(holds);
		for (int32 c = 0; c < list->CountColumns(); c++) {
			SCOPED_TRACE(c);
			ASSERT_EQ(BruteWidest(list, c), list->WidestContent(c));
		}
	}

	// Rows of the list that are in it, the slow way.
	std::vector<WidthRow*> RowsIn()
	{
		std::vector<WidthRow*> in;
		bool hierarchical = list->hierarchical;
		int32 count = hierarchical ? list->FullListCountItems() : list->CountItems();
		for (int32 i = 0; i < count; i++) {
			in.push_back(static_cast<WidthRow*>(hierarchical
					? list->FullListItemAt(i)
					: static_cast<TBNListItem*>(list->ItemAt(i))));
		}
		return in;
	}

	std::unique_ptr<ListAssembly> assembly;
	CountingTabulon* list = NULL;
	// Declared before the assembly is reset, destroyed after it.
	std::vector<std::unique_ptr<WidthRow>> rows;
};

TEST_F(TabulonFitTest, WidestFollowsRandomChangesOfAnOutline)
{
	for (uint32 seed : {1u, 2u, 3u, 4u}) {
		SCOPED_TRACE(seed);
		Build(true);
		std::mt19937 random(seed);
		for (int32 step = 0; step < 400; step++) {
			std::vector<WidthRow*> in = RowsIn();
			int32 count = (int32)in.size();
			int32 choice = std::uniform_int_distribution<int>(0, 9)(random);
			auto pick = [&]() {
				return in[std::uniform_int_distribution<int>(0, count - 1)(random)];
			};
			if (count == 0 || choice <= 2) {
				// Insertion at a full-list index, at a level that leaves the items
				// after it under the super-items they had.
				int32 index = std::uniform_int_distribution<int>(0, count)(random);
				uint32 most = index == 0 ? 0 : in[index - 1]->OutlineLevel() + 1;
				uint32 least = index == count ? 0 : in[index]->OutlineLevel();
				uint32 level = std::uniform_int_distribution<uint32>(least, most)(random);
				ASSERT_TRUE(list->AddItem(Row(level, RandomWidths(random)), index));
			} else if (choice == 3) {
				ASSERT_TRUE(list->AddUnder(Row(0, RandomWidths(random)), pick()));
			} else if (choice == 4 || choice == 5) {
				ASSERT_TRUE(list->RemoveItem(pick()));
			} else if (choice == 6) {
				list->Expand(pick());
			} else if (choice == 7) {
				list->Collapse(pick());
			} else {
				WidthRow* row = pick();
				row->widths = RandomWidths(random);
				list->ItemContentChanged(row);
			}
			ExpectWidestAsBrute(("step " + std::to_string(step)).c_str());
		}
		// Removing several at once, and all.
		if (list->FullListCountItems() > 3) {
			ASSERT_TRUE(list->RemoveItems(1, 2));
			ExpectWidestAsBrute("a run removed");
		}
		list->MakeEmpty();
		ExpectWidestAsBrute("emptied");
		assembly.reset();
		rows.clear();
	}
}

TEST_F(TabulonFitTest, WidestFollowsRandomChangesOfAFlatList)
{
	Build(false);
	std::mt19937 random(7);
	for (int32 step = 0; step < 400; step++) {
		int32 count = list->CountItems();
		int32 choice = std::uniform_int_distribution<int>(0, 5)(random);
		if (count == 0 || choice <= 2) {
			int32 index = std::uniform_int_distribution<int>(0, count)(random);
			ASSERT_TRUE(list->AddItem(Row(0, RandomWidths(random)), index));
		} else if (choice == 3) {
			int32 index = std::uniform_int_distribution<int>(0, count - 1)(random);
			ASSERT_NE(nullptr, list->RemoveItem(index));
		} else if (choice == 4) {
			int32 index = std::uniform_int_distribution<int>(0, count - 1)(random);
			ASSERT_TRUE(list->RemoveItem(list->ItemAt(index)));
		} else {
			int32 index = std::uniform_int_distribution<int>(0, count - 1)(random);
			WidthRow* row = static_cast<WidthRow*>(list->ItemAt(index));
			row->widths = RandomWidths(random);
			list->ItemContentChanged(row);
		}
		ExpectWidestAsBrute(("step " + std::to_string(step)).c_str());
	}
}

TEST_F(TabulonFitTest, ColumnsAddedAndRemovedCountTheRowsAnew)
{
	Build(true);
	ASSERT_TRUE(list->AddItem(Row(0, {0, 30, 50, 70, 90})));
	ASSERT_TRUE(list->AddItem(Row(1, {0, 45, 20, 10, 5})));
	ExpectWidestAsBrute("before");
	// A fifth column: the rows now answer for it.
	ASSERT_TRUE(list->AddColumn(new TBNColumn("Extra", 40, 0, 4)));
	ExpectWidestAsBrute("a column added");
	EXPECT_EQ(90, list->WidestContent(4));
	// Taking "Name" out moves the later columns' indexes down.
	TBNColumn* name = list->ColumnAt(1);
	ASSERT_TRUE(list->RemoveColumn(name));
	delete name;
	ExpectWidestAsBrute("a column removed");
}

struct FitCase {
	const char* name;
	int32 column;
	bool labelOnly;
	bool fitted;
	float width; // afterwards
};

TEST_F(TabulonFitTest, FitSetsTheWidthToTheWidestContentOrLabel)
{
	// Labels in the fixed font: "Name" 24 + 15, "Size" 24 + 15.
	const std::vector<FitCase> cases = {
		{"pushed column: content with its indentation", 1, false, true, 77 + 40},
		{"plain column: the label is wider than the content", 2, false, true, 39},
		{"the label alone", 1, true, true, 39},
		{"a fixed-width column is not fitted", 3, false, false, 60},
		{"the expander is fixed too", 0, false, false, 20},
		{"no such column", 9, false, false, -1},
	};
	for (const FitCase& c : cases) {
		SCOPED_TRACE(c.name);
		Build(true);
		ASSERT_TRUE(list->AddItem(Row(0, {0, 50, 12, 500})));
		// Level 2: the widest with its indentation, not the widest alone.
		ASSERT_TRUE(list->AddItem(Row(2, {0, 76.5f, 30, 0})));
		ASSERT_TRUE(list->AddItem(Row(0, {0, 90, 0, 0})));
		ASSERT_TRUE(list->ColumnAt(1)->pushedByExpander);
		bool fitted =
			c.labelOnly ? list->FitColumnToLabel(c.column) : list->FitColumn(c.column);
		EXPECT_EQ(c.fitted, fitted);
		if (c.width >= 0) {
			EXPECT_EQ(c.width, list->ColumnAt(c.column)->width);
		}
		assembly.reset();
		rows.clear();
	}
}

TEST_F(TabulonFitTest, NothingToFitToChangesNothing)
{
	Build(false);
	TBNColumn* blank = new TBNColumn(NULL, 50, 0, 10);
	ASSERT_TRUE(list->AddColumn(blank));
	ASSERT_TRUE(list->AddItem(Row(0, {10, 10, 10, 0})));
	EXPECT_FALSE(list->FitColumn(3));
	EXPECT_EQ(50, blank->width);
	// Content smaller than the minimum width leaves the minimum.
	rows[0]->widths = {10, 10, 10, 6};
	list->ItemContentChanged(rows[0].get());
	EXPECT_TRUE(list->FitColumn(3));
	EXPECT_EQ(10, blank->width);
}

TEST_F(TabulonFitTest, RowsLeaveTheListClean)
{
	Build(false);
	WidthRow* row = Row(0, {100, 100, 100});
	ASSERT_TRUE(list->AddItem(row));
	// A row changed while outside the list counts for nothing there.
	ASSERT_TRUE(list->RemoveItem(row));
	row->widths = {300, 300, 300};
	list->ItemContentChanged(row);
	EXPECT_EQ(0, list->WidestContent(0));
	// The row can join another list after this one is gone.
	ASSERT_TRUE(list->AddItem(row));
	assembly.reset();
	Build(false);
	ASSERT_TRUE(list->AddItem(row));
	EXPECT_EQ(300, list->WidestContent(0));
}

} // namespace
