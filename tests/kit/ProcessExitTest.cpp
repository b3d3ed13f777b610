// The program's end while windows are ending: a window asked to quit, or a
// pop-up menu closed, from another thread right before the program exits has
// ended before the program's own exit handlers run, and the exit races with
// nothing of it. Each case runs in a child process that exits as soon as the
// request is sent; the child's exit handler reports on stderr whether the window
// still existed then. Under ThreadSanitizer a race during the exit makes the
// child's status non-zero.
#include "FixedPlainFont.h"
#include "TestHarness.h"

#include <AppDefs.h>
#include <KitTesting.h>
#include <MenuItem.h>
#include <Message.h>
#include <Messenger.h>
#include <PopUpMenu.h>
#include <ToolTipWindow.h>
#include <View.h>
#include <Window.h>

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>

#include <ostream>
#include <thread>

namespace {

const char* const kEndedBeforeExit = "the window had ended before the exit";
const char* const kStillThereAtExit = "the window was still there at the exit";

// How long the views of an ending window take to leave it: far longer than the
// exit takes to reach the program's exit handlers, so that an exit that does not
// wait for the window finds it still there.
const bigtime_t kLeavingTime = 100000;

// The window whose end the child's exit handler reports on.
BMessenger sWatchedWindow;

// A view, and a menu, slow to leave their window.
class SlowToLeaveView : public BView {
public:
	SlowToLeaveView()
		: BView(BRect(0, 0, 9, 9), "slow to leave", B_FOLLOW_NONE, 0)
	{
	}

	void DetachedFromWindow() override { snooze(kLeavingTime); }
};

class SlowToLeaveMenu : public BPopUpMenu {
public:
	explicit SlowToLeaveMenu(const char* name)
		: BPopUpMenu(name)
	{
	}

	void DetachedFromWindow() override { snooze(kLeavingTime); }
};

void
ReportWatchedWindow()
{
	fputs(sWatchedWindow.IsValid() ? kStillThereAtExit : kEndedBeforeExit, stderr);
	fputc('\n', stderr);
}

// The child's first step, before any window exists, so that its report comes
// after whatever the kit does at the exit.
void
WatchAtExit()
{
	atexit(ReportWatchedWindow);
}

// The window the pop-up menus open on, shown and idle.
BWindow*
ShownOwner()
{
	BWindow* owner = new BWindow(BRect(50, 50, 249, 249), "owner", B_TITLED_WINDOW, 0);
	owner->AddChild(
		new BView(BRect(10, 10, 189, 189), "owner view", B_FOLLOW_NONE, B_WILL_DRAW));
	owner->Show();
	kit_testing::WaitForIdle(owner);
	return owner;
}

// Opens a menu of two items on a shown owner and waits until its window is
// shown; gives the menu's window.
BMessenger
OpenMenu(BPopUpMenu* menu)
{
	menu->AddItem(new BMenuItem("Name", new BMessage('NAME')));
	menu->AddItem(new BMenuItem("Size", new BMessage('SIZE')));
	BWindow* owner = ShownOwner();
	owner->Lock();
	menu->Open(owner->ChildAt(0), BPoint(5, 5));
	BWindow* popUp = menu->Window();
	owner->Unlock();
	kit_testing::WaitForIdle(popUp);
	return BMessenger(popUp);
}

// Sends the window a quit request from a thread of its own, which has ended when
// this returns; gives the window, which may be gone by then.
BMessenger
AskToQuitFromAnotherThread(BWindow* window)
{
	BMessenger messenger(window);
	std::thread([messenger] { messenger.SendMessage(B_QUIT_REQUESTED); }).join();
	return messenger;
}

// Each start makes a window end from another thread, as late as a program can,
// and gives the window to watch.
struct EndingCase {
	const char* name;
	BMessenger (*start)();
};

void
PrintTo(const EndingCase& endingCase, std::ostream* stream)
{
	*stream << endingCase.name;
}

BMessenger
CloseKeptMenu()
{
	// The caller keeps the menu, which leaves its window on closing.
	BPopUpMenu* menu = new SlowToLeaveMenu("kept");
	BMessenger popUp = OpenMenu(menu);
	std::thread([menu] { menu->Close(); }).join();
	return popUp;
}

BMessenger
CloseAutoDestructingMenu()
{
	// The menu goes with its window.
	BPopUpMenu* menu = new SlowToLeaveMenu("auto-destructing");
	menu->SetAsyncAutoDestruct(true);
	BMessenger popUp = OpenMenu(menu);
	std::thread([menu] { menu->Close(); }).join();
	return popUp;
}

BMessenger
QuitShownWindow()
{
	BWindow* window =
		new BWindow(BRect(10, 10, 109, 109), "ordinary", B_TITLED_WINDOW, 0);
	window->AddChild(new SlowToLeaveView);
	window->Show();
	kit_testing::WaitForIdle(window);
	return AskToQuitFromAnotherThread(window);
}

BMessenger
QuitShownToolTip()
{
	BToolTipWindow* tip = new BToolTipWindow("tip");
	tip->Lock();
	tip->AddChild(new SlowToLeaveView);
	tip->Unlock();
	tip->ShowAt(BPoint(30, 30));
	kit_testing::WaitForIdle(tip);
	return AskToQuitFromAnotherThread(tip);
}

class ProcessExitTest : public testing::TestWithParam<EndingCase> {
protected:
	void SetUp() override
	{
		// The test program has threads of its own: the child starts afresh.
		GTEST_FLAG_SET(death_test_style, "threadsafe");
	}
};

TEST_P(ProcessExitTest, TheEndingWindowHasEndedBeforeTheProgramsExitHandlersRun)
{
	EXPECT_EXIT(
		{
			WatchAtExit();
			harness::FixedPlainFont font;
			sWatchedWindow = GetParam().start();
			exit(EXIT_SUCCESS);
		},
		testing::ExitedWithCode(EXIT_SUCCESS), kEndedBeforeExit);
}

INSTANTIATE_TEST_SUITE_P(WindowsEndingFromAnotherThread, ProcessExitTest,
	testing::Values(EndingCase {"KeptPopUpMenuClosed", CloseKeptMenu},
		EndingCase {"AutoDestructingPopUpMenuClosed", CloseAutoDestructingMenu},
		EndingCase {"OrdinaryWindowAskedToQuit", QuitShownWindow},
		EndingCase {"ToolTipAskedToQuit", QuitShownToolTip}),
	harness::CaseName());

// A window that refuses to quit stays: the exit waits only until the request
// has been answered, and goes on with the window still there.
class RefusingWindow : public BWindow {
public:
	RefusingWindow()
		: BWindow(BRect(10, 10, 109, 109), "refusing", B_TITLED_WINDOW, 0)
	{
	}

	bool QuitRequested() override { return false; }
};

TEST(ProcessExitRefusalTest, AWindowThatRefusesToQuitDoesNotHoldTheExitUp)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			WatchAtExit();
			BWindow* window = new RefusingWindow;
			window->Show();
			kit_testing::WaitForIdle(window);
			sWatchedWindow = AskToQuitFromAnotherThread(window);
			exit(EXIT_SUCCESS);
		},
		testing::ExitedWithCode(EXIT_SUCCESS), kStillThereAtExit);
}

} // namespace
