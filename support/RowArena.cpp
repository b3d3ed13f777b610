// RowArena: per-thread arenas of size-classed blocks carved from huge-page regions.
//
// Map: the block header and the size classes; the arenas, their table (by which a
// block names its arena) and the pool of arenas whose threads ended; carving blocks
// from regions; Allocate and Free; and, under AddressSanitizer, the global allocator
// in their place.
//
// Every block starts with a header of kHeaderBytes naming its arena and its size
// class (0: the block came from the global allocator); the caller's bytes follow it.
// A free block keeps the link of its free list where the header was. Each arena has,
// per size class, a list of blocks freed on its own thread (touched by that thread
// only) and a list of blocks freed on other threads (pushed by any thread, taken
// whole by the owner), so that neither list needs a lock.
#include "RowArena.h"

#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>

#include <atomic>
#include <mutex>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROW_ARENA_GLOBAL_ONLY 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ROW_ARENA_GLOBAL_ONLY 1
#endif

#ifdef ROW_ARENA_GLOBAL_ONLY

void*
RowArena::Allocate(size_t bytes)
{
	return malloc(bytes == 0 ? 1 : bytes);
}

void
RowArena::Free(void* block)
{
	free(block);
}

bool
RowArena::Pooled()
{
	return false;
}

#else // ROW_ARENA_GLOBAL_ONLY

namespace {

struct Header {
	uint32_t arena;
	uint32_t sizeClass;
};

struct FreeBlock {
	FreeBlock* next;
};

const size_t kHeaderBytes = sizeof(Header);
static_assert(kHeaderBytes == RowArena::kAlignment, "the caller's bytes stay aligned");
// Block sizes (header included) are multiples of this: a row's size varies with its
// texts by single bytes, and a coarser step would waste more of each row.
const size_t kGranule = RowArena::kAlignment;
const uint32_t kClassCount = (RowArena::kLargestPooled + kHeaderBytes) / kGranule;
// Class 0 marks a block of the global allocator.
const uint32_t kGlobalClass = 0;

// A region is this large (virtual memory: only what is carved is ever touched), and
// starts on a huge page's boundary so that the system can back it with huge pages.
const size_t kRegionBytes = size_t(64) << 20;
const size_t kHugePageBytes = size_t(2) << 20;
// Threads that allocate rows at once are few (a program's window threads); one more
// than this takes its blocks from the global allocator.
const uint32_t kMostArenas = 1024;

uint32_t
ClassOf(size_t bytes)
{
	return static_cast<uint32_t>((bytes + kHeaderBytes + kGranule - 1) / kGranule);
}

struct Arena {
	uint32_t index;
	// The regions in the order they were mapped; blocks are carved from
	// regions[current] on.
	std::vector<char*> regions;
	size_t current = 0;
	char* next = NULL; // the next unused byte of the current region
	char* end = NULL;
	FreeBlock* local[kClassCount + 1] = {};
	std::atomic<FreeBlock*> remote[kClassCount + 1] = {};
	// Blocks handed out, and freed on the owner's thread (both counted by the
	// owner only) and on others: when all are back, the arena starts again from
	// its first region, so that rows made after a list was emptied lie in one
	// stride again rather than in the freed blocks' scattered order.
	uint64_t handedOut = 0;
	uint64_t freedHere = 0;
	std::atomic<uint64_t> freedElsewhere{0};
};

// Indexed by Header::arena. An entry is written once, before any block of its arena
// exists, and arenas are never deleted.
std::atomic<Arena*> sArenas[kMostArenas];
std::mutex sPoolLock; // guards sArenaCount and sIdle
uint32_t sArenaCount = 0;
std::vector<Arena*>* sIdle = NULL; // arenas whose threads ended; never deleted

// The calling thread's arena, NULL before its first Allocate; its holder gives the
// arena back to the pool when the thread ends. tArena is trivially destructible, so
// that a row freed after the thread's holder ended still reads it (as NULL).
thread_local Arena* tArena = NULL;
thread_local bool tEnded = false;

struct ArenaHolder {
	~ArenaHolder()
	{
		std::lock_guard<std::mutex> lock(sPoolLock);
		if (sIdle == NULL)
			sIdle = new std::vector<Arena*>;
		sIdle->push_back(tArena);
		tArena = NULL;
		tEnded = true;
	}
};

// An idle arena or a new one; NULL when the table is full.
Arena*
TakeArena()
{
	std::lock_guard<std::mutex> lock(sPoolLock);
	if (sIdle != NULL && !sIdle->empty()) {
		Arena* arena = sIdle->back();
		sIdle->pop_back();
		return arena;
	}
	if (sArenaCount == kMostArenas)
		return NULL;
	Arena* arena = new Arena;
	arena->index = sArenaCount++;
	sArenas[arena->index].store(arena, std::memory_order_release);
	return arena;
}

Arena*
CurrentArena()
{
	if (tArena != NULL || tEnded)
		return tArena;
	tArena = TakeArena();
	if (tArena != NULL) {
		thread_local ArenaHolder holder;
		(void)holder;
	}
	return tArena;
}

bool MapRegion(Arena* arena);

// Every block of the arena is free: the free lists are dropped and blocks are
// carved from the first region again. Only the owner calls it, and no other
// thread can hold or free a block of the arena then.
void
StartAgain(Arena* arena)
{
	for (uint32_t c = 0; c <= kClassCount; c++) {
		arena->local[c] = NULL;
		arena->remote[c].store(NULL, std::memory_order_relaxed);
	}
	arena->handedOut = 0;
	arena->freedHere = 0;
	arena->freedElsewhere.store(0, std::memory_order_relaxed);
	arena->current = 0;
	arena->next = arena->regions.empty() ? NULL : arena->regions[0];
	arena->end = arena->regions.empty() ? NULL : arena->regions[0] + kRegionBytes;
}

// Moves to the next region, mapping a new one aligned to a huge page when the
// arena has none left; false when the system gives none.
bool
NextRegion(Arena* arena)
{
	if (arena->next != NULL && arena->current + 1 < arena->regions.size()) {
		arena->current++;
		arena->next = arena->regions[arena->current];
		arena->end = arena->next + kRegionBytes;
		return true;
	}
	if (!MapRegion(arena))
		return false;
	arena->current = arena->regions.size() - 1;
	return true;
}

// Maps a new region aligned to a huge page; false when the system gives none.
bool
MapRegion(Arena* arena)
{
	size_t mapped = kRegionBytes + kHugePageBytes;
	void* address =
		mmap(NULL, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
	if (address == MAP_FAILED)
		return false;
	char* start = static_cast<char*>(address);
	char* aligned = reinterpret_cast<char*>(
		(reinterpret_cast<uintptr_t>(start) + kHugePageBytes - 1) & ~(kHugePageBytes - 1));
	if (aligned > start)
		munmap(start, aligned - start);
	char* end = aligned + kRegionBytes;
	size_t tail = start + mapped - end;
	if (tail > 0)
		munmap(end, tail);
	// A hint: without huge pages the region works the same, with more faults.
	madvise(aligned, kRegionBytes, MADV_HUGEPAGE);
	arena->regions.push_back(aligned);
	arena->next = aligned;
	arena->end = end;
	return true;
}

void*
Stamp(void* block, uint32_t arena, uint32_t sizeClass)
{
	Header* header = static_cast<Header*>(block);
	header->arena = arena;
	header->sizeClass = sizeClass;
	return header + 1;
}

void*
AllocateGlobal(size_t bytes)
{
	void* block = malloc(bytes + kHeaderBytes);
	if (block == NULL)
		return NULL;
	return Stamp(block, 0, kGlobalClass);
}

// A block of the class from the arena's region; the rest of a region too small for
// it is left unused.
void*
Carve(Arena* arena, uint32_t sizeClass)
{
	size_t size = sizeClass * kGranule;
	if (arena->next == NULL || size_t(arena->end - arena->next) < size) {
		if (!NextRegion(arena))
			return NULL;
	}
	void* block = arena->next;
	arena->next += size;
	return Stamp(block, arena->index, sizeClass);
}

} // namespace

void*
RowArena::Allocate(size_t bytes)
{
	Arena* arena = bytes <= kLargestPooled ? CurrentArena() : NULL;
	if (arena == NULL)
		return AllocateGlobal(bytes);
	if (arena->handedOut != 0
		&& arena->handedOut - arena->freedHere
			== arena->freedElsewhere.load(std::memory_order_acquire))
		StartAgain(arena);
	arena->handedOut++;
	uint32_t sizeClass = ClassOf(bytes);
	FreeBlock* block = arena->local[sizeClass];
	if (block == NULL)
		block = arena->remote[sizeClass].exchange(NULL, std::memory_order_acquire);
	if (block != NULL) {
		arena->local[sizeClass] = block->next;
		return Stamp(block, arena->index, sizeClass);
	}
	void* carved = Carve(arena, sizeClass);
	if (carved != NULL)
		return carved;
	arena->handedOut--;
	return AllocateGlobal(bytes);
}

void
RowArena::Free(void* block)
{
	if (block == NULL)
		return;
	Header* header = static_cast<Header*>(block) - 1;
	uint32_t sizeClass = header->sizeClass;
	if (sizeClass == kGlobalClass) {
		free(header);
		return;
	}
	Arena* arena = sArenas[header->arena].load(std::memory_order_acquire);
	FreeBlock* freed = reinterpret_cast<FreeBlock*>(header);
	if (arena == tArena) {
		freed->next = arena->local[sizeClass];
		arena->local[sizeClass] = freed;
		arena->freedHere++;
		return;
	}
	std::atomic<FreeBlock*>& remote = arena->remote[sizeClass];
	FreeBlock* head = remote.load(std::memory_order_relaxed);
	do {
		freed->next = head;
	} while (!remote.compare_exchange_weak(head, freed, std::memory_order_release,
		std::memory_order_relaxed));
	// Counted after the push: once the owner sees every block back, every push
	// is done.
	arena->freedElsewhere.fetch_add(1, std::memory_order_release);
}

bool
RowArena::Pooled()
{
	return true;
}

#endif // ROW_ARENA_GLOBAL_ONLY
