// TextInkCache: the rule is stated in TextInkCache.h.
#include "TextInkCache.h"

#include "CoverageBlend.h"
#include "GlyphCache.h"

#include <string.h>

using text_ink::InkX;
using text_ink::InkY;

namespace {

// The key's fields and the text's bytes mixed eight bytes at a time (a multiply
// and a shift a word, as in the common 64-bit mixers): a text is hashed every time
// it is drawn, so a byte at a time would cost more than the copy it saves.
const uint64 kMixMultiplier = 0x9e3779b97f4a7c15ull;

inline uint64
Mix(uint64 hash, uint64 word)
{
	hash = (hash ^ word) * kMixMultiplier;
	return hash ^ (hash >> 29);
}

uint64
HashText(uint64 hash, const char* text, size_t count)
{
	size_t i = 0;
	for (; i + sizeof(uint64) <= count; i += sizeof(uint64)) {
		uint64 word;
		memcpy(&word, text + i, sizeof(word));
		hash = Mix(hash, word);
	}
	uint64 rest = 0;
	memcpy(&rest, text + i, count - i);
	// The length tells apart texts that differ only by trailing zero bytes.
	return Mix(Mix(hash, rest), count);
}

inline uint32
Bits(float value)
{
	uint32 bits;
	memcpy(&bits, &value, sizeof(bits));
	return bits;
}

} // namespace

// #pragma mark - TextInk

TextInk
TextInk::Of(const ShapedText& shaped, GlyphCache& glyphs, float size, float startX,
	float offsetX)
{
	TextInk ink;
	ink.width = shaped.width;
	// First the box, from the pictures' places (rows from the baseline's row 0).
	for (const ShapedGlyph& placed : shaped.glyphs) {
		const Glyph* glyph = glyphs.Find(*placed.engine, placed.glyph, size);
		if (glyph == NULL)
			continue;
		if (glyph->color != NULL)
			ink.colored = true;
		int32 x = InkX(startX, placed.x, offsetX, glyph->left);
		int32 y = InkY(0, placed.y, glyph->top);
		PixelArea box = {x, y, x + glyph->width - 1, y + glyph->height - 1};
		ink.box = ink.box.Union(box);
	}
	if (ink.colored || !ink.box.IsValid())
		return ink;
	int64 width = (int64)ink.box.right - ink.box.left + 1;
	int64 height = (int64)ink.box.bottom - ink.box.top + 1;
	if (width * height > TextInkCache::kMostInkPixels)
		return ink;
	// Then the coverage, glyph after glyph, a later glyph's non-zero coverage
	// taking the pixel. The glyph cache is asked again: a picture stays valid only
	// until the next look-up.
	ink.coverage.assign((size_t)(width * height), 0);
	for (const ShapedGlyph& placed : shaped.glyphs) {
		const Glyph* glyph = glyphs.Find(*placed.engine, placed.glyph, size);
		if (glyph == NULL)
			continue;
		int32 x = InkX(startX, placed.x, offsetX, glyph->left) - ink.box.left;
		int32 y = InkY(0, placed.y, glyph->top) - ink.box.top;
		for (int32 row = 0; row < glyph->height; row++) {
			const uint8* from = glyph->coverage.data() + (size_t)row * glyph->width;
			uint8* to = ink.coverage.data() + (size_t)(y + row) * width + x;
			for (int32 column = 0; column < glyph->width; column++) {
				if (from[column] == 0)
					continue;
				if (to[column] != 0)
					ink.overlapping = true;
				to[column] = from[column];
			}
		}
	}
	return ink;
}

bool
TextInk::DrawsAlike(drawing_mode mode) const
{
	if (colored || (box.IsValid() && coverage.empty()))
		return false;
	if (mode == B_OP_COPY)
		return true;
	return mode != B_OP_ALPHA && !overlapping;
}

const uint32*
TextInk::BlendedFor(rgb_color high, rgb_color low)
{
	// Packed with the opaque alpha, so that no pair packs to the 0 of "none yet".
	uint32 packedHigh = coverage_blend::kOpaque | ((uint32)high.red << 16)
		| ((uint32)high.green << 8) | high.blue;
	uint32 packedLow = coverage_blend::kOpaque | ((uint32)low.red << 16)
		| ((uint32)low.green << 8) | low.blue;
	if (fBlendedHigh == packedHigh && fBlendedLow == packedLow)
		return fBlended.data();
	uint32 table[256];
	table[0] = 0;
	for (uint32 a = 1; a < 256; a++)
		table[a] = coverage_blend::Blend(high, packedLow, a);
	fBlended.resize(coverage.size());
	for (size_t i = 0; i < coverage.size(); i++)
		fBlended[i] = table[coverage[i]];
	fBlendedHigh = packedHigh;
	fBlendedLow = packedLow;
	return fBlended.data();
}

// #pragma mark - TextInkCache

bool
TextInkCache::Key::operator==(const Key& other) const
{
	return engine == other.engine && sizeBits == other.sizeBits
		&& startBits == other.startBits && offsetBits == other.offsetBits
		&& hash == other.hash;
}

TextInkCache::TextInkCache()
	: fKeptPixels(0),
	  fPending(NULL),
	  fPendingText(NULL),
	  fPendingBytes(0)
{
}

TextInk*
TextInkCache::Find(const FontEngine& engine, const char* string, int32 bytes,
	float size, float startX, float offsetX, bool* wanted)
{
	Key key;
	key.engine = engine.Serial();
	key.sizeBits = Bits(size);
	key.startBits = Bits(startX);
	key.offsetBits = Bits(offsetX);
	uint64 hash = Mix(key.engine, ((uint64)key.sizeBits << 32) | key.startBits);
	hash = Mix(hash, key.offsetBits);
	key.hash = HashText(hash, string, (size_t)bytes);

	Slot& slot = fSlots[key.hash % kSlotCount];
	bool seen = slot.key == key;
	if (seen && slot.kept && slot.text.size() == (size_t)bytes
		&& memcmp(slot.text.data(), string, (size_t)bytes) == 0) {
		*wanted = false;
		fPending = NULL;
		return &slot.ink;
	}
	// A text seen here before (by its hash) is worth its mask; one not seen is
	// noted by its hash alone.
	*wanted = seen;
	if (!seen) {
		Forget(slot);
		slot.key = key;
		fPending = NULL;
		return NULL;
	}
	fPending = &slot;
	fPendingKey = key;
	fPendingText = string;
	fPendingBytes = bytes;
	return NULL;
}

TextInk*
TextInkCache::Store(TextInk&& ink)
{
	if (fPending == NULL)
		return NULL;
	Slot& slot = *fPending;
	fPending = NULL;
	Forget(slot);
	if (fKeptPixels + (int64)ink.coverage.size() > kMostKeptPixels) {
		// Full: the cache starts anew, as the engines' own caches of glyphs do,
		// rather than making masks it cannot keep.
		for (Slot& other : fSlots) {
			Forget(other);
			other.key = Key();
		}
	}
	fKeptPixels += (int64)ink.coverage.size();
	slot.key = fPendingKey;
	slot.kept = true;
	slot.text.assign(fPendingText, (size_t)fPendingBytes);
	slot.ink = std::move(ink);
	return &slot.ink;
}

void
TextInkCache::Forget(Slot& slot)
{
	fKeptPixels -= (int64)slot.ink.coverage.size();
	slot.kept = false;
	slot.text.clear();
	slot.ink = TextInk();
}
