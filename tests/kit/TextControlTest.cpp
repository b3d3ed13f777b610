// The text field: key sequences and mouse gestures through the window's real input
// path, with the resulting text, selection and caret; its messages, its blink and
// its pixels with a long text scrolled.
#include "ShownWindow.h"
#include "TestHarness.h"

#include <KitTesting.h>
#include <Message.h>
#include <Messenger.h>
#include <TextControl.h>
#include <Window.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextClipboard.h"
#include "TextEditState.h"

namespace {

using harness::ShownWindow;

// Every character advances this much in the fixed font.
const float kAdvance = 7;
// BRect edges are inclusive, so the field covers 100 by 20 pixels, and row 20, where the mouse
// steps land and the pixel tests look, is about its middle.
const BRect kFieldFrame(10, 10, 109, 29);
// The first character's left edge in window coordinates: the frame, the border and
// the text's inset.
const float kTextLeft = 10 + 1 + 3;

// The literal is split because b is a hex digit and would otherwise be read into the escape. The
// graphemes start at bytes 0, 1 and 4 and the text ends at 5, so two left arrows from the end stop
// at 4 and then 1.
const char* const kCombined = "ae\xcc\x81"
							  "b"; // a, e with an acute accent, b
const char* const kThumbsUp = "x\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd"; // x, thumbs up + tone
const char* const kFamily =
	"\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7"; // woman ZWJ girl

enum StepKind { KEY, PRESS, MOVE, RELEASE };

// One input event of a sequence; which fields count depends on the kind. The position is a float
// so that a press can fall between two boundaries: 2.6 lands at x = 14 + 2.6 * 7 = 32.2, nearer to
// boundary 3 at 35 than to boundary 2 at 28.
struct Step {
	StepKind kind;
	const char* bytes; // KEY
	uint32 modifiers;
	float character; // PRESS, MOVE, RELEASE: at this character boundary
};

Step
Key(const char* bytes, uint32 modifiers = 0)
{
	return {KEY, bytes, modifiers, 0};
}
Step
Press(float at, uint32 modifiers = 0)
{
	return {PRESS, NULL, modifiers, at};
}
Step
Move(float at)
{
	return {MOVE, NULL, 0, at};
}
Step
Release(float at)
{
	return {RELEASE, NULL, 0, at};
}

// Offsets count bytes, not characters: "a" followed by two characters of three bytes each ends at
// 7. The selection is given in ascending order whichever way it was made, and the caret tells the
// direction: a drag from 4 back to 1 gives 1, 4 with the caret at 1.
struct EditCase {
	// Becomes part of the test's name, so it has to be unique in its table and made of letters and
	// digits.
	const char* name;
	const char* initial;
	std::vector<Step> steps;
	const char* text;
	int32 selectionStart;
	int32 selectionEnd;
	int32 caret;
};

const char kLeft[] = {B_LEFT_ARROW, 0};
const char kRight[] = {B_RIGHT_ARROW, 0};
const char kHome[] = {B_HOME, 0};
const char kEnd[] = {B_END, 0};
const char kBackspace[] = {B_BACKSPACE, 0};
const char kDelete[] = {B_DELETE, 0};
// With control held the display gives the letter itself.
const char* const kCtrlA = "a";
const char* const kCtrlC = "c";
const char* const kCtrlV = "v";
const char* const kCtrlX = "x";
const char* const kCtrlZ = "z";

// The cases without a Home key or a press rely on the caret starting at the end of the initial
// text. Control with an arrow stops at different edges by direction: in "one two three" two steps
// left go from 13 to 8 and 4, the starts of words, and one step right goes to 7, the end of "two".
const EditCase kEditCases[] = {
	{"TypingAppends", "", {Key("a"), Key("b"), Key("c")}, "abc", 3, 3, 3},
	{"BackspaceTakesTheCharacterBeforeTheCaret", "abc",
		{Key(kLeft), Key(kLeft), Key(kBackspace)}, "bc", 0, 0, 0},
	{"ArrowsStepOverCombiningMarks", kCombined, {Key(kLeft), Key(kLeft)}, kCombined, 1, 1,
		1},
	{"DeleteTakesABaseWithItsMark", kCombined, {Key(kHome), Key(kRight), Key(kDelete)},
		"ab", 1, 1, 1},
	{"BackspaceTakesAnEmojiWithItsTone", kThumbsUp, {Key(kBackspace)}, "x", 1, 1, 1},
	{"BackspaceTakesAJoinedSequence", kFamily, {Key(kBackspace)}, "", 0, 0, 0},
	{"ShiftHomeSelectsToTheStart", "hello", {Key(kHome, B_SHIFT_KEY)}, "hello", 0, 5, 0},
	{"ShiftArrowsExtendAndTypingReplaces", "hello",
		{Key(kLeft, B_SHIFT_KEY), Key(kLeft, B_SHIFT_KEY), Key("P")}, "helP", 4, 4, 4},
	{"ArrowWithASelectionLandsAtItsEdge", "hello", {Key(kHome, B_SHIFT_KEY), Key(kRight)},
		"hello", 5, 5, 5},
	{"ControlArrowsStepByWord", "one two three",
		{Key(kLeft, B_CONTROL_KEY), Key(kLeft, B_CONTROL_KEY),
			Key(kRight, B_CONTROL_KEY)},
		"one two three", 7, 7, 7},
	{"UndoTakesBackTypedWordAtOnce", "", {Key("a"), Key("b"), Key(kCtrlZ, B_CONTROL_KEY)},
		"", 0, 0, 0},
	{"RedoPutsItBack", "",
		{Key("a"), Key("b"), Key(kCtrlZ, B_CONTROL_KEY),
			Key("Z", B_CONTROL_KEY | B_SHIFT_KEY)},
		"ab", 2, 2, 2},
	{"ControlHomeGoesToTheStart", "hello", {Key(kHome, B_CONTROL_KEY)}, "hello", 0, 0, 0},
	{"UndoGivesBackADeletion", "abc", {Key(kBackspace), Key(kCtrlZ, B_CONTROL_KEY)},
		"abc", 3, 3, 3},
	{"CopyAndPaste", "abc",
		{Key(kCtrlA, B_CONTROL_KEY), Key(kCtrlC, B_CONTROL_KEY), Key(kEnd),
			Key(kCtrlV, B_CONTROL_KEY)},
		"abcabc", 6, 6, 6},
	{"CutAndPaste", "abc",
		{Key(kCtrlA, B_CONTROL_KEY), Key(kCtrlX, B_CONTROL_KEY), Key("z"),
			Key(kCtrlV, B_CONTROL_KEY)},
		"zabc", 4, 4, 4},
	{"ComposedTextArrivesWhole", "a", {Key("\xe6\x97\xa5\xe6\x9c\xac")},
		"a\xe6\x97\xa5\xe6\x9c\xac", 7, 7, 7},
	{"APressPlacesTheCaret", "hello", {Press(2), Release(2)}, "hello", 2, 2, 2},
	{"APressNearerTheNextBoundaryTakesIt", "hello", {Press(2.6f), Release(2.6f)}, "hello",
		3, 3, 3},
	{"PressAndDragSelects", "hello", {Press(1), Move(3), Move(4), Release(4)}, "hello", 1,
		4, 4},
	{"DragLeftSelectsBackwards", "hello", {Press(4), Move(1), Release(1)}, "hello", 1, 4,
		1},
	{"ShiftPressExtends", "hello",
		{Press(1), Release(1), Press(4, B_SHIFT_KEY), Release(4)}, "hello", 1, 4, 4},
	{"DoubleClickSelectsAWord", "one two", {Press(5), Release(5), Press(5), Release(5)},
		"one two", 4, 7, 7},
	{"TripleClickSelectsAll", "one two",
		{Press(5), Release(5), Press(5), Release(5), Press(5), Release(5)}, "one two", 0,
		7, 7},
};

class TextControlInput : public ::testing::TestWithParam<EditCase> {
protected:
	void SetUp() override
	{
		// Has to come before the field is made and shown, since Run computes mouse positions from
		// this font's advance.
		kit_testing::InstallFixedPlainFont(9, 3, 0, kAdvance);
		shown.reset(new ShownWindow(BRect(0, 0, 149, 59)));
		window = shown->Window();
		field = new BTextControl(kFieldFrame, "field", NULL, GetParam().initial, NULL);
		// The window owns the field from here on, so the fixture keeps a plain pointer and
		// TearDown only drops the window, before the normal font comes back.
		window->AddChild(field);
		field->MakeFocus(true);
		ASSERT_TRUE(shown->Show());
	}

	void TearDown() override
	{
		shown.reset();
		kit_testing::RestorePlainFont();
	}

	// Plays one step and lets the window finish with it before the next, so that each gesture acts
	// on the state the previous one left.
	void Run(const Step& step)
	{
		BPoint where(kTextLeft + step.character * kAdvance, 20);
		switch (step.kind) {
			case KEY:
				kit_testing::InjectKey(window, step.bytes, step.modifiers);
				break;
			case PRESS:
				// The modifier state is set apart from the mouse event, so it is cleared right
				// after the press; otherwise a shift would leak into the steps that follow.
				kit_testing::SetModifiers(step.modifiers);
				kit_testing::InjectMouse(window, where, B_PRIMARY_MOUSE_BUTTON);
				kit_testing::SetModifiers(0);
				break;
			// The same injection as a press. It is a drag because the button was already down from
			// the PRESS before it.
			case MOVE:
				kit_testing::InjectMouse(window, where, B_PRIMARY_MOUSE_BUTTON);
				break;
			case RELEASE:
				kit_testing::InjectMouse(window, where, 0);
				break;
		}
		shown->Idle();
	}

	std::unique_ptr<ShownWindow> shown;
	BWindow* window = NULL;
	BTextControl* field = NULL;
};

TEST_P(TextControlInput, EndsWithTheTextSelectionAndCaret)
{
	const EditCase& c = GetParam();
	for (const Step& step : c.steps)
		Run(step);
	// The window's own thread changes the field, so the test reads it only while it holds the
	// window's lock.
	ASSERT_TRUE(window->Lock());
	int32 start, end;
	field->GetSelection(&start, &end);
	EXPECT_STREQ(c.text, field->Text());
	EXPECT_EQ(c.selectionStart, start);
	EXPECT_EQ(c.selectionEnd, end);
	EXPECT_EQ(c.caret, field->CaretOffset());
	window->Unlock();
}

INSTANTIATE_TEST_SUITE_P(Sequences, TextControlInput, ::testing::ValuesIn(kEditCases),
	[](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

// A pasted text is taken up to its first line break, as one undo step.
TEST(TextEditState, PasteTakesTheFirstLine)
{
	kit_text::TextEditState state;
	state.SetText("ab");
	state.PlaceCaret(1, false);
	std::string pasted = "one\ntwo";
	// From caret 1 the three bytes of "one" go in between a and b and leave the caret at 1 + 3 =
	// 4. The single Undo below takes all three back and returns the caret to 1 as well.
	EXPECT_TRUE(state.Insert(pasted.data(), int32(pasted.size())));
	EXPECT_STREQ("aoneb", state.Text());
	EXPECT_EQ(4, state.Caret());
	EXPECT_TRUE(state.Undo());
	EXPECT_STREQ("ab", state.Text());
	EXPECT_EQ(1, state.Caret());
	// Through the field too: the clipboard's text is cut at its line break.
	kit_text::PutClipboardText("first\nsecond");
	state.SetText("");
	std::string clip = kit_text::ClipboardText();
	state.Insert(clip.data(), int32(clip.size()));
	EXPECT_STREQ("first", state.Text());
}

// Ten more steps are made than the history keeps. The oldest ten are dropped, so undoing until
// Undo returns false leaves the first ten characters in the text.
TEST(TextEditState, HistoryIsBounded)
{
	kit_text::TextEditState state;
	state.SetText("");
	for (size_t i = 0; i < kit_text::TextEditState::kUndoSteps + 10; i++) {
		state.Insert("x", 1);
		// Characters typed in a row merge into one undo step; placing the caret between them ends
		// the run, even though it does not move.
		state.PlaceCaret(state.Length(), false); // each character a step of its own
	}
	size_t undone = 0;
	while (state.Undo())
		undone++;
	EXPECT_EQ(kit_text::TextEditState::kUndoSteps, undone);
	EXPECT_EQ(10, state.Length());
}

// Widths and positions in pixels: the caret and the text width are measured from the text's start,
// scroll is the offset before the call and expected the one after it.
struct ScrollCase {
	const char* name;
	float caretX, scroll, box, text, expected;
};

class TextControlScroll : public ::testing::TestWithParam<ScrollCase> { };

TEST_P(TextControlScroll, ShowsTheCaret)
{
	const ScrollCase& c = GetParam();
	EXPECT_FLOAT_EQ(c.expected,
		BTextControl::ScrollToShow(c.caretX, c.scroll, c.box, c.text));
}

// The offset moves just far enough: a caret at 150 in a box of 90 needs 150 - 90 = 60, and one at
// 20 needs 20. The largest offset is one more than text minus box, 200 - 90 + 1 = 111, and a text
// narrower than its box gives 0 wherever the caret is.
INSTANTIATE_TEST_SUITE_P(Table, TextControlScroll,
	::testing::Values(ScrollCase {"ShortTextNeverScrolls", 30, 0, 90, 40, 0},
		ScrollCase {"CaretPastTheRightEdge", 150, 0, 90, 200, 60},
		ScrollCase {"CaretInViewStays", 100, 60, 90, 200, 60},
		ScrollCase {"CaretLeftOfTheView", 20, 60, 90, 200, 20},
		ScrollCase {"NeverPastTheEnd", 200, 150, 90, 200, 111},
		ScrollCase {"ShrunkTextScrollsBack", 10, 100, 90, 40, 0}),
	[](const ::testing::TestParamInfo<ScrollCase>& info) { return info.param.name; });

// A view that keeps the messages it receives.
class Recorder : public BView {
public:
	Recorder()
		: BView(BRect(0, 40, 9, 49), "recorder", B_FOLLOW_NONE, 0)
	{
	}
	// Keeps a copy, because the looper deletes the message once it is dispatched. This runs in the
	// window's thread, so tests read the list under the window's lock.
	void MessageReceived(BMessage* message) override { received.push_back(*message); }
	std::vector<BMessage> received;
};

class TextControlWindow : public ::testing::Test {
protected:
	// Called by each test with its own text instead of a SetUp. The two message codes tell an edit
	// ('modf') from an invocation by Return ('invk').
	void Open(const char* text, BRect frame = kFieldFrame)
	{
		kit_testing::InstallFixedPlainFont(9, 3, 0, kAdvance);
		shown.reset(new ShownWindow(BRect(0, 0, 149, 59)));
		window = shown->Window();
		field = new BTextControl(frame, "field", NULL, text, new BMessage('invk'));
		recorder = new Recorder;
		window->AddChild(field);
		window->AddChild(recorder);
		field->SetModificationMessage(new BMessage('modf'));
		// The recorder must already be in the window, since a target handler is reached through
		// the looper it belongs to.
		field->SetTarget(recorder);
		field->MakeFocus(true);
		ASSERT_TRUE(shown->Show());
	}

	void TearDown() override
	{
		shown.reset();
		kit_testing::RestorePlainFont();
	}

	std::unique_ptr<ShownWindow> shown;
	BWindow* window = NULL;
	BTextControl* field = NULL;
	Recorder* recorder = NULL;
};

TEST_F(TextControlWindow, ChangesAndReturnSendTheirMessages)
{
	Open("ab");
	// Typing makes "abc", the arrow puts the caret at 2, and the backspace takes the b, leaving
	// "ac": two edits, then the Return.
	kit_testing::InjectKey(window, "c");
	kit_testing::InjectKey(window, kLeft); // moves: no modification
	kit_testing::InjectKey(window, kBackspace);
	const char kReturn[] = {B_RETURN, 0};
	kit_testing::InjectKey(window, kReturn);
	shown->Idle();
	ASSERT_TRUE(window->Lock());
	std::vector<uint32> whats;
	for (const BMessage& message : recorder->received)
		whats.push_back(message.what);
	EXPECT_EQ((std::vector<uint32> {'modf', 'modf', 'invk'}), whats);
	void* source = NULL;
	ASSERT_FALSE(recorder->received.empty());
	EXPECT_EQ(B_OK, recorder->received.back().FindPointer("source", &source));
	EXPECT_EQ(field, source);
	EXPECT_STREQ("ac", field->Text());
	window->Unlock();
}

TEST_F(TextControlWindow, CaretBlinksAndHoldsAfterAKey)
{
	Open("ab");
	BMessenger messenger(field);
	ASSERT_TRUE(window->Lock());
	bool before = field->IsCaretVisible();
	window->Unlock();
	EXPECT_TRUE(before);
	// The first blink after the focus came holds the caret; then it alternates.
	std::vector<bool> seen;
	for (int i = 0; i < 3; i++) {
		messenger.SendMessage(BTextControl::B_CARET_BLINK);
		shown->Idle();
		ASSERT_TRUE(window->Lock());
		seen.push_back(field->IsCaretVisible());
		window->Unlock();
	}
	EXPECT_EQ((std::vector<bool> {true, false, true}), seen);
	messenger.SendMessage(BTextControl::B_CARET_BLINK); // hidden now
	// The key shows the caret again and renews the hold, so the blink sent after it is used up by
	// the hold. Without that, this blink would hide the caret.
	kit_testing::InjectKey(window, "c");
	messenger.SendMessage(BTextControl::B_CARET_BLINK);
	shown->Idle();
	ASSERT_TRUE(window->Lock());
	EXPECT_TRUE(field->IsCaretVisible());
	window->Unlock();
}

// Accepts nearly black pixels; the selection's grey of 178 and the white background both fail.
bool
IsInk(rgb_color pixel)
{
	return pixel.red < 60 && pixel.green < 60 && pixel.blue < 60;
}

TEST_F(TextControlWindow, LongTextScrollsToKeepTheCaretInView)
{
	// 30 characters of 7 pixels in a box of 92: the end is in view, the start not.
	Open("abcdefghijklmnopqrstuvwxyz0123");
	ASSERT_TRUE(window->Lock());
	float scroll = field->ScrollOffset();
	BRect box = field->ConvertToWindow(field->TextRect());
	window->Unlock();
	// The box has 92 columns from 14 to 105, and Width() is right minus left, 91, so the offset is
	// 210 - 91 = 119. That puts the caret at 14 + 210 - 119 = 105, the box's last column.
	EXPECT_FLOAT_EQ(30 * kAdvance - box.Width(), scroll);
	// The caret stands right of the last character, at the box's right edge; the
	// last character's ink is left of it.
	int32 caretX = int32(box.right);
	EXPECT_TRUE(IsInk(shown->PixelAt(caretX, 20)));
	EXPECT_TRUE(IsInk(shown->PixelAt(caretX - 3, 20)));
	// The text scrolled out on the left is not drawn over the box's inset.
	EXPECT_FALSE(IsInk(shown->PixelAt(int32(kFieldFrame.left) + 2, 20)));

	kit_testing::InjectKey(window, kHome);
	shown->Idle();
	ASSERT_TRUE(window->Lock());
	EXPECT_FLOAT_EQ(0, field->ScrollOffset());
	window->Unlock();
	// The first character is back at the text's start.
	EXPECT_TRUE(IsInk(shown->PixelAt(int32(kTextLeft) + 3, 20)));
}

TEST_F(TextControlWindow, SelectionIsDrawnBehindTheText)
{
	Open("ab cd");
	// The same bytes as kHome; the shift travels in the modifiers argument.
	const char kShiftHome[] = {B_HOME, 0};
	kit_testing::InjectKey(window, kShiftHome, B_SHIFT_KEY);
	shown->Idle();
	// The space between "ab" and "cd" is selected: selection grey, no ink.
	rgb_color space = shown->PixelAt(int32(kTextLeft + 2.5f * kAdvance), 20);
	EXPECT_EQ(178, space.red);
	EXPECT_EQ(178, space.blue);
	// An arrow over a selection drops it and goes to its edge, so the same pixel turns back to the
	// white background.
	kit_testing::InjectKey(window, kRight);
	shown->Idle();
	space = shown->PixelAt(int32(kTextLeft + 2.5f * kAdvance), 20);
	EXPECT_EQ(255, space.red);
}

} // namespace
