// A long random sequence of insertions (at indexes, as lists, under super-items,
// super-items in front of rows they take over, and chains of nested super-items),
// removals, expands, collapses (of one item and of whole subtrees) and sorts,
// applied both to a hierarchical list and to a plain model of the outline written
// here. After every step the list's full list, levels, expanded states and visible
// rows must match the model's. TABULON_RANDOM_STEPS sets the number of steps.
#include "TabulonFixtures.h"

#include <stdlib.h>

#include <algorithm>
#include <map>
#include <sstream>

using namespace tabulon_test;

namespace {

const uint64 kSeed = 0x5eed7ab01u;
const int kSteps = 3000;
const size_t kMaxItems = 70;
// The longest chain of nested super-items one step appends.
const int32 kMaxChain = 12;

int
Steps()
{
	const char* wanted = getenv("TABULON_RANDOM_STEPS");
	int steps = wanted != NULL ? atoi(wanted) : 0;
	return steps > 0 ? steps : kSteps;
}

// The sort columns: the first has many ties, the other two a distinct value for
// every item, so that a pair of keys that includes one of them orders completely.
const int32 kSortColumns = 3;
const int32 kTiedColumn = 0;
const int kTiedValues = 3;

class Random {
public:
	explicit Random(uint64 seed) : fState(seed) {}

	uint64 Next()
	{
		// xorshift64*
		fState ^= fState >> 12;
		fState ^= fState << 25;
		fState ^= fState >> 27;
		return fState * 2685821657736338717ull;
	}

	// 0 .. bound - 1
	int32 Below(int32 bound)
	{
		return bound <= 0 ? 0 : (int32)(Next() % (uint64)bound);
	}

	bool Chance(int32 percent)
	{
		return Below(100) < percent;
	}

private:
	uint64 fState;
};

struct Flags {
	bool superitem;
	bool expanded;
};

struct Node {
	RecordingItem* item;
	uint32 level;
};

struct SortKeyModel {
	int32 column;
	bool descending;
};

// The outline as a plain sequence, with the rules of the outline written out
// directly: an item's super-item is the nearest earlier item of a lower level, and
// an item is visible when it has none or its super-item is visible and expanded.
class OutlineModel {
public:
	std::vector<Node> nodes;
	std::map<RecordingItem*, Flags> flags;
	std::vector<SortKeyModel> keys;

	int32 SuperOf(int32 index) const
	{
		for (int32 i = index - 1; i >= 0; i--) {
			if (nodes[i].level < nodes[index].level)
				return i;
		}
		return -1;
	}

	bool Visible(int32 index) const
	{
		int32 superIndex = SuperOf(index);
		if (superIndex < 0)
			return true;
		return Visible(superIndex) && flags.at(nodes[superIndex].item).expanded;
	}

	std::vector<std::string> FullNames() const
	{
		std::vector<std::string> names;
		for (const Node& node : nodes)
			names.push_back(node.item->name);
		return names;
	}

	std::vector<std::string> VisibleNames() const
	{
		std::vector<std::string> names;
		for (int32 i = 0; i < (int32)nodes.size(); i++) {
			if (Visible(i))
				names.push_back(nodes[i].item->name);
		}
		return names;
	}

	int32 IndexOf(RecordingItem* item) const
	{
		for (int32 i = 0; i < (int32)nodes.size(); i++) {
			if (nodes[i].item == item)
				return i;
		}
		return -1;
	}

	// The end of the items nested under the item at an index.
	int32 SubtreeEnd(int32 index) const
	{
		int32 end = index + 1;
		while (end < (int32)nodes.size() && nodes[end].level > nodes[index].level)
			end++;
		return end;
	}

	void RemoveRun(int32 index, int32 count)
	{
		uint32 minLevel = nodes[index].level;
		for (int32 i = index; i < index + count; i++)
			minLevel = std::min(minLevel, nodes[i].level);
		int32 end = index + count;
		while (end < (int32)nodes.size() && nodes[end].level > minLevel)
			end++;
		nodes.erase(nodes.begin() + index, nodes.begin() + end);
	}

	bool Before(const Node& a, const Node& b) const
	{
		for (const SortKeyModel& key : keys) {
			int va = a.item->values[key.column];
			int vb = b.item->values[key.column];
			if (va != vb)
				return key.descending ? va > vb : va < vb;
		}
		return false;
	}

	// Sorts the siblings under every item, the top level too, carrying each item's
	// nested items along. The keys always order completely, so any sort will do.
	void Sort()
	{
		if (keys.empty())
			return;
		std::vector<Node> sorted;
		SortRange(0, (int32)nodes.size(), &sorted);
		nodes = sorted;
	}

private:
	void SortRange(int32 start, int32 end, std::vector<Node>* out) const
	{
		std::vector<std::pair<int32, int32>> children;	// [begin, end) each
		for (int32 i = start; i < end; i = SubtreeEnd(i))
			children.push_back(std::make_pair(i, SubtreeEnd(i)));
		std::sort(children.begin(), children.end(),
			[this](const std::pair<int32, int32>& a, const std::pair<int32, int32>& b) {
				return Before(nodes[a.first], nodes[b.first]);
			});
		for (const std::pair<int32, int32>& child : children) {
			out->push_back(nodes[child.first]);
			SortRange(child.first + 1, child.second, out);
		}
	}
};

class RandomOutline {
public:
	RandomOutline()
		:
		fAssembly(true),
		fRandom(kSeed),
		fNextName(0)
	{
		Tabulon* list = fAssembly.list;
		for (int32 c = 0; c < kSortColumns; c++)
			list->AddColumn(new TBNColumn("k", 30, TBN_SORTABLE, 4));
		list->SetSortFunction(RecordingSort);
	}

	std::string Step()
	{
		// Each step, in percent of all steps.
		struct Kind {
			int32 percent;
			std::string (RandomOutline::*run)();
		};
		static const Kind kinds[] = {
			{16, &RandomOutline::InsertAtIndex},
			{6, &RandomOutline::InsertInFront},
			{7, &RandomOutline::InsertList},
			{10, &RandomOutline::InsertUnder},
			{4, &RandomOutline::InsertChain},
			{15, &RandomOutline::Remove},
			{23, &RandomOutline::Turn},
			{6, &RandomOutline::TurnAll},
			{6, &RandomOutline::SetKeys},
			{6, &RandomOutline::SortAgain},
			{1, &RandomOutline::Empty},
		};
		int32 choice = fRandom.Below(100);
		for (const Kind& kind : kinds) {
			if (choice < kind.percent)
				return (this->*kind.run)();
			choice -= kind.percent;
		}
		return Empty();
	}

	void Check()
	{
		Tabulon* list = fAssembly.list;
		ASSERT_EQ(fModel.FullNames(), tabulon_test::FullNames(list));
		ASSERT_EQ(fModel.VisibleNames(), tabulon_test::VisibleNames(list));
		for (size_t i = 0; i < fModel.nodes.size(); i++) {
			RecordingItem* item = fModel.nodes[i].item;
			ASSERT_EQ(fModel.nodes[i].level, item->outlineLevel) << item->name;
			ASSERT_EQ(fModel.flags[item].superitem, item->isSuperItem) << item->name;
			ASSERT_EQ(fModel.flags[item].expanded, item->IsExpanded()) << item->name;
		}
		ASSERT_TRUE(list->CheckInvariants());
		for (const std::unique_ptr<RecordingItem>& row : fAssembly.rows) {
			ASSERT_FALSE(row->name.empty());
		}
	}

private:
	// A row not in the list, made new or taken from those removed earlier.
	RecordingItem* FreeRow()
	{
		std::vector<RecordingItem*> free;
		for (const std::unique_ptr<RecordingItem>& row : fAssembly.rows) {
			if (fModel.IndexOf(row.get()) < 0)
				free.push_back(row.get());
		}
		RecordingItem* row;
		if (!free.empty() && fRandom.Chance(50))
			row = free[fRandom.Below((int32)free.size())];
		else {
			std::string name = "i" + std::to_string(fNextName);
			row = fAssembly.Row(name.c_str());
			row->values[kTiedColumn] = fRandom.Below(kTiedValues);
			for (int32 c = 1; c < kSortColumns; c++)
				row->values[c] = fNextName * 7919 % 10007 * (c == 1 ? 1 : -1);
			fNextName++;
		}
		Flags state = {fRandom.Chance(40), fRandom.Chance(60)};
		row->isSuperItem = state.superitem;
		row->SetExpanded(state.expanded);
		fModel.flags[row] = state;
		return row;
	}

	// The levels an item at an index may take without making the outline
	// ill-formed or taking over the items after it.
	void LevelRange(int32 index, uint32* low, uint32* high) const
	{
		const std::vector<Node>& nodes = fModel.nodes;
		*low = index < (int32)nodes.size() ? nodes[index].level : 0;
		if (index == 0) {
			*high = 0;
			return;
		}
		const Node& before = nodes[index - 1];
		*high = before.level + (before.item->isSuperItem ? 1 : 0);
	}

	// A random index and a level an item may take there.
	void PickPlace(int32* index, uint32* level)
	{
		*index = fRandom.Below((int32)fModel.nodes.size() + 1);
		uint32 low;
		uint32 high;
		LevelRange(*index, &low, &high);
		*level = low + fRandom.Below(high - low + 1);
	}

	std::string InsertAtIndex()
	{
		if (fModel.nodes.size() >= kMaxItems)
			return Remove();
		int32 index;
		uint32 level;
		PickPlace(&index, &level);
		RecordingItem* row = FreeRow();
		row->outlineLevel = level;
		EXPECT_TRUE(fAssembly.list->AddItem(row, index));
		fModel.nodes.insert(fModel.nodes.begin() + index, Node{row, level});
		std::ostringstream text;
		text << "AddItem " << row->name << " level " << level << " at " << index;
		return text.str();
	}

	// A super-item one level above the row at a random index: the rows nested
	// deeper that follow it come to lie under it.
	std::string InsertInFront()
	{
		const std::vector<Node>& nodes = fModel.nodes;
		std::vector<int32> places;
		for (int32 i = 0; i < (int32)nodes.size(); i++) {
			if (nodes[i].level > 0)
				places.push_back(i);
		}
		if (places.empty() || nodes.size() >= kMaxItems)
			return InsertAtIndex();
		int32 index = places[fRandom.Below((int32)places.size())];
		uint32 level = nodes[index].level - 1;
		RecordingItem* row = FreeRow();
		row->outlineLevel = level;
		row->isSuperItem = true;
		fModel.flags[row].superitem = true;
		EXPECT_TRUE(fAssembly.list->AddItem(row, index));
		fModel.nodes.insert(fModel.nodes.begin() + index, Node{row, level});
		std::ostringstream text;
		text << "AddItem " << row->name << " level " << level << " at " << index
			<< " in front of rows";
		return text.str();
	}

	// A chain of super-items, each nested in the one before, appended.
	std::string InsertChain()
	{
		int32 length = 2 + fRandom.Below(kMaxChain - 1);
		if (fModel.nodes.size() + length > kMaxItems)
			return Remove();
		int32 index = (int32)fModel.nodes.size();
		uint32 low;
		uint32 high;
		LevelRange(index, &low, &high);
		uint32 level = low + fRandom.Below(high - low + 1);
		std::ostringstream text;
		text << "AddItem chain from level " << level << ":";
		for (int32 i = 0; i < length; i++) {
			RecordingItem* row = FreeRow();
			row->outlineLevel = level + i;
			row->isSuperItem = true;
			fModel.flags[row].superitem = true;
			EXPECT_TRUE(fAssembly.list->AddItem(row));
			fModel.nodes.push_back(Node{row, level + i});
			text << " " << row->name;
		}
		return text.str();
	}

	std::string InsertList()
	{
		if (fModel.nodes.size() + 3 > kMaxItems)
			return Remove();
		int32 index;
		uint32 level;
		PickPlace(&index, &level);
		int32 count = 1 + fRandom.Below(3);
		BList rows;
		std::ostringstream text;
		text << "AddList at " << index << " level " << level << ":";
		for (int32 i = 0; i < count; i++) {
			RecordingItem* row = FreeRow();
			row->outlineLevel = level;
			rows.AddItem(static_cast<BListItem*>(row));
			fModel.nodes.insert(fModel.nodes.begin() + index + i, Node{row, level});
			text << " " << row->name;
		}
		EXPECT_TRUE(fAssembly.list->AddList(&rows, index));
		return text.str();
	}

	std::string InsertUnder()
	{
		std::vector<int32> supers;
		for (int32 i = 0; i < (int32)fModel.nodes.size(); i++) {
			if (fModel.nodes[i].item->isSuperItem)
				supers.push_back(i);
		}
		if (supers.empty() || fModel.nodes.size() >= kMaxItems)
			return InsertAtIndex();
		int32 superIndex = supers[fRandom.Below((int32)supers.size())];
		Node superNode = fModel.nodes[superIndex];
		RecordingItem* row = FreeRow();
		EXPECT_TRUE(fAssembly.list->AddUnder(row, superNode.item));
		fModel.nodes.insert(fModel.nodes.begin() + fModel.SubtreeEnd(superIndex),
			Node{row, superNode.level + 1});
		return "AddUnder " + row->name + " under " + superNode.item->name;
	}

	std::string Remove()
	{
		int32 count = (int32)fModel.nodes.size();
		if (count == 0)
			return "nothing to remove";
		Tabulon* list = fAssembly.list;
		int32 index = fRandom.Below(count);
		RecordingItem* item = fModel.nodes[index].item;
		std::ostringstream text;
		switch (fRandom.Below(3)) {
			case 0:
				text << "RemoveItem " << item->name;
				EXPECT_TRUE(list->RemoveItem(item));
				fModel.RemoveRun(index, 1);
				break;
			case 1:
				text << "RemoveItem at " << index;
				EXPECT_EQ(item, list->RemoveItem(index));
				fModel.RemoveRun(index, 1);
				break;
			default:
			{
				int32 run = 1 + fRandom.Below(std::min(3, count - index));
				text << "RemoveItems " << index << " " << run;
				EXPECT_TRUE(list->RemoveItems(index, run));
				fModel.RemoveRun(index, run);
				break;
			}
		}
		return text.str();
	}

	std::string Turn()
	{
		if (fModel.nodes.empty())
			return InsertAtIndex();
		RecordingItem* item
			= fModel.nodes[fRandom.Below((int32)fModel.nodes.size())].item;
		// A plain item that holds nothing may become a super-item; one that holds
		// items already is one.
		bool expand = fRandom.Chance(50);
		if (expand)
			fAssembly.list->Expand(item);
		else
			fAssembly.list->Collapse(item);
		fModel.flags[item] = Flags{true, expand};
		return std::string(expand ? "Expand " : "Collapse ") + item->name;
	}

	// ExpandAll or CollapseAll of a random item's subtree or of the whole list.
	std::string TurnAll()
	{
		std::vector<Node>& nodes = fModel.nodes;
		bool expand = fRandom.Chance(50);
		int32 begin = 0;
		int32 end = (int32)nodes.size();
		RecordingItem* item = NULL;
		if (!nodes.empty() && fRandom.Chance(70)) {
			begin = fRandom.Below((int32)nodes.size());
			end = fModel.SubtreeEnd(begin);
			item = nodes[begin].item;
		}
		if (expand)
			fAssembly.list->ExpandAll(item);
		else
			fAssembly.list->CollapseAll(item);
		for (int32 i = begin; i < end; i++) {
			bool holds = i + 1 < (int32)nodes.size() && nodes[i + 1].level > nodes[i].level;
			Flags& state = fModel.flags[nodes[i].item];
			if (holds || state.superitem || nodes[i].item == item)
				state = Flags{true, expand};
		}
		return std::string(expand ? "ExpandAll " : "CollapseAll ")
			+ (item != NULL ? item->name : std::string("of every row"));
	}

	std::string SetKeys()
	{
		// The last key has a distinct value for every item; the first is any other.
		int32 last = 1 + fRandom.Below(kSortColumns - 1);
		int32 first = fRandom.Below(kSortColumns);
		if (first == last)
			first = kTiedColumn;
		int32 indexes[] = {first, last};
		TBNSortMode modes[] = {fRandom.Chance(50) ? TBN_SORT_ASCENDING
			: TBN_SORT_DESCENDING, fRandom.Chance(50) ? TBN_SORT_ASCENDING
			: TBN_SORT_DESCENDING};
		fAssembly.list->SetSorting(2, indexes, modes);
		fModel.keys = {SortKeyModel{indexes[0], modes[0] == TBN_SORT_DESCENDING},
			SortKeyModel{indexes[1], modes[1] == TBN_SORT_DESCENDING}};
		fModel.Sort();
		std::ostringstream text;
		text << "SetSorting " << indexes[0] << "/" << modes[0] << " " << indexes[1]
			<< "/" << modes[1];
		return text.str();
	}

	std::string Empty()
	{
		fAssembly.list->MakeEmpty();
		fModel.nodes.clear();
		return "MakeEmpty";
	}

	std::string SortAgain()
	{
		fAssembly.list->SortItems();
		fModel.Sort();
		return "SortItems";
	}

	ListAssembly fAssembly;
	OutlineModel fModel;
	Random fRandom;
	int32 fNextName;
};

TEST(TabulonRandomModel, ListFollowsAPlainModelOfTheOutline)
{
	SCOPED_TRACE(testing::Message() << "seed 0x" << std::hex << kSeed);
	RandomOutline outline;
	std::vector<std::string> recent;
	int steps = Steps();
	for (int step = 0; step < steps; step++) {
		std::string what = outline.Step();
		SCOPED_TRACE(testing::Message() << "step " << step << ": " << what);
		outline.Check();
		if (testing::Test::HasFailure()) {
			for (const std::string& earlier : recent)
				std::cout << "  before: " << earlier << "\n";
			return;
		}
		recent.push_back(what);
		if (recent.size() > 8)
			recent.erase(recent.begin());
	}
}

}	// namespace
