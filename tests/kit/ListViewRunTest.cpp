// A run of rows taken out in the walk that finds its end (TakeRowsWhile), and the
// tops, data height and height counts that every change of the rows keeps: after
// any change, with the tops known to any row before it, every row's top, the data
// height the scroll bar shows and the sum over the rows agree with the rows'
// heights.
#include "ListViewTestSupport.h"

#include <ScrollBar.h>
#include <ScrollView.h>

#include <string>

using namespace list_test;

namespace {

// A row of a level and a fixed height.
class LevelRow : public BListItem {
public:
	LevelRow(uint32 level, float height)
		: BListItem(level),
		  fFixedHeight(height)
	{
	}

	void DrawItem(BView*, BRect, bool) override {}
	void Update(BView* owner, const BFont* font) override
	{
		BListItem::Update(owner, font);
		SetHeight(fFixedHeight);
	}

	float fFixedHeight;
};

// A list that takes runs out and counts its selection's changes.
class RunList : public BListView {
public:
	RunList()
		: BListView(BRect(0, 0, 199, 9), "runs")
	{
	}

	int32 Take(int32 index, uint32 level, BListItem* selectInstead)
	{
		return TakeRowsWhile(index, Deeper(level), selectInstead);
	}

	bool Replace(int32 index, int32 count, std::vector<BListItem*> rows)
	{
		return ReplaceRows(index, count, rows.data(), (int32)rows.size());
	}

	// Puts every row in its own place again, which forgets every row's top, and
	// then finds the tops down to the row given.
	void KnowTopsThrough(int32 index)
	{
		std::vector<BListItem*> rows;
		for (int32 i = 0; i < CountItems(); i++)
			rows.push_back(ItemAt(i));
		ASSERT_TRUE(ReorderRows(rows.data(), (int32)rows.size()));
		ExactRowTop(index);
	}

	void SelectionChanged() override { fSelectionChanges++; }

	int fSelectionChanges = 0;

private:
	// The rows that follow deeper than a level.
	class Deeper : public RunEnd {
	public:
		explicit Deeper(uint32 level)
			: fLevel(level)
		{
		}

		bool Continues(const BListItem* row) const override
		{
			return row->OutlineLevel() > fLevel;
		}

		uint32 fLevel;
	};
};

class ListRunTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		kit_testing::InstallFixedPlainFont(kAscent, kDescent, kLeading, kAdvance);
		fList = new RunList;
		fScroll = new BScrollView("scroll", fList, B_FOLLOW_ALL_SIDES, 0, false, true,
			B_NO_BORDER);
	}

	void TearDown() override
	{
		delete fScroll;
		kit_testing::RestorePlainFont();
	}

	// Rows of the given levels, the i-th (1 + i % 4) * 5 pixels high, so that a
	// height taken from the wrong rows shows.
	void AddRows(const std::vector<uint32>& levels)
	{
		for (size_t i = 0; i < levels.size(); i++) {
			fRows.emplace_back(new LevelRow(levels[i], (float)((1 + i % 4) * 5)));
			ASSERT_TRUE(fList->AddItem(fRows.back().get()));
		}
	}

	// Every row's top is the sum of the pitches above it, and the data height
	// the scroll bar shows is the sum of them all.
	void ExpectGeometryOfTheRows()
	{
		double top = 0;
		for (int32 i = 0; i < fList->CountItems(); i++) {
			ASSERT_EQ(top, fList->ExactRowTop(i)) << "row " << i;
			top += fList->ItemAt(i)->Height() + 1;
		}
		EXPECT_EQ(top, fList->ExactRowTop(fList->CountItems()));
		float min = 0;
		float max = 0;
		fList->ScrollBar(B_VERTICAL)->GetRange(&min, &max);
		float expected = std::max(0.0, top - 1 - fList->Bounds().Height());
		EXPECT_EQ(expected, max);
	}

	RunList* fList = NULL;
	BScrollView* fScroll = NULL;
	std::vector<std::unique_ptr<LevelRow>> fRows;
};

struct TakeCase {
	const char* name;
	std::vector<uint32> levels;
	int32 topsKnownThrough; // ExactRowTop of this row asked before the take
	int32 index;
	uint32 level; // the run holds the rows deeper than this
	int32 selected; // -1: none
	int32 selectInstead; // -1: none
	int32 taken;
	int32 selectedAfter; // -1: none
	int selectionChanges;
};

class TakeRowsWhileTest : public ListRunTest,
						  public ::testing::WithParamInterface<TakeCase> { };

TEST_P(TakeRowsWhileTest, TakesTheRunAndKeepsTheRestInPlace)
{
	const TakeCase& c = GetParam();
	AddRows(c.levels);
	if (c.selected >= 0)
		fList->Select(c.selected);
	fList->KnowTopsThrough(c.topsKnownThrough);
	fList->fSelectionChanges = 0;
	std::vector<BListItem*> before;
	for (int32 i = 0; i < fList->CountItems(); i++)
		before.push_back(fList->ItemAt(i));
	BListItem* instead = c.selectInstead >= 0 ? before[c.selectInstead] : NULL;

	EXPECT_EQ(c.taken, fList->Take(c.index, c.level, instead));

	std::vector<BListItem*> after(before);
	after.erase(after.begin() + c.index, after.begin() + c.index + c.taken);
	ASSERT_EQ((int32)after.size(), fList->CountItems());
	for (int32 i = 0; i < (int32)after.size(); i++) {
		EXPECT_EQ(after[i], fList->ItemAt(i)) << "row " << i;
		EXPECT_EQ(i, fList->IndexOf(after[i]));
	}
	for (int32 i = c.index; i < c.index + c.taken; i++) {
		EXPECT_FALSE(fList->HasItem(before[i])) << "taken row " << i;
		EXPECT_FALSE(before[i]->IsSelected()) << "taken row " << i;
	}
	EXPECT_EQ(c.selectedAfter, fList->CurrentSelection());
	EXPECT_EQ(c.selectionChanges, fList->fSelectionChanges);
	ExpectGeometryOfTheRows();
}

const TakeCase kTakeCases[] = {
	{"AFolderInTheMiddle", {0, 1, 2, 2, 1, 0, 1}, 7, 1, 0, -1, -1, 4, -1, 0},
	{"TheRunRunsToTheEnd", {0, 0, 1, 2, 1}, 5, 2, 0, -1, -1, 3, -1, 0},
	{"TopsKnownOnlyAboveTheRun", {0, 1, 1, 1, 0, 1}, 1, 1, 0, -1, -1, 3, -1, 0},
	{"TopsKnownIntoTheRun", {0, 1, 1, 1, 0, 1}, 2, 1, 0, -1, -1, 3, -1, 0},
	{"TopsNotKnownAtAll", {0, 1, 1, 1, 0, 1}, 0, 1, 0, -1, -1, 3, -1, 0},
	{"NothingDeeperThere", {0, 0, 1}, 3, 1, 0, -1, -1, 0, -1, 0},
	{"AnIndexPastTheRows", {0, 1}, 2, 2, 0, -1, -1, 0, -1, 0},
	{"TheSelectedRowGoesToTheRowGiven", {0, 1, 1, 0}, 4, 1, 0, 2, 0, 2, 0, 1},
	{"TheSelectedRowGoesWithNoRowGiven", {0, 1, 1, 0}, 4, 1, 0, 2, -1, 2, -1, 1},
	{"ASelectedRowOutsideStays", {0, 1, 1, 0}, 4, 1, 0, 3, 0, 2, 1, 0},
	{"EveryRow", {1, 2, 1}, 3, 0, 0, 1, -1, 3, -1, 1},
};

INSTANTIATE_TEST_SUITE_P(Runs, TakeRowsWhileTest, ::testing::ValuesIn(kTakeCases),
	[](const ::testing::TestParamInfo<TakeCase>& info) {
		return std::string(info.param.name);
	});

// A change of the rows after the tops were found down to some row: the rows it
// brings in get their tops, and the rows after them are found again.
struct ReplaceCase {
	const char* name;
	int32 topsKnownThrough;
	int32 index;
	int32 count;
	std::vector<int32> newRows; // indexes of the rows before the change, or -1 for a new row
};

class ReplaceGeometryTest : public ListRunTest,
							public ::testing::WithParamInterface<ReplaceCase> { };

TEST_P(ReplaceGeometryTest, EveryTopAndTheDataHeightFollowTheRows)
{
	const ReplaceCase& c = GetParam();
	AddRows({0, 0, 0, 0, 0, 0, 0, 0});
	fList->KnowTopsThrough(c.topsKnownThrough);
	std::vector<BListItem*> rows;
	for (int32 at : c.newRows) {
		if (at >= 0) {
			rows.push_back(fList->ItemAt(at));
			continue;
		}
		// New rows of heights the list does not have yet.
		fRows.emplace_back(new LevelRow(0, 7 + 2 * (float)rows.size()));
		rows.push_back(fRows.back().get());
	}
	ASSERT_TRUE(fList->Replace(c.index, c.count, rows));
	ExpectGeometryOfTheRows();
}

const ReplaceCase kReplaceCases[] = {
	{"InsertWhereTheTopsAreKnown", 8, 3, 0, {-1, -1}},
	{"InsertBelowTheKnownTops", 2, 5, 0, {-1, -1, -1}},
	{"InsertAtTheEnd", 8, 8, 0, {-1}},
	{"InsertAtTheTop", 0, 0, 0, {-1, -1}},
	{"RemoveWhereTheTopsAreKnown", 8, 2, 3, {}},
	{"RemoveAcrossTheKnownTops", 4, 2, 4, {}},
	{"RemoveBelowTheKnownTops", 1, 4, 2, {}},
	{"ReplaceKeepingSomeRows", 8, 1, 4, {2, -1, 4}},
	{"ReplaceKeepingSomeBelowTheKnownTops", 0, 2, 5, {3, -1, -1, 6}},
	{"RemoveEveryRow", 8, 0, 8, {}},
};

INSTANTIATE_TEST_SUITE_P(Changes, ReplaceGeometryTest, ::testing::ValuesIn(kReplaceCases),
	[](const ::testing::TestParamInfo<ReplaceCase>& info) {
		return std::string(info.param.name);
	});

// A height a row sets in its Update while the list brings it in is counted as a
// change of the list's rows, not as a height change of its own; any other change
// of a height is.
TEST_F(ListRunTest, ARowsHeightChangeIsCountedByTheListOrByTheRow)
{
	AddRows({0, 0});
	uint64 rowsBefore = fList->RowsChangeCount();
	uint64 heightsBefore = BListItem::HeightChangeCount();
	fRows.emplace_back(new LevelRow(0, 33));
	ASSERT_TRUE(fList->AddItem(fRows.back().get(), 1));
	EXPECT_NE(rowsBefore, fList->RowsChangeCount());
	EXPECT_EQ(heightsBefore, BListItem::HeightChangeCount());

	rowsBefore = fList->RowsChangeCount();
	fRows.back()->SetHeight(40);
	EXPECT_EQ(rowsBefore, fList->RowsChangeCount());
	EXPECT_NE(heightsBefore, BListItem::HeightChangeCount());

	// Out of any list, the row's own Update counts too.
	LevelRow loose(0, 12);
	heightsBefore = BListItem::HeightChangeCount();
	loose.Update(fList, fList->CurrentFont());
	EXPECT_NE(heightsBefore, BListItem::HeightChangeCount());
}

} // namespace
