// The content-width bookkeeping against a plain multiset: rows counted and taken
// out at random, with many equal widths and far more removals than the rebuild
// threshold, so that the heaps' rebuild is crossed many times.
#include <gtest/gtest.h>

#include "TBNContentWidths.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <vector>

namespace {

const int32 kColumns = 8; // more than a row keeps inline
const void* const kOwner = &kColumns;

struct ModelRow {
	std::unique_ptr<TBNContentWidths::Row> record;
	float shift;
	std::vector<float> widths;
};

// The widest known width of each column, plain and indented, as multisets kept
// beside the rows, so that checking after every step costs a look at the ends.
class ModelWidths {
public:
	explicit ModelWidths(int32 columns)
		: fPlain(columns),
		  fIndented(columns)
	{
	}

	void Add(const ModelRow& row) { Change(row, true); }
	void Remove(const ModelRow& row) { Change(row, false); }

	float Widest(int32 column, bool indented) const
	{
		const std::multiset<float>& kept = indented ? fIndented[column] : fPlain[column];
		return kept.empty() ? 0 : *kept.rbegin();
	}

private:
	void Change(const ModelRow& row, bool add)
	{
		for (size_t column = 0; column < row.widths.size(); column++) {
			float width = row.widths[column];
			if (width <= 0)
				continue;
			Change(fPlain[column], width, add);
			Change(fIndented[column], width + row.shift, add);
		}
	}

	static void Change(std::multiset<float>& kept, float width, bool add)
	{
		if (add)
			kept.insert(width);
		else
			kept.erase(kept.find(width));
	}

	std::vector<std::multiset<float>> fPlain;
	std::vector<std::multiset<float>> fIndented;
};

// Counts and takes out rows at random; the columns before firstKnown have no
// known width in any row.
void
FollowTheModel(int32 columns, int32 firstKnown)
{
	std::mt19937 random(20261224);
	TBNContentWidths widths;
	std::vector<ModelRow> rows;
	ModelWidths model(columns);
	for (int step = 0; step < 20000; step++) {
		bool add = rows.empty() || random() % 5 < 3;
		if (add) {
			ModelRow row;
			row.record.reset(new TBNContentWidths::Row());
			row.shift = (float)(random() % 4) * 10.5f;
			for (int32 i = 0; i < columns; i++) {
				// Few distinct widths, so that equal widths are common; 0 is unknown.
				float width = (float)(random() % 12) * 3.25f;
				row.widths.push_back(i < firstKnown ? 0 : width);
			}
			widths.Add(row.record.get(), kOwner, row.shift, row.widths.data(), columns);
			model.Add(row);
			rows.push_back(std::move(row));
		} else {
			size_t index = random() % rows.size();
			// A record of another owner is left alone.
			widths.Remove(rows[index].record.get(), &step);
			widths.Remove(rows[index].record.get(), kOwner);
			EXPECT_EQ(NULL, rows[index].record->owner);
			model.Remove(rows[index]);
			rows.erase(rows.begin() + index);
		}
		for (int32 column = 0; column < columns; column++) {
			ASSERT_EQ(model.Widest(column, false), widths.Widest(column, false))
				<< "step " << step << ", column " << column;
			ASSERT_EQ(model.Widest(column, true), widths.Widest(column, true))
				<< "step " << step << ", column " << column;
		}
	}
}

} // namespace

TEST(TBNContentWidths, TheWidestFollowsRowsCountedAndTakenOut)
{
	FollowTheModel(kColumns, 0);
}

// Rows like the demonstration's: an expander and an icon column without a width,
// two text columns, so that every record keeps its widths in itself.
TEST(TBNContentWidths, TheWidestFollowsRowsWithWidthsInTheirLastColumns)
{
	const int32 kDemoColumns = 4;
	FollowTheModel(kDemoColumns, 2);
}

TEST(TBNContentWidths, ARowKeepsTheWidthsItWasCountedWith)
{
	const float kWidths[kColumns] = {1, 2, 3, 4, 5, 6, 7, 8};
	TBNContentWidths::Row row;
	row.SetWidths(kWidths, kColumns);
	ASSERT_EQ(kColumns, row.CountWidths());
	for (int32 i = 0; i < kColumns; i++)
		EXPECT_EQ(kWidths[i], row.WidthAt(i));
	EXPECT_EQ(0, row.WidthAt(kColumns));
	EXPECT_EQ(0, row.WidthAt(-1));
}

namespace {

// A row's widths as given; the record gives each back bit for bit, whether it
// keeps them in itself or in a block of its own.
struct RecordCase {
	const char* name;
	std::vector<float> widths;
};

class TBNContentWidthsRecord : public testing::TestWithParam<RecordCase> { };

void
ExpectWidths(const TBNContentWidths::Row& row, const std::vector<float>& widths)
{
	ASSERT_EQ((int32)widths.size(), row.CountWidths());
	for (size_t i = 0; i < widths.size(); i++) {
		float kept = row.WidthAt((int32)i);
		if (std::isnan(widths[i]))
			EXPECT_TRUE(std::isnan(kept)) << "column " << i;
		else {
			EXPECT_EQ(widths[i], kept) << "column " << i;
			EXPECT_EQ(std::signbit(widths[i]), std::signbit(kept)) << "column " << i;
		}
	}
	EXPECT_EQ(0, row.WidthAt((int32)widths.size()));
	EXPECT_EQ(0, row.WidthAt(-1));
}

} // namespace

TEST_P(TBNContentWidthsRecord, GivesBackEveryWidthAsGiven)
{
	const RecordCase& c = GetParam();
	TBNContentWidths::Row row;
	row.SetWidths(c.widths.data(), (int32)c.widths.size());
	ExpectWidths(row, c.widths);

	// A copy keeps the same widths and stays so when the original changes.
	TBNContentWidths::Row copy(row);
	const float kOther[] = {9, 8, 7, 6, 5};
	row.SetWidths(kOther, 5);
	ExpectWidths(copy, c.widths);
	TBNContentWidths::Row assigned;
	assigned.SetWidths(kOther, 5);
	assigned = copy;
	ExpectWidths(assigned, c.widths);
}

INSTANTIATE_TEST_SUITE_P(Records, TBNContentWidthsRecord,
	testing::Values(RecordCase {"NoColumns", {}}, RecordCase {"OneColumn", {12.5f}},
		RecordCase {"TwoColumns", {12.5f, 3}},
		RecordCase {"WidthsInTheLastTwoOnly", {0, 0, 0, 40, 61.25f}},
		RecordCase {"AWidthBeforeTheLastTwo", {0, 7, 0, 40, 61.25f}},
		RecordCase {"NegativeZeroBeforeTheLastTwo", {-0.0f, 0, 40, 61.25f}},
		RecordCase {"NotANumberBeforeTheLastTwo", {NAN, 0, 40, 61.25f}},
		RecordCase {"UnknownEverywhere", {0, 0, 0, 0, 0, 0}}),
	[](const testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

// Rows of a tree: the widest with the indentation is a row's own width plus its
// own indentation, whichever row is wider without it, also as rows of one level
// all go and come back.
TEST(TBNContentWidths, TheWidestIndentedTakesEachRowsOwnIndentation)
{
	const int32 kColumnCount = 4;
	const float kWide[kColumnCount] = {0, 0, 100, 30};
	const float kNarrow[kColumnCount] = {0, 0, 70, 90};
	TBNContentWidths widths;
	TBNContentWidths::Row top;
	TBNContentWidths::Row deep;
	widths.Add(&top, kOwner, 0, kWide, kColumnCount);
	widths.Add(&deep, kOwner, 60, kNarrow, kColumnCount);
	EXPECT_EQ(100, widths.Widest(2, false));
	EXPECT_EQ(130, widths.Widest(2, true));
	EXPECT_EQ(90, widths.Widest(3, false));
	EXPECT_EQ(150, widths.Widest(3, true));

	widths.Remove(&deep, kOwner);
	EXPECT_EQ(100, widths.Widest(2, true));
	EXPECT_EQ(30, widths.Widest(3, true));
	widths.Add(&deep, kOwner, 20, kNarrow, kColumnCount);
	EXPECT_EQ(100, widths.Widest(2, true));
	EXPECT_EQ(110, widths.Widest(3, true));
	widths.Remove(&top, kOwner);
	widths.Remove(&deep, kOwner);
	EXPECT_EQ(0, widths.Widest(2, false));
	EXPECT_EQ(0, widths.Widest(3, true));
}
