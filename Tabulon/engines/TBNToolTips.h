// The full text of a cut cell or header label, shown beside the pointer: when the
// pointer rests kRestTime over a text that its list shows cut with "...", a tool
// tip with the whole text appears; it goes when the pointer moves off that text, a
// button is pressed, the list scrolls or its window moves or hides. Rows tell their full texts through
// TBNListItem::ColumnText; a text shown whole gets no tool tip.
//
// The rest is timed by pulse messages (TBN_TOOL_TIP_PULSE) that carry their time
// as "when" (int64, system_time() units): the list's one timer thread, re-armed
// for each rest, posts one when the rest should be over, and the tip shows on the
// first pulse whose time lies kRestTime after the rest began. A test posts a pulse
// with the time it wants.
#ifndef TBN_TOOL_TIPS_H
#define TBN_TOOL_TIPS_H

#include <OS.h>
#include <Point.h>
#include <Rect.h>
#include <SupportDefs.h>

#include <memory>
#include <string>

class BMessage;
class BToolTipWindow;
class BView;
class Tabulon;

class TBNToolTips {
public:
	enum { TBN_TOOL_TIP_PULSE = kit_four_char_code("TBtp") };
	// How long the pointer rests over a cut text before its whole text shows.
	static const bigtime_t kRestTime = 600000;

	explicit TBNToolTips(Tabulon* list);
	~TBNToolTips();

	// The pointer is at a point of the list or of its header (that view's
	// coordinates), or has left the view (`inside` false).
	void PointerMoved(BView* view, BPoint where, bool inside);
	// A button went down or the list scrolled: the tip goes, and none comes back
	// until the pointer moves to another text.
	void Dismiss();
	// Handles a pulse; false for any other message.
	bool HandleMessage(BMessage* message);

	// The timer thread's state, shared with it (TBNToolTips.cpp).
	struct TimerState;

	// What the tip shows; empty while none is shown. The tip's window, NULL
	// until a tip was first shown.
	std::string ShownText() const;
	const BToolTipWindow* TipWindow() const { return fTip; }

private:
	TBNToolTips(const TBNToolTips&);
	TBNToolTips& operator=(const TBNToolTips&);

	// The whole text at a point when the view shows it cut, and the area (the
	// view's coordinates) over which it is the one under the pointer.
	bool FindCutText(BView* view, BPoint where, std::string* text, BRect* area);
	void Hide();
	// The tip is meant to show but the kit hid it, since the list's window moved
	// or hid.
	bool TipHiddenByWindow() const;
	void StartTimer(bigtime_t delay);

	Tabulon* fList;
	BToolTipWindow* fTip;
	bool fShowing;
	// The rest under way: the text, the view and area it lies in, since when, the
	// pointer's last place on the screen; fRestView NULL when there is none.
	BView* fRestView;
	BRect fRestArea;
	std::string fRestText;
	bigtime_t fRestSince;
	BPoint fScreenWhere;
	// The area of a dismissed tip, in which no tip comes back.
	BView* fDismissedView;
	BRect fDismissedArea;
	int32 fSerial;
	std::shared_ptr<TimerState> fTimer;
};

#endif
