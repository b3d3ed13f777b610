// Shaped texts (ligatures, letters past ASCII, scripts from fallback faces, right to
// left) measure the same every time: once shaped, a text's width is kept by its
// size and bytes, and a kept width must be the one shaping gave, for that size and
// not another, for that text and not one that starts the same.
#include <Font.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct ShapedCase {
	const char* name;
	const char* text;
};

const ShapedCase kTexts[] = {
	{"ligatures", "office affairs"},
	{"ligatures cut short", "office affair"},
	{"latin letters past ascii", "Résumé naïve"},
	{"a fallback face", "build_日本語"},
	{"right to left", "مرحبا بالعالم"},
	{"mixed directions", "notes עברית draft"},
};

const float kSizes[] = {9.0f, 12.0f, 12.5f, 24.0f};

TEST(FontShapedWidth, AShapedTextMeasuresTheSameEveryTime)
{
	BFont font(be_plain_font);
	std::vector<std::vector<float>> first;
	for (float size : kSizes) {
		font.SetSize(size);
		first.emplace_back();
		for (const ShapedCase& c : kTexts)
			first.back().push_back(font.StringWidth(c.text));
	}
	for (int s = int(sizeof(kSizes) / sizeof(kSizes[0])) - 1; s >= 0; s--) {
		font.SetSize(kSizes[s]);
		for (int t = int(sizeof(kTexts) / sizeof(kTexts[0])) - 1; t >= 0; t--) {
			SCOPED_TRACE(std::string(kTexts[t].name) + " at " + std::to_string(kSizes[s]));
			EXPECT_EQ(first[s][t], font.StringWidth(kTexts[t].text));
			EXPECT_GT(first[s][t], 0);
			// Twice the size (24 against 12) is about twice the width; the same
			// width at both would be one size's width kept for the other.
			if (kSizes[s] == 24.0f) {
				EXPECT_NEAR(2.0f, first[s][t] / first[1][t], 0.15f);
			}
		}
	}
	for (size_t s = 0; s < first.size(); s++)
		EXPECT_NE(first[s][0], first[s][1]) << "the longer text is wider";
}

} // namespace
