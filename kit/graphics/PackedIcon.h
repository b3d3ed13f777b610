// A B_CMAP8 bitmap's pixels converted once to packed 32-bit pixels, and once more
// with 0 in place of the transparent ones, so that drawing the bitmap at its own
// width is a copy of rows (B_OP_COPY) or a masked copy of them (the other modes,
// CopyBlended: a packed pixel is opaque and never 0), in place of a look-up and a
// test per pixel.
//
// A bitmap's bits can be written at any time through Bits(), so the form keeps a
// copy of the bits it was made from and is made again when they differ; a form is
// looked up by the bitmap's address, and a bitmap deleted and another made at the
// same address is told apart the same way. Each drawing thread keeps its own few
// forms, the most recently used; a bitmap too large to keep is drawn without one.
#ifndef KIT_PACKED_ICON_H
#define KIT_PACKED_ICON_H

#include <SupportDefs.h>

#include <vector>

class BBitmap;

class PackedIcon {
public:
	// The form of the bitmap as its bits are now, or NULL for a bitmap that is not
	// B_CMAP8 or is larger than a form is kept for. Valid until the next call on
	// the same thread.
	static const PackedIcon* Of(const BBitmap& bitmap);

	// The packed pixels of row y, Width() of them; the transparent index has its
	// colour of the system colour map, as B_OP_COPY draws it.
	const uint32* Row(int32 y) const { return fPixels.data() + (size_t)y * fWidth; }
	// Row y as the other modes draw it: 0 where the bitmap is transparent.
	const uint32* OverRow(int32 y) const { return fOver.data() + (size_t)y * fWidth; }
	int32 Width() const { return fWidth; }
	int32 Height() const { return fHeight; }

private:
	bool Matches(const BBitmap& bitmap) const;
	void Make(const BBitmap& bitmap);

	const BBitmap* fBitmap = NULL;
	int32 fWidth = 0;
	int32 fHeight = 0;
	int32 fBytesPerRow = 0;
	std::vector<uint8> fBits; // the bits the form was made from
	std::vector<uint32> fPixels;
	std::vector<uint32> fOver;
	uint64 fLastUse = 0;
};

#endif
