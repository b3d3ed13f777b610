/*
 * Copies the caller's pixels in once, during construction, with DefaultLength giving the byte
 * count for a length of 0.
 */
#include "PrefilledBitmap.h"

#include <math.h>

// B_CMAP8 rows are padded to whole 32-bit words.
static const int32 kRowAlignment = 4;

PrefilledBitmap::PrefilledBitmap(BRect bounds, color_space space, const void* data,
	int32 length, bool acceptsViews, bool needsContiguous)
	:
	BBitmap(bounds, space, acceptsViews, needsContiguous)
{
	if (length == 0)
		length = DefaultLength(bounds, space);
	// Null data, a length still 0 for invalid bounds, or a failed BBitmap setup skips the copy.
	if (data != NULL && length > 0 && InitCheck() == B_OK)
		SetBits(data, length, 0, space);
}

PrefilledBitmap::~PrefilledBitmap()
{
}

int32
PrefilledBitmap::DefaultLength(BRect bounds, color_space space)
{
	if (!bounds.IsValid())
		return 0;
	// BRect edges are inclusive: 0 to 14 is 15 pixels.
	int32 rowLength = (int32)floorf(bounds.right - bounds.left + 1);
	int32 rows = (int32)floorf(bounds.bottom - bounds.top + 1);
	int32 bytesPerPixel = space == B_CMAP8 ? 1 : 4;
	int32 rowBytes = rowLength * bytesPerPixel;
	// Fifteen B_CMAP8 pixels: (15 + 3) / 4 * 4 = 16 bytes.
	rowBytes = (rowBytes + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
	return rowBytes * rows;
}
