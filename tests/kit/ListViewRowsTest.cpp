// The list view's row bookkeeping: adding and removing, row tops and hit-testing,
// index lookups through any sequence of edits, sorting and swapping.
#include "ListViewTestSupport.h"

#include <algorithm>
#include <functional>
#include <random>

#include <string.h>

using namespace list_test;

namespace {

// Drives a list view through its own calls and compares the answers with results worked out apart
// from it. Rows of known heights give tops and frames that can be checked by hand, while the long
// random test applies each edit both to the list and to a plain vector and compares the two after
// every step. The reordering tests start from two lists alike, sort one with a comparison, hand
// the other the finished order, and expect the same rows, frames and selection. Rows from NewItem
// are held by the fixture's fItems, so a test can take them out of the list and still use them.
class ListViewRowsTest : public ListFixture { };

TEST_F(ListViewRowsTest, EveryAddedRowIsUpdatedWithTheViewsFont)
{
	RecordingItem* item = AddRows(1);
	EXPECT_FLOAT_EQ(kFontRowHeight, item->Height());
	EXPECT_FLOAT_EQ(fList->Bounds().Width(), item->Width());
}

struct PointCase {
	const char* name;
	float y;
	int32 row;
};

TEST_F(ListViewRowsTest, RowsStackFromTheTopEachOnePixelTallerThanItsHeight)
{
	// Heights 14, 20 and 9: rows cover y 0-14, 15-35 and 36-45.
	NewItem(14);
	NewItem(20);
	NewItem(9);
	for (auto& item : fItems)
		ASSERT_TRUE(fList->AddItem(item.get()));

	// A row owns both its top and bottom edge, so the next top is the last bottom plus one: 0,
	// then 0 + 14 + 1 = 15, then 15 + 20 + 1 = 36. A y of 14.5 falls in the gap between two rows
	// and hits neither, and 46 is where a fourth row would start.
	const PointCase cases[] = {
		{"above the first row", -1, -1},
		{"top of the first row", 0, 0},
		{"bottom edge of the first row", 14, 0},
		{"between two rows' pixels", 14.5f, -1},
		{"top of the second row", 15, 1},
		{"bottom edge of the second row", 35, 1},
		{"top of the last row", 36, 2},
		{"bottom edge of the last row", 45, 2},
		{"just below the last row", 46, -1},
		{"far below", 10000, -1},
	};
	for (const PointCase& c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(c.row, fList->IndexOf(BPoint(20, c.y)));
	}
}

TEST_F(ListViewRowsTest, ItemFrameSpansTheBoundsAndIsEmptyForABadIndex)
{
	NewItem(14);
	NewItem(20);
	for (auto& item : fItems)
		ASSERT_TRUE(fList->AddItem(item.get()));

	EXPECT_EQ(BRect(0, 0, 199, 14), fList->ItemFrame(0));
	EXPECT_EQ(BRect(0, 15, 199, 35), fList->ItemFrame(1));
	// A bad index gives a rectangle whose right and bottom lie before its left and top, so it
	// can't be confused with the frame of a real row. Both -1 and the row count are tried, the
	// nearest indexes outside the range.
	EXPECT_EQ(BRect(0, 0, -1, -1), fList->ItemFrame(-1));
	EXPECT_EQ(BRect(0, 0, -1, -1), fList->ItemFrame(2));

	// Frames are in the view's own coordinates. Scrolling by 5 moves left and right along with the
	// bounds, 0 to 5 and 199 to 204, while the row keeps its top of 15 and bottom of 35.
	fList->ScrollTo(BPoint(5, 10));
	EXPECT_EQ(BRect(5, 15, 204, 35), fList->ItemFrame(1));
}

TEST_F(ListViewRowsTest, AnEmptyListHasNoRows)
{
	EXPECT_TRUE(fList->IsEmpty());
	EXPECT_EQ(NULL, fList->FirstItem());
	EXPECT_EQ(NULL, fList->LastItem());
	EXPECT_EQ(NULL, fList->ItemAt(0));
	EXPECT_EQ(-1, fList->IndexOf(BPoint(0, 0)));
	EXPECT_EQ(-1, fList->CurrentSelection());
}

TEST_F(ListViewRowsTest, RefusedChangesLeaveTheRowsAsTheyWere)
{
	AddRows(3);
	RecordingItem* outsider = NewItem();
	// The cases below run one after another on this same list, so each is compared with this
	// snapshot rather than with whatever the case before it left.
	std::vector<BListItem*> before = Rows();

	struct Case {
		const char* name;
		std::function<bool()> change;
	};
	// The good row comes first, so a list view that inserted rows while still checking them would
	// be caught with one row too many.
	BList withNull;
	withNull.AddItem(NewItem());
	withNull.AddItem(NULL);
	// Neither copy is in the list view yet. A check against the present rows alone would let both
	// through, so the list passed in has to be checked against itself too.
	BList withRepeat;
	withRepeat.AddItem(outsider);
	withRepeat.AddItem(outsider);
	BList withPresent;
	withPresent.AddItem(NewItem());
	withPresent.AddItem(fList->ItemAt(1));
	// There is nothing amiss with this list's row, so only the index of 4 can cause the refusal:
	// with three rows, 3 is the last place to insert at.
	BList fine;
	fine.AddItem(NewItem());

	// The lambdas capture by reference and run later, in the loop. The int32 casts choose the
	// RemoveItem that takes an index and returns the row, which is why those cases compare with
	// NULL; the overload taking a row returns a bool. Removing three rows from index 1 would need
	// a row 3, one beyond the last.
	const Case cases[] = {
		{"add a null row", [&] { return fList->AddItem(NULL); }},
		{"add at -1", [&] { return fList->AddItem(outsider, -1); }},
		{"add past the end", [&] { return fList->AddItem(outsider, 4); }},
		{"add a row already there", [&] { return fList->AddItem(fList->ItemAt(0)); }},
		{"add a list holding null", [&] { return fList->AddList(&withNull); }},
		{"add a list holding a row twice", [&] { return fList->AddList(&withRepeat); }},
		{"add a list holding a present row",
			[&] { return fList->AddList(&withPresent, 1); }},
		{"add a null list", [&] { return fList->AddList(NULL); }},
		{"add a list past the end", [&] { return fList->AddList(&fine, 4); }},
		{"remove an absent row", [&] { return fList->RemoveItem(outsider); }},
		{"remove a null row", [&] { return fList->RemoveItem((BListItem*)NULL); }},
		{"remove at -1", [&] { return fList->RemoveItem((int32)-1) != NULL; }},
		{"remove at the count", [&] { return fList->RemoveItem((int32)3) != NULL; }},
		{"remove a run past the end", [&] { return fList->RemoveItems(1, 3); }},
		{"remove a run from -1", [&] { return fList->RemoveItems(-1, 2); }},
		{"remove a negative run", [&] { return fList->RemoveItems(1, -1); }},
		{"swap with a bad index", [&] { return fList->SwapItems(0, 3); }},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_FALSE(c.change());
		EXPECT_EQ(before, Rows());
		EXPECT_FALSE(fList->HasItem(outsider));
	}
	// An empty run at the very end is accepted, unlike the runs above, and still changes nothing.
	EXPECT_TRUE(fList->RemoveItems(3, 0));
	EXPECT_EQ(before, Rows());
}

TEST_F(ListViewRowsTest, AddListInsertsTheRowsInOrderAtTheIndex)
{
	AddRows(2);
	BListItem* first = fList->ItemAt(0);
	BListItem* second = fList->ItemAt(1);
	BList block;
	RecordingItem* a = NewItem();
	RecordingItem* b = NewItem();
	block.AddItem(a);
	block.AddItem(b);

	ASSERT_TRUE(fList->AddList(&block, 1));
	// The block goes in front of the row that held index 1, keeping its own order, so the old
	// second row ends up at 3.
	EXPECT_EQ((std::vector<BListItem*> {first, a, b, second}), Rows());
	EXPECT_FLOAT_EQ(kFontRowHeight, b->Height());
	// Two rows of height 14 stand above, each taking 15 pixels, so row 2 starts at 30. That holds
	// only if the rows of the block were given their font height on the way in.
	EXPECT_EQ(BRect(0, 30, 199, 44), fList->ItemFrame(2));

	BList tail;
	RecordingItem* c = NewItem();
	tail.AddItem(c);
	ASSERT_TRUE(fList->AddList(&tail));
	EXPECT_EQ(c, fList->LastItem());
}

TEST_F(ListViewRowsTest, RemoveGivesTheRowBackAndRestacksTheRest)
{
	AddRows(4);
	BListItem* second = fList->ItemAt(1);
	BListItem* last = fList->ItemAt(3);

	EXPECT_EQ(second, fList->RemoveItem((int32)1));
	EXPECT_FALSE(fList->HasItem(second));
	EXPECT_EQ(2, fList->IndexOf(last));
	// The last row moves up one place, from a top of 45 to 30. Its index and its frame must both
	// follow, though it was not the row removed.
	EXPECT_EQ(BRect(0, 30, 199, 44), fList->ItemFrame(2));

	EXPECT_TRUE(fList->RemoveItem(last));
	EXPECT_TRUE(fList->RemoveItems(0, 2));
	EXPECT_TRUE(fList->IsEmpty());
}

TEST_F(ListViewRowsTest, MakeEmptyForgetsTheRowsWithoutDeletingThem)
{
	AddRows(5);
	BListItem* row = fList->ItemAt(2);
	fList->MakeEmpty();
	EXPECT_EQ(0, fList->CountItems());
	EXPECT_FALSE(fList->HasItem(row));
	EXPECT_EQ(-1, fList->IndexOf(row));
	// The row is still ours and can go back in.
	EXPECT_TRUE(fList->AddItem(row));
	// The row was at index 2 before the list was emptied. An index remembered from then would show
	// here instead of 0.
	EXPECT_EQ(0, fList->IndexOf(row));
}

// Index lookups, presence and row tops must agree with a plain model of the rows
// through every kind of edit, in any order: appends, blocks inserted row after row,
// runs removed at one place, scattered edits, swaps and sorts.
TEST_F(ListViewRowsTest, LookupsAgreeWithTheRowsThroughAnySequenceOfEdits)
{
	// A fixed seed makes the same edits come back on each run with the same standard library, so a
	// failing step number can be reached again.
	std::mt19937 random(20240611);
	// The model holds the rows in the order the list should have them. The pool holds every row
	// made for the test, whether in the list or not.
	std::vector<RecordingItem*> model;
	std::vector<RecordingItem*> pool;
	// Heights go 5, 8, 11 and so on up to 23 and then start again. Neighbouring pool rows differ,
	// so a top summed from the wrong rows doesn't match by chance.
	for (int i = 0; i < 400; i++)
		pool.push_back(NewItem((float)(i % 7) * 3 + 5));
	size_t nextFree = 0;
	// After 400 calls this starts over at the first row, so it may return a row that is still in
	// the list. Callers have to ask HasItem first. Rows taken out earlier come back in this way,
	// which tests that nothing stale is kept about them.
	auto fresh = [&]() { return pool[nextFree++ % pool.size()]; };
	// Both ends are included: pick(9) gives 0 to 9, and a loop counting down from pick(3) to 0
	// runs one to four times. The bound must not be negative, so callers passing count - 1 first
	// make sure there is a row.
	auto pick = [&](int32 bound) {
		return (int32)std::uniform_int_distribution<int32>(0, bound)(random);
	};

	// An ASSERT in here leaves only this lambda, not the test, so the caller has to look at
	// HasFatalFailure afterwards.
	auto check = [&](int step) {
		SCOPED_TRACE(step);
		ASSERT_EQ((int32)model.size(), fList->CountItems());
		// Tops are summed afresh from the heights instead of being taken from the list, so an
		// error in the list's own tops can't hide itself.
		float top = 0;
		for (int32 i = 0; i < (int32)model.size(); i++) {
			ASSERT_EQ(model[i], fList->ItemAt(i));
			ASSERT_EQ(i, fList->IndexOf(model[i]));
			ASSERT_TRUE(fList->HasItem(model[i]));
			float height = model[i]->Height();
			ASSERT_FLOAT_EQ(top, fList->ItemFrame(i).top);
			ASSERT_EQ(i, fList->IndexOf(BPoint(1, top)));
			ASSERT_EQ(i, fList->IndexOf(BPoint(1, top + height)));
			top += height + 1;
		}
		// By now top is one pixel below the last row's bottom edge. For an empty list it is still
		// 0, so this also checks that a hit at the origin finds nothing.
		ASSERT_EQ(-1, fList->IndexOf(BPoint(1, top)));
		// Rows outside the model must be unknown to the list. This catches a removed row whose old
		// index was left behind.
		for (RecordingItem* item : pool) {
			if (std::find(model.begin(), model.end(), item) == model.end()) {
				ASSERT_EQ(-1, fList->IndexOf(item));
				ASSERT_FALSE(fList->HasItem(item));
			}
		}
	};

	for (int step = 0; step < 300; step++) {
		int32 count = (int32)model.size();
		int kind = pick(9);
		// Above 300 rows each step only removes one. A single step adds at most seven rows, so the
		// list can't pass 307, and the pool of 400 keeps rows to spare.
		if (count > 300)
			kind = 5;
		// Each case makes the same edit on the list and on the model. Two of the ten kinds insert
		// blocks row by row, and kind 9 falls to the default. A break for lack of rows leaves only
		// the switch, so the check below still runs.
		switch (kind) {
			case 0:
			{ // append a few
				for (int32 n = pick(3); n >= 0; n--) {
					RecordingItem* item = fresh();
					if (fList->HasItem(item))
						continue;
					ASSERT_TRUE(fList->AddItem(item));
					model.push_back(item);
				}
				break;
			}
			case 1:
			case 2:
			{ // a block row after row, as an outline opening
				// The index may equal the count, in which case the block is appended.
				int32 at = pick(count);
				for (int32 n = pick(6); n >= 0; n--) {
					RecordingItem* item = fresh();
					if (fList->HasItem(item))
						continue;
					ASSERT_TRUE(fList->AddItem(item, at));
					model.insert(model.begin() + at, item);
					// Moving on by one puts the next row below this one, so the block keeps the
					// order in which its rows were picked.
					at++;
					// Looking rows up in the middle of the block is what an
					// outline does while it inserts.
					if (at < (int32)model.size()) {
						ASSERT_EQ(at, fList->IndexOf(model[at]));
					}
				}
				break;
			}
			case 3:
			{ // a run removed row by row at one place
				// With no rows, pick(count - 1) would ask for a range from 0 to -1, which the
				// distribution doesn't allow.
				if (count == 0)
					break;
				int32 at = pick(count - 1);
				// The index stays put, because each removal brings the next row up to it. The loop
				// also stops once the run has reached the end of the list.
				for (int32 n = pick(4); n >= 0 && at < (int32)model.size(); n--) {
					ASSERT_EQ(model[at], fList->RemoveItem(at));
					model.erase(model.begin() + at);
					if (at < (int32)model.size()) {
						ASSERT_EQ(at, fList->IndexOf(model[at]));
					}
				}
				break;
			}
			case 4:
			{ // one run at once
				if (count == 0)
					break;
				int32 at = pick(count - 1);
				// The run is cut to the rows that are left: with 10 rows and at 8, at most 2 go.
				// It may also be 0, which RemoveItems accepts.
				int32 length = std::min(pick(5), count - at);
				ASSERT_TRUE(fList->RemoveItems(at, length));
				model.erase(model.begin() + at, model.begin() + at + length);
				break;
			}
			case 5:
			{ // remove by item, anywhere
				if (count == 0)
					break;
				int32 at = pick(count - 1);
				// The row is passed by pointer, so the list has to find its index by itself. The
				// model is erased afterwards, since it supplies the pointer.
				ASSERT_TRUE(fList->RemoveItem(model[at]));
				model.erase(model.begin() + at);
				break;
			}
			case 6:
			{ // a list at an index
				BList block;
				// Rows collected in the block are not in the list yet, so HasItem doesn't know
				// them. This vector guards against a repeat, which AddList would refuse. If every
				// row picked was already present the block stays empty, and AddList is still
				// expected to succeed.
				std::vector<RecordingItem*> added;
				for (int32 n = pick(4); n >= 0; n--) {
					RecordingItem* item = fresh();
					if (fList->HasItem(item)
						|| std::find(added.begin(), added.end(), item) != added.end())
						continue;
					block.AddItem(item);
					added.push_back(item);
				}
				int32 at = pick(count);
				ASSERT_TRUE(fList->AddList(&block, at));
				model.insert(model.begin() + at, added.begin(), added.end());
				break;
			}
			case 7:
			{ // swap
				if (count < 2)
					break;
				// Both picks may give the same index. Swapping a row with itself must succeed and
				// leave the order alone.
				int32 a = pick(count - 1);
				int32 b = pick(count - 1);
				ASSERT_TRUE(fList->SwapItems(a, b));
				std::swap(model[a], model[b]);
				break;
			}
			case 8:
			{ // sort by serial, descending
				// The comparison gets the addresses of two slots, each holding a row pointer.
				// Subtracting x from y puts the higher serial first: for serials 2 and 5 it
				// returns 3, so 5 goes before 2. The model is sorted the same way below, with a
				// predicate.
				fList->SortItems([](const void* a, const void* b) {
					const RecordingItem* x = SlotRow<RecordingItem>(a);
					const RecordingItem* y = SlotRow<RecordingItem>(b);
					return y->Serial() - x->Serial();
				});
				std::sort(model.begin(), model.end(),
					[](RecordingItem* x, RecordingItem* y) {
						return x->Serial() > y->Serial();
					});
				break;
			}
			default:
			{ // a single scattered insertion
				RecordingItem* item = fresh();
				if (fList->HasItem(item))
					break;
				int32 at = pick(count);
				ASSERT_TRUE(fList->AddItem(item, at));
				model.insert(model.begin() + at, item);
				break;
			}
		}
		check(step);
		// Going on after a mismatch would only report the same difference again at every later
		// step.
		if (HasFatalFailure())
			return;
	}
}

// Each argument points to a slot that holds a row pointer, not to the row, so SlotRow has to fetch
// the row before its text can be compared.
int
CompareByText(const void* a, const void* b)
{
	const BStringItem* x = SlotRow<BStringItem>(a);
	const BStringItem* y = SlotRow<BStringItem>(b);
	return strcmp(x->Text(), y->Text());
}

TEST_F(ListViewRowsTest, SortItemsComparesPointersToRowPointersAndKeepsTheSelection)
{
	BStringItem cherry("cherry"), apple("apple"), banana("banana");
	fList->AddItem(&cherry);
	fList->AddItem(&apple);
	fList->AddItem(&banana);
	fList->Select(0); // cherry

	fList->SortItems(CompareByText);

	EXPECT_EQ((std::vector<BListItem*> {&apple, &banana, &cherry}), Rows());
	// The selection belongs to the row, not to the index: cherry was selected at 0 and is found
	// selected at 2.
	EXPECT_EQ(2, fList->CurrentSelection());
	EXPECT_TRUE(cherry.IsSelected());
	EXPECT_EQ(0, fList->IndexOf(&apple));
	EXPECT_EQ(2, fList->IndexOf(&cherry));
}

TEST_F(ListViewRowsTest, SortingRowsOfDifferentHeightsRestacksThem)
{
	RecordingItem* tall = NewItem(30);
	RecordingItem* low = NewItem(4);
	fList->AddItem(tall);
	fList->AddItem(low);
	// The difference of the heights orders the rows from low to high: 4 - 30 is negative, so the
	// low row goes first.
	fList->SortItems([](const void* a, const void* b) {
		return (int)SlotRow<BListItem>(a)->Height()
			- (int)SlotRow<BListItem>(b)->Height();
	});
	EXPECT_EQ(BRect(0, 0, 199, 4), fList->ItemFrame(0));
	EXPECT_EQ(BRect(0, 5, 199, 35), fList->ItemFrame(1));
	// Before the sort, y 20 lay in the tall row at index 0. It still does, but that row now has
	// index 1, so a lookup using the old tops would answer 0.
	EXPECT_EQ(1, fList->IndexOf(BPoint(0, 20)));
}

TEST_F(ListViewRowsTest, SwapItemsExchangesTwoRowsAndTheirPlaces)
{
	RecordingItem* tall = NewItem(30);
	RecordingItem* middle = NewItem(14);
	RecordingItem* low = NewItem(4);
	fList->AddItem(tall);
	fList->AddItem(middle);
	fList->AddItem(low);

	EXPECT_TRUE(fList->SwapItems(0, 2));
	EXPECT_EQ((std::vector<BListItem*> {low, middle, tall}), Rows());
	// The middle row took no part in the swap and keeps its index, yet its top moves from 31 to 5
	// because the row above it is now 4 high instead of 30.
	EXPECT_EQ(BRect(0, 5, 199, 19), fList->ItemFrame(1));
	EXPECT_EQ(2, fList->IndexOf(tall));
	EXPECT_TRUE(fList->SwapItems(1, 1));
}

TEST_F(ListViewRowsTest, DoForEachVisitsInOrderUntilTheFunctionSaysStop)
{
	AddRows(5);
	// The function is passed without a data pointer and its lambda captures nothing, so the
	// results go through a static. Clearing it first keeps a repeated run of the test from seeing
	// old entries.
	static std::vector<int> visited;
	visited.clear();
	fList->DoForEach([](BListItem* item) {
		visited.push_back(static_cast<RecordingItem*>(item)->Serial());
		// Returning true ends the walk, but the row that returned it has already been visited, so
		// three serials are recorded.
		return visited.size() == 3;
	});
	EXPECT_EQ((std::vector<int> {0, 1, 2}), visited);

	int sum = 0;
	fList->DoForEach(
		[](BListItem* item, void* data) {
			*static_cast<int*>(data) += static_cast<RecordingItem*>(item)->Serial();
			// Returning false for each row carries the walk through all five.
			return false;
		},
		&sum);
	EXPECT_EQ(0 + 1 + 2 + 3 + 4, sum);
}

TEST_F(ListViewRowsTest, SetFontUpdatesEveryRowAndRestacksThem)
{
	AddRows(3);
	// The new font's ascent of 20 and descent of 4 make rows 24 high. With the extra pixel each
	// takes 25, so row 2 spans 50 to 74.
	kit_testing::InstallFixedPlainFont(20, 4, 0, 9);
	fList->SetFont(be_plain_font);
	for (int32 i = 0; i < 3; i++)
		EXPECT_FLOAT_EQ(24, fList->ItemAt(i)->Height());
	EXPECT_EQ(BRect(0, 50, 199, 74), fList->ItemFrame(2));
	// At the old height three rows ended at y 44, so this point hits a row only if the tops were
	// worked out again.
	EXPECT_EQ(2, fList->IndexOf(BPoint(0, 60)));
}

TEST_F(ListViewRowsTest, RowsAddedAfterAFontChangeGetTheNewFont)
{
	// Ascent 6 and descent 2 give the height of 8 expected below, which shows that a row takes the
	// font the view has when the row is added.
	kit_testing::InstallFixedPlainFont(6, 2, 0, 5);
	fList->SetFont(be_plain_font);
	RecordingItem* item = AddRows(1);
	EXPECT_FLOAT_EQ(8, item->Height());
}

// #pragma mark - reordering

// A multiple-selection list view whose rows a test may put in a new order.
class ReorderingListView : public BListView {
public:
	ReorderingListView()
		: BListView(BRect(0, 0, 199, 99), "list", B_MULTIPLE_SELECTION_LIST)
	{
	}

	using BListView::ReorderRows;
};

// Two lists with alike rows of different heights: one put in a new order by
// SortItems, the other by ReorderRows, which must leave the same state.
class ReorderTest : public ListFixture {
protected:
	static const int kRowCount = 6;

	// Besides the test framework, the test that compares sorting with reordering calls this for
	// each of its cases, so it has to build both lists from scratch.
	void SetUp() override
	{
		ListFixture::SetUp();
		for (ReorderingListView*& list : fLists) {
			list = new ReorderingListView;
			for (int serial = 0; serial < kRowCount; serial++) {
				// Heights 4, 9, 14, ...: a wrong restacking shows in the frames.
				RecordingItem* row = NewItem(4 + 5 * serial);
				// Numbering restarts at 0 in each list, so a row's serial equals its starting
				// index and the two lists can be compared by serials although their rows are
				// different objects.
				row->fSerial = serial;
				ASSERT_TRUE(list->AddItem(row));
			}
		}
	}

	// The lists go first, while the rows that the fixture holds still exist.
	void TearDown() override
	{
		for (ReorderingListView* list : fLists)
			delete list;
		ListFixture::TearDown();
	}

	static std::vector<int> Serials(BListView* list)
	{
		std::vector<int> serials;
		for (int32 i = 0; i < list->CountItems(); i++)
			serials.push_back(static_cast<RecordingItem*>(list->ItemAt(i))->Serial());
		return serials;
	}

	static std::vector<int32> SelectionOf(BListView* list)
	{
		std::vector<int32> selected;
		// CurrentSelection(n) gives the index of the n-th selected row and -1 once there are no
		// more, which ends the loop.
		for (int32 n = 0; list->CurrentSelection(n) >= 0; n++)
			selected.push_back(list->CurrentSelection(n));
		return selected;
	}

	// The list's rows in the order of the serials given.
	static std::vector<BListItem*> RowsInOrder(BListView* list,
		const std::vector<int>& serials)
	{
		// Serials serve as indexes here, so they must run from 0 to the count less one without
		// repeats, as SetUp numbers them.
		std::vector<BListItem*> bySerial(list->CountItems());
		for (int32 i = 0; i < list->CountItems(); i++)
			bySerial[static_cast<RecordingItem*>(list->ItemAt(i))->Serial()] =
				list->ItemAt(i);
		std::vector<BListItem*> rows;
		for (int serial : serials)
			rows.push_back(bySerial[serial]);
		return rows;
	}

	ReorderingListView* fLists[2] = {NULL, NULL};
};

// The rank of each serial in the order SortItems is to give.
std::vector<int> sRankOfSerial;

// SortItems passes its comparison no extra data, so the ranks come from sRankOfSerial, which must
// be filled before the sort. For the order 2, 3, 4, 5, 0, 1, serial 2 has rank 0 and serial 0 has
// rank 4; comparing them gives -4, and serial 2 goes first.
int
CompareByRank(const void* a, const void* b)
{
	return sRankOfSerial[SlotRow<RecordingItem>(a)->Serial()]
		- sRankOfSerial[SlotRow<RecordingItem>(b)->Serial()];
}

struct ReorderCase {
	const char* name;
	std::vector<int> order; // serials
	std::vector<int> selected; // serials, selected in turn; the last anchors
};

TEST_F(ReorderTest, ReorderingLeavesTheStateThatSortingToTheSameOrderLeaves)
{
	// In the reversed case rows 1 and 4 trade places, so the selected indexes are the same before
	// and after. Only the key press at the end tells whether the anchor went along with its row.
	const ReorderCase cases[] = {
		{"reversed", {5, 4, 3, 2, 1, 0}, {1, 4}},
		{"rotated", {2, 3, 4, 5, 0, 1}, {5, 0, 3}},
		{"the same order", {0, 1, 2, 3, 4, 5}, {2}},
		{"the ends swapped, nothing selected", {5, 1, 2, 3, 4, 0}, {}},
	};
	for (const ReorderCase& c : cases) {
		SCOPED_TRACE(c.name);
		// Each case starts with new lists in serial order. The calls come in pairs, so the
		// framework's own TearDown at the end finds live lists to delete.
		TearDown();
		SetUp();
		ReorderingListView* sorted = fLists[0];
		ReorderingListView* reordered = fLists[1];
		for (BListView* list : {(BListView*)sorted, (BListView*)reordered}) {
			for (int serial : c.selected)
				list->Select(serial, true);
		}
		uint64 sortedChanges = sorted->RowsChangeCount();
		uint64 reorderedChanges = reordered->RowsChangeCount();
		sRankOfSerial.assign(kRowCount, 0);
		// This inverts the order: where order[0] is 5, serial 5 gets rank 0.
		for (int rank = 0; rank < kRowCount; rank++)
			sRankOfSerial[c.order[rank]] = rank;

		sorted->SortItems(CompareByRank);
		// The pointers must come from the list being reordered. Rows of the sorted list have the
		// same serials but would be refused.
		std::vector<BListItem*> order = RowsInOrder(reordered, c.order);
		ASSERT_TRUE(reordered->ReorderRows(order.data(), (int32)order.size()));

		EXPECT_EQ(c.order, Serials(reordered));
		EXPECT_EQ(Serials(sorted), Serials(reordered));
		EXPECT_EQ(SelectionOf(sorted), SelectionOf(reordered));
		EXPECT_NE(sortedChanges, sorted->RowsChangeCount());
		// This also holds for the case that keeps the same order: with two or more rows, an
		// accepted order counts as a change even if no row moves.
		EXPECT_NE(reorderedChanges, reordered->RowsChangeCount());
		for (int32 i = 0; i < kRowCount; i++) {
			EXPECT_EQ(sorted->ItemFrame(i), reordered->ItemFrame(i)) << "row " << i;
			EXPECT_EQ(i, reordered->IndexOf(reordered->ItemAt(i)));
			EXPECT_EQ(sorted->ItemAt(i)->IsSelected(),
				reordered->ItemAt(i)->IsSelected());
		}
		// The anchor moved with its row: the next row in the new order is the one a
		// key press selects.
		const char down = B_DOWN_ARROW;
		sorted->KeyDown(&down, 1);
		reordered->KeyDown(&down, 1);
		EXPECT_EQ(SelectionOf(sorted), SelectionOf(reordered));
	}
}

TEST_F(ReorderTest, AnOrderThatIsNotEveryRowOnceIsRefusedWithNothingChanged)
{
	ReorderingListView* list = fLists[0];
	ReorderingListView* other = fLists[1];
	list->Select(2);
	std::vector<BListItem*> rows = RowsInOrder(list, {5, 4, 3, 2, 1, 0});
	RecordingItem outsider;
	struct RefusedCase {
		const char* name;
		std::vector<BListItem*> order;
		int32 count;
	};
	std::vector<BListItem*> twice = rows;
	// Place 3 held serial 2, the selected row, so this order repeats serial 5 and drops the
	// selected row while its length stays right.
	twice[3] = twice[0];
	std::vector<BListItem*> withOutsider = rows;
	withOutsider[1] = &outsider;
	std::vector<BListItem*> withOther = rows;
	// This row has serial 0 and a place in its own list, so it looks like a fitting row until the
	// list checks that the row is its own.
	withOther[4] = other->ItemAt(0);
	std::vector<BListItem*> withNull = rows;
	// Five good rows come before the NULL, so a list that moved rows as it read them would be
	// caught half changed.
	withNull[5] = NULL;
	const RefusedCase cases[] = {
		{"a row short", rows, kRowCount - 1},
		{"a row too many", rows, kRowCount + 1},
		{"a row twice", twice, kRowCount},
		{"a row of no list", withOutsider, kRowCount},
		{"a row of another list", withOther, kRowCount},
		{"a NULL row", withNull, kRowCount},
	};
	std::vector<int> before = Serials(list);
	uint64 changes = list->RowsChangeCount();
	for (const RefusedCase& c : cases) {
		SCOPED_TRACE(c.name);
		std::vector<BListItem*> order = c.order;
		// The extra entry gives the case with one row too many a seventh pointer to read. The
		// other cases never count that far.
		order.resize(kRowCount + 1, order[0]);
		EXPECT_FALSE(list->ReorderRows(order.data(), c.count));
		EXPECT_EQ(before, Serials(list));
		EXPECT_EQ(std::vector<int32> {2}, SelectionOf(list));
		EXPECT_EQ(changes, list->RowsChangeCount());
		for (int32 i = 0; i < kRowCount; i++)
			EXPECT_EQ(i, list->IndexOf(list->ItemAt(i)));
	}
	EXPECT_FALSE(list->ReorderRows(NULL, kRowCount));
	EXPECT_EQ(before, Serials(list));
	EXPECT_FALSE(outsider.IsSelected());
}

TEST_F(ReorderTest, AListOfFewerThanTwoRowsIsLeftAsItIs)
{
	ReorderingListView* list = fLists[0];
	while (list->CountItems() > 1)
		ASSERT_NE((BListItem*)NULL, list->RemoveItem((int32)0));
	BListItem* row = list->ItemAt(0);
	uint64 changes = list->RowsChangeCount();
	// With a single row there is nothing to move, so the call succeeds without counting a change,
	// unlike a six-row list given its present order.
	EXPECT_TRUE(list->ReorderRows(&row, 1));
	EXPECT_EQ(changes, list->RowsChangeCount());
	EXPECT_EQ(row, list->ItemAt(0));

	ASSERT_NE((BListItem*)NULL, list->RemoveItem((int32)0));
	changes = list->RowsChangeCount();
	EXPECT_TRUE(list->ReorderRows(NULL, 0));
	EXPECT_EQ(changes, list->RowsChangeCount());
	// The count doesn't match the empty list, so the call is refused. Having fewer than two rows
	// doesn't make every order acceptable.
	EXPECT_FALSE(list->ReorderRows(&row, 1));
}

} // namespace
