// What the header's columns are to become in one step: for each column (by its
// creation-order index) a width and whether it is shown, the display order, and the
// sort keys. Anything not given stays as it is. Tabulon::RestoreState and
// Tabulon::ResetColumns fill one and the list applies it with one layout pass, at
// most one sort and one repaint.
#ifndef TBN_HEADER_LAYOUT_H
#define TBN_HEADER_LAYOUT_H

#include <SupportDefs.h>

#include <utility>
#include <vector>

#include "TBNColumn.h"

struct TBNHeaderLayout {
	// Both are empty or hold one entry per column; a width below the column's
	// minimum width is raised to it.
	std::vector<float> widths;
	std::vector<bool> hasWidth;
	std::vector<bool> shown;
	std::vector<bool> hasShown;
	// Empty, or a permutation of the creation-order indexes: entry p is shown at
	// display position p.
	std::vector<int32> order;
	// Whether the keys are replaced, and by which sortable columns (creation-order
	// indexes, most significant first, each once) in which modes (ascending or
	// descending).
	bool setsKeys = false;
	std::vector<std::pair<int32, TBNSortMode>> keys;
};

#endif
