// The machinery behind a Tabulon's public face, one object per concern, which the
// list reaches through its one private pointer (Tabulon::engines). Each engine
// keeps its own state and works on the list's documented public members
// (`fullList`, `columns`, the visible rows), as the header's drag groups work on
// `displayOrder`.
#ifndef TABULON_ENGINES_H
#define TABULON_ENGINES_H

#include "TBNContentWidths.h"
#include "TBNListMemos.h"
#include "TBNOutlineIndex.h"
#include "TBNTypeAhead.h"
#include "TBNWidthReports.h"

#include "Tabulon.h"

struct TabulonEngines {
	explicit TabulonEngines(Tabulon* list)
		: outline(&list->fullList),
		  widthReports(list)
	{
	}

	// The outline's indexes and the path down to its last item.
	TBNOutlineIndex outline;
	// The width reports to the rows, at once or deferred.
	TBNWidthReports widthReports;
	// The content widths of the rows, counted for fitting columns (TabulonFit.cpp).
	TBNContentWidths contentWidths;
	// What the user has typed to find a row (TabulonKeys.cpp).
	TBNTypeAhead typeAhead;
	// What the latest sort sorted by.
	TBNSortedState sortedState;
	// The sum of the visible rows' heights for the data rectangle.
	TBNRowsHeight rowsHeight;
};

#endif
