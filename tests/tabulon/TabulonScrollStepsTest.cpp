// How far the list scrolls: its vertical bar steps by rows (an arrow by one, the
// track and the page keys by the view less one, a wheel notch by three), its
// horizontal bar by a fixed step and the view's width, shift turns the wheel
// sideways, and the knob stays long enough to grab over many rows. All through
// injected input on a shown list.
#include "TabulonFixtures.h"

#include <InterfaceDefs.h>
#include <ScrollBar.h>

using namespace tabulon_test;

namespace {

// Rows 19 pixels high stand 20 apart.
const float kRowHeight = 19;
const float kRowPitch = kRowHeight + 1;
const float kRowsPerNotch = 3;
const float kColumnStep = 16;
const float kColumnStepsPerNotch = 3;
const float kMinKnobLength = 16;

// A list of plain rows, wider and taller than its view, shown and focused.
class TabulonScrollSteps : public testing::Test {
protected:
	void Build(int32 rowCount)
	{
		assembly.reset(new ListAssembly(false));
		list = assembly->list;
		list->AddColumn(new TBNColumn("Name", 400, 0, 4));
		list->AddColumn(new TBNColumn("Size", 200, 0, 4));
		for (int32 i = 0; i < rowCount; i++) {
			std::string name = "row " + std::to_string(i);
			list->AddItem(assembly->Row(name.c_str(), 0, false, false, kRowHeight));
		}
		// Room for the scroll bars right of and below the list's frame.
		BRect frame = kListFrame;
		frame.right += B_V_SCROLL_BAR_WIDTH + 1;
		frame.bottom += B_H_SCROLL_BAR_HEIGHT + 1;
		window.reset(new ShownWindow(*assembly, frame));
		w = window->Window();
		ASSERT_TRUE(w->Lock());
		list->MakeFocus(true);
		vertical = list->ScrollBar(B_VERTICAL);
		horizontal = list->ScrollBar(B_HORIZONTAL);
		view = list->Bounds();
		w->Unlock();
		ASSERT_TRUE(vertical != NULL && horizontal != NULL);
	}

	BPoint InBar(BScrollBar* bar, BPoint where)
	{
		EXPECT_TRUE(w->Lock());
		BPoint point = bar->ConvertToWindow(where);
		w->Unlock();
		return point;
	}

	// A point a little inside the top left corner of what the list shows now.
	BPoint OverList()
	{
		EXPECT_TRUE(w->Lock());
		BPoint point = list->ConvertToWindow(list->Bounds().LeftTop() + BPoint(30, 30));
		w->Unlock();
		return point;
	}

	float ValueOf(BScrollBar* bar)
	{
		EXPECT_TRUE(w->Lock());
		float value = bar->Value();
		w->Unlock();
		return value;
	}

	void Wheel(float dx, float dy, uint32 modifiers = 0)
	{
		kit_testing::InjectMouse(w, OverList(), 0);
		kit_testing::SetModifiers(modifiers);
		kit_testing::InjectWheel(w, dx, dy);
		kit_testing::SetModifiers(0);
		ASSERT_TRUE(window->Idle());
	}

	float Page() const { return view.Height() + 1 - kRowPitch; }

	std::unique_ptr<ListAssembly> assembly;
	Tabulon* list = NULL;
	std::unique_ptr<ShownWindow> window;
	BWindow* w = NULL;
	BScrollBar* vertical = NULL;
	BScrollBar* horizontal = NULL;
	BRect view;
};

TEST_F(TabulonScrollSteps, TheBarsStepByRowsAndByTheViewLessOneStep)
{
	Build(60);
	ASSERT_TRUE(w->Lock());
	float small, large;
	vertical->GetSteps(&small, &large);
	EXPECT_FLOAT_EQ(kRowPitch, small);
	EXPECT_FLOAT_EQ(Page(), large);
	EXPECT_FLOAT_EQ(kRowsPerNotch * kRowPitch, vertical->WheelStep());
	horizontal->GetSteps(&small, &large);
	EXPECT_FLOAT_EQ(kColumnStep, small);
	EXPECT_FLOAT_EQ(view.Width() + 1 - kColumnStep, large);
	EXPECT_FLOAT_EQ(kColumnStepsPerNotch * kColumnStep, horizontal->WheelStep());

	// A taller view pages further.
	list->ResizeBy(0, 20);
	vertical->GetSteps(&small, &large);
	EXPECT_FLOAT_EQ(Page() + 20, large);
	w->Unlock();
}

enum Action {
	kDownArrow,
	kUpArrow,
	kTrackBelowKnob,
	kPageDownKey,
	kPageUpKey,
	kWheelDown,
	kWheelUp,
	kShiftWheel,
	kSidewaysWheel,
	kRightArrow,
};

struct StepCase {
	const char* name;
	Action action;
	float verticalFrom; // the vertical bar's value before the action
	float verticalRows; // its change, in rows
	float verticalPages; // and in pages
	float sideways; // the horizontal bar's change in pixels
};

class TabulonScrollStep : public TabulonScrollSteps,
						  public testing::WithParamInterface<StepCase> { };

TEST_P(TabulonScrollStep, MovesTheBarsBy)
{
	const StepCase& c = GetParam();
	Build(60);
	ASSERT_TRUE(w->Lock());
	vertical->SetValue(c.verticalFrom);
	BRect bar = vertical->Bounds();
	BRect sidebar = horizontal->Bounds();
	w->Unlock();

	switch (c.action) {
		case kDownArrow:
			window->Click(InBar(vertical, BPoint(bar.left + 5, bar.bottom - 3)));
			break;
		case kUpArrow:
			window->Click(InBar(vertical, BPoint(bar.left + 5, bar.top + 3)));
			break;
		case kTrackBelowKnob:
			window->Click(InBar(vertical, BPoint(bar.left + 5, bar.bottom - 20)));
			break;
		case kPageDownKey:
		{
			const char key[] = {B_PAGE_DOWN, 0};
			kit_testing::InjectKey(w, key);
			break;
		}
		case kPageUpKey:
		{
			const char key[] = {B_PAGE_UP, 0};
			kit_testing::InjectKey(w, key);
			break;
		}
		case kWheelDown:
			Wheel(0, 1);
			break;
		case kWheelUp:
			Wheel(0, -1);
			break;
		case kShiftWheel:
			Wheel(0, 1, B_SHIFT_KEY);
			break;
		case kSidewaysWheel:
			Wheel(1, 0);
			break;
		case kRightArrow:
			window->Click(InBar(horizontal, BPoint(sidebar.right - 3, sidebar.top + 5)));
			break;
	}
	ASSERT_TRUE(window->Idle());

	EXPECT_FLOAT_EQ(c.verticalFrom + c.verticalRows * kRowPitch
			+ c.verticalPages * Page(),
		ValueOf(vertical));
	EXPECT_FLOAT_EQ(c.sideways, ValueOf(horizontal));
	ASSERT_TRUE(w->Lock());
	EXPECT_FLOAT_EQ(ValueOf(vertical), list->Bounds().top);
	w->Unlock();
}

const StepCase kStepCases[] = {
	{"DownArrowOneRow", kDownArrow, 0, 1, 0, 0},
	{"UpArrowOneRow", kUpArrow, 100, -1, 0, 0},
	{"TrackOnePage", kTrackBelowKnob, 0, 0, 1, 0},
	{"PageDownKeyOnePage", kPageDownKey, 0, 0, 1, 0},
	{"PageUpKeyOnePage", kPageUpKey, 400, 0, -1, 0},
	{"WheelDownThreeRows", kWheelDown, 0, kRowsPerNotch, 0, 0},
	{"WheelUpThreeRows", kWheelUp, 200, -kRowsPerNotch, 0, 0},
	{"ShiftWheelSideways", kShiftWheel, 0, 0, 0, kColumnStepsPerNotch* kColumnStep},
	{"SidewaysWheel", kSidewaysWheel, 0, 0, 0, kColumnStepsPerNotch* kColumnStep},
	{"RightArrowOneStep", kRightArrow, 0, 0, 0, kColumnStep},
};

INSTANTIATE_TEST_SUITE_P(Actions, TabulonScrollStep, testing::ValuesIn(kStepCases),
	harness::CaseName());

TEST_F(TabulonScrollSteps, ThePageKeysMoveTheSelectionByAPageAndStopAtTheEnds)
{
	Build(60);
	ASSERT_TRUE(w->Lock());
	list->Select(1);
	w->Unlock();
	const char down[] = {B_PAGE_DOWN, 0};
	const char up[] = {B_PAGE_UP, 0};

	kit_testing::InjectKey(w, down);
	ASSERT_TRUE(window->Idle());
	ASSERT_TRUE(w->Lock());
	// The row that stood one page below the selected one, in the same place on
	// screen as the selection was.
	int32 onePage = list->IndexOf(BPoint(0, kRowPitch + Page()));
	EXPECT_EQ(onePage, list->CurrentSelection());
	EXPECT_FLOAT_EQ(Page(), list->Bounds().top);
	w->Unlock();

	for (int i = 0; i < 10; i++)
		kit_testing::InjectKey(w, down);
	ASSERT_TRUE(window->Idle());
	ASSERT_TRUE(w->Lock());
	EXPECT_EQ(59, list->CurrentSelection());
	float min, max;
	vertical->GetRange(&min, &max);
	EXPECT_FLOAT_EQ(max, list->Bounds().top);
	w->Unlock();

	for (int i = 0; i < 10; i++)
		kit_testing::InjectKey(w, up);
	ASSERT_TRUE(window->Idle());
	ASSERT_TRUE(w->Lock());
	EXPECT_EQ(0, list->CurrentSelection());
	EXPECT_FLOAT_EQ(0, list->Bounds().top);
	w->Unlock();
}

// The rows of the bar's middle column, between its arrows, that differ from the
// track's colour (read where the knob is not).
int32
KnobPixels(BWindow* window, BScrollBar* bar, BPoint trackPoint)
{
	BRect bounds = bar->Bounds();
	float arrow = bounds.Width() + 1;
	BPoint middle = bar->ConvertToWindow(BPoint(bounds.left + 6, 0));
	rgb_color track = kit_testing::PixelAt(window, (int32)middle.x,
		(int32)bar->ConvertToWindow(trackPoint).y);
	int32 length = 0;
	for (float y = bounds.top + arrow; y <= bounds.bottom - arrow; y++) {
		BPoint at = bar->ConvertToWindow(BPoint(bounds.left + 6, y));
		if (!harness::SameColor(track,
				kit_testing::PixelAt(window, (int32)at.x, (int32)at.y)))
			length++;
	}
	return length;
}

TEST_F(TabulonScrollSteps, TheKnobOverManyRowsIsStillLongEnoughToGrab)
{
	Build(500);
	ASSERT_TRUE(w->Lock());
	BRect bounds = vertical->Bounds();
	EXPECT_LT(vertical->Proportion() * (bounds.Height() + 1), kMinKnobLength / 2);
	EXPECT_EQ(kMinKnobLength,
		KnobPixels(w, vertical, BPoint(0, bounds.bottom - bounds.Width() - 2)));

	// At the end of the range the knob ends at the end of the track.
	float min, max;
	vertical->GetRange(&min, &max);
	vertical->SetValue(max);
	w->Unlock();
	ASSERT_TRUE(window->Idle());
	ASSERT_TRUE(w->Lock());
	EXPECT_EQ(kMinKnobLength,
		KnobPixels(w, vertical, BPoint(0, bounds.top + bounds.Width() + 2)));
	BPoint last = vertical->ConvertToWindow(
		BPoint(bounds.left + 6, bounds.bottom - bounds.Width() - 1));
	BPoint before = vertical->ConvertToWindow(
		BPoint(bounds.left + 6, bounds.bottom - bounds.Width() - kMinKnobLength - 1));
	rgb_color knobEdge = kit_testing::PixelAt(w, (int32)last.x, (int32)last.y);
	rgb_color track = kit_testing::PixelAt(w, (int32)before.x, (int32)before.y);
	EXPECT_FALSE(harness::SameColor(track, knobEdge));
	w->Unlock();
}

} // namespace
