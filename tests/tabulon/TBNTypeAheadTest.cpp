// The typed prefix and its comparison: whole UTF-8 characters, letter case folded
// for the alphabets the table knows, the pause that starts a new prefix.
#include <gtest/gtest.h>

#include "engines/TBNTypeAhead.h"
#include "TestHarness.h"

#include <string.h>

namespace {

// One comparison: `text` is what a row shows, `prefix` what was typed, and `starts` the answer
// expected.
struct StartCase {
	const char* name;
	const char* text;
	const char* prefix;
	bool starts;
};

class TypeAheadStartsWith : public testing::TestWithParam<StartCase> { };

TEST_P(TypeAheadStartsWith, ComparesFoldedCharacters)
{
	const StartCase& c = GetParam();
	EXPECT_EQ(c.starts, TBNTypeAhead::StartsWith(c.text, c.prefix));
}

// The two split literals need their split: a hex escape takes in each hex digit that follows, so
// "\xb3" directly before "d" would be read as one longer escape.
const StartCase kStartCases[] = {
	{"EmptyPrefix", "config", "", true},
	{"SameCase", "config", "con", true},
	{"OtherCase", "Config", "cON", true},
	{"WholeText", "be", "BE", true},
	{"LongerThanText", "be", "bee", false},
	{"DifferentLetter", "boot", "bi", false},
	{"DigitsAndMarks", ".bash_history", ".BASH_", true},
	{"Latin1Capital", "\xc3\xa9lan", "\xc3\x89L", true}, // "élan", "ÉL"
	{"Latin1NotTheMultiplicationSign", "\xc3\xb7", "\xc3\x97", false}, // "÷", "×"
	{"LatinExtendedA",
		"\xc5\x82\xc3\xb3"
		"d\xc5\xba",
		"\xc5\x81\xc3\x93", true}, // "łódź", "ŁÓ"
	{"Greek", "\xce\xb1\xce\xb2", "\xce\x91\xce\x92", true}, // "αβ", "ΑΒ"
	{"GreekFinalSigma", "\xcf\x82", "\xce\xa3", true}, // "ς", "Σ"
	{"Cyrillic", "\xd0\xbc\xd0\xb8\xd1\x80", "\xd0\x9c\xd0\x98", true}, // "мир", "МИ"
	{"CyrillicWithMark", "\xd1\x91", "\xd0\x81", true}, // "ё", "Ё"
	{"AccentIsNotTheBareLetter", "\xc3\xa9lan", "e", false},
	{"HalfACharacterIsNoMatch", "\xc3\xa9", "\xc3", false},
};

INSTANTIATE_TEST_SUITE_P(Texts, TypeAheadStartsWith, testing::ValuesIn(kStartCases),
	harness::CaseName());

// The pause runs from the latest key and its limit is inclusive. "e" comes exactly kPause after
// "b" and still extends it to "be"; from there IsTyping holds up to 1000 + 2 * kPause and ends one
// tick later. "x" at that tick replaces the prefix, and Type returns true to tell so.
TEST(TypeAhead, APauseStartsANewPrefix)
{
	TBNTypeAhead typeAhead;
	EXPECT_TRUE(typeAhead.Type("b", 1, 1000));
	EXPECT_FALSE(typeAhead.Type("e", 1, 1000 + TBNTypeAhead::kPause));
	EXPECT_STREQ("be", typeAhead.Prefix());
	EXPECT_TRUE(typeAhead.IsTyping(1000 + 2 * TBNTypeAhead::kPause));
	EXPECT_FALSE(typeAhead.IsTyping(1001 + 2 * TBNTypeAhead::kPause));
	EXPECT_TRUE(typeAhead.Type("x", 1, 1001 + 2 * TBNTypeAhead::kPause));
	EXPECT_STREQ("x", typeAhead.Prefix());
	typeAhead.Reset();
	EXPECT_STREQ("", typeAhead.Prefix());
	EXPECT_FALSE(typeAhead.IsTyping(1001 + 2 * TBNTypeAhead::kPause));
}

TEST(TypeAhead, OneCharacterRepeatedIsToldApart)
{
	const struct {
		const char* typed;
		bool repeats;
	} cases[] = {
		{"b", false},
		{"bb", true},
		{"bBb", true},
		{"ba", false},
		{"\xc3\xa9\xc3\x89", true}, // "éÉ"
		{"\xc3\xa9"
		 "e",
			false},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.typed);
		TBNTypeAhead typeAhead;
		// The length counts bytes, not characters: "éÉ" goes in as four bytes in a single call and
		// must still count as one character typed twice.
		typeAhead.Type(c.typed, (int32)strlen(c.typed), 0);
		EXPECT_EQ(c.repeats, typeAhead.RepeatsOneCharacter());
	}
}

} // namespace
