// The mouse watcher's message protocol, driven by the real thread: the pointer is
// set through injected input and a test view records what the watcher posts. The
// tests wait for the messages they expect rather than for time to pass; where the
// pointer must change between two samples, the test holds the window's lock, which
// keeps the watcher from sampling meanwhile.
#include "MouseWatcher.h"
#include "MouseWatcherClient.h"
#include "ShownWindow.h"

#include <InterfaceDefs.h>
#include <KitTesting.h>
#include <Message.h>
#include <OS.h>
#include <View.h>
#include <Window.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace {

struct Posted {
	uint32 what;
	BPoint where;
	int32 buttons;
	int32 modifiers;
	int32 serial; // -1 when the message carries none
};

// Outlives the view, so that a test can still look after the window is gone.
struct Recorder {
	std::mutex lock;
	std::condition_variable changed;
	std::vector<Posted> posted;

	void Add(const Posted& entry)
	{
		std::lock_guard<std::mutex> guard(lock);
		posted.push_back(entry);
		changed.notify_all();
	}

	// Waits until at least count messages have come; false if they do not.
	bool WaitFor(size_t count,
		std::chrono::milliseconds patience = std::chrono::seconds(10))
	{
		std::unique_lock<std::mutex> guard(lock);
		return changed.wait_for(guard, patience, [&] { return posted.size() >= count; });
	}

	// Waits until the last message came from the pointer at where.
	bool WaitForLastAt(BPoint where)
	{
		std::unique_lock<std::mutex> guard(lock);
		return changed.wait_for(guard, std::chrono::seconds(10),
			[&] { return !posted.empty() && posted.back().where == where; });
	}

	void Clear()
	{
		std::lock_guard<std::mutex> guard(lock);
		posted.clear();
	}

	std::vector<Posted> Copy()
	{
		std::lock_guard<std::mutex> guard(lock);
		return posted;
	}
};

// Records what the watcher posts and, as a press watcher's client, says which
// press is current.
class RecordingView : public BView, public MouseWatcherClient {
public:
	RecordingView(BRect frame, std::shared_ptr<Recorder> recorder)
		: BView(frame, "recorder", B_FOLLOW_NONE, B_WILL_DRAW),
		  recorder(recorder)
	{
	}

	virtual void MessageReceived(BMessage* message)
	{
		switch (message->what) {
			case MW_MOUSE_DOWN:
			case MW_MOUSE_MOVED:
			case MW_MOUSE_UP:
			{
				Posted entry = {message->what, BPoint(-100, -100), -1, -1, -1};
				message->FindPoint("where", &entry.where);
				message->FindInt32(kMouseWatcherSerialField, &entry.serial);
				message->FindInt32("buttons", &entry.buttons);
				message->FindInt32("modifiers", &entry.modifiers);
				recorder->Add(entry);
				break;
			}
			default:
				BView::MessageReceived(message);
		}
	}

	virtual bool IsCurrentPress(int32 serial) const { return serial == currentPress; }

	std::shared_ptr<Recorder> recorder;
	// Changed and read with the window locked.
	int32 currentPress = 0;
};

// The view lies at (50, 20) in the window, so view and window coordinates differ.
const BPoint kViewOrigin(50, 20);
const BRect kWindowFrame(0, 0, 299, 199);

class MouseWatcherTest : public ::testing::Test {
protected:
	virtual void SetUp()
	{
		kit_testing::SetModifiers(0);
		recorder = std::make_shared<Recorder>();
		view = new RecordingView(BRect(kViewOrigin.x, kViewOrigin.y, 249, 179), recorder);
		shown.reset(new harness::ShownWindow(view, kWindowFrame));
		window = shown->Window();
		ASSERT_TRUE(shown->Idle());
	}

	virtual void TearDown()
	{
		if (window != NULL) {
			kit_testing::InjectMouse(window, kViewOrigin, 0);
			Finish();
			shown.reset();
		}
		kit_testing::SetModifiers(0);
	}

	// The pointer at a point of the view.
	void Pointer(float x, float y, uint32 buttons)
	{
		kit_testing::InjectMouse(window, BPoint(kViewOrigin.x + x, kViewOrigin.y + y),
			buttons);
	}

	thread_id Start()
	{
		window->Lock();
		thread_id thread = StartMouseWatcher(view);
		window->Unlock();
		EXPECT_GE(thread, B_OK);
		watcher = thread;
		return thread;
	}

	// A watcher for a press at (x, y) of the view with the buttons given.
	thread_id StartPress(float x, float y, uint32 buttons, int32 serial)
	{
		window->Lock();
		view->currentPress = serial;
		MouseWatcherPress press = {BPoint(x, y), buttons, serial};
		thread_id thread = StartMouseWatcher(view, press);
		window->Unlock();
		EXPECT_GE(thread, B_OK);
		watcher = thread;
		return thread;
	}

	// The plain watcher's first sample only sets what later ones are compared
	// with, so a change made before it is never reported. Nudging the pointer upwards until a
	// move comes back tells that the watcher samples; the pointer then rests at
	// (x, y), which is also the watcher's last sample, and the record is empty.
	void Prime(float x, float y)
	{
		for (int32 nudge = 1;; nudge++) {
			Pointer(x, y - nudge, B_PRIMARY_MOUSE_BUTTON);
			if (recorder->WaitFor(1, std::chrono::milliseconds(kNudgePatience)))
				break;
		}
		// Messages come in the order of the samples, so after this one no other
		// is on its way.
		Pointer(x, y, B_PRIMARY_MOUSE_BUTTON);
		ASSERT_TRUE(recorder->WaitForLastAt(BPoint(x, y)));
		// A press held, even at the first sample, reports nothing but moves.
		for (const Posted& entry : recorder->Copy()) {
			EXPECT_EQ((uint32)MW_MOUSE_MOVED, entry.what);
			EXPECT_EQ(B_PRIMARY_MOUSE_BUTTON, entry.buttons);
		}
		recorder->Clear();
	}

	// Long enough for a couple of the watcher's samples.
	static constexpr int32 kNudgePatience = 120;

	// Waits for the watcher thread to end and its last message to be handled.
	void Finish()
	{
		if (watcher >= B_OK) {
			status_t result = B_ERROR;
			EXPECT_EQ(B_OK, wait_for_thread(watcher, &result));
			EXPECT_EQ(0, result);
			watcher = -1;
		}
		if (window != NULL) {
			ASSERT_TRUE(kit_testing::WaitForIdle(window));
		}
	}

	void ExpectPosted(const std::vector<Posted>& expected)
	{
		std::vector<Posted> posted = recorder->Copy();
		ASSERT_EQ(expected.size(), posted.size());
		for (size_t i = 0; i < expected.size(); i++) {
			SCOPED_TRACE("message " + std::to_string(i));
			EXPECT_EQ(expected[i].serial, posted[i].serial);
			EXPECT_EQ(expected[i].what, posted[i].what);
			EXPECT_EQ(expected[i].where, posted[i].where);
			EXPECT_EQ(expected[i].buttons, posted[i].buttons);
			EXPECT_EQ(expected[i].modifiers, posted[i].modifiers);
		}
	}

	std::shared_ptr<Recorder> recorder;
	std::unique_ptr<harness::ShownWindow> shown;
	BWindow* window = NULL;
	RecordingView* view = NULL;
	thread_id watcher = -1;
};

const int32 PRIMARY = B_PRIMARY_MOUSE_BUTTON;

TEST_F(MouseWatcherTest, ReleaseBeforeTheFirstTickPostsOneRelease)
{
	Pointer(10, 10, PRIMARY);
	Pointer(12, 11, 0);
	ASSERT_TRUE(kit_testing::WaitForIdle(window));
	Start();
	Finish();
	ExpectPosted({{MW_MOUSE_UP, BPoint(12, 11), 0, 0, -1}});
}

TEST_F(MouseWatcherTest, MovesArePostedInTheViewsCoordinates)
{
	Pointer(10, 10, PRIMARY);
	Start();
	EXPECT_EQ(watcher, find_thread("MouseWatcher"));
	Prime(10, 10);
	// Held still for a while: nothing is posted. The pause only gives the watcher
	// the chance to post wrongly; no outcome depends on its length.
	snooze(150000);
	EXPECT_TRUE(recorder->Copy().empty());

	Pointer(20, 10, PRIMARY);
	ASSERT_TRUE(recorder->WaitFor(1));
	Pointer(20, 30, PRIMARY);
	ASSERT_TRUE(recorder->WaitFor(2));
	Pointer(20, 30, 0);
	Finish();
	ExpectPosted({{MW_MOUSE_MOVED, BPoint(20, 10), PRIMARY, 0, -1},
		{MW_MOUSE_MOVED, BPoint(20, 30), PRIMARY, 0, -1},
		{MW_MOUSE_UP, BPoint(20, 30), 0, 0, -1}});
}

TEST_F(MouseWatcherTest, AwayAndBackBetweenTwoTicksPostsNothing)
{
	Pointer(10, 10, PRIMARY);
	Start();
	Prime(10, 10);
	Pointer(20, 10, PRIMARY);
	ASSERT_TRUE(recorder->WaitFor(1));

	// While the lock is held the watcher cannot sample.
	window->Lock();
	Pointer(80, 50, PRIMARY);
	Pointer(20, 10, PRIMARY);
	window->Unlock();

	Pointer(30, 10, PRIMARY);
	ASSERT_TRUE(recorder->WaitFor(2));
	Pointer(30, 10, 0);
	Finish();
	ExpectPosted({{MW_MOUSE_MOVED, BPoint(20, 10), PRIMARY, 0, -1},
		{MW_MOUSE_MOVED, BPoint(30, 10), PRIMARY, 0, -1},
		{MW_MOUSE_UP, BPoint(30, 10), 0, 0, -1}});
}

TEST_F(MouseWatcherTest, ButtonChangesPostDowns)
{
	const int32 BOTH = B_PRIMARY_MOUSE_BUTTON | B_SECONDARY_MOUSE_BUTTON;
	Pointer(10, 10, PRIMARY);
	Start();
	Prime(10, 10);
	Pointer(10, 10, BOTH);
	ASSERT_TRUE(recorder->WaitFor(1));
	Pointer(10, 10, PRIMARY);
	ASSERT_TRUE(recorder->WaitFor(2));
	// A move and a change of buttons in one sample report the buttons.
	window->Lock();
	Pointer(15, 10, BOTH);
	window->Unlock();
	ASSERT_TRUE(recorder->WaitFor(3));
	Pointer(15, 10, 0);
	Finish();
	ExpectPosted({{MW_MOUSE_DOWN, BPoint(10, 10), BOTH, 0, -1},
		{MW_MOUSE_DOWN, BPoint(10, 10), PRIMARY, 0, -1},
		{MW_MOUSE_DOWN, BPoint(15, 10), BOTH, 0, -1},
		{MW_MOUSE_UP, BPoint(15, 10), 0, 0, -1}});
}

TEST_F(MouseWatcherTest, ModifiersAreThoseOfThePostingTick)
{
	Pointer(10, 10, PRIMARY);
	Start();
	Prime(10, 10);
	window->Lock();
	kit_testing::SetModifiers(B_SHIFT_KEY);
	Pointer(20, 10, PRIMARY);
	window->Unlock();
	ASSERT_TRUE(recorder->WaitFor(1));

	window->Lock();
	kit_testing::SetModifiers(B_CONTROL_KEY);
	Pointer(20, 10, 0);
	window->Unlock();
	Finish();
	ExpectPosted({{MW_MOUSE_MOVED, BPoint(20, 10), PRIMARY, B_SHIFT_KEY, -1},
		{MW_MOUSE_UP, BPoint(20, 10), 0, B_CONTROL_KEY, -1}});
}

TEST_F(MouseWatcherTest, WindowClosedDuringADragEndsTheWatcher)
{
	Pointer(10, 10, PRIMARY);
	Start();
	Prime(10, 10);
	Pointer(20, 10, PRIMARY);
	ASSERT_TRUE(recorder->WaitFor(1));

	shown.reset();
	window = NULL;
	// The watcher finds the window gone at its next tick and ends without posting.
	Finish();
	EXPECT_EQ(1u, recorder->Copy().size());
}

TEST_F(MouseWatcherTest, ViewRemovedDuringADragEndsTheWatcher)
{
	Pointer(10, 10, PRIMARY);
	Start();
	window->Lock();
	view->RemoveSelf();
	window->Unlock();
	Pointer(20, 10, PRIMARY);
	Finish();
	EXPECT_TRUE(recorder->Copy().empty());
	delete view;
	view = NULL;
}

TEST_F(MouseWatcherTest, ViewOutsideAnyWindowEndsAtOnce)
{
	RecordingView loose(BRect(0, 0, 10, 10), recorder);
	thread_id thread = StartMouseWatcher(&loose);
	ASSERT_GE(thread, B_OK);
	status_t result = B_ERROR;
	EXPECT_EQ(B_OK, wait_for_thread(thread, &result));
	EXPECT_TRUE(recorder->Copy().empty());
}

TEST_F(MouseWatcherTest, PressWatcherReportsAMoveMadeBeforeItsFirstTick)
{
	const int32 kSerial = 7;
	Pointer(10, 10, PRIMARY);
	// The pointer moves on before the watcher can look: the lock keeps it from
	// sampling until then.
	window->Lock();
	StartPress(10, 10, PRIMARY, kSerial);
	Pointer(25, 10, PRIMARY);
	window->Unlock();
	ASSERT_TRUE(recorder->WaitFor(1));
	Pointer(25, 10, 0);
	Finish();
	ExpectPosted({{MW_MOUSE_MOVED, BPoint(25, 10), PRIMARY, 0, kSerial},
		{MW_MOUSE_UP, BPoint(25, 10), 0, 0, kSerial}});
}

TEST_F(MouseWatcherTest, PressWatcherAtThePressPostsNothingUntilAChange)
{
	Pointer(10, 10, PRIMARY);
	StartPress(10, 10, PRIMARY, 1);
	// The pause only gives the watcher the chance to post wrongly.
	snooze(150000);
	EXPECT_TRUE(recorder->Copy().empty());
	Pointer(10, 10, 0);
	Finish();
	ExpectPosted({{MW_MOUSE_UP, BPoint(10, 10), 0, 0, 1}});
}

TEST_F(MouseWatcherTest, PressWatcherEndsWhenItsPressIsNoLongerCurrent)
{
	Pointer(10, 10, PRIMARY);
	StartPress(10, 10, PRIMARY, 1);
	Pointer(20, 10, PRIMARY);
	ASSERT_TRUE(recorder->WaitFor(1));

	// A newer press took over, the button is still held: the watcher ends at its
	// next tick without posting what it sees.
	window->Lock();
	view->currentPress = 2;
	Pointer(40, 10, PRIMARY);
	window->Unlock();
	status_t result = B_ERROR;
	EXPECT_EQ(B_OK, wait_for_thread(watcher, &result));
	watcher = -1;
	ExpectPosted({{MW_MOUSE_MOVED, BPoint(20, 10), PRIMARY, 0, 1}});
}

TEST_F(MouseWatcherTest, PressWatcherReleasedBeforeItsFirstTick)
{
	Pointer(10, 10, PRIMARY);
	window->Lock();
	StartPress(10, 10, PRIMARY, 3);
	Pointer(12, 11, 0);
	window->Unlock();
	Finish();
	ExpectPosted({{MW_MOUSE_UP, BPoint(12, 11), 0, 0, 3}});
}

TEST_F(MouseWatcherTest, NoThreadGivesTheErrorCode)
{
	for (status_t code : {(status_t)B_NO_MORE_THREADS, (status_t)B_NO_MEMORY}) {
		SCOPED_TRACE(code);
		kit_testing::FailSpawnThread(1, code);
		window->Lock();
		thread_id thread = StartMouseWatcher(view);
		window->Unlock();
		EXPECT_EQ(code, thread);
		EXPECT_LT(find_thread("MouseWatcher"), B_OK);

		kit_testing::FailSpawnThread(1, code);
		window->Lock();
		MouseWatcherPress press = {BPoint(10, 10), PRIMARY, 1};
		thread = StartMouseWatcher(view, press);
		window->Unlock();
		EXPECT_EQ(code, thread);
		EXPECT_LT(find_thread("MouseWatcher"), B_OK);
	}
}

} // namespace
