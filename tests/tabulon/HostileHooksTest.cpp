// Hooks that take away what their caller still reads: the list's hooks and a row's
// width report delete the list, the header menu's hook takes the menu over and
// deletes it, a row takes itself out of the list. Each is driven through the real
// event path (injected presses, drags and keys, the header's watcher thread), and
// the caller must stop cleanly: nothing freed is read (the sanitizers' builds run
// these too), a list that lives on keeps its invariants and its window goes on.
#include "TabulonFixtures.h"

#include <InterfaceDefs.h>
#include <PopUpMenu.h>

#include <functional>

#include "HeaderTestSupport.h"

using namespace tabulon_test;

namespace {

const int32 kExpander = 0;
const int32 kName = 1;
const int32 kSize = 2;

// The hook that does the harm.
enum HostileHook {
	kMenuHook,
	kWidthHook,
	kOrderHook,
	kSortingHook,
	kExpandHook,
	kCollapseHook,
	kSelectionHook,
	kRowWidthReport
};

// What it does.
enum HostileAct { kDeleteTheList, kTakeAndDeleteTheMenu, kRemoveTheRow };

class HostileList;

// A row of one text, whose width report may do harm.
class HostileRow : public TBNListItem {
public:
	HostileRow(const char* name, uint32 level, bool superitem, bool expanded)
		: TBNListItem(level, superitem, expanded, 0),
		  name(name)
	{
	}

	virtual void DrawItemColumn(BView* owner, BRect cell, int32, bool)
	{
		owner->SetHighColor(kCellFill);
		owner->FillRect(cell);
	}

	virtual void ColumnWidthChanged(int32 column, float width, Tabulon* list);

	std::string name;
	bool hostile = false;
};

class HostileList : public Tabulon {
public:
	HostileList(BetterScrollView** container, bool* gone)
		: Tabulon(BRect(0, 0, 299, 199), container, "list", B_FOLLOW_ALL_SIDES,
			B_WILL_DRAW | B_FRAME_EVENTS, B_SINGLE_SELECTION_LIST, true, true, true, true,
			B_NO_BORDER, be_plain_font),
		  gone(gone)
	{
	}

	// Once armed, the hook does its harm the next time it runs.
	void Arm(HostileHook inHook, HostileAct doing)
	{
		hook = inHook;
		act = doing;
		armed = true;
	}

	bool Strikes(HostileHook here)
	{
		if (!armed || hook != here)
			return false;
		armed = false;
		return true;
	}

	void DeleteSelf()
	{
		*gone = true;
		delete this;
	}

	virtual void HeaderMenuWillOpen(BPopUpMenu* menu)
	{
		if (!Strikes(kMenuHook))
			return;
		if (act == kTakeAndDeleteTheMenu) {
			menu->SetAsyncAutoDestruct(false);
			delete menu;
			menusDeleted++;
		} else
			DeleteSelf();
	}

	virtual void ColumnWidthChanged(int32 column, float width)
	{
		// The list's own report may have run a row's hook that deleted the list.
		TBNLife::Watch alive(life);
		Tabulon::ColumnWidthChanged(column, width);
		if (alive.Holds() && Strikes(kWidthHook))
			DeleteSelf();
	}

	virtual void DisplayOrderChanged(const int32* order)
	{
		// The list's own report may have run a row's hook that deleted the list.
		TBNLife::Watch alive(life);
		Tabulon::DisplayOrderChanged(order);
		if (alive.Holds() && Strikes(kOrderHook))
			DeleteSelf();
	}

	virtual void SortingChanged()
	{
		if (Strikes(kSortingHook))
			DeleteSelf();
	}

	virtual void Expand(TBNListItem* item)
	{
		// The list's own report may have run a row's hook that deleted the list.
		TBNLife::Watch alive(life);
		Tabulon::Expand(item);
		if (alive.Holds() && Strikes(kExpandHook))
			DeleteSelf();
	}

	virtual void Collapse(TBNListItem* item)
	{
		// The list's own report may have run a row's hook that deleted the list.
		TBNLife::Watch alive(life);
		Tabulon::Collapse(item);
		if (alive.Holds() && Strikes(kCollapseHook))
			DeleteSelf();
	}

	virtual void SelectionChanged()
	{
		if (Strikes(kSelectionHook))
			DeleteSelf();
	}

	bool* gone;
	HostileHook hook = kMenuHook;
	HostileAct act = kDeleteTheList;
	bool armed = false;
	int32 menusDeleted = 0;
};

void
HostileRow::ColumnWidthChanged(int32, float, Tabulon* list)
{
	HostileList* hostile = static_cast<HostileList*>(list);
	if (!this->hostile || !hostile->Strikes(kRowWidthReport))
		return;
	if (hostile->act == kRemoveTheRow)
		list->RemoveItem(this);
	else
		hostile->DeleteSelf();
}

class HostileHooksTest;

struct HostileCase {
	const char* name;
	HostileHook hook;
	HostileAct act;
	// Drives the input that runs the hook.
	std::function<void(HostileHooksTest*)> drive;
};

class HostileHooksTest : public testing::TestWithParam<HostileCase> {
public:
	void SetUp() override
	{
		BetterScrollView* container = NULL;
		list = new HostileList(&container, &gone);
		list->AddColumn(new TBNColumn(NULL, 20,
			TBN_EXPANDER_COLUMN | TBN_STICK_FIRST | TBN_UNMOVABLE, 20));
		list->AddColumn(new TBNColumn("Name", 100, TBN_SORTABLE | TBN_REPORT_WIDTH, 20));
		list->AddColumn(new TBNColumn("Size", 60, TBN_SORTABLE | TBN_REPORT_WIDTH, 20));
		const struct {
			const char* name;
			uint32 level;
			bool superitem;
			bool expanded;
		} rows[] = {{"closed", 0, true, false}, {"inside", 1, false, true},
			{"open", 0, true, true}, {"nested", 1, false, true},
			{"plain", 0, false, true}};
		for (const auto& shape : rows) {
			HostileRow* row =
				new HostileRow(shape.name, shape.level, shape.superitem, shape.expanded);
			row->hostile = std::string(shape.name) == "plain";
			owned.push_back(std::unique_ptr<HostileRow>(row));
			list->AddItem(row);
		}
		shown.reset(new harness::ShownWindow(kListFrame));
		window = shown->Window();
		window->AddChild(container);
		ASSERT_TRUE(shown->Show());
		// Where the input goes, in window coordinates, found while the list lives.
		window->Lock();
		list->MakeFocus(true);
		TBNColumn* name = list->ColumnAt(kName);
		TBNColumn* size = list->ColumnAt(kSize);
		float middle = list->labelView->Bounds().Height() / 2;
		nameLabel =
			InWindow(list->labelView, BPoint((name->beginX + name->endX) / 2, middle));
		sizeLabel =
			InWindow(list->labelView, BPoint((size->beginX + size->endX) / 2, middle));
		nameEdge = InWindow(list->labelView, BPoint(name->endX, middle));
		BRect plain = list->ItemFrame(list->CountItems() - 1);
		plainRow =
			InWindow(list, BPoint(plain.left + 150, (plain.top + plain.bottom) / 2));
		window->Unlock();
	}

	void TearDown() override
	{
		kit_testing::InjectMouse(window, BPoint(0, 0), 0);
		header_test::WaitForWatchers();
		shown.reset();
		header_test::WaitForWatchers();
	}

	BPoint InWindow(BView* view, BPoint where)
	{
		return window->ConvertFromScreen(view->ConvertToScreen(where));
	}

	void Mouse(BPoint where, uint32 buttons)
	{
		kit_testing::InjectMouse(window, where, buttons);
		ASSERT_TRUE(kit_testing::WaitForIdle(window));
	}

	void Click(BPoint where, uint32 buttons = B_PRIMARY_MOUSE_BUTTON)
	{
		Mouse(where, buttons);
		Mouse(where, 0);
		header_test::WaitForWatchers();
		ASSERT_TRUE(kit_testing::WaitForIdle(window));
	}

	// Presses at `from` and moves the pointer to the right (or left) in steps, as
	// a hand does, until the list is gone or the way is done; then lets go.
	void Drag(BPoint from, float distance)
	{
		Mouse(from, B_PRIMARY_MOUSE_BUTTON);
		const int32 kSteps = 40;
		for (int32 step = 1; step <= kSteps && !Gone(); step++) {
			Mouse(BPoint(from.x + distance * step / kSteps, from.y),
				B_PRIMARY_MOUSE_BUTTON);
			snooze(kStepPause);
		}
		Mouse(BPoint(from.x + distance, from.y), 0);
		header_test::WaitForWatchers();
		ASSERT_TRUE(kit_testing::WaitForIdle(window));
	}

	void Key(char key)
	{
		const char bytes[] = {key, 0};
		kit_testing::InjectKey(window, bytes);
		ASSERT_TRUE(kit_testing::WaitForIdle(window));
	}

	// Selects a row by name, with the hook held back meanwhile.
	void SelectRow(const char* name)
	{
		window->Lock();
		bool armed = list->armed;
		list->armed = false;
		for (int32 i = 0; i < list->CountItems(); i++) {
			if (static_cast<HostileRow*>(list->ItemAt(i))->name == name)
				list->Select(i);
		}
		list->armed = armed;
		window->Unlock();
	}

	bool Gone()
	{
		window->Lock();
		bool isGone = gone;
		window->Unlock();
		return isGone;
	}

	// The watcher's samples come a tick apart; the drag gives it time for them.
	static constexpr bigtime_t kStepPause = 15000;

	std::vector<std::unique_ptr<HostileRow>> owned;
	bool gone = false;
	HostileList* list = NULL;
	std::unique_ptr<harness::ShownWindow> shown;
	BWindow* window = NULL;
	BPoint nameLabel, sizeLabel, nameEdge, plainRow;
};

const HostileCase kHostileCases[] = {
	{"MenuHookDeletesTheList", kMenuHook, kDeleteTheList,
		[](HostileHooksTest* t) { t->Click(t->nameLabel, B_SECONDARY_MOUSE_BUTTON); }},
	{"MenuHookTakesTheMenuAndDeletesIt", kMenuHook, kTakeAndDeleteTheMenu,
		[](HostileHooksTest* t) { t->Click(t->nameLabel, B_SECONDARY_MOUSE_BUTTON); }},
	{"WidthHookDeletesTheListInADrag", kWidthHook, kDeleteTheList,
		[](HostileHooksTest* t) { t->Drag(t->nameEdge, 60); }},
	{"WidthHookDeletesTheListInADoubleClickFit", kWidthHook, kDeleteTheList,
		[](HostileHooksTest* t) {
			t->Click(t->nameEdge);
			t->Click(t->nameEdge);
		}},
	{"OrderHookDeletesTheListInAMove", kOrderHook, kDeleteTheList,
		[](HostileHooksTest* t) { t->Drag(t->sizeLabel, -120); }},
	{"SortingHookDeletesTheListOnAClick", kSortingHook, kDeleteTheList,
		[](HostileHooksTest* t) { t->Click(t->nameLabel); }},
	{"ExpandHookDeletesTheListOnAKey", kExpandHook, kDeleteTheList,
		[](HostileHooksTest* t) {
			t->SelectRow("closed");
			t->Key(B_RIGHT_ARROW);
		}},
	{"CollapseHookDeletesTheListOnAKey", kCollapseHook, kDeleteTheList,
		[](HostileHooksTest* t) {
			t->SelectRow("open");
			t->Key(B_LEFT_ARROW);
		}},
	{"SelectionHookDeletesTheListOnAClick", kSelectionHook, kDeleteTheList,
		[](HostileHooksTest* t) { t->Click(t->plainRow); }},
	{"SelectionHookDeletesTheListOnAMoveToTheSuperItem", kSelectionHook, kDeleteTheList,
		[](HostileHooksTest* t) {
			t->SelectRow("nested");
			t->Key(B_LEFT_ARROW);
		}},
	{"SelectionHookDeletesTheListWhenTheSelectedRowGoes", kSelectionHook, kDeleteTheList,
		[](HostileHooksTest* t) {
			t->SelectRow("open");
			t->window->Lock();
			t->list->RemoveItem(t->owned[2].get());
			t->window->Unlock();
		}},
	{"RowDeletesTheListOnAWidthReport", kRowWidthReport, kDeleteTheList,
		[](HostileHooksTest* t) { t->Drag(t->nameEdge, 60); }},
	{"RowRemovesItselfOnAWidthReport", kRowWidthReport, kRemoveTheRow,
		[](HostileHooksTest* t) { t->Drag(t->nameEdge, 60); }},
};

TEST_P(HostileHooksTest, TheCallerStopsCleanly)
{
	const HostileCase& c = GetParam();
	window->Lock();
	list->Arm(c.hook, c.act);
	window->Unlock();

	c.drive(this);

	ASSERT_TRUE(kit_testing::WaitForIdle(window));
	window->Lock();
	bool listGone = gone;
	if (!listGone) {
		EXPECT_FALSE(list->armed) << "the hook never ran";
		EXPECT_TRUE(list->CheckInvariants());
	}
	if (c.act == kDeleteTheList)
		EXPECT_TRUE(listGone);
	else
		EXPECT_FALSE(listGone);
	if (c.act == kTakeAndDeleteTheMenu) {
		EXPECT_EQ(1, list->menusDeleted);
	}
	if (c.act == kRemoveTheRow) {
		EXPECT_EQ(3, list->CountItems());
		EXPECT_EQ(4, list->FullListCountItems());
	}
	// The window, without the list or with it, goes on handling input.
	window->Unlock();
	kit_testing::InjectMouse(window, BPoint(5, 5), 0);
	EXPECT_TRUE(kit_testing::WaitForIdle(window));
}

INSTANTIATE_TEST_SUITE_P(Hooks, HostileHooksTest, testing::ValuesIn(kHostileCases),
	harness::CaseName());

} // namespace
