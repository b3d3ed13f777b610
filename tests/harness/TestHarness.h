// The helpers every test program shares: colours and rectangles as text, one colour
// comparison, the row names of parameterised tests and the pixel under a point of a
// view. They use the kit's public headers and its test seams only, so that the
// kit's own tests can use them as well as the component's.
#ifndef TEST_HARNESS_H
#define TEST_HARNESS_H

#include <GraphicsDefs.h>
#include <Point.h>
#include <Rect.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

class BView;
class BWindow;

namespace harness {

// Rectangles and colours as text, so that a failed comparison shows the values.
// Colours keep their alpha: tests that compare the texts compare it too.
std::string Str(const BRect& rect);
std::string Str(const rgb_color& color);

// Compares colours without alpha: the framebuffer is opaque.
::testing::AssertionResult SameColor(rgb_color expected, rgb_color actual);

// The same, with the expected colour as its three components.
::testing::AssertionResult IsColor(rgb_color actual, uint8 red, uint8 green, uint8 blue);

// Names the rows of a parameterised test after their `name` field.
struct CaseName {
	template <class Case>
	std::string operator()(const ::testing::TestParamInfo<Case>& info) const
	{
		return info.param.name;
	}
};

// The pixel on the headless display under a point of a view that is in a shown
// window. The caller holds the window's lock, which the conversion needs.
rgb_color PixelIn(BView* view, BPoint point);

// A press and a release of the primary button at one place, window coordinates,
// through the real event path, with these modifier keys held; tells whether the
// window went idle afterwards.
bool Click(BWindow* window, BPoint where, uint32 modifiers = 0);

// One row of a pixel table: a point in window coordinates and its colour.
struct ExpectedPixel {
	int32 x;
	int32 y;
	rgb_color color;
};

// Checks each pixel of the table in the window, naming the failing ones.
void ExpectPixels(BWindow* window, std::initializer_list<ExpectedPixel> table);

} // namespace harness

// How GoogleTest prints rectangles in failed comparisons; it finds the printer
// beside the type, which lives in the global namespace.
void PrintTo(const BRect& rect, std::ostream* stream);

#endif
