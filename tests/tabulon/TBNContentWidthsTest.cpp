// The content-width bookkeeping against a plain multiset: rows counted and taken
// out at random, with many equal widths and far more removals than the rebuild
// threshold, so that the heaps' rebuild is crossed many times.
#include <gtest/gtest.h>

#include "TBNContentWidths.h"

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

const int32 kColumns = 8;	// more than a row keeps inline
const void* const kOwner = &kColumns;

struct ModelRow {
	std::unique_ptr<TBNContentWidths::Row> record;
	float shift;
	std::vector<float> widths;
};

float
ModelWidest(const std::vector<ModelRow>& rows, int32 column, bool indented)
{
	float widest = 0;
	for (const ModelRow& row : rows) {
		float width = row.widths[column];
		if (width > 0)
			widest = std::max(widest, indented ? width + row.shift : width);
	}
	return widest;
}

}	// namespace

TEST(TBNContentWidths, TheWidestFollowsRowsCountedAndTakenOut)
{
	std::mt19937 random(20261224);
	TBNContentWidths widths;
	std::vector<ModelRow> rows;
	for (int step = 0; step < 20000; step++) {
		bool add = rows.empty() || random() % 5 < 3;
		if (add) {
			ModelRow row;
			row.record.reset(new TBNContentWidths::Row());
			row.shift = (float)(random() % 4) * 10.5f;
			for (int32 i = 0; i < kColumns; i++) {
				// Few distinct widths, so that equal widths are common; 0 is unknown.
				row.widths.push_back((float)(random() % 12) * 3.25f);
			}
			widths.Add(row.record.get(), kOwner, row.shift, row.widths.data(),
				kColumns);
			rows.push_back(std::move(row));
		} else {
			size_t index = random() % rows.size();
			// A record of another owner is left alone.
			widths.Remove(rows[index].record.get(), &step);
			widths.Remove(rows[index].record.get(), kOwner);
			EXPECT_EQ(NULL, rows[index].record->owner);
			rows.erase(rows.begin() + index);
		}
		for (int32 column = 0; column < kColumns; column++) {
			ASSERT_EQ(ModelWidest(rows, column, false), widths.Widest(column, false))
				<< "step " << step << ", column " << column;
			ASSERT_EQ(ModelWidest(rows, column, true), widths.Widest(column, true))
				<< "step " << step << ", column " << column;
		}
	}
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
