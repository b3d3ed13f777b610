// A rectangle of whole pixels, both edges included: (0, 0, 9, 9) is 10 x 10 pixels,
// and it is empty when right < left or bottom < top. Covering is the kit's one
// rule for turning a float rectangle into pixels; everything that draws, clips or
// presents pixels works on these.
#ifndef _KIT_PIXEL_AREA_H
#define _KIT_PIXEL_AREA_H

#include <Rect.h>

struct KIT_EXPORT PixelArea {
	int32 left = 0;
	int32 top = 0;
	int32 right = -1;
	int32 bottom = -1;

	bool IsValid() const { return left <= right && top <= bottom; }
	bool IsEmpty() const { return !IsValid(); }
	BRect ToRect() const { return BRect(left, top, right, bottom); }

	// The pixels in both; empty when they do not meet. (Inline, as Union and
	// PixelOf: drawing calls them for every glyph.)
	PixelArea Intersect(const PixelArea& other) const
	{
		PixelArea both;
		both.left = left > other.left ? left : other.left;
		both.top = top > other.top ? top : other.top;
		both.right = right < other.right ? right : other.right;
		both.bottom = bottom < other.bottom ? bottom : other.bottom;
		return both;
	}
	// The smallest area holding both; an empty one adds nothing.
	PixelArea Union(const PixelArea& other) const
	{
		if (!other.IsValid())
			return *this;
		if (!IsValid())
			return other;
		PixelArea either;
		either.left = left < other.left ? left : other.left;
		either.top = top < other.top ? top : other.top;
		either.right = right > other.right ? right : other.right;
		either.bottom = bottom > other.bottom ? bottom : other.bottom;
		return either;
	}
	// The part within a framebuffer of this many pixels.
	PixelArea ClippedTo(int32 width, int32 height) const;

	// All pixels of a framebuffer of this size.
	static PixelArea All(int32 width, int32 height);
	// The pixels a float rectangle covers: left and top rounded down, right and
	// bottom rounded up, so (0.5, 0, 9.5, 9) covers columns 0 to 10. An invalid
	// rectangle (also one with a NaN edge) gives an empty area. Edges are held
	// within +-kLimit.
	// (Inline too: every drawing call turns its rectangles into pixels.)
	static PixelArea Covering(BRect rect)
	{
		PixelArea pixels;
		// IsValid is false for NaN edges too, because every comparison with NaN
		// fails.
		if (!rect.IsValid())
			return pixels;
		pixels.left = FloorWithin(rect.left);
		pixels.top = FloorWithin(rect.top);
		pixels.right = CeilWithin(rect.right);
		pixels.bottom = CeilWithin(rect.bottom);
		return pixels;
	}
	// The pixel that holds a coordinate: pixel x spans the coordinates x to x + 1.
	static int32 PixelOf(float coordinate) { return FloorWithin(coordinate); }
	// floor and ceil held within +-kLimit, NaN giving 0: Clamped(floor(value),
	// kLimit) and Clamped(ceil(value), kLimit), without the library's calls.
	static int32 FloorWithin(double value)
	{
		if (!(value >= -kLimit && value <= kLimit))
			return Clamped(value, kLimit);
		int32 whole = (int32)value;
		return whole > value ? whole - 1 : whole;
	}
	static int32 CeilWithin(double value)
	{
		if (!(value >= -kLimit && value <= kLimit))
			return Clamped(value, kLimit);
		int32 whole = (int32)value;
		return whole < value ? whole + 1 : whole;
	}

	// A whole number within +-limit (truncated towards zero); NaN gives 0.
	static int32 Clamped(double value, int32 limit)
	{
		if (value != value)
			return 0;
		if (value < -limit)
			return -limit;
		if (value > limit)
			return limit;
		return (int32)value;
	}

	// Far beyond any screen, and small enough that sums of two edges cannot
	// overflow an int32.
	static constexpr int32 kLimit = 1 << 29;
};

#endif
