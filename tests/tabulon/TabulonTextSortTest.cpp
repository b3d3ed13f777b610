// A flat list of text rows sorted through their key prefixes comes out as a stable
// sort by TBNTextItem::Compare leaves it, also where the texts tie on their first
// bytes and differ only in the last bytes of a whole prefix, or past it.
#include "TabulonFixtures.h"

#include <algorithm>

#include "ExchangeSortOracle.h"
#include "TBNTextItem.h"

using namespace tabulon_test;

namespace {

const int32 kName = 0;

struct TextSortCase {
	const char* name;
	TBNSortMode mode;
	std::vector<const char*> texts;
};

void
PrintTo(const TextSortCase& c, std::ostream* out)
{
	*out << c.name;
}

class TabulonTextSortTest : public testing::TestWithParam<TextSortCase> { };

TEST_P(TabulonTextSortTest, AFlatListSortsAsAStableSortByCompare)
{
	const TextSortCase& c = GetParam();
	std::vector<std::unique_ptr<TBNTextItem>> rows;
	ListAssembly assembly(false);
	Tabulon* list = assembly.list;
	ASSERT_TRUE(list->AddColumn(new TBNColumn("Name", 80, TBN_SORTABLE, 4)));
	for (const char* text : c.texts) {
		rows.emplace_back(new TBNTextItem());
		rows.back()->SetText(kName, text);
		ASSERT_TRUE(list->AddItem(rows.back().get()));
	}
	std::vector<TBNTextItem*> expected;
	for (const std::unique_ptr<TBNTextItem>& row : rows)
		expected.push_back(row.get());
	bool descending = c.mode == TBN_SORT_DESCENDING;
	std::stable_sort(expected.begin(), expected.end(),
		[descending](const TBNTextItem* a, const TBNTextItem* b) {
			int result = TBNTextItem::Compare(a, b, kName);
			return descending ? result > 0 : result < 0;
		});
	list->SetSortFunction(&TBNTextItem::Compare);
	SetKeys(list, {{kName, c.mode}});

	list->SortItems();

	ASSERT_EQ((int32)expected.size(), list->CountItems());
	for (int32 i = 0; i < list->CountItems(); i++)
		EXPECT_EQ(expected[i], list->ItemAt(i)) << "row " << i;
	EXPECT_TRUE(list->CheckInvariants());
}

// The prefix of a text is a kind byte and the first fifteen bytes of the folded
// text: "abcdefghijk" fills its first twelve bytes.
const TextSortCase kTextSortCases[] = {
	{"DifferInTheThirteenthByteOfWholePrefixes", TBN_SORT_ASCENDING,
		{"abcdefghijkb", "abcdefghijka", "abcdefghijkc", "abcdefghijka"}},
	{"DifferInTheLastByteOfWholePrefixes", TBN_SORT_ASCENDING,
		{"abcdefghijklmnz", "abcdefghijklmna", "abcdefghijklmnm"}},
	{"DifferPastThePrefix", TBN_SORT_ASCENDING,
		{"abcdefghijklmnopz", "abcdefghijklmnopa", "abcdefghijklmnop"}},
	{"ShorterAndLongerThanTwelveBytes", TBN_SORT_ASCENDING,
		{"abcdefghijkA", "abcdefghijk", "abcdefghij", "abcdefghijka", "abcdefghijk"}},
	{"DescendingWithTies", TBN_SORT_DESCENDING,
		{"abcdefghijkb", "ABCDEFGHIJKB", "abcdefghijka", "abcdefghijklmnopq",
			"abcdefghijklmnopr", "abcdefghijkb"}},
};

INSTANTIATE_TEST_SUITE_P(Texts, TabulonTextSortTest, testing::ValuesIn(kTextSortCases),
	harness::CaseName());

} // namespace
