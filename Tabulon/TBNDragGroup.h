// One drag group of the header: a run of columns, adjacent in display order, that
// move together when a label is dragged.
#ifndef TBN_DRAG_GROUP_H
#define TBN_DRAG_GROUP_H

#include <SupportDefs.h>

class TBNColumn;

struct TBNDragGroup {
	int32 firstIndex; // display-order index of the first column
	int32 lastIndex; // display-order index of the last column
	float left; // beginX of the first shown column; -1 when none is shown
	float right; // endX of the last shown column; -1 when none is shown
	TBNColumn* lastShownColumn; // NULL when none is shown
	bool allStickFirst;
	bool allStickLast;
	bool hasShownColumn;
	uint32 movementFlags; // TBN_UNMOVABLE, TBN_STICK_FIRST, TBN_STICK_LAST of all
};

#endif
