// The coverage blends: the rule is stated in CoverageBlend.h.
//
// The wide path works on sixteen pixels as sixteen 16-bit lanes a channel (GCC and
// Clang vector types, which the compiler maps to the machine's vector unit). A
// channel's blend is at most 255 × 255 + 127 = 65,152 and fits a lane; the division
// by 255 is the exact identity x / 255 = (x + 1 + (x >> 8)) >> 8, which holds for
// every x below 65,281. A run shorter than sixteen pixels (a glyph's row, mostly)
// goes through the same lanes from a copy, so every pixel takes one path.
#include "CoverageBlend.h"

#include <string.h>

using coverage_blend::Blend;
using coverage_blend::kOpaque;

void
BlendCoverageScalar(const uint8* coverage, int32 count, rgb_color color,
	uint32* pixels)
{
	for (int32 i = 0; i < count; i++) {
		if (coverage[i] != 0)
			pixels[i] = Blend(color, pixels[i], coverage[i]);
	}
}

void
BlendCoverageOnScalar(const uint8* coverage, int32 count, rgb_color color,
	uint32 background, uint32* pixels)
{
	for (int32 i = 0; i < count; i++) {
		if (coverage[i] != 0)
			pixels[i] = Blend(color, background, coverage[i]);
	}
}

#if defined(__GNUC__) && (defined(__clang__) || __GNUC__ >= 9)

// The vector helpers live in this file only and are inlined, so the note that
// passing wide vectors by value changes with the machine's vector unit does not
// concern them.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

const int32 kLanes = 16;

typedef uint8 Bytes __attribute__((vector_size(kLanes)));
typedef uint16 Lanes __attribute__((vector_size(2 * kLanes)));
typedef int16 LaneMask __attribute__((vector_size(2 * kLanes)));
typedef uint32 Pixels __attribute__((vector_size(4 * kLanes)));
typedef int32 PixelMask __attribute__((vector_size(4 * kLanes)));

inline Lanes
Channel(Pixels pixels, int shift)
{
	return __builtin_convertvector((pixels >> shift) & 0xff, Lanes);
}

inline Lanes
Mix(uint8 over, Lanes under, Lanes a)
{
	Lanes x = (Lanes)(over * a + under * (255 - a) + 127);
	return (x + 1 + (x >> 8)) >> 8;
}

// Sixteen pixels in place; `under` holds the channels' source: the pixels
// themselves, or the background in every lane.
inline void
BlendLanes(const uint8* coverage, rgb_color color, uint32* pixels, bool own,
	uint32 background)
{
	Bytes bytes;
	memcpy(&bytes, coverage, sizeof(bytes));
	Lanes a = __builtin_convertvector(bytes, Lanes);
	Pixels old;
	memcpy(&old, pixels, sizeof(old));
	Pixels under = own ? old : (Pixels){} + background;
	Pixels red = __builtin_convertvector(Mix(color.red, Channel(under, 16), a), Pixels);
	Pixels green = __builtin_convertvector(Mix(color.green, Channel(under, 8), a),
		Pixels);
	Pixels blue = __builtin_convertvector(Mix(color.blue, Channel(under, 0), a), Pixels);
	Pixels blended = kOpaque | (red << 16) | (green << 8) | blue;
	// Lanes without coverage keep their pixel.
	Pixels keep = (Pixels)__builtin_convertvector((LaneMask)(a == 0), PixelMask);
	Pixels result = (old & keep) | (blended & ~keep);
	memcpy(pixels, &result, sizeof(result));
}

inline void
BlendRun(const uint8* coverage, int32 count, rgb_color color, uint32* pixels, bool own,
	uint32 background)
{
	int32 i = 0;
	for (; i + kLanes <= count; i += kLanes)
		BlendLanes(coverage + i, color, pixels + i, own, background);
	if (i == count)
		return;
	// The rest through the lanes from a copy; the lanes past it have no coverage.
	uint8 restCoverage[kLanes] = {};
	uint32 restPixels[kLanes] = {};
	int32 rest = count - i;
	memcpy(restCoverage, coverage + i, rest);
	memcpy(restPixels, pixels + i, rest * sizeof(uint32));
	BlendLanes(restCoverage, color, restPixels, own, background);
	memcpy(pixels + i, restPixels, rest * sizeof(uint32));
}

}	// namespace

void
BlendCoverage(const uint8* coverage, int32 count, rgb_color color, uint32* pixels)
{
	BlendRun(coverage, count, color, pixels, true, 0);
}

void
BlendCoverageOn(const uint8* coverage, int32 count, rgb_color color,
	uint32 background, uint32* pixels)
{
	BlendRun(coverage, count, color, pixels, false, background);
}

#else

void
BlendCoverage(const uint8* coverage, int32 count, rgb_color color, uint32* pixels)
{
	BlendCoverageScalar(coverage, count, color, pixels);
}

void
BlendCoverageOn(const uint8* coverage, int32 count, rgb_color color,
	uint32 background, uint32* pixels)
{
	BlendCoverageOnScalar(coverage, count, color, background, pixels);
}

#endif
