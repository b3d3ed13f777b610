// Tabulon: the last shown column stretched to the list's right edge
// (TBN_STRETCH_LAST_COLUMN), a step of the layout pass.
#include "Tabulon.h"

#include "TBNColumnLabelView.h"

float
Tabulon::StretchLastColumn(float right)
{
	TBNColumn* last = NULL;
	for (int32 i = displayOrder.CountItems() - 1; i >= 0 && last == NULL; i--) {
		TBNColumn* column = static_cast<TBNColumn*>(displayOrder.ItemAtFast(i));
		if (column->IsShown())
			last = column;
	}
	float edge = Bounds().right;
	float stretched = -1;
	if ((listFlags & TBN_STRETCH_LAST_COLUMN) != 0 && last != NULL && last->endX < edge) {
		last->endX = edge;
		stretched = edge;
		right = edge;
	}
	if (stretched != stretchedRight && last != NULL && Window() != NULL) {
		// The last cell of every row and its label change width: both are drawn
		// anew from the column's start, where the rows cut their texts again.
		BRect bounds = Bounds();
		Invalidate(BRect(last->beginX, bounds.top, bounds.right, bounds.bottom));
		if (labelView != NULL) {
			BRect header = labelView->Bounds();
			labelView->Invalidate(
				BRect(last->beginX, header.top, header.right, header.bottom));
		}
	}
	stretchedRight = stretched;
	return right;
}
