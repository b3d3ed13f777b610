// An outline as deep as the list can hold: a chain of a million super-items, each
// nested in the one before. Filling, expanding, collapsing (one item and whole
// subtrees), the queries and removal walk it without running out of stack.
#include "TabulonFixtures.h"

using namespace tabulon_test;

namespace {

const int32 kDepth = 1000000;

// A row that draws nothing, small enough for a million of them.
class ChainItem : public TBNListItem {
public:
	explicit ChainItem(uint32 level)
		: TBNListItem(level, true, true, 0)
	{
	}

	virtual void DrawItemColumn(BView*, BRect, int32, bool) { }
};

class TabulonDeepOutline : public testing::Test {
protected:
	TabulonDeepOutline()
		: assembly(true),
		  list(assembly.list)
	{
		chain.reserve(kDepth);
		for (int32 i = 0; i < kDepth; i++)
			chain.emplace_back(new ChainItem((uint32)i));
	}

	~TabulonDeepOutline()
	{
		// The rows outlive the list.
		assembly.DeleteList();
	}

	void Fill()
	{
		for (const std::unique_ptr<ChainItem>& item : chain)
			ASSERT_TRUE(list->AddItem(item.get()));
	}

	std::vector<std::unique_ptr<ChainItem>> chain;
	ListAssembly assembly;
	Tabulon* list;
};

TEST_F(TabulonDeepOutline, AChainAMillionLevelsDeepExpandsAndCollapses)
{
	Fill();
	ASSERT_EQ(kDepth, list->FullListCountItems());
	ASSERT_EQ(kDepth, list->CountItems());
	ASSERT_TRUE(list->CheckInvariants());

	list->Collapse(chain[0].get());
	EXPECT_EQ(1, list->CountItems());
	ASSERT_TRUE(list->CheckInvariants());

	list->Expand(chain[0].get());
	EXPECT_EQ(kDepth, list->CountItems());
	ASSERT_TRUE(list->CheckInvariants());

	list->CollapseAll();
	EXPECT_EQ(1, list->CountItems());
	EXPECT_FALSE(chain[kDepth - 1]->IsExpanded());
	ASSERT_TRUE(list->CheckInvariants());

	list->Expand(chain[0].get());
	EXPECT_EQ(2, list->CountItems());
	ASSERT_TRUE(list->CheckInvariants());

	list->ExpandAll(chain[1].get());
	EXPECT_EQ(kDepth, list->CountItems());
	ASSERT_TRUE(list->CheckInvariants());

	list->CollapseAll(chain[kDepth / 2].get());
	EXPECT_EQ(kDepth / 2 + 1, list->CountItems());
	ASSERT_TRUE(list->CheckInvariants());

	list->ExpandAll();
	EXPECT_EQ(kDepth, list->CountItems());
	ASSERT_TRUE(list->CheckInvariants());
}

TEST_F(TabulonDeepOutline, QueriesInsertionAndRemovalWalkTheWholeChain)
{
	Fill();
	EXPECT_EQ(kDepth - 1, list->FullListNumberOfSubitems(chain[0].get()));
	EXPECT_EQ(chain[kDepth - 2].get(), list->Superitem(chain[kDepth - 1].get()));
	EXPECT_EQ(kDepth - 1, list->FullListIndexOf(chain[kDepth - 1].get()));

	// Under the deepest item, and in front of the second, taking the chain below
	// the first item over.
	ChainItem deepest(0);
	ASSERT_TRUE(list->AddUnder(&deepest, chain[kDepth - 1].get()));
	EXPECT_EQ((uint32)kDepth, deepest.outlineLevel);
	EXPECT_EQ(kDepth + 1, list->CountItems());
	ASSERT_TRUE(list->CheckInvariants());

	ChainItem front(0);
	front.SetExpanded(false);
	ASSERT_TRUE(list->AddItem(&front, 1));
	EXPECT_EQ(2, list->CountItems());
	ASSERT_TRUE(list->CheckInvariants());
	list->Expand(&front);
	EXPECT_EQ(kDepth + 2, list->CountItems());
	ASSERT_TRUE(list->CheckInvariants());

	EXPECT_TRUE(list->RemoveItem(chain[kDepth / 2].get()));
	EXPECT_EQ(kDepth / 2 + 1, list->FullListCountItems());
	EXPECT_EQ(kDepth / 2 + 1, list->CountItems());
	ASSERT_TRUE(list->CheckInvariants());

	EXPECT_TRUE(list->RemoveItem(&front));
	EXPECT_EQ(1, list->FullListCountItems());
	EXPECT_EQ(1, list->CountItems());
	ASSERT_TRUE(list->CheckInvariants());
}

} // namespace
