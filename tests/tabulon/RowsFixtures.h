// Helpers for the tests of columns, rows, truncation and the scroll container.
#ifndef ROWS_FIXTURES_H
#define ROWS_FIXTURES_H

#include <GraphicsDefs.h>
#include <KitTesting.h>
#include <Rect.h>

#include <ctype.h>
#include <stdio.h>

#include <string>

namespace rows_testing {

// Every character (UTF-8 character, not byte) is this wide in the test font, so
// text widths are character counts times the advance.
const float kAdvance = 6.0f;

// Installs the fixed-metrics plain font for the lifetime of the object.
class FixedPlainFont {
public:
	explicit FixedPlainFont(float ascent = 10, float descent = 3, float leading = 1,
		float advance = kAdvance)
	{
		kit_testing::InstallFixedPlainFont(ascent, descent, leading, advance);
	}
	~FixedPlainFont() { kit_testing::RestorePlainFont(); }
};

// Rectangles and colours as text, so that a failed comparison shows the values.
inline std::string
Str(const BRect& rect)
{
	char text[96];
	snprintf(text, sizeof(text), "(%g, %g, %g, %g)", rect.left, rect.top, rect.right,
		rect.bottom);
	return text;
}

inline std::string
Str(const rgb_color& color)
{
	char text[48];
	snprintf(text, sizeof(text), "rgb(%d, %d, %d, %d)", color.red, color.green,
		color.blue, color.alpha);
	return text;
}

const BRect kNoRect(-1, -1, -1, -1);

// A readable test name from any text: letters and digits stay, the rest become _.
inline std::string
TestName(const std::string& name)
{
	std::string result;
	for (char c : name)
		result += isalnum((unsigned char)c) ? c : '_';
	return result;
}

}	// namespace rows_testing

#endif
