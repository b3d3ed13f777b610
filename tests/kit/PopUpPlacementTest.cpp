// Where pop-ups lie on the screen, as pure functions of the pointer, the pop-up's
// size and the screen: a menu opens at the point, flips left of or above it near
// the right or bottom edge and is shifted in where even that does not fit; a tool
// tip stands below and right of the pointer, above or left of it near those edges.
// Every frame lies wholly on the screen.
#include <PopUpMenu.h>
#include <ToolTipWindow.h>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct PlacementCase {
	const char* name;
	BRect screen;
	BPoint pointer;
	float width;
	float height;
	BRect menu; // the menu's frame
	BRect tip; // the tip's frame
};

const BRect kLaptop(0, 0, 1279, 799);
const BRect kSmall(0, 0, 639, 479);
// A second screen to the left of the first, its panel-free part below a 30-pixel
// bar.
const BRect kLeftScreen(-1024, 30, -1, 767);

std::ostream&
operator<<(std::ostream& out, const PlacementCase& test)
{
	return out << test.name;
}

const PlacementCase kCases[] = {
	{"in the middle: at the pointer, the tip below and right of it", kLaptop,
		BPoint(600, 400), 100, 80, BRect(600, 400, 699, 479), BRect(612, 418, 711, 497)},
	{"near the right edge: left of the pointer", kLaptop, BPoint(1250, 400), 100, 80,
		BRect(1151, 400, 1250, 479), BRect(1147, 418, 1246, 497)},
	{"near the bottom edge: above the pointer", kLaptop, BPoint(600, 780), 100, 80,
		BRect(600, 701, 699, 780), BRect(612, 697, 711, 776)},
	{"near the bottom-right corner: above and left of it", kLaptop, BPoint(1279, 799),
		100, 80, BRect(1180, 720, 1279, 799), BRect(1176, 716, 1275, 795)},
	{"near the top-left corner: as in the middle", kLaptop, BPoint(0, 0), 100, 80,
		BRect(0, 0, 99, 79), BRect(12, 18, 111, 97)},
	{"near the top-right corner: left of it", kLaptop, BPoint(1279, 0), 100, 80,
		BRect(1180, 0, 1279, 79), BRect(1176, 18, 1275, 97)},
	{"near the bottom-left corner: above it", kLaptop, BPoint(0, 799), 100, 80,
		BRect(0, 720, 99, 799), BRect(12, 716, 111, 795)},
	{"fractions of a pixel give whole pixels", kLaptop, BPoint(10.7f, 20.2f), 100, 80,
		BRect(10, 20, 109, 99), BRect(22, 38, 121, 117)},
	{"wider than the room on both sides: shifted in from the right", kSmall,
		BPoint(320, 100), 500, 80, BRect(140, 100, 639, 179), BRect(140, 118, 639, 197)},
	{"taller than the room above and below: shifted in from the bottom", kSmall,
		BPoint(100, 240), 100, 400, BRect(100, 80, 199, 479), BRect(112, 80, 211, 479)},
	{"taller than the screen: cut to it, from its top", kSmall, BPoint(100, 300), 100,
		900, BRect(100, 0, 199, 479), BRect(112, 0, 211, 479)},
	{"wider than the screen: from its left", kSmall, BPoint(300, 100), 700, 80,
		BRect(0, 100, 699, 179), BRect(0, 118, 699, 197)},
	{"a screen that does not begin at zero", kLeftScreen, BPoint(-20, 750), 100, 80,
		BRect(-119, 671, -20, 750), BRect(-123, 667, -24, 746)},
	{"a pointer above a screen's usable part: shifted down onto it", kLeftScreen,
		BPoint(-500, 10), 100, 80, BRect(-500, 30, -401, 109),
		BRect(-488, 30, -389, 109)},
};

class PopUpPlacementTest : public testing::TestWithParam<PlacementCase> { };

TEST_P(PopUpPlacementTest, APopUpLiesWhollyOnTheScreen)
{
	const PlacementCase& test = GetParam();
	const BRect bounds(0, 0, test.width - 1, test.height - 1);
	const BRect menu = BPopUpMenu::FrameOnScreen(test.pointer, bounds, test.screen);
	const BRect tip = BToolTipWindow::FrameOnScreen(test.pointer, bounds, test.screen);
	EXPECT_EQ(test.menu, menu);
	EXPECT_EQ(test.tip, tip);
	// On the screen where it fits there.
	for (const BRect& frame : {menu, tip}) {
		if (bounds.Width() <= test.screen.Width()) {
			EXPECT_TRUE(test.screen.Contains(frame)) << frame.left << ", " << frame.top;
		}
		EXPECT_LE(frame.Height(), test.screen.Height());
	}
}

INSTANTIATE_TEST_SUITE_P(Pointers, PopUpPlacementTest, testing::ValuesIn(kCases),
	[](const testing::TestParamInfo<PlacementCase>& info) {
		std::string name;
		bool capital = true;
		for (const char* c = info.param.name; *c != '\0'; c++) {
			if (isalnum((unsigned char)*c)) {
				name += capital ? char(toupper((unsigned char)*c)) : *c;
				capital = false;
			} else
				capital = true;
		}
		return name;
	});

} // namespace
