// The widths of shaped texts, by the text's size and bytes, so that measuring a
// text shaped before costs a look-up and not a shaping: a list counting the content
// widths of a million rows measures far more distinct texts than the shaped runs
// kept for drawing, and needs only a float of each. A width is the shaped text's
// width exactly, so the cache changes no result. A look-up copies nothing of the
// text. When it holds kMostTexts it starts afresh. Safe on any thread.
//
// The texts sit in one open table probed in order from their hash, each slot
// holding the hash, the size and the width beside where the text's bytes are, so
// a look-up reads one slot and the bytes rather than a bucket and a chain of
// nodes. The table is kept at most half full, so a probe always ends at an empty
// slot. The kept bytes are copied end to end into large blocks, which cost no
// allocation a text and go all at once when the cache starts afresh.
#ifndef KIT_SHAPED_WIDTH_CACHE_H
#define KIT_SHAPED_WIDTH_CACHE_H

#include <SupportDefs.h>

#include <memory>
#include <mutex>
#include <vector>

class ShapedWidthCache {
public:
	// Enough for the distinct shaped texts of ten million rows of file names and
	// their descriptions (some 300,000), at about 100 bytes a text; a cache that
	// starts afresh before it holds them all shapes most of them again.
	static const size_t kMostTexts = size_t(1) << 19;

	// False, and *width untouched, for a text not kept.
	bool Find(const char* text, int32 bytes, float size, float* width);
	void Store(const char* text, int32 bytes, float size, float width);

private:
	// Sizes are told apart by their bits, as the shaped runs' keys are. A slot
	// without text is empty.
	struct Slot {
		size_t hash;
		const char* text;
		int32 bytes;
		uint32 sizeBits;
		float width;
	};

	// The slot holding the text at the size, or the empty slot that ends its
	// probe. Needs a table.
	Slot& SlotFor(size_t hash, uint32 sizeBits, const char* text, int32 bytes);
	// Doubles the table (from kFirstSlots), placing every kept text anew.
	void Grow();
	// A copy of the bytes that stays where it is until the cache starts afresh.
	const char* Keep(const char* text, int32 bytes);

	// A table's first size: a power of two, as every later one.
	static constexpr size_t kFirstSlots = 64;
	// A block of kept bytes: many texts each, and few blocks for the most texts.
	static constexpr size_t kBlockBytes = 64 * 1024;

	std::mutex fLock;
	std::vector<Slot> fSlots;
	size_t fCount = 0;
	std::vector<std::unique_ptr<char[]>> fBlocks;
	size_t fBlockUsed = kBlockBytes; // of the last block: none yet
};

#endif
