// How a row of texts and icons draws one cell; see TBNTextCell.h.
#include "TBNTextCell.h"

#include <Bitmap.h>
#include <Region.h>
#include <View.h>

#include <math.h>

#include "Colors.h"
#include "TBNListItem.h"

namespace TBNTextCell {

BRect
IconRect(BRect cell, float rowHeight)
{
	BRect icon;
	icon.left = cell.left + kIconInset;
	icon.right = icon.left + kIconExtent;
	icon.top = cell.top + kIconInset;
	if (rowHeight > kMinRowHeight)
		icon.top += ceilf((rowHeight - kMinRowHeight) * 0.5f);
	icon.bottom = icon.top + kIconExtent;
	return icon;
}

void
Draw(BView* owner, BRect cell, bool selected, bool complete, float rowHeight,
	const Content& content)
{
	rgb_color background = selected ? TBNListItem::SelectionColor(owner) : White;
	owner->SetLowColor(background);
	owner->SetDrawingMode(B_OP_COPY);
	if (selected || complete) {
		owner->SetHighColor(background);
		owner->FillRect(cell, B_SOLID_HIGH);
	}
	if (content.icon == NULL && content.text == NULL)
		return;

	// One region a thread, set anew for each cell: a region of its own per cell
	// would cost an allocation for every cell of every repaint.
	static thread_local BRegion clip;
	clip.Set(cell);
	owner->ConstrainClippingRegion(&clip);
	owner->SetHighColor(Black);
	if (content.icon != NULL) {
		owner->SetDrawingMode(B_OP_OVER);
		owner->DrawBitmap(content.icon, BRect(0, 0, kIconExtent, kIconExtent),
			IconRect(cell, rowHeight));
		owner->SetDrawingMode(B_OP_COPY);
	}
	if (content.text != NULL) {
		owner->DrawString(content.text,
			BPoint(cell.left + content.textInset, cell.top + content.baseline));
	}
	owner->ConstrainClippingRegion(NULL);
}

} // namespace TBNTextCell
