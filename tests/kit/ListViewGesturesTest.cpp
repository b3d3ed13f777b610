// The list view's desktop conventions through the real event path: presses with
// modifiers on both kinds of list, a drag across rows (down, up, back, past the
// edge with the scrolling), the keys held with control, the current row and its
// focus mark on real pixels, the focus a window gives when it opens, and
// invocation by a double click and by Return. Every case counts SelectionChanged.
#include "ListViewTestSupport.h"
#include "../../kit/interface/ListDragSelection.h"

#include <AppDefs.h>
#include <InterfaceDefs.h>
#include <Looper.h>
#include <Message.h>

#include <mutex>

using namespace list_test;

namespace {

const int32 kRows = 30;
const float kPitch = kFontRowHeight + 1;
// The list is 200 pixels high: rows 0 to 13 are in sight.
const float kListHeight = 200;

// A list that counts its selection changes.
class CountingList : public BListView {
public:
	CountingList(list_view_type type)
		: BListView(BRect(0, 0, 199, kListHeight - 1), "list", type)
	{
	}

	void SelectionChanged() override { changes++; }

	int changes = 0;
};

// A looper that keeps the messages it receives.
class Inbox : public BLooper {
public:
	Inbox()
		: BLooper("inbox")
	{
	}

	void MessageReceived(BMessage* message) override
	{
		std::lock_guard<std::mutex> lock(fLock);
		fMessages.push_back(*message);
	}

	std::vector<BMessage> Messages()
	{
		std::lock_guard<std::mutex> lock(fLock);
		return fMessages;
	}

private:
	std::mutex fLock;
	std::vector<BMessage> fMessages;
};

class ListGestures : public ::testing::Test {
protected:
	void Make(list_view_type type)
	{
		kit_testing::InstallFixedPlainFont(kAscent, kDescent, kLeading, kAdvance);
		fList = new CountingList(type);
		for (int32 i = 0; i < kRows; i++) {
			fItems.emplace_back(new RecordingItem(-1, i));
			fList->AddItem(fItems.back().get());
		}
		fWindow.reset(new ShownWindow(fList));
	}

	void TearDown() override
	{
		kit_testing::SetModifiers(0);
		fWindow.reset();
		kit_testing::RestorePlainFont();
	}

	BWindow* Window() const { return fWindow->Window(); }

	// Selects the rows through the list's calls, then forgets the count.
	void Start(std::vector<int32> rows)
	{
		Locked lock(Window());
		fList->DeselectAll();
		for (int32 row : rows)
			fList->Select(row, true);
		fList->changes = 0;
	}

	std::vector<int32> Selection()
	{
		Locked lock(Window());
		return SelectedRows(fList);
	}

	int Changes()
	{
		Locked lock(Window());
		return fList->changes;
	}

	int32 Current()
	{
		Locked lock(Window());
		return fList->CurrentIndex();
	}

	// The window point in a row of the unscrolled list.
	static BPoint RowPoint(int32 row) { return BPoint(60, row * kPitch + 7); }

	void Press(BPoint where, uint32 modifiers = 0)
	{
		kit_testing::SetModifiers(modifiers);
		kit_testing::InjectMouse(Window(), where, B_PRIMARY_MOUSE_BUTTON);
		ASSERT_TRUE(fWindow->Idle());
	}

	void MoveTo(BPoint where)
	{
		kit_testing::InjectMouse(Window(), where, B_PRIMARY_MOUSE_BUTTON);
		ASSERT_TRUE(fWindow->Idle());
	}

	void Release(BPoint where)
	{
		kit_testing::InjectMouse(Window(), where, 0);
		kit_testing::SetModifiers(0);
		ASSERT_TRUE(fWindow->Idle());
	}

	void Key(const char* bytes, uint32 modifiers = 0)
	{
		kit_testing::InjectKey(Window(), bytes, modifiers);
		ASSERT_TRUE(fWindow->Idle());
	}

	CountingList* fList = NULL;
	std::vector<std::unique_ptr<RecordingItem>> fItems;
	std::unique_ptr<ShownWindow> fWindow;
};

// #pragma mark - presses

struct PressCase {
	const char* name;
	list_view_type type;
	std::vector<int32> before; // selected in this order: the last is current
	uint32 modifiers;
	int32 row;
	std::vector<int32> after;
	int changes;
};

const list_view_type kMultiple = B_MULTIPLE_SELECTION_LIST;
const list_view_type kSingle = B_SINGLE_SELECTION_LIST;

const PressCase kPressCases[] = {
	{"MultiplePlainReplaces", kMultiple, {2, 4}, 0, 6, {6}, 1},
	{"MultipleControlAdds", kMultiple, {2, 4}, B_CONTROL_KEY, 6, {2, 4, 6}, 1},
	{"MultipleControlTakesOut", kMultiple, {2, 4}, B_CONTROL_KEY, 4, {2}, 1},
	{"MultipleCommandAdds", kMultiple, {2, 4}, B_COMMAND_KEY, 6, {2, 4, 6}, 1},
	{"MultipleShiftAddsTheRangeFromTheCurrentRow", kMultiple, {2, 4}, B_SHIFT_KEY, 7,
		{2, 4, 5, 6, 7}, 1},
	{"MultipleShiftUpwards", kMultiple, {2, 8}, B_SHIFT_KEY, 5, {2, 5, 6, 7, 8}, 1},
	{"MultipleControlShiftAddsTheRange", kMultiple, {2, 4}, B_CONTROL_KEY | B_SHIFT_KEY,
		7, {2, 4, 5, 6, 7}, 1},
	{"MultiplePlainOnASelectedRow", kMultiple, {2, 4}, 0, 4, {4}, 1},
	{"MultipleShiftWithNothingSelected", kMultiple, {}, B_SHIFT_KEY, 3, {3}, 1},
	{"SinglePlain", kSingle, {4}, 0, 6, {6}, 1},
	{"SingleControlStillReplaces", kSingle, {4}, B_CONTROL_KEY, 6, {6}, 1},
	{"SingleShiftStillReplaces", kSingle, {4}, B_SHIFT_KEY, 6, {6}, 1},
	{"SingleOnTheSelectedRowChangesNothing", kSingle, {4}, 0, 4, {4}, 0},
};

class ListPresses : public ListGestures,
					public ::testing::WithParamInterface<PressCase> { };

TEST_P(ListPresses, GiveTheSelectionWithOneChange)
{
	const PressCase& c = GetParam();
	Make(c.type);
	Start(c.before);
	Press(RowPoint(c.row), c.modifiers);
	Release(RowPoint(c.row));
	EXPECT_EQ(c.after, Selection());
	EXPECT_EQ(c.changes, Changes());
	{
		Locked lock(Window());
		EXPECT_TRUE(fList->IsFocus());
	}
}

INSTANTIATE_TEST_SUITE_P(Presses, ListPresses, ::testing::ValuesIn(kPressCases),
	CaseName());

// #pragma mark - dragging across rows

TEST_F(ListGestures, ADragDownSelectsTheRowsBetweenThePressAndThePointer)
{
	Make(kMultiple);
	Start({9});
	Press(RowPoint(3));
	EXPECT_EQ(std::vector<int32> {3}, Selection());
	MoveTo(RowPoint(3) + BPoint(30, 2)); // still on the pressed row
	EXPECT_EQ(1, Changes());
	MoveTo(RowPoint(5));
	EXPECT_EQ((std::vector<int32> {3, 4, 5}), Selection());
	MoveTo(RowPoint(6));
	EXPECT_EQ((std::vector<int32> {3, 4, 5, 6}), Selection());
	EXPECT_EQ(3, Changes());
	// Back towards the press the range shrinks.
	MoveTo(RowPoint(4));
	EXPECT_EQ((std::vector<int32> {3, 4}), Selection());
	EXPECT_EQ(4, Current());
	Release(RowPoint(4));
	// Moves after the release select nothing more.
	kit_testing::InjectMouse(Window(), RowPoint(8), 0);
	ASSERT_TRUE(fWindow->Idle());
	EXPECT_EQ((std::vector<int32> {3, 4}), Selection());
	EXPECT_EQ(4, Changes());
}

TEST_F(ListGestures, ADragUpSelectsUpwards)
{
	Make(kMultiple);
	Press(RowPoint(8));
	MoveTo(RowPoint(5));
	EXPECT_EQ((std::vector<int32> {5, 6, 7, 8}), Selection());
	EXPECT_EQ(5, Current());
	EXPECT_EQ(2, Changes());
	Release(RowPoint(5));
}

TEST_F(ListGestures, AControlDragAddsToTheSelectionBeforeThePress)
{
	Make(kMultiple);
	Start({0, 10});
	Press(RowPoint(3), B_CONTROL_KEY);
	EXPECT_EQ((std::vector<int32> {0, 3, 10}), Selection());
	MoveTo(RowPoint(5));
	EXPECT_EQ((std::vector<int32> {0, 3, 4, 5, 10}), Selection());
	EXPECT_EQ(2, Changes());
	Release(RowPoint(5));
}

TEST_F(ListGestures, ADragInASingleSelectionListKeepsThePressedRow)
{
	Make(kSingle);
	Press(RowPoint(3));
	MoveTo(RowPoint(6));
	Release(RowPoint(6));
	EXPECT_EQ(std::vector<int32> {3}, Selection());
	EXPECT_EQ(1, Changes());
}

// Waits (at most five seconds) for the list to scroll to the top.
bool
ScrolledTo(BWindow* window, BListView* list, float top)
{
	for (int i = 0; i < 500; i++) {
		{
			Locked lock(window);
			if (list->Bounds().top == top)
				return true;
		}
		snooze(10000);
	}
	return false;
}

TEST_F(ListGestures, APointerHeldPastTheEdgeScrollsAndSelectsOnToTheEnd)
{
	Make(kMultiple);
	Press(RowPoint(10));
	// Far below the list: the list scrolls down to its last row, and the range
	// follows the row at the bottom edge.
	MoveTo(BPoint(60, kListHeight + 80));
	const float bottom = kRows * kPitch - kListHeight;
	ASSERT_TRUE(ScrolledTo(Window(), fList, bottom));
	ASSERT_TRUE(fWindow->Idle());
	std::vector<int32> downward;
	for (int32 i = 10; i < kRows; i++)
		downward.push_back(i);
	EXPECT_EQ(downward, Selection());
	EXPECT_EQ(kRows - 1, Current());

	// Above it, back up to the first row.
	MoveTo(BPoint(60, -20));
	ASSERT_TRUE(ScrolledTo(Window(), fList, 0));
	ASSERT_TRUE(fWindow->Idle());
	std::vector<int32> upward;
	for (int32 i = 0; i <= 10; i++)
		upward.push_back(i);
	EXPECT_EQ(upward, Selection());
	Release(BPoint(60, -20));
}

struct StepCase {
	const char* name;
	float outside;
	float page;
	float step;
};

const StepCase kStepCases[] = {
	{"AtTheEdge", 1, 200, 4.5f},
	{"ARowBeyond", 15, 200, 11.5f},
	{"AboveCountsTheSame", -15, 200, 11.5f},
	{"FarBeyondIsAPageAtMost", 1000, 200, 200},
	{"NeverLessThanAPixel", 1, 0, 1},
};

class ScrollSteps : public ::testing::TestWithParam<StepCase> { };

TEST_P(ScrollSteps, GrowWithTheDistance)
{
	const StepCase& c = GetParam();
	EXPECT_FLOAT_EQ(c.step, BListView::DragSelection::ScrollStep(c.outside, c.page));
}

INSTANTIATE_TEST_SUITE_P(Steps, ScrollSteps, ::testing::ValuesIn(kStepCases), CaseName());

// A list whose SelectionChanged deletes it at the change it is told.
class SelfDeletingList : public BListView {
public:
	SelfDeletingList(int deleteAt, bool* gone)
		: BListView(BRect(0, 0, 199, kListHeight - 1), "list", kMultiple),
		  fDeleteAt(deleteAt),
		  fGone(gone)
	{
	}

	void SelectionChanged() override
	{
		if (++fChanges == fDeleteAt) {
			*fGone = true;
			RemoveSelf();
			delete this;
		}
	}

	void RowActivated(int32) override { activatedAfterDeletion = *fGone; }

	bool activatedAfterDeletion = false;

private:
	int fDeleteAt;
	int fChanges = 0;
	bool* fGone;
};

struct DeletionCase {
	const char* name;
	int deleteAt; // the selection change whose hook deletes the list
	std::vector<BPoint> presses; // each a press, then a move to the next point
};

const DeletionCase kDeletionCases[] = {
	{"AtThePress", 1, {BPoint(60, 7), BPoint(60, 52)}},
	{"AtADragStep", 2, {BPoint(60, 7), BPoint(60, 52)}},
	{"AtTheFirstOfTwoClicks", 1, {BPoint(60, 7), BPoint(60, 7)}},
	{"AtThePastTheEdgeScrolling", 2, {BPoint(60, 112), BPoint(60, 260)}},
};

class ListDeletedInItsHook : public ::testing::TestWithParam<DeletionCase> { };

TEST_P(ListDeletedInItsHook, EndsTheGestureCleanly)
{
	const DeletionCase& c = GetParam();
	kit_testing::InstallFixedPlainFont(kAscent, kDescent, kLeading, kAdvance);
	std::vector<std::unique_ptr<RecordingItem>> rows;
	bool gone = false;
	SelfDeletingList* list = new SelfDeletingList(c.deleteAt, &gone);
	for (int32 i = 0; i < kRows; i++) {
		rows.emplace_back(new RecordingItem(-1, i));
		list->AddItem(rows.back().get());
	}
	{
		ShownWindow window(list);
		BWindow* w = window.Window();
		for (size_t i = 0; i + 1 < c.presses.size(); i += 2) {
			kit_testing::InjectMouse(w, c.presses[i], B_PRIMARY_MOUSE_BUTTON);
			kit_testing::InjectMouse(w, c.presses[i + 1], B_PRIMARY_MOUSE_BUTTON);
			kit_testing::InjectMouse(w, c.presses[i + 1], 0);
			kit_testing::InjectMouse(w, c.presses[i + 1], B_PRIMARY_MOUSE_BUTTON);
			snooze(2 * BListView::DragSelection::kTickInterval);
			kit_testing::InjectMouse(w, c.presses[i + 1], 0);
		}
		ASSERT_TRUE(window.Idle());
		EXPECT_TRUE(gone);
		if (!gone) {
			Locked lock(w);
			EXPECT_FALSE(list->activatedAfterDeletion);
		}
	}
	kit_testing::RestorePlainFont();
}

INSTANTIATE_TEST_SUITE_P(Hooks, ListDeletedInItsHook, ::testing::ValuesIn(kDeletionCases),
	CaseName());

// #pragma mark - keys with control

TEST_F(ListGestures, ControlAndASelectsEveryRowWithOneChange)
{
	Make(kMultiple);
	Start({4});
	Key("a", B_CONTROL_KEY);
	EXPECT_EQ(kRows, (int32)Selection().size());
	EXPECT_EQ(1, Changes());
	Key("a", B_CONTROL_KEY);
	EXPECT_EQ(1, Changes());
	EXPECT_EQ(4, Current());
}

TEST_F(ListGestures, ControlMovesTheCurrentRowAndSpaceTogglesIt)
{
	Make(kMultiple);
	Start({4});
	const char down[] = {B_DOWN_ARROW, 0};
	const char end[] = {B_END, 0};
	Key(down, B_CONTROL_KEY);
	Key(down, B_CONTROL_KEY);
	EXPECT_EQ(6, Current());
	EXPECT_EQ(std::vector<int32> {4}, Selection());
	Key(" ", B_CONTROL_KEY);
	EXPECT_EQ((std::vector<int32> {4, 6}), Selection());
	Key(" ", B_CONTROL_KEY);
	EXPECT_EQ(std::vector<int32> {4}, Selection());
	EXPECT_EQ(2, Changes());
	// A move with control keeps the current row in sight.
	Key(end, B_CONTROL_KEY);
	EXPECT_EQ(kRows - 1, Current());
	{
		Locked lock(Window());
		EXPECT_EQ(kRows * kPitch - kListHeight, fList->Bounds().top);
	}
	// A plain move goes on from the current row.
	const char up[] = {B_UP_ARROW, 0};
	Key(up);
	EXPECT_EQ(std::vector<int32> {kRows - 2}, Selection());
}

TEST_F(ListGestures, ControlKeysLeaveASingleSelectionListAlone)
{
	Make(kSingle);
	Start({4});
	Key("a", B_CONTROL_KEY);
	EXPECT_EQ(std::vector<int32> {4}, Selection());
	EXPECT_EQ(0, Changes());
}

// #pragma mark - the current row and its focus mark

// The pixels along the top of a row, one inside its frame, that are dark.
int
MarkPixels(BWindow* window, int32 row)
{
	int dark = 0;
	int32 y = int32(row * kPitch) + 1;
	for (int32 x = 1; x < 199; x++) {
		rgb_color pixel = kit_testing::PixelAt(window, x, y);
		if (pixel.red < 128)
			dark++;
	}
	return dark;
}

TEST_F(ListGestures, AFocusedListInAnActiveWindowMarksItsCurrentRow)
{
	Make(kMultiple);
	fWindow->Click(RowPoint(2));
	// Every other pixel of the frame's top line, over the row's white.
	EXPECT_NEAR(98, MarkPixels(Window(), 2), 1);
	EXPECT_EQ(0, MarkPixels(Window(), 3));

	// The mark follows a control move and leaves the row it was on.
	const char down[] = {B_DOWN_ARROW, 0};
	Key(down, B_CONTROL_KEY);
	EXPECT_EQ(0, MarkPixels(Window(), 2));
	EXPECT_NEAR(98, MarkPixels(Window(), 3), 1);

	// An inactive window shows none.
	Window()->Activate(false);
	ASSERT_TRUE(fWindow->Idle());
	EXPECT_EQ(0, MarkPixels(Window(), 3));
	Window()->Activate(true);
	ASSERT_TRUE(fWindow->Idle());
	EXPECT_NEAR(98, MarkPixels(Window(), 3), 1);

	// Nor a list without the focus.
	{
		Locked lock(Window());
		fList->MakeFocus(false);
	}
	ASSERT_TRUE(fWindow->Idle());
	EXPECT_EQ(0, MarkPixels(Window(), 3));
}

TEST_F(ListGestures, ARowLearnsWhetherItIsDrawnAsTheCurrentRow)
{
	class CurrentRow : public RecordingItem {
	public:
		void DrawItem(BView* owner, BRect frame, bool complete) override
		{
			RecordingItem::DrawItem(owner, frame, complete);
			drawnCurrent = IsCurrent();
		}
		bool drawnCurrent = false;
	};
	Make(kMultiple);
	CurrentRow* first = new CurrentRow;
	CurrentRow* second = new CurrentRow;
	{
		Locked lock(Window());
		fList->AddItem(first, 0);
		fList->AddItem(second, 1);
		fList->Select(1);
	}
	ASSERT_TRUE(fWindow->Idle());
	EXPECT_FALSE(first->drawnCurrent);
	EXPECT_TRUE(second->drawnCurrent);
	{
		Locked lock(Window());
		fList->RemoveItems(0, 2);
	}
	delete first;
	delete second;
}

TEST(WindowFocusTest, AWindowOpensWithItsFirstNavigableViewFocused)
{
	ShownWindow window(ShownWindow::DefaultFrame());
	BView* plain = new BView(BRect(0, 0, 99, 49), "plain", B_FOLLOW_NONE, B_WILL_DRAW);
	BView* hidden = new BListView(BRect(0, 50, 99, 99), "hidden");
	BListView* list = new BListView(BRect(0, 100, 99, 199), "list");
	window.Window()->AddChild(plain);
	window.Window()->AddChild(hidden);
	hidden->Hide();
	window.Window()->AddChild(list);
	ASSERT_TRUE(window.Show());
	Locked lock(window.Window());
	EXPECT_EQ(list, window.Window()->CurrentFocus());
}

TEST(WindowFocusTest, AFocusChosenBeforeOpeningStays)
{
	ShownWindow window(ShownWindow::DefaultFrame());
	BListView* first = new BListView(BRect(0, 0, 99, 99), "first");
	BListView* second = new BListView(BRect(0, 100, 99, 199), "second");
	window.Window()->AddChild(first);
	window.Window()->AddChild(second);
	second->MakeFocus(true);
	ASSERT_TRUE(window.Show());
	Locked lock(window.Window());
	EXPECT_EQ(second, window.Window()->CurrentFocus());
}

// #pragma mark - invocation

class ListInvocation : public ListGestures {
protected:
	void SetUp() override
	{
		fInbox = new Inbox;
		fInbox->Run();
	}

	void TearDown() override
	{
		if (fInbox->Lock())
			fInbox->Quit();
		ListGestures::TearDown();
	}

	void Aim()
	{
		Locked lock(Window());
		fList->SetInvocationMessage(new BMessage('INVK'));
		fList->SetTarget(BMessenger(fInbox));
	}

	// The "index" fields of the messages the inbox has, waiting for `count`.
	std::vector<std::vector<int32>> Invoked(size_t count)
	{
		std::vector<BMessage> messages;
		for (int i = 0; i < 500; i++) {
			messages = fInbox->Messages();
			if (messages.size() >= count)
				break;
			snooze(10000);
		}
		std::vector<std::vector<int32>> indexes;
		for (const BMessage& message : messages) {
			EXPECT_EQ(uint32('INVK'), message.what);
			void* source = NULL;
			EXPECT_EQ(B_OK, message.FindPointer("source", &source));
			EXPECT_EQ(fList, source);
			std::vector<int32> invoked;
			int32 index;
			for (int32 n = 0; message.FindInt32("index", n, &index) == B_OK; n++)
				invoked.push_back(index);
			indexes.push_back(invoked);
		}
		return indexes;
	}

	Inbox* fInbox = NULL;
};

TEST_F(ListInvocation, ADoubleClickAndReturnSendTheMessageWithTheSelectedRows)
{
	Make(kMultiple);
	Aim();
	fWindow->Click(RowPoint(1));
	fWindow->Click(RowPoint(3), B_CONTROL_KEY);
	EXPECT_TRUE(Invoked(0).empty());
	const char ret[] = {B_RETURN, 0};
	Key(ret);
	// A double click selects the row alone, then invokes it.
	fWindow->Click(RowPoint(5));
	fWindow->Click(RowPoint(5));
	EXPECT_EQ((std::vector<std::vector<int32>> {{1, 3}, {5}}), Invoked(2));
	{
		Locked lock(Window());
		EXPECT_EQ(uint32('INVK'), fList->InvocationCommand());
	}
}

TEST_F(ListInvocation, WithoutAMessageOrARowNothingIsSent)
{
	Make(kSingle);
	{
		Locked lock(Window());
		fList->SetTarget(BMessenger(fInbox));
		EXPECT_EQ(B_BAD_VALUE, fList->Invoke());
	}
	fWindow->Click(RowPoint(2));
	fWindow->Click(RowPoint(2));
	Aim();
	{
		Locked lock(Window());
		fList->DeselectAll();
	}
	const char ret[] = {B_RETURN, 0};
	Key(ret);
	snooze(50000);
	EXPECT_TRUE(fInbox->Messages().empty());
}

} // namespace
