// The demo's comparison: names or descriptions, with 'A' to 'Z' folded to lower case
// and every other byte compared as it is.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DemoItem.h"
#include "DemoList.h"
#include "TestHarness.h"

namespace {

int
Sign(int value)
{
	return (value > 0) - (value < 0);
}

struct CompareCase {
	const char* name;
	const char* first;
	const char* second;
	int expected; // sign of the result
};

class MyCompareTest : public ::testing::TestWithParam<CompareCase> { };

TEST_P(MyCompareTest, ComparesNamesAndDescriptionsAlike)
{
	const CompareCase& c = GetParam();
	// The same texts as names (column 2) and as descriptions (column 3).
	DemoItem a(0, false, false, NULL, c.first, c.first);
	DemoItem b(0, false, false, NULL, c.second, c.second);
	EXPECT_EQ(Sign(DemoItem::MyCompare(&a, &b, kDemoNameColumn)), c.expected);
	EXPECT_EQ(Sign(DemoItem::MyCompare(&b, &a, kDemoNameColumn)), -c.expected);
	EXPECT_EQ(Sign(DemoItem::MyCompare(&a, &b, kDemoDescriptionColumn)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Demo, MyCompareTest,
	::testing::Values(CompareCase {"CapitalAfterSmallByLetter", "Desktop", "apps", 1},
		CompareCase {"FullStopBeforeLetters", ".bash_history", "add-ons", -1},
		CompareCase {"PrefixFirst", "be", "BeIDE", -1},
		CompareCase {"SameTextIsEqual", "BeIDE", "BeIDE", 0},
		CompareCase {"LetterCaseAloneIsEqual", "CONFIG", "config", 0},
		// '[' (91) lies just above 'Z' and is not folded, so it sorts before 'a'.
		CompareCase {"BracketIsNotALetter", "[x", "ax", -1},
		CompareCase {"AtSignIsNotALetter", "@", "a", -1},
		// Bytes of 128 and above stay as they are and sort after ASCII.
		CompareCase {"Utf8AfterAscii",
			"\xC3\xBC"
			"ber",
			"zebra", 1},
		CompareCase {"Utf8CapitalNotFolded",
			"\xC3\x9C"
			"BER",
			"\xC3\xBC"
			"ber",
			-1},
		CompareCase {"EmptyFirst", "", "a", -1}),
	harness::CaseName());

TEST(MyCompare, TakesTheKeyColumnsText)
{
	DemoItem cdPlayer(0, false, false, NULL, "CDPlayer", "Play CD's");
	DemoItem midi(0, false, false, NULL, "Midi", "Music");
	EXPECT_LT(DemoItem::MyCompare(&cdPlayer, &midi, kDemoNameColumn), 0);
	EXPECT_GT(DemoItem::MyCompare(&cdPlayer, &midi, kDemoDescriptionColumn), 0);
}

// What MyCompare must give: strcmp of copies lower-cased byte by byte with the
// demo's tolower.
int
FoldedStrcmp(const std::string& first, const std::string& second)
{
	std::string a = first;
	std::string b = second;
	for (char& c : a)
		c = static_cast<char>(tolower(c));
	for (char& c : b)
		c = static_cast<char>(tolower(c));
	return strcmp(a.c_str(), b.c_str());
}

TEST(MyCompare, AgreesWithStrcmpOfLowerCasedCopiesForEveryPairOfBytes)
{
	// Each byte after a shared beginning, and before a further byte that must not
	// matter once the two differ.
	const int kByteValues = 256;
	for (int x = 1; x < kByteValues; x++) {
		for (int y = 1; y < kByteValues; y++) {
			std::string first = std::string("ab") + static_cast<char>(x) + "z";
			std::string second = std::string("AB") + static_cast<char>(y) + "a";
			DemoItem a(0, false, false, NULL, first.c_str(), first.c_str());
			DemoItem b(0, false, false, NULL, second.c_str(), second.c_str());
			ASSERT_EQ(Sign(FoldedStrcmp(first, second)),
				Sign(DemoItem::MyCompare(&a, &b, kDemoNameColumn)))
				<< "bytes " << x << " and " << y;
		}
	}
}

struct LowerCase {
	char in;
	int out;
};

TEST(DemoTolower, FoldsOnlyAsciiCapitals)
{
	const LowerCase cases[] = {
		{'A', 'a'},
		{'Z', 'z'},
		{'M', 'm'},
		{'a', 'a'},
		{'z', 'z'},
		{'@', '@'},
		{'[', '['},
		{'.', '.'},
		{'\0', 0},
		// A char of 128 or above is negative here and comes back sign-extended.
		{static_cast<char>(0xC3), static_cast<int>(static_cast<char>(0xC3))},
	};
	for (const LowerCase& c : cases)
		EXPECT_EQ(tolower(c.in), c.out) << "for byte " << static_cast<int>(c.in);
}

} // namespace
