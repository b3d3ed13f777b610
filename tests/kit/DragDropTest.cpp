// Drag and drop inside the program, through injected input on the real window
// threads: a drag across two views and two windows, the drop with its point,
// Escape, a release outside every window, and one drag per press.
#include "ShownWindow.h"

#include <KitTesting.h>
#include <Message.h>
#include <View.h>
#include <Window.h>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using harness::ShownWindow;

const uint32 kDragWhat = 'drgT';

// Logs what it is told of drags and drops; with `source`, starts a drag once the
// pointer has moved four pixels from the press.
class DragView : public BView {
public:
	DragView(BRect frame, const char* name, bool source = false)
		: BView(frame, name, B_FOLLOW_NONE, B_WILL_DRAW),
		  fSource(source)
	{
	}

	void Draw(BRect) override
	{
		// The source is red, so that its dragged picture can be told.
		if (fSource) {
			SetHighColor(255, 0, 0);
			FillRect(Bounds());
		}
	}

	void MouseDown(BPoint where) override
	{
		fPressed = true;
		fPress = where;
	}

	void MouseUp(BPoint) override
	{
		fPressed = false;
		Log("up");
	}

	void MouseMoved(BPoint where, uint32 transit, const BMessage* drag) override
	{
		if (drag != NULL) {
			static const char* const kTransits[] = {"entered", "inside", "exited",
				"outside"};
			Log(std::string(kTransits[transit]) + (drag->what == kDragWhat ? "" : "?"));
			return;
		}
		if (fSource && fPressed && (where.x - fPress.x > 4 || fPress.x - where.x > 4)) {
			BMessage message(kDragWhat);
			message.AddString("text", "dragged");
			Log("drag asked");
			DragMessage(&message,
				BRect(fPress.x - 5, fPress.y - 5, fPress.x + 5, fPress.y + 5));
		}
	}

	void MessageReceived(BMessage* message) override
	{
		if (message->what != kDragWhat) {
			BView::MessageReceived(message);
			return;
		}
		BPoint offset;
		BPoint point = ConvertFromScreen(message->DropPoint(&offset));
		const char* text = "";
		message->FindString("text", &text);
		Log(std::string("drop ") + text
			+ (message->WasDropped() ? " at " : " not dropped ")
			+ std::to_string(int(point.x)) + "," + std::to_string(int(point.y)));
	}

	std::vector<std::string> Events()
	{
		std::lock_guard<std::mutex> guard(fLock);
		return fEvents;
	}

private:
	void Log(const std::string& event)
	{
		std::lock_guard<std::mutex> guard(fLock);
		if (fEvents.empty() || fEvents.back() != event)
			fEvents.push_back(event); // a run of the same event counts once
	}

	bool fSource;
	bool fPressed = false;
	BPoint fPress;
	std::mutex fLock;
	std::vector<std::string> fEvents;
};

typedef std::vector<std::string> Events;

class DragDrop : public ::testing::Test {
protected:
	void SetUp() override
	{
		// Two windows side by side on the screen, with a gap between them.
		first.reset(new ShownWindow(BRect(0, 0, 199, 99)));
		source = new DragView(BRect(0, 0, 99, 99), "source", true);
		near = new DragView(BRect(100, 0, 199, 99), "near");
		first->Window()->AddChild(source);
		first->Window()->AddChild(near);
		second.reset(new ShownWindow(BRect(300, 0, 499, 99)));
		far = new DragView(BRect(0, 0, 199, 99), "far");
		second->Window()->AddChild(far);
		ASSERT_TRUE(first->Show());
		ASSERT_TRUE(second->Show());
	}

	void TearDown() override
	{
		second.reset();
		first.reset();
		// A drag's picture closes by a message of its own: the next test starts
		// without it.
		WaitForNoPicture();
	}

	static void WaitForNoPicture()
	{
		for (int i = 0; i < 200 && !kit_testing::ShownWindows(B_TOOL_TIP_WINDOW).empty();
			 i++)
			snooze(10000);
	}

	// The pointer as the first window sees it, holding its press.
	void Pointer(float x, float y, uint32 buttons = B_PRIMARY_MOUSE_BUTTON)
	{
		kit_testing::InjectMouse(first->Window(), BPoint(x, y), buttons);
		Idle();
	}

	void Idle()
	{
		// The windows post to each other: twice round settles both.
		for (int i = 0; i < 2; i++) {
			first->Idle();
			second->Idle();
		}
	}

	std::unique_ptr<ShownWindow> first;
	std::unique_ptr<ShownWindow> second;
	DragView* source = NULL;
	DragView* near = NULL;
	DragView* far = NULL;
};

TEST_F(DragDrop, EntersMovesLeavesAndDropsAcrossViewsAndWindows)
{
	Pointer(10, 10);
	Pointer(20, 10); // the drag starts, over the source itself
	Pointer(150, 10);
	Pointer(160, 12);
	Pointer(350, 10); // over the second window
	Pointer(360, 20, 0);
	EXPECT_EQ((Events {"drag asked", "entered", "exited", "up"}), source->Events());
	EXPECT_EQ((Events {"entered", "inside", "exited"}), near->Events());
	// The release comes with a last move; the drop point, on the screen, is
	// (60, 20) in the second window's view.
	EXPECT_EQ((Events {"entered", "inside", "drop dragged at 60,20"}), far->Events());
}

// The picture is what the source showed under the dragged rectangle, in a pop-up
// beside the pointer and never under it, which follows it and goes with the drag.
TEST_F(DragDrop, ThePictureFollowsThePointerAndGoes)
{
	Pointer(10, 10);
	Pointer(20, 10); // the drag of the 11 x 11 pixels round the press
	std::vector<BMessenger> pictures = kit_testing::ShownWindows(B_TOOL_TIP_WINDOW);
	ASSERT_EQ(1u, pictures.size());
	BLooper* looper = NULL;
	pictures[0].Target(&looper);
	BWindow* picture = dynamic_cast<BWindow*>(looper);
	ASSERT_NE(nullptr, picture);
	kit_testing::WaitForIdle(picture);
	ASSERT_TRUE(picture->Lock());
	BRect frame = picture->Frame();
	picture->Unlock();
	EXPECT_FLOAT_EQ(10, frame.Width());
	// Below and right of the pointer, clear of it.
	BPoint screen = first->Window()->ConvertToScreen(BPoint(20, 10));
	EXPECT_FLOAT_EQ(screen.x + 16, frame.left);
	EXPECT_FLOAT_EQ(screen.y + 16, frame.top);
	rgb_color inside = kit_testing::PixelAt(picture, 5, 5);
	EXPECT_EQ(255, inside.red);
	EXPECT_EQ(0, inside.green);

	Pointer(150, 40);
	ASSERT_TRUE(picture->Lock());
	frame = picture->Frame();
	picture->Unlock();
	screen = first->Window()->ConvertToScreen(BPoint(150, 40));
	EXPECT_FLOAT_EQ(screen.x + 16, frame.left);
	Pointer(150, 40, 0);
	WaitForNoPicture();
	EXPECT_TRUE(kit_testing::ShownWindows(B_TOOL_TIP_WINDOW).empty());
}

TEST_F(DragDrop, EscapeCancels)
{
	Pointer(10, 10);
	Pointer(20, 10);
	Pointer(150, 10);
	const char kEscape[] = {B_ESCAPE, 0};
	kit_testing::InjectKey(first->Window(), kEscape);
	Idle();
	Pointer(160, 10); // the same press goes on: no second drag, no drop
	Pointer(170, 10, 0);
	EXPECT_EQ((Events {"entered", "exited"}), near->Events());
	Events sourceEvents = source->Events();
	EXPECT_EQ("up", sourceEvents.back());
	EXPECT_EQ((Events {"drag asked", "entered", "exited", "drag asked", "up"}),
		sourceEvents);
}

TEST_F(DragDrop, AReleaseOutsideEveryWindowCancels)
{
	Pointer(10, 10);
	Pointer(20, 10);
	Pointer(350, 10);
	Pointer(250, 10); // between the windows
	Pointer(250, 10, 0);
	EXPECT_EQ((Events {"entered", "exited"}), far->Events());
	EXPECT_TRUE(near->Events().empty());
}

TEST_F(DragDrop, DroppedOnTheSourceItself)
{
	Pointer(50, 50);
	Pointer(60, 50);
	Pointer(70, 55, 0);
	// The drop comes as a message of its own, after the release.
	EXPECT_EQ((Events {"drag asked", "entered", "inside", "up", "drop dragged at 70,55"}),
		source->Events());
}

} // namespace
