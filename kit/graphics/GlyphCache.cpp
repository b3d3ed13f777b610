// GlyphCache: one slot a character, the engine asked only on a miss.
#include "GlyphCache.h"

#include "FontEngine.h"

#include <string.h>

namespace {

// Spreads neighbouring code points and sizes over the slots (Knuth's
// multiplicative hash).
const uint32 kHashMultiplier = 2654435761u;

} // namespace

GlyphCache::GlyphCache()
{
	for (Slot& slot : fSlots) {
		slot.engine = 0;
		slot.codePoint = 0;
		slot.sizeBits = 0;
	}
}

const Glyph*
GlyphCache::Find(FontEngine& engine, uint32 codePoint, float size)
{
	uint32 sizeBits;
	memcpy(&sizeBits, &size, sizeof(sizeBits));
	uint32 hash = (codePoint ^ (sizeBits * kHashMultiplier) ^ (uint32)engine.Serial())
		* kHashMultiplier;
	Slot& slot = fSlots[hash % kSlotCount];
	if (slot.engine != engine.Serial() || slot.codePoint != codePoint
		|| slot.sizeBits != sizeBits) {
		slot.glyph = engine.GlyphPicture(codePoint, size);
		slot.engine = engine.Serial();
		slot.codePoint = codePoint;
		slot.sizeBits = sizeBits;
	}
	return slot.glyph.get();
}
