// Rasterises into a window's framebuffer (0xAARRGGBB pixels, rows top to bottom),
// everything clipped to a region in framebuffer pixels that lies within it.
#ifndef KIT_PAINTER_H
#define KIT_PAINTER_H

#include <GraphicsDefs.h>
#include <Region.h>

class BBitmap;
struct Glyph;

// How a shape is painted: a pattern choosing between the high and the low colour
// per pixel, and the drawing mode. In B_OP_OVER the low pixels of a pattern are
// left alone.
struct PaintStyle {
	pattern stipple;
	rgb_color high;
	rgb_color low;
	drawing_mode mode;
};

class PackedIcon;

class Painter {
public:
	Painter(uint32* pixels, int32 width, int32 height, const BRegion& clip);

	// Pixel rectangles, both edges included.
	void FillRect(const PixelArea& rect, const PaintStyle& style);
	void StrokeLine(int32 x0, int32 y0, int32 x1, int32 y1, const PaintStyle& style);
	// A glyph's picture with its top left at (x, y), in the high colour, blended
	// against the low colour (B_OP_COPY) or the pixels under it (other modes).
	void DrawGlyph(const Glyph& glyph, int32 x, int32 y, const PaintStyle& style);
	// Coverage values for the pixels of `box` (rows `stride` values apart), blended
	// as a glyph's picture is.
	void DrawCoverage(const uint8* coverage, int32 stride, const PixelArea& box,
		const PaintStyle& style);
	// Values already blended (CopyBlended) for the pixels of `box`, rows `stride`
	// values apart: 0 leaves a pixel, any other value replaces it.
	void DrawBlended(const uint32* values, int32 stride, const PixelArea& box);
	// The bitmap's pixels `source` (in pixel indices of the bitmap) scaled by the
	// nearest pixel onto `target`.
	void DrawBitmap(const BBitmap& bitmap, const PixelArea& source,
		const PixelArea& target, drawing_mode mode);

	// The smallest pixel rectangle holding both points.
	static PixelArea LineBox(int32 x0, int32 y0, int32 x1, int32 y1);
	static uint32 Pack(rgb_color color);
	static rgb_color Unpack(uint32 pixel);

private:
	void Plot(int32 x, int32 y, const PaintStyle& style);
	// An icon at its own size: the part's rows in one copy, masked in modes other
	// than B_OP_COPY; target pixels lie `shiftX`, `shiftY` from the icon's own.
	void DrawIconPart(const PackedIcon& icon, const PixelArea& part, int64 shiftX,
		int64 shiftY, bool over);

	uint32* fPixels;
	int32 fWidth;
	int32 fHeight;
	const BRegion& fClip;
};

#endif
