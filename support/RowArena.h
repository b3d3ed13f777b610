// Blocks for rows and their texts, taken from large regions of memory that each
// thread keeps for itself, so that rows made one after another lie one after another
// (a walk over them is a regular stride) and making a million rows costs few page
// faults: the regions ask the system for transparent huge pages (madvise
// MADV_HUGEPAGE), which it gives where it can.
//
// The rule:
// - Allocate gives a block of at least `bytes` bytes, aligned to kAlignment, or
//   NULL when the system has no memory left. Blocks of up to kLargestPooled bytes
//   come from the calling thread's arena; larger ones come from the global
//   allocator, and Free gives them back there.
// - Free takes a block that Allocate gave, on any thread; NULL is ignored. A block
//   freed on the thread whose arena it came from is reused by that thread's next
//   Allocate of the same size; one freed on another thread is handed back to that
//   arena through a lock-free list, and its owner takes it up when it next runs out
//   of blocks of that size. The memory of the regions is never given back to the
//   system: freed blocks are only reused.
// - When every block of an arena is free again (a list emptied of all its rows),
//   its next Allocate carves from its first region again, so that rows made then
//   lie in one stride as the first ones did, not in the freed blocks' order.
// - When a thread ends, its arena is kept for the next thread that allocates, so
//   threads that come and go do not each keep regions of their own.
// - Built with AddressSanitizer, every block comes from the global allocator, so
//   that its checks (use after free, leaks) see each row as they see any other
//   allocation; the arena itself is then not used.
#ifndef ROW_ARENA_H
#define ROW_ARENA_H

#include <SupportDefs.h>

#include <stddef.h>

namespace RowArena {

// The blocks' alignment: a block may hold any object whose alignof is at most this.
const size_t kAlignment = 8;
// The largest block that comes from an arena: a row of the demonstration's kind with
// texts of some hundreds of bytes. Larger ones are rare and taken from the global
// allocator.
const size_t kLargestPooled = 1016;

KIT_EXPORT void* Allocate(size_t bytes);
KIT_EXPORT void Free(void* block);
// Whether the blocks come from the arenas (false under AddressSanitizer).
KIT_EXPORT bool Pooled();

} // namespace RowArena

#endif
