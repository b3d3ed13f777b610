// The width reports of a list's rows (TBNListItem::ColumnWidthChanged): at once to
// every visible row, or, with deferred reports on, at once only to the rows on
// screen, each other row hearing of every column's latest width when the update
// pass next draws it (TellRowsIn, before any row of the area is drawn). So a
// resize step costs the same whatever the number of rows, and a geometry query
// (ItemColumnFrame) or a row's drawing (DrawItem) never runs a hook.
//
// Reports are stamped in the order they are made, across all lists: a row whose
// stamp (TBNRowAccess::WidthReportStamp) is below the latest report's has missed
// one, and a column's own stamp says which of its widths it was told of last.
//
// Every hook may take rows, even the row told, out of the list and delete them:
// a row is then found again by its pointer alone (TBNRowWalk), never asked.
#ifndef TBN_WIDTH_REPORTS_H
#define TBN_WIDTH_REPORTS_H

#include <Rect.h>
#include <SupportDefs.h>

class TBNColumn;
class TBNListItem;
class TBNRowWalk;
class Tabulon;

class TBNWidthReports {
public:
	explicit TBNWidthReports(Tabulon* list);

	bool Deferred() const { return fDeferred; }
	// Turning the setting off first tells every visible row what it has missed.
	void SetDeferred(bool deferred);

	// A new width of a reporting column (TBN_REPORT_WIDTH).
	// COST: one hook call per visible row when not deferred; per row on screen when
	// deferred.
	void Report(int32 columnIndex, TBNColumn* column, float width);

	// Tells a row the deferred reports it has missed, one per column in creation
	// order. False when the hooks took the row out of the list. The walk, when
	// given, stands at the row and learns (by pointer alone) whether it stayed.
	bool TellPending(TBNListItem* row, TBNRowWalk* walk);
	// The same for any row of the list, visible or hidden under a collapsed
	// super-item; the row is found again by its pointer alone after each hook.
	bool TellPending(TBNListItem* row);
	// The update pass: the visible rows whose rectangles meet the area hear what
	// they missed, before any of them is drawn. Rows that the hooks move into the
	// area hear it too. COST: per row in the area.
	void TellRowsIn(BRect area);

	// The index of the first row whose rectangle reaches down to y, or the row
	// count when there is none.
	int32 FirstRowReaching(float y) const;

private:
	void ReportToAllRows(int32 columnIndex, TBNColumn* column, float width);
	void ReportToRowsOnScreen(TBNColumn* column, float width);
	// Whether a row told without a walk is still in the list after a hook, by
	// pointer alone.
	bool StillInList(const TBNListItem* row) const;

	Tabulon* fList;
	bool fDeferred;
	// The stamp of the latest deferred report; 0 while no row waits for one.
	uint64 fLatestStamp;
};

#endif
