// A set of pixels made of rectangles. Rectangles are taken in whole pixels: a
// rectangle covers every pixel whose coordinates lie within it, both edges included
// (fractional edges are rounded outwards, so nothing that was asked for is lost).
// PixelRect is that one conversion (PixelArea::Covering); everything that turns a
// BRect into pixels uses it.
#ifndef _REGION_H
#define _REGION_H

#include <PixelArea.h>
#include <Rect.h>

#include <vector>

class BRegion {
public:
	BRegion();
	BRegion(const BRegion& other);
	BRegion(BRect rect);
	~BRegion();

	BRegion& operator=(const BRegion& other);
	bool operator==(const BRegion& other) const;

	void Set(BRect rect);
	void MakeEmpty();
	void Include(BRect rect);
	void Include(const BRegion* region);
	void Exclude(BRect rect);
	void Exclude(const BRegion* region);
	void IntersectWith(const BRegion* region);
	void OffsetBy(float dx, float dy);

	bool Intersects(BRect rect) const;
	bool Contains(BPoint point) const;
	// Whether every pixel of the rectangle is in the region.
	bool Contains(BRect rect) const;
	BRect Frame() const;	// (0, 0, -1, -1) when empty
	int32 CountRects() const;
	BRect RectAt(int32 index) const;

	void PrintToStream() const;

	// Integer pixel rectangles, both edges included, not overlapping each other.
	// They are kept in bands from top to bottom, each band's rectangles from left
	// to right, so two regions holding the same pixels hold the same rectangles.
	typedef PixelArea clip_rect;
	const std::vector<clip_rect>& Rects() const { return fRects; }

	// The pixels a rectangle covers: left and top rounded down, right and bottom
	// rounded up, so (0, 0, 9, 9) is exactly 10 x 10 pixels and (0.5, 0, 9.5, 9)
	// covers columns 0 to 10. An invalid rectangle (also one with a NaN edge)
	// gives an invalid clip_rect. Edges are held within +-kPixelLimit.
	static clip_rect PixelRect(BRect rect) { return PixelArea::Covering(rect); }
	// The pixel that holds a coordinate: pixel x spans the coordinates x to x + 1.
	static int32 PixelOf(float coordinate) { return PixelArea::PixelOf(coordinate); }

	static constexpr int32 kPixelLimit = PixelArea::kLimit;

private:
	std::vector<clip_rect> fRects;
};

#endif
