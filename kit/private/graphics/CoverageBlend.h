// Coverage (a glyph's picture, a run of text's) blended in one colour into 32-bit
// pixels (0xAARRGGBB), sixteen pixels at a time.
//
// The rule, for each pixel: coverage 0 leaves the pixel as it is; any other
// coverage a makes the pixel opaque, each colour channel
//     (colour × a + under × (255 − a) + 127) / 255, rounded down,
// where under is the pixel's own channel (BlendCoverage) or the background's
// (BlendCoverageOn, as B_OP_COPY blends glyph edges against the low colour). So
// coverage 255 gives the colour itself, and the pixel's alpha never enters.
// The wide path gives exactly the results of the pixel-at-a-time one, which stays
// as the reference and for compilers without vector types.
#ifndef KIT_COVERAGE_BLEND_H
#define KIT_COVERAGE_BLEND_H

#include <GraphicsDefs.h>

namespace coverage_blend {

const uint32 kOpaque = 0xff000000u;

// One channel by the rule; a: 0 gives `under`, 255 gives `over`.
inline uint8
Mix(uint8 over, uint8 under, uint32 a)
{
	return (uint8)((over * a + under * (255 - a) + 127) / 255);
}

// One pixel by the rule, for a coverage that is not 0.
inline uint32
Blend(rgb_color over, uint32 under, uint32 a)
{
	return kOpaque | ((uint32)Mix(over.red, (under >> 16) & 0xff, a) << 16)
		| ((uint32)Mix(over.green, (under >> 8) & 0xff, a) << 8)
		| Mix(over.blue, under & 0xff, a);
}

// The instruction sets the blends can take on x86-64, from the portable vector
// code up; the others have the portable code alone.
enum Level { kPortable, kAvx2, kAvx512 };

} // namespace coverage_blend

// Holds the blends to at most `widest` (by default they take the widest the machine
// has), so that tests can hold every path the machine can run to the reference.
void LimitCoverageBlend(coverage_blend::Level widest);

// A coverage mask of width x height values (rows coverageStride bytes apart) over
// the pixels from `pixels` on (rows pixelStride pixels apart).
struct CoverageMask {
	const uint8* coverage;
	int32 coverageStride;
	int32 width;
	int32 height;
};

void BlendCoverage(const CoverageMask& mask, rgb_color color, uint32* pixels,
	int32 pixelStride);
void BlendCoverageOn(const CoverageMask& mask, rgb_color color, uint32 background,
	uint32* pixels, int32 pixelStride);

// Pixels already blended laid over others: a value of 0 (no pixel a blend gives,
// since its alpha is always opaque) leaves the pixel under it, any other value
// replaces it. `width` × `height` values, rows `valueStride` apart, over the pixels
// from `pixels` on, rows `pixelStride` apart.
void CopyBlended(const uint32* values, int32 valueStride, int32 width, int32 height,
	uint32* pixels, int32 pixelStride);

// Either of them a pixel at a time, the reference the others are held to: over
// the pixels themselves without a background, against it with one.
void BlendCoverageReference(const CoverageMask& mask, rgb_color color,
	const uint32* background, uint32* pixels, int32 pixelStride);

#endif
