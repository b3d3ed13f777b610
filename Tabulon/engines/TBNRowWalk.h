// A walk over a list's visible rows while their hooks are called (the width and
// frame reports), which keeps its place when a hook inserts or removes rows.
#ifndef TBN_ROW_WALK_H
#define TBN_ROW_WALK_H

#include <Prefetch.h>

#include <string.h>

#include <algorithm>

#include "TBNColumn.h"
#include "TBNListItem.h"
#include "TBNRowAccess.h"
#include "Tabulon.h"

// Walks the visible rows in order while their hooks are called, and keeps its place
// when a hook inserts or removes rows: the walk goes on after the row last told
// while that row is still listed, and otherwise at the place the row had, where the
// rows that followed it have moved up. The row told is looked for by its pointer
// alone, among the places the change of the row count lets it have, so a hook may
// even delete rows; if a hook both inserted and removed rows, some rows may be
// passed over or told twice, but none is told through a row that has left the list.
// The rows are read from the list's storage a run at a time (BListView::RowRun),
// not looked up one by one: a report to every row does little else per row. A hook
// that deletes the list ends the walk: the checks after a hook then fail, and Row
// gives NULL, without touching the list.
// A walk told to pass over quiet rows (PassOverQuiet: rows that ignore width
// reports, TBNListItem::SetIgnoresWidthReports) reads their flags from the list's
// copy beside the row pointers (BListView::QuietRun) and never the rows, so that
// it costs a byte for each such row.
class TBNRowWalk {
public:
	TBNRowWalk(Tabulon* list, int32 first)
		: fList(list),
		  fAlive(list->life),
		  fIndex(first),
		  fRow(NULL)
	{
		Refresh();
	}

	// The row to tell now, or NULL after the last one.
	TBNListItem* Row()
	{
		if (fIndex < 0 || !fAlive.Holds())
			return fRow = NULL;
		for (;;) {
			if (fIndex >= fCount)
				return fRow = NULL;
			if (fIndex < fRunStart || fIndex >= fRunEnd)
				FindRun();
			if (!fPassQuiet)
				break;
			const uint8* from = fQuiet + (fIndex - fRunStart);
			const uint8* end = fQuiet + (fRunEnd - fRunStart);
			const void* loud = memchr(from, 0, end - from);
			if (loud != NULL) {
				fIndex = fRunStart + (int32)(static_cast<const uint8*>(loud) - fQuiet);
				break;
			}
			fIndex = fRunEnd;
		}
		BListItem* const* here = fRun + (fIndex - fRunStart);
		// The hooks of the rows a little further on will read those rows: their
		// first bytes are fetched while this row is told (a quiet row's are not,
		// when the walk passes over quiet rows).
		if (fIndex + kFetchAhead < fRunEnd
			&& !(fPassQuiet && fQuiet[fIndex + kFetchAhead - fRunStart])) {
			const char* ahead = reinterpret_cast<const char*>(here[kFetchAhead]);
			kit_prefetch(ahead, KIT_PREFETCH_READ_ONCE);
			if (fSpanLength > 0) {
				const char* last = ahead + fSpanOffset + fSpanLength - 1;
				for (const char* at = ahead + fSpanOffset; at < last;
					 at += kit_cache_line_size)
					kit_prefetch(at, KIT_PREFETCH_READ_ONCE);
				kit_prefetch(last, KIT_PREFETCH_READ_ONCE);
			}
		}
		return fRow = static_cast<TBNListItem*>(*here);
	}

	int32 Index() const { return fIndex; }

	// From now on Row() passes over the quiet rows.
	void PassOverQuiet() { fPassQuiet = true; }

	// Fetches ahead what the current row says its report of a width in that
	// column reads (TBNListItem::WidthReportSpan), for every row of the walk: the
	// rows of a list are mostly of one class.
	void FetchAsReportedTo(int32 columnIndex)
	{
		if (fIndex < 0 || fIndex >= fCount)
			return;
		int32 offset = 0;
		int32 length = 0;
		TBNRowAccess::WidthReportSpan(static_cast<TBNListItem*>(fList->ItemAt(fIndex)),
			columnIndex, &offset, &length);
		// A span longer than the default is fetched only that far: fetching more
		// of each row would take the bandwidth from the rows ahead.
		fSpanOffset = std::max<int32>(offset, 0);
		fSpanLength =
			std::min<int32>(std::max<int32>(length, 0), TBNListItem::kWidthReportBytes);
	}

	// Whether the current row is still in the list after a hook ran. When it is
	// not, the walk already stands at the row after it.
	bool StillListed()
	{
		if (!fAlive.Holds()) {
			fIndex = -1;
			return false;
		}
		if (fList->RowsChangeCount() == fChanges)
			return true;
		int32 now = Locate();
		Refresh();
		if (now >= 0)
			fIndex = now;
		return now >= 0;
	}

	// Moves on after the current row has been told.
	void Told()
	{
		if (!fAlive.Holds()) {
			fIndex = -1;
			return;
		}
		if (fList->RowsChangeCount() == fChanges) {
			fIndex++;
			return;
		}
		int32 now = Locate();
		Refresh();
		if (now >= 0)
			fIndex = now + 1;
	}

	// Moves on as Told() does, and gives false when the column told of is no longer
	// the list's column at that index: the rows left are not told of it.
	bool Told(int32 columnIndex, const TBNColumn* column)
	{
		Told();
		return StillAt(columnIndex, column);
	}

	// Whether the column told of is still the list's column at that index.
	bool StillAt(int32 columnIndex, const TBNColumn* column) const
	{
		if (!fAlive.Holds())
			return false;
		const BList& columns = fList->columns;
		return columnIndex >= 0 && columnIndex < columns.CountItems()
			&& columns.ItemAtFast(columnIndex) == column;
	}

private:
	// How far ahead, in rows, the walk fetches the part of each row that its hook
	// will read: the first line (where the row's class is found) and a span, the
	// row's first bytes unless FetchAsReportedTo names another. A report to rows
	// that are mostly off screen is bound by memory, and fetching some rows early
	// lets those reads overlap; fetching only the lines read leaves the memory's
	// bandwidth to them. The lines are fetched as read once (no temporal
	// locality), which they are in one report, and so they displace less of what
	// stays cached. 48 rows ahead was the fastest distance tried, at a hundred
	// thousand rows and at a million.
	static const int32 kFetchAhead = 48;

	// The current row's index after the rows changed, or -1 when it is not where
	// rows removed or inserted in front of it could have taken it.
	int32 Locate() const
	{
		int32 count = fList->CountItems();
		int32 grown = count - fCount;
		int32 from = std::max<int32>(0, fIndex + std::min<int32>(grown, 0));
		int32 to = std::min<int32>(count - 1, fIndex + std::max<int32>(grown, 0));
		for (int32 i = from; i <= to; i++) {
			if (fList->ItemAt(i) == fRow)
				return i;
		}
		return -1;
	}

	void Refresh()
	{
		fChanges = fList->RowsChangeCount();
		fCount = fList->CountItems();
		fRunStart = fRunEnd = 0;
	}

	// The stored run of rows that holds the current row.
	void FindRun()
	{
		int32 length = 0;
		fRun = fList->RowRun(fIndex, &length);
		fQuiet = fList->QuietRun(fIndex, &length);
		fRunStart = fIndex;
		fRunEnd = fIndex + length;
	}

	Tabulon* fList;
	TBNLife::Watch fAlive;
	int32 fIndex;
	uint64 fChanges;
	int32 fCount;
	TBNListItem* fRow;
	// The rows fRunStart .. fRunEnd - 1 lie at fRun one after another.
	BListItem* const* fRun = NULL;
	// Their quiet flags, read only when the walk passes over quiet rows.
	const uint8* fQuiet = NULL;
	bool fPassQuiet = false;
	int32 fRunStart = 0;
	int32 fRunEnd = 0;
	// The span of each row fetched ahead, from the row's start.
	int32 fSpanOffset = 0;
	int32 fSpanLength = TBNListItem::kWidthReportBytes;
};

#endif
