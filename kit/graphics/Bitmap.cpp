// BBitmap: pixels in memory, one of three colour spaces. B_CMAP8 holds one index
// into the system colour map per pixel, rows padded to a multiple of 4 bytes;
// B_RGB32 and B_RGBA32 hold B, G, R and an unused or alpha byte per pixel.
#include <Bitmap.h>

#include <math.h>
#include <string.h>

namespace {

const int32 kCMAP8RowAlignment = 4; // B_CMAP8 rows are padded to this many bytes
const int32 kBytesPer32BitPixel = 4;
// Index 31 is the opaque white of the system colour map; 255 is white too but
// transparent when drawn over.
const uint8 kOpaqueWhiteIndex = 31;
// Far beyond any bitmap the kit needs, and small enough that a row times the rows
// fits an int32 even with the widest padding below.
const float kMaxExtent = 8192;
// A caller may pad rows, but to no more than this many times their natural length.
const int32 kMaxRowPadding = 4;

bool
IsSupported(color_space space)
{
	return space == B_CMAP8 || space == B_RGB32 || space == B_RGBA32;
}

int32
BytesPerPixel(color_space space)
{
	return space == B_CMAP8 ? 1 : kBytesPer32BitPixel;
}

int32
NaturalBytesPerRow(color_space space, int32 width)
{
	if (space == B_CMAP8)
		return (width + kCMAP8RowAlignment - 1) / kCMAP8RowAlignment * kCMAP8RowAlignment;
	return width * kBytesPer32BitPixel;
}

// The index of the system colour nearest to the colour.
uint8
NearestIndex(rgb_color color)
{
	const color_map* map = system_colors();
	int best = 0;
	int bestDistance = INT32_MAX;
	// The transparent index, the last, is left out: in B_OP_OVER it would vanish.
	for (int i = 0; i < B_TRANSPARENT_MAGIC_CMAP8; i++) {
		const rgb_color& c = map->color_list[i];
		int dr = c.red - color.red, dg = c.green - color.green, db = c.blue - color.blue;
		int distance = dr * dr + dg * dg + db * db;
		if (distance < bestDistance) {
			bestDistance = distance;
			best = i;
		}
	}
	return (uint8)best;
}

rgb_color
ReadPixel(const uint8* pixel, color_space space)
{
	switch (space) {
		case B_CMAP8:
		{
			rgb_color c = system_colors()->color_list[*pixel];
			if (*pixel == B_TRANSPARENT_MAGIC_CMAP8)
				c.alpha = 0;
			return c;
		}
		case B_RGB32:
			return make_color(pixel[2], pixel[1], pixel[0]);
		case B_RGBA32:
			return make_color(pixel[2], pixel[1], pixel[0], pixel[3]);
		default:
			return make_color(0, 0, 0, 0);
	}
}

void
WritePixel(uint8* pixel, color_space space, rgb_color color)
{
	switch (space) {
		case B_CMAP8:
			*pixel = color.alpha == 0 ? B_TRANSPARENT_MAGIC_CMAP8 : NearestIndex(color);
			break;
		case B_RGB32:
			pixel[0] = color.blue;
			pixel[1] = color.green;
			pixel[2] = color.red;
			pixel[3] = 255;
			break;
		case B_RGBA32:
			pixel[0] = color.blue;
			pixel[1] = color.green;
			pixel[2] = color.red;
			pixel[3] = color.alpha;
			break;
		default:
			break;
	}
}

} // namespace

BBitmap::BBitmap(BRect bounds, uint32 flags, color_space space, int32 bytesPerRow)
{
	Init(bounds, flags, space, bytesPerRow);
}

BBitmap::BBitmap(BRect bounds, color_space space, bool acceptsViews, bool needsContiguous)
{
	uint32 flags = (acceptsViews ? B_BITMAP_ACCEPTS_VIEWS : 0)
		| (needsContiguous ? B_BITMAP_IS_CONTIGUOUS : 0);
	Init(bounds, flags, space, B_ANY_BYTES_PER_ROW);
}

BBitmap::~BBitmap()
{
	delete[] fBits;
}

void
BBitmap::Init(BRect bounds, uint32 flags, color_space space, int32 bytesPerRow)
{
	fBounds = bounds;
	fSpace = space;
	fFlags = flags;
	fBytesPerRow = 0;
	fBits = NULL;
	fLength = 0;
	fInitStatus = B_BAD_VALUE;

	// The comparisons are false for NaN too.
	if (!(bounds.IsValid() && bounds.Width() < kMaxExtent && bounds.Height() < kMaxExtent)
		|| !IsSupported(space)) {
		return;
	}
	int32 width = (int32)(bounds.Width() + 1);
	int32 height = (int32)(bounds.Height() + 1);
	int32 natural = NaturalBytesPerRow(space, width);
	if (bytesPerRow == B_ANY_BYTES_PER_ROW)
		bytesPerRow = natural;
	else if (bytesPerRow < natural || bytesPerRow > natural * kMaxRowPadding)
		return;

	fBytesPerRow = bytesPerRow;
	fLength = bytesPerRow * height;
	fBits = new uint8[fLength];
	memset(fBits, 0, fLength);
	if ((flags & B_BITMAP_CLEAR_TO_WHITE) != 0) {
		for (int32 y = 0; y < height; y++) {
			uint8* row = fBits + y * fBytesPerRow;
			if (space == B_CMAP8)
				memset(row, kOpaqueWhiteIndex, width);
			else
				memset(row, 255, width * kBytesPer32BitPixel);
		}
	}
	fInitStatus = B_OK;
}

status_t
BBitmap::InitCheck() const
{
	return fInitStatus;
}

BRect
BBitmap::Bounds() const
{
	return fBounds;
}

void*
BBitmap::Bits() const
{
	return fBits;
}

int32
BBitmap::BitsLength() const
{
	return fLength;
}

int32
BBitmap::BytesPerRow() const
{
	return fBytesPerRow;
}

color_space
BBitmap::ColorSpace() const
{
	return fSpace;
}

uint32
BBitmap::Flags() const
{
	return fFlags;
}

void
BBitmap::SetBits(const void* data, int32 length, int32 offset, color_space space)
{
	if (fBits == NULL || data == NULL || length <= 0 || offset < 0 || offset >= fLength
		|| !IsSupported(space)) {
		return;
	}
	if (space == fSpace) {
		int32 count = length < fLength - offset ? length : fLength - offset;
		memcpy(fBits + offset, data, count);
		return;
	}

	// Converting: the data holds rows of the bitmap's width in its own space, each
	// padded as that space pads them; the offset counts bytes of the bitmap.
	int32 width = (int32)(fBounds.Width() + 1);
	int32 height = fLength / fBytesPerRow;
	int32 sourceRow = NaturalBytesPerRow(space, width);
	int32 sourcePixel = BytesPerPixel(space);
	int32 targetPixel = BytesPerPixel(fSpace);
	int32 firstRow = offset / fBytesPerRow;
	int32 firstColumn = (offset % fBytesPerRow) / targetPixel;
	int32 sourcePadding = sourceRow - width * sourcePixel;
	const uint8* source = (const uint8*)data;
	int32 in = 0;
	for (int32 y = firstRow; y < height; y++) {
		for (int32 x = y == firstRow ? firstColumn : 0; x < width; x++) {
			if (in + sourcePixel > length)
				return;
			WritePixel(fBits + y * fBytesPerRow + x * targetPixel, fSpace,
				ReadPixel(source + in, space));
			in += sourcePixel;
		}
		in += sourcePadding;
	}
}

rgb_color
BBitmap::ColorAt(int32 x, int32 y) const
{
	if (fBits == NULL)
		return make_color(0, 0, 0, 0);
	int32 column = x - (int32)floorf(fBounds.left);
	int32 row = y - (int32)floorf(fBounds.top);
	int32 width = (int32)(fBounds.Width() + 1);
	if (column < 0 || row < 0 || column >= width || row >= fLength / fBytesPerRow)
		return make_color(0, 0, 0, 0);
	return ReadPixel(fBits + row * fBytesPerRow + column * BytesPerPixel(fSpace), fSpace);
}
