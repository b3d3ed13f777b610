// The coverage blends: the rule is stated in CoverageBlend.h.
//
// A mask's row is blended in blocks of sixteen pixels, as sixteen 16-bit lanes a
// channel (GCC and Clang vector types, which the compiler maps to the machine's
// vector unit; on x86-64 the blocks are also built for AVX2, taken on the first
// call where the machine has it). A channel's blend is at most
// 255 × 255 + 127 = 65,152 and fits a lane; the division by 255 is the exact identity
// x / 255 = (x + 1 + (x >> 8)) >> 8, which holds for every x below 65,281.
//
// What is left of a row after its blocks (most of a glyph's row, which is a few
// pixels wide) is blended by look-up: text is mostly drawn in one colour over one
// background, so a table of the blends of the last pair at every coverage serves
// glyph after glyph. Each thread has its own table, found once a mask.
#include "CoverageBlend.h"

#include <string.h>

#include <atomic>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// The vector helpers live in this file only and are inlined, so the note that
// passing wide vectors by value changes with the machine's vector unit does not
// concern them.
#pragma GCC diagnostic ignored "-Wpsabi"

using coverage_blend::Blend;
using coverage_blend::kOpaque;

namespace {

const int32 kBlockPixels = 16;

// The widest instructions the blends may take (LimitCoverageBlend).
std::atomic<int> sWidest {coverage_blend::kAvx512};

// The blends of one colour over one pixel value at every coverage, Blend's own
// results.
struct BlendTable {
	static const uint32 kCoverageLevels = 256;
	static const uint32 kColorBits = 0x00ffffffu; // Blend ignores the under alpha

	bool valid = false;
	uint32 over = 0;
	uint32 under = 0;
	uint32 blended[kCoverageLevels];

	// The table for the pair, made now unless it is the last one.
	static const BlendTable& For(rgb_color color, uint32 pixel);
};

thread_local BlendTable tTable;

const BlendTable&
BlendTable::For(rgb_color color, uint32 pixel)
{
	BlendTable& table = tTable;
	uint32 packed = ((uint32)color.red << 16) | ((uint32)color.green << 8) | color.blue;
	if (table.valid && table.over == packed && table.under == (pixel & kColorBits))
		return table;
	for (uint32 a = 0; a < kCoverageLevels; a++)
		table.blended[a] = Blend(color, pixel, a);
	table.over = packed;
	table.under = pixel & kColorBits;
	table.valid = true;
	return table;
}

#if defined(__GNUC__) && (defined(__clang__) || __GNUC__ >= 9)

typedef uint8 Bytes __attribute__((vector_size(kBlockPixels)));
typedef uint16 Lanes __attribute__((vector_size(2 * kBlockPixels)));
typedef int16 LaneMask __attribute__((vector_size(2 * kBlockPixels)));
typedef uint32 Pixels __attribute__((vector_size(4 * kBlockPixels)));
typedef int32 PixelMask __attribute__((vector_size(4 * kBlockPixels)));

__attribute__((always_inline)) inline Lanes
Channel(Pixels pixels, int shift)
{
	return __builtin_convertvector((pixels >> shift) & 0xff, Lanes);
}

__attribute__((always_inline)) inline Lanes
Mix(Lanes over, Lanes under, Lanes a)
{
	Lanes x = (Lanes)(over * a + under * (255 - a) + 127);
	return (x + 1 + (x >> 8)) >> 8;
}

// A colour's channels in every lane, made once a mask rather than once a block.
struct LaneColor {
	Lanes red;
	Lanes green;
	Lanes blue;

	explicit LaneColor(uint32 pixel)
		: red((Lanes) {} + (uint16)((pixel >> 16) & 0xff)),
		  green((Lanes) {} + (uint16)((pixel >> 8) & 0xff)),
		  blue((Lanes) {} + (uint16)(pixel & 0xff))
	{
	}
};

// Sixteen pixels in place, blended over themselves (own) or the background. A
// block without coverage is left at once (the gaps between a text's glyphs and
// the rows above and below their ink). Always inlined, so that the AVX2 build of
// the loop below gets the vector code too rather than a call to the plain one.
__attribute__((always_inline)) inline void
BlendBlock(const uint8* coverage, const LaneColor& over, uint32* pixels, bool own,
	const LaneColor& background)
{
	uint64 halves[2];
	memcpy(halves, coverage, sizeof(halves));
	if ((halves[0] | halves[1]) == 0)
		return;
	Bytes bytes;
	memcpy(&bytes, coverage, sizeof(bytes));
	Lanes a = __builtin_convertvector(bytes, Lanes);
	Pixels old;
	memcpy(&old, pixels, sizeof(old));
	Lanes red = own ? Channel(old, 16) : background.red;
	Lanes green = own ? Channel(old, 8) : background.green;
	Lanes blue = own ? Channel(old, 0) : background.blue;
	Pixels blended = kOpaque
		| (__builtin_convertvector(Mix(over.red, red, a), Pixels) << 16)
		| (__builtin_convertvector(Mix(over.green, green, a), Pixels) << 8)
		| __builtin_convertvector(Mix(over.blue, blue, a), Pixels);
	// Lanes without coverage keep their pixel.
	Pixels keep = (Pixels) __builtin_convertvector((LaneMask)(a == 0), PixelMask);
	Pixels result = (old & keep) | (blended & ~keep);
	memcpy(pixels, &result, sizeof(result));
}

// The whole blocks of a row; gives how many pixels they took.
__attribute__((always_inline)) inline int32
BlendBlocksHere(const uint8* coverage, int32 count, rgb_color color, uint32* pixels,
	bool own, uint32 background)
{
	const LaneColor over(
		((uint32)color.red << 16) | ((uint32)color.green << 8) | color.blue);
	const LaneColor under(background);
	int32 i = 0;
	for (; i + kBlockPixels <= count; i += kBlockPixels)
		BlendBlock(coverage + i, over, pixels + i, own, under);
	return i;
}

// A row of blended values over the pixels, sixteen at a time; gives how many
// pixels the blocks took.
__attribute__((always_inline)) inline int32
CopyBlocksHere(const uint32* values, int32 count, uint32* pixels)
{
	int32 i = 0;
	for (; i + kBlockPixels <= count; i += kBlockPixels) {
		Pixels value;
		memcpy(&value, values + i, sizeof(value));
		Pixels old;
		memcpy(&old, pixels + i, sizeof(old));
		Pixels keep = (Pixels)(value == 0);
		Pixels result = (old & keep) | value;
		memcpy(pixels + i, &result, sizeof(result));
	}
	return i;
}

#if defined(__x86_64__)

// The same loop built for AVX2, taken when the machine has it. The choice is made
// on the first call rather than by the loader (an ifunc), whose resolver would run
// before a sanitizer's runtime is ready.
__attribute__((target("avx2"))) int32
BlendBlocksAvx2(const uint8* coverage, int32 count, rgb_color color, uint32* pixels,
	bool own, uint32 background)
{
	return BlendBlocksHere(coverage, count, color, pixels, own, background);
}

__attribute__((target("avx2"))) int32
CopyBlocksAvx2(const uint32* values, int32 count, uint32* pixels)
{
	return CopyBlocksHere(values, count, pixels);
}

// With AVX-512 a block is a store masked by its non-zero values, the pixels under
// it never read, and a row's rest is one more block masked by its length too (a
// masked-off lane is neither read nor written, so nothing past the row is
// touched).
__attribute__((target("avx512f"))) void
CopyRowsAvx512(const uint32* values, int32 valueStride, int32 width, int32 height,
	uint32* pixels, int32 pixelStride)
{
	const int32 rest = width % kBlockPixels;
	const __mmask16 restMask = (__mmask16)((1u << rest) - 1);
	for (int32 y = 0; y < height; y++) {
		const uint32* from = values + (size_t)y * valueStride;
		uint32* row = pixels + (size_t)y * pixelStride;
		int32 x = 0;
		for (; x + kBlockPixels <= width; x += kBlockPixels) {
			__m512i value = _mm512_loadu_si512(from + x);
			_mm512_mask_storeu_epi32(row + x, _mm512_test_epi32_mask(value, value), value);
		}
		if (rest != 0) {
			__m512i value = _mm512_maskz_loadu_epi32(restMask, from + x);
			_mm512_mask_storeu_epi32(row + x,
				_mm512_mask_test_epi32_mask(restMask, value, value), value);
		}
	}
}

bool
HasAvx512()
{
	static const bool sAvx512 = __builtin_cpu_supports("avx512f");
	return sAvx512 && sWidest.load(std::memory_order_relaxed) >= coverage_blend::kAvx512;
}

bool
HasAvx2()
{
	static const bool sAvx2 = __builtin_cpu_supports("avx2");
	return sAvx2 && sWidest.load(std::memory_order_relaxed) >= coverage_blend::kAvx2;
}

int32
BlendBlocks(const uint8* coverage, int32 count, rgb_color color, uint32* pixels, bool own,
	uint32 background)
{
	if (HasAvx2())
		return BlendBlocksAvx2(coverage, count, color, pixels, own, background);
	return BlendBlocksHere(coverage, count, color, pixels, own, background);
}

int32
CopyBlocks(const uint32* values, int32 count, uint32* pixels)
{
	if (HasAvx2())
		return CopyBlocksAvx2(values, count, pixels);
	return CopyBlocksHere(values, count, pixels);
}

#else

int32
BlendBlocks(const uint8* coverage, int32 count, rgb_color color, uint32* pixels, bool own,
	uint32 background)
{
	return BlendBlocksHere(coverage, count, color, pixels, own, background);
}

int32
CopyBlocks(const uint32* values, int32 count, uint32* pixels)
{
	return CopyBlocksHere(values, count, pixels);
}

#endif

#else

// Without vector types every pixel is left to the look-up or the plain loop.
int32
BlendBlocks(const uint8*, int32, rgb_color, uint32*, bool, uint32)
{
	return 0;
}

int32
CopyBlocks(const uint32*, int32, uint32*)
{
	return 0;
}

#endif

// Every row of the mask: its blocks, then the rest by the table, where a pixel's
// colour is the table's (always, on the background).
void
BlendMask(const CoverageMask& mask, rgb_color color, uint32* pixels, int32 pixelStride,
	bool own, uint32 background)
{
	// In locals: the pixels written could otherwise be the mask's own fields for
	// all the compiler knows, and it would read them again every pixel.
	const int32 width = mask.width;
	const int32 height = mask.height;
	if (width <= 0 || height <= 0)
		return;
	const BlendTable& table = BlendTable::For(color, own ? pixels[0] : background);
	const uint32* blended = table.blended;
	const uint32 under = table.under;
	for (int32 y = 0; y < height; y++) {
		const uint8* coverage = mask.coverage + (size_t)y * mask.coverageStride;
		uint32* row = pixels + (size_t)y * pixelStride;
		int32 x = width >= kBlockPixels
			? BlendBlocks(coverage, width, color, row, own, background)
			: 0;
		if (!own) {
			// Without a branch: a pixel without coverage keeps its value.
			for (; x < width; x++) {
				uint32 a = coverage[x];
				row[x] = a != 0 ? blended[a] : row[x];
			}
			continue;
		}
		for (; x < width; x++) {
			uint32 a = coverage[x];
			if (a == 0)
				continue;
			row[x] = (row[x] & BlendTable::kColorBits) == under ? blended[a]
																: Blend(color, row[x], a);
		}
	}
}

void
BlendMaskScalar(const CoverageMask& mask, rgb_color color, uint32* pixels,
	int32 pixelStride, bool own, uint32 background)
{
	for (int32 y = 0; y < mask.height; y++) {
		const uint8* coverage = mask.coverage + (size_t)y * mask.coverageStride;
		uint32* row = pixels + (size_t)y * pixelStride;
		for (int32 x = 0; x < mask.width; x++) {
			if (coverage[x] != 0)
				row[x] = Blend(color, own ? row[x] : background, coverage[x]);
		}
	}
}

} // namespace

void
LimitCoverageBlend(coverage_blend::Level widest)
{
	sWidest.store(widest, std::memory_order_relaxed);
}

void
BlendCoverage(const CoverageMask& mask, rgb_color color, uint32* pixels,
	int32 pixelStride)
{
	BlendMask(mask, color, pixels, pixelStride, true, 0);
}

void
BlendCoverageOn(const CoverageMask& mask, rgb_color color, uint32 background,
	uint32* pixels, int32 pixelStride)
{
	BlendMask(mask, color, pixels, pixelStride, false, background);
}

void
CopyBlended(const uint32* values, int32 valueStride, int32 width, int32 height,
	uint32* pixels, int32 pixelStride)
{
#if defined(__GNUC__) && (defined(__clang__) || __GNUC__ >= 9) && defined(__x86_64__)
	if (HasAvx512()) {
		CopyRowsAvx512(values, valueStride, width, height, pixels, pixelStride);
		return;
	}
#endif
	for (int32 y = 0; y < height; y++) {
		const uint32* from = values + (size_t)y * valueStride;
		uint32* row = pixels + (size_t)y * pixelStride;
		for (int32 x = CopyBlocks(from, width, row); x < width; x++)
			row[x] = from[x] != 0 ? from[x] : row[x];
	}
}

void
BlendCoverageReference(const CoverageMask& mask, rgb_color color,
	const uint32* background, uint32* pixels, int32 pixelStride)
{
	BlendMaskScalar(mask, color, pixels, pixelStride, background == NULL,
		background != NULL ? *background : 0);
}
