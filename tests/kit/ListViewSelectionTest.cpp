// Selection in a list view: single and multiple lists, ranges, the change hook, and
// how the selection follows rows that are inserted, removed and reordered.
#include "ListViewTestSupport.h"

using namespace list_test;

namespace {

// Counts SelectionChanged calls.
class CountingListView : public BListView {
public:
	CountingListView(list_view_type type)
		: BListView(BRect(0, 0, 199, 99), "list", type)
	{
	}
	void SelectionChanged() override { fChanges++; }
	int fChanges = 0;
};

class ListViewSelectionTest : public ListFixture {
protected:
	void SetUp() override
	{
		ListFixture::SetUp();
		// The base SetUp has already made a plain list. It is replaced by one that counts, and
		// fList must point to it before AddRows runs, so that the rows go into the new list.
		delete fList;
		// ListType is virtual, so the derived fixture alone decides whether this is a single or a
		// multiple list.
		fCounting = new CountingListView(ListType());
		fList = fCounting;
		AddRows(10);
	}

	CountingListView* fCounting = NULL;
};

class SingleSelectionTest : public ListViewSelectionTest { };

class MultipleSelectionTest : public ListViewSelectionTest {
protected:
	list_view_type ListType() const override { return B_MULTIPLE_SELECTION_LIST; }
};

TEST_F(SingleSelectionTest, HoldsOneRowWhateverTheCallAsks)
{
	fList->Select(1);
	fList->Select(3, true);
	EXPECT_EQ(std::vector<int32> {3}, Selection());
	EXPECT_FALSE(fList->IsItemSelected(1));
	EXPECT_FALSE(fList->ItemAt(1)->IsSelected());

	// A range in a single list comes down to its first row.
	fList->Select(5, 8);
	EXPECT_EQ(std::vector<int32> {5}, Selection());
}

TEST_F(SingleSelectionTest, ReportsEachChangeOnceAndNoneForNoChange)
{
	fList->Select(2);
	EXPECT_EQ(1, fCounting->fChanges);
	fList->Select(2);
	EXPECT_EQ(1, fCounting->fChanges);
	fList->Select(4);
	EXPECT_EQ(2, fCounting->fChanges);

	// None of these calls may touch the selection or the hook: -1 and 10 lie just outside the ten
	// rows, row 7 isn't selected and 99 doesn't exist.
	fList->Select(-1);
	fList->Select(10);
	fList->Deselect(7);
	fList->Deselect(99);
	EXPECT_EQ(2, fCounting->fChanges);
	EXPECT_EQ(std::vector<int32> {4}, Selection());

	fList->DeselectAll();
	EXPECT_EQ(3, fCounting->fChanges);
	fList->DeselectAll();
	EXPECT_EQ(3, fCounting->fChanges);
	EXPECT_EQ(-1, fList->CurrentSelection());
}

TEST_F(MultipleSelectionTest, ExtendingAddsRowsAndCurrentSelectionCountsInRowOrder)
{
	fList->Select(4);
	fList->Select(1, true);
	fList->Select(7, true);
	EXPECT_EQ((std::vector<int32> {1, 4, 7}), Selection());
	// The argument counts selected rows from 0, so with three selected, 3 is already past the
	// last.
	EXPECT_EQ(-1, fList->CurrentSelection(3));
	EXPECT_EQ(-1, fList->CurrentSelection(-1));

	fList->Select(2);
	EXPECT_EQ(std::vector<int32> {2}, Selection());
}

TEST_F(MultipleSelectionTest, RangesReplaceOrExtendAndAreCutToTheRows)
{
	// The ends may come in either order. A range partly past the rows is cut, so 8 to 50 selects 8
	// and 9, while one wholly outside is ignored instead of clearing the selection. That is why
	// four calls make three changes.
	fList->Select(6, 3);
	EXPECT_EQ((std::vector<int32> {3, 4, 5, 6}), Selection());
	fList->Select(0, 1, true);
	EXPECT_EQ((std::vector<int32> {0, 1, 3, 4, 5, 6}), Selection());
	fList->Select(8, 50);
	EXPECT_EQ((std::vector<int32> {8, 9}), Selection());
	fList->Select(20, 30);
	EXPECT_EQ((std::vector<int32> {8, 9}), Selection());
	EXPECT_EQ(3, fCounting->fChanges);
}

TEST_F(MultipleSelectionTest, DeselectTakesOneRowOut)
{
	fList->Select(0, 4);
	fList->Deselect(2);
	EXPECT_EQ((std::vector<int32> {0, 1, 3, 4}), Selection());
	EXPECT_FALSE(fList->ItemAt(2)->IsSelected());
}

TEST_F(MultipleSelectionTest, RemovingRowsFixesTheSelection)
{
	fList->Select(2);
	fList->Select(5, true);
	fList->Select(7, true);
	int changes = fCounting->fChanges;

	// Row 3 wasn't selected. The selected rows below it move up, 5 to 4 and 7 to 6, but they are
	// the same rows, so the hook stays silent.
	fList->RemoveItem((int32)3);
	EXPECT_EQ((std::vector<int32> {2, 4, 6}), Selection());
	EXPECT_EQ(changes, fCounting->fChanges);

	BListItem* selected = fList->ItemAt(4);
	// This time a selected row goes, which does call the hook, and the row comes back unmarked.
	// The selected row at 6 moves to 5.
	EXPECT_EQ(selected, fList->RemoveItem((int32)4));
	EXPECT_EQ((std::vector<int32> {2, 5}), Selection());
	EXPECT_EQ(changes + 1, fCounting->fChanges);
	EXPECT_FALSE(selected->IsSelected());

	// The run includes the selected row 2. The one at 5 moves up three places and is the only one
	// left.
	ASSERT_TRUE(fList->RemoveItems(0, 3));
	EXPECT_EQ(std::vector<int32> {2}, Selection());

	ASSERT_TRUE(fList->AddItem(NewItem(), 0));
	EXPECT_EQ(std::vector<int32> {3}, Selection());

	fList->MakeEmpty();
	EXPECT_EQ(-1, fList->CurrentSelection());
}

TEST_F(MultipleSelectionTest, ARowAddedAgainStartsUnselected)
{
	fList->Select(1);
	BListItem* row = fList->RemoveItem((int32)1);
	// The row was selected when it was taken out, and that must not return with it.
	ASSERT_TRUE(fList->AddItem(row));
	EXPECT_FALSE(row->IsSelected());
	EXPECT_EQ(-1, fList->CurrentSelection());
}

TEST_F(MultipleSelectionTest, SwapCarriesTheSelectionWithTheRow)
{
	fList->Select(1);
	fList->SwapItems(1, 8);
	EXPECT_EQ(std::vector<int32> {8}, Selection());
}

TEST_F(MultipleSelectionTest, BecomingASingleListKeepsTheFirstSelectedRow)
{
	fList->Select(3, 6);
	fList->SetListType(B_SINGLE_SELECTION_LIST);
	EXPECT_EQ(B_SINGLE_SELECTION_LIST, fList->ListType());
	EXPECT_EQ(std::vector<int32> {3}, Selection());
}

TEST_F(MultipleSelectionTest, CurrentSelectionIsRightForFewAndForManySelectedRows)
{
	AddRows(990);
	// The rows are selected out of order among 1000, yet CurrentSelection must count them from the
	// top.
	fList->Select(900);
	fList->Select(17, true);
	fList->Select(512, true);
	EXPECT_EQ((std::vector<int32> {17, 512, 900}), Selection());

	fList->Select(0, 999);
	// With every row selected, the n-th selected row is row n. Steps of 37 sample the whole length
	// without asking for each one.
	for (int32 n = 0; n < 1000; n += 37)
		EXPECT_EQ(n, fList->CurrentSelection(n));
	EXPECT_EQ(-1, fList->CurrentSelection(1000));
}

} // namespace
