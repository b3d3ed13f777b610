// Fonts and text: the system fonts' metrics, StringWidth equal to the distance
// DrawString moves the pen, text drawn in the high colour at the baseline, and the
// fixed-metrics font that tests install.
#include "ViewTestSupport.h"

#include <Font.h>
#include <KitTesting.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

using namespace view_test;

namespace {

struct WidthCase {
	const char* name;
	const BFont* const* font;
	const char* text;
};

class StringWidthTest : public WindowTest,
						public ::testing::WithParamInterface<WidthCase> { };

TEST_P(StringWidthTest, EqualsTheAdvanceDrawStringMovesBy)
{
	WidthCase test = GetParam();
	OpenWindow(BRect(0, 0, 299, 39));
	float width = -1, advance = -2;
	DrawingView* view = new DrawingView(window->Bounds());
	view->onDraw = [&](BView* v, BRect) {
		v->SetFont(*test.font);
		width = v->StringWidth(test.text);
		v->DrawString(test.text, BPoint(0, 20));
		advance = v->PenLocation().x;
	};
	window->AddChild(view);
	ShowAndWait();
	EXPECT_GT(width, 0);
	EXPECT_EQ(width, advance);
	EXPECT_EQ(width, (*test.font)->StringWidth(test.text));
}

INSTANTIATE_TEST_SUITE_P(Texts, StringWidthTest,
	::testing::Values(WidthCase {"PlainWord", &be_plain_font, "Description"},
		WidthCase {"PlainWithEllipsis", &be_plain_font, "Na..."},
		WidthCase {"BoldSentence", &be_bold_font, "Generic test window"},
		WidthCase {"FixedDigits", &be_fixed_font, "0123456789"},
		WidthCase {"Utf8", &be_plain_font,
			"Gr\xc3\xbc\xc3\x9f"
			"e \xe2\x80\x94 ok"}),
	harness::CaseName());

TEST(FontTest, SystemFontsHaveFractionalMetricsAndDistinctFaces)
{
	font_height height;
	be_plain_font->GetHeight(&height);
	EXPECT_GT(height.ascent, 8);
	EXPECT_LT(height.ascent, 14);
	EXPECT_GT(height.descent, 1);
	EXPECT_LT(height.descent, 5);
	EXPECT_GE(height.leading, 0);
	EXPECT_NE(floorf(height.ascent), height.ascent);

	font_family family;
	font_style style;
	be_bold_font->GetFamilyAndStyle(&family, &style);
	EXPECT_STREQ("DejaVu Sans", family);
	EXPECT_STREQ("Bold", style);
	be_fixed_font->GetFamilyAndStyle(&family, &style);
	EXPECT_STREQ("DejaVu Sans Mono", family);
	EXPECT_EQ(be_fixed_font->StringWidth("iiii"), be_fixed_font->StringWidth("WWWW"));
	EXPECT_LT(be_plain_font->StringWidth("iiii"), be_plain_font->StringWidth("WWWW"));
	EXPECT_LT(be_plain_font->StringWidth("Name"), be_bold_font->StringWidth("Name"));
}

// The UTF-8 bytes of a code point; lead bytes up to 0xF4 reach 0x13FFFF.
std::string
Utf8Of(uint32 codePoint)
{
	std::string bytes;
	if (codePoint < 0x80) {
		bytes += (char)codePoint;
	} else if (codePoint < 0x800) {
		bytes += (char)(0xc0 | (codePoint >> 6));
		bytes += (char)(0x80 | (codePoint & 0x3f));
	} else if (codePoint < 0x10000) {
		bytes += (char)(0xe0 | (codePoint >> 12));
		bytes += (char)(0x80 | ((codePoint >> 6) & 0x3f));
		bytes += (char)(0x80 | (codePoint & 0x3f));
	} else {
		bytes += (char)(0xf0 | (codePoint >> 18));
		bytes += (char)(0x80 | ((codePoint >> 12) & 0x3f));
		bytes += (char)(0x80 | ((codePoint >> 6) & 0x3f));
		bytes += (char)(0x80 | (codePoint & 0x3f));
	}
	return bytes;
}

// Measuring every character there is keeps the advance cache within its bound of
// a few megabytes, and characters measured before the flood, of every plane,
// measure the same after it.
TEST(FontTest, AdvanceCacheStaysWithinItsBoundOverEveryCharacter)
{
	const uint32 kLastDecodable = 0x13ffff;
	const size_t kFewMegabytes = 4 << 20;
	const BFont* font = be_fixed_font;
	const uint32 samples[] = {'a', 'W', 0xe9, 0x2014, 0x1f600, 0xe0001, 0x10fffd};
	std::vector<float> before;
	for (uint32 sample : samples)
		before.push_back(font->StringWidth(Utf8Of(sample).c_str()));

	std::string everything;
	for (uint32 codePoint = 1; codePoint <= kLastDecodable; codePoint++)
		everything += Utf8Of(codePoint);
	EXPECT_GT(font->StringWidth(everything.c_str()), 0);

	size_t limit = kit_testing::FontAdvanceCacheLimit(*font);
	EXPECT_GT(limit, 0u);
	EXPECT_LE(limit, kFewMegabytes);
	EXPECT_LE(kit_testing::FontAdvanceCacheBytes(*font), limit);
	for (size_t i = 0; i < before.size(); i++) {
		EXPECT_EQ(before[i], font->StringWidth(Utf8Of(samples[i]).c_str()))
			<< "U+" << std::hex << samples[i];
	}
}

TEST(FontTest, SizeScalesWidthAndBadValuesAreRefused)
{
	BFont font(be_plain_font);
	float width12 = font.StringWidth("Folder");
	font.SetSize(24);
	EXPECT_FLOAT_EQ(2 * width12, font.StringWidth("Folder"));
	font.SetSize(-3);
	font.SetSize(NAN);
	EXPECT_EQ(24, font.Size());
	EXPECT_EQ(0, font.StringWidth(NULL));
	EXPECT_EQ(font.StringWidth("Fol"), font.StringWidth("Folder", 3));
	EXPECT_EQ(B_NAME_NOT_FOUND,
		font.SetFamilyAndStyle("No Such Family Anywhere", "Book"));
	font_family family;
	font.GetFamilyAndStyle(&family, NULL);
	EXPECT_STREQ("DejaVu Sans", family);
}

// Without any font, a program cannot show text: it says so and ends with an error
// status instead of crashing. The child process starts afresh, so its fonts are
// looked up under a configuration that lists no font at all.
TEST(FontDeathTest, NoFontAtAllEndsTheProgramWithAMessage)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	std::string config = ::testing::TempDir() + "kit-no-fonts.conf";
	FILE* file = fopen(config.c_str(), "w");
	ASSERT_NE(nullptr, file);
	fputs("<?xml version=\"1.0\"?><fontconfig></fontconfig>\n", file);
	fclose(file);
	EXPECT_EXIT(
		{
			setenv("FONTCONFIG_FILE", config.c_str(), 1);
			be_plain_font->StringWidth("x");
		},
		::testing::ExitedWithCode(EXIT_FAILURE), "No font could be loaded");
	remove(config.c_str());
}

class TextDrawingTest : public WindowTest {
protected:
	void TearDown() override
	{
		WindowTest::TearDown();
		kit_testing::RestorePlainFont();
	}
};

TEST_F(TextDrawingTest, FixedFontDrawsABlockPerCharacterAboveAndBelowTheBaseline)
{
	kit_testing::InstallFixedPlainFont(6, 2, 1, 5);
	font_height height;
	be_plain_font->GetHeight(&height);
	EXPECT_EQ(6, height.ascent);
	EXPECT_EQ(2, height.descent);
	EXPECT_EQ(1, height.leading);
	// Two bytes of one character count once.
	EXPECT_EQ(15, be_plain_font->StringWidth("a\xc3\xa9z"));

	OpenWindow();
	DrawingView* view = new DrawingView(window->Bounds());
	view->onDraw = [](BView* v, BRect) {
		v->SetHighColor(kBlack);
		v->DrawString("ab c", BPoint(10, 20));
	};
	window->AddChild(view);
	ShowAndWait();
	// Rows 14 to 21: six above the baseline row 20's top, two from it down.
	ExpectPixels({
		{10, 13, kWhite},
		{10, 14, kBlack},
		{19, 21, kBlack},
		{10, 22, kWhite},
		{9, 16, kWhite},
	});
	// The space leaves a gap of one advance; "c" follows it.
	ExpectPixels({
		{20, 16, kWhite},
		{24, 16, kWhite},
		{25, 16, kBlack},
		{29, 16, kBlack},
		{30, 16, kWhite},
	});
}

// Drawing more distinct characters than the engine keeps pictures of keeps its
// glyph cache within its bound, and text drawn after the flood looks as before.
TEST_F(TextDrawingTest, GlyphCacheStaysWithinItsBoundOverManyCharacters)
{
	const uint32 kFirst = 0x4e00; // a large block of characters
	const int32 kPerDraw = 64;
	const BFont* font = be_plain_font;
	size_t limit = kit_testing::FontGlyphCacheLimit(*font);
	ASSERT_GT(limit, 0u);
	int32 count = (int32)limit * 2;

	// Wide enough that every character of a run is drawn, none clipped away.
	OpenWindow(BRect(0, 0, 1199, 39));
	DrawingView* view = new DrawingView(window->Bounds());
	int32 drawn = -1; // which run of characters a draw writes; -1: a sample
	view->onDraw = [&drawn](BView* v, BRect) {
		v->SetHighColor(kBlack);
		std::string text;
		if (drawn < 0) {
			text = "Wa";
		} else {
			for (int32 i = 0; i < kPerDraw; i++)
				text += Utf8Of(kFirst + drawn * kPerDraw + i);
		}
		v->DrawString(text.c_str(), BPoint(10, 20));
	};
	window->AddChild(view);
	ShowAndWait();
	std::vector<rgb_color> before;
	for (int32 x = 10; x < 30; x++)
		before.push_back(Pixel(x, 16));

	for (drawn = 0; drawn * kPerDraw < count; drawn++) {
		Locked([view] { view->Invalidate(); });
	}
	EXPECT_LE(kit_testing::FontGlyphCacheCount(*font), limit);

	drawn = -1;
	Locked([view] { view->Invalidate(); });
	for (int32 x = 10; x < 30; x++)
		EXPECT_TRUE(harness::SameColor(before[x - 10], Pixel(x, 16))) << x;
}

// The edges of text blend pixel by pixel with what lies under each pixel: over a
// background split in two colours, every pixel equals the same text drawn over
// the colour under it alone (the split runs through the letters, in both orders);
// in B_OP_COPY they blend with the low colour whatever lies under them.
TEST_F(TextDrawingTest, EdgesBlendWithThePixelUnderEachOneOverAnyBackground)
{
	const rgb_color kTeal = {0, 128, 128, 255};
	const rgb_color kCream = {250, 240, 200, 255};
	const rgb_color kInk = {120, 20, 60, 255};
	const char* kText = "Oswald Wm";
	const float kBand = 25;
	const int32 kSplit = 30;
	OpenWindow(BRect(0, 0, 119, 5 * kBand - 1));
	DrawingView* view = new DrawingView(window->Bounds());
	view->onDraw = [&](BView* v, BRect) {
		// Bands: teal, cream, teal | cream, cream | teal, cream under a copy
		// with a teal low colour.
		rgb_color lefts[] = {kTeal, kCream, kTeal, kCream, kCream};
		rgb_color rights[] = {kTeal, kCream, kCream, kTeal, kCream};
		for (int band = 0; band < 5; band++) {
			float top = band * kBand;
			v->SetHighColor(lefts[band]);
			v->FillRect(BRect(0, top, kSplit - 1, top + kBand - 1));
			v->SetHighColor(rights[band]);
			v->FillRect(BRect(kSplit, top, 119, top + kBand - 1));
			v->SetHighColor(kInk);
			v->SetLowColor(kTeal);
			v->SetDrawingMode(band == 4 ? B_OP_COPY : B_OP_OVER);
			v->DrawString(kText, BPoint(3, top + 18));
		}
		v->SetDrawingMode(B_OP_COPY);
	};
	window->AddChild(view);
	ShowAndWait();

	int32 edges = 0;
	for (int32 y = 0; y < kBand; y++) {
		for (int32 x = 0; x < 120; x++) {
			rgb_color overTeal = Pixel(x, y);
			rgb_color overCream = Pixel(x, kBand + y);
			bool left = x < kSplit;
			EXPECT_TRUE(SameColor(left ? overTeal : overCream, Pixel(x, 2 * kBand + y)))
				<< x << "," << y;
			EXPECT_TRUE(SameColor(left ? overCream : overTeal, Pixel(x, 3 * kBand + y)))
				<< x << "," << y;
			// Copy mode: the teal blends where there is ink, cream stays elsewhere.
			rgb_color copied = Pixel(x, 4 * kBand + y);
			if (SameColor(kTeal, overTeal))
				EXPECT_TRUE(SameColor(kCream, copied)) << x << "," << y;
			else
				EXPECT_TRUE(SameColor(overTeal, copied)) << x << "," << y;
			if (!SameColor(kTeal, overTeal) && !SameColor(kInk, overTeal))
				edges++;
		}
	}
	EXPECT_GT(edges, 0);
}

TEST_F(TextDrawingTest, CopyModeBlendsAgainstTheLowColourOverModeAgainstThePixels)
{
	OpenWindow(BRect(0, 0, 199, 59));
	DrawingView* view = new DrawingView(window->Bounds());
	view->onDraw = [](BView* v, BRect) {
		v->SetHighColor(kRed);
		v->FillRect(BRect(0, 0, 199, 59));
		v->SetHighColor(kBlack);
		v->SetLowColor(kBlue);
		v->SetDrawingMode(B_OP_COPY);
		v->DrawString("Oswald", BPoint(5, 20));
		v->SetDrawingMode(B_OP_OVER);
		v->DrawString("Oswald", BPoint(5, 45));
	};
	window->AddChild(view);
	ShowAndWait();

	// Every pixel of the text rows is red (no ink), black (full ink), or mixes
	// black with blue (copy) or with red (over); some mix, as anti-aliasing does.
	int32 copyMixes = 0, overMixes = 0;
	for (int32 y = 0; y < 60; y++) {
		for (int32 x = 0; x < 200; x++) {
			rgb_color c = Pixel(x, y);
			if (SameColor(kRed, c) || SameColor(kBlack, c))
				continue;
			if (y < 25) {
				EXPECT_TRUE(c.red == 0 && c.green == 0 && c.blue > 0) << x << "," << y;
				copyMixes++;
			} else {
				EXPECT_TRUE(c.red > 0 && c.green == 0 && c.blue == 0) << x << "," << y;
				overMixes++;
			}
		}
	}
	EXPECT_GT(copyMixes, 0);
	EXPECT_GT(overMixes, 0);
	// Ink ends above the baseline row for letters without descenders.
	bool inkOnBaseline = false, inkAbove = false;
	for (int32 x = 0; x < 200; x++) {
		inkOnBaseline = inkOnBaseline || !SameColor(kRed, Pixel(x, 20));
		inkAbove = inkAbove || !SameColor(kRed, Pixel(x, 19));
	}
	EXPECT_FALSE(inkOnBaseline);
	EXPECT_TRUE(inkAbove);
}

} // namespace
