// TBNColumnLabelView: where a moved label would land, and Escape's way back.
#include "TBNColumnLabelView.h"

#include "Colors.h"
#include "TBNColumn.h"
#include "Tabulon.h"

namespace {

// The line is wider than the header's one-pixel edges, so that it reads as a
// mark of its own beside the dragged group's outline.
const float kDropLineWidth = 2;

} // namespace

BRect
TBNColumnLabelView::DropLineRect(float slotLeft, float top, float bottom)
{
	return BRect(slotLeft, top, slotLeft + kDropLineWidth - 1, bottom);
}

void
TBNColumnLabelView::DrawDropLine(float top, float bottom)
{
	TBNDragGroup* group = groups.GroupAt(draggedGroupIndex);
	if (group == NULL)
		return;
	SetHighColor(Black);
	FillRect(DropLineRect(group->left, top, bottom));
}

void
TBNColumnLabelView::InvalidateDropLine()
{
	TBNDragGroup* group = groups.GroupAt(draggedGroupIndex);
	if (group == NULL)
		return;
	BRect bounds = Bounds();
	Invalidate(DropLineRect(group->left, bounds.top, bounds.bottom));
}

bool
TBNColumnLabelView::CancelMove()
{
	if (pressedColumn == NULL || !moving || parent == NULL || groups.displayOrder == NULL)
		return false;
	BList* order = groups.displayOrder;
	// The press's order holds only when the list's columns are still the same
	// ones; a hook may have taken some out since.
	bool same = pressOrder.CountItems() == order->CountItems();
	bool moved = false;
	for (int32 i = 0; same && i < pressOrder.CountItems(); i++) {
		same = order->HasItem(pressOrder.ItemAt(i));
		moved |= pressOrder.ItemAt(i) != order->ItemAt(i);
	}
	EndPress(END_RESET, 0);
	if (!same || !moved)
		return true;
	*order = pressOrder;
	if (!parent->LayOutColumns(true, TBNLayoutKey()))
		return true;
	UpdateDragGroups();
	parent->Invalidate();
	int32* newOrder = parent->DisplayOrder();
	parent->DisplayOrderChanged(newOrder);
	delete[] newOrder;
	return true;
}
