// The plain font with fixed metrics while the object lives, so that text widths
// and row heights in tests are exact.
#ifndef FIXED_PLAIN_FONT_H
#define FIXED_PLAIN_FONT_H

#include <KitTesting.h>

namespace harness {

class FixedPlainFont {
public:
	// Unless a test names others: rows ceil(10 + 3 + 1) = 14 high, and every
	// character (UTF-8 character, not byte) 6 pixels wide, so that text widths are
	// character counts times the advance.
	static constexpr float kAscent = 10;
	static constexpr float kDescent = 3;
	static constexpr float kLeading = 1;
	static constexpr float kAdvance = 6;

	explicit FixedPlainFont(float ascent = kAscent, float descent = kDescent,
		float leading = kLeading, float advance = kAdvance)
	{
		kit_testing::InstallFixedPlainFont(ascent, descent, leading, advance);
	}

	~FixedPlainFont() { kit_testing::RestorePlainFont(); }

	FixedPlainFont(const FixedPlainFont&) = delete;
	FixedPlainFont& operator=(const FixedPlainFont&) = delete;
};

} // namespace harness

#endif
