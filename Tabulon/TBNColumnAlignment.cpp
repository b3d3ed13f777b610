// TBNColumn: the alignment of the rows' texts in the column.
#include "TBNColumn.h"

#include "Tabulon.h"

#include <math.h>

void
TBNColumn::SetAlignment(alignment newAlignment)
{
	if (newAlignment == textAlignment)
		return;
	textAlignment = newAlignment;
	if (parent != NULL && parent->Window() != NULL)
		parent->Invalidate();
}

alignment
TBNColumn::Alignment() const
{
	return textAlignment;
}

float
TBNColumn::TextLeft(alignment textAlignment, float left, float right, float inset,
	float margin, float textWidth)
{
	// A cell covers both its edges: its room is one pixel more than right - left.
	float room = right + 1 - left - inset - margin;
	float spare = room - textWidth;
	if (spare <= 0 || textAlignment == B_ALIGN_LEFT)
		return left + inset;
	if (textAlignment == B_ALIGN_RIGHT)
		return left + inset + spare;
	return left + inset + floorf(spare / 2);
}
