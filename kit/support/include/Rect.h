// A rectangle in float pixel coordinates. It covers both its edges: a rectangle from
// left to right covers right - left + 1 pixel columns, and Width() is right - left.
#ifndef _RECT_H
#define _RECT_H

#include <Point.h>

class KIT_EXPORT BRect {
public:
	float left;
	float top;
	float right;
	float bottom;

	// The default rectangle is invalid (right < left), as the platform's is.
	BRect()
		: left(0),
		  top(0),
		  right(-1),
		  bottom(-1)
	{
	}
	BRect(float l, float t, float r, float b)
		: left(l),
		  top(t),
		  right(r),
		  bottom(b)
	{
	}
	BRect(BPoint leftTop, BPoint rightBottom)
		: left(leftTop.x),
		  top(leftTop.y),
		  right(rightBottom.x),
		  bottom(rightBottom.y)
	{
	}

	void Set(float l, float t, float r, float b)
	{
		left = l;
		top = t;
		right = r;
		bottom = b;
	}

	BPoint LeftTop() const { return BPoint(left, top); }
	BPoint RightBottom() const { return BPoint(right, bottom); }
	BPoint LeftBottom() const { return BPoint(left, bottom); }
	BPoint RightTop() const { return BPoint(right, top); }

	float Width() const { return right - left; }
	float Height() const { return bottom - top; }
	int32 IntegerWidth() const;
	int32 IntegerHeight() const;

	bool IsValid() const { return left <= right && top <= bottom; }
	bool Intersects(BRect r) const;
	bool Contains(BPoint p) const;
	bool Contains(BRect r) const;

	BRect operator&(BRect r) const; // intersection
	BRect operator|(BRect r) const; // smallest rectangle holding both
	bool operator==(BRect r) const;
	bool operator!=(BRect r) const;

	void OffsetBy(float dx, float dy);
	void OffsetBy(BPoint delta) { OffsetBy(delta.x, delta.y); }
	void OffsetTo(float x, float y);
	void OffsetTo(BPoint p) { OffsetTo(p.x, p.y); }
	void InsetBy(float dx, float dy);
	void InsetBy(BPoint delta) { InsetBy(delta.x, delta.y); }
	BRect OffsetByCopy(float dx, float dy) const;
	BRect InsetByCopy(float dx, float dy) const;

	void PrintToStream() const;
};

#endif
