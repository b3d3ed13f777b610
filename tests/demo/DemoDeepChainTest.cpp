// A chain of a million demonstration rows, each a folder nested in the one before:
// every row reports the widths of its texts, with its own indentation, to the
// list's content widths. Filling, fitting, sorting, collapsing, expanding and
// emptying the chain must each cost about the same per row however deep it is; a
// bookkeeping that looked for each row's indentation among all of them would take
// hours here.
#include <gtest/gtest.h>

#include <BetterScrollView.h>

#include <memory>
#include <string>
#include <vector>

#include "DemoItem.h"
#include "DemoList.h"
#include "TBNListItem.h"
#include "Tabulon.h"

namespace {

const int32 kDepth = 1000000;

TEST(DemoDeepChain, AMillionNestedRowsFillFitSortTurnAndEmpty)
{
	std::vector<std::unique_ptr<DemoItem>> chain;
	chain.reserve(kDepth);
	for (int32 i = 0; i < kDepth; i++) {
		std::string name = "folder " + std::to_string(kDepth - i);
		chain.emplace_back(
			new DemoItem(uint32(i), true, true, NULL, name.c_str(), "a folder"));
	}
	BetterScrollView* container = NULL;
	Tabulon* list = CreateDemoList(BRect(0, 0, 399, 299), &container);
	for (const std::unique_ptr<DemoItem>& row : chain)
		ASSERT_TRUE(list->AddItem(row.get()));
	ASSERT_EQ(kDepth, list->CountItems());
	ASSERT_TRUE(list->CheckInvariants());

	// The deepest row's name, pushed furthest by the outline, is the widest.
	float deepest = list->WidestContent(kDemoNameColumn);
	list->ItemContentChanged(chain[kDepth - 1].get());
	EXPECT_EQ(deepest, list->WidestContent(kDemoNameColumn));
	float before = list->ColumnAt(kDemoNameColumn)->Width();
	ASSERT_TRUE(list->FitColumn(kDemoNameColumn));
	EXPECT_GT(list->ColumnAt(kDemoNameColumn)->Width(), before);

	list->SetSortKey(kDemoNameColumn);
	ASSERT_TRUE(list->CheckInvariants());
	list->Collapse(chain[0].get());
	EXPECT_EQ(1, list->CountItems());
	ASSERT_TRUE(list->CheckInvariants());
	list->ExpandAll(chain[0].get());
	EXPECT_EQ(kDepth, list->CountItems());
	ASSERT_TRUE(list->CheckInvariants());

	// Taking the rows out from the deepest up leaves nothing counted.
	ASSERT_TRUE(list->RemoveItems(kDepth / 2, kDepth / 2));
	EXPECT_LT(list->WidestContent(kDemoNameColumn), deepest);
	list->MakeEmpty();
	EXPECT_EQ(0, list->FullListCountItems());
	EXPECT_EQ(0, list->WidestContent(kDemoNameColumn));
	ASSERT_TRUE(list->CheckInvariants());
	delete list;
}

} // namespace
