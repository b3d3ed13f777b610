// A set of pixels made of rectangles. Rectangles are taken in whole pixels: a
// rectangle covers every pixel whose coordinates lie within it, both edges included
// (fractional edges are rounded outwards, so nothing that was asked for is lost):
// PixelArea::Covering, the kit's one conversion of a BRect into pixels.
#ifndef _REGION_H
#define _REGION_H

#include <PixelArea.h>
#include <Rect.h>

#include <vector>

class KIT_EXPORT BRegion {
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
	BRect Frame() const; // (0, 0, -1, -1) when empty
	int32 CountRects() const;
	BRect RectAt(int32 index) const;

	void PrintToStream() const;

	// Integer pixel rectangles, both edges included, not overlapping each other.
	// They are kept in bands from top to bottom, each band's rectangles from left
	// to right, so two regions holding the same pixels hold the same rectangles.
	const std::vector<PixelArea>& Rects() const { return fRects; }

private:
	std::vector<PixelArea> fRects;
};

#endif
