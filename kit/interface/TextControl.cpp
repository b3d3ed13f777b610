// BTextControl: a view around a TextEditState. The map:
// - set-up and the text, selection and messages;
// - geometry: the text box, the caret's x of an offset and the offset of an x
//   (graphemes as FieldBoundaries.h finds them), the sideways scroll;
// - input: KeyDown parses a key into one request of the edit state and applies it;
//   the mouse places the caret and selects;
// - Changed, the one place that follows every change: scroll, caret, redraw,
//   modification message;
// - the blink, timed by a BMessageRunner while the field has the focus.
#include <TextControl.h>

#include <Message.h>
#include <MessageRunner.h>
#include <Window.h>

#include <stdlib.h>
#include <string.h>

#include "FieldBoundaries.h"
#include "TextClipboard.h"
#include "TextEditState.h"

using kit_text::TextEditState;

namespace {

// The box's border is one pixel; the text starts this far inside it, so that a
// caret at the start stands clear of the border.
const float kBorder = 1;
const float kTextInset = 3;
// Between the label's end and the box.
const float kLabelGap = 6;

const rgb_color kBoxColor = {255, 255, 255, 255};
const rgb_color kBorderColor = {152, 152, 152, 255};
const rgb_color kFocusColor = {0, 0, 229, 255};
const rgb_color kTextColor = {0, 0, 0, 255};
const rgb_color kSelectionColor = {178, 178, 178, 255};
const rgb_color kPanelColor = {216, 216, 216, 255};

// The letter of a key pressed with control (the display gives the letter itself,
// with B_CONTROL_KEY among the modifiers), as lower case; 0 for anything else, so
// that control with Home, End or an arrow stays that key.
char
ShortcutLetter(char byte)
{
	if (byte >= 'a' && byte <= 'z')
		return byte;
	if (byte >= 'A' && byte <= 'Z')
		return char(byte - 'A' + 'a');
	return 0;
}

} // namespace

BTextControl::BTextControl(BRect frame, const char* name, const char* label,
	const char* text, BMessage* message, uint32 resizingMode, uint32 flags)
	: BView(frame, name, resizingMode, flags),
	  fState(new TextEditState),
	  fLabel(NULL),
	  fDivider(0),
	  fDividerSet(false),
	  fMessage(message),
	  fModificationMessage(NULL),
	  fScroll(0),
	  fCaretShown(false),
	  fBlinker(NULL),
	  fHoldCaret(false),
	  fSelecting(false),
	  fClickAnchor(0)
{
	SetViewColor(kPanelColor);
	SetLowColor(kBoxColor);
	SetLabel(label);
	fState->SetText(text);
}

BTextControl::~BTextControl()
{
	StopBlinking();
	free(fLabel);
	delete fMessage;
	delete fModificationMessage;
}

// #pragma mark - the text, selection and messages

void
BTextControl::SetText(const char* text)
{
	fState->SetText(text);
	fScroll = 0;
	Changed(false);
}

const char*
BTextControl::Text() const
{
	return fState->Text();
}

int32
BTextControl::TextLength() const
{
	return fState->Length();
}

void
BTextControl::SetLabel(const char* label)
{
	free(fLabel);
	fLabel = label != NULL && label[0] != '\0' ? strdup(label) : NULL;
	if (!fDividerSet)
		fDivider = fLabel != NULL ? StringWidth(fLabel) + kLabelGap : 0;
	Invalidate();
}

const char*
BTextControl::Label() const
{
	return fLabel;
}

void
BTextControl::SetDivider(float x)
{
	fDivider = x;
	fDividerSet = true;
	Changed(false);
}

float
BTextControl::Divider() const
{
	return fDivider;
}

void
BTextControl::Select(int32 start, int32 end)
{
	fState->Select(start, end);
	Changed(false);
}

void
BTextControl::SelectAll()
{
	fState->SelectAll();
	Changed(false);
}

void
BTextControl::GetSelection(int32* start, int32* end) const
{
	if (start != NULL)
		*start = fState->SelectionStart();
	if (end != NULL)
		*end = fState->SelectionEnd();
}

int32
BTextControl::CaretOffset() const
{
	return fState->Caret();
}

void
BTextControl::SetMessage(BMessage* message)
{
	if (message == fMessage)
		return;
	delete fMessage;
	fMessage = message;
}

BMessage*
BTextControl::Message() const
{
	return fMessage;
}

void
BTextControl::SetModificationMessage(BMessage* message)
{
	if (message == fModificationMessage)
		return;
	delete fModificationMessage;
	fModificationMessage = message;
}

BMessage*
BTextControl::ModificationMessage() const
{
	return fModificationMessage;
}

status_t
BTextControl::SetTarget(const BHandler* handler)
{
	fTarget = handler != NULL ? BMessenger(handler) : BMessenger();
	return B_OK;
}

status_t
BTextControl::SetTarget(BMessenger messenger)
{
	fTarget = messenger;
	return B_OK;
}

BMessenger
BTextControl::Messenger() const
{
	if (fTarget.IsValid() || Window() == NULL)
		return fTarget;
	return BMessenger(Window());
}

status_t
BTextControl::Invoke(BMessage* message)
{
	if (message == NULL)
		message = fMessage;
	if (message == NULL)
		return B_BAD_VALUE;
	SendCopy(message);
	return B_OK;
}

void
BTextControl::SendCopy(const BMessage* message)
{
	BMessage copy(*message);
	copy.AddInt64("when", system_time());
	copy.AddPointer("source", this);
	Messenger().SendMessage(&copy);
}

// #pragma mark - geometry

BRect
BTextControl::TextRect() const
{
	BRect bounds = Bounds();
	return BRect(bounds.left + fDivider + kBorder + kTextInset, bounds.top + kBorder,
		bounds.right - kBorder - kTextInset, bounds.bottom - kBorder);
}

float
BTextControl::ScrollOffset() const
{
	return fScroll;
}

bool
BTextControl::IsCaretVisible() const
{
	return fCaretShown;
}

float
BTextControl::TextX() const
{
	return TextRect().left - fScroll;
}

float
BTextControl::Baseline() const
{
	font_height height;
	GetFontHeight(&height);
	BRect box = TextRect();
	float textHeight = height.ascent + height.descent;
	return int32(box.top + (box.Height() + 1 - textHeight) / 2 + height.ascent);
}

float
BTextControl::OffsetToX(int32 offset) const
{
	return TextX() + StringWidth(fState->Text(), offset);
}

int32
BTextControl::OffsetAtX(float x) const
{
	const char* text = fState->Text();
	int32 length = fState->Length();
	float left = TextX();
	// The boundary nearest x: past a grapheme's middle, its end.
	int32 offset = 0;
	float start = left;
	while (offset < length) {
		int32 next = kit_text::NextGrapheme(text, length, offset);
		float end = left + StringWidth(text, next);
		if (x < (start + end) / 2)
			return offset;
		offset = next;
		start = end;
	}
	return length;
}

float
BTextControl::ScrollToShow(float caretX, float scroll, float boxWidth, float textWidth)
{
	if (caretX < scroll)
		scroll = caretX;
	else if (caretX > scroll + boxWidth)
		scroll = caretX - boxWidth;
	// The caret at the text's end needs its own pixel.
	float most = textWidth + 1 - boxWidth;
	if (scroll > most)
		scroll = most;
	return scroll > 0 ? scroll : 0;
}

// #pragma mark - input

void
BTextControl::KeyDown(const char* bytes, int32 numBytes)
{
	uint32 held = modifiers();
	int32 value;
	if (Window() != NULL && Window()->CurrentMessage() != NULL
		&& Window()->CurrentMessage()->FindInt32("modifiers", &value) == B_OK) {
		held = (uint32)value;
	}
	if (bytes == NULL || numBytes < 1 || !ApplyKey(bytes, numBytes, held))
		BView::KeyDown(bytes, numBytes);
}

bool
BTextControl::ApplyKey(const char* bytes, int32 numBytes, uint32 held)
{
	bool shift = (held & B_SHIFT_KEY) != 0;
	bool control = (held & B_CONTROL_KEY) != 0;
	bool byWord = (held & (B_CONTROL_KEY | B_OPTION_KEY)) != 0;
	char key = bytes[0];
	if (control && numBytes == 1 && ShortcutLetter(key) != 0)
		return ApplyShortcut(ShortcutLetter(key), shift);
	using namespace kit_text;
	switch (key) {
		case B_LEFT_ARROW:
			fState->MoveCaret(byWord ? CARET_PREVIOUS_WORD : CARET_PREVIOUS_GRAPHEME,
				shift);
			Changed(false);
			return true;
		case B_RIGHT_ARROW:
			fState->MoveCaret(byWord ? CARET_NEXT_WORD : CARET_NEXT_GRAPHEME, shift);
			Changed(false);
			return true;
		case B_HOME:
		case B_UP_ARROW:
			fState->MoveCaret(CARET_START, shift);
			Changed(false);
			return true;
		case B_END:
		case B_DOWN_ARROW:
			fState->MoveCaret(CARET_END, shift);
			Changed(false);
			return true;
		case B_BACKSPACE:
			Changed(fState->DeleteBackward());
			return true;
		case B_DELETE:
			Changed(fState->DeleteForward());
			return true;
		case B_RETURN:
			Invoke();
			return true;
		default:
			break;
	}
	// Typed text: anything but a control character, with neither control nor
	// command held (those are shortcuts).
	if ((unsigned char)key < B_SPACE || (held & (B_CONTROL_KEY | B_COMMAND_KEY)) != 0)
		return false;
	Changed(fState->Insert(bytes, numBytes));
	return true;
}

bool
BTextControl::ApplyShortcut(char letter, bool shift)
{
	switch (letter) {
		case 'a':
			fState->SelectAll();
			Changed(false);
			return true;
		case 'c':
			if (fState->HasSelection())
				kit_text::PutClipboardText(fState->SelectedText());
			return true;
		case 'x':
			if (!fState->HasSelection())
				return true;
			kit_text::PutClipboardText(fState->SelectedText());
			Changed(fState->DeleteSelection());
			return true;
		case 'v':
		{
			std::string pasted = kit_text::ClipboardText();
			Changed(fState->Insert(pasted.data(), int32(pasted.size())));
			return true;
		}
		case 'z':
			Changed(shift ? fState->Redo() : fState->Undo());
			return true;
		default:
			return false;
	}
}

void
BTextControl::MouseDown(BPoint where)
{
	MakeFocus(true);
	int32 clicks = 1;
	int32 held = 0;
	if (Window() != NULL && Window()->CurrentMessage() != NULL) {
		Window()->CurrentMessage()->FindInt32("clicks", &clicks);
		Window()->CurrentMessage()->FindInt32("modifiers", &held);
	}
	int32 offset = OffsetAtX(where.x);
	if (clicks >= 3) {
		fState->SelectAll();
	} else if (clicks == 2) {
		int32 start, end;
		kit_text::WordAround(fState->Text(), fState->Length(), offset, &start, &end);
		fState->Select(start, end);
	} else {
		fState->PlaceCaret(offset, (held & B_SHIFT_KEY) != 0);
		fSelecting = true;
	}
	fClickAnchor = fState->Anchor();
	Changed(false);
}

void
BTextControl::MouseMoved(BPoint where, uint32, const BMessage*)
{
	if (!fSelecting)
		return;
	fState->Select(fClickAnchor, OffsetAtX(where.x));
	Changed(false);
}

void
BTextControl::MouseUp(BPoint)
{
	fSelecting = false;
}

// #pragma mark - changes, focus and the blink

void
BTextControl::Changed(bool textChanged)
{
	BRect box = TextRect();
	float textWidth = StringWidth(fState->Text());
	float caretX = StringWidth(fState->Text(), fState->Caret());
	fScroll = ScrollToShow(caretX, fScroll, box.Width(), textWidth);
	// The caret shows at once after anything the user does, and stays for the
	// next blink too; the runner goes on as it was, so a keystroke costs no timer.
	fCaretShown = IsFocus();
	fHoldCaret = true;
	Invalidate();
	if (textChanged && fModificationMessage != NULL)
		SendCopy(fModificationMessage);
}

void
BTextControl::MakeFocus(bool focus)
{
	BView::MakeFocus(focus);
	if (!IsFocus())
		StopBlinking();
	else if (fBlinker == NULL)
		StartBlinking();
	fCaretShown = IsFocus();
	Invalidate();
}

void
BTextControl::StartBlinking()
{
	StopBlinking();
	if (Window() == NULL)
		return;
	BMessage blink(B_CARET_BLINK);
	fBlinker = new BMessageRunner(BMessenger(this), &blink, kBlinkInterval);
}

void
BTextControl::StopBlinking()
{
	delete fBlinker;
	fBlinker = NULL;
}

void
BTextControl::MessageReceived(BMessage* message)
{
	if (message->what == B_CARET_BLINK) {
		// A blink that was already on its way when the focus went changes nothing.
		if (IsFocus() && fHoldCaret) {
			fHoldCaret = false;
		} else if (IsFocus()) {
			fCaretShown = !fCaretShown;
			BRect box = TextRect();
			float x = OffsetToX(fState->Caret());
			Invalidate(BRect(x - 1, box.top, x + 1, box.bottom));
		}
		return;
	}
	BView::MessageReceived(message);
}

void
BTextControl::AttachedToWindow()
{
	BView::AttachedToWindow();
	if (!fDividerSet)
		fDivider = fLabel != NULL ? StringWidth(fLabel) + kLabelGap : 0;
	Changed(false);
}

void
BTextControl::DetachedFromWindow()
{
	StopBlinking();
	BView::DetachedFromWindow();
}

void
BTextControl::FrameResized(float newWidth, float newHeight)
{
	BView::FrameResized(newWidth, newHeight);
	Changed(false);
}

// #pragma mark - drawing

void
BTextControl::Draw(BRect)
{
	BRect bounds = Bounds();
	float baseline = Baseline();
	if (fLabel != NULL) {
		SetHighColor(kTextColor);
		SetLowColor(kPanelColor);
		DrawString(fLabel, BPoint(bounds.left, baseline));
	}
	BRect frame(bounds.left + fDivider, bounds.top, bounds.right, bounds.bottom);
	SetHighColor(IsFocus() ? kFocusColor : kBorderColor);
	StrokeRect(frame);
	frame.InsetBy(kBorder, kBorder);
	SetHighColor(kBoxColor);
	FillRect(frame);

	// The text and its selection, clipped to the text's box and the caret's pixel
	// on either side of it.
	BRect textBox = TextRect();
	BRegion clip(BRect(textBox.left - 1, frame.top, textBox.right + 1, frame.bottom));
	ConstrainClippingRegion(&clip);
	SetLowColor(kBoxColor);
	if (fState->HasSelection()) {
		float from = OffsetToX(fState->SelectionStart());
		float to = OffsetToX(fState->SelectionEnd());
		SetHighColor(kSelectionColor);
		FillRect(BRect(from, frame.top, to - 1, frame.bottom));
	}
	SetHighColor(kTextColor);
	// Over the selection the text blends with what is under it.
	SetDrawingMode(B_OP_OVER);
	DrawString(fState->Text(), BPoint(TextX(), baseline));
	SetDrawingMode(B_OP_COPY);
	if (fCaretShown && IsFocus() && !fState->HasSelection()) {
		float x = OffsetToX(fState->Caret());
		StrokeLine(BPoint(x, frame.top + 1), BPoint(x, frame.bottom - 1));
	}
	ConstrainClippingRegion(NULL);
}
