// A point in float pixel coordinates.
#ifndef _POINT_H
#define _POINT_H

#include <SupportDefs.h>

// Holds a coordinate pair with componentwise arithmetic; BRect is only declared ahead because
// Rect.h includes this header, and a by-value parameter needs the full type only where ConstrainTo
// is defined or called.
class BRect;

class KIT_EXPORT BPoint {
public:
	float x;
	float y;

	BPoint()
		: x(0),
		  y(0)
	{
	}
	BPoint(float X, float Y)
		: x(X),
		  y(Y)
	{
	}

	void Set(float X, float Y)
	{
		x = X;
		y = Y;
	}
	void ConstrainTo(BRect rect);
	void PrintToStream() const;

	BPoint operator+(const BPoint& p) const { return BPoint(x + p.x, y + p.y); }
	BPoint operator-(const BPoint& p) const { return BPoint(x - p.x, y - p.y); }
	BPoint& operator+=(const BPoint& p)
	{
		x += p.x;
		y += p.y;
		return *this;
	}
	BPoint& operator-=(const BPoint& p)
	{
		x -= p.x;
		y -= p.y;
		return *this;
	}
	// Exact, with no tolerance for rounding; a point with a NaN coordinate is unequal even to
	// itself.
	bool operator==(const BPoint& p) const { return x == p.x && y == p.y; }
	bool operator!=(const BPoint& p) const { return !(*this == p); }
};

KIT_EXPORT extern const BPoint B_ORIGIN;

#endif
