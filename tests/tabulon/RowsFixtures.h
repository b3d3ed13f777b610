// Helpers for the tests of columns, rows, truncation and the scroll container; the
// shared ones come from the harness.
#ifndef ROWS_FIXTURES_H
#define ROWS_FIXTURES_H

#include "FixedPlainFont.h"
#include "InvalidationLog.h"
#include "ShownWindow.h"
#include "TestHarness.h"

#include <GraphicsDefs.h>
#include <KitTesting.h>
#include <Rect.h>
#include <View.h>
#include <Window.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rows_testing {

using namespace harness;

// The window of these tests unless one needs another size.
const BRect kRowsWindowFrame(0, 0, 399, 299);

// Every character is this wide in the test font, so text widths are character
// counts times the advance.
const float kAdvance = FixedPlainFont::kAdvance;

const BRect kNoRect(-1, -1, -1, -1);

// The cells of the demonstration's columns (expander 0..20, icon 21..41 pushed
// and passing the indentation on, Name 42..150 pushed, Description 151..271) at
// some outline levels; the indentation limit is 150.
struct DemoCellCase {
	const char* name;
	uint32 level;
	// The cells of expander, icon, Name and Description in x; left > right: none.
	float cells[4][2];

	BRect Cell(int32 column, float top, float bottom) const
	{
		if (cells[column][0] > cells[column][1])
			return kNoRect;
		return BRect(cells[column][0], top, cells[column][1], bottom);
	}
};

inline std::vector<DemoCellCase>
DemoCellCases()
{
	return {
		{"Level0", 0, {{0, 20}, {21, 41}, {42, 150}, {151, 271}}},
		{"Level2", 2, {{0, 60}, {61, 81}, {82, 150}, {151, 271}}},
		// The icon and Name cells would start beyond the limit: neither has a cell.
		{"Level7", 7, {{0, 150}, {1, 0}, {1, 0}, {151, 271}}},
	};
}

} // namespace rows_testing

#endif
