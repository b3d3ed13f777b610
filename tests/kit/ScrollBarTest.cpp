// Scroll bars: value, range, proportion and steps; how they scroll their target and
// follow it back without a loop; and what each mouse action does, through injected
// input on a shown window.
#include "ListViewTestSupport.h"

#include <ScrollBar.h>

#include <math.h>

using namespace list_test;

namespace {

// Counts ValueChanged calls and passes them on.
class CountingBar : public BScrollBar {
public:
	CountingBar(BRect frame, BView* target, orientation direction)
		: BScrollBar(frame, "bar", target, 0, 100, direction)
	{
	}
	void ValueChanged(float value) override
	{
		fCalls++;
		BScrollBar::ValueChanged(value);
	}
	int fCalls = 0;
};

class ScrollBarTest : public ::testing::Test {
protected:
	BView fTarget {BRect(0, 0, 99, 99), "target", B_FOLLOW_NONE, 0};
};

struct ValueCase {
	const char* name;
	float asked;
	float value;
};

TEST_F(ScrollBarTest, TheValueStaysInTheRange)
{
	const ValueCase cases[] = {
		{"inside", 40, 40},
		{"below the minimum", -5, 0},
		{"above the maximum", 150, 100},
		{"not a number", NAN, 100},
		{"the minimum", 0, 0},
	};
	BScrollBar bar(BRect(0, 0, 13, 99), "bar", NULL, 0, 100, B_VERTICAL);
	for (const ValueCase& c : cases) {
		SCOPED_TRACE(c.name);
		bar.SetValue(c.asked);
		EXPECT_FLOAT_EQ(c.value, bar.Value());
	}
}

TEST_F(ScrollBarTest, NarrowingTheRangeMovesTheValueAndTheTarget)
{
	BScrollBar bar(BRect(0, 0, 13, 99), "bar", &fTarget, 0, 100, B_VERTICAL);
	bar.SetValue(80);
	bar.SetRange(0, 50);
	EXPECT_FLOAT_EQ(50, bar.Value());
	EXPECT_FLOAT_EQ(50, fTarget.Bounds().top);

	float min, max;
	bar.SetRange(30, 10);
	bar.GetRange(&min, &max);
	EXPECT_FLOAT_EQ(30, min);
	EXPECT_FLOAT_EQ(30, max);
	EXPECT_FLOAT_EQ(30, bar.Value());
}

TEST_F(ScrollBarTest, StepsDefaultToOneAndTenAndProportionStaysWithinZeroAndOne)
{
	BScrollBar bar(BRect(0, 0, 99, 13), "bar", &fTarget, 0, 100, B_HORIZONTAL);
	float small, large;
	bar.GetSteps(&small, &large);
	EXPECT_FLOAT_EQ(1, small);
	EXPECT_FLOAT_EQ(10, large);
	bar.SetSteps(15, 90);
	bar.GetSteps(&small, &large);
	EXPECT_FLOAT_EQ(15, small);
	EXPECT_FLOAT_EQ(90, large);

	bar.SetProportion(0.25f);
	EXPECT_FLOAT_EQ(0.25f, bar.Proportion());
	bar.SetProportion(2);
	EXPECT_FLOAT_EQ(1, bar.Proportion());
	bar.SetProportion(-1);
	EXPECT_FLOAT_EQ(0, bar.Proportion());

	EXPECT_EQ(B_HORIZONTAL, bar.Orientation());
	EXPECT_EQ(&fTarget, bar.Target());
	bar.SetTarget(NULL);
	EXPECT_EQ(NULL, bar.Target());
}

TEST_F(ScrollBarTest, EachBarScrollsItsTargetAlongItsOwnDirection)
{
	fTarget.ScrollTo(BPoint(3, 7));
	BScrollBar horizontal(BRect(0, 0, 99, 13), "h", &fTarget, 0, 100, B_HORIZONTAL);
	horizontal.SetValue(30);
	EXPECT_EQ(BPoint(30, 7), fTarget.Bounds().LeftTop());

	BScrollBar vertical(BRect(0, 0, 13, 99), "v", &fTarget, 0, 100, B_VERTICAL);
	vertical.SetValue(45);
	EXPECT_EQ(BPoint(30, 45), fTarget.Bounds().LeftTop());
}

TEST_F(ScrollBarTest, ATargetScrollingItselfMovesTheBarWithoutCallingBack)
{
	CountingBar* bar = new CountingBar(BRect(100, 0, 113, 99), &fTarget, B_VERTICAL);
	BView parent(BRect(0, 0, 113, 99), "parent", B_FOLLOW_NONE, 0);
	parent.AddChild(&fTarget);
	parent.AddChild(bar);

	bar->SetValue(40);
	EXPECT_EQ(1, bar->fCalls);
	EXPECT_FLOAT_EQ(40, fTarget.Bounds().top);

	fTarget.ScrollTo(BPoint(0, 60));
	EXPECT_FLOAT_EQ(60, bar->Value());
	EXPECT_EQ(1, bar->fCalls);
	EXPECT_EQ(bar, fTarget.ScrollBar(B_VERTICAL));
	EXPECT_EQ(NULL, fTarget.ScrollBar(B_HORIZONTAL));

	parent.RemoveChild(&fTarget);
}

// A vertical bar 200 pixels long beside its target: the arrows take y 0-13 and
// 186-199, the track 14-185 (172 pixels). With range (0, 500) and proportion 0.25
// the knob is 43 pixels long and travels 129 pixels.
class ScrollBarMouseTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		fTarget = new BView(BRect(0, 0, 185, 199), "target", B_FOLLOW_NONE, B_WILL_DRAW);
		fBar =
			new BScrollBar(BRect(186, 0, 199, 199), "bar", fTarget, 0, 500, B_VERTICAL);
		fBar->SetProportion(0.25f);
		BView* parent = new BView(BRect(0, 0, 199, 199), "parent", B_FOLLOW_NONE, 0);
		parent->AddChild(fTarget);
		parent->AddChild(fBar);
		fWindow.reset(new ShownWindow(parent));
	}

	float Value()
	{
		Locked lock(fWindow->Window());
		return fBar->Value();
	}

	void SetValue(float value)
	{
		Locked lock(fWindow->Window());
		fBar->SetValue(value);
	}

	void Press(BPoint where)
	{
		kit_testing::InjectMouse(fWindow->Window(), where, B_PRIMARY_MOUSE_BUTTON);
	}

	void Release(BPoint where)
	{
		kit_testing::InjectMouse(fWindow->Window(), where, 0);
		fWindow->Idle();
	}

	// The rows of the bar's middle column that differ from the track's colour.
	int32 KnobLength()
	{
		rgb_color track = kit_testing::PixelAt(fWindow->Window(), 192, 185);
		int32 length = 0;
		for (int32 y = 14; y <= 185; y++) {
			if (kit_testing::PixelAt(fWindow->Window(), 192, y) != track)
				length++;
		}
		return length;
	}

	BView* fTarget = NULL;
	BScrollBar* fBar = NULL;
	std::unique_ptr<ShownWindow> fWindow;
};

TEST_F(ScrollBarMouseTest, AnArrowStepsByTheSmallStep)
{
	SetValue(50);
	fWindow->Click(BPoint(192, 192));
	EXPECT_FLOAT_EQ(51, Value());
	fWindow->Click(BPoint(192, 5));
	fWindow->Click(BPoint(192, 5));
	EXPECT_FLOAT_EQ(49, Value());
	{
		Locked lock(fWindow->Window());
		EXPECT_FLOAT_EQ(49, fTarget->Bounds().top);
		fBar->SetSteps(15, 100);
	}
	fWindow->Click(BPoint(192, 192));
	EXPECT_FLOAT_EQ(64, Value());
}

TEST_F(ScrollBarMouseTest, TheTrackPagesByTheLargeStepTowardThePress)
{
	// The knob lies at 14-56 for the value 0.
	fWindow->Click(BPoint(192, 150));
	EXPECT_FLOAT_EQ(10, Value());
	fWindow->Click(BPoint(192, 150));
	EXPECT_FLOAT_EQ(20, Value());
	SetValue(400);
	// Value 400 puts the knob at 14 + round(0.8 * 129) = 117.
	fWindow->Click(BPoint(192, 100));
	EXPECT_FLOAT_EQ(390, Value());
}

TEST_F(ScrollBarMouseTest, TheKnobFollowsADrag)
{
	Press(BPoint(192, 30));
	kit_testing::InjectMouse(fWindow->Window(), BPoint(192, 73), B_PRIMARY_MOUSE_BUTTON);
	fWindow->Idle();
	// 43 of the 129 pixels of travel.
	EXPECT_FLOAT_EQ(roundf(43.0f / 129.0f * 500.0f), Value());
	{
		Locked lock(fWindow->Window());
		EXPECT_FLOAT_EQ(Value(), fTarget->Bounds().top);
	}

	// Past the end of the track, even outside the bar, the value stops at the end.
	kit_testing::InjectMouse(fWindow->Window(), BPoint(120, 400), B_PRIMARY_MOUSE_BUTTON);
	fWindow->Idle();
	EXPECT_FLOAT_EQ(500, Value());

	Release(BPoint(192, -40));
	EXPECT_FLOAT_EQ(0, Value());
	// After the release, moves do nothing.
	kit_testing::InjectMouse(fWindow->Window(), BPoint(192, 120), 0);
	fWindow->Idle();
	EXPECT_FLOAT_EQ(0, Value());
}

TEST_F(ScrollBarMouseTest, HoldingAnArrowRepeatsUntilTheRelease)
{
	Press(BPoint(192, 192));
	bigtime_t deadline = system_time() + 5000000;
	while (Value() < 4 && system_time() < deadline)
		snooze(10000);
	Release(BPoint(192, 192));
	float released = Value();
	EXPECT_GE(released, 4);

	snooze(200000);
	fWindow->Idle();
	EXPECT_FLOAT_EQ(released, Value());
}

TEST_F(ScrollBarMouseTest, TheKnobLengthFollowsTheProportion)
{
	EXPECT_EQ(43, KnobLength());
	{
		Locked lock(fWindow->Window());
		fBar->SetProportion(0.5f);
	}
	fWindow->Idle();
	EXPECT_EQ(86, KnobLength());
	{
		Locked lock(fWindow->Window());
		fBar->SetProportion(0.01f);
	}
	fWindow->Idle();
	EXPECT_EQ(10, KnobLength());
}

TEST_F(ScrollBarTest, AWheelNotchIsTwoLargeStepsUntilTheBarIsGivenItsOwn)
{
	BScrollBar bar(BRect(0, 0, 13, 99), "bar", &fTarget, 0, 100, B_VERTICAL);
	EXPECT_FLOAT_EQ(20, bar.WheelStep());
	bar.SetSteps(3, 40);
	EXPECT_FLOAT_EQ(80, bar.WheelStep());
	bar.SetWheelStep(9);
	EXPECT_FLOAT_EQ(9, bar.WheelStep());
	bar.SetWheelStep(0);
	EXPECT_FLOAT_EQ(80, bar.WheelStep());
	bar.SetWheelStep(NAN);
	EXPECT_FLOAT_EQ(80, bar.WheelStep());
}

TEST_F(ScrollBarTest, TheKnobMinimumIsNeverBelowTheKitsOwn)
{
	BScrollBar bar(BRect(0, 0, 13, 99), "bar", &fTarget, 0, 100, B_VERTICAL);
	EXPECT_FLOAT_EQ(10, bar.MinKnobLength());
	bar.SetMinKnobLength(16);
	EXPECT_FLOAT_EQ(16, bar.MinKnobLength());
	bar.SetMinKnobLength(4);
	EXPECT_FLOAT_EQ(10, bar.MinKnobLength());
	bar.SetMinKnobLength(NAN);
	EXPECT_FLOAT_EQ(10, bar.MinKnobLength());
}

// With a longer minimum the knob keeps that length at a tiny proportion, and its
// place and the value still answer each other across the whole track: 172 pixels
// less a 16-pixel knob leave 156 of travel.
TEST_F(ScrollBarMouseTest, ALongerKnobMinimumKeepsValueAndPlaceInStep)
{
	{
		Locked lock(fWindow->Window());
		fBar->SetProportion(0.01f);
		fBar->SetMinKnobLength(16);
	}
	fWindow->Idle();
	EXPECT_EQ(16, KnobLength());
	// The value 0 puts the knob at 14-29; the value 500 at 170-185.
	EXPECT_FALSE(harness::SameColor(kit_testing::PixelAt(fWindow->Window(), 192, 29),
		kit_testing::PixelAt(fWindow->Window(), 192, 100)));
	SetValue(500);
	fWindow->Idle();
	EXPECT_FALSE(harness::SameColor(kit_testing::PixelAt(fWindow->Window(), 192, 170),
		kit_testing::PixelAt(fWindow->Window(), 192, 100)));
	EXPECT_TRUE(harness::SameColor(kit_testing::PixelAt(fWindow->Window(), 192, 169),
		kit_testing::PixelAt(fWindow->Window(), 192, 100)));

	// Grabbed at its top, the knob dragged up by 78 of the 156 pixels of travel
	// stands for half the range.
	Press(BPoint(192, 170));
	kit_testing::InjectMouse(fWindow->Window(), BPoint(192, 92), B_PRIMARY_MOUSE_BUTTON);
	Release(BPoint(192, 92));
	EXPECT_FLOAT_EQ(250, Value());
}

TEST_F(ScrollBarMouseTest, TheWheelMovesByTheBarsWheelStepAndShiftTurnsItSideways)
{
	{
		Locked lock(fWindow->Window());
		fBar->SetWheelStep(35);
	}
	kit_testing::InjectMouse(fWindow->Window(), BPoint(90, 90), 0);
	kit_testing::InjectWheel(fWindow->Window(), 0, 2);
	fWindow->Idle();
	EXPECT_FLOAT_EQ(70, Value());
	kit_testing::InjectWheel(fWindow->Window(), 0, -1);
	fWindow->Idle();
	EXPECT_FLOAT_EQ(35, Value());

	// With shift held the turn scrolls sideways, and this target has no such bar.
	kit_testing::SetModifiers(B_SHIFT_KEY);
	kit_testing::InjectWheel(fWindow->Window(), 0, 2);
	kit_testing::SetModifiers(0);
	fWindow->Idle();
	EXPECT_FLOAT_EQ(35, Value());
}

TEST_F(ScrollBarMouseTest, AnEmptyRangeShowsNoKnobAndIgnoresTheMouse)
{
	{
		Locked lock(fWindow->Window());
		fBar->SetRange(0, 0);
	}
	fWindow->Idle();
	EXPECT_EQ(0, KnobLength());
	fWindow->Click(BPoint(192, 192));
	fWindow->Click(BPoint(192, 100));
	EXPECT_FLOAT_EQ(0, Value());
}

} // namespace
