// PixelArea: the float-to-pixel rule and the set operations on whole pixels.
#include <PixelArea.h>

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
