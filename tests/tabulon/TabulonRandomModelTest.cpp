// A long random sequence of insertions (at indexes, as lists, under super-items,
// super-items in front of rows they take over, and chains of nested super-items),
// removals, expands, collapses (of one item and of whole subtrees) and sorts,
// applied both to a hierarchical list and to a plain model of the outline written
// here. After every step the list's full list, levels, expanded states and visible
// rows must match the model's. TABULON_RANDOM_STEPS sets the number of steps.
//
// A second run does the same with hooks that change the list while it reports: the
// list's SortingChanged, DisplayOrderChanged and ColumnWidthChanged and the rows'
// ColumnWidthChanged and FrameChanged take out and delete columns and rows (the
// reporting row itself or others) at random, while the run also sorts with keys on
// those columns, reorders and resizes the columns (extreme widths too), turns the
// deferred width reports on and off, asks rows for the reports they missed, scrolls
// rows into view and draws them (which tells them what they missed, before they
// are drawn) and asks the rows on screen for their cells. The model learns of every
// row a hook took out.
//
// A third run gives the hooks the harshest powers: the list's hooks (the width,
// order and sorting reports, Expand and Collapse, the header menu's hook) and the
// rows' width reports delete the whole list at random, the menu's hook takes the
// menu over and deletes it, and rows take themselves out, while deep chains of
// rows that report content widths come and go. After every step a list that lives
// keeps its invariants and its widest contents agree with the rows' own widths;
// a list that went is built anew.
#include "TabulonFixtures.h"

#include <Message.h>
#include <PopUpMenu.h>

#include <stdlib.h>

#include <math.h>

#include <algorithm>
#include <functional>
#include <limits>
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

// Columns added after the sort columns, which the hooks take out and delete. Every
// row has the value 0 for them, so as a key before a key that orders completely
// they change no order. The rows keep sort values for this many columns in all.
const int32 kMostColumns = kSortValueColumns;
// The chance, in percent, that a hook changes the list when it is called, and the
// most changes the hooks make in one step, so that the list is not emptied at once.
const int32 kHookPercent = 30;
const int32 kHookChangesPerStep = 3;
// The most rows out of the list the run with hooks keeps before it takes one of
// them for every insertion, so that a long run does not pile up rows to look over.
const size_t kMostFreeRows = 64;
// Widths a column may be asked for beyond the ordinary ones.
const float kExtremeWidths[] = {0, -1, 1e9f, std::numeric_limits<float>::infinity(),
	-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(),
	kTBNMaxColumnWidth + 1};

class Random {
public:
	explicit Random(uint64 seed)
		: fState(seed)
	{
	}

	uint64 Next()
	{
		// xorshift64*
		fState ^= fState >> 12;
		fState ^= fState << 25;
		fState ^= fState >> 27;
		return fState * 2685821657736338717ull;
	}

	// 0 .. bound - 1
	int32 Below(int32 bound) { return bound <= 0 ? 0 : (int32)(Next() % (uint64)bound); }

	bool Chance(int32 percent) { return Below(100) < percent; }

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
		std::vector<std::pair<int32, int32>> children; // [begin, end) each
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

// A list whose hooks call a function the run sets, before or after the list's
// own work as the run chooses.
class HookingTabulon : public CountingTabulon {
public:
	explicit HookingTabulon(BetterScrollView** container)
		: CountingTabulon(kListFrame, container, true, true, true, true, B_NO_BORDER,
			be_plain_font)
	{
	}

	virtual void SortingChanged()
	{
		CountingTabulon::SortingChanged();
		Call("SortingChanged");
	}

	virtual void DisplayOrderChanged(const int32* order)
	{
		bool first = Call("DisplayOrderChanged before");
		CountingTabulon::DisplayOrderChanged(order);
		if (!first)
			Call("DisplayOrderChanged");
	}

	virtual void ColumnWidthChanged(int32 columnIndex, float newWidth)
	{
		bool first = Call("ColumnWidthChanged before");
		CountingTabulon::ColumnWidthChanged(columnIndex, newWidth);
		if (!first)
			Call("ColumnWidthChanged");
	}

	// Returns whether the hook changed the list.
	std::function<bool(const char* where)> hook;

private:
	bool Call(const char* where) { return hook ? hook(where) : false; }
};

// A row whose hooks call the run's function with the row itself; nothing of the
// row is used after it, since the function may delete the row.
class HookingRow : public RecordingItem {
public:
	HookingRow(const char* name,
		const std::function<void(HookingRow*, const char*)>* hook)
		: RecordingItem(name),
		  fHook(hook)
	{
	}

	virtual void ColumnWidthChanged(int32 column, float width, Tabulon* list)
	{
		RecordingItem::ColumnWidthChanged(column, width, list);
		const std::function<void(HookingRow*, const char*)>* hook = fHook;
		(*hook)(this, "row ColumnWidthChanged");
	}

	virtual void FrameChanged(int32 column, BRect cell, Tabulon* list)
	{
		RecordingItem::FrameChanged(column, cell, list);
		const std::function<void(HookingRow*, const char*)>* hook = fHook;
		(*hook)(this, "row FrameChanged");
	}

private:
	const std::function<void(HookingRow*, const char*)>* fHook;
};

// The list and the rows it shows, which outlive it.
struct HookingAssembly {
	HookingAssembly()
		: container(NULL)
	{
		list = new HookingTabulon(&container);
	}

	~HookingAssembly() { delete list; }

	std::vector<std::unique_ptr<RecordingItem>> rows;
	BetterScrollView* container;
	HookingTabulon* list;
};

class RandomOutline {
public:
	explicit RandomOutline(bool hooks = false)
		: fHooks(hooks),
		  fRandom(kSeed),
		  fNextName(0),
		  fHookChanges(0),
		  fClosing(false)
	{
		Tabulon* list = fAssembly.list;
		uint32 flags = TBN_SORTABLE | (hooks ? TBN_REPORT_WIDTH : 0);
		for (int32 c = 0; c < kSortColumns; c++)
			list->AddColumn(new TBNColumn("k", 30, flags, 4));
		list->SetSortFunction(RecordingSort);
		if (hooks) {
			fAssembly.list->hook = [this](const char* where) { return ListHook(where); };
			fRowHook = [this](HookingRow* row, const char* where) {
				RowHook(row, where);
			};
		}
	}

	// The list goes first, while the hooks' state still lives; they change nothing
	// then.
	~RandomOutline()
	{
		fClosing = true;
		delete fAssembly.list;
		fAssembly.list = NULL;
	}

	std::string Step()
	{
		fHookChanges = 0;
		fHookLog.str("");
		std::string what = fHooks ? HookedStep() : PlainStep();
		return what + fHookLog.str();
	}

	std::string PlainStep()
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

	std::string HookedStep()
	{
		struct Kind {
			int32 percent;
			std::string (RandomOutline::*run)();
		};
		static const Kind kinds[] = {
			{11, &RandomOutline::InsertAtIndex},
			{6, &RandomOutline::InsertInFront},
			{5, &RandomOutline::InsertList},
			{4, &RandomOutline::InsertUnder},
			{3, &RandomOutline::InsertListUnder},
			{5, &RandomOutline::InsertChain},
			{9, &RandomOutline::Remove},
			{9, &RandomOutline::Turn},
			{5, &RandomOutline::TurnAll},
			{6, &RandomOutline::SetKeys},
			{4, &RandomOutline::SortAgain},
			{2, &RandomOutline::DrawOnScreen},
			{1, &RandomOutline::MeasureOnScreen},
			{5, &RandomOutline::KeyOnVictim},
			{5, &RandomOutline::AddVictim},
			{2, &RandomOutline::RemoveVictim},
			{6, &RandomOutline::Reorder},
			{10, &RandomOutline::Resize},
			{2, &RandomOutline::ToggleDeferred},
			{3, &RandomOutline::TellPending},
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
		ASSERT_EQ(kSortColumns + (int32)fVictims.size(), list->CountColumns());
		for (int32 c = 0; c < list->CountColumns(); c++) {
			TBNColumn* column = list->ColumnAt(c);
			if (c >= kSortColumns) {
				ASSERT_EQ(fVictims[c - kSortColumns], column);
			}
			float width = column->Width();
			ASSERT_TRUE(isfinite(width)) << "column " << c;
			ASSERT_GE(width, column->minWidth) << "column " << c;
			ASSERT_LE(width, kTBNMaxColumnWidth) << "column " << c;
		}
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
	// The list's hooks: take out and delete a column the hooks may take, or take
	// out rows. True when the list was changed.
	bool ListHook(const char* where)
	{
		if (!HookMayAct())
			return false;
		if (fRandom.Chance(50) && DropVictim(where))
			return true;
		return DropRows(NULL, where);
	}

	void RowHook(HookingRow* row, const char* where)
	{
		if (!HookMayAct())
			return;
		switch (fRandom.Below(3)) {
			case 0:
				if (DropVictim(where))
					return;
				break;
			case 1:
				if (DropRows(row, where))
					return;
				break;
			default:
				break;
		}
		DropRows(NULL, where);
	}

	bool HookMayAct()
	{
		if (fClosing || fHookChanges >= kHookChangesPerStep
			|| !fRandom.Chance(kHookPercent))
			return false;
		fHookChanges++;
		return true;
	}

	// Takes out and deletes one of the columns the hooks may take, a sort key
	// among them when there is one.
	bool DropVictim(const char* where)
	{
		if (fVictims.empty())
			return false;
		Tabulon* list = fAssembly.list;
		std::vector<int32> keys;
		for (int32 v = 0; v < (int32)fVictims.size(); v++) {
			if (list->sortKeys.HasItem(fVictims[v]))
				keys.push_back(v);
		}
		int32 v = !keys.empty() && fRandom.Chance(70)
			? keys[fRandom.Below((int32)keys.size())]
			: fRandom.Below((int32)fVictims.size());
		TBNColumn* column = fVictims[v];
		fVictims.erase(fVictims.begin() + v);
		EXPECT_TRUE(list->RemoveColumn(column)) << where;
		delete column;
		fHookLog << "; " << where << " deletes column " << kSortColumns + v;
		return true;
	}

	// Takes out the row (when given), or another row, or a run of rows, and may
	// delete the first one taken out. A hook may run in the middle of a sort, so
	// the places are the list's own at that moment; the model forgets the same
	// items, each with what is nested under it.
	bool DropRows(HookingRow* self, const char* where)
	{
		Tabulon* list = fAssembly.list;
		int32 count = list->FullListCountItems();
		if (self != NULL && fModel.IndexOf(self) < 0)
			return false;
		if (self == NULL && count == 0)
			return false;
		int32 index = self != NULL ? list->FullListIndexOf(self) : fRandom.Below(count);
		EXPECT_LE(0, index) << where;
		if (index < 0)
			return false;
		RecordingItem* item = static_cast<RecordingItem*>(list->FullListItemAt(index));
		fHookLog << "; " << where << " removes " << item->name;
		int32 run = 1;
		if (self == NULL && fRandom.Chance(25)) {
			run = 1 + fRandom.Below(std::min(3, count - index));
			fHookLog << " and " << run - 1 << " after it";
		}
		std::vector<RecordingItem*> taken = ListedRun(index, run);
		if (run > 1)
			EXPECT_TRUE(list->RemoveItems(index, run)) << where;
		else
			EXPECT_TRUE(list->RemoveItem(item)) << where;
		Forget(taken);
		if (run == 1 && fRandom.Chance(50)) {
			fHookLog << " and deletes it";
			DeleteRow(item);
		}
		return true;
	}

	// The items of the list's full list that a removal of a run takes: the run and
	// every item after it nested deeper than the run's shallowest item.
	std::vector<RecordingItem*> ListedRun(int32 index, int32 run) const
	{
		Tabulon* list = fAssembly.list;
		int32 count = list->FullListCountItems();
		uint32 shallowest = list->FullListItemAt(index)->outlineLevel;
		for (int32 i = index; i < index + run; i++)
			shallowest = std::min(shallowest, list->FullListItemAt(i)->outlineLevel);
		int32 end = index + run;
		while (end < count && list->FullListItemAt(end)->outlineLevel > shallowest)
			end++;
		std::vector<RecordingItem*> taken;
		for (int32 i = index; i < end; i++)
			taken.push_back(static_cast<RecordingItem*>(list->FullListItemAt(i)));
		return taken;
	}

	void Forget(const std::vector<RecordingItem*>& taken)
	{
		std::vector<Node>& nodes = fModel.nodes;
		nodes.erase(std::remove_if(nodes.begin(), nodes.end(),
						[&taken](const Node& node) {
							return std::find(taken.begin(), taken.end(), node.item)
								!= taken.end();
						}),
			nodes.end());
	}

	void DeleteRow(RecordingItem* item)
	{
		fModel.flags.erase(item);
		std::vector<std::unique_ptr<RecordingItem>>& rows = fAssembly.rows;
		rows.erase(std::remove_if(rows.begin(), rows.end(),
					   [item](const std::unique_ptr<RecordingItem>& row) {
						   return row.get() == item;
					   }),
			rows.end());
	}

	// A new row of the run's kind.
	RecordingItem* NewRow(const std::string& name)
	{
		RecordingItem* row = fHooks ? new HookingRow(name.c_str(), &fRowHook)
									: new RecordingItem(name.c_str());
		fAssembly.rows.emplace_back(row);
		return row;
	}

	// A row not in the list, made new or taken from those removed earlier.
	RecordingItem* FreeRow()
	{
		std::vector<RecordingItem*> free;
		for (const std::unique_ptr<RecordingItem>& row : fAssembly.rows) {
			if (fModel.IndexOf(row.get()) < 0)
				free.push_back(row.get());
		}
		RecordingItem* row;
		if (!free.empty()
			&& (fRandom.Chance(50) || (fHooks && free.size() >= kMostFreeRows)))
			row = free[fRandom.Below((int32)free.size())];
		else {
			std::string name = "i" + std::to_string(fNextName);
			row = NewRow(name);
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
		fModel.nodes.insert(fModel.nodes.begin() + index, Node {row, level});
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
		fModel.nodes.insert(fModel.nodes.begin() + index, Node {row, level});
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
			fModel.nodes.push_back(Node {row, level + i});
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
			fModel.nodes.insert(fModel.nodes.begin() + index + i, Node {row, level});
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
			Node {row, superNode.level + 1});
		return "AddUnder " + row->name + " under " + superNode.item->name;
	}

	// Several rows nested under a super-item at once.
	std::string InsertListUnder()
	{
		std::vector<int32> supers;
		for (int32 i = 0; i < (int32)fModel.nodes.size(); i++) {
			if (fModel.nodes[i].item->isSuperItem)
				supers.push_back(i);
		}
		int32 count = 1 + fRandom.Below(3);
		if (supers.empty() || fModel.nodes.size() + count > kMaxItems)
			return InsertAtIndex();
		int32 superIndex = supers[fRandom.Below((int32)supers.size())];
		Node superNode = fModel.nodes[superIndex];
		int32 end = fModel.SubtreeEnd(superIndex);
		BList rows;
		std::ostringstream text;
		text << "AddListUnder " << superNode.item->name << ":";
		for (int32 i = 0; i < count; i++) {
			RecordingItem* row = FreeRow();
			rows.AddItem(static_cast<BListItem*>(row));
			fModel.nodes.insert(fModel.nodes.begin() + end + i,
				Node {row, superNode.level + 1});
			text << " " << row->name;
		}
		EXPECT_TRUE(fAssembly.list->AddListUnder(&rows, superNode.item));
		return text.str();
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
		RecordingItem* item =
			fModel.nodes[fRandom.Below((int32)fModel.nodes.size())].item;
		// A plain item that holds nothing may become a super-item; one that holds
		// items already is one.
		bool expand = fRandom.Chance(50);
		if (expand)
			fAssembly.list->Expand(item);
		else
			fAssembly.list->Collapse(item);
		fModel.flags[item] = Flags {true, expand};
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
			bool holds =
				i + 1 < (int32)nodes.size() && nodes[i + 1].level > nodes[i].level;
			Flags& state = fModel.flags[nodes[i].item];
			if (holds || state.superitem || nodes[i].item == item)
				state = Flags {true, expand};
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
												  : TBN_SORT_DESCENDING,
			fRandom.Chance(50) ? TBN_SORT_ASCENDING : TBN_SORT_DESCENDING};
		fAssembly.list->SetSorting(2, indexes, modes);
		fModel.keys = {SortKeyModel {indexes[0], modes[0] == TBN_SORT_DESCENDING},
			SortKeyModel {indexes[1], modes[1] == TBN_SORT_DESCENDING}};
		fModel.Sort();
		std::ostringstream text;
		text << "SetSorting " << indexes[0] << "/" << modes[0] << " " << indexes[1] << "/"
			 << modes[1];
		return text.str();
	}

	// A sort with a key on a column the hooks may take: as the first key, or added
	// after keys that order completely. Keys of a column that is gone no longer
	// count; the order stays that of the sort columns' keys.
	std::string KeyOnVictim()
	{
		if (fVictims.empty() || fModel.keys.empty())
			return AddVictim();
		int32 victim = kSortColumns + fRandom.Below((int32)fVictims.size());
		TBNColumn* column = fVictims[victim - kSortColumns];
		TBNSortMode mode = fRandom.Chance(50) ? TBN_SORT_ASCENDING : TBN_SORT_DESCENDING;
		std::ostringstream text;
		// Whether the list sorts: a key that is there already is not added again,
		// a mode the column has already is not set again, and a column that may not
		// be a key (the expander column) is passed over.
		bool sortable = (column->Flags() & TBN_SORTABLE) != 0;
		bool sorts = true;
		switch (fRandom.Below(4)) {
			case 0:
			{
				int32 indexes[] = {victim, fModel.keys[0].column, fModel.keys[1].column};
				TBNSortMode modes[] = {mode,
					fModel.keys[0].descending ? TBN_SORT_DESCENDING : TBN_SORT_ASCENDING,
					fModel.keys[1].descending ? TBN_SORT_DESCENDING : TBN_SORT_ASCENDING};
				fAssembly.list->SetSorting(3, indexes, modes);
				text << "SetSorting " << victim << " first";
				break;
			}
			case 1:
				sorts = sortable && !fAssembly.list->sortKeys.HasItem(column);
				fAssembly.list->AddSortKey(victim);
				text << "AddSortKey " << victim;
				break;
			case 2:
				sorts = sortable && column->sortMode != mode;
				fAssembly.list->SetSortMode(victim, mode);
				text << "SetSortMode " << victim << " " << mode;
				break;
			default:
				sorts = sortable;
				fAssembly.list->ReverseSortMode(victim);
				text << "ReverseSortMode " << victim;
				break;
		}
		if (sorts)
			fModel.Sort();
		return text.str();
	}

	std::string AddVictim()
	{
		if (kSortColumns + (int32)fVictims.size() >= kMostColumns)
			return RemoveVictim();
		uint32 flags = TBN_SORTABLE;
		if (fRandom.Chance(70))
			flags |= TBN_REPORT_WIDTH;
		if (fRandom.Chance(20))
			flags |= TBN_EXPANDER_COLUMN;
		TBNColumn* column = new TBNColumn("v", 10 + fRandom.Below(60), flags, 4);
		if (!fAssembly.list->AddColumn(column)) {
			delete column;
			return "AddColumn refused";
		}
		fVictims.push_back(column);
		std::ostringstream text;
		text << "AddColumn " << kSortColumns + fVictims.size() - 1 << " flags 0x"
			 << std::hex << flags;
		return text.str();
	}

	std::string RemoveVictim()
	{
		if (fVictims.empty())
			return AddVictim();
		int32 v = fRandom.Below((int32)fVictims.size());
		TBNColumn* column = fVictims[v];
		fVictims.erase(fVictims.begin() + v);
		EXPECT_TRUE(fAssembly.list->RemoveColumn(column));
		delete column;
		return "RemoveColumn " + std::to_string(kSortColumns + v);
	}

	// A random display order, now and then one that is not a permutation.
	std::string Reorder()
	{
		Tabulon* list = fAssembly.list;
		int32 count = list->CountColumns();
		std::vector<int32> order(count);
		for (int32 i = 0; i < count; i++)
			order[i] = i;
		for (int32 i = count - 1; i > 0; i--)
			std::swap(order[i], order[fRandom.Below(i + 1)]);
		bool valid = count < 2 || fRandom.Chance(90);
		if (!valid)
			order[0] = order[1];
		EXPECT_EQ(valid, list->SetDisplayOrder(order.data()));
		std::ostringstream text;
		text << "SetDisplayOrder";
		for (int32 index : order)
			text << " " << index;
		return text.str();
	}

	// A column's width set, or its change reported straight to the list, with an
	// ordinary or an extreme width.
	std::string Resize()
	{
		Tabulon* list = fAssembly.list;
		int32 index = fRandom.Below(list->CountColumns());
		float width = fRandom.Chance(80)
			? (float)fRandom.Below(200)
			: kExtremeWidths[fRandom.Below(sizeof(kExtremeWidths) / sizeof(float))];
		std::ostringstream text;
		if (fRandom.Chance(80)) {
			list->ColumnAt(index)->SetWidth(width);
			text << "SetWidth of " << index << " to " << width;
		} else {
			// Also indexes the list does not have.
			index += fRandom.Below(3) - 1;
			list->ColumnWidthChanged(index, width);
			text << "ColumnWidthChanged " << index << " " << width;
		}
		return text.str();
	}

	std::string ToggleDeferred()
	{
		bool deferred = !fAssembly.list->DeferredWidthReports();
		fAssembly.list->SetDeferredWidthReports(deferred);
		return deferred ? "deferred width reports on" : "deferred width reports off";
	}

	// A visible row asked to hear the reports it missed: it is still listed unless
	// its hooks took it out.
	std::string TellPending()
	{
		Tabulon* list = fAssembly.list;
		if (list->CountItems() == 0)
			return InsertAtIndex();
		RecordingItem* row =
			static_cast<RecordingItem*>(list->ItemAt(fRandom.Below(list->CountItems())));
		std::string name = row->name;
		bool listed = list->TellPendingWidths(row);
		EXPECT_EQ(fModel.IndexOf(row) >= 0, listed) << name;
		return "TellPendingWidths " + name;
	}

	// Rows scrolled into view and drawn: the update pass tells them the deferred
	// reports they missed first, and their hooks may take them out and delete them.
	// (The list is in no window, so nothing reaches the screen.)
	std::string DrawOnScreen()
	{
		Tabulon* list = fAssembly.list;
		float height =
			list->CountItems() > 0 ? list->ItemFrame(list->CountItems() - 1).bottom : 0;
		float top = (float)fRandom.Below((int32)height + 1);
		list->ScrollTo(BPoint(0, top));
		list->Draw(list->Bounds());
		std::ostringstream text;
		text << "drawn from " << top;
		return text.str();
	}

	// Every row on screen asked for its cells, as the tool tips ask for the cell
	// under the pointer: a query that runs no hook of the row's.
	std::string MeasureOnScreen()
	{
		Tabulon* list = fAssembly.list;
		uint64 changes = list->RowsChangeCount();
		for (int32 i = 0; i < list->CountItems(); i++) {
			if (!list->ItemFrame(i).Intersects(list->Bounds()))
				continue;
			TBNListItem* row = static_cast<TBNListItem*>(list->ItemAt(i));
			for (int32 c = 0; c < list->CountColumns(); c++)
				row->ItemColumnFrame(c, list);
		}
		EXPECT_EQ(changes, list->RowsChangeCount());
		return "cells of the rows on screen";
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

	HookingAssembly fAssembly;
	OutlineModel fModel;
	bool fHooks;
	Random fRandom;
	int32 fNextName;
	// The columns after the sort columns, in creation order.
	std::vector<TBNColumn*> fVictims;
	std::function<void(HookingRow*, const char*)> fRowHook;
	int32 fHookChanges;
	// What the hooks did in the current step.
	std::ostringstream fHookLog;
	bool fClosing;
};

// Runs the steps of a random run (Step, then Check), and on the first failure
// prints the steps that led to it.
template <typename Run>
void
RunStepsOf(Run& run, uint64 seed)
{
	SCOPED_TRACE(testing::Message() << "seed 0x" << std::hex << seed);
	std::vector<std::string> recent;
	int steps = Steps();
	for (int step = 0; step < steps; step++) {
		std::string what = run.Step();
		SCOPED_TRACE(testing::Message() << "step " << step << ": " << what);
		run.Check();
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

void
RunSteps(bool hooks)
{
	RandomOutline outline(hooks);
	RunStepsOf(outline, kSeed);
}

TEST(TabulonRandomModel, ListFollowsAPlainModelOfTheOutline)
{
	RunSteps(false);
}

TEST(TabulonRandomModel, ListFollowsTheModelWhileHooksTakeOutColumnsAndRows)
{
	RunSteps(true);
}

// The third run: hooks that delete the list or take the menu, and deep chains.

// The hook that strikes, and what it does.
enum LifeHook {
	kLifeWidth,
	kLifeOrder,
	kLifeSorting,
	kLifeExpand,
	kLifeCollapse,
	kLifeMenu,
	kLifeRowWidth,
	kLifeHooks
};

const int32 kLifeColumns = 3; // the expander, and two columns that report widths
const int32 kLifeMostRows = 3000;
const int32 kLifeLongestChain = 600;
const uint64 kLifeSeed = kSeed ^ 0x1fe;
// The chance, in percent, that a step arms a hook, which strikes once.
const int32 kLifeArmPercent = 15;

class LifeList;

// A row that reports a content width per column, which the run changes; its width
// report may strike.
class LifeRow : public TBNListItem {
public:
	LifeRow(uint32 level, bool superitem)
		: TBNListItem(level, superitem, true, 0)
	{
	}

	virtual void DrawItemColumn(BView*, BRect, int32, bool) { }

	virtual float ColumnContentWidth(int32 column, Tabulon*)
	{
		return column >= 0 && column < kLifeColumns ? widths[column] : 0;
	}

	virtual void ColumnWidthChanged(int32 column, float width, Tabulon* list);

	float widths[kLifeColumns] = {0, 0, 0};
};

class LifeList : public Tabulon {
public:
	LifeList(BetterScrollView** container, bool* gone)
		: Tabulon(kListFrame, container, "list", B_FOLLOW_ALL_SIDES, B_WILL_DRAW,
			B_SINGLE_SELECTION_LIST, true, true, true, true, B_NO_BORDER, be_plain_font),
		  gone(gone)
	{
	}

	bool Strikes(LifeHook here)
	{
		if (armed != here)
			return false;
		armed = kLifeHooks;
		return true;
	}

	// What a hook that strikes does, but for the menu's hook with `takeMenu` and
	// a row's report with `removeRow` set.
	void DeleteSelf()
	{
		*gone = true;
		delete this;
	}

	virtual void ColumnWidthChanged(int32 column, float width)
	{
		TBNLife::Watch alive(life);
		Tabulon::ColumnWidthChanged(column, width);
		if (alive.Holds() && Strikes(kLifeWidth))
			DeleteSelf();
	}

	virtual void DisplayOrderChanged(const int32* order)
	{
		TBNLife::Watch alive(life);
		Tabulon::DisplayOrderChanged(order);
		if (alive.Holds() && Strikes(kLifeOrder))
			DeleteSelf();
	}

	virtual void SortingChanged()
	{
		if (Strikes(kLifeSorting))
			DeleteSelf();
	}

	virtual void Expand(TBNListItem* item)
	{
		TBNLife::Watch alive(life);
		Tabulon::Expand(item);
		if (alive.Holds() && Strikes(kLifeExpand))
			DeleteSelf();
	}

	virtual void Collapse(TBNListItem* item)
	{
		TBNLife::Watch alive(life);
		Tabulon::Collapse(item);
		if (alive.Holds() && Strikes(kLifeCollapse))
			DeleteSelf();
	}

	virtual void HeaderMenuWillOpen(BPopUpMenu* menu)
	{
		menu->AddItem(new BMenuItem("Own item", new BMessage('OWNi')));
		// The menu never opens in this run: the hook takes it over and deletes it
		// or deletes the list, which takes the menu down with it.
		if (Strikes(kLifeMenu) && !takeMenu) {
			DeleteSelf();
			return;
		}
		menu->SetAsyncAutoDestruct(false);
		delete menu;
	}

	bool* gone;
	LifeHook armed = kLifeHooks;
	bool takeMenu = false;
	bool removeRow = false;
};

void
LifeRow::ColumnWidthChanged(int32, float, Tabulon* list)
{
	LifeList* life = static_cast<LifeList*>(list);
	// A deferred report may come while the row is drawn, where the list's drawing
	// goes on after it: the rows that change the list then are another run's.
	if (list->DeferredWidthReports() || !life->Strikes(kLifeRowWidth))
		return;
	if (life->removeRow)
		list->RemoveItem(this);
	else
		life->DeleteSelf();
}

class RandomLife {
public:
	RandomLife()
		: fRandom(kLifeSeed)
	{
	}

	~RandomLife() { EndRound(); }

	// One random operation; what it was.
	std::string Step()
	{
		if (fList == NULL)
			NewRound();
		if (fRandom.Chance(kLifeArmPercent)) {
			fList->armed = static_cast<LifeHook>(fRandom.Below(kLifeHooks));
			fList->takeMenu = fRandom.Chance(50);
			fList->removeRow = fRandom.Chance(50);
		}
		std::string what = Operate();
		if (fGone) {
			what += ", which deleted the list";
			fList = NULL;
		}
		return what;
	}

	// A list that lives keeps its invariants, and its widest contents are those of
	// its rows.
	void Check()
	{
		if (fList == NULL)
			return;
		ASSERT_TRUE(fList->CheckInvariants());
		for (int32 c = 1; c < kLifeColumns; c++) {
			bool pushed = fList->ColumnAt(c)->pushedByExpander;
			float widest = 0;
			bool any = false;
			for (int32 i = 0; i < fList->FullListCountItems(); i++) {
				LifeRow* row = static_cast<LifeRow*>(fList->FullListItemAt(i));
				if (row->widths[c] <= 0)
					continue;
				float width = row->widths[c]
					+ (pushed ? TBNListItem::OutlineShift(row->OutlineLevel()) : 0);
				if (!any || width > widest)
					widest = width;
				any = true;
			}
			ASSERT_EQ(widest, fList->WidestContent(c)) << "column " << c;
		}
	}

	int32 Rounds() const { return fRounds; }

private:
	void NewRound()
	{
		EndRound();
		fGone = false;
		fRounds++;
		BetterScrollView* container = NULL;
		fList = new LifeList(&container, &fGone);
		fList->AddColumn(new TBNColumn(NULL, 20,
			TBN_EXPANDER_COLUMN | TBN_STICK_FIRST | TBN_UNMOVABLE, 20));
		fList->AddColumn(new TBNColumn("Name", 100,
			TBN_SORTABLE | TBN_REPORT_WIDTH | TBN_CLIP_LABEL, 20));
		fList->AddColumn(new TBNColumn("Size", 60, TBN_SORTABLE | TBN_REPORT_WIDTH, 20));
		fList->SetSortFunction(CompareWidths);
		// A window that is never shown: the header's menu needs one, and the
		// test's thread holds its lock throughout.
		fWindow.reset(new harness::ShownWindow(kListFrame));
		fWindow->Window()->AddChild(container);
	}

	void EndRound()
	{
		// The window takes a list that lives down with it; the rows go after.
		fWindow.reset();
		fList = NULL;
		fRows.clear();
	}

	static int CompareWidths(const TBNListItem* first, const TBNListItem* second,
		int32 column)
	{
		float a = static_cast<const LifeRow*>(first)->widths[column];
		float b = static_cast<const LifeRow*>(second)->widths[column];
		return a < b ? -1 : a > b ? 1 : 0;
	}

	float RandomWidth()
	{
		return fRandom.Chance(20) ? 0 : float(fRandom.Below(400)) + 0.5f;
	}

	LifeRow* NewRow(uint32 level, bool superitem)
	{
		fRows.emplace_back(new LifeRow(level, superitem));
		LifeRow* row = fRows.back().get();
		for (int32 c = 1; c < kLifeColumns; c++)
			row->widths[c] = RandomWidth();
		return row;
	}

	LifeRow* AnyRow()
	{
		int32 count = fList->FullListCountItems();
		return count == 0
			? NULL
			: static_cast<LifeRow*>(fList->FullListItemAt(fRandom.Below(count)));
	}

	std::string Operate()
	{
		std::ostringstream what;
		LifeRow* row = AnyRow();
		switch (fRandom.Below(12)) {
			case 0:
			case 1:
			{
				// A chain of nested folders at the end, each reporting widths.
				int32 depth = 1 + fRandom.Below(kLifeLongestChain);
				if (fList->FullListCountItems() + depth > kLifeMostRows) {
					fList->MakeEmpty();
					what << "MakeEmpty, then ";
				}
				for (int32 d = 0; d < depth; d++)
					fList->AddItem(NewRow(uint32(d), true));
				what << "a chain " << depth << " deep";
				break;
			}
			case 2:
			{
				int32 column = 1 + fRandom.Below(kLifeColumns - 1);
				float width = float(20 + fRandom.Below(300));
				fList->ColumnAt(column)->SetWidth(width);
				what << "SetWidth of " << column << " to " << width;
				break;
			}
			case 3:
			{
				const int32 order[kLifeColumns] = {0, 2, 1};
				const int32 back[kLifeColumns] = {0, 1, 2};
				fList->SetDisplayOrder(fRandom.Chance(50) ? order : back);
				what << "SetDisplayOrder";
				break;
			}
			case 4:
				if (fRandom.Chance(50))
					fList->SetSortKey(1 + fRandom.Below(kLifeColumns - 1));
				else
					fList->ReverseSortMode(1 + fRandom.Below(kLifeColumns - 1));
				what << "a sort key";
				break;
			case 5:
				fList->SetDeferredWidthReports(!fList->DeferredWidthReports());
				what << "deferred reports turned";
				break;
			case 6:
				if (row != NULL && fList->HasItem(row)) {
					fList->TellPendingWidths(row);
					what << "TellPendingWidths";
				}
				break;
			case 7:
				if (row != NULL && row->IsExpanded())
					fList->Collapse(row);
				else if (row != NULL)
					fList->Expand(row);
				what << "Expand or Collapse";
				break;
			case 8:
				if (row != NULL) {
					// The row's widths change, and it says so.
					for (int32 c = 1; c < kLifeColumns; c++)
						row->widths[c] = RandomWidth();
					fList->ItemContentChanged(row);
					what << "ItemContentChanged";
				}
				break;
			case 9:
				fList->FitColumn(1 + fRandom.Below(kLifeColumns - 1));
				what << "FitColumn";
				break;
			case 10:
				fList->OpenHeaderMenu(BPoint(float(fRandom.Below(200)), 5));
				what << "OpenHeaderMenu";
				break;
			case 11:
				if (row != NULL) {
					int32 index = fList->FullListIndexOf(row);
					int32 count = 1 + fRandom.Below(50);
					count = std::min(count, fList->FullListCountItems() - index);
					int32 visible = fList->IndexOf(row);
					if (visible >= 0) {
						fList->RemoveItems(visible,
							std::min(count, fList->CountItems() - visible));
					}
					what << "RemoveItems";
				}
				break;
		}
		return what.str();
	}

	Random fRandom;
	std::vector<std::unique_ptr<LifeRow>> fRows;
	std::unique_ptr<harness::ShownWindow> fWindow;
	LifeList* fList = NULL;
	bool fGone = false;
	int32 fRounds = 0;
};

TEST(TabulonRandomModel, HooksThatDeleteTheListOrTakeTheMenuAmongDeepChains)
{
	RandomLife life;
	RunStepsOf(life, kLifeSeed);
	// Hooks struck often enough that the run built many lists.
	EXPECT_GT(life.Rounds(), 10);
}

} // namespace
