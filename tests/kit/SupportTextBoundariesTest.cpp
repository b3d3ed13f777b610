// Grapheme boundaries and directional runs on texts of several scripts, and the
// kit's case folding and collation orders.
#include <TextBoundaries.h>
#include <TextCollation.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace kit_support;

namespace {

struct GraphemeRow {
	const char* name;
	std::string text;
	std::vector<int32> boundaries;
};

std::ostream&
operator<<(std::ostream& out, const GraphemeRow& row)
{
	return out << row.name;
}

class GraphemeTest : public testing::TestWithParam<GraphemeRow> { };

TEST_P(GraphemeTest, BoundariesKeepClustersWhole)
{
	const GraphemeRow& row = GetParam();
	const char* text = row.text.c_str();
	int32 length = static_cast<int32>(row.text.size());
	EXPECT_EQ(row.boundaries, GraphemeBoundaries(text, length));
	// Stepping forward and back visits the same boundaries.
	std::vector<int32> forward = {0};
	while (forward.back() < length)
		forward.push_back(NextGraphemeBoundary(text, length, forward.back()));
	EXPECT_EQ(row.boundaries, forward);
	std::vector<int32> backward = {length};
	while (backward.back() > 0)
		backward.push_back(PreviousGraphemeBoundary(text, length, backward.back()));
	std::reverse(backward.begin(), backward.end());
	EXPECT_EQ(length == 0 ? std::vector<int32> {0} : row.boundaries, backward);
	for (int32 offset = 0; offset <= length; offset++) {
		bool listed = std::find(row.boundaries.begin(), row.boundaries.end(), offset)
			!= row.boundaries.end();
		EXPECT_EQ(listed, IsGraphemeBoundary(text, length, offset)) << offset;
	}
}

INSTANTIATE_TEST_SUITE_P(Texts, GraphemeTest,
	testing::Values(GraphemeRow {"Empty", "", {0}},
		GraphemeRow {"ASCII", "ab", {0, 1, 2}},
		GraphemeRow {"CarriageReturnLineFeed", "a\r\nb", {0, 1, 3, 4}},
		// e + COMBINING ACUTE ACCENT + COMBINING DIAERESIS: one grapheme.
		GraphemeRow {"CombiningMarks", "e\xcc\x81\xcc\x88x", {0, 5, 6}},
		// Conjoining jamo HIEUH, A, NIEUN make one syllable.
		GraphemeRow {"HangulJamo", "\xe1\x84\x92\xe1\x85\xa1\xe1\x86\xab", {0, 9}},
		// MAN, ZWJ, WOMAN, ZWJ, GIRL: one family emoji.
		GraphemeRow {"EmojiZWJ",
			"\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7",
			{0, 18}},
		// Thumbs up with a skin tone modifier, then a flag of two regional indicators.
		GraphemeRow {"EmojiModifierAndFlag",
			"\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd\xf0\x9f\x87\xaf\xf0\x9f\x87\xb5",
			{0, 8, 16}},
		// Devanagari KA, VIRAMA, SSA: the conjunct KSSA is not cut after its virama.
		GraphemeRow {"DevanagariConjunct", "\xe0\xa4\x95\xe0\xa5\x8d\xe0\xa4\xb7",
			{0, 9}},
		// A malformed byte is a character of its own; a mark after it joins it.
		GraphemeRow {"InvalidUTF8",
			"a\xff\xcc\x81"
			"b",
			{0, 1, 4, 5}}),
	[](const testing::TestParamInfo<GraphemeRow>& info) { return info.param.name; });

struct RunRow {
	const char* name;
	std::string text;
	TextDirection base;
	std::vector<TextRun> runs;
};

std::ostream&
operator<<(std::ostream& out, const RunRow& row)
{
	return out << row.name;
}

class DirectionTest : public testing::TestWithParam<RunRow> { };

TEST_P(DirectionTest, RunsInVisualOrder)
{
	const RunRow& row = GetParam();
	EXPECT_EQ(row.base, BaseDirection(row.text.c_str(), -1));
	std::vector<TextRun> runs = VisualRuns(row.text.c_str(), -1);
	ASSERT_EQ(row.runs.size(), runs.size());
	for (size_t i = 0; i < runs.size(); i++) {
		EXPECT_EQ(row.runs[i].start, runs[i].start) << i;
		EXPECT_EQ(row.runs[i].end, runs[i].end) << i;
		EXPECT_EQ(row.runs[i].direction, runs[i].direction) << i;
	}
}

const TextDirection kLTR = B_TEXT_LEFT_TO_RIGHT;
const TextDirection kRTL = B_TEXT_RIGHT_TO_LEFT;

INSTANTIATE_TEST_SUITE_P(Texts, DirectionTest,
	testing::Values(RunRow {"Latin", "readme.txt", kLTR, {{0, 10, kLTR}}},
		RunRow {"Empty", "", kLTR, {}},
		// Hebrew SHALOM then ".txt": the base is right-to-left, so the full stop
		// between them goes with the Hebrew and "txt" is shown at their left.
		RunRow {"HebrewFileName", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d.txt", kRTL,
			{{9, 12, kLTR}, {0, 9, kRTL}}},
		// Latin first: the base is left-to-right, the Hebrew run keeps its place.
		RunRow {"LatinThenHebrew", "a \xd7\xa9\xd7\x9c", kLTR,
			{{0, 2, kLTR}, {2, 6, kRTL}}},
		// Digits and neutrals before the first strong character do not decide; the
		// number keeps its own order at the right.
		RunRow {"NeutralsBeforeArabic", "12 \xd9\x85", kRTL,
			{{2, 5, kRTL}, {0, 2, kLTR}}}),
	[](const testing::TestParamInfo<RunRow>& info) { return info.param.name; });

struct FoldRow {
	const char* name;
	const char* text;
	const char* folded;
};

class FoldTest : public testing::TestWithParam<FoldRow> { };

TEST_P(FoldTest, FullCaseFolding)
{
	EXPECT_EQ(GetParam().folded, FoldCase(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Texts, FoldTest,
	testing::Values(FoldRow {"ASCII", "ReadMe.TXT", "readme.txt"},
		FoldRow {"SharpS",
			"Stra\xc3\x9f"
			"e",
			"strasse"},
		FoldRow {"CapitalSharpS", "\xe1\xba\x9e", "ss"},
		FoldRow {"CapitalSigma", "\xce\xa3", "\xcf\x83"},
		FoldRow {"FinalSigma", "\xcf\x82", "\xcf\x83"},
		// Root folding: capital I with dot becomes i with a combining dot above;
		// dotless i stays itself; plain I becomes plain i.
		FoldRow {"CapitalIWithDot", "\xc4\xb0", "i\xcc\x87"},
		FoldRow {"DotlessI", "\xc4\xb1", "\xc4\xb1"}, FoldRow {"CapitalI", "I", "i"},
		FoldRow {"Cyrillic", "\xd0\x96", "\xd0\xb6"},
		FoldRow {"InvalidUTF8", "A\xff", "a\xef\xbf\xbd"}),
	[](const testing::TestParamInfo<FoldRow>& info) { return info.param.name; });

TEST(FoldTest, CompareFoldedIgnoresCaseOnly)
{
	EXPECT_EQ(0,
		CompareFolded("STRASSE",
			"stra\xc3\x9f"
			"e"));
	EXPECT_EQ(0, CompareFolded("\xce\x9f\xce\xa3", "\xce\xbf\xcf\x82"));
	EXPECT_LT(CompareFolded("abc", "ABD"), 0);
	EXPECT_GT(CompareFolded("b", "A"), 0);
}

struct OrderRow {
	const char* name;
	const char* locale;
	uint32 flags;
	std::vector<std::string> order; // ascending; neighbours differ
};

std::ostream&
operator<<(std::ostream& out, const OrderRow& row)
{
	return out << row.name;
}

class CollationTest : public testing::TestWithParam<OrderRow> { };

TEST_P(CollationTest, SortKeysGiveTheOrder)
{
	const OrderRow& row = GetParam();
	TextCollator collator(row.locale, row.flags);
	std::vector<std::string> keys;
	for (const std::string& text : row.order)
		keys.push_back(collator.SortKey(text.c_str()));
	for (size_t i = 1; i < row.order.size(); i++) {
		EXPECT_LT(CompareSortKeys(keys[i - 1], keys[i]), 0)
			<< row.order[i - 1] << " before " << row.order[i];
		EXPECT_LT(collator.Compare(row.order[i - 1].c_str(), row.order[i].c_str()), 0);
		EXPECT_GT(collator.Compare(row.order[i].c_str(), row.order[i - 1].c_str()), 0);
	}
	// The reversed list sorts back into the order.
	std::vector<std::string> sorted(row.order.rbegin(), row.order.rend());
	std::sort(sorted.begin(), sorted.end(),
		[&](const std::string& a, const std::string& b) {
			return CompareSortKeys(collator.SortKey(a.c_str()),
					   collator.SortKey(b.c_str()))
				< 0;
		});
	EXPECT_EQ(row.order, sorted);
}

const uint32 kNatural = TextCollator::B_COLLATE_NATURAL_NUMBERS;

INSTANTIATE_TEST_SUITE_P(Orders, CollationTest,
	testing::Values(
		// Accents are secondary: "Ünïcödé" lies among the U words, not after "Zeta".
		OrderRow {"RootAccentedLatin", "", 0,
			{"apple",
				"\xc3\x89"
				"clair",
				"eclipse",
				"\xc3\x9c"
				"n\xc3\xaf"
				"c\xc3\xb6"
				"d\xc3\xa9",
				"Zeta"}},
		OrderRow {"RootCaseAfterLetters", "", 0, {"a", "A", "b", "B"}},
		// Swedish puts Å, Ä, Ö after Z; German among A and O.
		OrderRow {"Swedish", "sv_SE", 0, {"z", "\xc3\xa5", "\xc3\xa4", "\xc3\xb6"}},
		OrderRow {"German", "de_DE.UTF-8", 0,
			{"a", "\xc3\xa4", "b", "o", "\xc3\xb6", "z"}},
		OrderRow {"PlainDigitsByCharacter", "", 0, {"file10.txt", "file2.txt"}},
		OrderRow {"NaturalDigitsByValue", "", kNatural,
			{"file1.txt", "file2.txt", "file10.txt", "file100.txt", "file1000"}},
		// Equal values: the one with leading zeros goes first, then by value again.
		OrderRow {"NaturalLeadingZeros", "", kNatural,
			{"file01", "file1", "file002", "file2"}},
		OrderRow {"NaturalAmongWords", "en_US", kNatural,
			{"a2b", "a10b", "A10c", "b1",
				"\xc3\x9c"
				"ber 3",
				"\xc3\x9c"
				"ber 12"}}),
	[](const testing::TestParamInfo<OrderRow>& info) { return info.param.name; });

TEST(CollationLocaleTest, FollowsTheEnvironmentAndFallsBackToRoot)
{
	struct Case {
		const char* all;
		const char* collate;
		const char* lang;
		const char* expected;
	};
	const Case cases[] = {
		{NULL, NULL, NULL, ""},
		{NULL, NULL, "de_DE.UTF-8", "de_DE"},
		{NULL, "sv_SE.UTF-8", "de_DE.UTF-8", "sv_SE"},
		{"fr_FR@euro", "sv_SE", "de_DE", "fr_FR"},
		{NULL, "C", "de_DE", ""},
		{NULL, "POSIX.UTF-8", NULL, ""},
	};
	const char* names[] = {"LC_ALL", "LC_COLLATE", "LANG"};
	std::string saved[3];
	bool had[3];
	for (int i = 0; i < 3; i++) {
		const char* value = getenv(names[i]);
		had[i] = value != NULL;
		saved[i] = value != NULL ? value : "";
	}
	for (const Case& c : cases) {
		const char* values[] = {c.all, c.collate, c.lang};
		for (int i = 0; i < 3; i++) {
			if (values[i] != NULL)
				setenv(names[i], values[i], 1);
			else
				unsetenv(names[i]);
		}
		EXPECT_EQ(c.expected, CollationLocaleName());
	}
	for (int i = 0; i < 3; i++) {
		if (had[i])
			setenv(names[i], saved[i].c_str(), 1);
		else
			unsetenv(names[i]);
	}
	// A locale ICU has no order for collates as the root.
	TextCollator unknown("xx_YY", 0);
	TextCollator root("", 0);
	EXPECT_STREQ("", root.Locale());
	EXPECT_EQ(root.SortKey("\xc3\xa5"), unknown.SortKey("\xc3\xa5"));
}

} // namespace
