// The advances of a font's characters in font units, kept within a fixed bound:
// a flat table, filled a page at a time, for the code points of the first two
// planes (where nearly all text lies), and a fixed number of slots for the rest,
// each code point in the one slot its value picks (a newer one takes the slot).
//
// Look-ups take no lock: every entry is one atomic word, so any thread may read
// while one thread at a time (the engine holds its lock) stores.
#ifndef KIT_ADVANCE_CACHE_H
#define KIT_ADVANCE_CACHE_H

#include <SupportDefs.h>

#include <atomic>
#include <stddef.h>

class AdvanceCache {
public:
	AdvanceCache();
	~AdvanceCache();

	AdvanceCache(const AdvanceCache&) = delete;
	AdvanceCache& operator=(const AdvanceCache&) = delete;

	// True with the advance when the code point's advance is kept.
	bool Find(uint32 codePoint, float* advance) const;
	// Keeps an advance; only one thread at a time may store.
	void Store(uint32 codePoint, float advance);

	// The memory the cache holds now, and the most it can ever hold.
	size_t BytesUsed() const;
	static size_t MostBytes();

private:
	// Planes 0 and 1 in pages of 256 code points.
	static const uint32 kPageBits = 8;
	static const uint32 kPageSize = 1 << kPageBits;
	static const uint32 kFlatLimit = 0x20000;
	static const uint32 kPageCount = kFlatLimit / kPageSize;
	// Code points of the other planes: rare (historic scripts, private use, the
	// malformed values the UTF-8 rule lets through); their slots hold the code point
	// and its advance in one word.
	static const uint32 kSlotCount = 4096;

	std::atomic<std::atomic<uint32>*> fPages[kPageCount];
	std::atomic<uint64> fSlots[kSlotCount];
	std::atomic<uint32> fPagesUsed;
};

#endif
