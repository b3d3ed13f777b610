// Tool tips on the headless display: a pop-up window at a point of the screen,
// sized to its text in the plain font, that hides, moves and takes new text; a
// long text is wrapped into lines that the screen holds, the tip beside the
// pointer lies on the screen, and a tip shown for a window goes when the window
// moves, hides or closes.
#include "FixedPlainFont.h"
#include "ShownWindow.h"
#include "TestHarness.h"

#include <KitTesting.h>
#include <ToolTipWindow.h>
#include <View.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using harness::FixedPlainFont;

// With the fixed test font "Hello" is 5 * 6 = 30 pixels wide and 13 high; the
// frame and the padding add 1 + 3 on every side.
const float kHelloWidth = 30 + 8;
const float kHelloHeight = 13 + 8;

class ToolTipWindowTest : public testing::Test {
protected:
	ToolTipWindowTest()
		: fTip(new BToolTipWindow("Hello"))
	{
	}

	~ToolTipWindowTest()
	{
		fTip->Lock();
		fTip->Quit();
	}

	FixedPlainFont fFont;
	BToolTipWindow* fTip;
};

TEST_F(ToolTipWindowTest, ShowsAtThePointSizedToItsText)
{
	fTip->ShowAt(BPoint(120.6f, 80.2f));
	ASSERT_TRUE(kit_testing::WaitForIdle(fTip));
	EXPECT_EQ(BRect(120, 80, 120 + kHelloWidth - 1, 80 + kHelloHeight - 1),
		fTip->Frame());
	EXPECT_FALSE(fTip->IsHidden());
	EXPECT_FALSE(fTip->IsActive());
	EXPECT_EQ(B_TOOL_TIP_WINDOW, fTip->Type());

	const rgb_color border = {152, 152, 152, 255};
	const rgb_color background = {240, 240, 240, 255};
	const rgb_color black = {0, 0, 0, 255};
	// The text starts 4 pixels in; its baseline is 4 + 10 down, the blocks 10
	// rows above it.
	fTip->Lock();
	harness::ExpectPixels(fTip,
		{
			{0, 0, border},
			{int32(kHelloWidth) - 1, int32(kHelloHeight) - 1, border},
			{2, 2, background},
			{4, 4, black},
			{4 + 29, 13, black},
			{4 + 30, 8, background},
			{4, 3, background},
		});
	fTip->Unlock();
}

TEST_F(ToolTipWindowTest, NewTextResizesTheTip)
{
	fTip->ShowAt(BPoint(10, 10));
	fTip->SetText("Hi");
	ASSERT_TRUE(kit_testing::WaitForIdle(fTip));
	EXPECT_EQ("Hi", fTip->Text());
	EXPECT_EQ(BRect(10, 10, 10 + 12 + 8 - 1, 10 + kHelloHeight - 1), fTip->Frame());
	EXPECT_EQ(BToolTipWindow::BoundsFor("Hi"), fTip->Bounds());
	fTip->Lock();
	EXPECT_TRUE(
		harness::IsColor(kit_testing::PixelAt(fTip, 12 + 8 - 1, 5), 152, 152, 152));
	fTip->Unlock();
}

TEST_F(ToolTipWindowTest, HidesAndShowsAgainWhereItIsAsked)
{
	fTip->ShowAt(BPoint(10, 10));
	fTip->Lock();
	fTip->Hide();
	EXPECT_TRUE(fTip->IsHidden());
	fTip->Unlock();
	fTip->ShowAt(BPoint(200, 30));
	ASSERT_TRUE(kit_testing::WaitForIdle(fTip));
	EXPECT_FALSE(fTip->IsHidden());
	EXPECT_EQ(BPoint(200, 30), fTip->Frame().LeftTop());
}

TEST_F(ToolTipWindowTest, IsMadeInOneThreadAndShownFromAnother)
{
	std::thread shower([this] { fTip->ShowAt(BPoint(40, 50)); });
	shower.join();
	ASSERT_TRUE(kit_testing::WaitForIdle(fTip));
	EXPECT_FALSE(fTip->IsHidden());
	EXPECT_EQ(BPoint(40, 50), fTip->Frame().LeftTop());
}

// The last column (tip coordinates) with a black pixel on a line's glyph rows, or
// -1: with the fixed font line i has its blocks on rows 4 + 14 i to 13 + 14 i.
// The tip's height tells how many lines there are.
int32
LineEnd(BToolTipWindow* tip, int32 line)
{
	const int32 row = 8 + 14 * line;
	const rgb_color black = {0, 0, 0, 255};
	int32 last = -1;
	tip->Lock();
	for (int32 x = 0; x <= int32(tip->Bounds().right); x++) {
		if (harness::IsColor(kit_testing::PixelAt(tip, x, row), black.red, black.green,
				black.blue))
			last = x;
	}
	tip->Unlock();
	return last;
}

std::string
Repeated(const std::string& piece, int count)
{
	std::string text;
	for (int i = 0; i < count; i++)
		text += piece;
	return text;
}

struct WrapCase {
	const char* name;
	std::string text;
	std::vector<int32> lineCharacters; // how many characters each line shows
};

// On the headless screen, 1,280 pixels wide, 60 characters (360 pixels) are less
// than half of it: with the inset of 4 on each side a line holds 58 characters.
// The screen's 800 rows hold (800 - 8) / 14 = 56 lines.
const WrapCase kWrapCases[] = {
	{"a short text is one line", "Hello", {5}},
	{"words wrap at spaces, five words of nine a line",
		Repeated("wordwordw ", 11) + "wordwordw", {49, 49, 19}},
	{"a word longer than a line breaks between characters", Repeated("x", 100), {58, 42}},
	{"a line break in the text starts a line", "first\nsecond line", {5, 11}},
	// The test font gives the mark a width of its own: the letter and its mark
	// do not fit after 57 characters, and go on together.
	{"combining marks stay with their letter at a break",
		Repeated("x", 57) + "e\xcc\x81" + "yz", {57, 4}},
	// A flag is a pair of regional indicators, one grapheme of two characters.
	{"a flag's pair of letters stays together at a break",
		Repeated("x", 57) + "\xf0\x9f\x87\xab\xf0\x9f\x87\xb7" + "yz", {57, 4}},
	{"more lines than the screen holds: cut with dots after the last",
		Repeated("line\n", 70), std::vector<int32>(55, 4)},
};

TEST_F(ToolTipWindowTest, ALongTextWrapsIntoLinesTheScreenHolds)
{
	for (const WrapCase& test : kWrapCases) {
		SCOPED_TRACE(test.name);
		fTip->SetText(test.text.c_str());
		fTip->ShowAt(BPoint(0, 0));
		ASSERT_TRUE(kit_testing::WaitForIdle(fTip));
		std::vector<int32> lines = test.lineCharacters;
		// The cut line: "line" and the dots.
		if (lines.size() == 55)
			lines.push_back(7);
		int32 widest = 0;
		for (size_t i = 0; i < lines.size(); i++) {
			EXPECT_EQ(4 + 6 * lines[i] - 1, LineEnd(fTip, int32(i))) << "line " << i;
			widest = std::max(widest, lines[i]);
		}
		EXPECT_EQ(BRect(0, 0, 6 * widest + 8 - 1, 13 + 14 * (lines.size() - 1) + 8 - 1),
			fTip->Bounds());
		EXPECT_EQ(test.text, fTip->Text());
		EXPECT_TRUE(BWindow::ScreenFrame().Contains(fTip->Frame()));
	}
}

TEST_F(ToolTipWindowTest, BesideThePointerTheTipLiesOnTheScreen)
{
	const BRect screen = BWindow::ScreenFrame();
	fTip->SetText(Repeated("a long name ", 20).c_str());
	for (BPoint pointer : {BPoint(10, 10), BPoint(screen.right, 10),
			 BPoint(10, screen.bottom), BPoint(screen.right, screen.bottom)}) {
		fTip->ShowNear(pointer);
		ASSERT_TRUE(kit_testing::WaitForIdle(fTip));
		const BRect frame = fTip->Frame();
		EXPECT_TRUE(screen.Contains(frame)) << pointer.x << ", " << pointer.y;
		// Never under the pointer's hot spot.
		EXPECT_FALSE(frame.Contains(pointer)) << pointer.x << ", " << pointer.y;
	}
}

// A tip shown for a window goes with what the window does: the user's move comes
// as the display reports it, the program's calls as it makes them. A tip shown
// for no window stays through all of them.
struct OwnerCase {
	const char* name;
	bool owned;
	std::function<void(harness::ShownWindow& owner)> change;
	bool tipHides;
};

const OwnerCase kOwnerCases[] = {
	{"the user moves the window", true,
		[](harness::ShownWindow& owner) {
			kit_testing::InjectWindowMove(owner.Window(), BPoint(300, 200));
		},
		true},
	{"the program moves the window", true,
		[](harness::ShownWindow& owner) {
			owner.Window()->Lock();
			owner.Window()->MoveTo(BPoint(300, 200));
			owner.Window()->Unlock();
		},
		true},
	{"the program hides the window", true,
		[](harness::ShownWindow& owner) {
			owner.Window()->Lock();
			owner.Window()->Hide();
			owner.Window()->Unlock();
		},
		true},
	{"the window is closed", true, [](harness::ShownWindow& owner) { owner.Quit(); },
		true},
	{"a window that is not the tip's moves", false,
		[](harness::ShownWindow& owner) {
			kit_testing::InjectWindowMove(owner.Window(), BPoint(300, 200));
		},
		false},
	{"the window's contents change", true,
		[](harness::ShownWindow& owner) {
			owner.Window()->Lock();
			owner.Window()->ResizeTo(150, 150);
			owner.Window()->Unlock();
		},
		false},
};

TEST_F(ToolTipWindowTest, ATipShownForAWindowHidesWhenTheWindowMovesHidesOrCloses)
{
	for (const OwnerCase& test : kOwnerCases) {
		SCOPED_TRACE(test.name);
		harness::ShownWindow owner(
			new BView(BRect(0, 0, 199, 199), "owner", B_FOLLOW_ALL, B_WILL_DRAW));
		if (test.owned)
			fTip->SetOwner(owner.Window());
		fTip->ShowAt(BPoint(60, 70));
		ASSERT_TRUE(kit_testing::WaitForIdle(fTip));
		ASSERT_FALSE(fTip->IsHidden());

		test.change(owner);
		if (owner.Window() != NULL && !owner.Idle())
			ADD_FAILURE() << "the owner did not go idle";
		ASSERT_TRUE(kit_testing::WaitForIdle(fTip));
		fTip->Lock();
		EXPECT_EQ(test.tipHides, fTip->IsHidden());
		fTip->Unlock();

		// Asked again, it shows: the rule hides the tip, it does not end it.
		fTip->ShowAt(BPoint(60, 70));
		ASSERT_TRUE(kit_testing::WaitForIdle(fTip));
		EXPECT_FALSE(fTip->IsHidden());
		fTip->SetOwner(NULL);
	}
}

} // namespace
