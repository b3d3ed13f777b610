// Painter: the pixel loops behind BView's drawing calls.
//
// Every operation walks the clipping region's rectangles and touches only pixels
// inside them; the caller has already cut the region to the framebuffer. Patterns
// are 8 x 8 bits laid over the framebuffer's own pixel grid.
#include "Painter.h"

#include <Bitmap.h>

#include "CoverageBlend.h"
#include "FontEngine.h"
#include "PackedIcon.h"

#include <string.h>
#include <wchar.h>

#include <algorithm>

namespace {

using coverage_blend::kOpaque;
const uint32 kHalfCoverage = 128; // B_OP_BLEND: the colour and the pixel evenly

inline bool
PatternBit(const pattern& stipple, int32 x, int32 y)
{
	return (stipple.data[y & 7] & (0x80 >> (x & 7))) != 0;
}

inline bool
IsSolid(const pattern& stipple, uint8 value)
{
	for (int i = 0; i < 8; i++) {
		if (stipple.data[i] != value)
			return false;
	}
	return true;
}

using coverage_blend::Blend;

// A run of pixels set to one value, at the speed of the C library's fill (its wide
// character fill writes 32-bit units, which pixels are).
static_assert(sizeof(wchar_t) == sizeof(uint32), "a wide character is a pixel wide");

inline void
FillPixels(uint32* pixels, int32 count, uint32 value)
{
	wmemset((wchar_t*)pixels, (wchar_t)value, count);
}

// numerator / denominator rounded to the nearest whole number, halves upwards.
int64
NearestQuotient(int64 numerator, int64 denominator)
{
	if (denominator < 0) {
		numerator = -numerator;
		denominator = -denominator;
	}
	int64 twice = 2 * numerator + denominator;
	int64 quotient = twice / (2 * denominator);
	if (twice % (2 * denominator) < 0)
		quotient--;
	return quotient;
}

// The source index nearest each target index in turn, when `sourceCount` indices
// are laid over `targetCount`: for target index t (counted from the first),
// ((2t + 1) × sourceCount) / (2 × targetCount), stepped without a division a row.
class NearestSteps {
public:
	NearestSteps(int64 first, int64 sourceCount, int64 targetCount)
		: fDenominator(2 * targetCount),
		  fStepQuotient((2 * sourceCount) / fDenominator),
		  fStepRemainder((2 * sourceCount) % fDenominator)
	{
		int64 numerator = (2 * first + 1) * sourceCount;
		fQuotient = numerator / fDenominator;
		fRemainder = numerator % fDenominator;
	}

	int64 Index() const { return fQuotient; }

	void Next()
	{
		fQuotient += fStepQuotient;
		fRemainder += fStepRemainder;
		if (fRemainder >= fDenominator) {
			fRemainder -= fDenominator;
			fQuotient++;
		}
	}

private:
	const int64 fDenominator;
	const int64 fStepQuotient;
	const int64 fStepRemainder;
	int64 fQuotient;
	int64 fRemainder;
};

// The pixel a mode paints with the given colour over the old one.
inline uint32
Combine(rgb_color color, uint32 old, drawing_mode mode)
{
	switch (mode) {
		case B_OP_INVERT:
			return kOpaque | (~old & 0x00ffffffu);
		case B_OP_ALPHA:
			return Blend(color, old, color.alpha);
		case B_OP_BLEND:
			return Blend(color, old, kHalfCoverage);
		default:
			return Painter::Pack(color);
	}
}

} // namespace

Painter::Painter(uint32* pixels, int32 width, int32 height, const BRegion& clip)
	: fPixels(pixels),
	  fWidth(width),
	  fHeight(height),
	  fClip(clip)
{
}

PixelArea
Painter::LineBox(int32 x0, int32 y0, int32 x1, int32 y1)
{
	PixelArea box = {x0 < x1 ? x0 : x1, y0 < y1 ? y0 : y1, x0 < x1 ? x1 : x0,
		y0 < y1 ? y1 : y0};
	return box;
}

uint32
Painter::Pack(rgb_color color)
{
	return kOpaque | ((uint32)color.red << 16) | ((uint32)color.green << 8) | color.blue;
}

rgb_color
Painter::Unpack(uint32 pixel)
{
	return make_color((pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff,
		pixel >> 24);
}

void
Painter::Plot(int32 x, int32 y, const PaintStyle& style)
{
	uint32& pixel = fPixels[y * fWidth + x];
	bool high = PatternBit(style.stipple, x, y);
	if (style.mode == B_OP_ERASE) {
		if (high)
			pixel = Pack(style.low);
		return;
	}
	if (!high && style.mode == B_OP_OVER)
		return;
	pixel = Combine(high ? style.high : style.low, pixel, style.mode);
}

void
Painter::FillRect(const PixelArea& rect, const PaintStyle& style)
{
	if (rect.left > rect.right || rect.top > rect.bottom)
		return;
	bool plainCopy = style.mode == B_OP_COPY || style.mode == B_OP_OVER;
	bool allHigh = IsSolid(style.stipple, 0xff);
	bool allLow = IsSolid(style.stipple, 0);
	for (const PixelArea& clip : fClip.Rects()) {
		PixelArea part = rect.Intersect(clip);
		if (!part.IsValid())
			continue;
		if (plainCopy && (allHigh || (allLow && style.mode == B_OP_COPY))) {
			uint32 value = Pack(allHigh ? style.high : style.low);
			for (int32 y = part.top; y <= part.bottom; y++) {
				FillPixels(fPixels + (size_t)y * fWidth + part.left,
					part.right - part.left + 1, value);
			}
			continue;
		}
		for (int32 y = part.top; y <= part.bottom; y++) {
			for (int32 x = part.left; x <= part.right; x++)
				Plot(x, y, style);
		}
	}
}

void
Painter::StrokeLine(int32 x0, int32 y0, int32 x1, int32 y1, const PaintStyle& style)
{
	if (x0 == x1 || y0 == y1) {
		FillRect(LineBox(x0, y0, x1, y1), style);
		return;
	}
	// Along its major axis the line has one pixel per step: the pixel whose centre
	// lies nearest the exact line. Only the steps within each clipping rectangle
	// are walked, so far-away end points cost nothing.
	int64 dx = (int64)x1 - x0, dy = (int64)y1 - y0;
	bool alongX = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
	PixelArea box = LineBox(x0, y0, x1, y1);
	for (const PixelArea& clip : fClip.Rects()) {
		PixelArea part = box.Intersect(clip);
		if (!part.IsValid())
			continue;
		if (alongX) {
			for (int32 x = part.left; x <= part.right; x++) {
				int64 y = y0 + NearestQuotient((int64)(x - x0) * dy, dx);
				if (y >= part.top && y <= part.bottom)
					Plot(x, (int32)y, style);
			}
		} else {
			for (int32 y = part.top; y <= part.bottom; y++) {
				int64 x = x0 + NearestQuotient((int64)(y - y0) * dx, dy);
				if (x >= part.left && x <= part.right)
					Plot((int32)x, y, style);
			}
		}
	}
}

void
Painter::DrawGlyph(const Glyph& glyph, int32 x, int32 y, const PaintStyle& style)
{
	PixelArea box = {x, y, x + glyph.width - 1, y + glyph.height - 1};
	DrawCoverage(glyph.coverage.data(), glyph.width, box, style);
}

void
Painter::DrawCoverage(const uint8* coverage, int32 stride, const PixelArea& box,
	const PaintStyle& style)
{
	// In B_OP_COPY the edges blend against the low colour, elsewhere against the
	// pixels under them; B_OP_ALPHA scales the coverage by the colour's alpha.
	bool copy = style.mode == B_OP_COPY;
	bool alpha = style.mode == B_OP_ALPHA;
	uint32 low = Pack(style.low);
	for (const PixelArea& clip : fClip.Rects()) {
		PixelArea part = box.Intersect(clip);
		if (!part.IsValid())
			continue;
		CoverageMask mask = {coverage + (size_t)(part.top - box.top) * stride
				+ (part.left - box.left),
			stride, part.right - part.left + 1, part.bottom - part.top + 1};
		uint32* pixels = fPixels + (size_t)part.top * fWidth + part.left;
		if (copy)
			BlendCoverageOn(mask, style.high, low, pixels, fWidth);
		else if (!alpha)
			BlendCoverage(mask, style.high, pixels, fWidth);
		else {
			for (int32 py = 0; py < mask.height; py++) {
				const uint8* values = mask.coverage + py * mask.coverageStride;
				uint32* row = pixels + (size_t)py * fWidth;
				for (int32 i = 0; i < mask.width; i++) {
					if (values[i] != 0) {
						row[i] = Blend(style.high, row[i],
							values[i] * style.high.alpha / 255);
					}
				}
			}
		}
	}
}

void
Painter::DrawBlended(const uint32* values, int32 stride, const PixelArea& box)
{
	for (const PixelArea& clip : fClip.Rects()) {
		PixelArea part = box.Intersect(clip);
		if (!part.IsValid())
			continue;
		CopyBlended(values + (size_t)(part.top - box.top) * stride + (part.left - box.left),
			stride, part.right - part.left + 1, part.bottom - part.top + 1,
			fPixels + (size_t)part.top * fWidth + part.left, fWidth);
	}
}

void
Painter::DrawIconPart(const PackedIcon& icon, const PixelArea& part, int64 shiftX,
	int64 shiftY, bool over)
{
	// The icon's columns and rows that lie in the part (target pixel = icon pixel +
	// shift), as [first, end) and [top, bottom).
	int64 first = std::max<int64>(part.left, shiftX) - shiftX;
	int64 end = std::min<int64>(part.right, shiftX + icon.Width() - 1) + 1 - shiftX;
	int64 top = std::max<int64>(part.top, shiftY) - shiftY;
	int64 bottom = std::min<int64>(part.bottom, shiftY + icon.Height() - 1) + 1 - shiftY;
	if (end <= first || bottom <= top)
		return;
	int32 columns = (int32)(end - first);
	int32 rows = (int32)(bottom - top);
	uint32* to = fPixels + (size_t)(top + shiftY) * fWidth + (first + shiftX);
	if (over) {
		CopyBlended(icon.OverRow((int32)top) + first, icon.Width(), columns, rows, to,
			fWidth);
		return;
	}
	for (int32 row = 0; row < rows; row++) {
		memcpy(to + (size_t)row * fWidth, icon.Row((int32)top + row) + first,
			columns * sizeof(uint32));
	}
}

void
Painter::DrawBitmap(const BBitmap& bitmap, const PixelArea& source,
	const PixelArea& target, drawing_mode mode)
{
	if (source.left > source.right || source.top > source.bottom
		|| target.left > target.right || target.top > target.bottom) {
		return;
	}
	const uint8* bits = (const uint8*)bitmap.Bits();
	if (bits == NULL)
		return;
	color_space space = bitmap.ColorSpace();
	int32 bytesPerRow = bitmap.BytesPerRow();
	int32 bitmapWidth = (int32)(bitmap.Bounds().Width() + 1);
	int32 bitmapHeight = bitmap.BitsLength() / bytesPerRow;
	int64 sourceWidth = (int64)source.right - source.left + 1;
	int64 sourceHeight = (int64)source.bottom - source.top + 1;
	int64 targetWidth = (int64)target.right - target.left + 1;
	int64 targetHeight = (int64)target.bottom - target.top + 1;
	const color_map* map = system_colors();
	bool over = mode != B_OP_COPY;
	bool sameWidth = sourceWidth == targetWidth;
	bool sameHeight = sourceHeight == targetHeight;
	// At the same width each target column reads the source column at the same
	// place, so an icon's rows are copies from its packed form.
	const PackedIcon* icon = sameWidth ? PackedIcon::Of(bitmap) : NULL;

	for (const PixelArea& clip : fClip.Rects()) {
		PixelArea part = target.Intersect(clip);
		if (!part.IsValid())
			continue;
		if (icon != NULL && sameHeight) {
			DrawIconPart(*icon, part, (int64)target.left - source.left,
				(int64)target.top - source.top, over);
			continue;
		}
		// The source row whose centre is nearest each target row's centre; at the
		// same size, the row at the same place.
		NearestSteps rows(part.top - target.top, sourceHeight, targetHeight);
		for (int32 y = part.top; y <= part.bottom; y++, rows.Next()) {
			int64 sy = source.top + rows.Index();
			if (sy < 0 || sy >= bitmapHeight)
				continue;
			const uint8* sourceRow = bits + sy * bytesPerRow;
			uint32* row = fPixels + (size_t)y * fWidth;
			if (icon != NULL) {
				// The columns that lie in the bitmap are found once; B_OP_COPY
				// copies them, the other modes their pixels that are not
				// transparent.
				int64 shift = (int64)target.left - source.left;
				int64 first = std::max<int64>(part.left, shift) - shift;
				int64 end =
					std::min<int64>(part.right, shift + bitmapWidth - 1) + 1 - shift;
				const uint32* packed = icon->Row((int32)sy);
				if (!over) {
					if (end > first) {
						memcpy(row + first + shift, packed + first,
							(end - first) * sizeof(uint32));
					}
					continue;
				}
				if (end > first) {
					CopyBlended(icon->OverRow((int32)sy) + first, 0, (int32)(end - first),
						1, row + first + shift, 0);
				}
				continue;
			}
			for (int32 x = part.left; x <= part.right; x++) {
				int64 sx = sameWidth ? source.left + (x - target.left)
									 : source.left
						+ ((2 * (x - target.left) + 1) * sourceWidth) / (2 * targetWidth);
				if (sx < 0 || sx >= bitmapWidth)
					continue;
				rgb_color color;
				uint32 alpha = 255;
				if (space == B_CMAP8) {
					uint8 index = sourceRow[sx];
					if (over && index == B_TRANSPARENT_MAGIC_CMAP8)
						continue;
					color = map->color_list[index];
				} else {
					const uint8* p = sourceRow + sx * 4;
					color = make_color(p[2], p[1], p[0]);
					if (space == B_RGBA32)
						alpha = p[3];
				}
				if (!over || alpha == 255)
					row[x] = Pack(color);
				else if (alpha != 0)
					row[x] = Blend(color, row[x], alpha);
			}
		}
	}
}
