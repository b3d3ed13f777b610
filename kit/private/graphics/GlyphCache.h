// A window's own look-up of glyph pictures: a fixed number of slots, each holding
// the picture of one character of one engine at one size, the character's slot
// chosen by a hash (a newer character takes the slot). The window's drawing runs
// with the window locked, so the slots need no lock of their own, and a hit costs
// neither the engine's lock nor a reference count: drawing uses the picture while
// the slot keeps it.
#ifndef KIT_GLYPH_CACHE_H
#define KIT_GLYPH_CACHE_H

#include <SupportDefs.h>

#include <memory>

class FontEngine;
struct Glyph;

class GlyphCache {
public:
	GlyphCache();

	GlyphCache(const GlyphCache&) = delete;
	GlyphCache& operator=(const GlyphCache&) = delete;

	// The picture of one of the engine's glyph numbers (FontEngine::GlyphPicture;
	// NULL when it leaves no ink), from the engine when the slot holds another.
	// It stays valid until the next look-up.
	const Glyph* Find(FontEngine& engine, uint32 glyph, float size);

private:
	// Enough for the characters of a few scripts at a few sizes on screen.
	static const uint32 kSlotCount = 1024;

	struct Slot {
		uint64 engine; // the engine's serial; 0: empty
		uint32 codePoint;
		uint32 sizeBits;
		std::shared_ptr<const Glyph> glyph;
	};

	Slot fSlots[kSlotCount];
};

#endif
