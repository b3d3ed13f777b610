// The benchmark data reader: which files it takes, and which line it names when it
// refuses one.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>

#include "BenchData.h"

namespace {

// A file, and what reading it gives: the number of rows kept, or the line named
// as malformed (0 when the file is taken).
struct Case {
	const char* name;
	const char* text;
	size_t rows;
	size_t badLine;
};

const Case kCases[] = {
	{"PlainRows", "0\t1\t0\tFolder\tapps\tPrograms\n1\t0\t0\tPaper\tls\tList\n", 2, 0},
	{"NoNewlineAtEnd", "0\t0\t0\tPaper\tnotes\tText", 1, 0},
	{"EmptyLastField", "0\t1\t1\tFolder\tsrc\t\n1\t0\t0\tPaper\tmain.cpp\t\n", 2, 0},
	{"EmptyMiddleFields", "0\t0\t0\t\t\tx\n", 1, 0},
	{"BlankLineAtEnd", "0\t0\t0\tPaper\ta\tb\n\n", 1, 0},
	{"BlankLinesAtEnd", "0\t0\t0\tPaper\ta\tb\n\n\n\n", 1, 0},
	{"EmptyFile", "", 0, 0},
	{"BackToOuterLevel",
		"0\t1\t0\tFolder\ta\tb\n1\t1\t0\tFolder\tc\td\n"
		"2\t0\t0\tPaper\te\tf\n0\t0\t0\tPaper\tg\th\n",
		4, 0},
	{"FiveFields", "0\t0\t0\tPaper\ta\tb\n0\t0\t0\tPaper\ta\n", 0, 2},
	{"SevenFields", "0\t0\t0\tPaper\ta\tb\t\n", 0, 1},
	{"LevelNotANumber", "0\t0\t0\tPaper\ta\tb\nx\t0\t0\tPaper\ta\tb\n", 0, 2},
	{"EmptyLevel", "\t0\t0\tPaper\ta\tb\n", 0, 1},
	{"NegativeLevel", "-1\t0\t0\tPaper\ta\tb\n", 0, 1},
	{"FlagNotZeroOrOne", "0\t2\t0\tPaper\ta\tb\n", 0, 1},
	{"ExpandedFlagEmpty", "0\t1\t\tFolder\ta\tb\n", 0, 1},
	{"FirstRowNested", "1\t0\t0\tPaper\ta\tb\n", 0, 1},
	{"LevelSkipped", "0\t1\t0\tFolder\ta\tb\n2\t0\t0\tPaper\tc\td\n", 0, 2},
	{"BlankLineBeforeRows", "0\t0\t0\tPaper\ta\tb\n\n\n0\t0\t0\tPaper\tc\td\n", 0, 2},
	{"RowWithoutTabs", "0\t0\t0\tPaper\ta\tb\n0\t0\t0\tPaper\ta\tb\nrow\n", 0, 3},
};

class BenchDataFiles : public testing::TestWithParam<Case> { };

TEST_P(BenchDataFiles, KeepsEveryRowOrNamesTheBadLine)
{
	const Case& c = GetParam();
	std::istringstream in(c.text);
	BenchData data;
	EXPECT_EQ(data.Read(in), c.badLine == 0);
	EXPECT_EQ(data.BadLine(), c.badLine);
	EXPECT_EQ(data.Rows().size(), c.rows);
}

INSTANTIATE_TEST_SUITE_P(Files, BenchDataFiles, testing::ValuesIn(kCases),
	[](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Every field of a row, so that whole rows compare at once.
std::tuple<uint32_t, bool, bool, std::string, std::string, std::string>
Fields(const BenchData::Row& row)
{
	return std::make_tuple(row.level, row.superitem, row.expanded, row.icon, row.name,
		row.description);
}

TEST(BenchDataRead, ReadsEveryField)
{
	std::istringstream in("0\t1\t1\tFolder\tapps\tPrograms\n1\t0\t0\tMidi\tsong\t\n");
	BenchData data;
	ASSERT_TRUE(data.Read(in));
	ASSERT_EQ(data.Rows().size(), 2u);
	EXPECT_EQ(Fields(data.Rows()[0]),
		std::make_tuple(0u, true, true, std::string("Folder"), std::string("apps"),
			std::string("Programs")));
	EXPECT_EQ(Fields(data.Rows()[1]),
		std::make_tuple(1u, false, false, std::string("Midi"), std::string("song"),
			std::string()));
}

} // namespace

// A stream that tells no length: it gives its text in small pieces and cannot seek,
// like a pipe.
class UnseekableBuffer : public std::streambuf {
public:
	explicit UnseekableBuffer(const std::string& text)
		: text(text)
	{
	}

protected:
	int_type underflow() override
	{
		const size_t kPiece = 100;
		if (next >= text.size())
			return traits_type::eof();
		size_t length = std::min(kPiece, text.size() - next);
		char* start = &text[next];
		setg(start, start, start + length);
		next += length;
		return traits_type::to_int_type(*start);
	}

private:
	std::string text;
	size_t next = 0;
};

// Rows of every length, read from a stream that tells its length and from one that
// does not, keep
// every text as it was written, long ones too, however the texts before them were
// packed.
TEST(BenchDataRead, KeepsTheTextsOfManyRows)
{
	const char* const kIcons[] = {"Folder", "Paper", "Midi"};
	const size_t kRowCount = 3000;
	std::string text;
	std::vector<std::tuple<uint32_t, bool, bool, std::string, std::string, std::string>>
		expected;
	for (size_t i = 0; i < kRowCount; i++) {
		std::string name = "name" + std::to_string(i) + std::string(i % 40, 'x');
		std::string description = i % 7 == 0 ? "" : std::string(i % 90, 'd') + "!";
		const char* icon = i % 11 == 0 ? "" : kIcons[i % 3];
		uint32_t level = i % 2;
		bool superitem = level == 0;
		text += std::to_string(level) + "\t" + (superitem ? "1" : "0") + "\t"
			+ (i % 4 == 0 ? "1" : "0") + "\t" + icon + "\t" + name + "\t" + description
			+ "\n";
		expected.push_back(std::make_tuple(level, superitem, i % 4 == 0,
			std::string(icon), name, description));
	}

	std::istringstream seekable(text);
	UnseekableBuffer buffer(text);
	std::istream unseekable(&buffer);
	for (std::istream* in : {static_cast<std::istream*>(&seekable), &unseekable}) {
		BenchData data;
		ASSERT_TRUE(data.Read(*in));
		ASSERT_EQ(data.Rows().size(), kRowCount);
		for (size_t i = 0; i < kRowCount; i++)
			EXPECT_EQ(Fields(data.Rows()[i]), expected[i]) << "row " << i;
	}
}
