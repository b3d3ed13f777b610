// The window-lock rule: every checked operation reports "The looper must be locked."
// when its list is in a window that the calling thread has not locked, and then
// does its work as usual; a list in no window, or one whose window the caller has
// locked, is never reported; the operations without the check never report.
#include "TabulonFixtures.h"

#include <functional>
#include <thread>

using namespace tabulon_test;

namespace {

// A list with two sortable columns and the outline
//   s (expanded)
//     c
//   q (collapsed)
//     q1
//   p
struct LockFixture {
	// Everything here happens while the list is in no window, so building the fixture falls under
	// the rule's exemption even though nothing is locked.
	LockFixture()
		: assembly(true)
	{
		Tabulon* list = assembly.list;
		a = new TBNColumn("A", 40, TBN_SORTABLE, 4);
		b = new TBNColumn("B", 40, TBN_SORTABLE, 4);
		list->AddColumn(a);
		list->AddColumn(b);
		s = assembly.Row("s", 0, true, true);
		c = assembly.Row("c", 1);
		q = assembly.Row("q", 0, true, false);
		q1 = assembly.Row("q1", 1);
		p = assembly.Row("p");
		// The order of adding makes the outline, because a row at level 1 lands under the level 0
		// row before it. The full list becomes s 0, c 1, q 2, q1 3, p 4; the visible one has four
		// rows, since q is collapsed and hides q1.
		for (RecordingItem* row : {s, c, q, q1, p})
			list->AddItem(row);
		// No sort key is set, so the rows keep the order above and the entries below can rely on
		// fixed indexes. It also gives the SetSortFunction entry something to clear.
		list->SetSortFunction(RecordingSort);
	}

	// The assembly keeps the rows alive even after the list is gone. The pointers below own
	// nothing, and b dangles once a removal entry has deleted it.
	ListAssembly assembly;
	TBNColumn* a;
	TBNColumn* b;
	RecordingItem* s;
	RecordingItem* c;
	RecordingItem* q;
	RecordingItem* q1;
	RecordingItem* p;
};

bool
FirstOfTwo(TBNListItem*)
{
	// False lets the walk go on; the variant with data relies on this to reach all five rows.
	return false;
}

bool
FirstOfTwoWithData(TBNListItem*, void* data)
{
	++*static_cast<int*>(data);
	return false;
}

// One row of the tables below. The name goes into the failure trace, and run must leave nothing
// behind that outlives its fixture.
struct Call {
	const char* name;
	// Does the operation on the fixture's list; true when it did its usual work.
	std::function<bool(LockFixture&)> run;
};

// Each entry gets a fresh fixture, so its expected numbers start from five rows in the full list,
// four visible rows and two columns, whatever the other entries do.
const Call kCheckedCalls[] = {
	{"AddColumn",
		[](LockFixture& f) {
			return f.assembly.list->AddColumn(new TBNColumn("n", 30, 0, 4));
		}},
	{"AddColumnList",
		[](LockFixture& f) {
			BList columns;
			columns.AddItem(new TBNColumn("n", 30, 0, 4));
			return f.assembly.list->AddColumnList(&columns);
		}},
	{"RemoveColumn",
		[](LockFixture& f) {
			bool removed = f.assembly.list->RemoveColumn(f.b);
			// A removed column is no longer the list's to delete, so the entry does it. Nothing
			// may use f.b after this point.
			delete f.b;
			return removed;
		}},
	{"RemoveColumns",
		[](LockFixture& f) {
			bool removed = f.assembly.list->RemoveColumns(f.b, 1);
			delete f.b;
			return removed;
		}},
	{"SetDisplayOrder",
		[](LockFixture& f) {
			// Position 0 is to show column 1, so b must come first in the display order, while the
			// column indexes used elsewhere stay as they were added.
			int32 order[] = {1, 0};
			return f.assembly.list->SetDisplayOrder(order)
				&& f.assembly.list->displayOrder.FirstItem() == f.b;
		}},
	{"DisplayOrder",
		[](LockFixture& f) {
			// The caller owns the returned array and must free it with delete[], also when the
			// comparison fails, which is why the result is kept in a variable first.
			int32* order = f.assembly.list->DisplayOrder();
			bool usual = order != NULL && order[0] == 0 && order[1] == 1;
			delete[] order;
			return usual;
		}},
	{"ColumnAt", [](LockFixture& f) { return f.assembly.list->ColumnAt(1) == f.b; }},
	{"IndexOfColumn",
		[](LockFixture& f) { return f.assembly.list->IndexOfColumn(f.b) == 1; }},
	{"CountColumns", [](LockFixture& f) { return f.assembly.list->CountColumns() == 2; }},
	{"AssertWindowLocked",
		[](LockFixture& f) {
			// This is the bare check. It gives no result to compare, so the entry reports success
			// once it returns.
			f.assembly.list->AssertWindowLocked();
			return true;
		}},
	{"AddItem",
		[](LockFixture& f) {
			return f.assembly.list->AddItem(f.assembly.Row("x"))
				&& f.assembly.list->FullListCountItems() == 6;
		}},
	{"AddItem at an index",
		[](LockFixture& f) {
			return f.assembly.list->AddItem(f.assembly.Row("x"), 0)
				&& f.assembly.list->FullListItemAt(0)->outlineLevel == 0;
		}},
	{"AddList",
		[](LockFixture& f) {
			BList rows;
			// BList stores untyped pointers, so the cast settles which base's address goes in. The
			// BList does not own the row; the assembly does.
			rows.AddItem(static_cast<BListItem*>(f.assembly.Row("x")));
			return f.assembly.list->AddList(&rows);
		}},
	{"AddList at an index",
		[](LockFixture& f) {
			BList rows;
			rows.AddItem(static_cast<BListItem*>(f.assembly.Row("x")));
			// Index 5 is one past the last of the five rows, so this adds at the end.
			return f.assembly.list->AddList(&rows, 5);
		}},
	{"AddUnder",
		[](LockFixture& f) {
			return f.assembly.list->AddUnder(f.assembly.Row("x"), f.s)
				&& f.assembly.list->FullListIndexOf(f.s) == 0;
		}},
	{"RemoveItem",
		[](LockFixture& f) {
			// Removing a folder takes its subtree along: q and q1 go, and 5 - 2 leaves 3.
			return f.assembly.list->RemoveItem(f.q)
				&& f.assembly.list->FullListCountItems() == 3;
		}},
	{"RemoveItem by index",
		[](LockFixture& f) { return f.assembly.list->RemoveItem((int32)0) == f.s; }},
	{"RemoveItems",
		[](LockFixture& f) {
			// The index counts in the full list, where 4 is p; the visible rows only reach index
			// 3. Removing p brings the visible count from 4 to 3.
			return f.assembly.list->RemoveItems(4, 1)
				&& f.assembly.list->CountItems() == 3;
		}},
	{"MakeEmpty",
		[](LockFixture& f) {
			f.assembly.list->MakeEmpty();
			return f.assembly.list->FullListIsEmpty();
		}},
	{"Expand",
		[](LockFixture& f) {
			f.assembly.list->Expand(f.q);
			// Opening q shows q1, so four visible rows become five.
			return f.assembly.list->CountItems() == 5;
		}},
	{"Collapse",
		[](LockFixture& f) {
			f.assembly.list->Collapse(f.s);
			// Closing s hides c, so four visible rows become three.
			return f.assembly.list->CountItems() == 3;
		}},
	{"IsExpanded", [](LockFixture& f) { return f.assembly.list->IsExpanded(0); }},
	{"Superitem", [](LockFixture& f) { return f.assembly.list->Superitem(f.c) == f.s; }},
	{"FullListNumberOfSubitems",
		[](LockFixture& f) {
			return f.assembly.list->FullListNumberOfSubitems(f.s) == 1;
		}},
	{"FullListDoForEach",
		[](LockFixture& f) {
			f.assembly.list->FullListDoForEach(FirstOfTwo);
			return true;
		}},
	{"FullListDoForEach with data",
		[](LockFixture& f) {
			int visits = 0;
			f.assembly.list->FullListDoForEach(FirstOfTwoWithData, &visits);
			// Five visits mean that the hidden q1 is walked too, not just the four visible rows.
			return visits == 5;
		}},
	{"FullListCurrentSelection",
		[](LockFixture& f) { return f.assembly.list->FullListCurrentSelection() == -1; }},
	{"FullListIsEmpty",
		[](LockFixture& f) { return !f.assembly.list->FullListIsEmpty(); }},
	{"FullListCountItems",
		[](LockFixture& f) { return f.assembly.list->FullListCountItems() == 5; }},
	{"FullListHasItem",
		[](LockFixture& f) { return f.assembly.list->FullListHasItem(f.q1); }},
	{"FullListFirstItem",
		[](LockFixture& f) { return f.assembly.list->FullListFirstItem() == f.s; }},
	{"FullListLastItem",
		[](LockFixture& f) { return f.assembly.list->FullListLastItem() == f.p; }},
	{"FullListIndexOf a point",
		[](LockFixture& f) {
			return f.assembly.list->FullListIndexOf(BPoint(1, 1)) == 0;
		}},
	{"FullListIndexOf an item",
		[](LockFixture& f) { return f.assembly.list->FullListIndexOf(f.p) == 4; }},
	{"FullListItemAt",
		[](LockFixture& f) { return f.assembly.list->FullListItemAt(3) == f.q1; }},
	{"SetSortKey",
		[](LockFixture& f) {
			f.assembly.list->SetSortKey(0);
			return f.assembly.list->sortKeys.FirstItem() == f.a;
		}},
	{"AddSortKey",
		[](LockFixture& f) {
			// There are no sort keys yet, so the added one becomes the first.
			f.assembly.list->AddSortKey(1);
			return f.assembly.list->sortKeys.FirstItem() == f.b;
		}},
	{"SetSortMode",
		[](LockFixture& f) {
			f.assembly.list->SetSortMode(0, TBN_SORT_DESCENDING);
			return f.a->sortMode == TBN_SORT_DESCENDING;
		}},
	{"ReverseSortMode",
		[](LockFixture& f) {
			f.assembly.list->ReverseSortMode(0);
			return f.a->sortMode == TBN_SORT_ASCENDING;
		}},
	{"SetSorting",
		[](LockFixture& f) {
			int32 indexes[] = {1};
			TBNSortMode modes[] = {TBN_SORT_DESCENDING};
			f.assembly.list->SetSorting(1, indexes, modes);
			return f.assembly.list->sortKeys.CountItems() == 1;
		}},
	{"Sorting",
		[](LockFixture& f) {
			// Room for both columns, the largest number of keys this list could give. None is set,
			// so the count is 0 and the arrays are not read.
			int32 indexes[2];
			TBNSortMode modes[2];
			return f.assembly.list->Sorting(indexes, modes) == 0;
		}},
	{"SortItems",
		[](LockFixture& f) {
			f.assembly.list->SortItems();
			return f.assembly.list->FullListCountItems() == 5;
		}},
	{"SetSortFunction",
		[](LockFixture& f) {
			f.assembly.list->SetSortFunction(NULL);
			return f.assembly.list->sortFunction == NULL;
		}},
};

// Most of these have no result to compare and simply return true; what matters is that the
// recorder stays empty although another thread makes the call without the lock.
const Call kUncheckedCalls[] = {
	{"the layout pass",
		[](LockFixture& f) {
			f.assembly.list->UpdateColumnSizesDataRectSizeScrollBars(true);
			return true;
		}},
	{"ColumnsChanged",
		[](LockFixture& f) {
			f.assembly.list->ColumnsChanged();
			return true;
		}},
	{"ColumnWidthChanged",
		[](LockFixture& f) {
			f.assembly.list->ColumnWidthChanged(0, 50);
			return true;
		}},
	{"SortingChanged",
		[](LockFixture& f) {
			f.assembly.list->SortingChanged();
			return true;
		}},
	{"ScrollTo",
		[](LockFixture& f) {
			f.assembly.list->ScrollTo(BPoint(3, 0));
			// The column labels must follow the rows sideways, so their left edge moves to 3 as
			// well.
			return f.assembly.list->labelView->Bounds().left == 3;
		}},
	{"FrameResized",
		[](LockFixture& f) {
			// Passing the present size runs the hook without a real resize.
			BRect bounds = f.assembly.list->Bounds();
			f.assembly.list->FrameResized(bounds.Width(), bounds.Height());
			return true;
		}},
};

enum Caller {
	// Another thread than the one that holds the lock of the list's window; the
	// holder keeps the window from drawing while the list is changed.
	ANOTHER_THREAD,
	// The thread that holds the window's lock.
	THE_LOCK_HOLDER
};

// One setting under which a whole table is run. The tables differ in length and calls is a bare
// pointer, so count must come from the same array.
struct Condition {
	const char* name;
	const Call* calls;
	size_t count;
	bool inWindow;
	Caller caller;
	bool reported;
};

// The first three conditions share one table, so only the window and the caller decide the
// outcome. The last test picks the first condition by index, so it must stay in front.
const Condition kConditions[] = {
	{"a checked call without the lock is reported and served", kCheckedCalls,
		sizeof(kCheckedCalls) / sizeof(kCheckedCalls[0]), true, ANOTHER_THREAD, true},
	{"a list in no window is never reported", kCheckedCalls,
		sizeof(kCheckedCalls) / sizeof(kCheckedCalls[0]), false, ANOTHER_THREAD, false},
	{"a caller holding the lock is not reported", kCheckedCalls,
		sizeof(kCheckedCalls) / sizeof(kCheckedCalls[0]), true, THE_LOCK_HOLDER, false},
	{"an operation without the check never reports", kUncheckedCalls,
		sizeof(kUncheckedCalls) / sizeof(kUncheckedCalls[0]), true, ANOTHER_THREAD,
		false},
};

// Makes the call as the condition says and gives whether it did its usual work.
bool
MakeCall(const Condition& condition, const Call& call, LockFixture& fixture,
	BWindow* window)
{
	bool usual = false;
	// The test thread takes the lock in both cases. For ANOTHER_THREAD the window is therefore
	// locked, but not by the thread that makes the call, which is just what the rule forbids.
	if (window != NULL) {
		EXPECT_TRUE(window->Lock());
	}
	if (condition.caller == THE_LOCK_HOLDER)
		usual = call.run(fixture);
	else {
		std::thread other([&]() { usual = call.run(fixture); });
		// Joining before the unlock keeps the window still during the call and makes it sound to
		// read usual afterwards. An operation that waited for the window's lock itself would hang
		// here.
		other.join();
	}
	if (window != NULL)
		window->Unlock();
	return usual;
}

TEST(TabulonLockRule, ReportsExactlyTheCallersThatBreakTheRule)
{
	for (const Condition& condition : kConditions) {
		SCOPED_TRACE(condition.name);
		for (size_t i = 0; i < condition.count; i++) {
			const Call& call = condition.calls[i];
			SCOPED_TRACE(call.name);
			// A new fixture for every call, since many calls change the list and some delete a
			// column. It is declared before the window, so the window goes first and makes the
			// assembly forget the list; the fixture then does not delete it a second time.
			LockFixture fixture;
			std::unique_ptr<ShownWindow> window;
			if (condition.inWindow)
				window.reset(new ShownWindow(fixture.assembly));
			// Created after the fixture and the window, so that reports from setting them up are
			// not counted, and destroyed before them, so that neither are those from taking them
			// down.
			AssertRecorder recorder;

			EXPECT_TRUE(
				MakeCall(condition, call, fixture, window ? window->Window() : NULL));

			int32 reports = recorder.TakeLockReports();
			// Only a lower bound, because one operation may meet the check more than once on its
			// way. Where no report is allowed, the count must be exactly 0.
			if (condition.reported)
				EXPECT_LE(1, reports);
			else
				EXPECT_EQ(0, reports);
			// Comes after the count was taken, so whatever the window still does cannot change
			// this call's result.
			if (window)
				window->Idle();
		}
	}
}

TEST(TabulonLockRule, TheReportNamesTheListsSourceAndALine)
{
	LockFixture fixture;
	ShownWindow window(fixture.assembly);
	AssertRecorder recorder;
	// The first condition with the first call: AddColumn on a list in a window, from a thread that
	// does not hold the lock.
	MakeCall(kConditions[0], kCheckedCalls[0], fixture, window.Window());
	// Takes the raw records, as the count of lock reports would drop the file and line. The first
	// record must already be the lock report.
	std::vector<AssertCall> calls = recorder.Take();
	// Stops the test when nothing was recorded, since the lines below read the first element.
	ASSERT_FALSE(calls.empty());
	EXPECT_EQ("The looper must be locked.", calls[0].message);
	// The file may come with a directory in front, so the name is looked for anywhere in it.
	EXPECT_NE(std::string::npos, calls[0].file.find("Tabulon"));
	EXPECT_LT(0, calls[0].line);
}

} // namespace
