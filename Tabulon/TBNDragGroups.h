// The drag groups of a header strip: the runs of columns, adjacent in display order,
// that move together when a label is dragged (a column with TBN_FOLLOW_RIGHT takes
// the next one along), formed anew from the display order after every layout, and,
// during a press, which group is dragged, the neighbours it may swap with and the
// mouse positions at which it does.
#ifndef TBN_DRAG_GROUPS_H
#define TBN_DRAG_GROUPS_H

#include <List.h>

#include "TBNDragGroup.h"

class TBNColumn;

class KIT_EXPORT TBNDragGroups {
public:
	explicit TBNDragGroups(BList* displayOrder);
	virtual ~TBNDragGroups();

	void UpdateDragGroups();
	// Finds the group that holds a column, its shown neighbours, whether it may swap
	// with each, its width and the swap thresholds; all are reset first, and stay
	// so when no group holds the column.
	void FindDraggedGroup(const TBNColumn* column);
	// Appends to order the display order with the dragged group moved in front of
	// the group at position (a position past the last group puts it last). False
	// when there is no dragged group or the groups no longer cover the display
	// order, which would lose or repeat columns.
	bool OrderWithDraggedAt(int32 position, BList* order) const;

	TBNDragGroup* GroupAt(int32 index) const;
	TBNColumn* ColumnAt(int32 displayIndex) const;
	bool GroupHolds(const TBNDragGroup* group, const TBNColumn* column) const;

	// Marks a group index that does not exist or a direction the group may not take.
	static const int32 kNoGroup = -1;

	// The list's display order, which the groups index.
	BList* displayOrder;
	BList dragGroups;
	int32 draggedGroupIndex;
	TBNDragGroup* draggedGroup;
	TBNDragGroup* previousGroup;
	TBNDragGroup* nextGroup;
	int32 previousGroupIndex;
	int32 nextGroupIndex;
	float draggedGroupWidth;
	float snapLeft;
	float snapRight;

private:
	void AppendGroupColumns(BList* order, const TBNDragGroup* group) const;
};

#endif
