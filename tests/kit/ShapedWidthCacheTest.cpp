// The kept widths of shaped texts: a width is found again only for the same bytes
// at the same size, whatever else the table holds or has moved while growing, and
// a full cache starts afresh rather than growing past its bound.
#include "../../kit/graphics/ShapedWidthCache.h"

#include <gtest/gtest.h>

#include <ctype.h>

#include <string>
#include <thread>
#include <vector>

namespace {

struct Kept {
	std::string text;
	float size;
	float width;
};

struct LookUpRow {
	const char* name;
	std::vector<Kept> kept;
	std::string text;
	float size;
	bool found;
	float width;
};

// Texts that share a start, differ in one byte, are empty, hold a zero byte, or
// are longer than the blocks the bytes are kept in.
const LookUpRow kLookUps[] = {
	{"the same text and size", {{"office", 12, 30}}, "office", 12, true, 30},
	{"another size", {{"office", 12, 30}}, "office", 13, false, 0},
	{"a size close by", {{"office", 12, 30}, {"office", 12.5f, 31}},
		"office", 12.5f, true, 31},
	{"a text that starts the same", {{"office", 12, 30}}, "offic", 12, false, 0},
	{"a text the kept one starts with", {{"offic", 12, 25}}, "office", 12, false, 0},
	{"one byte apart", {{"affair", 12, 28}}, "affaiR", 12, false, 0},
	{"the empty text", {{"", 12, 0.5f}}, "", 12, true, 0.5f},
	{"a zero byte inside", {{std::string("a\0b", 3), 12, 7}}, std::string("a\0c", 3), 12,
		false, 0},
	{"kept twice, the first width stays", {{"fi", 12, 5}, {"fi", 12, 6}}, "fi", 12, true,
		5},
	{"a text longer than a block", {{"x", 12, 1}, {std::string(70000, 'f'), 12, 9e4f}},
		std::string(70000, 'f'), 12, true, 9e4f},
	{"a short text after a long one",
		{{std::string(70000, 'f'), 12, 9e4f}, {"fl", 12, 4}}, "fl", 12, true, 4},
};

void
PrintTo(const LookUpRow& row, std::ostream* out)
{
	*out << row.name;
}

class ShapedWidthCacheLookUpTest : public ::testing::TestWithParam<LookUpRow> { };

TEST_P(ShapedWidthCacheLookUpTest, FindsOnlyTheSameBytesAtTheSameSize)
{
	const LookUpRow& row = GetParam();
	ShapedWidthCache cache;
	float width = -1;
	EXPECT_FALSE(cache.Find(row.text.data(), row.text.size(), row.size, &width));
	for (const Kept& kept : row.kept)
		cache.Store(kept.text.data(), kept.text.size(), kept.size, kept.width);
	// Enough other texts that the table grows several times, moving every slot.
	for (int i = 0; i < 5000; i++) {
		std::string other = "other " + std::to_string(i);
		cache.Store(other.data(), other.size(), 12, i);
	}
	width = -1;
	EXPECT_EQ(cache.Find(row.text.data(), row.text.size(), row.size, &width), row.found);
	EXPECT_EQ(width, row.found ? row.width : -1.0f) << "untouched when not found";
	for (const Kept& kept : row.kept) {
		width = -1;
		EXPECT_TRUE(cache.Find(kept.text.data(), kept.text.size(), kept.size, &width));
	}
	for (int i = 0; i < 5000; i += 499) {
		std::string other = "other " + std::to_string(i);
		width = -1;
		ASSERT_TRUE(cache.Find(other.data(), other.size(), 12, &width)) << other;
		EXPECT_EQ(width, float(i));
	}
}

INSTANTIATE_TEST_SUITE_P(Texts, ShapedWidthCacheLookUpTest, ::testing::ValuesIn(kLookUps),
	[](const ::testing::TestParamInfo<LookUpRow>& info) {
		std::string name = info.param.name;
		for (char& c : name) {
			if (!isalnum(static_cast<unsigned char>(c)))
				c = '_';
		}
		return name;
	});

TEST(ShapedWidthCacheTest, AFullCacheStartsAfresh)
{
	ShapedWidthCache cache;
	auto text = [](size_t i) { return "text " + std::to_string(i); };
	for (size_t i = 0; i < ShapedWidthCache::kMostTexts; i++) {
		std::string t = text(i);
		cache.Store(t.data(), t.size(), 12, float(i));
	}
	float width = -1;
	std::string last = text(ShapedWidthCache::kMostTexts - 1);
	ASSERT_TRUE(cache.Find(last.data(), last.size(), 12, &width));
	EXPECT_EQ(width, float(ShapedWidthCache::kMostTexts - 1));
	std::string more = "one more";
	cache.Store(more.data(), more.size(), 12, 3);
	std::string first = text(0);
	EXPECT_FALSE(cache.Find(first.data(), first.size(), 12, &width));
	EXPECT_FALSE(cache.Find(last.data(), last.size(), 12, &width));
	ASSERT_TRUE(cache.Find(more.data(), more.size(), 12, &width));
	EXPECT_EQ(width, 3);
}

// Threads storing and finding at once (run under the thread sanitizer): each finds
// every width it kept, and the ones the others kept are theirs.
TEST(ShapedWidthCacheTest, ThreadsKeepAndFindTogether)
{
	ShapedWidthCache cache;
	const int kThreads = 4;
	const int kTexts = 3000;
	std::vector<std::thread> threads;
	std::vector<int> wrong(kThreads, 0);
	for (int t = 0; t < kThreads; t++) {
		threads.emplace_back([&cache, &wrong, t] {
			for (int i = 0; i < kTexts; i++) {
				std::string mine = std::to_string(t) + "/" + std::to_string(i);
				cache.Store(mine.data(), mine.size(), 12, t * kTexts + i);
				std::string theirs = std::to_string((t + 1) % kThreads) + "/"
					+ std::to_string(i);
				float width = -1;
				if (!cache.Find(mine.data(), mine.size(), 12, &width)
					|| width != float(t * kTexts + i))
					wrong[t]++;
				if (cache.Find(theirs.data(), theirs.size(), 12, &width)
					&& width != float(((t + 1) % kThreads) * kTexts + i))
					wrong[t]++;
			}
		});
	}
	for (std::thread& thread : threads)
		thread.join();
	for (int t = 0; t < kThreads; t++)
		EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

} // namespace
