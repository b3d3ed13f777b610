// BScrollBar: a value in a range, shown as a knob in a track between two arrows, that
// scrolls a target view.
//
// How a call flows through it:
// - SetValue clamps, repaints and calls ValueChanged, which scrolls the target. The
//   target's ScrollTo moves the bar back through SetValueQuietly, which only stores
//   and repaints, so the two never call each other in a loop.
// - A press (MouseDown) on an arrow steps by the small step, on the track beside the
//   knob pages by the large step; both repeat while the button is held (Repeater, a
//   short-lived thread that posts kRepeatMessage to the bar). A press on the knob
//   drags it: MouseMoved turns the knob's place into a value. MouseUp ends it all.
// - Geometry works in one coordinate along the bar (AlongOf, Span), so both
//   orientations share it: ArrowRect, TrackRect and KnobRect.
#include <ScrollBar.h>

#include <Message.h>
#include <Messenger.h>
#include <OS.h>

#include <atomic>
#include <math.h>

namespace {

enum { kTrackNone, kTrackArrow, kTrackPage, kTrackKnob };

// The knob never gets smaller than this unless its owner asks for a longer one, so
// that it can still be grabbed when the data is much larger than the view. A track
// shorter than this shows no knob at all.
const float kMinKnobLength = 10.0f;
// Without a wheel step of its own a notch of the wheel moves the bar by this many
// large steps: about one row of a list at the bars' default steps.
const float kLargeStepsPerWheelNotch = 2;
// The arrows draw their triangle this many rows (or columns) deep.
const int32 kArrowDepth = 4;

// A press steps once at once; holding the button repeats after this delay (long
// enough that a click does not repeat) ...
const bigtime_t kRepeatDelay = 300000;
// ... every this long ...
const bigtime_t kRepeatInterval = 50000;
// ... and the repeating thread looks this often whether the press has ended, so that
// it ends soon after the release.
const bigtime_t kRepeatPoll = 10000;

const uint32 kRepeatMessage = '_SBR';

// A new bar steps by one pixel on an arrow and by ten on the track, until its
// owner sets steps that fit what it scrolls.
const float kDefaultSmallStep = 1;
const float kDefaultLargeStep = 10;

const rgb_color kTrackColor = {200, 200, 200, 255};
const rgb_color kDisabledTrackColor = {224, 224, 224, 255};
const rgb_color kFaceColor = {216, 216, 216, 255};
const rgb_color kDisabledFaceColor = {232, 232, 232, 255};
const rgb_color kLightColor = {255, 255, 255, 255};
const rgb_color kEdgeColor = {152, 152, 152, 255};
const rgb_color kMarkColor = {0, 0, 0, 255};
const rgb_color kDisabledMarkColor = {152, 152, 152, 255};

std::atomic<int32> sNextRepeaterSerial(1);

} // namespace

// One held press. The bar keeps it while the press lasts; the thread keeps it until
// it notices that the press has ended, so neither outlives the other's use of it.
struct BScrollBar::Repeater {
	std::atomic<bool> stopped {false};
	std::atomic<bool> pending {false}; // a repeat message is on its way
	BMessenger bar;
	int32 serial = sNextRepeaterSerial++;

	static int32 Loop(void* data)
	{
		std::shared_ptr<Repeater>* holder = static_cast<std::shared_ptr<Repeater>*>(data);
		std::shared_ptr<Repeater> self = *holder;
		delete holder;

		bigtime_t wait = kRepeatDelay;
		while (!self->stopped) {
			for (bigtime_t slept = 0; slept < wait && !self->stopped;
				 slept += kRepeatPoll)
				snooze(kRepeatPoll);
			if (self->stopped)
				break;
			// One message at a time: a busy window gets no backlog of steps.
			if (!self->pending.exchange(true)) {
				BMessage message(kRepeatMessage);
				message.AddInt32("serial", self->serial);
				if (self->bar.SendMessage(&message) != B_OK)
					break;
			}
			wait = kRepeatInterval;
		}
		return 0;
	}
};

BScrollBar::BScrollBar(BRect frame, const char* name, BView* target, float min, float max,
	orientation direction)
	: BView(frame, name,
		direction == B_VERTICAL ? (B_FOLLOW_RIGHT | B_FOLLOW_TOP_BOTTOM)
								: (B_FOLLOW_LEFT_RIGHT | B_FOLLOW_BOTTOM),
		B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE),
	  fTarget(NULL),
	  fOrientation(direction),
	  fMin(isnan(min) ? 0 : min),
	  fMax(isnan(max) || max < fMin ? fMin : max),
	  fValue(fMin),
	  fProportion(0),
	  fSmallStep(kDefaultSmallStep),
	  fLargeStep(kDefaultLargeStep),
	  fWheelStep(0),
	  fMinKnobLength(kMinKnobLength),
	  fTracking(kTrackNone),
	  fGrabOffset(0),
	  fRepeatStep(0)
{
	// Draw paints every pixel of the bar.
	SetViewColor(B_TRANSPARENT_COLOR);
	SetTarget(target);
}

BScrollBar::~BScrollBar()
{
	StopRepeating();
}

// #pragma mark - value

void
BScrollBar::SetValue(float value)
{
	if (isnan(value))
		return;
	if (value < fMin)
		value = fMin;
	if (value > fMax)
		value = fMax;
	if (value == fValue)
		return;
	fValue = value;
	Invalidate();
	ValueChanged(value);
}

float
BScrollBar::Value() const
{
	return fValue;
}

void
BScrollBar::ValueChanged(float newValue)
{
	if (fTarget == NULL)
		return;
	BRect bounds = fTarget->Bounds();
	if (fOrientation == B_HORIZONTAL)
		fTarget->ScrollTo(BPoint(newValue, bounds.top));
	else
		fTarget->ScrollTo(BPoint(bounds.left, newValue));
}

// The target may lie outside the range for a moment (it scrolls before its owner
// sets the new range), so the value is stored as it is.
void
BScrollBar::SetValueQuietly(float value)
{
	if (isnan(value) || value == fValue)
		return;
	fValue = value;
	Invalidate();
}

void
BScrollBar::SetProportion(float proportion)
{
	if (!(proportion > 0))
		proportion = 0;
	if (proportion > 1)
		proportion = 1;
	if (proportion == fProportion)
		return;
	fProportion = proportion;
	Invalidate();
}

float
BScrollBar::Proportion() const
{
	return fProportion;
}

void
BScrollBar::SetRange(float min, float max)
{
	if (isnan(min) || isnan(max))
		return;
	if (max < min)
		max = min;
	if (min == fMin && max == fMax)
		return;
	fMin = min;
	fMax = max;
	Invalidate();
	// The value moves into the new range, and the target with it.
	SetValue(fValue);
}

void
BScrollBar::GetRange(float* min, float* max) const
{
	if (min != NULL)
		*min = fMin;
	if (max != NULL)
		*max = fMax;
}

void
BScrollBar::SetSteps(float smallStep, float largeStep)
{
	if (isnan(smallStep) || isnan(largeStep))
		return;
	fSmallStep = fabsf(smallStep);
	fLargeStep = fabsf(largeStep);
}

void
BScrollBar::GetSteps(float* smallStep, float* largeStep) const
{
	if (smallStep != NULL)
		*smallStep = fSmallStep;
	if (largeStep != NULL)
		*largeStep = fLargeStep;
}

void
BScrollBar::SetWheelStep(float wheelStep)
{
	fWheelStep = wheelStep > 0 ? wheelStep : 0;
}

float
BScrollBar::WheelStep() const
{
	return fWheelStep > 0 ? fWheelStep : kLargeStepsPerWheelNotch * fLargeStep;
}

// A knob shorter than the kit's own minimum could not be grabbed.
void
BScrollBar::SetMinKnobLength(float length)
{
	if (!(length >= kMinKnobLength))
		length = kMinKnobLength;
	if (length == fMinKnobLength)
		return;
	fMinKnobLength = length;
	Invalidate();
}

float
BScrollBar::MinKnobLength() const
{
	return fMinKnobLength;
}

void
BScrollBar::SetTarget(BView* target)
{
	fTarget = target;
}

BView*
BScrollBar::Target() const
{
	return fTarget;
}

orientation
BScrollBar::Orientation() const
{
	return fOrientation;
}

bool
BScrollBar::IsActive() const
{
	return fMax > fMin;
}

// #pragma mark - geometry

float
BScrollBar::AlongOf(BPoint point) const
{
	return fOrientation == B_VERTICAL ? point.y : point.x;
}

BRect
BScrollBar::Span(float from, float to) const
{
	BRect bounds = Bounds();
	if (fOrientation == B_VERTICAL)
		return BRect(bounds.left, from, bounds.right, to);
	return BRect(from, bounds.top, to, bounds.bottom);
}

// The arrows are square, as long as the bar is thick, unless the bar is too short
// for two of them.
float
BScrollBar::ArrowLength() const
{
	BRect bounds = Bounds();
	float thickness, length;
	if (fOrientation == B_VERTICAL) {
		thickness = bounds.Width() + 1;
		length = bounds.Height() + 1;
	} else {
		thickness = bounds.Height() + 1;
		length = bounds.Width() + 1;
	}
	return fminf(thickness, floorf(length / 2));
}

BRect
BScrollBar::ArrowRect(int which) const
{
	BRect bounds = Bounds();
	float start = AlongOf(bounds.LeftTop());
	float end = AlongOf(bounds.RightBottom());
	float length = ArrowLength();
	if (which == 0)
		return Span(start, start + length - 1);
	return Span(end - length + 1, end);
}

BRect
BScrollBar::TrackRect() const
{
	BRect bounds = Bounds();
	float length = ArrowLength();
	return Span(AlongOf(bounds.LeftTop()) + length,
		AlongOf(bounds.RightBottom()) - length);
}

float
BScrollBar::KnobLength(float trackLength) const
{
	float length = roundf(fProportion * trackLength);
	if (length < fMinKnobLength)
		length = fMinKnobLength;
	return fminf(length, trackLength);
}

BRect
BScrollBar::KnobRect() const
{
	BRect track = TrackRect();
	float start = AlongOf(track.LeftTop());
	float trackLength = AlongOf(track.RightBottom()) - start + 1;
	if (!IsActive() || trackLength < kMinKnobLength)
		return BRect(0, 0, -1, -1);
	float knob = KnobLength(trackLength);
	float position = (fValue - fMin) / (fMax - fMin);
	position = fmaxf(0, fminf(1, position));
	float knobStart = start + roundf(position * (trackLength - knob));
	return Span(knobStart, knobStart + knob - 1);
}

// #pragma mark - mouse

void
BScrollBar::MouseDown(BPoint where)
{
	StopRepeating();
	fTracking = kTrackNone;
	if (!IsActive())
		return;

	if (ArrowRect(0).Contains(where)) {
		fTracking = kTrackArrow;
		StartRepeating(-fSmallStep);
		return;
	}
	if (ArrowRect(1).Contains(where)) {
		fTracking = kTrackArrow;
		StartRepeating(fSmallStep);
		return;
	}
	BRect knob = KnobRect();
	if (!knob.IsValid())
		return;
	if (knob.Contains(where)) {
		fTracking = kTrackKnob;
		fGrabOffset = AlongOf(where) - AlongOf(knob.LeftTop());
		return;
	}
	if (TrackRect().Contains(where)) {
		fTracking = kTrackPage;
		StartRepeating(
			AlongOf(where) < AlongOf(knob.LeftTop()) ? -fLargeStep : fLargeStep);
	}
}

void
BScrollBar::MouseMoved(BPoint where, uint32, const BMessage*)
{
	if (fTracking == kTrackKnob)
		DragKnob(where);
}

void
BScrollBar::MouseUp(BPoint where)
{
	if (fTracking == kTrackKnob)
		DragKnob(where);
	fTracking = kTrackNone;
	StopRepeating();
}

void
BScrollBar::DetachedFromWindow()
{
	fTracking = kTrackNone;
	StopRepeating();
	BView::DetachedFromWindow();
}

// The knob's start follows the pointer, less where the pointer grabbed it; its place
// in the track gives the value, in whole pixels from the minimum.
void
BScrollBar::DragKnob(BPoint where)
{
	BRect track = TrackRect();
	float start = AlongOf(track.LeftTop());
	float trackLength = AlongOf(track.RightBottom()) - start + 1;
	float room = trackLength - KnobLength(trackLength);
	if (room <= 0 || !IsActive())
		return;
	float position = (AlongOf(where) - fGrabOffset - start) / room;
	position = fmaxf(0, fminf(1, position));
	SetValue(fMin + roundf(position * (fMax - fMin)));
}

void
BScrollBar::StartRepeating(float step)
{
	fRepeatStep = step;
	SetValue(fValue + step);

	status_t result;
	BMessenger bar(this, NULL, &result);
	if (result != B_OK || !bar.IsValid())
		return;
	fRepeater = std::make_shared<Repeater>();
	fRepeater->bar = bar;
	std::shared_ptr<Repeater>* holder = new std::shared_ptr<Repeater>(fRepeater);
	thread_id thread =
		spawn_thread(Repeater::Loop, "scroll bar repeat", B_NORMAL_PRIORITY, holder);
	if (thread < 0 || resume_thread(thread) != B_OK) {
		// Without the thread the press still stepped once.
		delete holder;
		fRepeater.reset();
	}
}

void
BScrollBar::StopRepeating()
{
	if (fRepeater != NULL) {
		fRepeater->stopped = true;
		fRepeater.reset();
	}
}

// Repeats only while the pointer stays on what was pressed: on the arrow, or on the
// track on the side of the knob that the press was on.
void
BScrollBar::Repeat()
{
	BPoint where;
	uint32 buttons;
	GetMouse(&where, &buttons, false);
	if (fTracking == kTrackArrow) {
		if (ArrowRect(fRepeatStep < 0 ? 0 : 1).Contains(where))
			SetValue(fValue + fRepeatStep);
	} else if (fTracking == kTrackPage) {
		BRect knob = KnobRect();
		if (!knob.IsValid() || !TrackRect().Contains(where))
			return;
		bool beyondKnob = fRepeatStep < 0 ? AlongOf(where) < AlongOf(knob.LeftTop())
										  : AlongOf(where) > AlongOf(knob.RightBottom());
		if (beyondKnob)
			SetValue(fValue + fRepeatStep);
	}
}

void
BScrollBar::MessageReceived(BMessage* message)
{
	if (message->what != kRepeatMessage) {
		BView::MessageReceived(message);
		return;
	}
	int32 serial;
	if (fRepeater == NULL || message->FindInt32("serial", &serial) != B_OK
		|| serial != fRepeater->serial)
		return;
	fRepeater->pending = false;
	Repeat();
}

// #pragma mark - drawing

void
BScrollBar::Draw(BRect)
{
	rgb_color high = HighColor();
	bool active = IsActive();

	SetHighColor(active ? kTrackColor : kDisabledTrackColor);
	FillRect(Bounds());
	DrawArrow(ArrowRect(0), 0, active);
	DrawArrow(ArrowRect(1), 1, active);
	BRect knob = KnobRect();
	if (knob.IsValid())
		DrawBevel(knob, kFaceColor);

	SetHighColor(high);
}

void
BScrollBar::DrawBevel(BRect frame, rgb_color face)
{
	SetHighColor(face);
	FillRect(frame);
	SetHighColor(kEdgeColor);
	StrokeRect(frame);
	BeginLineArray(2);
	AddLine(BPoint(frame.left + 1, frame.top + 1), BPoint(frame.right - 1, frame.top + 1),
		kLightColor);
	AddLine(BPoint(frame.left + 1, frame.top + 2),
		BPoint(frame.left + 1, frame.bottom - 1), kLightColor);
	EndLineArray();
}

// A triangle pointing away from the track: up or left for the arrow toward the
// minimum, down or right for the other.
void
BScrollBar::DrawArrow(BRect frame, int which, bool active)
{
	if (!frame.IsValid())
		return;
	DrawBevel(frame, active ? kFaceColor : kDisabledFaceColor);
	rgb_color mark = active ? kMarkColor : kDisabledMarkColor;
	float cx = floorf((frame.left + frame.right) / 2);
	float cy = floorf((frame.top + frame.bottom) / 2);
	float half = kArrowDepth / 2;
	BeginLineArray(kArrowDepth);
	for (int32 i = 0; i < kArrowDepth; i++) {
		// Row i of the triangle, counted from its tip, is 2 i + 1 pixels wide.
		float tip = which == 0 ? -half + i : half - 1 - i;
		if (fOrientation == B_VERTICAL)
			AddLine(BPoint(cx - i, cy + tip), BPoint(cx + i, cy + tip), mark);
		else
			AddLine(BPoint(cx + tip, cy - i), BPoint(cx + tip, cy + i), mark);
	}
	EndLineArray();
}
