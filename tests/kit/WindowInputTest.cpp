// Input through the real path: injected mouse and keys become messages that the
// window routes to its views; GetMouse with and without the queue check; messages
// addressed to a view; quitting on request.
#include "ViewTestSupport.h"

#include <AppDefs.h>
#include <Application.h>
#include <Message.h>
#include <Messenger.h>
#include <ScrollBar.h>

#include <mutex>
#include <thread>

using namespace view_test;

namespace {

// Follows injected mouse, key and posted messages through the window's queue to the views, and
// then checks how windows quit. The window's thread takes each message and calls a hook of the
// view it belongs to; the view stores what it saw, and the test reads that after waiting for idle.
// Holding the window's lock keeps messages queued, which some tests use to look at the queue
// itself. The quit tests need no recording views: they watch whether a window, or its application,
// goes away.
struct MouseEvent {
	std::string kind;
	BPoint where;
	uint32 transit;
	uint32 currentWhat; // what the window's current message was
	BPoint queued; // GetMouse with the queue check, during the hook
	uint32 queuedButtons;
};

// A view that records its mouse hooks (the window's thread writes, the test reads
// after waiting for idle).
class MouseView : public BView {
public:
	MouseView(BRect frame, const char* name)
		: BView(frame, name, B_FOLLOW_NONE, B_WILL_DRAW)
	{
	}

	virtual void MouseDown(BPoint where) { Record("down", where, 0); }
	virtual void MouseUp(BPoint where) { Record("up", where, 0); }
	virtual void MouseMoved(BPoint where, uint32 transit, const BMessage*)
	{
		Record("moved", where, transit);
	}
	// Appends by the given length, so a character of several bytes is kept whole.
	virtual void KeyDown(const char* bytes, int32 numBytes)
	{
		keys.append(bytes, numBytes);
	}
	virtual void MessageReceived(BMessage* message)
	{
		if (message->what == 'test')
			received++;
		else
			BView::MessageReceived(message);
	}

	std::vector<MouseEvent> events;
	std::string keys;
	int received = 0;

private:
	// Runs inside the hook because the current message and the queue-checked pointer are only
	// meaningful there; after the hook returns they would describe something else.
	void Record(const char* kind, BPoint where, uint32 transit)
	{
		MouseEvent event = {kind, where, transit, 0, BPoint(), 0};
		BMessage* current = Window()->CurrentMessage();
		event.currentWhat = current != NULL ? current->what : 0;
		GetMouse(&event.queued, &event.queuedButtons, true);
		events.push_back(event);
	}
};

class InputTest : public WindowTest {
protected:
	// The frames put inner at 30 to 59 in the window (10 + 20 to 10 + 49) and other at 120 to 189,
	// with a gap between them. The tests' expected coordinates follow from these offsets.
	void SetUp() override
	{
		OpenWindow(BRect(0, 0, 199, 99));
		outer = new MouseView(BRect(10, 10, 109, 89), "outer");
		inner = new MouseView(BRect(20, 20, 49, 49), "inner");
		other = new MouseView(BRect(120, 10, 189, 89), "other");
		outer->AddChild(inner);
		window->AddChild(outer);
		window->AddChild(other);
		ShowAndWait();
	}

	void Mouse(float x, float y, uint32 buttons)
	{
		kit_testing::InjectMouse(window, BPoint(x, y), buttons);
	}

	MouseView* outer = NULL;
	MouseView* inner = NULL;
	MouseView* other = NULL;
};

TEST_F(InputTest, PressMovesAndReleaseReachThePressedViewInItsCoordinates)
{
	// Moves in first without a button, so the entering move is recorded apart from the press at
	// the same point.
	Mouse(35, 35, 0);
	Mouse(35, 35, B_PRIMARY_MOUSE_BUTTON);
	// Out of the pressed view and into another one, still held.
	Mouse(150, 50, B_PRIMARY_MOUSE_BUTTON);
	Mouse(160, 60, 0);
	ASSERT_TRUE(kit_testing::WaitForIdle(window));

	EXPECT_TRUE(outer->events.empty());
	// The pointer ends up over this view, yet the press still belongs to inner, so not even an
	// entering move may arrive here.
	EXPECT_TRUE(other->events.empty());
	ASSERT_EQ(5u, inner->events.size());
	const MouseEvent& entered = inner->events[0];
	EXPECT_EQ("moved", entered.kind);
	EXPECT_EQ(uint32(B_ENTERED_VIEW), entered.transit);
	const MouseEvent& down = inner->events[1];
	EXPECT_EQ("down", down.kind);
	EXPECT_EQ(BPoint(5, 5), down.where);
	EXPECT_EQ(uint32(B_MOUSE_DOWN), down.currentWhat);
	// The press at 35 less inner's window offset of 30 gives 5. GetMouse inside the hook must
	// agree with the press being handled, even if later input is already queued.
	EXPECT_EQ(BPoint(5, 5), down.queued);
	EXPECT_EQ(uint32(B_PRIMARY_MOUSE_BUTTON), down.queuedButtons);
	const MouseEvent& dragged = inner->events[2];
	EXPECT_EQ("moved", dragged.kind);
	// Positions keep inner's coordinates outside its frame: 150 - 30 = 120 and 50 - 30 = 20.
	EXPECT_EQ(BPoint(120, 20), dragged.where);
	// The first move outside counts as leaving; the next one, still outside, is reported as
	// outside.
	EXPECT_EQ(uint32(B_EXITED_VIEW), dragged.transit);
	EXPECT_EQ(uint32(B_PRIMARY_MOUSE_BUTTON), dragged.queuedButtons);
	// The release comes with a move first, both to the pressed view.
	const MouseEvent& outside = inner->events[3];
	EXPECT_EQ("moved", outside.kind);
	EXPECT_EQ(uint32(B_OUTSIDE_VIEW), outside.transit);
	const MouseEvent& up = inner->events[4];
	EXPECT_EQ("up", up.kind);
	EXPECT_EQ(BPoint(130, 30), up.where);
	EXPECT_EQ(uint32(B_MOUSE_UP), up.currentWhat);
	EXPECT_EQ(0u, up.queuedButtons);
}

TEST_F(InputTest, AfterTheReleaseMovesGoToTheViewUnderThePointer)
{
	Mouse(35, 35, B_PRIMARY_MOUSE_BUTTON);
	Mouse(35, 35, 0);
	Mouse(15, 15, 0);
	Mouse(150, 50, 0);
	ASSERT_TRUE(kit_testing::WaitForIdle(window));

	// Outer sees the pointer come in at (15, 15), which is its (5, 5), and leave for the other
	// view. The press and release over inner add nothing here.
	ASSERT_EQ(2u, outer->events.size());
	EXPECT_EQ(uint32(B_ENTERED_VIEW), outer->events[0].transit);
	EXPECT_EQ(BPoint(5, 5), outer->events[0].where);
	EXPECT_EQ(uint32(B_EXITED_VIEW), outer->events[1].transit);
	ASSERT_EQ(1u, other->events.size());
	EXPECT_EQ(uint32(B_ENTERED_VIEW), other->events[0].transit);
	EXPECT_EQ(BPoint(30, 40), other->events[0].where);
}

TEST_F(InputTest, GetMouseWithTheQueueCheckReadsTheNextQueuedMessage)
{
	ASSERT_TRUE(window->Lock());
	// The window cannot run while the test holds it: both moves stay queued.
	Mouse(30, 30, 0);
	Mouse(40, 45, B_PRIMARY_MOUSE_BUTTON);
	BPoint where;
	// An unlikely start value, so the zero expected below shows that the call wrote it.
	uint32 buttons = 99;
	// With the check the answer is the oldest queued move, (30, 30) less outer's offset of 10.
	// Without it the answer is where the pointer is now, (40, 45), which gives (30, 35).
	outer->GetMouse(&where, &buttons, true);
	EXPECT_EQ(BPoint(20, 20), where);
	EXPECT_EQ(0u, buttons);
	outer->GetMouse(&where, &buttons, false);
	EXPECT_EQ(BPoint(30, 35), where);
	EXPECT_EQ(uint32(B_PRIMARY_MOUSE_BUTTON), buttons);
	window->Unlock();

	ASSERT_TRUE(kit_testing::WaitForIdle(window));
	ASSERT_TRUE(window->Lock());
	// The queue has been worked off, so the check finds no waiting move and the answer is the
	// pointer's present state.
	outer->GetMouse(&where, &buttons, true);
	EXPECT_EQ(BPoint(30, 35), where);
	EXPECT_EQ(uint32(B_PRIMARY_MOUSE_BUTTON), buttons);
	window->Unlock();
	// Lets go of the button so that the press does not outlast the test.
	Mouse(40, 45, 0);
}

TEST_F(InputTest, AWatcherThreadReadsThePointerNowUnderTheLock)
{
	Mouse(60, 30, B_PRIMARY_MOUSE_BUTTON);
	Mouse(70, 40, B_PRIMARY_MOUSE_BUTTON);
	BPoint where;
	uint32 buttons = 0;
	std::thread watcher([&] {
		// A failed assertion here returns only from the thread's function; the values then stay
		// unset and the checks after the join fail too.
		ASSERT_TRUE(window->Lock());
		outer->GetMouse(&where, &buttons, false);
		window->Unlock();
	});
	// The results are written by the other thread, so they may be read only after it has ended.
	watcher.join();
	EXPECT_EQ(BPoint(60, 30), where);
	EXPECT_EQ(uint32(B_PRIMARY_MOUSE_BUTTON), buttons);
	Mouse(70, 40, 0);
	ASSERT_TRUE(kit_testing::WaitForIdle(window));
}

TEST_F(InputTest, ModifiersAreReadNowAndTravelWithTheMouseMessages)
{
	// Compares two sources inside the hook: the modifiers stored in the mouse message and those
	// held at that moment.
	struct ModifierView : public BView {
		ModifierView()
			: BView(BRect(0, 0, 9, 9), "modifiers", B_FOLLOW_NONE, 0)
		{
		}
		virtual void MouseDown(BPoint)
		{
			int32 value = 0;
			Window()->CurrentMessage()->FindInt32("modifiers", &value);
			carried = (uint32)value;
			now = modifiers();
		}
		uint32 carried = 0;
		uint32 now = 0;
	};
	ModifierView* view = new ModifierView;
	// The new view covers 0 to 9, a corner the fixture's views leave free, so a press at (5, 5)
	// reaches it.
	Locked([&] { window->AddChild(view); });
	kit_testing::SetModifiers(B_SHIFT_KEY | B_LEFT_SHIFT_KEY);
	EXPECT_EQ(uint32(B_SHIFT_KEY | B_LEFT_SHIFT_KEY), modifiers());
	Mouse(5, 5, B_PRIMARY_MOUSE_BUTTON);
	Mouse(5, 5, 0);
	ASSERT_TRUE(kit_testing::WaitForIdle(window));
	// Cleared only after the wait, since the hook reads the held modifiers on the window's thread
	// and could otherwise find them already gone.
	kit_testing::SetModifiers(0);
	EXPECT_EQ(uint32(B_SHIFT_KEY | B_LEFT_SHIFT_KEY), view->carried);
	EXPECT_EQ(uint32(B_SHIFT_KEY | B_LEFT_SHIFT_KEY), view->now);
	EXPECT_EQ(0u, modifiers());
}

TEST_F(InputTest, KeysGoToTheFocusView)
{
	// No view has been given the focus yet, so this key must not turn up in the text checked
	// below.
	kit_testing::InjectKey(window, "x");
	ASSERT_TRUE(kit_testing::WaitForIdle(window));
	ASSERT_TRUE(window->Lock());
	other->MakeFocus();
	EXPECT_TRUE(other->IsFocus());
	EXPECT_EQ(other, window->CurrentFocus());
	window->Unlock();
	kit_testing::InjectKey(window, "a");
	// One character of two UTF-8 bytes.
	kit_testing::InjectKey(window, "\xc3\xa9");
	ASSERT_TRUE(kit_testing::WaitForIdle(window));
	EXPECT_EQ("a\xc3\xa9", other->keys);
	EXPECT_EQ("", outer->keys);

	ASSERT_TRUE(window->Lock());
	inner->MakeFocus();
	EXPECT_FALSE(other->IsFocus());
	// Takes inner out along with its parent, so the window must drop its focus instead of keeping
	// a view it no longer holds.
	window->RemoveChild(outer);
	EXPECT_EQ(NULL, window->CurrentFocus());
	window->Unlock();
	// A removed view is no longer the window's to delete; deleting outer deletes inner with it.
	delete outer;
}

TEST_F(InputTest, MessagesAddressedToAViewReachItsMessageReceived)
{
	// Two ways to address a view: a messenger made for it, and a post to the window that names it
	// as the handler.
	BMessenger messenger(inner);
	EXPECT_EQ(B_OK, messenger.SendMessage('test'));
	BMessage message('test');
	EXPECT_EQ(B_OK, window->PostMessage(&message, other));
	ASSERT_TRUE(kit_testing::WaitForIdle(window));
	EXPECT_EQ(1, inner->received);
	EXPECT_EQ(1, other->received);
}

TEST_F(InputTest, TheWheelMovesTheScrollBarOfTheViewUnderThePointer)
{
	BView* target = NULL;
	BScrollBar* bar = NULL;
	Locked([&] {
		// Clears the space at 120 that the scrolled view and its bar take over. The window no
		// longer owns the removed view, so it is deleted below.
		window->RemoveChild(other);
		target = new BView(BRect(120, 10, 169, 89), "target", B_FOLLOW_NONE, 0);
		bar = new BScrollBar(BRect(170, 10, 170 + B_V_SCROLL_BAR_WIDTH, 89), "bar",
			target, 0, 500, B_VERTICAL);
		window->AddChild(target);
		window->AddChild(bar);
	});
	delete other;
	float smallStep, largeStep;
	bar->GetSteps(&smallStep, &largeStep);

	// The wheel message carries no position, so the pointer has to be over the target before it is
	// posted.
	Mouse(140, 50, 0);
	BMessage wheel(B_MOUSE_WHEEL_CHANGED);
	wheel.AddFloat("be:wheel_delta_x", 0);
	wheel.AddFloat("be:wheel_delta_y", 3);
	window->PostMessage(&wheel);
	ASSERT_TRUE(kit_testing::WaitForIdle(window));
	ASSERT_TRUE(window->Lock());
	// The test expects each wheel unit to move two large steps, so a delta of 3 moves six. The
	// step is read from the bar instead of being assumed.
	EXPECT_FLOAT_EQ(3 * 2 * largeStep, bar->Value());
	EXPECT_FLOAT_EQ(3 * 2 * largeStep, target->Bounds().top);
	// The view's own scrolling moves the bar along.
	target->ScrollTo(0, 123);
	EXPECT_FLOAT_EQ(123, bar->Value());
	window->Unlock();

	// Over a view without bars, the wheel scrolls nothing.
	Mouse(30, 30, 0);
	window->PostMessage(&wheel);
	ASSERT_TRUE(kit_testing::WaitForIdle(window));
	ASSERT_TRUE(window->Lock());
	EXPECT_FLOAT_EQ(123, bar->Value());
	window->Unlock();
}

class StubbornWindow : public BWindow {
public:
	StubbornWindow()
		: BWindow(BRect(0, 0, 20, 20), "stubborn", B_DOCUMENT_WINDOW, 0)
	{
	}
	virtual bool QuitRequested() { return agree; }
	// Read by the window's thread in QuitRequested, so the test changes it only under the window's
	// lock.
	bool agree = false;
};

TEST(WindowQuitTest, QuitRequestedDecidesWhetherTheWindowQuits)
{
	StubbornWindow* window = new StubbornWindow;
	window->Show();
	// Tells whether the window still exists without touching its pointer, which is dangling once
	// the window has quit and deleted itself.
	BMessenger messenger(window);
	window->PostMessage(B_QUIT_REQUESTED);
	ASSERT_TRUE(kit_testing::WaitForIdle(window));
	EXPECT_TRUE(messenger.IsValid());

	ASSERT_TRUE(window->Lock());
	window->agree = true;
	window->Unlock();
	window->PostMessage(B_QUIT_REQUESTED);
	// Waits at most 500 times 2000 microseconds, about one second. Waiting for idle would not do
	// here, as it needs a window that may already be deleted.
	for (int i = 0; i < 500 && messenger.IsValid(); i++)
		snooze(2000);
	EXPECT_FALSE(messenger.IsValid());
}

TEST(WindowQuitTest, AWindowNeverShownQuitsInTheConstructingThread)
{
	BWindow* window = new BWindow(BRect(0, 0, 20, 20), "never", B_DOCUMENT_WINDOW, 0);
	DrawingView* view = new DrawingView(BRect(0, 0, 5, 5));
	window->AddChild(view);
	EXPECT_EQ(window, view->Window());
	EXPECT_TRUE(window->IsHidden());
	// Without Show no window thread was started, so this call does the closing itself, under the
	// lock the window has held since it was made.
	window->Quit();
}

TEST(WindowQuitTest, AWindowThatQuitsTheApplicationOnCloseAsksItToQuit)
{
	BApplication application("application/x-vnd.kit-window-test");
	BWindow* window = new BWindow(BRect(0, 0, 20, 20), "last", B_DOCUMENT_WINDOW,
		B_QUIT_ON_WINDOW_CLOSE);
	window->Show();
	// Posted before Run, so the window may close first; its quit request then waits in the
	// application's queue until Run reads it.
	window->PostMessage(B_QUIT_REQUESTED);
	// Run returns once the closing window has asked the application to quit.
	application.Run();
	EXPECT_EQ(0, application.CountWindows());
}

} // namespace
