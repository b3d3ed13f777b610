// A window's own record of the texts it drew: for each text, engine, size and
// place, the coverage its glyphs left, laid out as one mask. Drawing the same text
// at the same place again (a list repainting its rows) is then one blend of the
// mask, sixteen pixels at a time, with no shaping, no glyph look-up and no
// allocation.
//
// The rule that makes the mask exact: DrawString places every glyph on the pixel
// InkX and InkY give, and draws the glyphs in order, so where glyphs meet a later
// glyph's coverage is blended after an earlier one's. In B_OP_COPY a pixel's blend
// is taken against the low colour, not the pixel, so the last glyph with coverage
// there decides it alone: the mask keeps the last non-zero coverage, and blending
// it gives exactly the pixels the glyphs give one by one. In the other modes that
// blend over the pixel itself this holds only where no two glyphs' coverage meets,
// which the ink records (`overlapping`); B_OP_ALPHA and texts with colour glyphs
// are always drawn glyph by glyph.
//
// The place is part of the key as the exact floats the placement adds (the text's
// start and the view's offset), since floating-point sums are not the same under
// translation. A text is kept from the second time it is drawn at a place, so a
// text drawn once (a list scrolled a page at a time) costs no mask; the first time
// only its key's hash is noted. Slots are chosen by a hash, a newer text taking the
// slot; a mask larger than kMostInkPixels is never kept. Drawing runs with the
// window locked, so the cache needs no lock of its own.
#ifndef KIT_TEXT_INK_CACHE_H
#define KIT_TEXT_INK_CACHE_H

#include <GraphicsDefs.h>
#include <PixelArea.h>
#include <SupportDefs.h>

#include <math.h>

#include <memory>
#include <string>
#include <vector>

#include "FontEngine.h"

class GlyphCache;

namespace text_ink {

// The pixel column of a glyph's picture, as DrawString places it: the pen's pixel
// nearest the glyph's exact origin, then the picture's own left offset.
inline int32
InkX(float startX, float glyphX, float offsetX, int32 glyphLeft)
{
	return PixelArea::PixelOf(startX + glyphX + 0.5f + offsetX) + glyphLeft;
}

// The pixel row of a glyph picture's top, from the baseline's pixel row.
inline int32
InkY(int32 baseline, float glyphY, int32 glyphTop)
{
	return baseline + (int32)lroundf(glyphY) - glyphTop;
}

} // namespace text_ink

// The coverage a text left: `box` in window pixels across, rows counted from the
// baseline's row; `coverage` holds the box's width × height values.
struct TextInk {
	float width = 0; // the shaped text's width, the pen's move
	PixelArea box; // the union of the glyph pictures' boxes; empty without ink
	std::vector<uint8> coverage;
	bool overlapping = false; // two glyphs' coverage meets at some pixel
	bool colored = false; // a glyph has colours of its own

	// The ink of `shaped` drawn from `startX` in a view offset by `offsetX`, its
	// glyph pictures from `glyphs`.
	static TextInk Of(const ShapedText& shaped, GlyphCache& glyphs, float size,
		float startX, float offsetX);

	// Whether the mask gives exactly what drawing glyph by glyph gives in `mode`.
	bool DrawsAlike(drawing_mode mode) const;

	// The mask blended in `high` against `low` as B_OP_COPY blends it, one value a
	// pixel of the box, 0 where there is no coverage (CopyBlended lays it over the
	// pixels). Made for the last pair asked about: a row's colours seldom change.
	const uint32* BlendedFor(rgb_color high, rgb_color low);

private:
	std::vector<uint32> fBlended;
	uint32 fBlendedHigh = 0; // the pair fBlended is for, packed; 0: none yet
	uint32 fBlendedLow = 0;
};

class TextInkCache {
public:
	TextInkCache();

	TextInkCache(const TextInkCache&) = delete;
	TextInkCache& operator=(const TextInkCache&) = delete;

	// The ink of the text's `bytes` bytes drawn by `engine` at `size` from
	// `startX` in a view offset by `offsetX`; NULL when it is not kept. `wanted`
	// is set when the text has been drawn there before and Store would keep it.
	// The ink stays valid until the next Store.
	TextInk* Find(const FontEngine& engine, const char* string, int32 bytes,
		float size, float startX, float offsetX, bool* wanted);

	// Keeps `ink` for the text Find was last asked about and did not have.
	TextInk* Store(TextInk&& ink);

	// Masks of more pixels than this are drawn glyph by glyph, never kept: a
	// line of text across a wide window at a large size still fits.
	static const int64 kMostInkPixels = 16384;
	// The pixels all kept masks may hold together (five bytes each, with their
	// blended form): some 5 MB a window at most, many screenfuls of text. A mask
	// that would pass it empties the cache first.
	static const int64 kMostKeptPixels = 1024 * 1024;

private:
	// Enough for every text on a screenful of a list with a few columns.
	static const uint32 kSlotCount = 1024;

	struct Key {
		uint64 engine = 0; // the engine's serial; 0: the slot is empty
		uint32 sizeBits = 0;
		uint32 startBits = 0;
		uint32 offsetBits = 0;
		uint64 hash = 0;
		bool operator==(const Key& other) const;
	};

	struct Slot {
		Key key;
		bool kept = false; // the ink and the text are held, not only the hash
		std::string text;
		TextInk ink;
	};

	// Takes the slot's ink away, and its pixels from the count.
	void Forget(Slot& slot);

	Slot fSlots[kSlotCount];
	int64 fKeptPixels; // the coverage values of every slot's ink
	// What the last Find missed, for Store.
	Slot* fPending;
	Key fPendingKey;
	const char* fPendingText;
	int32 fPendingBytes;
};

#endif
