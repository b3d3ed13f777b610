// Pop-up menus on the headless display, with real pixels and injected input: the
// menu opens at the point in a pop-up window of its own, draws its items, keys and
// the pointer move the highlight, Return and a release choose, Escape and a press
// outside close without choosing, and disabled items and separators are skipped.
#include "FixedPlainFont.h"
#include "TestHarness.h"

#include <Handler.h>
#include <InterfaceDefs.h>
#include <KitTesting.h>
#include <Looper.h>
#include <Message.h>
#include <Messenger.h>
#include <MenuItem.h>
#include <PopUpMenu.h>
#include <View.h>
#include <Window.h>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {

using harness::FixedPlainFont;
using harness::IsColor;

const bigtime_t kTimeout = 5000000;

// The what codes of the menu's items.
const uint32 kName = 'NAME';
const uint32 kSize = 'SIZE';
const uint32 kKind = 'KIND';
const uint32 kDate = 'DATE';

// Indices of the items in the test menu: Name (marked), Size, a separator, Kind
// (disabled), Date.
enum { kNameIndex, kSizeIndex, kSeparatorIndex, kKindIndex, kDateIndex };

// With the fixed test font an item is 14 + 2 * 2 = 18 pixels high and a separator
// 7; the longest label, 4 characters, makes the menu 18 + 24 + 10 + 2 = 54 pixels
// wide and 4 * 18 + 7 + 2 = 81 high.
const float kMenuWidth = 54;
const float kMenuHeight = 81;

// What a window or looper received, for the test to wait on.
class Log {
public:
	void Add(const BMessage& message)
	{
		std::lock_guard<std::mutex> guard(fLock);
		fMessages.push_back(message);
		fChanged.notify_all();
	}

	bool WaitForCount(size_t count)
	{
		std::unique_lock<std::mutex> guard(fLock);
		return fChanged.wait_for(guard, std::chrono::microseconds(kTimeout),
			[&] { return fMessages.size() >= count; });
	}

	std::vector<BMessage> Messages()
	{
		std::lock_guard<std::mutex> guard(fLock);
		return fMessages;
	}

private:
	std::mutex fLock;
	std::condition_variable fChanged;
	std::vector<BMessage> fMessages;
};

// The owner window records the item messages it receives (the default target),
// each with "menu open": whether the menu was still open then.
class OwnerWindow : public BWindow {
public:
	OwnerWindow(Log* log)
		: BWindow(BRect(50, 50, 249, 249), "owner", B_TITLED_WINDOW, 0),
		  fLog(log)
	{
	}

	virtual void MessageReceived(BMessage* message)
	{
		if (message->what != kName && message->what != kSize && message->what != kKind
			&& message->what != kDate) {
			BWindow::MessageReceived(message);
			return;
		}
		BMessage copy(*message);
		BPopUpMenu* open = menu.load();
		copy.AddBool("menu open", open != NULL && open->IsOpen());
		fLog->Add(copy);
	}

	std::atomic<BPopUpMenu*> menu {NULL};

private:
	Log* fLog;
};

// A target of its own for the items.
class TargetLooper : public BLooper {
public:
	TargetLooper(Log* log)
		: BLooper("target"),
		  fLog(log)
	{
	}

	virtual void MessageReceived(BMessage* message) { fLog->Add(*message); }

private:
	Log* fLog;
};

// The view the menu opens on; it counts the presses and releases it gets, and
// with `openOnPress` opens the menu at the press, as a header would.
class OwnerView : public BView {
public:
	OwnerView()
		: BView(BRect(10, 20, 189, 179), "owner view", B_FOLLOW_NONE, B_WILL_DRAW)
	{
	}

	virtual void MouseDown(BPoint where)
	{
		downs++;
		if (menuToOpen != NULL)
			menuToOpen->Open(this, where);
	}

	virtual void MouseUp(BPoint) { ups++; }
	virtual void KeyDown(const char*, int32) { keys++; }

	std::atomic<int32> downs {0};
	std::atomic<int32> ups {0};
	std::atomic<int32> keys {0};
	BPopUpMenu* menuToOpen = NULL;
};

// An item that says when it is deleted.
class WatchedItem : public BMenuItem {
public:
	WatchedItem(const char* label, BMessage* message, std::atomic<bool>* deleted)
		: BMenuItem(label, message),
		  fDeleted(deleted)
	{
	}

	virtual ~WatchedItem() { *fDeleted = true; }

private:
	std::atomic<bool>* fDeleted;
};

BPopUpMenu*
TestMenu()
{
	BPopUpMenu* menu = new BPopUpMenu("columns");
	menu->AddItem(new BMenuItem("Name", new BMessage(kName)));
	menu->AddItem(new BMenuItem("Size", new BMessage(kSize)));
	menu->AddSeparatorItem();
	menu->AddItem(new BMenuItem("Kind", new BMessage(kKind)));
	menu->AddItem(new BMenuItem("Date", new BMessage(kDate)));
	menu->ItemAt(kNameIndex)->SetMarked(true);
	menu->ItemAt(kKindIndex)->SetEnabled(false);
	return menu;
}

class PopUpMenuTest : public testing::Test {
protected:
	PopUpMenuTest()
		: fOwner(new OwnerWindow(&fOwnerLog)),
		  fView(new OwnerView()),
		  fMenu(TestMenu())
	{
		fOwner->AddChild(fView);
		fOwner->menu = fMenu;
		fView->MakeFocus(true);
		fOwner->Show();
		EXPECT_TRUE(kit_testing::WaitForIdle(fOwner));
	}

	~PopUpMenuTest()
	{
		// Deleting an open menu closes it.
		fOwner->Lock();
		fOwner->menu = NULL;
		delete fMenu;
		fOwner->Quit();
		kit_testing::SetModifiers(0);
		// A menu that closed by itself ends its window soon after: no window may
		// outlive the test.
		for (bigtime_t waited = 0; fPopUpWindow.IsValid() && waited < kTimeout;
			 waited += 1000)
			snooze(1000);
		EXPECT_FALSE(fPopUpWindow.IsValid());
	}

	// Opens the menu at the point of the owner view and waits for it to be shown.
	void Open(BPoint where)
	{
		fOwner->Lock();
		ASSERT_EQ(B_OK, fMenu->Open(fView, where));
		fPopUp = fMenu->Window();
		fPopUpWindow = BMessenger(fPopUp);
		fOwner->Unlock();
		ASSERT_NE(nullptr, fPopUp);
		Idle();
	}

	// Waits until the owner and the open pop-up have handled everything; for
	// steps that leave the menu open, since a closed pop-up's window is gone.
	void Idle()
	{
		EXPECT_TRUE(kit_testing::WaitForIdle(fOwner));
		EXPECT_TRUE(kit_testing::WaitForIdle(fPopUp));
		EXPECT_TRUE(kit_testing::WaitForIdle(fOwner));
	}

	// A key typed into the owner window that leaves the menu open.
	void Key(char key)
	{
		KeyForOwnerOnly(key);
		Idle();
	}

	// A key after which only the owner is waited for: one that closes the menu,
	// or one typed while no menu is open.
	void KeyForOwnerOnly(char key)
	{
		const char bytes[2] = {key, '\0'};
		kit_testing::InjectKey(fOwner, bytes);
		EXPECT_TRUE(kit_testing::WaitForIdle(fOwner));
	}

	// A point of the menu's item in the pop-up window's coordinates.
	BPoint InItem(int32 index)
	{
		BRect frame = fMenu->ItemFrame(index);
		return BPoint(frame.left + 30, (frame.top + frame.bottom) / 2);
	}

	void WaitUntilClosed()
	{
		for (bigtime_t waited = 0; fMenu->IsOpen() && waited < kTimeout; waited += 1000)
			snooze(1000);
		EXPECT_FALSE(fMenu->IsOpen());
		EXPECT_TRUE(kit_testing::WaitForIdle(fOwner));
	}

	FixedPlainFont fFont;
	Log fOwnerLog;
	OwnerWindow* fOwner;
	OwnerView* fView;
	BPopUpMenu* fMenu;
	BWindow* fPopUp = NULL;
	BMessenger fPopUpWindow; // the last pop-up's window, to wait for its end
};

TEST_F(PopUpMenuTest, OpensAtThePointInAPopUpWindowThatLeavesTheFocusAlone)
{
	Open(BPoint(5, 7));
	// The view's (5, 7) is the window's (15, 27) and the screen's (65, 77).
	EXPECT_EQ(BRect(65, 77, 65 + kMenuWidth - 1, 77 + kMenuHeight - 1),
		fMenu->MenuFrame());
	EXPECT_EQ(fMenu->MenuFrame(), fPopUp->Frame());
	EXPECT_EQ(B_POP_UP_MENU_WINDOW, fPopUp->Type());
	EXPECT_FALSE(fPopUp->IsActive());
	EXPECT_TRUE(fOwner->IsActive());
	EXPECT_EQ(-1, fMenu->HighlightedIndex());
}

TEST_F(PopUpMenuTest, NearTheScreensEdgesTheMenuOpensWhollyOnIt)
{
	const BRect screen = BWindow::ScreenFrame();
	// The view's (0, 0) is the screen's (60, 70).
	struct EdgeCase {
		const char* name;
		BPoint where; // in the screen's coordinates
		BPoint leftTop;
	};
	const EdgeCase cases[] = {
		{"near the bottom-right corner: above and left of the point",
			BPoint(screen.right - 5, screen.bottom - 5),
			BPoint(screen.right - 5 - kMenuWidth + 1,
				screen.bottom - 5 - kMenuHeight + 1)},
		{"near the right edge: left of the point", BPoint(screen.right - 20, 300),
			BPoint(screen.right - 20 - kMenuWidth + 1, 300)},
		{"near the bottom edge: above the point", BPoint(300, screen.bottom),
			BPoint(300, screen.bottom - kMenuHeight + 1)},
	};
	for (const EdgeCase& test : cases) {
		SCOPED_TRACE(test.name);
		Open(test.where - BPoint(60, 70));
		EXPECT_EQ(test.leftTop, fMenu->MenuFrame().LeftTop());
		EXPECT_EQ(fMenu->MenuFrame(), fPopUp->Frame());
		EXPECT_TRUE(screen.Contains(fMenu->MenuFrame()));
		KeyForOwnerOnly(B_ESCAPE);
		WaitUntilClosed();
	}
}

TEST_F(PopUpMenuTest, AMenuTallerThanTheScreenIsCutToItAndScrolls)
{
	// Sixty items of 18 pixels do not fit on the 800 rows of the headless screen.
	const int32 kTallItems = 60;
	delete fMenu;
	fMenu = new BPopUpMenu("tall");
	fOwner->menu = fMenu;
	for (int32 i = 0; i < kTallItems; i++) {
		BMessage* message = new BMessage(kName);
		fMenu->AddItem(new BMenuItem(("Item " + std::to_string(i)).c_str(), message));
	}
	const BRect screen = BWindow::ScreenFrame();
	Open(BPoint(5, 7));
	EXPECT_EQ(screen.top, fMenu->MenuFrame().top);
	EXPECT_EQ(screen.Height(), fMenu->MenuFrame().Height());

	// Whether a band of rows of the menu holds black pixels: an arrow that can
	// scroll is drawn in black, one at its end in grey.
	auto blackIn = [this](float top, float bottom) {
		const rgb_color black = {0, 0, 0, 255};
		fPopUp->Lock();
		bool found = false;
		for (float y = top; y <= bottom && !found; y++) {
			for (float x = 1; x < kMenuWidth && !found; x++) {
				found = IsColor(kit_testing::PixelAt(fPopUp, int32(x), int32(y)),
					black.red, black.green, black.blue);
			}
		}
		fPopUp->Unlock();
		return found;
	};
	auto scroll = [this]() {
		fPopUp->Lock();
		const float value = fMenu->ItemsScroll();
		fPopUp->Unlock();
		return value;
	};
	const float bottom = fMenu->MenuFrame().Height();
	const float arrow = BPopUpMenu::kScrollArrowHeight;
	EXPECT_FALSE(blackIn(1, arrow)) << "the upper arrow at the top";
	EXPECT_TRUE(blackIn(bottom - arrow, bottom - 1)) << "the lower arrow";

	// The keys scroll the highlighted item into view, between the arrows.
	for (int32 i = 0; i < 50; i++)
		Key(B_DOWN_ARROW);
	EXPECT_EQ(49, fMenu->HighlightedIndex());
	fPopUp->Lock();
	EXPECT_GT(fMenu->ItemsScroll(), 0);
	EXPECT_TRUE(fMenu->ItemsArea().Contains(fMenu->ItemFrame(49)));
	fPopUp->Unlock();
	EXPECT_TRUE(blackIn(1, arrow)) << "the upper arrow can scroll now";

	// A notch of the wheel up scrolls one item back.
	const float before = scroll();
	kit_testing::InjectWheel(fPopUp, 0, -1);
	Idle();
	EXPECT_EQ(before - 18, scroll());

	// The pointer resting on the lower arrow scrolls to the end, and the last
	// item shows above the arrow.
	kit_testing::InjectMouse(fPopUp, BPoint(20, bottom - 3), 0);
	for (bigtime_t waited = 0; scroll() < before + 2 * 18 && waited < kTimeout;
		 waited += 1000)
		snooze(1000);
	Idle();
	fPopUp->Lock();
	const float most = fMenu->ItemFrame(kTallItems - 1).bottom - fMenu->ItemsArea().bottom
		+ fMenu->ItemsScroll();
	fPopUp->Unlock();
	for (bigtime_t waited = 0; scroll() < most && waited < kTimeout; waited += 1000)
		snooze(1000);
	EXPECT_EQ(most, scroll());
	EXPECT_FALSE(blackIn(bottom - arrow, bottom - 1)) << "the lower arrow at the end";

	// An item shown between the arrows is chosen by a click: the one drawn under
	// the pointer, scrolled as it is.
	const BPoint middle(20, float(int32(bottom / 2)));
	kit_testing::InjectMouse(fPopUp, middle, 0);
	Idle();
	int32 under = -1;
	fPopUp->Lock();
	for (int32 i = 0; i < kTallItems; i++) {
		if (fMenu->ItemFrame(i).Contains(middle))
			under = i;
	}
	fPopUp->Unlock();
	EXPECT_GT(under, kTallItems / 2);
	EXPECT_EQ(under, fMenu->HighlightedIndex());
	kit_testing::InjectMouse(fPopUp, middle, B_PRIMARY_MOUSE_BUTTON);
	kit_testing::InjectMouse(fPopUp, middle, 0);
	WaitUntilClosed();
	ASSERT_TRUE(fOwnerLog.WaitForCount(1));
	int32 index = -1;
	EXPECT_EQ(B_OK, fOwnerLog.Messages()[0].FindInt32("index", &index));
	EXPECT_EQ(under, index);
}

TEST_F(PopUpMenuTest, DrawsTheItemsWithTheirMarksAndStates)
{
	Open(BPoint(5, 7));
	const rgb_color background = {216, 216, 216, 255};
	const rgb_color border = {152, 152, 152, 255};
	const rgb_color black = {0, 0, 0, 255};
	const rgb_color disabled = {127, 127, 127, 255};
	// Items start below the frame at 1, 19, 37 (the separator, 7 high), 44 and 62;
	// labels at x 19, their blocks 10 rows above the baseline, 12 below the top.
	harness::ExpectPixels(fPopUp,
		{
			{0, 0, border},
			{53, 80, border},
			{3, 3, background},
			// The check mark of Name: its corner at (1 + 8, 10 + 3).
			{9, 13, black},
			{9, 13 + 18, background},
			// "Name" and "Size" in black.
			{21, 8, black},
			{21, 8 + 18, black},
			// The separator's line across its middle row, short of the edges.
			{20, 40, border},
			{2, 40, background},
			{20, 39, background},
			// "Kind" in grey, "Date" in black.
			{21, 44 + 7, disabled},
			{21, 62 + 7, black},
			// Past the labels' four characters.
			{19 + 24 + 2, 8, background},
		});
}

TEST_F(PopUpMenuTest, KeysMoveTheHighlightOverTheItemsThatCanBeChosen)
{
	Open(BPoint(5, 7));
	struct Step {
		char key;
		int32 highlighted;
	};
	const Step steps[] = {
		{B_DOWN_ARROW, kNameIndex},
		{B_DOWN_ARROW, kSizeIndex},
		// The separator and the disabled Kind are skipped.
		{B_DOWN_ARROW, kDateIndex},
		// The last stays.
		{B_DOWN_ARROW, kDateIndex},
		{B_UP_ARROW, kSizeIndex},
		{B_UP_ARROW, kNameIndex},
		{B_UP_ARROW, kNameIndex},
	};
	for (const Step& step : steps) {
		Key(step.key);
		EXPECT_EQ(step.highlighted, fMenu->HighlightedIndex());
	}
	// The owner's focus view got none of them.
	EXPECT_EQ(0, fView->keys.load());
	// Name's band is highlighted, Size's is not.
	EXPECT_TRUE(IsColor(kit_testing::PixelAt(fPopUp, 50, 3), 178, 178, 178));
	EXPECT_TRUE(IsColor(kit_testing::PixelAt(fPopUp, 50, 21), 216, 216, 216));
}

TEST_F(PopUpMenuTest, ReturnChoosesAndSendsTheItemsMessageToTheOwnerWindow)
{
	Open(BPoint(5, 7));
	Key(B_DOWN_ARROW);
	Key(B_DOWN_ARROW);
	KeyForOwnerOnly(B_RETURN);
	ASSERT_TRUE(fOwnerLog.WaitForCount(1));
	WaitUntilClosed();
	std::vector<BMessage> chosen = fOwnerLog.Messages();
	ASSERT_EQ(1u, chosen.size());
	EXPECT_EQ(kSize, chosen[0].what);
	int32 index = -1;
	EXPECT_EQ(B_OK, chosen[0].FindInt32("index", &index));
	EXPECT_EQ(kSizeIndex, index);
	EXPECT_TRUE(chosen[0].HasName("when"));
	bool menuOpen = true;
	EXPECT_EQ(B_OK, chosen[0].FindBool("menu open", &menuOpen));
	EXPECT_FALSE(menuOpen);

	// Closed, the menu takes no more keys: the owner's focus view does.
	KeyForOwnerOnly(B_DOWN_ARROW);
	EXPECT_EQ(1, fView->keys.load());
}

TEST_F(PopUpMenuTest, TheItemsTargetAndTheMenusTargetComeBeforeTheOwner)
{
	Log itemLog, menuLog;
	TargetLooper* itemTarget = new TargetLooper(&itemLog);
	TargetLooper* menuTarget = new TargetLooper(&menuLog);
	itemTarget->Run();
	menuTarget->Run();
	ASSERT_EQ(B_OK, fMenu->ItemAt(kDateIndex)->SetTarget(itemTarget));
	ASSERT_EQ(B_OK, fMenu->SetTargetForItems(menuTarget));
	// A handler in no looper reaches nobody and changes nothing.
	BHandler loose("loose");
	EXPECT_EQ(B_BAD_HANDLER, fMenu->ItemAt(kDateIndex)->SetTarget(&loose));
	EXPECT_EQ(B_BAD_HANDLER, fMenu->SetTargetForItems(&loose));

	Open(BPoint(5, 7));
	Key(B_DOWN_ARROW);
	KeyForOwnerOnly(B_RETURN);
	ASSERT_TRUE(menuLog.WaitForCount(1));
	WaitUntilClosed();
	Open(BPoint(5, 7));
	Key(B_UP_ARROW);
	KeyForOwnerOnly(B_RETURN);
	ASSERT_TRUE(itemLog.WaitForCount(1));
	WaitUntilClosed();

	EXPECT_EQ(kName, menuLog.Messages()[0].what);
	EXPECT_EQ(kDate, itemLog.Messages()[0].what);
	EXPECT_TRUE(fOwnerLog.Messages().empty());
	for (BLooper* looper : {(BLooper*)itemTarget, (BLooper*)menuTarget}) {
		looper->Lock();
		looper->Quit();
	}
}

TEST_F(PopUpMenuTest, EscapeClosesWithoutChoosing)
{
	Open(BPoint(5, 7));
	Key(B_DOWN_ARROW);
	KeyForOwnerOnly(B_ESCAPE);
	WaitUntilClosed();
	EXPECT_TRUE(fOwnerLog.Messages().empty());
}

TEST_F(PopUpMenuTest, APressOutsideClosesWithoutChoosingAndGoesNoFurther)
{
	Open(BPoint(5, 7));
	Key(B_DOWN_ARROW);
	// Window (150, 150) lies in the owner view, well away from the menu.
	ASSERT_TRUE(harness::Click(fOwner, BPoint(150, 150)));
	WaitUntilClosed();
	EXPECT_TRUE(fOwnerLog.Messages().empty());
	EXPECT_EQ(0, fView->downs.load());

	// Closed, the menu leaves the next press to the view.
	ASSERT_TRUE(harness::Click(fOwner, BPoint(150, 150)));
	EXPECT_EQ(1, fView->downs.load());
}

TEST_F(PopUpMenuTest, TheItemUnderThePointerIsHighlightedAndAReleaseOnItChooses)
{
	Open(BPoint(5, 7));
	kit_testing::InjectMouse(fPopUp, InItem(kSizeIndex), 0);
	Idle();
	EXPECT_EQ(kSizeIndex, fMenu->HighlightedIndex());
	// Over the disabled item and the separator nothing is highlighted.
	kit_testing::InjectMouse(fPopUp, InItem(kKindIndex), 0);
	Idle();
	EXPECT_EQ(-1, fMenu->HighlightedIndex());

	kit_testing::InjectMouse(fPopUp, InItem(kDateIndex), B_PRIMARY_MOUSE_BUTTON);
	Idle();
	kit_testing::InjectMouse(fPopUp, InItem(kDateIndex), 0);
	ASSERT_TRUE(fOwnerLog.WaitForCount(1));
	WaitUntilClosed();
	EXPECT_EQ(kDate, fOwnerLog.Messages()[0].what);
}

TEST_F(PopUpMenuTest, DisabledItemsAndSeparatorsCannotBeChosen)
{
	Open(BPoint(5, 7));
	for (int32 index : {kKindIndex, kSeparatorIndex}) {
		kit_testing::InjectMouse(fPopUp, InItem(index), B_PRIMARY_MOUSE_BUTTON);
		Idle();
		kit_testing::InjectMouse(fPopUp, InItem(index), 0);
		Idle();
	}
	// Return with nothing highlighted chooses nothing either.
	Key(B_RETURN);
	EXPECT_TRUE(fMenu->IsOpen());
	EXPECT_TRUE(fOwnerLog.Messages().empty());
}

TEST_F(PopUpMenuTest, APressInTheOwnerDraggedOntoAnItemChoosesItOnRelease)
{
	fView->menuToOpen = fMenu;
	// The press at window (15, 27) opens the menu there, screen (65, 77).
	kit_testing::InjectMouse(fOwner, BPoint(15, 27), B_PRIMARY_MOUSE_BUTTON);
	EXPECT_TRUE(kit_testing::WaitForIdle(fOwner));
	ASSERT_TRUE(fMenu->IsOpen());
	fOwner->Lock();
	fPopUp = fMenu->Window();
	fPopUpWindow = BMessenger(fPopUp);
	fOwner->Unlock();
	EXPECT_EQ(BPoint(65, 77), fMenu->MenuFrame().LeftTop());

	// The pointer stays the owner's while the button is held.
	const BPoint onDate = InItem(kDateIndex) + BPoint(15, 27);
	kit_testing::InjectMouse(fOwner, onDate, B_PRIMARY_MOUSE_BUTTON);
	Idle();
	EXPECT_EQ(kDateIndex, fMenu->HighlightedIndex());
	kit_testing::InjectMouse(fOwner, onDate, 0);
	ASSERT_TRUE(fOwnerLog.WaitForCount(1));
	WaitUntilClosed();
	EXPECT_EQ(kDate, fOwnerLog.Messages()[0].what);
	// The view's press ended with the release.
	EXPECT_EQ(1, fView->downs.load());
	EXPECT_EQ(1, fView->ups.load());
}

TEST_F(PopUpMenuTest, AnAutoDestructingMenuDeletesItselfAndItsItemsWhenItCloses)
{
	std::atomic<bool> deleted(false);
	BPopUpMenu* menu = new BPopUpMenu("once");
	menu->AddItem(new WatchedItem("Only", new BMessage(kName), &deleted));
	menu->SetAsyncAutoDestruct(true);
	fOwner->Lock();
	ASSERT_EQ(B_OK, menu->Open(fView, BPoint(5, 7)));
	fPopUpWindow = BMessenger(menu->Window());
	fOwner->Unlock();
	KeyForOwnerOnly(B_ESCAPE);
	for (bigtime_t waited = 0; !deleted && waited < kTimeout; waited += 1000)
		snooze(1000);
	EXPECT_TRUE(deleted);
}

TEST_F(PopUpMenuTest, DeletingAnOpenMenuClosesIt)
{
	Open(BPoint(5, 7));
	fOwner->Lock();
	fOwner->menu = NULL;
	delete fMenu;
	fMenu = NULL;
	fOwner->Unlock();
	EXPECT_TRUE(kit_testing::WaitForIdle(fOwner));
	// The owner's keys and presses are its own again.
	kit_testing::InjectKey(fOwner, "x");
	ASSERT_TRUE(harness::Click(fOwner, BPoint(150, 150)));
	EXPECT_EQ(1, fView->keys.load());
	EXPECT_EQ(1, fView->downs.load());
}

TEST_F(PopUpMenuTest, AMenuWhoseWindowIsQuitByOthersClosesAndStaysTheCallers)
{
	// As the application quits every window at its end.
	Open(BPoint(5, 7));
	ASSERT_TRUE(fPopUp->Lock());
	fPopUp->Quit();
	EXPECT_FALSE(fMenu->IsOpen());
	EXPECT_TRUE(kit_testing::WaitForIdle(fOwner));
	KeyForOwnerOnly(B_DOWN_ARROW);
	EXPECT_EQ(1, fView->keys.load());
	// The menu is whole: it opens again with its items.
	Open(BPoint(5, 7));
	EXPECT_EQ(5, fMenu->CountItems());
	Key(B_DOWN_ARROW);
	EXPECT_EQ(kNameIndex, fMenu->HighlightedIndex());
}

TEST_F(PopUpMenuTest, OpeningTwiceOrOutsideAWindowFails)
{
	BView detached(BRect(0, 0, 10, 10), "detached", B_FOLLOW_NONE, 0);
	EXPECT_EQ(B_BAD_VALUE, fMenu->Open(&detached, BPoint(0, 0)));
	EXPECT_EQ(B_BAD_VALUE, fMenu->Open(NULL, BPoint(0, 0)));
	Open(BPoint(5, 7));
	fOwner->Lock();
	EXPECT_EQ(B_BUSY, fMenu->Open(fView, BPoint(0, 0)));
	fOwner->Unlock();
}

} // namespace
