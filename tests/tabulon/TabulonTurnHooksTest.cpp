// WillExpand and WillCollapse: Expand, Collapse and the subtree operations ask the
// hook for every super-item about to turn, in outline order and once each, and the
// visible rows change in one block afterwards; a hook that fills a folder lazily
// gets its rows shown, and a hook that refuses, removes rows or deletes the list
// leaves the walk to stop cleanly.
#include "OutlineTestSupport.h"

#include <algorithm>
#include <functional>

using namespace tabulon_test;

namespace {

typedef std::vector<std::string> Names;

// A list whose hooks are the test's: each call is recorded by the row's name,
// then the test's function decides (true when it has none).
class HookedTabulon : public Tabulon {
public:
	typedef std::function<bool(HookedTabulon* list, RecordingItem* row)> Hook;

	explicit HookedTabulon(BetterScrollView** container)
		: Tabulon(kListFrame, container, "list", B_FOLLOW_ALL_SIDES,
			B_WILL_DRAW | B_FRAME_EVENTS, B_SINGLE_SELECTION_LIST, true, true, true, true,
			B_NO_BORDER, be_plain_font)
	{
	}

	virtual bool WillExpand(TBNListItem* item) { return Ask("+", item); }

	virtual bool WillCollapse(TBNListItem* item) { return Ask("-", item); }

	Names asked;
	Hook hook;

private:
	bool Ask(const char* sign, TBNListItem* item)
	{
		RecordingItem* row = static_cast<RecordingItem*>(item);
		asked.push_back(sign + row->name);
		// A copy: a hook that deletes the list deletes the list's own.
		const Hook call = hook;
		return !call || call(this, row);
	}
};

// A hooked list, its container and its rows, which outlive it.
struct HookedAssembly {
	HookedAssembly() { list = new HookedTabulon(&container); }

	~HookedAssembly() { delete list; }

	RecordingItem* Row(const char* name, uint32 level, bool superitem, bool expanded)
	{
		rows.emplace_back(new RecordingItem(name, level, superitem, expanded));
		return rows.back().get();
	}

	void Build(const std::vector<RowSpec>& outline)
	{
		for (const RowSpec& entry : outline) {
			ASSERT_TRUE(list->AddItem(
				Row(entry.name, entry.level, entry.superitem, entry.expanded)));
		}
		ASSERT_TRUE(list->CheckInvariants());
	}

	RecordingItem* Find(const std::string& name) const
	{
		for (const std::unique_ptr<RecordingItem>& row : rows) {
			if (row->name == name)
				return row.get();
		}
		return NULL;
	}

	std::vector<std::unique_ptr<RecordingItem>> rows;
	HookedTabulon* list = NULL;
	BetterScrollView* container = NULL;
};

enum Operation { EXPAND, COLLAPSE, EXPAND_ALL, COLLAPSE_ALL };

struct AskCase {
	const char* name;
	Operation operation;
	const char* item; // NULL: every row
	const char* refuses; // the row whose hook says no, or NULL
	Names asked;
	Names visible;
};

const AskCase kAskCases[] = {
	{"expanding every row asks each closed super-item once, in order", EXPAND_ALL, NULL,
		NULL, {"+a", "+a1", "+b1", "+b2"},
		{"a", "a1", "a11", "a2", "b", "b1", "b11", "b2", "b21", "c"}},
	{"expanding a subtree asks only within it", EXPAND_ALL, "b", NULL, {"+b1", "+b2"},
		{"a", "b", "b1", "b11", "b2", "b21", "c"}},
	{"a plain open row becomes a super-item unasked", EXPAND_ALL, "c", NULL, {},
		{"a", "b", "b1", "b2", "c"}},
	{"a plain closed row holding rows is asked", EXPAND_ALL, "b2", NULL, {"+b2"},
		{"a", "b", "b1", "b2", "b21", "c"}},
	{"collapsing every row asks each open super-item", COLLAPSE_ALL, NULL, NULL, {"-b"},
		{"a", "b", "c"}},
	{"Expand asks its item", EXPAND, "a", NULL, {"+a"},
		{"a", "a1", "a2", "b", "b1", "b2", "c"}},
	{"Expand of an open row asks nothing", EXPAND, "b", NULL, {},
		{"a", "b", "b1", "b2", "c"}},
	{"Collapse asks its item", COLLAPSE, "b", NULL, {"-b"}, {"a", "b", "c"}},
	{"a refused Expand leaves the row closed", EXPAND, "a", "a", {"+a"},
		{"a", "b", "b1", "b2", "c"}},
	{"a refused Collapse leaves the row open", COLLAPSE, "b", "b", {"-b"},
		{"a", "b", "b1", "b2", "c"}},
	{"a refused row stays closed, the others open", EXPAND_ALL, NULL, "b1",
		{"+a", "+a1", "+b1", "+b2"},
		{"a", "a1", "a11", "a2", "b", "b1", "b2", "b21", "c"}},
	{"a refused row stays open, the others close", COLLAPSE_ALL, NULL, "b", {"-b"},
		{"a", "b", "b1", "b2", "c"}},
	{"a refusal of the subtree's own row changes nothing", EXPAND_ALL, "a", "a", {"+a"},
		{"a", "b", "b1", "b2", "c"}},
};

TEST(TabulonTurnHooks, EachSuperItemAboutToTurnIsAskedOnceInOutlineOrder)
{
	for (const AskCase& test : kAskCases) {
		SCOPED_TRACE(test.name);
		HookedAssembly assembly;
		assembly.Build(kMixedOutline);
		HookedTabulon* list = assembly.list;
		if (test.refuses != NULL) {
			const std::string refuses = test.refuses;
			list->hook = [refuses](HookedTabulon*, RecordingItem* row) {
				return row->name != refuses;
			};
		}
		TBNListItem* item = test.item != NULL ? assembly.Find(test.item) : NULL;
		switch (test.operation) {
			case EXPAND:
				list->Expand(item);
				break;
			case COLLAPSE:
				list->Collapse(item);
				break;
			case EXPAND_ALL:
				list->ExpandAll(item);
				break;
			case COLLAPSE_ALL:
				list->CollapseAll(item);
				break;
		}
		EXPECT_EQ(test.asked, list->asked);
		EXPECT_EQ(test.visible, VisibleNames(list));
		EXPECT_TRUE(list->CheckInvariants());
	}
}

// A lazy tree: each folder learns its entries when it is first about to open,
// two sub-folders and a file down to the third level, and a hook that sorts the
// list after each folder is read, as a file browser does.
struct LazyTree {
	explicit LazyTree(HookedAssembly& assembly, bool sortsAfterReading)
	{
		assembly.list->AddColumn(new TBNColumn("Name", 100, TBN_SORTABLE, 10));
		assembly.list->hook = [&assembly, sortsAfterReading](HookedTabulon* list,
								  RecordingItem* folder) {
			if (folder->OutlineLevel() >= 2)
				return true;
			BList entries;
			// Named so that a sort by name turns their order round.
			for (const char* leaf : {"z", "y", "f"}) {
				std::string name = folder->name + "/" + leaf;
				const bool isFolder = std::string(leaf) != "f";
				entries.AddItem(assembly.Row(name.c_str(), folder->OutlineLevel() + 1,
					isFolder, false));
			}
			EXPECT_TRUE(list->AddListUnder(&entries, folder));
			if (sortsAfterReading) {
				list->SetSortKey(0);
				list->SortItems();
			}
			EXPECT_TRUE(list->CheckInvariants());
			return true;
		};
	}
};

TEST(TabulonTurnHooks, ALazyTreeOpensWholeWithOneChangeOfTheVisibleRows)
{
	for (bool sorts : {false, true}) {
		SCOPED_TRACE(sorts ? "sorted after each folder" : "in reading order");
		HookedAssembly assembly;
		HookedTabulon* list = assembly.list;
		RecordingItem* root = assembly.Row("r", 0, kSuper, kShut);
		ASSERT_TRUE(list->AddItem(root));
		RecordingItem* after = assembly.Row("s", 0, kPlain, kOpen);
		ASSERT_TRUE(list->AddItem(after));
		LazyTree tree(assembly, sorts);
		const uint64 changesBefore = list->RowsChangeCount();

		list->ExpandAll(root);

		// r, its three entries, and three under each of its two folders.
		EXPECT_EQ(1 + 3 + 2 * 3 + 1, list->CountItems());
		EXPECT_EQ(list->FullListCountItems(), list->CountItems());
		Names asked = list->asked;
		std::sort(asked.begin(), asked.end());
		EXPECT_EQ(Names({"+r", "+r/y", "+r/y/y", "+r/y/z", "+r/z", "+r/z/y", "+r/z/z"}),
			asked);
		if (!sorts) {
			EXPECT_EQ(Names(
						  {"+r", "+r/z", "+r/z/z", "+r/z/y", "+r/y", "+r/y/z", "+r/y/y"}),
				list->asked);
			// The hooks change no visible row; the opening changes them once.
			EXPECT_EQ(changesBefore + 1, list->RowsChangeCount());
		}
		for (int32 i = 0; i < list->FullListCountItems(); i++) {
			TBNListItem* row = list->FullListItemAt(i);
			EXPECT_TRUE(!row->isSuperItem || row->IsExpanded());
		}
		EXPECT_TRUE(list->CheckInvariants());
	}
}

// What a hook does to the list while the walk is on.
enum Probe {
	REMOVES_ITS_ROW, // takes the asked row out (and with it its nested rows)
	REMOVES_THE_NEXT_ROW, // takes out the row after the asked one's subtree
	REMOVES_THE_SUBTREE, // takes out the row whose subtree is being turned
	DELETES_THE_LIST // deletes the list with its container
};

struct ProbeCase {
	const char* name;
	Probe probe;
	const char* item; // the subtree turned; NULL: every row
	const char* at; // the row whose hook does it
	Names asked;
	Names visible; // when the list is left
};

const ProbeCase kProbeCases[] = {
	{"a row that went is not turned, the walk goes on", REMOVES_ITS_ROW, NULL, "a1",
		{"+a", "+a1", "+b1", "+b2"}, {"a", "a2", "b", "b1", "b11", "b2", "b21", "c"}},
	{"a row removed ahead of the walk is not asked", REMOVES_THE_NEXT_ROW, NULL, "a",
		{"+a", "+a1", "+b1", "+b2"},
		{"a", "a1", "a11", "b", "b1", "b11", "b2", "b21", "c"}},
	{"when the subtree's own row goes, nothing more happens", REMOVES_THE_SUBTREE, "a",
		"a1", {"+a", "+a1"}, {"b", "b1", "b2", "c"}},
	{"a list deleted by its hook is left alone", DELETES_THE_LIST, NULL, "a1",
		{"+a", "+a1"}, {}},
};

TEST(TabulonTurnHooks, AHookThatChangesTheListLeavesTheWalkToStopCleanly)
{
	for (const ProbeCase& test : kProbeCases) {
		SCOPED_TRACE(test.name);
		HookedAssembly assembly;
		assembly.Build(kMixedOutline);
		HookedTabulon* list = assembly.list;
		Names asked;
		const std::string at = test.at;
		const Probe probe = test.probe;
		TBNListItem* subtree = test.item != NULL ? assembly.Find(test.item) : NULL;
		list->hook = [&](HookedTabulon* hooked, RecordingItem* row) {
			asked = hooked->asked;
			if (row->name != at)
				return true;
			switch (probe) {
				case REMOVES_ITS_ROW:
					EXPECT_TRUE(hooked->RemoveItem(row));
					break;
				case REMOVES_THE_NEXT_ROW:
					EXPECT_TRUE(hooked->RemoveItem(assembly.Find("a2")));
					break;
				case REMOVES_THE_SUBTREE:
					EXPECT_TRUE(hooked->RemoveItem(subtree));
					break;
				case DELETES_THE_LIST:
					delete assembly.list; // and with it its container
					assembly.list = NULL;
					assembly.container = NULL;
					break;
			}
			return true;
		};

		list->ExpandAll(subtree);

		EXPECT_EQ(test.asked, asked);
		if (assembly.list != NULL) {
			EXPECT_EQ(test.visible, VisibleNames(assembly.list));
			EXPECT_TRUE(assembly.list->CheckInvariants());
		}
	}
}

} // namespace
