// AdvanceCache: advances as the bits of a float in atomic words, with one value
// that no advance has marking the entries still empty.
#include "AdvanceCache.h"

#include <string.h>

namespace {

// A NaN pattern: advances are numbers, so no stored advance has these bits.
const uint32 kEmptyAdvance = 0xffffffffu;
// A slot whose code point half is this holds nothing: no code point is that large.
const uint64 kEmptySlot = ~(uint64)0;

uint32
BitsOf(float value)
{
	uint32 bits;
	memcpy(&bits, &value, sizeof(bits));
	return bits;
}

float
FloatOf(uint32 bits)
{
	float value;
	memcpy(&value, &bits, sizeof(value));
	return value;
}

} // namespace

AdvanceCache::AdvanceCache()
	: fPagesUsed(0)
{
	for (uint32 i = 0; i < kPageCount; i++)
		fPages[i].store(NULL, std::memory_order_relaxed);
	for (uint32 i = 0; i < kSlotCount; i++)
		fSlots[i].store(kEmptySlot, std::memory_order_relaxed);
}

AdvanceCache::~AdvanceCache()
{
	for (uint32 i = 0; i < kPageCount; i++)
		delete[] fPages[i].load(std::memory_order_relaxed);
}

bool
AdvanceCache::Find(uint32 codePoint, float* advance) const
{
	uint32 bits;
	if (codePoint < kFlatLimit) {
		// The page's entries were made empty before the page was published.
		const std::atomic<uint32>* page =
			fPages[codePoint >> kPageBits].load(std::memory_order_acquire);
		if (page == NULL)
			return false;
		bits = page[codePoint & (kPageSize - 1)].load(std::memory_order_relaxed);
		if (bits == kEmptyAdvance)
			return false;
	} else {
		uint64 slot = fSlots[codePoint % kSlotCount].load(std::memory_order_relaxed);
		if ((uint32)(slot >> 32) != codePoint)
			return false;
		bits = (uint32)slot;
	}
	*advance = FloatOf(bits);
	return true;
}

void
AdvanceCache::Store(uint32 codePoint, float advance)
{
	uint32 bits = BitsOf(advance);
	if (bits == kEmptyAdvance)
		return;
	if (codePoint >= kFlatLimit) {
		fSlots[codePoint % kSlotCount].store(((uint64)codePoint << 32) | bits,
			std::memory_order_relaxed);
		return;
	}
	std::atomic<uint32>* page =
		fPages[codePoint >> kPageBits].load(std::memory_order_relaxed);
	if (page == NULL) {
		page = new std::atomic<uint32>[kPageSize];
		for (uint32 i = 0; i < kPageSize; i++)
			page[i].store(kEmptyAdvance, std::memory_order_relaxed);
		fPages[codePoint >> kPageBits].store(page, std::memory_order_release);
		fPagesUsed.fetch_add(1, std::memory_order_relaxed);
	}
	page[codePoint & (kPageSize - 1)].store(bits, std::memory_order_relaxed);
}

size_t
AdvanceCache::BytesUsed() const
{
	return sizeof(AdvanceCache)
		+ fPagesUsed.load(std::memory_order_relaxed) * kPageSize
		* sizeof(std::atomic<uint32>);
}

size_t
AdvanceCache::MostBytes()
{
	return sizeof(AdvanceCache) + kPageCount * kPageSize * sizeof(std::atomic<uint32>);
}
