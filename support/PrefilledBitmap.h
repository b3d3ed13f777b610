// A bitmap made from static pixel data.
#ifndef PREFILLED_BITMAP_H
#define PREFILLED_BITMAP_H

#include <Bitmap.h>

class KIT_EXPORT PrefilledBitmap : public BBitmap {
public:
	// A length of 0 means the whole bitmap: for B_CMAP8 the row length rounded up to
	// a multiple of 4 bytes, times the number of rows. The data is copied in at
	// offset 0 in the same colour space; the caller keeps the data.
	PrefilledBitmap(BRect bounds, color_space space, const void* data, int32 length = 0,
		bool acceptsViews = false, bool needsContiguous = false);
	virtual ~PrefilledBitmap();

	// The length in bytes that a length of 0 stands for: that of the BBitmap made
	// with the bounds and colour space (0 for bounds it refuses).
	static int32 DefaultLength(BRect bounds, color_space space);
};

#endif
