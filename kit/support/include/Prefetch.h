// The cache line and a hint to fetch one early: code that walks many rows asks for
// the rows some way ahead while it works on the current one, so that the reads of
// memory overlap. A hint never faults and may do nothing, so any address may be
// given, also that of a row that is gone by the time it would be read.
#ifndef _KIT_PREFETCH_H
#define _KIT_PREFETCH_H

#include <SupportDefs.h>

// The bytes of one cache line on the processors the kit is built for (x86-64 and
// the common 64-bit ARM cores).
static constexpr size_t kit_cache_line_size = 64;

enum kit_prefetch_use {
	KIT_PREFETCH_READ, // read, and likely read again soon
	KIT_PREFETCH_WRITE, // about to be written
	KIT_PREFETCH_READ_ONCE // read once: it displaces less of what stays cached
};

// Asks for the cache line that holds the address.
inline void
kit_prefetch(const void* address, kit_prefetch_use use = KIT_PREFETCH_READ)
{
	// The builtin wants its two arguments as constants.
	switch (use) {
		case KIT_PREFETCH_WRITE:
			__builtin_prefetch(address, 1, 3);
			break;
		case KIT_PREFETCH_READ_ONCE:
			__builtin_prefetch(address, 0, 0);
			break;
		default:
			__builtin_prefetch(address, 0, 3);
			break;
	}
}

#endif
