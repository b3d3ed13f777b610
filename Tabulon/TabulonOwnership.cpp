// Tabulon, the rows it owns when asked to (SetOwnsItems): each removal collects
// the rows it takes out before it takes them, and deletes them once the list is
// consistent again; MakeEmpty and the destructor do the same for every row.
#include "Tabulon.h"

#include <InterfaceDefs.h>

#include "TBNListItem.h"

void
Tabulon::SetOwnsItems(bool owns)
{
	CheckWindowLock(__FILE__, __LINE__);
	ownsItems = owns;
}

bool
Tabulon::OwnsItems() const
{
	CheckWindowLock(__FILE__, __LINE__);
	return ownsItems;
}

BRect
Tabulon::ListFrameInside(BRect containerFrame)
{
	containerFrame.right -= B_V_SCROLL_BAR_WIDTH;
	containerFrame.bottom -= B_H_SCROLL_BAR_HEIGHT;
	return containerFrame;
}

void
Tabulon::CollectRows(int32 index, int32 count, std::vector<TBNListItem*>* rows) const
{
	if (!ownsItems)
		return;
	rows->reserve(rows->size() + count);
	for (int32 i = index; i < index + count; i++) {
		rows->push_back(
			static_cast<TBNListItem*>(hierarchical ? fullList.ItemAt(i) : ItemAt(i)));
	}
}

void
Tabulon::DeleteIfOwned(const std::vector<TBNListItem*>& rows, const TBNListItem* kept)
{
	if (!ownsItems)
		return;
	for (TBNListItem* row : rows) {
		if (row != kept)
			delete row;
	}
}
