// A text drawn again at the same place comes from the coverage the window kept of
// it (TextInkCache). Its pixels must be exactly those of drawing it glyph by glyph:
// the first draw of a text at a place goes glyph by glyph, the second keeps its
// coverage and draws from it, the third only draws from it. Many random texts from
// a fixed seed (so a failure repeats), in several faces, sizes, drawing modes and
// colours, at fractional places and over a background of many colours, must leave
// the same framebuffer after each of the three draws.
#include "FontFaceFiles.h"
#include "ViewTestSupport.h"

#include <Font.h>

#include <math.h>

#include <random>
#include <string>
#include <vector>

using namespace view_test;

namespace {

const int32 kWidth = 360;
const int32 kHeight = 240;
const int32 kRounds = 6; // new texts, places and colours each round

struct InkCase {
	const char* name;
	const char* family;
	float size;
	drawing_mode mode;
	const char* alphabet; // UTF-8 pieces the texts are made of, "|" apart
	int32 texts = 24; // texts a draw, on lines that overlap
};

// Plain letters (glyphs that kern and touch), combining marks (glyphs whose ink
// meets their base's), a script that joins, and colour emoji (drawn glyph by
// glyph whatever the mode).
const char* const kLatin = "A|V|W|T|f|i|l|k|o|e|.|,| |0|1|ff|y|g|j|Q";
const char* const kMarks = "a|e|o|\xcc\x81|\xcc\x88|\xcc\xa3|i|n| |\xc3\xa9";
const char* const kArabic = "\xd8\xa8|\xd9\x84|\xd8\xa7|\xd9\x85|\xd8\xb3| |\xd9\x8e";
const char* const kEmoji = "a| |\xf0\x9f\x98\x80|b|\xe2\x9c\x85";

const InkCase kCases[] = {
	{"sans_copy", "Noto Sans", 12, B_OP_COPY, kLatin},
	{"sans_over", "Noto Sans", 12, B_OP_OVER, kLatin},
	{"serif_copy_large", "Noto Serif", 23.5f, B_OP_COPY, kLatin},
	{"serif_alpha", "Noto Serif", 13, B_OP_ALPHA, kLatin},
	{"dejavu_marks_copy", "DejaVu Sans", 14, B_OP_COPY, kMarks},
	{"dejavu_marks_over", "DejaVu Sans", 14, B_OP_OVER, kMarks},
	{"arabic_copy", "Noto Sans Arabic", 15, B_OP_COPY, kArabic},
	{"arabic_over", "Noto Sans Arabic", 15, B_OP_OVER, kArabic},
	{"emoji_copy", "Noto Sans", 12, B_OP_COPY, kEmoji},
	// Wider than the largest kept coverage: always glyph by glyph.
	{"sans_copy_huge", "Noto Sans", 90, B_OP_COPY, kLatin},
	// More kept coverage than the window keeps at once: the cache starts anew
	// while the texts are drawn.
	{"serif_copy_past_the_bound", "Noto Serif", 34, B_OP_COPY, kLatin, 400},
};

std::vector<std::string>
Pieces(const char* alphabet)
{
	std::vector<std::string> pieces(1);
	for (const char* c = alphabet; *c != '\0'; c++) {
		if (*c == '|')
			pieces.emplace_back();
		else
			pieces.back() += *c;
	}
	return pieces;
}

struct PlacedText {
	std::string text;
	BPoint where;
	rgb_color high;
	rgb_color low;
};

class FontInkTest : public WindowTest, public ::testing::WithParamInterface<InkCase> {
protected:
	std::vector<rgb_color> Framebuffer()
	{
		std::vector<rgb_color> pixels;
		pixels.reserve((size_t)kWidth * kHeight);
		for (int32 y = 0; y < kHeight; y++) {
			for (int32 x = 0; x < kWidth; x++)
				pixels.push_back(Pixel(x, y));
		}
		return pixels;
	}
};

TEST_P(FontInkTest, DrawingAgainFromKeptCoverageGivesTheSamePixels)
{
	const InkCase& row = GetParam();
	int index = 0;
	if (FaceFile(row.family, &index).empty())
		GTEST_SKIP() << "no face of the family \"" << row.family << "\" is installed";
	BFont font;
	ASSERT_EQ(B_OK, font.SetFamilyAndStyle(row.family, NULL));
	font.SetSize(row.size);
	std::vector<std::string> pieces = Pieces(row.alphabet);
	std::mt19937 random(27);

	std::vector<PlacedText> texts;
	OpenWindow(BRect(0, 0, kWidth - 1, kHeight - 1));
	DrawingView* view = new DrawingView(window->Bounds());
	view->onDraw = [&](BView* v, BRect) {
		// Stripes of many colours, so that blends over the pixels show.
		v->SetDrawingMode(B_OP_COPY);
		for (int32 x = 0; x < kWidth; x += 7) {
			v->SetHighColor(make_color(x * 5 % 256, 255 - x % 256, x * 11 % 256));
			v->FillRect(BRect(x, 0, x + 6, kHeight - 1));
		}
		v->SetFont(&font);
		v->SetDrawingMode(row.mode);
		for (const PlacedText& placed : texts) {
			v->SetHighColor(placed.high);
			v->SetLowColor(placed.low);
			v->DrawString(placed.text.c_str(), placed.where);
		}
	};
	window->AddChild(view);
	ShowAndWait();

	std::uniform_int_distribution<size_t> piece(0, pieces.size() - 1);
	std::uniform_int_distribution<int> length(1, 14);
	std::uniform_int_distribution<int> channel(0, 255);
	std::uniform_real_distribution<float> fraction(0, 1);
	for (int32 round = 0; round < kRounds; round++) {
		texts.clear();
		for (int32 i = 0; i < row.texts; i++) {
			PlacedText placed;
			for (int n = length(random); n > 0; n--)
				placed.text += pieces[piece(random)];
			// Lines close enough for tall glyphs to overlap the next line's.
			placed.where = BPoint(3 + 40 * fraction(random) + (i % 3) * 90,
				row.size + fmodf(i * row.size * 0.4f, kHeight - row.size)
					+ fraction(random));
			placed.high = make_color(channel(random), channel(random), channel(random),
				channel(random));
			placed.low = make_color(channel(random), channel(random), channel(random));
			texts.push_back(placed);
		}
		std::vector<rgb_color> first;
		for (int draw = 0; draw < 3; draw++) {
			Locked([view] { view->Invalidate(); });
			std::vector<rgb_color> pixels = Framebuffer();
			if (draw == 0) {
				first = pixels;
				continue;
			}
			for (size_t p = 0; p < pixels.size(); p++) {
				ASSERT_TRUE(SameColor(first[p], pixels[p]))
					<< "round " << round << ", draw " << draw << ": pixel ("
					<< p % kWidth << ", " << p / kWidth << ")";
			}
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Faces, FontInkTest, ::testing::ValuesIn(kCases),
	[](const ::testing::TestParamInfo<InkCase>& info) { return info.param.name; });

} // namespace
