// The row arena: blocks of every size keep their bytes apart and aligned, a freed
// block is reused by the next block of its size, and blocks freed on other threads,
// or after the thread that made them ended, come back safely (the thread sanitizer
// runs these). Under the address sanitizer the blocks are the global allocator's, and
// a freed row is seen as freed.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "RowArena.h"
#include "TBNTextItem.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROW_ARENA_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ROW_ARENA_TEST_ASAN 1
#endif
#ifdef ROW_ARENA_TEST_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace {

struct SizeCase {
	const char* name;
	size_t bytes;
};

const SizeCase kSizes[] = {
	{"nothing", 0},
	{"one byte", 1},
	{"one granule", 8},
	{"a row", 184},
	{"an odd size", 301},
	{"the largest pooled", RowArena::kLargestPooled},
	{"just past the pooled", RowArena::kLargestPooled + 1},
	{"a large text", 100000},
};

class RowArenaSizes : public testing::TestWithParam<SizeCase> { };

// Many blocks of the size, each filled with its own byte: none overlaps another
// or its neighbour's header, and each is aligned.
TEST_P(RowArenaSizes, BlocksKeepTheirBytesApart)
{
	const size_t bytes = GetParam().bytes;
	const int kBlocks = 64;
	std::vector<unsigned char*> blocks;
	for (int i = 0; i < kBlocks; i++) {
		unsigned char* block = static_cast<unsigned char*>(RowArena::Allocate(bytes));
		ASSERT_TRUE(block != NULL);
		EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(block) % RowArena::kAlignment);
		memset(block, i, bytes);
		blocks.push_back(block);
	}
	for (int i = 0; i < kBlocks; i++) {
		for (size_t b = 0; b < bytes; b++) {
			if (blocks[i][b] != static_cast<unsigned char>(i)) {
				ADD_FAILURE() << "block " << i << " byte " << b << " overwritten";
				break;
			}
		}
	}
	for (unsigned char* block : blocks)
		RowArena::Free(block);
}

// A block freed on its own thread is the next one of its size; a pooled block
// never passes for another size's.
TEST_P(RowArenaSizes, AFreedBlockIsReusedForItsSize)
{
	const size_t bytes = GetParam().bytes;
	if (!RowArena::Pooled() || bytes > RowArena::kLargestPooled)
		GTEST_SKIP() << "the global allocator's blocks";
	void* first = RowArena::Allocate(bytes);
	RowArena::Free(first);
	void* again = RowArena::Allocate(bytes);
	EXPECT_EQ(first, again);
	void* larger = RowArena::Allocate(bytes + 64);
	EXPECT_NE(again, larger);
	RowArena::Free(larger);
	RowArena::Free(again);
}

INSTANTIATE_TEST_SUITE_P(, RowArenaSizes, testing::ValuesIn(kSizes),
	[](const testing::TestParamInfo<SizeCase>& info) {
		std::string name = info.param.name;
		for (char& c : name) {
			if (c == ' ')
				c = '_';
		}
		return name;
	});

TEST(RowArena, FreeOfNullDoesNothing)
{
	RowArena::Free(NULL);
}

// Blocks made on one thread and freed on another go back to the thread that made
// them, which reuses them, while both threads keep allocating.
TEST(RowArena, BlocksFreedOnAnotherThreadComeBack)
{
	const int kBlocks = 2000;
	const size_t kBytes = 120;
	std::vector<void*> made;
	for (int i = 0; i < kBlocks; i++) {
		made.push_back(RowArena::Allocate(kBytes));
		memset(made.back(), 0x5a, kBytes);
	}
	std::thread other([&] {
		for (void* block : made) {
			// Blocks of the other thread's own, made and freed between.
			void* own = RowArena::Allocate(kBytes);
			memset(own, 0x11, kBytes);
			RowArena::Free(block);
			RowArena::Free(own);
		}
	});
	other.join();

	std::vector<void*> again;
	for (int i = 0; i < kBlocks; i++) {
		again.push_back(RowArena::Allocate(kBytes));
		memset(again.back(), 0x22, kBytes);
	}
	if (RowArena::Pooled()) {
		std::sort(made.begin(), made.end());
		int reused = 0;
		for (void* block : again)
			reused += std::binary_search(made.begin(), made.end(), block) ? 1 : 0;
		EXPECT_EQ(kBlocks, reused);
	}
	for (void* block : again)
		RowArena::Free(block);
}

// Threads that come and go, each making blocks and freeing half of them, while
// the rest are freed by the main thread after the threads ended; then a new thread
// makes blocks again.
TEST(RowArena, BlocksOutliveTheThreadThatMadeThem)
{
	const int kThreads = 8;
	const int kBlocks = 500;
	std::vector<std::vector<void*>> kept(kThreads);
	std::vector<std::thread> threads;
	for (int t = 0; t < kThreads; t++) {
		threads.emplace_back([&kept, t] {
			for (int i = 0; i < kBlocks; i++) {
				void* block = RowArena::Allocate(16 + (i % 40) * 8);
				memset(block, t, 16);
				if (i % 2 == 0)
					RowArena::Free(block);
				else
					kept[t].push_back(block);
			}
		});
	}
	for (std::thread& thread : threads)
		thread.join();
	for (int t = 0; t < kThreads; t++) {
		for (void* block : kept[t]) {
			EXPECT_EQ(static_cast<char>(t), *static_cast<char*>(block));
			RowArena::Free(block);
		}
	}
	std::thread later([] {
		std::vector<void*> blocks;
		for (int i = 0; i < kBlocks; i++) {
			blocks.push_back(RowArena::Allocate(16 + (i % 40) * 8));
			memset(blocks.back(), 0x33, 16);
		}
		for (void* block : blocks)
			RowArena::Free(block);
	});
	later.join();
}

// Once all its blocks are free, an arena hands out the same blocks in the same
// order as the first time: rows made again lie in one stride.
TEST(RowArena, AnEmptiedArenaStartsAgainInOneStride)
{
	if (!RowArena::Pooled())
		GTEST_SKIP() << "the global allocator's blocks";
	std::thread thread([] {
		const int kBlocks = 3000;
		auto make = [] {
			std::vector<void*> blocks;
			for (int i = 0; i < kBlocks; i++)
				blocks.push_back(RowArena::Allocate(200 + (i * 37) % 120));
			return blocks;
		};
		std::vector<void*> first = make();
		for (int i = 1; i < kBlocks; i++)
			EXPECT_LT(first[i - 1], first[i]) << "block " << i;
		for (void* block : first)
			RowArena::Free(block);
		std::vector<void*> again = make();
		EXPECT_EQ(first, again);
		// Half freed: the arena is not empty and the freed blocks are reused.
		for (int i = 0; i < kBlocks; i += 2)
			RowArena::Free(again[i]);
		void* reused = RowArena::Allocate(200 + ((kBlocks - 2) * 37) % 120);
		EXPECT_EQ(again[kBlocks - 2], reused);
		again[kBlocks - 2] = NULL;
		for (int i = 1; i < kBlocks; i += 2)
			RowArena::Free(again[i]);
		RowArena::Free(reused);
	});
	thread.join();
}

// A row of texts comes from the arena and goes back there when deleted, also on
// another thread.
TEST(RowArena, TextRowsAreMadeAndDeletedOnAnyThread)
{
	std::vector<TBNTextItem*> rows;
	for (int i = 0; i < 100; i++) {
		TBNTextItem* row = new TBNTextItem;
		ASSERT_TRUE(row->SetText(0, ("row " + std::to_string(i)).c_str()));
		ASSERT_TRUE(row->SetText(2, "description"));
		rows.push_back(row);
	}
	std::thread other([&rows] {
		for (TBNTextItem* row : rows)
			delete row;
	});
	other.join();
	TBNTextItem* row = new TBNTextItem;
	ASSERT_TRUE(row->SetText(1, "again"));
	EXPECT_STREQ("again", row->Text(1));
	delete row;
}

// A subclass aligned past the arena's alignment is still aligned.
TEST(RowArena, AnOveralignedRowKeepsItsAlignment)
{
	struct alignas(64) WideRow : TBNTextItem {
		char bytes[64];
	};
	WideRow* row = new WideRow;
	EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(row) % 64);
	delete row;
}

#ifdef ROW_ARENA_TEST_ASAN
// The address sanitizer sees a deleted row's bytes as freed.
TEST(RowArena, ADeletedRowIsSeenAsFreed)
{
	EXPECT_FALSE(RowArena::Pooled());
	TBNTextItem* row = new TBNTextItem;
	ASSERT_TRUE(row->SetText(0, "gone"));
	const char* text = row->Text(0);
	EXPECT_FALSE(__asan_address_is_poisoned(row));
	delete row;
	EXPECT_TRUE(__asan_address_is_poisoned(row));
	EXPECT_TRUE(__asan_address_is_poisoned(text));
}
#endif

} // namespace
