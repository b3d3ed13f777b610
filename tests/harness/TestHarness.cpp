/*
 * Turns rectangles and colours into text, and checks pixels and clicks through the kit's test
 * seams. The colour checks end in SameColor, which ignores alpha but prints it through Str when
 * the colours differ. PixelIn and ExpectPixels both read through PixelAt in window coordinates.
 */
#include "TestHarness.h"

#include <InterfaceDefs.h>
#include <KitTesting.h>
#include <View.h>

#include <stdio.h>

namespace harness {

std::string
Str(const BRect& rect)
{
	char text[96];
	snprintf(text, sizeof(text), "(%g, %g, %g, %g)", rect.left, rect.top, rect.right,
		rect.bottom);
	return text;
}

std::string
Str(const rgb_color& color)
{
	char text[48];
	snprintf(text, sizeof(text), "rgb(%d, %d, %d, %d)", color.red, color.green,
		color.blue, color.alpha);
	return text;
}

::testing::AssertionResult
SameColor(rgb_color expected, rgb_color actual)
{
	if (expected.red == actual.red && expected.green == actual.green
		&& expected.blue == actual.blue) {
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure()
		<< "expected " << Str(expected) << ", got " << Str(actual);
}

::testing::AssertionResult
IsColor(rgb_color actual, uint8 red, uint8 green, uint8 blue)
{
	rgb_color expected = {red, green, blue, 255};
	return SameColor(expected, actual);
}

rgb_color
PixelIn(BView* view, BPoint point)
{
	BPoint where = view->ConvertToWindow(point);
	// The casts drop the fraction, so x = 12.75 reads the pixel in column 12.
	return kit_testing::PixelAt(view->Window(), (int32)where.x, (int32)where.y);
}

bool
Click(BWindow* window, BPoint where, uint32 modifiers)
{
	// Set before the press and cleared after the release, so that both events are injected with
	// the modifiers and a later click does not inherit them.
	kit_testing::SetModifiers(modifiers);
	kit_testing::InjectMouse(window, where, B_PRIMARY_MOUSE_BUTTON);
	kit_testing::InjectMouse(window, where, 0);
	kit_testing::SetModifiers(0);
	return kit_testing::WaitForIdle(window);
}

void
ExpectPixels(BWindow* window, std::initializer_list<ExpectedPixel> table)
{
	for (const ExpectedPixel& e : table) {
		EXPECT_TRUE(SameColor(e.color, kit_testing::PixelAt(window, e.x, e.y)))
			<< "at " << e.x << ", " << e.y;
	}
}

} // namespace harness

void
PrintTo(const BRect& rect, std::ostream* stream)
{
	*stream << harness::Str(rect);
}
