// Drag groups of the header: how columns bind into groups, which neighbours a
// dragged group may swap with and at which mouse positions, and what one swap does
// to the display order. The list is not in a window: these rules need no pixels.
#include "HeaderTestSupport.h"
#include "TBNHeaderGeometry.h"

#include <utility>

using namespace header_test;

namespace {

// Builds columns from lists of flag bits and reads the header's drag state directly. Build() fills
// the list, which gives the header its groups; a test then sets pressedColumn and calls
// SetSnapMinMax(), which finds the dragged group, its neighbours and the two thresholds, and
// ShiftDragGroup() uses that state to swap. That order matters, since a swap without a dragged
// group does nothing. In indexes and thresholds -1 means there is none. The last test needs no
// list and asks TBNHeaderGeometry about two hand-made groups.
const uint32 F = TBN_FOLLOW_RIGHT;
const uint32 U = TBN_UNMOVABLE;
const uint32 SF = TBN_STICK_FIRST;
const uint32 SL = TBN_STICK_LAST;
const uint32 H = TBN_CONCEALED;

class DragGroupsTest : public ::testing::Test {
protected:
	// Runs after a failed ASSERT too, so a round that stops halfway still has its container freed
	// here. Rounds that finish leave NULL, which delete ignores.
	virtual void TearDown()
	{
		// Deleting the container tears down the list, its header and its columns.
		delete container;
	}

	// Overwrites container, list, header and columns without freeing the earlier ones, so a loop
	// must delete the container before it builds again. Widths left out count as 30.
	void Build(const std::vector<uint32>& flags, const std::vector<float>& widths = {})
	{
		list = new HookSpyList(BRect(0, 0, 399, 99), &container, false, true,
			B_FANCY_BORDER, be_plain_font);
		header = list->labelView;
		std::vector<ColumnSpec> specs;
		for (size_t i = 0; i < flags.size(); i++) {
			float width = i < widths.size() ? widths[i] : 30.0f;
			specs.push_back(ColumnSpec {"Label", width, flags[i]});
		}
		columns = AddColumns(list, specs);
	}

	// Gives the header's own record, not a copy. Column changes can free records, so fetch the
	// group again after one.
	TBNDragGroup* Group(int32 index)
	{
		return static_cast<TBNDragGroup*>(header->dragGroups.ItemAt(index));
	}

	BetterScrollView* container = NULL;
	HookSpyList* list = NULL;
	TBNColumnLabelView* header = NULL;
	// Stays in the order of creation, so columns[i] is still the column made from flags[i] after a
	// swap has changed the display order.
	std::vector<TBNColumn*> columns;
};

struct GroupCase {
	const char* name;
	std::vector<uint32> flags;
	// Per group: first and last display index, the movement bits, all stick-first,
	// all stick-last.
	struct Expected {
		int32 first;
		int32 last;
		// Holds the unmovable and stick bits found in any member. Follow-right and concealed are
		// left out: {F, F | H, 0} gives 0.
		uint32 movement;
		// Stricter than the bit in movement: {U | F, SF} has the stick-first bit, but as column 0
		// lacks it this is false.
		bool allStickFirst;
		bool allStickLast;
	};
	std::vector<Expected> groups;
};

TEST_F(DragGroupsTest, ColumnsBindIntoGroups)
{
	// In the last case columns 0 and 1 bind, and so do 2 and 3. The second group collects SF | SL,
	// but only stick-last is on both members, so only allStickLast is true.
	const std::vector<GroupCase> cases = {
		{"each column alone", {0, 0, 0},
			{{0, 0, 0, false, false}, {1, 1, 0, false, false}, {2, 2, 0, false, false}}},
		{"follow-right binds the next column", {F, 0, 0},
			{{0, 1, 0, false, false}, {2, 2, 0, false, false}}},
		{"a chain binds up to the first column without it", {F, F, 0, 0},
			{{0, 2, 0, false, false}, {3, 3, 0, false, false}}},
		{"follow-right on the last column binds nothing", {0, F},
			{{0, 0, 0, false, false}, {1, 1, 0, false, false}}},
		{"hidden columns take part", {F, F | H, 0}, {{0, 2, 0, false, false}}},
		{"movement bits are collected over the group", {U | F, SF, SL},
			{{0, 1, U | SF, false, false}, {2, 2, SL, false, true}}},
		{"stickiness of every member", {SF | F, SF, SF | SL | F, SL},
			{{0, 1, SF, true, false}, {2, 3, SF | SL, false, true}}},
	};
	for (const GroupCase& c : cases) {
		SCOPED_TRACE(c.name);
		Build(c.flags);
		ASSERT_EQ((int32)c.groups.size(), header->dragGroups.CountItems());
		for (size_t i = 0; i < c.groups.size(); i++) {
			SCOPED_TRACE("group " + std::to_string(i));
			TBNDragGroup* group = Group(i);
			EXPECT_EQ(c.groups[i].first, group->firstIndex);
			EXPECT_EQ(c.groups[i].last, group->lastIndex);
			EXPECT_EQ(c.groups[i].movement, group->movementFlags);
			EXPECT_EQ(c.groups[i].allStickFirst, group->allStickFirst);
			EXPECT_EQ(c.groups[i].allStickLast, group->allStickLast);
		}
		delete container;
		// Keeps TearDown() from deleting the same container again.
		container = NULL;
	}
}

TEST_F(DragGroupsTest, GroupsSpanTheirShownColumns)
{
	// Column 0 spans 0..20, column 1 is hidden, column 2 spans 21..61; column 3
	// alone and hidden.
	Build({F, F | H, 0, H}, {20, 30, 40, 30});
	ASSERT_EQ(2, header->dragGroups.CountItems());

	TBNDragGroup* bound = Group(0);
	EXPECT_EQ(0, bound->left);
	// The hidden column adds neither its width of 30 nor a gap: 20 + 1 + 40 = 61.
	EXPECT_EQ(61, bound->right);
	EXPECT_EQ(columns[2], bound->lastShownColumn);
	EXPECT_TRUE(bound->hasShownColumn);

	TBNDragGroup* hidden = Group(1);
	// 0 is a real left edge, so a group with nothing shown is marked with -1.
	EXPECT_EQ(-1, hidden->left);
	EXPECT_EQ(-1, hidden->right);
	EXPECT_EQ(NULL, hidden->lastShownColumn);
	EXPECT_FALSE(hidden->hasShownColumn);
}

TEST_F(DragGroupsTest, GroupsFollowColumnChanges)
{
	Build({F, 0, 0, 0});
	ASSERT_EQ(3, header->dragGroups.CountItems());
	// Fewer groups free the records left over; more groups make new ones.
	ASSERT_TRUE(list->RemoveColumns(columns[2], 2));
	// Columns 2 and 3 are gone and the bound pair is left. Column 1 does not follow right, so the
	// column added next makes a group of its own.
	EXPECT_EQ(1, header->dragGroups.CountItems());
	TBNColumn* extra = new TBNColumn("Extra", 30, 0, 4);
	ASSERT_TRUE(list->AddColumn(extra));
	EXPECT_EQ(2, header->dragGroups.CountItems());
	// Removed columns no longer belong to the list, so deleting the container would not free them.
	// The added one does belong to it.
	delete columns[2];
	delete columns[3];
}

struct SnapCase {
	const char* name;
	std::vector<uint32> flags;
	std::vector<float> widths;
	// An index into columns, while dragged, previous and next are group indexes: with {SF, SF | F,
	// 0, 0} pressing column 2 drags group 1.
	int32 pressed;
	int32 dragged;
	int32 previous;
	int32 next;
	// The dragged group's right edge after a left swap, but at most the neighbour's right edge.
	// Widths {60, 20, 60} give 0 + 20 = 20; widths {20, 60, 20} would give 60 and are held to 20.
	float snapLeft;
	// The mirror of snapLeft: the group's left edge after a right swap, but at least the
	// neighbour's left edge. Widths {60, 20, 60} put the neighbour at 82..142, giving 142 - 20 =
	// 122; widths {20, 60, 20} would give 42 and are held to 82.
	float snapRight;
};

TEST_F(DragGroupsTest, NeighboursAndThresholds)
{
	// With widths of 30 the columns lie at 0..30, 31..61, 62..92 and 93..123.
	const std::vector<SnapCase> cases = {
		{"plain middle column", {0, 0, 0}, {}, 1, 1, 0, 2, 30, 62},
		{"first shown column has no left neighbour", {0, 0}, {}, 0, 0, -1, 1, -1, 31},
		{"wide group: thresholds held inside the neighbours", {0, 0, 0}, {20, 60, 20}, 1,
			1, 0, 2, 20, 82},
		{"narrow group: thresholds where its far edge would land", {0, 0, 0},
			{60, 20, 60}, 1, 1, 0, 2, 20, 122},
		{"stick-first neighbour stops a left swap", {SF, 0, 0}, {}, 1, 1, -1, 2, -1, 62},
		{"all stick-first passes a stick-first neighbour, not a plain one", {SF, SF, 0},
			{}, 1, 1, 0, -1, 30, -1},
		{"stick-first group cannot go behind a plain group", {0, SF, 0}, {}, 1, 1, 0, -1,
			30, -1},
		{"stick-last neighbour stops a right swap", {0, 0, SL}, {}, 1, 1, 0, -1, 30, -1},
		{"all stick-last passes a stick-last neighbour, not a plain one", {0, SL, SL}, {},
			1, 1, -1, 2, -1, 62},
		{"stick-last group cannot go in front of a plain group", {0, SL, 0}, {}, 1, 1, -1,
			2, -1, 62},
		{"a group only partly stick-first is held both ways", {SF, SF | F, 0, 0}, {}, 2,
			1, -1, -1, -1, -1},
		{"unmovable neighbours do not block", {U, 0, U}, {}, 1, 1, 0, 2, 30, 62},
		{"a group of hidden columns is passed over", {0, H, 0, 0}, {}, 2, 2, 0, 3, 30,
			62},
	};
	for (const SnapCase& c : cases) {
		SCOPED_TRACE(c.name);
		Build(c.flags, c.widths);
		header->pressedColumn = columns[c.pressed];
		header->SetSnapMinMax();
		EXPECT_EQ(c.dragged, header->draggedGroupIndex);
		EXPECT_EQ(Group(c.dragged), header->draggedGroup);
		EXPECT_EQ(c.previous, header->previousGroupIndex);
		EXPECT_EQ(c.next, header->nextGroupIndex);
		EXPECT_EQ(c.snapLeft, header->snapLeft);
		EXPECT_EQ(c.snapRight, header->snapRight);
		header->pressedColumn = NULL;
		delete container;
		container = NULL;
	}
}

TEST_F(DragGroupsTest, BlockedNeighbourStaysKnown)
{
	// The neighbour a group may not pass is still its neighbour; only the index
	// says the way is shut.
	Build({SF, 0, SL});
	header->pressedColumn = columns[1];
	header->SetSnapMinMax();
	EXPECT_EQ(Group(0), header->previousGroup);
	EXPECT_EQ(Group(2), header->nextGroup);
	EXPECT_EQ(-1, header->previousGroupIndex);
	EXPECT_EQ(-1, header->nextGroupIndex);
	EXPECT_EQ(30, header->draggedGroupWidth);
	header->pressedColumn = NULL;
}

TEST_F(DragGroupsTest, PressedColumnOutsideTheGroupsFindsNoGroup)
{
	Build({0, 0});
	TBNColumn stranger("Stranger", 30, 0, 4);
	header->pressedColumn = &stranger;
	header->SetSnapMinMax();
	EXPECT_EQ(-1, header->draggedGroupIndex);
	EXPECT_EQ(NULL, header->draggedGroup);
	EXPECT_EQ(-1, header->previousGroupIndex);
	EXPECT_EQ(-1, header->nextGroupIndex);
	EXPECT_EQ(-1, header->snapLeft);
	EXPECT_EQ(-1, header->snapRight);
	// A swap without a dragged group changes nothing.
	header->ShiftDragGroup(0);
	EXPECT_EQ((std::vector<int32> {0, 1}), DisplayIndexes(list));
	EXPECT_TRUE(list->orders.empty());
	// stranger dies with this function, before TearDown() deletes the header, so the header must
	// not keep pointing at it.
	header->pressedColumn = NULL;
}

enum Direction { LEFT, RIGHT };

struct ShiftCase {
	const char* name;
	std::vector<uint32> flags;
	int32 pressed;
	Direction direction;
	// Original column indexes in their new display order: {1, 2, 0} means column 0 is now shown
	// last.
	std::vector<int32> order;
};

TEST_F(DragGroupsTest, OneSwapRewritesTheDisplayOrder)
{
	const std::vector<ShiftCase> cases = {
		{"left past one column", {0, 0, 0}, 2, LEFT, {0, 2, 1}},
		{"right past one column", {0, 0, 0}, 0, RIGHT, {1, 0, 2}},
		{"a bound group moves as one, in its order", {F, 0, 0}, 1, RIGHT, {2, 0, 1}},
		{"past a bound group", {0, F, 0}, 0, RIGHT, {1, 2, 0}},
		{"hidden member moves with its group", {F, H, 0}, 0, RIGHT, {2, 0, 1}},
		{"hidden group ends on the far side, left", {0, H, 0}, 2, LEFT, {2, 0, 1}},
		{"hidden group ends on the far side, right", {0, H, 0}, 0, RIGHT, {1, 2, 0}},
		{"past an unmovable column", {0, U, 0}, 0, RIGHT, {1, 0, 2}},
	};
	for (const ShiftCase& c : cases) {
		SCOPED_TRACE(c.name);
		Build(c.flags);
		header->pressedColumn = columns[c.pressed];
		header->SetSnapMinMax();
		// The position is the group index to insert in front of, hence one past the next group for
		// a right swap. In {0, H, 0} with column 0 pressed, the hidden group is passed over, next
		// is 2 and the position 3, which leaves the hidden column in front.
		int32 position =
			c.direction == LEFT ? header->previousGroupIndex : header->nextGroupIndex + 1;
		// A missing neighbour is -1, which becomes position -1 to the left and -1 + 1 = 0 to the
		// right.
		ASSERT_NE(c.direction == LEFT ? -1 : 0, position);
		header->ShiftDragGroup(position);

		EXPECT_EQ(c.order, DisplayIndexes(list));
		ASSERT_EQ(1u, list->orders.size());
		EXPECT_EQ(c.order, list->orders[0]);
		// The layout pass ran: the first shown column of the new order starts at 0.
		for (int32 index : c.order) {
			if (columns[index]->IsShown()) {
				EXPECT_EQ(0, columns[index]->beginX);
				break;
			}
		}
		// The groups and the thresholds follow the new order.
		EXPECT_TRUE(header->draggedGroup != NULL);
		// An EXPECT with this guard, not an ASSERT, lets the clean-up below run even when the
		// group is missing.
		if (header->draggedGroup != NULL) {
			int32 first = header->draggedGroup->firstIndex;
			int32 last = header->draggedGroup->lastIndex;
			bool holds = false;
			// firstIndex and lastIndex are display positions, so they must be looked up in
			// displayOrder and not in columns.
			for (int32 i = first; i <= last; i++)
				holds = holds || list->displayOrder.ItemAt(i) == columns[c.pressed];
			EXPECT_TRUE(holds);
		}
		header->pressedColumn = NULL;
		delete container;
		container = NULL;
	}
}

TEST_F(DragGroupsTest, SwapThresholdsDoNotSwapStraightBack)
{
	// After a left swap the mouse that caused it lies between the new thresholds.
	Build({0, 0, 0}, {40, 30, 50});
	header->pressedColumn = columns[2];
	header->SetSnapMinMax();
	// The columns lie at 0..40, 41..71 and 72..122, so snapLeft is 71 and the mouse 70. After the
	// swap the group lies at 41..91 between thresholds 40 and 92, and 70 is inside them.
	float mouse = header->snapLeft - 1;
	header->ShiftDragGroup(header->previousGroupIndex);
	EXPECT_TRUE(header->snapLeft == -1 || mouse >= header->snapLeft);
	EXPECT_TRUE(header->snapRight == -1 || mouse <= header->snapRight);
	header->pressedColumn = NULL;
}

struct MaySwapCase {
	const char* name;
	uint32 draggedFlags;
	bool draggedAllFirst;
	bool draggedAllLast;
	uint32 neighbourFlags;
	bool neighbourAllFirst;
	bool neighbourAllLast;
	bool left;
	bool right;
};

// One rule covers both directions, applied to the order after the swap: if the group behind has
// any stick-first member, the one in front must be all stick-first; if the group in front has any
// stick-last member, the one behind must be all stick-last.
TEST(DragGroupRulesTest, StickinessInBothDirections)
{
	const std::vector<MaySwapCase> cases = {
		{"plain groups", 0, false, false, 0, false, false, true, true},
		{"neighbour partly stick-first", 0, false, false, SF, false, false, false, true},
		{"both all stick-first", SF, true, false, SF, true, false, true, true},
		{"dragged partly stick-first, neighbour all", SF, false, false, SF, true, false,
			false, true},
		{"neighbour partly stick-last", 0, false, false, SL, false, false, true, false},
		{"both all stick-last", SL, false, true, SL, false, true, true, true},
		{"dragged stick-last, neighbour plain", SL, false, true, 0, false, false, false,
			true},
		{"dragged stick-first, neighbour plain", SF, true, false, 0, false, false, true,
			false},
		{"unmovable bits play no part", U, false, false, U, false, false, true, true},
	};
	for (const MaySwapCase& c : cases) {
		SCOPED_TRACE(c.name);
		// Filled by position, so it depends on the order in which TBNDragGroup declares its
		// fields; exchanging two bool fields there would still compile.
		TBNDragGroup dragged = {0, 0, 0, 10, NULL, c.draggedAllFirst, c.draggedAllLast,
			true, c.draggedFlags};
		// Keeps the same place for both calls, so the expected answers rest on the flags alone.
		TBNDragGroup neighbour = {1, 1, 11, 20, NULL, c.neighbourAllFirst,
			c.neighbourAllLast, true, c.neighbourFlags};
		EXPECT_EQ(c.left, TBNHeaderGeometry::MaySwapLeft(dragged, neighbour));
		EXPECT_EQ(c.right, TBNHeaderGeometry::MaySwapRight(dragged, neighbour));
	}
}

} // namespace
