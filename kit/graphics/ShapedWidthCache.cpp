/*
 * Remembers a shaped width for each pair of text bytes and size. Find and Store hash before taking
 * the lock, then probe the same table through SlotFor. Store alone changes it, making room first
 * and copying the text last. Entries leave only all together, so no gap cuts a probe short.
 */
#include "ShapedWidthCache.h"

#include <string.h>

#include <algorithm>
#include <string_view>

namespace {

uint32
BitsOf(float size)
{
	uint32 bits = 0;
	memcpy(&bits, &size, sizeof(bits));
	return bits;
}

size_t
HashOf(const char* text, int32 bytes, uint32 sizeBits)
{
	// The golden ratio's multiplier spreads the size's bits over the word.
	return std::hash<std::string_view>()(std::string_view(text, bytes))
		^ (size_t(sizeBits) * 0x9e3779b97f4a7c15u);
}

} // namespace

ShapedWidthCache::Slot&
ShapedWidthCache::SlotFor(size_t hash, uint32 sizeBits, const char* text, int32 bytes)
{
	// Works as a modulo because the slot count is a power of two: 64 slots give mask 63, and slot
	// 63 wraps to 0.
	size_t mask = fSlots.size() - 1;
	for (size_t i = hash & mask;; i = (i + 1) & mask) {
		Slot& slot = fSlots[i];
		if (slot.text == NULL
			|| (slot.hash == hash && slot.sizeBits == sizeBits && slot.bytes == bytes
				&& memcmp(slot.text, text, bytes) == 0))
			return slot;
	}
}

void
ShapedWidthCache::Grow()
{
	std::vector<Slot> old(fSlots.empty() ? kFirstSlots : fSlots.size() * 2, Slot());
	old.swap(fSlots);
	for (const Slot& slot : old) {
		if (slot.text != NULL)
			SlotFor(slot.hash, slot.sizeBits, slot.text, slot.bytes) = slot;
	}
}

const char*
ShapedWidthCache::Keep(const char* text, int32 bytes)
{
	// At least a byte each, so that even an empty text is kept somewhere.
	size_t needed = std::max<size_t>(bytes, 1);
	if (fBlockUsed + needed > kBlockBytes) {
		// A text longer than a block gets one of its own, filled at once.
		fBlocks.emplace_back(new char[std::max(needed, kBlockBytes)]);
		fBlockUsed = 0;
	}
	char* kept = fBlocks.back().get() + fBlockUsed;
	memcpy(kept, text, bytes);
	fBlockUsed += needed;
	return kept;
}

bool
ShapedWidthCache::Find(const char* text, int32 bytes, float size, float* width)
{
	uint32 sizeBits = BitsOf(size);
	size_t hash = HashOf(text, bytes, sizeBits);
	std::lock_guard<std::mutex> hold(fLock);
	if (fSlots.empty())
		return false;
	const Slot& slot = SlotFor(hash, sizeBits, text, bytes);
	if (slot.text == NULL)
		return false;
	*width = slot.width;
	return true;
}

void
ShapedWidthCache::Store(const char* text, int32 bytes, float size, float width)
{
	uint32 sizeBits = BitsOf(size);
	size_t hash = HashOf(text, bytes, sizeBits);
	std::lock_guard<std::mutex> hold(fLock);
	// Slots point into the blocks, so both go together; the emptied table makes the check below
	// start it again at 64 slots.
	if (fCount >= kMostTexts) {
		fSlots.clear();
		fBlocks.clear();
		fBlockUsed = kBlockBytes;
		fCount = 0;
	}
	// Comes before SlotFor, whose reference growing would leave dangling. With 64 slots the 33rd
	// text gives 66 > 64 and doubles them.
	if (2 * (fCount + 1) > fSlots.size())
		Grow();
	Slot& slot = SlotFor(hash, sizeBits, text, bytes);
	// Two threads can both miss and then both store; the first width stays.
	if (slot.text != NULL)
		return;
	slot = {hash, Keep(text, bytes), bytes, sizeBits, width};
	fCount++;
}
