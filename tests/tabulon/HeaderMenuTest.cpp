// The header's menu, through the real event path: a press of the secondary button
// in the header opens it (and starts no drag and no sort); its items, chosen by a
// click in the menu's window, hide and show columns, fit one or all of them to
// their labels and put the columns back as they were made. Each change is checked
// in the list (CheckInvariants) and in the header's pixels.
#include "TabulonFixtures.h"

#include <MenuItem.h>
#include <Message.h>
#include <Messenger.h>
#include <PopUpMenu.h>

#include <string>
#include <vector>

#include "TBNHeaderMenu.h"

using namespace tabulon_test;

namespace {

// Creation indexes of the columns.
const int32 kExpander = 0;
const int32 kIcon = 1;
const int32 kName = 2;
const int32 kSize = 3;
const int32 kKind = 4;

// How long a chosen menu may take to close.
const bigtime_t kCloseTimeout = 5000000;

// A list that shows which menu opened and can add an item of its own to it.
class MenuTabulon : public CountingTabulon {
public:
	MenuTabulon(BRect frame, BetterScrollView** container)
		: CountingTabulon(frame, container, true, true, true, true, B_NO_BORDER,
			be_plain_font)
	{
	}

	// The test keeps each menu, so that it can look at it after it closed.
	virtual void HeaderMenuWillOpen(BPopUpMenu* menu)
	{
		menu->SetAsyncAutoDestruct(false);
		menus.push_back(std::unique_ptr<BPopUpMenu>(menu));
		opened = menu;
		if (addOwnItem)
			menu->AddItem(new BMenuItem("Own item", new BMessage('OWNi')));
	}

	std::vector<std::unique_ptr<BPopUpMenu>> menus;
	BPopUpMenu* opened = NULL;
	bool addOwnItem = false;
};

class HeaderMenuTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		list = new MenuTabulon(BRect(0, 0, 499, 199), &container);
		const struct {
			const char* label;
			float width;
			uint32 flags;
		} columns[] = {
			{NULL, 20, TBN_EXPANDER_COLUMN | TBN_STICK_FIRST | TBN_UNMOVABLE},
			{NULL, 20,
				TBN_PASS_INDENT | TBN_JOIN_RIGHT | TBN_STICK_FIRST | TBN_FIXED_WIDTH
					| TBN_UNMOVABLE},
			{"Name", 100, TBN_SORTABLE | TBN_CLIP_LABEL},
			{"Size", 60, TBN_SORTABLE | TBN_CLIP_LABEL},
			{"Kind", 80, TBN_CLIP_LABEL},
		};
		for (const auto& entry : columns) {
			ASSERT_TRUE(list->AddColumn(
				new TBNColumn(entry.label, entry.width, entry.flags, 20)));
		}
		window.reset(new harness::ShownWindow(container, BRect(0, 0, 499, 199)));
	}

	// No menu's window may outlive the test: each open one is closed, and every
	// one that opened is waited for until it has ended.
	void TearDown() override
	{
		for (const std::unique_ptr<BPopUpMenu>& menu : list->menus)
			menu->Close();
		for (const BMessenger& popUp : popUps) {
			bigtime_t deadline = system_time() + kCloseTimeout;
			while (popUp.IsValid() && system_time() < deadline)
				snooze(kCloseTimeout / 1000);
			EXPECT_FALSE(popUp.IsValid());
		}
		window.reset();
	}

	BWindow* Window() { return window->Window(); }

	// The window point of a list x in the header's middle row.
	BPoint HeaderPoint(float x)
	{
		Window()->Lock();
		BRect bounds = list->labelView->Bounds();
		BPoint point =
			list->labelView->ConvertToScreen(BPoint(x, (bounds.top + bounds.bottom) / 2));
		point = Window()->ConvertFromScreen(point);
		Window()->Unlock();
		return point;
	}

	BPoint LabelPoint(int32 column)
	{
		Window()->Lock();
		TBNColumn* c = list->ColumnAt(column);
		float x = (c->beginX + c->endX) / 2;
		Window()->Unlock();
		return HeaderPoint(x);
	}

	// A press and release of the secondary button there; the menu it opened.
	BPopUpMenu* OpenMenu(BPoint where)
	{
		list->opened = NULL;
		kit_testing::InjectMouse(Window(), where, B_SECONDARY_MOUSE_BUTTON);
		kit_testing::InjectMouse(Window(), where, 0);
		EXPECT_TRUE(window->Idle());
		BPopUpMenu* menu = list->opened;
		Window()->Lock();
		BWindow* popUp = menu != NULL ? menu->Window() : NULL;
		if (popUp != NULL)
			popUps.push_back(BMessenger(popUp));
		Window()->Unlock();
		if (popUp != NULL) {
			EXPECT_TRUE(kit_testing::WaitForIdle(popUp));
		}
		return menu;
	}

	// The labels of the menu's items, "-" for a separator, "[x]" marked, "(off)"
	// disabled.
	static std::vector<std::string> Items(BPopUpMenu* menu)
	{
		std::vector<std::string> items;
		for (int32 i = 0; i < menu->CountItems(); i++) {
			BMenuItem* item = menu->ItemAt(i);
			std::string text =
				item->Label() != NULL && item->Label()[0] != '\0' ? item->Label() : "-";
			if (item->IsMarked())
				text += " [x]";
			if (!item->IsEnabled() && text != "-")
				text += " (off)";
			items.push_back(text);
		}
		return items;
	}

	// Chooses the item with that label by a click in the menu's window, and waits
	// until the list has carried it out.
	void Choose(BPopUpMenu* menu, const char* label)
	{
		BMenuItem* item = menu->FindItem(label);
		ASSERT_NE(item, nullptr) << label;
		BWindow* menuWindow = menu->Window();
		ASSERT_NE(menuWindow, nullptr);
		// The menu fills its window from the window's left-top.
		BRect frame = menu->ItemFrame(menu->IndexOf(item));
		BPoint where((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
		// The pointer comes over the item, presses and lets go, as a hand does.
		for (uint32 buttons : {(uint32)0, (uint32)B_PRIMARY_MOUSE_BUTTON}) {
			kit_testing::InjectMouse(menuWindow, where, buttons);
			ASSERT_TRUE(kit_testing::WaitForIdle(menuWindow));
		}
		kit_testing::InjectMouse(menuWindow, where, 0);
		// The item's message comes to the list after the menu has closed.
		bigtime_t deadline = system_time() + kCloseTimeout;
		while (menu->IsOpen() && system_time() < deadline)
			snooze(kCloseTimeout / 1000);
		ASSERT_FALSE(menu->IsOpen());
		ASSERT_TRUE(window->Idle());
	}

	// Black pixels (label text) in a column's label area of the header.
	int32 LabelInk(float left, float right)
	{
		EXPECT_TRUE(window->Idle());
		Window()->Lock();
		BRect bounds = list->labelView->Bounds();
		int32 ink = 0;
		for (float x = left + 2; x <= right - 2; x++) {
			for (float y = bounds.top + 2; y <= bounds.bottom - 2; y++) {
				if (harness::SameColor(make_color(0, 0, 0),
						harness::PixelIn(list->labelView, BPoint(x, y)))) {
					ink++;
				}
			}
		}
		Window()->Unlock();
		return ink;
	}

	bool Locked(std::function<bool()> check)
	{
		Window()->Lock();
		bool result = check();
		Window()->Unlock();
		return result;
	}

	MenuTabulon* list = NULL;
	BetterScrollView* container = NULL;
	std::unique_ptr<harness::ShownWindow> window;
	std::vector<BMessenger> popUps; // the menus' windows, to wait for their end
};

TEST_F(HeaderMenuTest, ListsTheLabelledColumnsInDisplayOrderThenTheFits)
{
	Window()->Lock();
	const int32 order[] = {kExpander, kIcon, kKind, kName, kSize};
	ASSERT_TRUE(list->SetDisplayOrder(order));
	list->ColumnAt(kSize)->SetShown(false);
	Window()->Unlock();

	BPopUpMenu* menu = OpenMenu(LabelPoint(kName));

	ASSERT_NE(menu, nullptr);
	EXPECT_TRUE(menu->IsOpen());
	EXPECT_EQ(Items(menu),
		(std::vector<std::string> {"Kind [x]", "Name [x]", "Size", "-", "Fit column",
			"Fit all columns", "Reset columns"}));
	menu->Close();
}

TEST_F(HeaderMenuTest, TheRightButtonStartsNoDragAndNoSort)
{
	BPopUpMenu* menu = OpenMenu(LabelPoint(kName));
	ASSERT_NE(menu, nullptr);
	EXPECT_TRUE(Locked([this] {
		return list->labelView->pressedColumn == NULL && list->sortKeys.IsEmpty();
	}));
	EXPECT_EQ(list->sortingChanged, 0);
	menu->Close();
}

TEST_F(HeaderMenuTest, HidesAndShowsAColumn)
{
	float left, right;
	Window()->Lock();
	left = list->ColumnAt(kSize)->beginX;
	right = list->ColumnAt(kSize)->endX;
	Window()->Unlock();
	ASSERT_GT(LabelInk(left, right), 0);

	Choose(OpenMenu(LabelPoint(kName)), "Size");

	EXPECT_TRUE(Locked(
		[this] { return !list->ColumnAt(kSize)->IsShown() && list->CheckInvariants(); }));
	// Kind now stands where Size was.
	EXPECT_TRUE(Locked([this, left] { return list->ColumnAt(kKind)->beginX == left; }));

	Choose(OpenMenu(LabelPoint(kName)), "Size");

	EXPECT_TRUE(Locked([this, left] {
		return list->ColumnAt(kSize)->IsShown() && list->ColumnAt(kSize)->beginX == left
			&& list->CheckInvariants();
	}));
	EXPECT_GT(LabelInk(left, right), 0);
}

TEST_F(HeaderMenuTest, TheLastShownColumnCannotBeHidden)
{
	Window()->Lock();
	list->ColumnAt(kSize)->SetShown(false);
	list->ColumnAt(kKind)->SetShown(false);
	Window()->Unlock();

	BPopUpMenu* menu = OpenMenu(LabelPoint(kName));
	ASSERT_NE(menu, nullptr);
	EXPECT_EQ(Items(menu)[0], "Name [x] (off)");
	// Its message, had it come, would not hide the column either.
	BMessage hide(*menu->FindItem("Name")->Message());
	menu->Close();
	Window()->PostMessage(&hide, list);
	ASSERT_TRUE(window->Idle());

	EXPECT_TRUE(Locked([this] { return list->ColumnAt(kName)->IsShown(); }));
}

TEST_F(HeaderMenuTest, FitsTheColumnUnderThePressToItsLabel)
{
	Window()->Lock();
	list->ColumnAt(kName)->SetWidth(25);
	list->ColumnAt(kKind)->SetWidth(25);
	Window()->Unlock();
	ASSERT_TRUE(Locked([this] {
		TBNColumn* name = list->ColumnAt(kName);
		return strcmp(name->truncatedLabel, name->label) != 0;
	}));

	Choose(OpenMenu(LabelPoint(kName)), "Fit column");

	EXPECT_TRUE(Locked([this] {
		TBNColumn* name = list->ColumnAt(kName);
		TBNColumn* kind = list->ColumnAt(kKind);
		return strcmp(name->truncatedLabel, name->label) == 0 && name->Width() < 100
			&& kind->Width() == 25 && list->CheckInvariants();
	}));
}

TEST_F(HeaderMenuTest, FitAllFitsEveryLabelledColumnAndLeavesTheFixedOnes)
{
	Window()->Lock();
	list->ColumnAt(kName)->SetWidth(25);
	list->ColumnAt(kKind)->SetWidth(200);
	Window()->Unlock();

	Choose(OpenMenu(HeaderPoint(480)), "Fit all columns");

	EXPECT_TRUE(Locked([this] {
		bool whole = true;
		for (int32 i = kName; i <= kKind; i++) {
			TBNColumn* column = list->ColumnAt(i);
			whole = whole && strcmp(column->truncatedLabel, column->label) == 0;
		}
		return whole && list->ColumnAt(kKind)->Width() < 200
			&& list->ColumnAt(kIcon)->Width() == 20 && list->CheckInvariants();
	}));
}

TEST_F(HeaderMenuTest, FitColumnIsOffRightOfTheColumns)
{
	BPopUpMenu* menu = OpenMenu(HeaderPoint(480));
	ASSERT_NE(menu, nullptr);
	EXPECT_FALSE(menu->FindItem("Fit column")->IsEnabled());
	menu->Close();
}

TEST_F(HeaderMenuTest, ResetPutsTheColumnsBackAsTheyWereMade)
{
	Window()->Lock();
	list->ColumnAt(kName)->SetWidth(150);
	list->ColumnAt(kKind)->SetShown(false);
	const int32 order[] = {kExpander, kIcon, kSize, kName, kKind};
	ASSERT_TRUE(list->SetDisplayOrder(order));
	Window()->Unlock();

	Choose(OpenMenu(LabelPoint(kSize)), "Reset columns");

	EXPECT_TRUE(Locked([this] {
		int32* order = list->DisplayOrder();
		bool inOrder = true;
		for (int32 p = 0; p < list->CountColumns(); p++)
			inOrder = inOrder && order[p] == p;
		delete[] order;
		return inOrder && list->ColumnAt(kName)->Width() == 100
			&& list->ColumnAt(kKind)->IsShown() && list->CheckInvariants();
	}));
}

TEST_F(HeaderMenuTest, AProgramAddsItsOwnItems)
{
	list->addOwnItem = true;
	BPopUpMenu* menu = OpenMenu(LabelPoint(kName));
	ASSERT_NE(menu, nullptr);
	EXPECT_EQ(Items(menu).back(), "Own item");
	menu->Close();
}

} // namespace
