// A one-line text field with an optional label at its left. The caret blinks while
// the field has the focus; the mouse selects (a press places the caret and a drag
// from it selects, a double click selects a word, a triple click everything, shift
// extends), and so do the keys: the arrows step by grapheme (a character with its
// combining marks), with control or option by word, Home and End go to the ends,
// shift extends. Backspace and Delete take the selection or one grapheme; control
// with A selects everything, with C, X and V copies, cuts and pastes (a pasted text
// is taken up to its first line break), with Z undoes and with shift and Z redoes.
// A text wider than the field scrolls sideways to keep the caret in view.
//
// Every change of the text sends the modification message, when one is set; Return
// sends the message (Invoke). Both go to the target, by default the window, with
// "when" (int64) and "source" (the field, a pointer) added.
#ifndef _TEXT_CONTROL_H
#define _TEXT_CONTROL_H

#include <Messenger.h>
#include <View.h>

#include <memory>

class BMessage;
class BMessageRunner;

namespace kit_text {
class TextEditState;
}

class KIT_EXPORT BTextControl : public BView {
public:
	// The caret shows and hides once each this long.
	static constexpr bigtime_t kBlinkInterval = 500000;
	// The blinking's message, which a test may post itself.
	enum { B_CARET_BLINK = kit_four_char_code("_CBL") };

	// The message and the label may be NULL; the field takes the message over.
	BTextControl(BRect frame, const char* name, const char* label, const char* text,
		BMessage* message, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
	virtual ~BTextControl();

	// The text, caret at its end, nothing selected, no undo history; a line break
	// ends it. Sends no modification message.
	virtual void SetText(const char* text);
	const char* Text() const;
	int32 TextLength() const;

	void SetLabel(const char* label);
	const char* Label() const;
	// Where the text box begins, in the view's coordinates: by default right of
	// the label, or 0 without one.
	void SetDivider(float x);
	float Divider() const;

	// Offsets are bytes of the text, moved back to the grapheme they fall in.
	void Select(int32 start, int32 end);
	void SelectAll();
	void GetSelection(int32* start, int32* end) const;
	// The caret's offset: the end of the selection that moves.
	int32 CaretOffset() const;

	void SetMessage(BMessage* message);
	BMessage* Message() const;
	void SetModificationMessage(BMessage* message);
	BMessage* ModificationMessage() const;
	status_t SetTarget(const BHandler* handler);
	status_t SetTarget(BMessenger messenger);
	BMessenger Messenger() const;
	// Sends the message (or the field's own when NULL) to the target.
	virtual status_t Invoke(BMessage* message = NULL);

	// The box the text scrolls in, in the view's coordinates; how far the text is
	// scrolled; whether the caret is drawn now; the x of an offset's caret and the
	// offset nearest an x (both in the view's coordinates).
	BRect TextRect() const;
	float ScrollOffset() const;
	bool IsCaretVisible() const;
	float OffsetToX(int32 offset) const;
	int32 OffsetAtX(float x) const;

	// How far a text of that width scrolls in a box of that width so that a caret
	// at caretX (from the text's start) shows, starting from `scroll`: as little as
	// moves it into view, and never past the text's end.
	static float ScrollToShow(float caretX, float scroll, float boxWidth,
		float textWidth);

	virtual void AttachedToWindow();
	virtual void DetachedFromWindow();
	virtual void Draw(BRect updateRect);
	virtual void MouseDown(BPoint where);
	virtual void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage);
	virtual void MouseUp(BPoint where);
	virtual void KeyDown(const char* bytes, int32 numBytes);
	virtual void MakeFocus(bool focus = true);
	virtual void MessageReceived(BMessage* message);
	virtual void FrameResized(float newWidth, float newHeight);

private:
	BTextControl(const BTextControl&);
	BTextControl& operator=(const BTextControl&);

	// The key's request, applied once; false for a key the field leaves alone.
	bool ApplyKey(const char* bytes, int32 numBytes, uint32 modifiers);
	bool ApplyShortcut(char letter, bool shift);
	// After every change of caret or text: scrolls, restarts the blink, redraws,
	// and tells the target of a changed text.
	void Changed(bool textChanged);
	void SendCopy(const BMessage* message);
	void StartBlinking();
	void StopBlinking();
	float TextX() const;
	float Baseline() const;

	std::unique_ptr<kit_text::TextEditState> fState;
	char* fLabel;
	float fDivider;
	bool fDividerSet;
	BMessage* fMessage;
	BMessage* fModificationMessage;
	BMessenger fTarget;
	float fScroll;
	bool fCaretShown;
	BMessageRunner* fBlinker;
	// The caret was just moved: the next blink leaves it shown.
	bool fHoldCaret;
	bool fSelecting;
	int32 fClickAnchor;
};

#endif
