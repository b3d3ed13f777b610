// Plain texts measured by sums (AdditiveWidths) against HarfBuzz's own shaping of
// the same text in the same face: many random texts of printable ASCII in faces
// with kerning, ligatures and none, at several sizes, must measure exactly the
// shaped width. Random texts come from a fixed seed, so a failure repeats; the
// alphabets favour the pairs fonts kern and the letters they join.
#include "FontFaceFiles.h"

#include <Font.h>

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <hb.h>

#include <strings.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// HarfBuzz's face of a family, unscaled, as the kit shapes with it.
class HarfBuzzFace {
public:
	explicit HarfBuzzFace(const std::string& path, int index)
	{
		hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
		hb_face_t* face = hb_face_create(blob, index);
		fFont = hb_font_create(face);
		fUnitsPerEm = hb_face_get_upem(face);
		hb_font_set_scale(fFont, fUnitsPerEm, fUnitsPerEm);
		hb_face_destroy(face);
		hb_blob_destroy(blob);
		fBuffer = hb_buffer_create();
	}
	~HarfBuzzFace()
	{
		hb_buffer_destroy(fBuffer);
		hb_font_destroy(fFont);
	}

	// The text's width shaped whole, direction and script guessed from it.
	float Width(const std::string& text, float size)
	{
		hb_buffer_clear_contents(fBuffer);
		hb_buffer_add_utf8(fBuffer, text.data(), text.size(), 0, text.size());
		hb_buffer_guess_segment_properties(fBuffer);
		hb_shape(fFont, fBuffer, NULL, 0);
		unsigned int count = 0;
		hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(fBuffer, &count);
		float scale = size / fUnitsPerEm;
		float pen = 0;
		for (unsigned int i = 0; i < count; i++)
			pen += positions[i].x_advance * scale;
		return pen;
	}

private:
	hb_font_t* fFont;
	hb_buffer_t* fBuffer;
	int fUnitsPerEm;
};

struct AlphabetRow {
	const char* name;
	std::string characters;
};

// Every printable character; the pairs most faces kern; the letters of common
// ligatures with spaces and digits; digits and punctuation alone (no letter: the
// text is shaped as common script).
const AlphabetRow kAlphabets[] = {
	{"printable",
		[] {
			std::string all;
			for (char c = 0x20; c < 0x7f; c++)
				all += c;
			return all;
		}()},
	{"kerned_pairs", "AVWTYLPFkvwyo.,-'\"rea "},
	{"ligature_letters", "fffiltj 0123 ._"},
	{"no_letters", "0123456789 .,:-_()[]/#%+"},
	{"f_before_anything",
		[] {
			std::string fs(95, 'f');
			for (char c = 0x20; c < 0x7f; c++)
				fs += c;
			return fs;
		}()},
};

// Faces with Latin of their own (a face without falls back for it, which HarfBuzz
// in the one face does not): kerned, joined, monospaced, CJK's Latin, and a face of
// mathematics with many lookups.
const char* const kFamilies[] = {"Noto Sans", "Noto Serif", "Noto Sans Display",
	"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono", "Noto Sans CJK JP",
	"Noto Serif CJK KR", "Noto Sans Mono CJK SC", "DejaVu Math TeX Gyre"};
const float kSizes[] = {9, 12, 13.5f, 17, 31.25f};
const int kTextsEachSize = 400;
const size_t kLongestText = 48;

// The kit's font and HarfBuzz's face of the family, or the test skipped when the
// machine has no face of it.
class AdditiveWidthTest : public ::testing::TestWithParam<const char*> {
protected:
	void SetUp() override
	{
		const char* family = GetParam();
		int index = 0;
		std::string path = FaceFile(family, &index);
		if (path.empty())
			GTEST_SKIP() << "no face of the family \"" << family << "\" is installed";
		ASSERT_EQ(font.SetFamilyAndStyle(family, NULL), B_OK);
		harfBuzzFace.reset(new HarfBuzzFace(path, index));
	}

	BFont font;
	std::unique_ptr<HarfBuzzFace> harfBuzzFace;
};

TEST_P(AdditiveWidthTest, RandomPlainTextsMeasureTheirShapedWidth)
{
	HarfBuzzFace& harfBuzz = *harfBuzzFace;
	std::mt19937 random(20270103);
	for (const AlphabetRow& alphabet : kAlphabets) {
		std::uniform_int_distribution<size_t> pick(0, alphabet.characters.size() - 1);
		std::uniform_int_distribution<size_t> length(1, kLongestText);
		for (float size : kSizes) {
			font.SetSize(size);
			for (int t = 0; t < kTextsEachSize; t++) {
				std::string text(length(random), ' ');
				for (char& c : text)
					c = alphabet.characters[pick(random)];
				// Twice: the first may decide the face's tables, the second reads them.
				for (int pass = 0; pass < 2; pass++) {
					ASSERT_EQ(font.StringWidth(text.c_str()), harfBuzz.Width(text, size))
						<< alphabet.name << " at " << size << ": \"" << text << "\"";
				}
			}
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Faces, AdditiveWidthTest, ::testing::ValuesIn(kFamilies),
	[](const ::testing::TestParamInfo<const char*>& info) {
		std::string name = info.param;
		for (char& c : name) {
			if (c == ' ')
				c = '_';
		}
		return name;
	});

// Every character after "f", and the ligatures that begin with it, alone and
// inside words: where a ligature may form the text is shaped, anywhere else "f"
// adds up, and either way the width is the shaped one.
TEST_P(AdditiveWidthTest, EveryCharacterAfterAnFMeasuresItsShapedWidth)
{
	HarfBuzzFace& harfBuzz = *harfBuzzFace;
	std::vector<std::string> texts = {"fi", "fl", "ff", "ffi", "ffl", "fff", "f.",
		"f", "ft", "fj", "fb", "fh", "fk", "f f", "if", "off.", "staff", "fiffle",
		"ff.ffi fl", "a f", "f\tf"};
	for (char c = 0x20; c < 0x7f; c++) {
		for (const char* shape : {"f?", "af?", "ff?", "f?f", "Off?ce", "?f"}) {
			std::string text = shape;
			for (char& t : text) {
				if (t == '?')
					t = c;
			}
			texts.push_back(text);
		}
	}
	for (float size : kSizes) {
		font.SetSize(size);
		for (const std::string& text : texts) {
			for (int pass = 0; pass < 2; pass++) {
				ASSERT_EQ(font.StringWidth(text.c_str()), harfBuzz.Width(text, size))
					<< "at " << size << ": \"" << text << "\"";
			}
		}
	}
}

// A text measured in part (a length, at each character's end) and texts around the
// plain ones (a control, a letter with an accent) measure as shaped too.
TEST(AdditiveWidthEdgeTest, PrefixesAndTextsAroundThePlainOnes)
{
	int index = 0;
	std::string path = FaceFile("Noto Sans", &index);
	if (path.empty())
		GTEST_SKIP() << "no face of the family \"Noto Sans\" is installed";
	BFont font;
	ASSERT_EQ(font.SetFamilyAndStyle("Noto Sans", NULL), B_OK);
	font.SetSize(13);
	HarfBuzzFace harfBuzz(path, index);
	const std::string texts[] = {"AVATAR To.", "Wave\tTab", "caf\xc3\xa9 AV",
		"office affine", "Yo, LT!"};
	for (const std::string& text : texts) {
		for (size_t length = 1; length <= text.size(); length++) {
			if (length < text.size() && (text[length] & 0xc0) == 0x80)
				continue;
			std::string prefix = text.substr(0, length);
			EXPECT_EQ(font.StringWidth(text.c_str(), length), harfBuzz.Width(prefix, 13))
				<< "\"" << prefix << "\"";
		}
	}
}

} // namespace
