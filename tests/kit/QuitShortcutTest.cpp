// The keyboard's quit through the real event path: Ctrl+Q and command+Q typed into
// any window ask the running application to quit, and the window's views never
// see them; every other key, Q with the option key among them, goes to the focus
// view as before.
#include <AppDefs.h>
#include <Application.h>
#include <InterfaceDefs.h>
#include <KitTesting.h>
#include <Message.h>
#include <View.h>
#include <Window.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

const uint32 kPing = 'PING';

// Counts the quit requests it refuses until told to agree, and the pings that
// tell the test everything sent before them has been handled.
class ShortcutApplication : public BApplication {
public:
	ShortcutApplication()
		: BApplication("application/x-vnd.kit-quit-shortcut-test")
	{
	}

	void MessageReceived(BMessage* message) override
	{
		if (message->what == kPing)
			pings++;
		else
			BApplication::MessageReceived(message);
	}

	bool QuitRequested() override
	{
		if (agree.load())
			return BApplication::QuitRequested();
		refused++;
		return false;
	}

	std::atomic<int> pings {0};
	std::atomic<int> refused {0};
	std::atomic<bool> agree {false};
};

// The keys the focus view is given.
class KeyView : public BView {
public:
	KeyView()
		: BView(BRect(0, 0, 99, 99), "keys", B_FOLLOW_ALL, 0)
	{
	}

	void KeyDown(const char* bytes, int32) override
	{
		std::lock_guard<std::mutex> guard(lock);
		keys.push_back(bytes);
	}

	std::vector<std::string> Keys()
	{
		std::lock_guard<std::mutex> guard(lock);
		return keys;
	}

	std::mutex lock;
	std::vector<std::string> keys;
};

struct ShortcutCase {
	const char* name;
	const char* bytes;
	uint32 modifiers;
	bool quits;
};

const ShortcutCase kCases[] = {
	{"Ctrl+Q", "q", B_CONTROL_KEY | B_LEFT_CONTROL_KEY, true},
	{"command+Q", "q", B_COMMAND_KEY | B_LEFT_COMMAND_KEY, true},
	{"Ctrl+Shift+Q", "Q", B_CONTROL_KEY | B_SHIFT_KEY, true},
	{"Q alone is typing", "q", 0, false},
	{"Shift+Q alone is typing", "Q", B_SHIFT_KEY, false},
	{"Ctrl+W is another shortcut", "w", B_CONTROL_KEY, false},
	{"Ctrl+Option+Q is not the quit", "q", B_CONTROL_KEY | B_OPTION_KEY, false},
};

TEST(QuitShortcutTest, CtrlQAndCommandQAskTheApplicationToQuit)
{
	ShortcutApplication app;
	BWindow* window = new BWindow(BRect(20, 20, 119, 119), "keys", B_TITLED_WINDOW, 0);
	KeyView* view = new KeyView();
	window->AddChild(view);
	view->MakeFocus(true);
	window->Show();

	std::thread driver([&] {
		for (const ShortcutCase& test : kCases) {
			SCOPED_TRACE(test.name);
			const int refusedBefore = app.refused.load();
			const size_t keysBefore = view->Keys().size();
			kit_testing::InjectKey(window, test.bytes, test.modifiers);
			EXPECT_TRUE(kit_testing::WaitForIdle(window));
			// The window's request, if any, went before the ping.
			const int pings = app.pings.load();
			be_app_messenger.SendMessage(kPing);
			while (app.pings.load() == pings)
				snooze(1000);
			EXPECT_EQ(test.quits ? refusedBefore + 1 : refusedBefore, app.refused.load());
			EXPECT_EQ(test.quits ? keysBefore : keysBefore + 1, view->Keys().size());
		}
		app.agree = true;
		be_app_messenger.SendMessage(B_QUIT_REQUESTED);
	});
	app.Run();
	driver.join();
	EXPECT_EQ(0, app.CountWindows());
}

} // namespace
