// PixelArea: the float-to-pixel rule and the set operations on whole pixels.
#include <PixelArea.h>

#include <algorithm>
#include <math.h>

int32
PixelArea::Clamped(double value, int32 limit)
{
	if (value != value)
		return 0;
	if (value < -limit)
		return -limit;
	if (value > limit)
		return limit;
	return (int32)value;
}

PixelArea
PixelArea::Intersect(const PixelArea& other) const
{
	PixelArea both;
	both.left = std::max(left, other.left);
	both.top = std::max(top, other.top);
	both.right = std::min(right, other.right);
	both.bottom = std::min(bottom, other.bottom);
	return both;
}

PixelArea
PixelArea::Union(const PixelArea& other) const
{
	if (!other.IsValid())
		return *this;
	if (!IsValid())
		return other;
	PixelArea either;
	either.left = std::min(left, other.left);
	either.top = std::min(top, other.top);
	either.right = std::max(right, other.right);
	either.bottom = std::max(bottom, other.bottom);
	return either;
}

PixelArea
PixelArea::ClippedTo(int32 width, int32 height) const
{
	return Intersect(All(width, height));
}

PixelArea
PixelArea::All(int32 width, int32 height)
{
	PixelArea all;
	all.right = width - 1;
	all.bottom = height - 1;
	return all;
}

PixelArea
PixelArea::Covering(BRect rect)
{
	PixelArea pixels;
	// IsValid is false for NaN edges too, because every comparison with NaN fails.
	if (!rect.IsValid())
		return pixels;
	pixels.left = Clamped(floor(rect.left), kLimit);
	pixels.top = Clamped(floor(rect.top), kLimit);
	pixels.right = Clamped(ceil(rect.right), kLimit);
	pixels.bottom = Clamped(ceil(rect.bottom), kLimit);
	return pixels;
}

int32
PixelArea::PixelOf(float coordinate)
{
	return Clamped(floor(coordinate), kLimit);
}
