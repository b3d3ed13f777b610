// The application: Run in the calling thread, ReadyToRun first, quitting through
// QuitRequested (which asks every window), and be_app.
#include <Application.h>
#include <Window.h>

#include <AppDefs.h>
#include <Message.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Records what the hooks see in atomics, because a test's second thread may read them while Run is
// still going. quitWhenReady and allowQuit are the inputs, set before Run; the other fields are
// results.
class TestApplication : public BApplication {
public:
	TestApplication()
		: BApplication("application/x-vnd.kit-test")
	{
	}

	void ReadyToRun() override
	{
		readyThread = find_thread(NULL);
		readyLocked = IsLocked();
		// PINGs may already be queued by now; this only says that none has been dispatched.
		readyBeforeMessages = received.load() == 0;
		if (quitWhenReady)
			Quit();
	}

	void MessageReceived(BMessage* message) override
	{
		if (message->what == 'PING') {
			received++;
			receivedThread = find_thread(NULL);
		} else
			BApplication::MessageReceived(message);
	}

	bool QuitRequested() override
	{
		// Counted before the decision, so that a refused request is counted too.
		quitRequests++;
		if (!allowQuit.load())
			return false;
		return BApplication::QuitRequested();
	}

	std::atomic<thread_id> readyThread {0};
	std::atomic<bool> readyLocked {false};
	std::atomic<bool> readyBeforeMessages {false};
	std::atomic<bool> quitWhenReady {false};
	std::atomic<int> received {0};
	std::atomic<thread_id> receivedThread {0};
	std::atomic<int> quitRequests {0};
	std::atomic<bool> allowQuit {true};
};

// Answers quit requests as agrees says. The deletion counter is reached through a pointer because
// it has to outlive the window.
class AgreeingWindow : public BWindow {
public:
	AgreeingWindow(bool agrees, std::atomic<int>* deleted)
		: BWindow(BRect(10, 10, 109, 109), "test window", B_TITLED_WINDOW, 0),
		  agrees(agrees),
		  fDeleted(deleted)
	{
	}
	~AgreeingWindow() override { (*fDeleted)++; }

	bool QuitRequested() override
	{
		asked++;
		return agrees.load();
	}

	std::atomic<bool> agrees;
	std::atomic<int> asked {0};

private:
	std::atomic<int>* fDeleted;
};

TEST(ApplicationTest, RunsInTheCallingThreadAfterReadyToRun)
{
	// Made on the heap so that be_app and be_app_messenger can be checked after the application is
	// deleted.
	TestApplication* app = new TestApplication;
	EXPECT_EQ(app, be_app);
	EXPECT_STREQ("application/x-vnd.kit-test", app->Signature());
	EXPECT_TRUE(be_app_messenger.IsValid());

	// Another thread messages the application and then asks it to quit.
	std::thread other([] {
		for (int i = 0; i < 3; i++)
			be_app_messenger.SendMessage('PING');
		// Queued behind the three PINGs, so all of them have been dispatched before Run returns.
		be_app_messenger.SendMessage(B_QUIT_REQUESTED);
	});
	thread_id self = find_thread(NULL);
	EXPECT_EQ(self, app->Run());
	other.join();

	EXPECT_EQ(self, app->readyThread.load());
	EXPECT_TRUE(app->readyLocked.load());
	EXPECT_TRUE(app->readyBeforeMessages.load());
	EXPECT_EQ(3, app->received.load());
	EXPECT_EQ(self, app->receivedThread.load());
	// The loop has ended but the object still exists; both ways of sending must report the closed
	// port.
	EXPECT_EQ(B_BAD_PORT_ID, app->PostMessage('LATE'));
	EXPECT_EQ(B_BAD_PORT_ID, be_app_messenger.SendMessage('LATE'));

	delete app;
	EXPECT_EQ(NULL, be_app);
	EXPECT_FALSE(be_app_messenger.IsValid());
}

TEST(ApplicationTest, QuitInReadyToRunEndsRunAtOnce)
{
	TestApplication app;
	app.quitWhenReady = true;
	app.Run();
	EXPECT_EQ(find_thread(NULL), app.readyThread.load());
}

TEST(ApplicationTest, RefusedQuitRequestKeepsRunningAndQuitFromAnotherThreadWaits)
{
	TestApplication app;
	// With requests refused, only the direct Quit from the other thread can end Run.
	app.allowQuit = false;
	std::atomic<bool> quitReturned(false);
	std::thread other([&] {
		be_app_messenger.SendMessage(B_QUIT_REQUESTED);
		be_app_messenger.SendMessage('PING');
		// The PING was sent after the quit request, so its arrival shows that the request has
		// already been handled and refused.
		while (app.received.load() == 0)
			snooze(1000);
		// Asks from outside: returns once the loop has ended.
		if (app.Lock()) {
			app.Quit();
			quitReturned = true;
		}
	});
	app.Run();
	other.join();
	EXPECT_TRUE(quitReturned.load());
	EXPECT_EQ(1, app.quitRequests.load());
	EXPECT_EQ(1, app.received.load());
}

TEST(ApplicationTest, DefaultQuitRequestedAsksEveryWindow)
{
	TestApplication app;
	std::atomic<int> deleted(0);
	AgreeingWindow* agreeing = new AgreeingWindow(true, &deleted);
	AgreeingWindow* refusing = new AgreeingWindow(false, &deleted);
	// Showing runs the window, which gives up the constructor's lock; the window
	// that is never shown is unlocked by hand.
	agreeing->Show();
	refusing->Unlock();
	EXPECT_EQ(2, app.CountWindows());

	std::atomic<int> stage(0);
	std::thread other([&] {
		be_app_messenger.SendMessage(B_QUIT_REQUESTED);
		// The refusing window keeps the application running.
		while (deleted.load() < 1)
			snooze(1000);
		// Reached only after the agreeing window is deleted. Run returning with stage at 1 shows
		// that the first request did not end the application.
		stage = 1;
		refusing->Lock();
		refusing->agrees = true;
		refusing->Unlock();
		be_app_messenger.SendMessage(B_QUIT_REQUESTED);
	});
	app.Run();
	other.join();
	EXPECT_EQ(1, stage.load());
	// One window went with the first request, the other after the second, when agrees had become
	// true.
	EXPECT_EQ(2, deleted.load());
	EXPECT_EQ(0, app.CountWindows());
}

} // namespace
