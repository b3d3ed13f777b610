// An off-screen image that views draw with DrawBitmap.
#ifndef _BITMAP_H
#define _BITMAP_H

#include <GraphicsDefs.h>
#include <Rect.h>

enum {
	B_BITMAP_ACCEPTS_VIEWS = 0x00000001,
	B_BITMAP_IS_CONTIGUOUS = 0x00000002,
	B_BITMAP_CLEAR_TO_WHITE = 0x00000004
};

#define B_ANY_BYTES_PER_ROW (-1)

class KIT_EXPORT BBitmap {
public:
	BBitmap(BRect bounds, uint32 flags, color_space space,
		int32 bytesPerRow = B_ANY_BYTES_PER_ROW);
	BBitmap(BRect bounds, color_space space, bool acceptsViews = false,
		bool needsContiguous = false);
	virtual ~BBitmap();

	status_t InitCheck() const; // B_BAD_VALUE for bad bounds or colour space
	bool IsValid() const { return InitCheck() == B_OK; }

	BRect Bounds() const;
	void* Bits() const;
	int32 BitsLength() const;
	// B_CMAP8 rows are padded to a multiple of 4 bytes; 32-bit rows hold 4 bytes a pixel.
	int32 BytesPerRow() const;
	color_space ColorSpace() const;
	uint32 Flags() const;

	// Copies length bytes of data in the given colour space to the bitmap's bits at
	// the byte offset, converting when the spaces differ; what does not fit is cut.
	void SetBits(const void* data, int32 length, int32 offset, color_space space);

	// The colour of one pixel as it is drawn (colour map applied); alpha 0 for the
	// transparent index 255 of a B_CMAP8 bitmap.
	rgb_color ColorAt(int32 x, int32 y) const;

private:
	BBitmap(const BBitmap&);
	BBitmap& operator=(const BBitmap&);
	void Init(BRect bounds, uint32 flags, color_space space, int32 bytesPerRow);

	BRect fBounds;
	color_space fSpace;
	uint32 fFlags;
	int32 fBytesPerRow;
	uint8* fBits;
	int32 fLength;
	status_t fInitStatus;
};

#endif
