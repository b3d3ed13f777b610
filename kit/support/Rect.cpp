// BRect: float rectangles that cover both their edges.
#include <Rect.h>

#include <math.h>
#include <stdio.h>

// The distance between the edges, not a count of columns: edges 0 and 9 give 9, and a fraction
// rounds up, so 0 and 9.2 give 10.
int32
BRect::IntegerWidth() const
{
	return (int32)ceilf(right - left);
}

int32
BRect::IntegerHeight() const
{
	return (int32)ceilf(bottom - top);
}

bool
BRect::Intersects(BRect r) const
{
	if (!IsValid() || !r.IsValid())
		return false;
	// Strict comparisons let a shared edge count as meeting: 0 to 10 intersects 10 to 20.
	return !(r.left > right || r.right < left || r.top > bottom || r.bottom < top);
}

bool
BRect::Contains(BPoint p) const
{
	return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
}

bool
BRect::Contains(BRect r) const
{
	if (!IsValid() || !r.IsValid())
		return false;
	return r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
}

BRect
BRect::operator&(BRect r) const
{
	// The result is invalid when the two do not meet.
	return BRect(fmaxf(left, r.left), fmaxf(top, r.top), fminf(right, r.right),
		fminf(bottom, r.bottom));
}

BRect
BRect::operator|(BRect r) const
{
	// Validity is not checked, so an empty operand still stretches the result: (0, 0, -1, -1) with
	// (5, 5, 9, 9) gives (0, 0, 9, 9).
	return BRect(fminf(left, r.left), fminf(top, r.top), fmaxf(right, r.right),
		fmaxf(bottom, r.bottom));
}

bool
BRect::operator==(BRect r) const
{
	return left == r.left && top == r.top && right == r.right && bottom == r.bottom;
}

bool
BRect::operator!=(BRect r) const
{
	return !(*this == r);
}

void
BRect::OffsetBy(float dx, float dy)
{
	left += dx;
	right += dx;
	top += dy;
	bottom += dy;
}

void
BRect::OffsetTo(float x, float y)
{
	// The far edges move first because their shift needs the old left and top.
	right += x - left;
	bottom += y - top;
	left = x;
	top = y;
}

void
BRect::InsetBy(float dx, float dy)
{
	// Negative insets grow the rectangle; large ones cross the edges: 0 to 4 inset by 3 becomes 3
	// to 1.
	left += dx;
	right -= dx;
	top += dy;
	bottom -= dy;
}

BRect
BRect::OffsetByCopy(float dx, float dy) const
{
	BRect copy(*this);
	copy.OffsetBy(dx, dy);
	return copy;
}

BRect
BRect::InsetByCopy(float dx, float dy) const
{
	BRect copy(*this);
	copy.InsetBy(dx, dy);
	return copy;
}

void
BRect::PrintToStream() const
{
	printf("BRect(l:%.1f, t:%.1f, r:%.1f, b:%.1f)\n", left, top, right, bottom);
}
