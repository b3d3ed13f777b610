// A list that owns its rows (SetOwnsItems) deletes every row that leaves it, with
// the rows nested under it, on each way out: RemoveItem of a row, RemoveItems,
// MakeEmpty and the list's own end; RemoveItem of an index hands its row to the
// caller. A list that does not own its rows deletes none. The short constructor's
// container fills the frame it is given.
#include "OutlineTestSupport.h"

#include <memory>

using namespace tabulon_test;

namespace {

typedef std::vector<std::string> Names;

enum Removal {
	REMOVE_ROW, // RemoveItem(item) of "b"
	REMOVE_RUN, // RemoveItems(1, 1) of an outline: "b" and what is nested under it;
	// RemoveItems(1, 2) of a flat list: "b" and "b1"
	REMOVE_INDEX, // RemoveItem(1): "b", handed back
	MAKE_EMPTY,
	DELETE_LIST
};

struct OwnershipCase {
	const char* name;
	bool hierarchical;
	bool owns;
	Removal removal;
	Names deleted; // the rows deleted by the removal, in the table's order
	Names left; // the visible rows left
};

// a, b (with b1 and b2 nested under it in an outline), c.
const OwnershipCase kCases[] = {
	{"an owned row removed is deleted, with what is nested under it", true, true,
		REMOVE_ROW, {"b", "b1", "b2"}, {"a", "c"}},
	{"an owned run removed is deleted", true, true, REMOVE_RUN, {"b", "b1", "b2"},
		{"a", "c"}},
	{"a flat owned run removed is deleted", false, true, REMOVE_RUN, {"b", "b1"},
		{"a", "b2", "c"}},
	{"a row handed back by index stays, what was nested under it goes", true, true,
		REMOVE_INDEX, {"b1", "b2"}, {"a", "c"}},
	{"a flat row handed back by index stays", false, true, REMOVE_INDEX, {},
		{"a", "b1", "b2", "c"}},
	{"emptying deletes every owned row", true, true, MAKE_EMPTY,
		{"a", "b", "b1", "b2", "c"}, {}},
	{"the list's end deletes every owned row", true, true, DELETE_LIST,
		{"a", "b", "b1", "b2", "c"}, {}},
	{"a flat list's end deletes every owned row", false, true, DELETE_LIST,
		{"a", "b", "b1", "b2", "c"}, {}},
	{"rows not owned are never deleted: removed", true, false, REMOVE_ROW, {},
		{"a", "c"}},
	{"rows not owned are never deleted: emptied", false, false, MAKE_EMPTY, {}, {}},
	{"rows not owned are never deleted: the list's end", true, false, DELETE_LIST, {},
		{}},
};

TEST(TabulonOwnership, AnOwningListDeletesEveryRowThatLeavesIt)
{
	const std::vector<RowSpec> outline = {{"a", 0, kPlain, kOpen},
		{"b", 0, kSuper, kOpen}, {"b1", 1, kPlain, kOpen}, {"b2", 1, kPlain, kOpen},
		{"c", 0, kPlain, kOpen}};
	for (const OwnershipCase& test : kCases) {
		SCOPED_TRACE(test.name);
		bool destroyed[5] = {};
		std::vector<RecordingItem*> rows;
		BetterScrollView* container = NULL;
		std::unique_ptr<Tabulon> list(
			new Tabulon(kListFrame, &container, "list", test.hierarchical));
		list->SetOwnsItems(test.owns);
		EXPECT_EQ(test.owns, list->OwnsItems());
		for (size_t i = 0; i < outline.size(); i++) {
			// A flat list has no levels: every row stands alone.
			const RowSpec& entry = outline[i];
			rows.push_back(
				new RecordingItem(entry.name, test.hierarchical ? entry.level : 0,
					entry.superitem, entry.expanded, 0, &destroyed[i]));
			ASSERT_TRUE(list->AddItem(rows.back()));
		}
		BListItem* handedBack = NULL;
		switch (test.removal) {
			case REMOVE_ROW:
				EXPECT_TRUE(list->RemoveItem(rows[1]));
				break;
			case REMOVE_RUN:
				EXPECT_TRUE(list->RemoveItems(1, test.hierarchical ? 1 : 2));
				break;
			case REMOVE_INDEX:
				handedBack = list->RemoveItem(int32(1));
				EXPECT_EQ(rows[1], handedBack);
				break;
			case MAKE_EMPTY:
				list->MakeEmpty();
				break;
			case DELETE_LIST:
				list.reset();
				break;
		}
		Names deleted;
		for (size_t i = 0; i < outline.size(); i++) {
			if (destroyed[i])
				deleted.push_back(outline[i].name);
		}
		EXPECT_EQ(test.deleted, deleted);
		if (list != NULL) {
			EXPECT_EQ(test.left, VisibleNames(list.get()));
			EXPECT_TRUE(list->CheckInvariants());
			// What is left goes with the list.
			list->SetOwnsItems(true);
			list.reset();
		}
		// The rows that left the list without being deleted are the test's.
		for (size_t i = 0; i < outline.size(); i++) {
			if (!destroyed[i])
				delete rows[i];
		}
	}
}

TEST(TabulonOwnership, TheShortConstructorsContainerFillsTheFrameGiven)
{
	const BRect frame(10, 20, 309, 219);
	BetterScrollView* container = NULL;
	std::unique_ptr<Tabulon> list(new Tabulon(frame, &container, "short"));
	ASSERT_NE(nullptr, container);
	EXPECT_EQ(frame, container->Frame());
	// The list and its header lie left of the vertical bar and above the
	// horizontal one.
	const BRect inside = Tabulon::ListFrameInside(frame);
	EXPECT_EQ(frame.Width() - B_V_SCROLL_BAR_WIDTH, inside.Width());
	EXPECT_EQ(frame.Height() - B_H_SCROLL_BAR_HEIGHT, inside.Height());
	EXPECT_LE(list->Frame().right, container->Bounds().right - B_V_SCROLL_BAR_WIDTH);
	EXPECT_LE(list->Frame().bottom, container->Bounds().bottom - B_H_SCROLL_BAR_HEIGHT);
	EXPECT_EQ(uint32(B_FOLLOW_ALL_SIDES), container->ResizingMode());
	EXPECT_FALSE(list->OwnsItems());
	EXPECT_TRUE(list->CheckInvariants());
}

} // namespace
