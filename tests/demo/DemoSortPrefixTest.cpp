// The demonstration's key prefixes: the first sixteen bytes of a text folded as
// MyCompare folds them must never order two rows against MyCompare, and two whole
// prefixes that are equal must be texts MyCompare finds equal; a list sorted through
// them comes out as one sorted without them.
#include <gtest/gtest.h>

#include <BetterScrollView.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "DemoItem.h"
#include "DemoList.h"
#include "TBNTextItem.h"
#include "Tabulon.h"
#include "TestHarness.h"

namespace {

int
Sign(int value)
{
	return (value > 0) - (value < 0);
}

// The row's prefix for MyCompare.
TBNSortPrefix
PrefixOf(const DemoItem& row, int32 column)
{
	TBNSortPrefix prefix;
	EXPECT_TRUE(row.SortPrefix(&DemoItem::MyCompare, column, &prefix));
	return prefix;
}

// The prefixes of two rows agree with MyCompare on both text columns.
::testing::AssertionResult
PrefixesAgree(const DemoItem& a, const DemoItem& b)
{
	for (int32 column : {kDemoNameColumn, kDemoDescriptionColumn}) {
		TBNSortPrefix pa = PrefixOf(a, column);
		TBNSortPrefix pb = PrefixOf(b, column);
		int byPrefix = pa.Compare(pb);
		int byRows = Sign(DemoItem::MyCompare(&a, &b, column));
		bool agree =
			byPrefix != 0 ? byPrefix == byRows : !(pa.whole && pb.whole) || byRows == 0;
		if (!agree) {
			return ::testing::AssertionFailure()
				<< "\"" << a.text[0] << "\" and \"" << b.text[0] << "\": prefixes "
				<< byPrefix << (pa.whole && pb.whole ? " (whole)" : "") << ", MyCompare "
				<< byRows;
		}
	}
	return ::testing::AssertionSuccess();
}

struct PrefixCase {
	const char* name;
	const char* first;
	const char* second;
	bool wholeFirst;
	bool wholeSecond;
};

class DemoSortPrefixTest : public ::testing::TestWithParam<PrefixCase> { };

TEST_P(DemoSortPrefixTest, AgreesWithMyCompare)
{
	const PrefixCase& c = GetParam();
	DemoItem a(0, false, false, NULL, c.first, c.first);
	DemoItem b(0, false, false, NULL, c.second, c.second);
	EXPECT_TRUE(PrefixesAgree(a, b));
	EXPECT_TRUE(PrefixesAgree(b, a));
	EXPECT_EQ(c.wholeFirst, PrefixOf(a, kDemoNameColumn).whole);
	EXPECT_EQ(c.wholeSecond, PrefixOf(b, kDemoNameColumn).whole);
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoSortPrefixTest,
	::testing::Values(PrefixCase {"ShorterFirst", "abc", "abcd", true, true},
		PrefixCase {"LetterCaseAloneIsEqual", "CONFIG", "config", true, true},
		PrefixCase {"SixteenBytesAreWhole", "ABCDEFGHIJKLMNOP", "abcdefghijklmnop", true,
			true},
		PrefixCase {"SeventeenBytesAreNot", "abcdefghijklmnopq", "abcdefghijklmnopQ",
			false, false},
		PrefixCase {"SixteenAgainstSeventeen", "abcdefghijklmnop", "abcdefghijklmnopa",
			true, false},
		PrefixCase {"DifferAfterTheirPrefixes", "abcdefghijklmnopqrst",
			"ABCDEFGHIJKLMNOPqrsu", false, false},
		PrefixCase {"EmptyFirst", "", "a", true, true},
		PrefixCase {"BracketIsNotALetter", "[x", "ax", true, true},
		PrefixCase {"Utf8CapitalNotFolded", "\xC3\x9C", "\xC3\xBC", true, true}),
	harness::CaseName());

TEST(DemoSortPrefix, EveryByteFoldsAsMyCompareFoldsIt)
{
	// Each byte value at the first byte of each half of the prefix and at the last,
	// after a head of letters of both cases, in texts that end within the prefix and
	// texts that go past it.
	const size_t kPlaces[] = {0, 7, 8, 15};
	const char* const kTails[] = {"", "tail past the prefix"};
	for (size_t place : kPlaces) {
		for (const char* tail : kTails) {
			std::vector<std::unique_ptr<DemoItem>> rows;
			for (int byte = 1; byte < 256; byte++) {
				std::string text = std::string("AbCdEfGhIjKlMnOp").substr(0, place);
				text += static_cast<char>(byte);
				text += tail;
				rows.emplace_back(
					new DemoItem(0, false, false, NULL, text.c_str(), text.c_str()));
			}
			for (const std::unique_ptr<DemoItem>& a : rows) {
				for (const std::unique_ptr<DemoItem>& b : rows)
					ASSERT_TRUE(PrefixesAgree(*a, *b)) << "place " << place;
			}
		}
	}
}

TEST(DemoSortPrefix, OnlyMyCompareOnATextColumnGetsAPrefix)
{
	DemoItem row(0, false, false, NULL, "name", "description");
	TBNSortPrefix prefix;
	EXPECT_FALSE(row.SortPrefix(&DemoItem::MyCompare, kDemoIconColumn, &prefix));
	EXPECT_FALSE(row.SortPrefix(&TBNTextItem::Compare, kDemoNameColumn, &prefix));
}

// A demonstration row that gives no prefix, so that its list sorts by MyCompare alone.
class UnprefixedItem : public DemoItem {
public:
	using DemoItem::DemoItem;

	virtual bool SortPrefix(SortFunction, int32, TBNSortPrefix*) const { return false; }
};

// The names of a demonstration outline's full list after a sort by name, then by
// name descending, then by name and description.
template <typename Row>
std::vector<std::string>
SortedNames(const std::vector<std::string>& names, const std::vector<uint32>& levels)
{
	std::vector<std::unique_ptr<Row>> rows;
	for (size_t i = 0; i < names.size(); i++) {
		bool super = i + 1 < names.size() && levels[i + 1] > levels[i];
		std::string description = names[(i * 7) % names.size()];
		rows.emplace_back(
			new Row(levels[i], super, true, NULL, names[i].c_str(), description.c_str()));
	}
	BetterScrollView* container = NULL;
	Tabulon* list = CreateDemoList(BRect(0, 0, 399, 299), &container);
	for (const std::unique_ptr<Row>& row : rows)
		EXPECT_TRUE(list->AddItem(row.get()));
	std::vector<std::string> sorted;
	auto record = [&] {
		EXPECT_TRUE(list->CheckInvariants());
		for (int32 i = 0; i < list->FullListCountItems(); i++) {
			DemoItem* row = static_cast<DemoItem*>(list->FullListItemAt(i));
			sorted.push_back(std::string(row->text[0]) + "/" + row->text[1]);
		}
	};
	list->SetSortKey(kDemoNameColumn);
	record();
	list->SetSortMode(kDemoNameColumn, TBN_SORT_DESCENDING);
	record();
	list->SetSortMode(kDemoNameColumn, TBN_SORT_ASCENDING);
	list->AddSortKey(kDemoDescriptionColumn);
	record();
	list->MakeEmpty();
	delete list;
	return sorted;
}

TEST(DemoSortPrefix, AnOutlineSortsAsWithoutPrefixes)
{
	// Names that tie on their prefixes, differ only in case, or are equal, at a few
	// depths.
	const char* const kStems[] = {"alpha", "Alpha", "ALPHA_DATA48.cpp",
		"alpha_data48.cpp", "alpha_data48.cppx", "beta", "gamma.txt", "naïve_mail.cpp",
		"Résumé draft", "", "mail.tar.gz", "Mail.tar.gz"};
	std::mt19937 random(2027);
	std::uniform_int_distribution<size_t> stem(0, sizeof(kStems) / sizeof(kStems[0]) - 1);
	std::vector<std::string> names;
	std::vector<uint32> levels;
	uint32 level = 0;
	for (int i = 0; i < 600; i++) {
		names.push_back(kStems[stem(random)]);
		levels.push_back(level);
		int step = (int)(random() % 5);
		if (step == 0 && level < 3)
			level++;
		else if (step == 1 && level > 0)
			level--;
	}

	EXPECT_EQ(SortedNames<UnprefixedItem>(names, levels),
		SortedNames<DemoItem>(names, levels));
}

} // namespace
