// How far truncation reads a text: a text much wider than its column is measured
// only up to the first prefix that no longer fits, so the characters beyond it are
// never measured. The font's advance cache shows which characters were measured:
// it takes a page of room the first time a character of a new page is measured.
#include <Font.h>
#include <KitTesting.h>

#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "TBNColumn.h"

namespace {

// A column far narrower than the text's first characters.
const float kColumn = 60;
const int32 kLeadingCharacters = 40;
// The far part of the text: one character from each of many pages of the second
// plane, pages that ordinary texts do not reach, repeated to some megabytes.
const uint32 kFirstFarPage = 0x1d0; // U+1D000, musical and mathematical symbols
const uint32 kFarPages = 32;
const uint32 kPageSize = 256;
const size_t kFarBytes = 2 << 20;
const char* const kEllipsis = "\xe2\x80\xa6";

std::string
Utf8Of(uint32 codePoint)
{
	// Code points of the second plane only: four bytes each.
	std::string bytes;
	bytes += (char)(0xf0 | (codePoint >> 18));
	bytes += (char)(0x80 | ((codePoint >> 12) & 0x3f));
	bytes += (char)(0x80 | ((codePoint >> 6) & 0x3f));
	bytes += (char)(0x80 | (codePoint & 0x3f));
	return bytes;
}

TEST(TruncationReach, ATextIsMeasuredOnlyAsFarAsTheColumnReaches)
{
	BFont font(be_plain_font);
	std::string far;
	for (uint32 page = 0; page < kFarPages; page++)
		far += Utf8Of((kFirstFarPage + page) * kPageSize + page % kPageSize);
	std::string tail;
	while (tail.size() < kFarBytes)
		tail += far;
	std::string text(kLeadingCharacters, 'W');
	text += tail;
	// The leading characters and the ellipsis are measured first, so that only
	// the far characters could still take room.
	ASSERT_GT(font.StringWidth(text.c_str(), kLeadingCharacters), kColumn);
	font.StringWidth(kEllipsis);

	size_t before = kit_testing::FontAdvanceCacheBytes(font);
	std::vector<char> out(text.size() + 3);
	GetTruncatedString(text.c_str(), out.data(), kColumn);
	size_t afterTruncation = kit_testing::FontAdvanceCacheBytes(font);
	font.StringWidth(far.c_str());
	size_t afterMeasuring = kit_testing::FontAdvanceCacheBytes(font);

	EXPECT_EQ(before, afterTruncation) << "characters beyond the column were measured";
	EXPECT_LT(strlen(out.data()), (size_t)kLeadingCharacters + 4);
	// The far pages must have been new to the cache for the comparison to tell
	// anything: measuring them now takes room.
	if (afterMeasuring == afterTruncation)
		GTEST_SKIP() << "the far pages were measured before";
}

} // namespace
