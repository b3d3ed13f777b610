// What the outline tests share: a row described in a table, an outline built from
// such a table, and names for the flags.
#ifndef OUTLINE_TEST_SUPPORT_H
#define OUTLINE_TEST_SUPPORT_H

#include "TabulonFixtures.h"

#include <string>
#include <vector>

namespace tabulon_test {

struct RowSpec {
	const char* name;
	uint32 level;
	bool superitem;
	bool expanded;
};

// Appends the rows in order; a well-formed table gives a well-formed outline.
inline void
Build(ListAssembly& assembly, const std::vector<RowSpec>& rows)
{
	for (const RowSpec& entry : rows) {
		ASSERT_TRUE(assembly.list->AddItem(
			assembly.Row(entry.name, entry.level, entry.superitem, entry.expanded)));
	}
	ASSERT_TRUE(assembly.list->CheckInvariants());
}

const bool kSuper = true;
const bool kPlain = false;
const bool kOpen = true;
const bool kShut = false;

// An outline of every kind of row the outline operations treat apart:
// a (collapsed)
//   a1 (collapsed super-item)
//     a11
//   a2
// b (expanded)
//   b1 (collapsed super-item)
//     b11
//   b2 (plain, collapsed, but holding an item)
//     b21
// c (plain)
const std::vector<RowSpec> kMixedOutline = {
	{"a", 0, kSuper, kShut},
	{"a1", 1, kSuper, kShut},
	{"a11", 2, kPlain, kOpen},
	{"a2", 1, kPlain, kOpen},
	{"b", 0, kSuper, kOpen},
	{"b1", 1, kSuper, kShut},
	{"b11", 2, kPlain, kOpen},
	{"b2", 1, kPlain, kShut},
	{"b21", 2, kPlain, kOpen},
	{"c", 0, kPlain, kOpen},
};

// The rows of the on-screen outline tests are this tall.
const float kScreenRowHeight = 20.0f;
const rgb_color kBlack = {0, 0, 0, 255};

} // namespace tabulon_test

#endif
