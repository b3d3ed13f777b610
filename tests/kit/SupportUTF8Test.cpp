// The kit's UTF-8 rule: where a character starts and ends in valid and malformed
// text, read up to a NUL or up to an end, and what each character decodes to.
#include <UTF8Characters.h>

#include <gtest/gtest.h>

#include "TestHarness.h"

#include <string.h>

namespace {

struct CharCase {
	const char* name;
	const char* text;
	int32 length; // of the first character
	uint32 codePoint; // that the first character decodes to
};

const uint32 kBad = kit_support::kUTF8ReplacementChar;

const CharCase kCharCases[] = {
	{"Ascii", "a", 1, 'a'},
	{"TwoBytes", "\xc3\xa9x", 2, 0xe9},
	{"LowestTwoByteLead", "\xc2\x80", 2, 0x80},
	{"ThreeBytes", "\xe2\x82\xac", 3, 0x20ac},
	{"FourBytes", "\xf0\x9f\x98\x80", 4, 0x1f600},
	{"HighestFourByteLead", "\xf4\x8f\xbf\xbf", 4, 0x10ffff},
	{"OverlongLeadC0", "\xc0\x80", 1, kBad},
	{"OverlongLeadC1", "\xc1\xbf", 1, kBad},
	{"OutOfRangeLeadF5", "\xf5\x80\x80\x80", 1, kBad},
	{"OutOfRangeLeadF7", "\xf7\xbf\xbf\xbf", 1, kBad},
	{"InvalidLeadFF",
		"\xff"
		"a",
		1, kBad},
	{"StrayContinuation",
		"\x80"
		"a",
		1, kBad},
	{"TwoByteCutShort", "\xc3", 1, kBad},
	{"ThreeByteCutShort", "\xe2\x82", 1, kBad},
	{"FourByteCutShort", "\xf0\x9f\x98", 1, kBad},
	{"ContinuationMissing",
		"\xe2"
		"ab",
		1, kBad},
	// The rule checks the lead byte's range only, so a surrogate's encoding is a
	// character of three bytes.
	{"Surrogate", "\xed\xa0\x80", 3, 0xd800},
};

class UTF8CharTest : public testing::TestWithParam<CharCase> { };

TEST_P(UTF8CharTest, UpToTheNul)
{
	EXPECT_EQ(GetParam().length, kit_support::UTF8CharLength(GetParam().text));
}

TEST_P(UTF8CharTest, UpToTheEnd)
{
	const char* text = GetParam().text;
	EXPECT_EQ(GetParam().length, kit_support::UTF8CharLength(text, text + strlen(text)));
}

TEST_P(UTF8CharTest, DecodesAndMovesPastTheCharacter)
{
	const char* text = GetParam().text;
	const char* cursor = text;
	EXPECT_EQ(GetParam().codePoint,
		kit_support::UTF8NextCodePoint(&cursor, text + strlen(text)));
	EXPECT_EQ(GetParam().length, cursor - text);
}

TEST_P(UTF8CharTest, WholeOnlyAtItsOwnLength)
{
	const CharCase& row = GetParam();
	for (int32 length = 2; length <= kit_support::kUTF8LongestChar; length++) {
		if (length > int32(strlen(row.text)))
			break;
		EXPECT_EQ(length == row.length, kit_support::UTF8IsWholeChar(row.text, length))
			<< length;
	}
}

INSTANTIATE_TEST_SUITE_P(Characters, UTF8CharTest, testing::ValuesIn(kCharCases),
	harness::CaseName());

TEST(UTF8Test, TheEndOfTextIsNoCharacter)
{
	const char* text = "";
	EXPECT_EQ(0, kit_support::UTF8CharLength(text));
	EXPECT_EQ(0, kit_support::UTF8CharLength(text, text));
}

TEST(UTF8Test, AnEndInsideACharacterCutsItShort)
{
	// A whole character in memory, but the text ends after its second byte.
	const char* text = "\xe2\x82\xac";
	EXPECT_EQ(1, kit_support::UTF8CharLength(text, text + 2));
	const char* cursor = text + 1;
	EXPECT_EQ(kBad, kit_support::UTF8NextCodePoint(&cursor, text + 2));
	EXPECT_EQ(text + 2, cursor);
}

} // namespace
