// Texts of many scripts as the kit shapes, falls back and draws them: glyphs and
// places against HarfBuzz's own output for the same face and size, the faces that
// show what the plain font lacks, and the pixels of a Japanese and an Arabic text
// against Pango's rendering of them. Faces are found through fontconfig; a case
// whose face is missing is skipped, naming it.
#include "FontFaceFiles.h"
#include "ViewTestSupport.h"

#include <Font.h>
#include <KitTesting.h>
#include <View.h>

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <hb.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <strings.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace view_test;

namespace {

// The font of the family at the size; false when the machine has no such face.
bool
FontOf(const char* family, float size, BFont* font)
{
	int index = 0;
	if (FaceFile(family, &index).empty())
		return false;
	if (font->SetFamilyAndStyle(family, NULL) != B_OK)
		return false;
	font->SetSize(size);
	return true;
}

#define SKIP_WITHOUT(family, size, font)                                                 \
	if (!FontOf(family, size, font))                                                     \
	GTEST_SKIP() << "no face of the family \"" << family                                 \
				 << "\" is installed "                                                   \
					"(Debian: fonts-noto-core, fonts-noto-cjk, fonts-noto-color-emoji)"

// HarfBuzz's glyphs for the whole text in the face, direction and script guessed
// from the text, positions in pixels at the size.
std::vector<kit_testing::ShapedGlyphRecord>
HarfBuzzGlyphs(const char* family, const char* text, float size, float* width)
{
	int index = 0;
	std::string path = FaceFile(family, &index);
	hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
	hb_face_t* face = hb_face_create(blob, index);
	hb_font_t* font = hb_font_create(face);
	int upem = hb_face_get_upem(face);
	hb_font_set_scale(font, upem, upem);
	hb_buffer_t* buffer = hb_buffer_create();
	hb_buffer_add_utf8(buffer, text, -1, 0, -1);
	hb_buffer_guess_segment_properties(buffer);
	hb_shape(font, buffer, NULL, 0);
	unsigned int count = 0;
	hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
	hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, NULL);
	std::vector<kit_testing::ShapedGlyphRecord> glyphs;
	float scale = size / upem;
	float pen = 0;
	for (unsigned int i = 0; i < count; i++) {
		kit_testing::ShapedGlyphRecord glyph = {infos[i].codepoint,
			pen + positions[i].x_offset * scale, -positions[i].y_offset * scale,
			(int32)infos[i].cluster, true};
		glyphs.push_back(glyph);
		pen += positions[i].x_advance * scale;
	}
	*width = pen;
	hb_buffer_destroy(buffer);
	hb_font_destroy(font);
	hb_face_destroy(face);
	hb_blob_destroy(blob);
	return glyphs;
}

struct ShapingRow {
	const char* name;
	const char* family;
	std::string text;
	float size;
	// Whether the text has fewer glyphs than characters: a ligature ("ffi",
	// "fi"), a conjunct, a ZWJ sequence, a base with its mark composed. Arabic
	// keeps a glyph a letter, each in its joining form.
	bool glyphsJoin;
};

std::ostream&
operator<<(std::ostream& out, const ShapingRow& row)
{
	return out << row.name;
}

int32
CountCharacters(const std::string& text)
{
	int32 count = 0;
	for (unsigned char c : text)
		count += (c & 0xc0) != 0x80 || c >= 0xf8;
	return count;
}

class ShapingTest : public testing::TestWithParam<ShapingRow> { };

TEST_P(ShapingTest, GlyphsAndPlacesAreHarfBuzzsOwn)
{
	const ShapingRow& row = GetParam();
	BFont font;
	SKIP_WITHOUT(row.family, row.size, &font);
	float width = 0;
	std::vector<kit_testing::ShapedGlyphRecord> glyphs =
		kit_testing::ShapedGlyphs(font, row.text.c_str(), &width);
	float expectedWidth = 0;
	std::vector<kit_testing::ShapedGlyphRecord> expected =
		HarfBuzzGlyphs(row.family, row.text.c_str(), row.size, &expectedWidth);
	ASSERT_EQ(expected.size(), glyphs.size());
	for (size_t i = 0; i < glyphs.size(); i++) {
		SCOPED_TRACE(i);
		EXPECT_EQ(expected[i].glyph, glyphs[i].glyph);
		EXPECT_NEAR(expected[i].x, glyphs[i].x, 1e-3);
		EXPECT_NEAR(expected[i].y, glyphs[i].y, 1e-3);
		EXPECT_EQ(expected[i].cluster, glyphs[i].cluster);
		EXPECT_TRUE(glyphs[i].ownFace);
		EXPECT_NE(0u, glyphs[i].glyph) << "a .notdef box";
	}
	EXPECT_NEAR(expectedWidth, width, 1e-3);
	EXPECT_EQ(width, font.StringWidth(row.text.c_str()));
	EXPECT_EQ(row.glyphsJoin, (int32)glyphs.size() != CountCharacters(row.text))
		<< glyphs.size() << " of " << CountCharacters(row.text);
}

INSTANTIATE_TEST_SUITE_P(Texts, ShapingTest,
	testing::Values(ShapingRow {"LatinKerning", "DejaVu Sans", "AVATAR Wo Ty", 12, false},
		ShapingRow {"Ligature", "Noto Sans", "office affine", 14, true},
		ShapingRow {"Arabic", "Noto Sans Arabic",
			"\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 \xd8\xa8\xd8\xa7\xd9\x84\xd8\xb9"
			"\xd8\xa7\xd9\x84\xd9\x85",
			16, false},
		ShapingRow {"Hebrew", "Noto Sans Hebrew", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d", 16,
			false},
		ShapingRow {"DevanagariConjunct", "Noto Sans Devanagari",
			"\xe0\xa4\x95\xe0\xa5\x8d\xe0\xa4\xb7\xe0\xa4\xbf", 16, true},
		ShapingRow {"Thai", "Noto Sans Thai",
			"\xe0\xb8\xaa\xe0\xb8\xa7\xe0\xb8\xb1\xe0\xb8\xaa\xe0\xb8\x94\xe0\xb8\xb5",
			16, false},
		ShapingRow {"Hangul", "Noto Sans CJK KR", "\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4",
			16, false},
		ShapingRow {"JapaneseAndLatin", "Noto Sans CJK JP",
			"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe3\x81\xae"
			"file.txt",
			16, true},
		ShapingRow {"EmojiZWJ", "Noto Color Emoji",
			"\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7",
			16, true},
		ShapingRow {"CombiningMarks", "DejaVu Sans", "e\xcc\x81\xcc\x88x", 12, true},
		ShapingRow {"InvalidUTF8", "DejaVu Sans",
			"a\xff"
			"b\xc3",
			12, false}),
	[](const testing::TestParamInfo<ShapingRow>& info) { return info.param.name; });

// What the plain font lacks comes from other faces, one glyph a character and no
// .notdef box; a character no face has is one .notdef box of the plain font's
// own; and the line stays the plain font's.
TEST(FallbackTest, FacesFillInWhatThePlainFontLacks)
{
	BFont probe;
	SKIP_WITHOUT("Noto Sans CJK JP", 12, &probe);
	BFont plain(be_plain_font);
	font_height before;
	plain.GetHeight(&before);
	const char* japanese = "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e";
	std::vector<kit_testing::ShapedGlyphRecord> glyphs =
		kit_testing::ShapedGlyphs(plain, japanese);
	ASSERT_EQ(3u, glyphs.size());
	for (const kit_testing::ShapedGlyphRecord& glyph : glyphs) {
		EXPECT_FALSE(glyph.ownFace);
		EXPECT_NE(0u, glyph.glyph);
	}
	EXPECT_GT(plain.StringWidth(japanese), 3 * 0.8f * plain.Size());

	// A noncharacter of the last plane: no face has it.
	std::vector<kit_testing::ShapedGlyphRecord> missing = kit_testing::ShapedGlyphs(plain,
		"a\xf4\x8f\xbf\xbe"
		"b");
	ASSERT_EQ(3u, missing.size());
	EXPECT_EQ(0u, missing[1].glyph);
	EXPECT_TRUE(missing[1].ownFace);
	EXPECT_EQ(1, missing[1].cluster);

	font_height after;
	plain.GetHeight(&after);
	EXPECT_EQ(before.ascent, after.ascent);
	EXPECT_EQ(before.descent, after.descent);
}

// A right-to-left text inside a left-to-right one keeps its place and is laid
// right to left; the base direction follows the first strong character.
TEST(FallbackTest, MixedDirectionsKeepTheirRuns)
{
	BFont probe;
	SKIP_WITHOUT("Noto Sans Hebrew", 12, &probe);
	BFont plain(be_plain_font);
	// "ab " then SHALOM: Latin glyphs first, then the Hebrew ones from the last
	// letter to the first.
	std::vector<kit_testing::ShapedGlyphRecord> glyphs =
		kit_testing::ShapedGlyphs(plain, "ab \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d");
	std::vector<int32> clusters;
	for (const kit_testing::ShapedGlyphRecord& glyph : glyphs)
		clusters.push_back(glyph.cluster);
	EXPECT_EQ((std::vector<int32> {0, 1, 2, 9, 7, 5, 3}), clusters);
	// SHALOM then ".txt": the Latin run stands at the left.
	glyphs = kit_testing::ShapedGlyphs(plain, "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d.txt");
	clusters.clear();
	for (const kit_testing::ShapedGlyphRecord& glyph : glyphs)
		clusters.push_back(glyph.cluster);
	EXPECT_EQ((std::vector<int32> {9, 10, 11, 8, 6, 4, 2, 0}), clusters);
}

// A grey picture: one byte a pixel, 0 black to 255 white.
struct GreyPicture {
	int32 width = 0;
	int32 height = 0;
	std::vector<uint8> pixels;

	uint8 At(int32 x, int32 y) const
	{
		if (x < 0 || y < 0 || x >= width || y >= height)
			return 255;
		return pixels[y * width + x];
	}

	// The smallest box of pixels darker than half grey: left, top, right, bottom.
	void InkBox(int32* box) const
	{
		box[0] = width;
		box[1] = height;
		box[2] = -1;
		box[3] = -1;
		for (int32 y = 0; y < height; y++) {
			for (int32 x = 0; x < width; x++) {
				if (At(x, y) < 128) {
					box[0] = std::min(box[0], x);
					box[1] = std::min(box[1], y);
					box[2] = std::max(box[2], x);
					box[3] = std::max(box[3], y);
				}
			}
		}
	}
};

// Pango's rendering of the text in the face at the size (pixels), black on white,
// read from the PGM file pango-view writes; false when pango-view cannot run.
bool
PangoPicture(const char* family, float size, const char* text, GreyPicture* picture)
{
	char folder[] = "/tmp/kit-pango-XXXXXX";
	if (mkdtemp(folder) == NULL)
		return false;
	std::string textFile = std::string(folder) + "/text.txt";
	std::string output = std::string(folder) + "/text.pgm";
	{
		std::ofstream out(textFile);
		out << text;
	}
	std::ostringstream command;
	command << "pango-view -q --backend=ft2 --pixels --hinting=slight --antialias=gray"
			<< " --margin=4 --font='" << family << " " << size << "px' -o '" << output
			<< "' '" << textFile << "' 2>/dev/null";
	bool ran = system(command.str().c_str()) == 0;
	std::ifstream in(output, std::ios::binary);
	std::string magic;
	int maximum = 0;
	in >> magic >> picture->width >> picture->height >> maximum;
	in.get();
	picture->pixels.resize(picture->width * picture->height);
	in.read((char*)picture->pixels.data(), picture->pixels.size());
	bool read = ran && magic == "P5" && maximum == 255 && in.good();
	unlink(output.c_str());
	unlink(textFile.c_str());
	rmdir(folder);
	return read;
}

class PangoComparisonTest : public WindowTest,
							public testing::WithParamInterface<ShapingRow> { };

// The text drawn in a cell matches Pango's rendering of it: the ink boxes have
// the same size within a pixel, and laid over each other at their ink boxes'
// corners, few pixels differ by more than a third of the grey scale (hinting and
// placing glyphs on whole pixels differ a little between the two).
TEST_P(PangoComparisonTest, PixelsMatchPangosRendering)
{
	const ShapingRow& row = GetParam();
	BFont font;
	SKIP_WITHOUT(row.family, row.size, &font);
	GreyPicture pango;
	if (!PangoPicture(row.family, row.size, row.text.c_str(), &pango))
		GTEST_SKIP() << "pango-view (Debian: pango1.0-tools) did not run";

	OpenWindow(BRect(0, 0, 299, 59));
	DrawingView* view = new DrawingView(window->Bounds());
	view->onDraw = [&](BView* v, BRect) {
		v->SetHighColor(kBlack);
		v->SetLowColor(kWhite);
		v->SetFont(&font);
		v->DrawString(row.text.c_str(), BPoint(10, 40));
	};
	window->AddChild(view);
	ShowAndWait();
	GreyPicture ours;
	ours.width = 300;
	ours.height = 60;
	for (int32 y = 0; y < ours.height; y++) {
		for (int32 x = 0; x < ours.width; x++) {
			rgb_color color = Pixel(x, y);
			ours.pixels.push_back((uint8)((color.red + color.green + color.blue) / 3));
		}
	}
	int32 a[4];
	int32 b[4];
	ours.InkBox(a);
	pango.InkBox(b);
	ASSERT_GE(a[2], a[0]) << "nothing drawn";
	EXPECT_NEAR(b[2] - b[0], a[2] - a[0], 1);
	EXPECT_NEAR(b[3] - b[1], a[3] - a[1], 1);
	int32 inked = 0;
	int32 differing = 0;
	for (int32 y = -1; y <= a[3] - a[1] + 1; y++) {
		for (int32 x = -1; x <= a[2] - a[0] + 1; x++) {
			int32 mine = ours.At(a[0] + x, a[1] + y);
			int32 theirs = pango.At(b[0] + x, b[1] + y);
			if (mine < 255 || theirs < 255)
				inked++;
			if (abs(mine - theirs) > 85)
				differing++;
		}
	}
	EXPECT_LE(differing, inked / 10) << differing << " of " << inked << " pixels";
}

INSTANTIATE_TEST_SUITE_P(Cells, PangoComparisonTest,
	testing::Values(ShapingRow {"Japanese", "Noto Sans CJK JP",
						"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe3\x81\xae\xe3\x83\x95\xe3"
						"\x82\xa1"
						"\xe3\x82\xa4\xe3\x83\xab",
						16, false},
		ShapingRow {"Arabic", "Noto Sans Arabic",
			"\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 \xd8\xa8\xd8\xa7\xd9\x84\xd8\xb9"
			"\xd8\xa7\xd9\x84\xd9\x85",
			16, true}),
	[](const testing::TestParamInfo<ShapingRow>& info) { return info.param.name; });

} // namespace
