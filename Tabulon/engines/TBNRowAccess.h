// The one way into the list's bookkeeping inside its rows (TBNListItem's private
// fields and its fetching hint), for the list's engines alone. A row class neither
// sees nor changes these.
#ifndef TBN_ROW_ACCESS_H
#define TBN_ROW_ACCESS_H

#include <Prefetch.h>

#include "TBNListItem.h"

struct TBNRowAccess {
	// The row's full-list index as its outline last recorded it.
	static int32& FullListIndex(TBNListItem* row) { return row->fFullListIndex; }

	static int32 FullListIndex(const TBNListItem* row) { return row->fFullListIndex; }

	// The serial number of the outline that holds the row, 0 for none.
	static uint64& FullListSerial(TBNListItem* row)
	{
		return row->fBookkeeping.fullListSerial;
	}

	static uint64 FullListSerial(const TBNListItem* row)
	{
		return row->fBookkeeping.fullListSerial;
	}

	// What the list counted of the row's content widths.
	static TBNContentWidths::Row& CountedContent(TBNListItem* row)
	{
		return row->fBookkeeping.countedContent;
	}

	static const TBNContentWidths::Row& CountedContent(const TBNListItem* row)
	{
		return row->fBookkeeping.countedContent;
	}

	// The stamp of the latest deferred width report the row has heard of.
	static uint64& WidthReportStamp(TBNListItem* row)
	{
		return row->fBookkeeping.widthReportStamp;
	}

	// Asks the processor for the fields of a row that the lists read and write
	// when they put it in a new place. A hint only: no result depends on it.
	static void FetchListFields(const TBNListItem* row)
	{
		kit_prefetch(static_cast<const BListItem*>(row), KIT_PREFETCH_WRITE);
		kit_prefetch(&row->sortOrderList, KIT_PREFETCH_WRITE);
		kit_prefetch(&row->fFullListIndex, KIT_PREFETCH_WRITE);
	}

	static void WidthReportSpan(const TBNListItem* row, int32 columnIndex, int32* offset,
		int32* length)
	{
		row->WidthReportSpan(columnIndex, offset, length);
	}
};

#endif
