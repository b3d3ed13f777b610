// The width reports of a list's rows; see TBNWidthReports.h.
#include "TBNWidthReports.h"

#include <atomic>

#include "TBNColumn.h"
#include "TBNListItem.h"
#include "TBNRowAccess.h"
#include "TBNRowWalk.h"
#include "Tabulon.h"

// Each row takes its height plus this gap: a row's rectangle covers its top and its
// bottom edge.
static const float kRowGap = 1.0f;

// Stamps deferred width reports in the order they are made, across all lists, so
// that a row can tell the reports it has heard from those it has missed.
static std::atomic<uint64> sReportClock(0);

TBNWidthReports::TBNWidthReports(Tabulon* list)
	: fList(list),
	  fDeferred(false),
	  fLatestStamp(0)
{
}

void
TBNWidthReports::SetDeferred(bool deferred)
{
	if (deferred == fDeferred)
		return;
	fDeferred = deferred;
	if (deferred)
		return;

	// Every visible row hears what it missed before reports go to all rows again;
	// after that no row waits for one.
	// A row's hook may delete the list, and this engine with it.
	TBNLife::Watch alive(fList->life);
	TBNRowWalk walk(fList, 0);
	while (TBNListItem* row = walk.Row()) {
		if (TellPending(row, &walk))
			walk.Told();
	}
	if (!alive.Holds())
		return;
	for (int32 i = 0; i < fList->columns.CountItems(); i++)
		static_cast<TBNColumn*>(fList->columns.ItemAtFast(i))->deferredStamp = 0;
	fLatestStamp = 0;
}

void
TBNWidthReports::Report(int32 columnIndex, TBNColumn* column, float width)
{
	if (fDeferred)
		ReportToRowsOnScreen(column, width);
	else
		ReportToAllRows(columnIndex, column, width);
}

void
TBNWidthReports::ReportToAllRows(int32 columnIndex, TBNColumn* column, float width)
{
	// COST: every visible row whose hook can act hears of the width, so the loop
	// does no more than the call and its checks; the rows that ignore width
	// reports cost a byte each, read from beside the row pointers.
	// The list is read once, so that the loop keeps it at hand.
	Tabulon* list = fList;
	TBNRowWalk walk(list, 0);
	walk.PassOverQuiet();
	walk.FetchAsReportedTo(columnIndex);
	while (TBNListItem* row = walk.Row()) {
		row->ColumnWidthChanged(columnIndex, width, list);
		if (!walk.Told(columnIndex, column))
			break;
	}
}

void
TBNWidthReports::ReportToRowsOnScreen(TBNColumn* column, float width)
{
	// The report becomes the column's latest; the rows on screen hear of it (and
	// of any other they missed) now, the others when they are drawn.
	fLatestStamp = ++sReportClock;
	column->deferredWidth = width;
	column->deferredStamp = fLatestStamp;

	TBNLife::Watch alive(fList->life);
	TBNRowWalk walk(fList, FirstRowReaching(fList->Bounds().top));
	while (TBNListItem* row = walk.Row()) {
		if (fList->ItemFrame(walk.Index()).top > fList->Bounds().bottom)
			break;
		bool listed = TellPending(row, &walk);
		// A hook may have deleted the list or ended its ownership of the column:
		// the rows left hear of it no more.
		if (!alive.Holds() || !walk.StillAt(fList->columns.IndexOf(column), column))
			break;
		// A row that left the list leaves the walk at the row after it.
		if (listed)
			walk.Told();
	}
}

void
TBNWidthReports::TellRowsIn(BRect area)
{
	if (fLatestStamp == 0 || !area.IsValid())
		return;
	TBNRowWalk walk(fList, FirstRowReaching(area.top));
	while (TBNListItem* row = walk.Row()) {
		if (fList->ItemFrame(walk.Index()).top > area.bottom)
			break;
		if (TellPending(row, &walk))
			walk.Told();
	}
}

int32
TBNWidthReports::FirstRowReaching(float top) const
{
	int32 count = fList->CountItems();
	// The list's coordinates are exact positions less its base.
	if (count == 0 || fList->CoordinateBase() + (double)top <= 0)
		return 0;
	float left = fList->Bounds().left;
	// The row at the top edge, found through the platform's search of the row tops.
	int32 index = fList->IndexOf(BPoint(left, top));
	if (index >= 0)
		return index;
	// The top edge lies in the gap below a row (or below the last row): the first
	// row reaching it is the one after that row.
	index = fList->IndexOf(BPoint(left, top - kRowGap));
	if (index >= 0)
		return index + 1;
	// Rows less than a gap high: search all the row rectangles.
	int32 low = 0;
	int32 high = count;
	while (low < high) {
		int32 middle = low + (high - low) / 2;
		if (fList->ItemFrame(middle).bottom < top)
			low = middle + 1;
		else
			high = middle;
	}
	return low;
}

bool
TBNWidthReports::TellPending(TBNListItem* row, TBNRowWalk* walk)
{
	uint64& stamp = TBNRowAccess::WidthReportStamp(row);
	if (stamp >= fLatestStamp)
		return true;
	// The row counts as told before its hooks run, so that a hook that draws or
	// measures the row does not tell it again.
	uint64 heard = stamp;
	stamp = fLatestStamp;

	const BList& columns = fList->columns;
	uint64 changes = fList->RowsChangeCount();
	int32 fullCount = fList->fullList.CountItems();
	TBNLife::Watch alive(fList->life);
	for (int32 i = 0; i < columns.CountItems(); i++) {
		TBNColumn* column = static_cast<TBNColumn*>(columns.ItemAtFast(i));
		if (column->deferredStamp <= heard)
			continue;
		row->ColumnWidthChanged(i, column->deferredWidth, fList);
		// The hook may have deleted the list, and this engine with it.
		if (!alive.Holds())
			return false;
		// The row may be gone now, even deleted: it is looked for, not asked.
		if (fList->RowsChangeCount() == changes
			&& fList->fullList.CountItems() == fullCount)
			continue;
		changes = fList->RowsChangeCount();
		fullCount = fList->fullList.CountItems();
		if (walk != NULL ? !walk->StillListed() : !StillInList(row))
			return false;
	}
	return true;
}

bool
TBNWidthReports::TellPending(TBNListItem* row)
{
	if (TBNRowAccess::WidthReportStamp(row) >= fLatestStamp)
		return true;
	// A visible row is told through a walk that stands at it, which finds it again
	// among the places the hooks' changes let it have.
	int32 index = fList->IndexOf(row);
	if (index < 0)
		return TellPending(row, NULL);
	TBNRowWalk walk(fList, index);
	walk.Row();
	return TellPending(row, &walk);
}

bool
TBNWidthReports::StillInList(const TBNListItem* row) const
{
	// The platform lists compare pointers only. A row told without a walk was not
	// visible: it is in a hierarchical list's full list, or in no list of this one
	// unless a hook added it. COST: a scan, made only after a hook changed the rows.
	if (fList->hierarchical)
		return fList->fullList.HasItem(const_cast<TBNListItem*>(row));
	for (int32 i = 0; i < fList->CountItems(); i++) {
		if (fList->ItemAt(i) == row)
			return true;
	}
	return false;
}
