#include "PrefilledBitmap.h"

// The length a length of 0 stands for is the bitmap's own (BitsLength), so that the
// row layout, B_CMAP8 rows padded to whole 32-bit words, is BBitmap's alone.
PrefilledBitmap::PrefilledBitmap(BRect bounds, color_space space, const void* data,
	int32 length, bool acceptsViews, bool needsContiguous)
	: BBitmap(bounds, space, acceptsViews, needsContiguous)
{
	if (length == 0)
		length = BitsLength();
	if (data != NULL && length > 0 && InitCheck() == B_OK)
		SetBits(data, length, 0, space);
}

PrefilledBitmap::~PrefilledBitmap()
{
}

int32
PrefilledBitmap::DefaultLength(BRect bounds, color_space space)
{
	return BBitmap(bounds, space).BitsLength();
}
