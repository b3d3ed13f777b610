// A scroll bar: two arrows, a track and a knob whose size follows the proportion. It
// scrolls its target; a target that scrolls itself moves the bar without a loop.
#ifndef _SCROLL_BAR_H
#define _SCROLL_BAR_H

#include <View.h>

#include <memory>

class KIT_EXPORT BScrollBar : public BView {
public:
	BScrollBar(BRect frame, const char* name, BView* target, float min, float max,
		orientation direction);
	virtual ~BScrollBar();

	virtual void Draw(BRect updateRect);
	virtual void MouseDown(BPoint where);
	virtual void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage);
	virtual void MouseUp(BPoint where);
	virtual void DetachedFromWindow();
	virtual void MessageReceived(BMessage* message);

	// Clamps to the range, then calls ValueChanged.
	void SetValue(float value);
	float Value() const;
	// Scrolls the target to the value along the bar's orientation.
	virtual void ValueChanged(float newValue);

	void SetProportion(float proportion); // 0 to 1
	float Proportion() const;
	void SetRange(float min, float max); // (0, 0) disables the bar
	void GetRange(float* min, float* max) const;
	// Defaults: 1 pixel for an arrow, 10 pixels for the track.
	void SetSteps(float smallStep, float largeStep);
	void GetSteps(float* smallStep, float* largeStep) const;
	// How far one notch of the mouse wheel moves the value; until it is set, two
	// large steps. A step of 0 or less goes back to that default.
	void SetWheelStep(float wheelStep);
	float WheelStep() const;
	// The knob is never shorter than this (10 pixels unless set), nor longer than
	// the track; dragging it keeps to the same length.
	void SetMinKnobLength(float length);
	float MinKnobLength() const;
	void SetTarget(BView* target);
	BView* Target() const;
	orientation Orientation() const;

private:
	friend class BView;
	struct Repeater;

	void SetValueQuietly(float value); // from the target's own scrolling
	bool IsActive() const; // the range is not empty
	float AlongOf(BPoint point) const; // the coordinate along the bar
	BRect Span(float from, float to) const; // the bar's width, from .. to along it
	float ArrowLength() const;
	BRect ArrowRect(int which) const; // 0: toward the minimum, 1: toward the maximum
	BRect TrackRect() const; // between the arrows
	float KnobLength(float trackLength) const;
	BRect KnobRect() const; // invalid when the bar shows no knob
	void DragKnob(BPoint where);
	void StartRepeating(float step);
	void StopRepeating();
	void Repeat();
	void DrawArrow(BRect frame, int which, bool active);
	void DrawBevel(BRect frame, rgb_color face);

	BView* fTarget;
	orientation fOrientation;
	float fMin, fMax, fValue, fProportion, fSmallStep, fLargeStep;
	float fWheelStep; // 0: two large steps
	float fMinKnobLength;
	int32 fTracking; // what the press holds: none, an arrow, the track, the knob
	float fGrabOffset; // where along the knob the pointer holds it
	float fRepeatStep;
	std::shared_ptr<Repeater> fRepeater;
};

#endif
