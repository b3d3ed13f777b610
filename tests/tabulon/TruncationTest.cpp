// The ellipsis truncation of texts and the UTF-8 characters it counts in.
#include "RowsFixtures.h"
#include "TBNColumn.h"
#include "engines/TBNTextUnits.h"

#include <Font.h>
#include <TextBoundaries.h>

#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <algorithm>

#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using namespace rows_testing;

namespace {

// Truncates into a buffer of exactly strlen(full) + 3 bytes on the heap, so that
// the address sanitizer sees any write beyond it, followed by guard bytes that must
// stay untouched in any build.
const int32 kGuardBytes = 16;
const char kGuard = (char)0xA5;

std::string
Truncate(const char* full, float width)
{
	size_t room = strlen(full) + 3;
	std::vector<char> buffer(room + kGuardBytes, kGuard);
	char* exact = new char[room];
	GetTruncatedString(full, exact, width);
	size_t length = strnlen(exact, room);
	EXPECT_LT(length, room) << "no NUL within strlen + 3 bytes for " << full;
	std::string result(exact, length);
	delete[] exact;

	GetTruncatedString(full, buffer.data(), width);
	for (size_t i = room; i < buffer.size(); i++)
		EXPECT_EQ(kGuard, buffer[i]) << "byte " << i << " written for " << full;
	EXPECT_EQ(result, std::string(buffer.data()));
	return result;
}

// The text with every character that is not ASCII replaced by one 'x': an ASCII
// text of the same characters, truncated by the plain byte rule.
std::string
Shadow(const char* text)
{
	std::string result;
	for (int32 offset = 0; text[offset] != 0; offset += TBNCharLength(text, offset)) {
		int32 length = TBNCharLength(text, offset);
		result += length == 1 && (uint8)text[offset] < 0x80 ? text[offset] : 'x';
	}
	return result;
}

float
WidthOf(const char* text)
{
	return TBNCountChars(text) * kAdvance;
}

// True when every character of the text is ASCII or a well-formed multi-byte
// character: no byte of a cut character is left over.
bool
IsWellFormed(const char* text)
{
	for (int32 offset = 0; text[offset] != 0; offset += TBNCharLength(text, offset)) {
		if (TBNCharLength(text, offset) == 1 && (uint8)text[offset] >= 0x80)
			return false;
	}
	return true;
}

// Characters: lengths, stepping back, counting and the first difference.

struct CharCase {
	const char* name;
	const char* text;
	std::vector<int32> starts; // the offset of every character, in order
};

class TruncationCharSplitTest : public testing::TestWithParam<CharCase> { };

// Stepping forward and stepping back split every text into the same characters,
// also when the bytes are not well-formed UTF-8.
TEST_P(TruncationCharSplitTest, ForwardAndBackwardAgree)
{
	const CharCase& c = GetParam();
	std::vector<int32> forward;
	for (int32 offset = 0; c.text[offset] != 0; offset += TBNCharLength(c.text, offset))
		forward.push_back(offset);
	EXPECT_EQ(c.starts, forward);
	EXPECT_EQ((int32)c.starts.size(), TBNCountChars(c.text));

	std::vector<int32> backward;
	for (int32 offset = strlen(c.text); offset > 0;) {
		offset = TBNPreviousCharStart(c.text, offset);
		backward.insert(backward.begin(), offset);
	}
	EXPECT_EQ(c.starts, backward);
}

INSTANTIATE_TEST_SUITE_P(Texts, TruncationCharSplitTest,
	testing::Values(CharCase {"Empty", "", {}}, CharCase {"Ascii", "Name", {0, 1, 2, 3}},
		CharCase {"TwoByte", "caf\xC3\xA9", {0, 1, 2, 3}},
		CharCase {"ThreeByte", "\xE6\x97\xA5\xE6\x9C\xAC", {0, 3}},
		CharCase {"FourByte",
			"a\xF0\x9F\x98\x80"
			"b",
			{0, 1, 5}},
		CharCase {"StrayContinuations",
			"\x80\x80"
			"ab",
			{0, 1, 2, 3}},
		CharCase {"LeadCutShortByEnd", "ab\xE3\x81", {0, 1, 2, 3}},
		CharCase {"LeadCutShortByAscii",
			"\xE3\x81"
			"a",
			{0, 1, 2}},
		CharCase {"ExtraContinuation", "\xE3\x81\x81\x81", {0, 3}},
		CharCase {"LeadAfterLead", "\xF0\xE3\x81\x81", {0, 1}},
		CharCase {"NeverLeadBytes", "\xC0\xAF\xFF\xFE", {0, 1, 2, 3}},
		CharCase {"FourByteCutShort", "a\xF0\x9F\x98", {0, 1, 2, 3}}),
	CaseName());

TEST(TruncationCharUnitsTest, FirstChangedCharIsAlwaysAWholeCharacter)
{
	struct Row {
		const char* text;
		const char* other;
		int32 expected;
	} rows[] = {
		{"Two words", "Two w...", 5},
		{"Two w...", "Two words", 5},
		{"Name", "Name", 4},
		{"Nam", "Name", 3}, // the terminating NUL takes part
		{"Name", "Nam", 3},
		{"", "x", 0},
		// "日" and "本" share their lead byte: the change starts at the character.
		{"ab\xE6\x97\xA5", "ab\xE6\x9C\xAC", 2},
		{"caf\xC3\xA9", "caf\xC3\xA8", 3},
		{"caf\xC3\xA9!", "caf\xC3\xA9", 5},
	};
	for (const Row& row : rows) {
		EXPECT_EQ(row.expected, TBNFirstChangedChar(row.text, row.other))
			<< row.text << " / " << row.other;
	}
}

// GetTruncatedString, widths in the fixed font (6 pixels a character).

struct NarrowCase {
	const char* name;
	const char* full;
	// The result at each width, from wide to narrow.
	std::vector<std::pair<float, std::string>> results;
};

class TruncationNarrowingTest : public testing::TestWithParam<NarrowCase> {
protected:
	FixedPlainFont font;
};

TEST_P(TruncationNarrowingTest, GivesTheEllipsisSequence)
{
	const NarrowCase& c = GetParam();
	for (const auto& step : c.results)
		EXPECT_EQ(step.second, Truncate(c.full, step.first)) << "width " << step.first;
}

INSTANTIATE_TEST_SUITE_P(Texts, TruncationNarrowingTest,
	testing::Values(
		// The space before the cut is dropped, then the ellipsis shrinks behind the
		// first character, which stays even when it is too wide alone.
		NarrowCase {"TwoWords", "Two words",
			{{54, "Two words"}, {53, "Two w..."}, {48, "Two w..."}, {47, "Two..."},
				{36, "Two..."}, {35, "Tw..."}, {30, "Tw..."}, {29, "T..."}, {24, "T..."},
				{23, "T.."}, {18, "T.."}, {17, "T."}, {12, "T."}, {11, "T"}, {0, "T"},
				{-11, "T"}}},
		// Every kept character but the last is shown as soon as the text is too wide.
		NarrowCase {"LongWord", "abcdefghij",
			{{60, "abcdefghij"}, {59, "abcdef..."}, {54, "abcdef..."}, {53, "abcde..."}}},
		NarrowCase {"LeadingSpace", " abcd",
			{{30, " abcd"}, {29, "..."}, {18, "..."}, {17, ".."}, {12, ".."}, {11, "."},
				{-5, "."}}},
		NarrowCase {"OnlySpaces", "   ", {{18, "   "}, {17, ".."}, {6, "."}}},
		NarrowCase {"OneCharacter", "N", {{6, "N"}, {5, "N"}, {0, "N"}}},
		NarrowCase {"Empty", "", {{0, ""}, {-11, ""}}},
		NarrowCase {"SpacesInside", "a  b  cd",
			{{48, "a  b  cd"}, {47, "a  b..."}, {42, "a  b..."}, {41, "a..."},
				{23, "a.."}}},
		// UTF-8 characters are cut whole and count one each.
		NarrowCase {"Cafe", "caf\xC3\xA9",
			{{24, "caf\xC3\xA9"}, {23, "c.."}, {18, "c.."}, {17, "c."}, {11, "c"}}},
		NarrowCase {"Japanese", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",
			{{18, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"}, {17, "\xE6\x97\xA5."},
				{11, "\xE6\x97\xA5"}}},
		NarrowCase {"Strasse",
			"\xC3\xBC"
			"ber_stra\xC3\x9F"
			"e",
			{{66,
				 "\xC3\xBC"
				 "ber_stra\xC3\x9F"
				 "e"},
				{65,
					"\xC3\xBC"
					"ber_st..."},
				{60,
					"\xC3\xBC"
					"ber_st..."},
				{59,
					"\xC3\xBC"
					"ber_s..."},
				{53,
					"\xC3\xBC"
					"ber_..."},
				{23, "\xC3\xBC.."}, {0, "\xC3\xBC"}}},
		NarrowCase {"WideFirstCharacter",
			"\xF0\x9F\x98\x80"
			"ab",
			{{18,
				 "\xF0\x9F\x98\x80"
				 "ab"},
				{17, "\xF0\x9F\x98\x80."}, {0, "\xF0\x9F\x98\x80"}}}),
	CaseName());

TEST(TruncationTest, ExactFitIsNotShortened)
{
	FixedPlainFont font;
	const char* texts[] = {"Two words", "Description", "caf\xC3\xA9", " x"};
	for (const char* text : texts) {
		EXPECT_EQ(std::string(text), Truncate(text, WidthOf(text)));
		EXPECT_NE(std::string(text), Truncate(text, WidthOf(text) - 1));
	}
}

// Each UTF-8 character behaves exactly as one ASCII character would, at every
// width: the same cut, the same dropped spaces, the same kept first character.
TEST(TruncationTest, Utf8TextBehavesLikeAsciiOfTheSameCharacters)
{
	FixedPlainFont font;
	const char* texts[] = {
		"caf\xC3\xA9",
		"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",
		"\xC3\xBC"
		"ber_stra\xC3\x9F"
		"e",
		"\xC3\xA9",
		"\xE6\x97\xA5",
		"\xF0\x9F\x98\x80",
		"a \xC3\xA9 b",
		" \xE6\x97\xA5 ",
		"x\xF0\x9F\x98\x80",
		"\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9",
		"\xC2\xA0\xC3\xA9",
	};
	for (const char* text : texts) {
		std::string ascii = Shadow(text);
		for (float width = WidthOf(text) + kAdvance; width >= -20; width -= 1) {
			std::string result = Truncate(text, width);
			EXPECT_TRUE(IsWellFormed(result.c_str())) << ascii << " at " << width;
			EXPECT_EQ(Truncate(ascii.c_str(), width), Shadow(result.c_str()))
				<< "text " << ascii << " at width " << width;
			if (width >= kAdvance) {
				EXPECT_LE(WidthOf(result.c_str()), width) << ascii << " at " << width;
			}
		}
	}
}

// Malformed bytes count as characters of their own: whatever the font makes of
// them, truncation keeps whole characters of the text, then full stops, and stays
// inside the buffer (Truncate checks the room at every width).
TEST(TruncationTest, MalformedUtf8IsCutBetweenItsBytes)
{
	FixedPlainFont font;
	const char* texts[] = {
		"\x80\x80"
		"ab",
		"ab\xE3\x81",
		"\xE3\x81\x81\x81",
		"\xFF\xFE\xFD",
		"a\xF0\x9F\x98",
		"\xE3\x81"
		"a",
		"\xC0\xAF",
		"\x80",
	};
	for (const char* text : texts) {
		for (float width = WidthOf(text) + kAdvance; width >= -20; width -= 1) {
			std::string result = Truncate(text, width);
			size_t kept = 0;
			while (kept < result.size() && result[kept] == text[kept])
				kept++;
			// The kept bytes end between two characters of the text...
			int32 offset = 0;
			while (offset < (int32)kept)
				offset += TBNCharLength(text, offset);
			EXPECT_EQ((int32)kept, offset) << "width " << width;
			// ...and only full stops follow them.
			EXPECT_EQ(std::string(result.size() - kept, '.'), result.substr(kept))
				<< "width " << width;
		}
	}
}

// The passes that need the whole strlen + 3 bytes: a text whose first pass keeps
// all bytes but the last, and a single character followed by two full stops. The
// exact heap buffer and the guard bytes of Truncate see any write beyond them.
TEST(TruncationTest, LongestPassesStayInsideTheBuffer)
{
	FixedPlainFont font;
	struct Row {
		const char* full;
		const char* narrowest;
	} rows[] = {
		{"Name", "N"},
		{"N", "N"},
		{"\xC3\xA9", "\xC3\xA9"},
		{"\xE6\x97\xA5", "\xE6\x97\xA5"},
		{"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
		{"a\xF0\x9F\x98\x80", "a"},
	};
	for (const Row& row : rows)
		EXPECT_EQ(std::string(row.narrowest), Truncate(row.full, -100));
}

// TBNColumn::TruncateText: the header area from the first changed character.

struct LabelChange {
	const char* name;
	const char* label;
	float fromWidth; // the column width the label was truncated for first
	float toWidth;
	const char* truncated; // the label after the change
	int32 unchangedChars; // characters before the first changed one; -1: none
};

class TruncationOfLabelTest : public testing::TestWithParam<LabelChange> {
protected:
	FixedPlainFont font;
};

TEST_P(TruncationOfLabelTest, InvalidatesFromTheFirstChangedCharacter)
{
	const LabelChange& c = GetParam();
	// The label is truncated to the column width less 15 pixels.
	TBNColumn column(c.label, c.fromWidth, TBN_CLIP_LABEL, 10);
	column.labelRect = BRect(100, 2, 220, 16);

	BRect result = column.TruncateText(c.toWidth);
	EXPECT_EQ(std::string(c.truncated), column.truncatedLabel);
	if (c.unchangedChars < 0) {
		EXPECT_EQ(Str(kNoRect), Str(result));
	} else {
		// The text starts 8 pixels inside the label rectangle.
		float left = 100 + 8 + c.unchangedChars * kAdvance;
		EXPECT_EQ(Str(BRect(left, 2, 220, 16)), Str(result));
	}
}

INSTANTIATE_TEST_SUITE_P(Labels, TruncationOfLabelTest,
	testing::Values(LabelChange {"Narrowed", "Two words", 69, 68, "Two w...", 5},
		LabelChange {"NarrowedFurther", "Two words", 63, 51, "Two...", 3},
		LabelChange {"WidenedToFull", "Two words", 51, 69, "Two words", 3},
		LabelChange {"Unchanged", "Two words", 64, 63, "Two w...", -1},
		LabelChange {"StillFits", "Name", 100, 40, "Name", -1},
		LabelChange {"Utf8CountedWhole", "caf\xC3\xA9 au lait", 87, 86,
			"caf\xC3\xA9 au...", 7},
		LabelChange {"Utf8FirstCharacter", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 33, 32,
			"\xE6\x97\xA5.", 1}),
	CaseName());

TEST(TruncationOfLabelEdgeTest, ChangeBeforeTheLabelIsDrawnInvalidatesNothing)
{
	FixedPlainFont font;
	TBNColumn column("Two words", 69, TBN_CLIP_LABEL, 10);
	EXPECT_EQ(Str(kNoRect), Str(column.labelRect));
	EXPECT_EQ(Str(kNoRect), Str(column.TruncateText(40)));
	// The label is truncated all the same.
	EXPECT_STREQ("T...", column.truncatedLabel);
}

TEST(TruncationOfLabelEdgeTest, ColumnWithoutLabelHasNothingToTruncate)
{
	FixedPlainFont font;
	TBNColumn column(NULL, 69, TBN_CLIP_LABEL, 10);
	column.labelRect = BRect(0, 0, 60, 10);
	EXPECT_EQ(Str(kNoRect), Str(column.TruncateText(20)));
	EXPECT_EQ(NULL, column.truncatedLabel);
}

// The truncation against the literal rule, which re-measures the whole text after
// each dropped grapheme: the same text for every text and width, in the real
// plain font (whose advances are fractions and whose texts are shaped, so that the
// widths must agree to the last bit) and in the fixed one.

// The grapheme boundaries of a text, 0 first.
std::vector<int32>
Graphemes(const char* text)
{
	return kit_support::GraphemeBoundaries(text, -1);
}

// The literal rule: shorten by one grapheme (dropping the spaces in front of the
// cut) and measure the whole candidate again, until it fits.
void
LiteralTruncatedString(const char* full, char* out, float width)
{
	int32 length = strlen(full);
	memmove(out, full, length + 1);
	if (length == 0)
		return;
	std::vector<int32> boundaries = Graphemes(full);
	int32 firstLength = boundaries[1];
	int32 kept = static_cast<int32>(boundaries.size()) - 2;
	int32 cut = boundaries[kept];
	while (kept >= -2) {
		if (be_plain_font->StringWidth(out) <= width)
			return;
		while (kept > 0 && out[cut - 1] == ' ') {
			kept--;
			cut = boundaries[kept];
		}
		int32 dots = 3;
		if (kept <= 0) {
			if (kept == 0 && out[0] == ' ')
				out[0] = '.';
			cut = firstLength;
			dots = 2 + kept;
		}
		memset(out + cut, '.', dots);
		out[cut + dots] = 0;
		kept--;
		if (kept >= 0)
			cut = boundaries[kept];
	}
}

std::string
LiteralTruncation(const std::string& full, float width)
{
	std::vector<char> out(full.size() + 3);
	LiteralTruncatedString(full.c_str(), out.data(), width);
	return out.data();
}

// The repaint rectangle of the literal rule: from the new text's first changed
// grapheme on. Its left edge lies no further right than the kept part's width,
// and only as far left as a glyph of the changed part lay or lies, as the texts
// are shaped (where the changed glyphs lay is found from the texts themselves).
BRect
LiteralRetruncation(const std::string& full, std::string* truncated, float width,
	BRect drawnRect, float textInset)
{
	std::string fresh = LiteralTruncation(full, width);
	BRect result = kNoRect;
	if (fresh != *truncated) {
		if (drawnRect != kNoRect) {
			int32 changed = TBNFirstChangedChar(fresh.c_str(), truncated->c_str());
			int32 unchanged = 0;
			for (int32 boundary : Graphemes(fresh.c_str())) {
				if (boundary <= changed)
					unchanged = boundary;
			}
			float left = be_plain_font->StringWidth(fresh.c_str(), unchanged);
			left =
				std::min(left, be_plain_font->LeftmostFrom(fresh.c_str(), -1, unchanged));
			left = std::min(left,
				be_plain_font->LeftmostFrom(truncated->c_str(), -1, unchanged));
			result = drawnRect;
			result.left = drawnRect.left + textInset + left;
		}
		*truncated = fresh;
	}
	return result;
}

// Pieces of random texts: letters, spaces, characters of two, three and four bytes,
// a combining accent (no advance of its own), and malformed bytes: stray
// continuations, lead bytes cut short, bytes that never lead.
const char* const kPieces[] = {
	"a",
	"W",
	"i",
	"l",
	".",
	" ",
	" ",
	"  ",
	"\xC3\xA9",
	"\xC3\x9F",
	"\xE6\x97\xA5",
	"\xE2\x80\xA6",
	"\xF0\x9F\x98\x80",
	"\xCC\x81",
	"\x80",
	"\xBF",
	"\xE3\x81",
	"\xF0\x9F",
	"\xC0",
	"\xFF",
	"\xC2",
};

std::string
RandomText(std::mt19937& random, int32 pieces)
{
	std::uniform_int_distribution<size_t> piece(0,
		sizeof(kPieces) / sizeof(kPieces[0]) - 1);
	std::string text;
	for (int32 i = 0; i < pieces; i++)
		text += kPieces[piece(random)];
	return text;
}

// The widths worth trying for a text: around each candidate's exact width (where
// a single bit decides), and a spread from below zero to beyond the whole text.
std::vector<float>
WidthsFor(const std::string& text, std::mt19937& random)
{
	std::vector<float> widths = {-1, 0, NAN, INFINITY};
	float whole = be_plain_font->StringWidth(text.c_str());
	std::uniform_real_distribution<float> spread(-5, whole + 5);
	for (int i = 0; i < 6; i++)
		widths.push_back(spread(random));
	// Each step goes just below the last candidate's width, to the next candidate.
	for (float width = whole + 1; width > 0;) {
		std::string candidate = LiteralTruncation(text, width);
		float exact = be_plain_font->StringWidth(candidate.c_str());
		widths.push_back(exact);
		widths.push_back(nextafterf(exact, -INFINITY));
		widths.push_back(nextafterf(exact, INFINITY));
		// A candidate wider than the width is the rule's last one.
		if (!(exact <= width))
			break;
		width = nextafterf(exact, -INFINITY);
	}
	return widths;
}

struct OracleFont {
	const char* name;
	bool fixed;
};

class TruncationOracleTest : public testing::TestWithParam<OracleFont> {
protected:
	void SetUp() override
	{
		if (GetParam().fixed)
			font.reset(new FixedPlainFont);
	}

	std::unique_ptr<FixedPlainFont> font;
};

TEST_P(TruncationOracleTest, RandomTextsTruncateAsTheLiteralRule)
{
	std::mt19937 random(20261224);
	std::uniform_int_distribution<int32> pieces(0, 30);
	for (int round = 0; round < 300; round++) {
		std::string text = RandomText(random, pieces(random));
		for (float width : WidthsFor(text, random)) {
			ASSERT_EQ(LiteralTruncation(text, width), Truncate(text.c_str(), width))
				<< "text \"" << text << "\" at width " << width;
		}
	}
}

// Re-truncating a stored text gives the literal rule's text and repaint rectangle,
// from wide to narrow and back, in steps that cut and restore several characters.
TEST_P(TruncationOracleTest, RetruncationRepaintsAsTheLiteralRule)
{
	std::mt19937 random(4242);
	std::uniform_int_distribution<int32> pieces(0, 30);
	std::uniform_real_distribution<float> step(0.5f, 20);
	const BRect drawn(10, 20, 140, 39);
	for (int round = 0; round < 100; round++) {
		std::string text = RandomText(random, pieces(random));
		std::vector<char> truncated(text.size() + 3);
		memcpy(truncated.data(), text.c_str(), text.size() + 1);
		std::string literal = text;
		float whole = be_plain_font->StringWidth(text.c_str());
		std::vector<float> widths;
		for (float width = whole + 3; width > -3; width -= step(random))
			widths.push_back(width);
		for (size_t i = widths.size(); i-- > 0;)
			widths.push_back(widths[i]);
		for (float width : widths) {
			BRect expected = LiteralRetruncation(text, &literal, width, drawn, 2);
			BRect result =
				RetruncateString(text.c_str(), truncated.data(), width, drawn, 2);
			ASSERT_EQ(Str(expected), Str(result)) << text << " at " << width;
			ASSERT_EQ(literal, std::string(truncated.data())) << text << " at " << width;
		}
	}
}

// A text of four megabytes in a narrow column: the cut lies among its first
// characters, so the literal rule on a prefix just longer than the widest kept part
// gives the same text (every candidate beyond the prefix is wider than the column).
TEST_P(TruncationOracleTest, AFourMegabyteTextTruncatesLikeAShortOne)
{
	const size_t kTextBytes = 4 << 20;
	const size_t kPrefixChars = 200;
	const float kColumn = 100;
	std::mt19937 random(7);
	std::string text;
	while (text.size() < kTextBytes)
		text += RandomText(random, 64);
	text.erase(text.find_last_of('a') + 1);

	int32 prefixBytes = 0;
	for (size_t i = 0; i < kPrefixChars; i++)
		prefixBytes += TBNCharLength(text.c_str(), prefixBytes);
	std::string prefix = text.substr(0, prefixBytes);
	int32 lastChar = TBNPreviousCharStart(prefix.c_str(), prefixBytes);
	ASSERT_GT(be_plain_font->StringWidth(prefix.c_str(), lastChar), kColumn);

	std::string expected = LiteralTruncation(prefix, kColumn);
	EXPECT_EQ(expected, Truncate(text.c_str(), kColumn));

	std::vector<char> truncated(text.size() + 3);
	memcpy(truncated.data(), text.c_str(), text.size() + 1);
	std::string literal = prefix;
	BRect drawn(0, 0, 120, 19);
	BRect repaint = LiteralRetruncation(prefix, &literal, kColumn, drawn, 2);
	EXPECT_EQ(Str(repaint),
		Str(RetruncateString(text.c_str(), truncated.data(), kColumn, drawn, 2)));
	EXPECT_EQ(expected, std::string(truncated.data()));
}

INSTANTIATE_TEST_SUITE_P(Fonts, TruncationOracleTest,
	testing::Values(OracleFont {"PlainFont", false}, OracleFont {"FixedFont", true}),
	CaseName());

} // namespace
