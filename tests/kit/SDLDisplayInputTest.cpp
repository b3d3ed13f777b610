// How the screen's input codes read on the platform: buttons, modifiers, the bytes
// of a key press and the splitting of typed text into characters. These need no
// screen.
#include "TestHarness.h"
#include "../../kit/display/SDLDisplay.h"

#include <InterfaceDefs.h>

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_mouse.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tables of cases drive parameterised tests that hand SDL's codes to static functions of
// SDLDisplay and compare the answers with the kit's constants, so no display object is made.
// Buttons, modifiers and key codes are first checked apart; the press cases then put a key code
// and modifier bits into one SDL_Event and expect both results from a single call. Text is checked
// by the length of its first character. Only the pointer grab at the end carries state, so its
// cases are sequences of events rather than single values.
struct ButtonCase {
	const char* name;
	// A button's number as SDL's events give it, not a bit mask; masks of held buttons go to
	// ButtonsFor.
	int32 sdlButton;
	uint32 expected;
};

// SDL numbers the middle button 2 and the right one 3, while the kit's secondary bit comes before
// its tertiary one. Shifting 1 by the number less one would therefore swap them: right would give
// 0x04, the tertiary bit. Numbers outside SDL's five buttons, such as 0 and 9, give no bit.
const ButtonCase kButtonCases[] = {
	{"Left", SDL_BUTTON_LEFT, B_PRIMARY_MOUSE_BUTTON},
	{"Right", SDL_BUTTON_RIGHT, B_SECONDARY_MOUSE_BUTTON},
	{"Middle", SDL_BUTTON_MIDDLE, B_TERTIARY_MOUSE_BUTTON},
	{"FirstSideButton", SDL_BUTTON_X1, 0x08},
	{"SecondSideButton", SDL_BUTTON_X2, 0x10},
	{"None", 0, 0},
	{"Unknown", 9, 0},
};

class SDLButtonTest : public testing::TestWithParam<ButtonCase> { };

TEST_P(SDLButtonTest, MapsToThePlatformsButtonBit)
{
	EXPECT_EQ(GetParam().expected, SDLDisplay::ButtonFor(GetParam().sdlButton));
}

INSTANTIATE_TEST_SUITE_P(Buttons, SDLButtonTest, testing::ValuesIn(kButtonCases),
	harness::CaseName());

TEST(SDLButtonMaskTest, MapsEveryHeldButton)
{
	EXPECT_EQ(0u, SDLDisplay::ButtonsFor(0));
	// SDL's mask for left and right is 0x05 and must become 0x03, so the bits have to be
	// translated one by one.
	EXPECT_EQ(uint32(B_PRIMARY_MOUSE_BUTTON | B_SECONDARY_MOUSE_BUTTON),
		SDLDisplay::ButtonsFor(SDL_BUTTON_LMASK | SDL_BUTTON_RMASK));
	EXPECT_EQ(uint32(B_TERTIARY_MOUSE_BUTTON), SDLDisplay::ButtonsFor(SDL_BUTTON_MMASK));
	// With all five buttons held, both masks are 0x1f, so this case shows that no button is lost
	// but could not show a swap; the two checks before it do that.
	EXPECT_EQ(uint32(B_PRIMARY_MOUSE_BUTTON | B_SECONDARY_MOUSE_BUTTON
				  | B_TERTIARY_MOUSE_BUTTON | 0x08 | 0x10),
		SDLDisplay::ButtonsFor(SDL_BUTTON_LMASK | SDL_BUTTON_MMASK | SDL_BUTTON_RMASK
			| SDL_BUTTON_X1MASK | SDL_BUTTON_X2MASK));
}

struct ModifierCase {
	const char* name;
	uint32 sdlKeymod;
	uint32 expected;
};

// A key with a left and a right form sets two bits, the general one and the one for its side, so
// code that asks only for B_SHIFT_KEY works with either. The locks set a single bit.
const ModifierCase kModifierCases[] = {
	{"Nothing", KMOD_NONE, 0},
	{"LeftShift", KMOD_LSHIFT, B_SHIFT_KEY | B_LEFT_SHIFT_KEY},
	{"RightShift", KMOD_RSHIFT, B_SHIFT_KEY | B_RIGHT_SHIFT_KEY},
	{"LeftControl", KMOD_LCTRL, B_CONTROL_KEY | B_LEFT_CONTROL_KEY},
	{"RightControl", KMOD_RCTRL, B_CONTROL_KEY | B_RIGHT_CONTROL_KEY},
	{"LeftAltIsCommand", KMOD_LALT, B_COMMAND_KEY | B_LEFT_COMMAND_KEY},
	{"RightAltIsCommand", KMOD_RALT, B_COMMAND_KEY | B_RIGHT_COMMAND_KEY},
	{"GuiIsOption", KMOD_LGUI, B_OPTION_KEY | B_LEFT_OPTION_KEY},
	{"CapsLock", KMOD_CAPS, B_CAPS_LOCK},
	{"NumLock", KMOD_NUM, B_NUM_LOCK},
	{"ScrollLock", KMOD_SCROLL, B_SCROLL_LOCK},
	{"BothShiftsAndControl", KMOD_LSHIFT | KMOD_RSHIFT | KMOD_LCTRL,
		B_SHIFT_KEY | B_LEFT_SHIFT_KEY | B_RIGHT_SHIFT_KEY | B_CONTROL_KEY
			| B_LEFT_CONTROL_KEY},
	{"ModeSwitchAlone", KMOD_MODE, 0},
};

class SDLModifierTest : public testing::TestWithParam<ModifierCase> { };

TEST_P(SDLModifierTest, MapsToThePlatformsModifiers)
{
	EXPECT_EQ(GetParam().expected, SDLDisplay::ModifiersFor(GetParam().sdlKeymod));
}

INSTANTIATE_TEST_SUITE_P(Modifiers, SDLModifierTest, testing::ValuesIn(kModifierCases),
	harness::CaseName());

struct KeyCase {
	const char* name;
	int32 sdlKeycode;
	// The kit's modifier bits, already translated, not SDL's.
	uint32 modifiers;
	const char* expected; // NULL: the press gives nothing by itself
};

// The kit's key constants are single characters; the zero after each makes it a C string that can
// be compared with the bytes a press gives.
const char kLeftArrow[] = {B_LEFT_ARROW, 0};
const char kRightArrow[] = {B_RIGHT_ARROW, 0};
const char kUpArrow[] = {B_UP_ARROW, 0};
const char kDownArrow[] = {B_DOWN_ARROW, 0};
const char kHome[] = {B_HOME, 0};
const char kEnd[] = {B_END, 0};
const char kPageUp[] = {B_PAGE_UP, 0};
const char kPageDown[] = {B_PAGE_DOWN, 0};
const char kReturn[] = {B_RETURN, 0};
const char kBackspace[] = {B_BACKSPACE, 0};
const char kTab[] = {B_TAB, 0};
const char kEscape[] = {B_ESCAPE, 0};
const char kDelete[] = {B_DELETE, 0};
const char kInsert[] = {B_INSERT, 0};
// F1 and F12 both expect this one byte, so the byte alone does not tell which function key was
// pressed.
const char kFunctionKey[] = {B_FUNCTION_KEY, 0};

// Three rules meet here. Keys with a byte of their own give it whatever the modifiers, except that
// the keypad's 4 is an arrow only without Num Lock. A plain character gives nothing, because it
// comes as text. With Control or Command the character itself is given in UTF-8, a capital with
// Shift: key code 0xe9 becomes 0xc3 0xa9.
const KeyCase kKeyCases[] = {
	{"LeftArrow", SDLK_LEFT, 0, kLeftArrow},
	{"RightArrow", SDLK_RIGHT, 0, kRightArrow},
	{"UpArrow", SDLK_UP, 0, kUpArrow},
	{"DownArrowWithShift", SDLK_DOWN, B_SHIFT_KEY, kDownArrow},
	{"Home", SDLK_HOME, 0, kHome},
	{"End", SDLK_END, 0, kEnd},
	{"PageUp", SDLK_PAGEUP, 0, kPageUp},
	{"PageDown", SDLK_PAGEDOWN, 0, kPageDown},
	{"Return", SDLK_RETURN, 0, kReturn},
	{"KeypadEnter", SDLK_KP_ENTER, 0, kReturn},
	{"Backspace", SDLK_BACKSPACE, 0, kBackspace},
	{"Tab", SDLK_TAB, 0, kTab},
	{"Escape", SDLK_ESCAPE, 0, kEscape},
	{"Delete", SDLK_DELETE, 0, kDelete},
	{"Insert", SDLK_INSERT, 0, kInsert},
	{"F1", SDLK_F1, 0, kFunctionKey},
	{"F12", SDLK_F12, 0, kFunctionKey},
	{"KeypadMovesWithoutNumLock", SDLK_KP_4, 0, kLeftArrow},
	{"KeypadTypesWithNumLock", SDLK_KP_4, B_NUM_LOCK, NULL},
	{"LetterComesAsText", SDLK_a, 0, NULL},
	{"ShiftedLetterComesAsText", SDLK_a, B_SHIFT_KEY, NULL},
	{"SpaceComesAsText", SDLK_SPACE, 0, NULL},
	{"ModifierKeyGivesNothing", SDLK_LSHIFT, B_SHIFT_KEY, NULL},
	// A control key is a shortcut on its letter, never the ASCII control code
	// that the moving keys share (Control+A is not Home, Control+J not Return).
	{"ControlLetterIsItsLetter", SDLK_a, B_CONTROL_KEY, "a"},
	{"ControlDIsNotEnd", SDLK_d, B_CONTROL_KEY, "d"},
	{"ControlJIsNotReturn", SDLK_j, B_CONTROL_KEY, "j"},
	{"ControlKIsNotPageUp", SDLK_k, B_CONTROL_KEY, "k"},
	{"ControlHIsNotBackspace", SDLK_h, B_CONTROL_KEY, "h"},
	{"ControlShiftLetter", SDLK_c, B_CONTROL_KEY | B_SHIFT_KEY, "C"},
	{"ControlBracketIsNotEscape", SDLK_LEFTBRACKET, B_CONTROL_KEY, "["},
	{"ControlDigitStaysDigit", SDLK_1, B_CONTROL_KEY, "1"},
	{"ControlSpace", SDLK_SPACE, B_CONTROL_KEY, " "},
	{"ControlAccentedLetter", 0xe9, B_CONTROL_KEY, "\xc3\xa9"},
	{"ControlCyrillicLetter", 0x0444, B_CONTROL_KEY, "\xd1\x84"},
	{"ControlHomeStaysHome", SDLK_HOME, B_CONTROL_KEY, kHome},
	{"ControlReturnStaysReturn", SDLK_RETURN, B_CONTROL_KEY, kReturn},
	{"ControlTabStaysTab", SDLK_TAB, B_CONTROL_KEY, kTab},
	{"ControlDeleteStaysDelete", SDLK_DELETE, B_CONTROL_KEY, kDelete},
	{"ControlF1StaysFunctionKey", SDLK_F1, B_CONTROL_KEY, kFunctionKey},
	{"ControlKeyWithoutCharacterGivesNothing", SDLK_CAPSLOCK, B_CONTROL_KEY, NULL},
	{"AccentedLetterComesAsText", 0xe9, 0, NULL},
	{"CommandLetter", SDLK_a, B_COMMAND_KEY, "a"},
	{"CommandShiftLetter", SDLK_a, B_COMMAND_KEY | B_SHIFT_KEY, "A"},
	{"CommandDigit", SDLK_1, B_COMMAND_KEY, "1"},
	{"CommandArrowStaysArrow", SDLK_UP, B_COMMAND_KEY, kUpArrow},
};

class SDLKeyTest : public testing::TestWithParam<KeyCase> { };

TEST_P(SDLKeyTest, GivesThePlatformsBytes)
{
	const KeyCase& key = GetParam();
	// The extra byte is for the terminating zero, which the comparison below relies on.
	char bytes[SDLDisplay::kMaxKeyBytes + 1];
	const bool gives = SDLDisplay::KeyBytesFor(key.sdlKeycode, key.modifiers, bytes);
	if (key.expected == NULL) {
		EXPECT_FALSE(gives);
		return;
	}
	// A failed assertion ends the test here, before the uninitialised buffer could be read.
	ASSERT_TRUE(gives);
	EXPECT_EQ(std::string(key.expected), std::string(bytes));
}

INSTANTIATE_TEST_SUITE_P(Keys, SDLKeyTest, testing::ValuesIn(kKeyCases),
	harness::CaseName());

// The whole press as SDL reports it: the event's modifier bits and key code read
// together, as the display delivers them to the window.
struct PressCase {
	const char* name;
	int32 sdlKeycode;
	uint16 sdlKeymod;
	const char* expected; // NULL: the press gives nothing by itself
	// Expected even where the press gives no bytes.
	uint32 modifiers;
};

// Caps Lock does not make a shortcut's letter a capital, only Shift does: Control with Caps Lock
// and L gives "l", Control with Shift and E gives "E".
const PressCase kPressCases[] = {
	{"LeftControlA", SDLK_a, KMOD_LCTRL, "a", B_CONTROL_KEY | B_LEFT_CONTROL_KEY},
	{"RightControlD", SDLK_d, KMOD_RCTRL, "d", B_CONTROL_KEY | B_RIGHT_CONTROL_KEY},
	{"ControlShiftE", SDLK_e, KMOD_LCTRL | KMOD_LSHIFT, "E",
		B_CONTROL_KEY | B_LEFT_CONTROL_KEY | B_SHIFT_KEY | B_LEFT_SHIFT_KEY},
	{"ControlWithCapsLockL", SDLK_l, KMOD_LCTRL | KMOD_CAPS, "l",
		B_CONTROL_KEY | B_LEFT_CONTROL_KEY | B_CAPS_LOCK},
	{"ControlHome", SDLK_HOME, KMOD_LCTRL, kHome, B_CONTROL_KEY | B_LEFT_CONTROL_KEY},
	{"AltIsTheCommandKey", SDLK_q, KMOD_LALT, "q", B_COMMAND_KEY | B_LEFT_COMMAND_KEY},
	{"PlainLetterWaitsForText", SDLK_a, KMOD_NONE, NULL, 0},
	{"ControlAlone", SDLK_LCTRL, KMOD_LCTRL, NULL, B_CONTROL_KEY | B_LEFT_CONTROL_KEY},
};

class SDLPressTest : public testing::TestWithParam<PressCase> { };

TEST_P(SDLPressTest, GivesTheBytesAndModifiers)
{
	const PressCase& press = GetParam();
	// Zeroed first, so that the fields not set below have a known value.
	SDL_Event event = {};
	event.type = SDL_KEYDOWN;
	event.key.state = SDL_PRESSED;
	event.key.keysym.sym = press.sdlKeycode;
	event.key.keysym.mod = press.sdlKeymod;
	uint32 modifiers = 0;
	char bytes[SDLDisplay::kMaxKeyBytes + 1];
	const bool gives = SDLDisplay::KeyPressFor(event, &modifiers, bytes);
	// Checked before the early return, since a press without bytes, such as Control alone, must
	// still report its modifiers.
	EXPECT_EQ(press.modifiers, modifiers);
	if (press.expected == NULL) {
		EXPECT_FALSE(gives);
		return;
	}
	ASSERT_TRUE(gives);
	EXPECT_EQ(std::string(press.expected), std::string(bytes));
}

INSTANTIATE_TEST_SUITE_P(Presses, SDLPressTest, testing::ValuesIn(kPressCases),
	harness::CaseName());

struct TextCase {
	const char* name;
	const char* text;
	// The length in bytes of the first character only: "ab" gives 1.
	int32 expected;
};

// Only the end of the text gives 0. Malformed bytes count as one character of one byte, so a loop
// that steps by this length still moves on: "\xe2\x82" announces three bytes but ends after two,
// and gives 1. The split literals keep the "a" from being read as another digit of the hex escape.
const TextCase kTextCases[] = {
	{"End", "", 0},
	{"Ascii", "ab", 1},
	{"TwoBytes", "\xc3\xa9x", 2},
	{"ThreeBytes", "\xe2\x82\xac", 3},
	{"FourBytes", "\xf0\x9f\x98\x80", 4},
	{"StrayContinuationByte",
		"\x80"
		"a",
		1},
	{"InvalidLeadByte",
		"\xff"
		"a",
		1},
	{"CutShort", "\xe2\x82", 1},
};

class SDLTextTest : public testing::TestWithParam<TextCase> { };

TEST_P(SDLTextTest, SplitsAtCharacters)
{
	EXPECT_EQ(GetParam().expected, SDLDisplay::CharacterLength(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Text, SDLTextTest, testing::ValuesIn(kTextCases),
	harness::CaseName());

// The pointer's events in order, each with the window SDL names, the buttons held
// after it and whether a button went down; the windows they go to.
struct PointerStep {
	uint32 window;
	// The state after the event, so the release of the last button shows 0.
	uint32 buttons;
	// Tells a new press from a movement with a button already held.
	bool press;
	uint32 routed;
};

struct GrabCase {
	const char* name;
	std::vector<PointerStep> steps;
};

const uint32 kFirst = 1;
const uint32 kOpened = 2; // a window that opened and took the focus
const uint32 kLeft = B_PRIMARY_MOUSE_BUTTON;
const uint32 kRight = B_SECONDARY_MOUSE_BUTTON;

// In the third case the press in the first window starts the grab, and the second button, pressed
// over the other window, does not move it. The grab outlasts the left button's release, as the
// right one is still held. The event that brings the buttons to 0 still goes to the first window,
// and only the next press goes to the other. In the last case buttons are held but no press was
// seen, so each event goes to its own window.
const GrabCase kGrabCases[] = {
	{"WithoutButtonsEachWindowGetsItsOwn",
		{{kFirst, 0, false, kFirst}, {kOpened, 0, false, kOpened},
			{kFirst, 0, false, kFirst}}},
	{"TheReleaseGoesToThePressedWindow",
		{{kFirst, kLeft, true, kFirst}, {kOpened, kLeft, false, kFirst},
			{kOpened, 0, false, kFirst}, {kOpened, 0, false, kOpened}}},
	{"ASecondButtonKeepsTheGrab",
		{{kFirst, kLeft, true, kFirst}, {kOpened, kLeft | kRight, true, kFirst},
			{kOpened, kRight, false, kFirst}, {kOpened, 0, false, kFirst},
			{kOpened, kLeft, true, kOpened}}},
	{"AButtonHeldFromElsewhereGrabsNothing",
		{{kOpened, kLeft, false, kOpened}, {kFirst, kLeft, false, kFirst},
			{kFirst, 0, false, kFirst}}},
};

class SDLPointerGrabTest : public testing::TestWithParam<GrabCase> { };

TEST_P(SDLPointerGrabTest, RoutesToTheWindowOfTheFirstPress)
{
	// One grab serves all steps of a case, because each answer depends on the events before it.
	SDLDisplay::PointerGrab grab;
	int step = 0;
	for (const PointerStep& s : GetParam().steps) {
		// The step number tells which event of the sequence went to the wrong window.
		EXPECT_EQ(s.routed, grab.Route(s.window, s.buttons, s.press)) << "step " << step;
		step++;
	}
}

INSTANTIATE_TEST_SUITE_P(Grab, SDLPointerGrabTest, testing::ValuesIn(kGrabCases),
	harness::CaseName());

} // namespace
