// Truncation of texts of many scripts in the plain font (with the faces that fill
// in what it lacks): the cut falls between graphemes, the result fits and is the
// longest that does; and in a shown list, the repaint after a width change of a
// left-to-right or right-to-left text leaves the pixels a full repaint gives.
#include "TBNColumn.h"
#include "TBNTextItem.h"

#include <Font.h>
#include <KitTesting.h>
#include <TextBoundaries.h>
#include <Window.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "InvalidationLog.h"
#include "TabulonFixtures.h"
#include "TestHarness.h"

using namespace tabulon_test;

namespace {

struct ScriptText {
	const char* name;
	// A face the text needs besides the plain font; NULL for none.
	const char* face;
	std::string text;
};

std::ostream&
operator<<(std::ostream& out, const ScriptText& row)
{
	return out << row.name;
}

// True when the machine has a face of exactly the family.
bool
HasFace(const char* family)
{
	BFont font;
	return family == NULL || font.SetFamilyAndStyle(family, NULL) == B_OK;
}

#define SKIP_WITHOUT_FACE(family)                                                        \
	if (!HasFace(family))                                                                \
	GTEST_SKIP() << "no face of the family \"" << family                                 \
				 << "\" is installed "                                                   \
					"(Debian: fonts-noto-core, fonts-noto-cjk, fonts-noto-color-emoji)"

const ScriptText kTexts[] = {
	{"LatinKerning", NULL, "AVATAR Wo Ty Te.txt"},
	{"Ligature", NULL, "office affinity"},
	{"Arabic", "Noto Sans Arabic",
		"\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 \xd8\xa8"
		"\xd8\xa7\xd9\x84\xd8\xb9\xd8\xa7\xd9\x84\xd9\x85.txt"},
	{"Hebrew", "Noto Sans Hebrew",
		"\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd7\xa2\xd7\x95"
		"\xd7\x9c\xd7\x9d.txt"},
	{"DevanagariConjunct", "Noto Sans Devanagari",
		"\xe0\xa4\x95\xe0\xa5\x8d\xe0\xa4\xb7\xe0\xa4\xbf\xe0\xa4\xa4\xe0\xa4\xbf"
		"\xe0\xa4\x9c"},
	{"Thai", "Noto Sans Thai",
		"\xe0\xb8\xaa\xe0\xb8\xa7\xe0\xb8\xb1\xe0\xb8\xaa\xe0\xb8\x94\xe0\xb8\xb5"
		"\xe0\xb8\x84\xe0\xb8\xa3\xe0\xb8\xb1\xe0\xb8\x9a"},
	{"Hangul", "Noto Sans CJK KR",
		"\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4 \xed\x8c\x8c"
		"\xec\x9d\xbc"},
	{"JapaneseAndLatin", "Noto Sans CJK JP",
		"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe3\x81\xae"
		"file.txt"},
	{"EmojiZWJ", "Noto Color Emoji",
		"ab\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7"
		"\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd"
		"cd"},
	{"CombiningMarks", NULL, "Zoe\xcc\x81\xcc\x88 and Ame\xcc\x81lie"},
	{"InvalidUTF8", NULL,
		"a\xff"
		"b\xc3 c\x80\xe3\x81 d"},
};

class ScriptTruncationTest : public testing::TestWithParam<ScriptText> { };

std::string
Truncated(const std::string& text, float width)
{
	std::vector<char> out(text.size() + 3);
	GetTruncatedString(text.c_str(), out.data(), width);
	return out.data();
}

float
Width(const std::string& text)
{
	return be_plain_font->StringWidth(text.c_str(), text.size());
}

TEST_P(ScriptTruncationTest, CutsWholeGraphemesAndKeepsTheLongestThatFits)
{
	const ScriptText& row = GetParam();
	SKIP_WITHOUT_FACE(row.face);
	const std::string& full = row.text;
	std::vector<int32> boundaries = kit_support::GraphemeBoundaries(full.c_str(), -1);
	// The cuts a candidate with three full stops may keep.
	std::vector<int32> cuts;
	for (size_t i = 1; i + 1 < boundaries.size(); i++) {
		if (full[boundaries[i] - 1] != ' ')
			cuts.push_back(boundaries[i]);
	}
	float whole = Width(full);
	for (float width = whole + 2; width >= 0; width -= 1.25f) {
		SCOPED_TRACE(width);
		std::string result = Truncated(full, width);
		if (result == full) {
			EXPECT_LE(whole, width);
			continue;
		}
		EXPECT_GT(whole, width);
		size_t dots = 0;
		while (dots < result.size() && result[result.size() - 1 - dots] == '.')
			dots++;
		int32 cut = static_cast<int32>(result.size() - std::min<size_t>(dots, 3));
		// The kept part is the text's own first graphemes (a dot of the text's own
		// before the ellipsis is part of it).
		while (full.compare(0, cut, result, 0, cut) != 0 && cut > 0)
			cut--;
		EXPECT_NE(boundaries.end(), std::find(boundaries.begin(), boundaries.end(), cut))
			<< "cut at " << cut << " inside a grapheme: " << result;
		auto kept = std::find(cuts.begin(), cuts.end(), cut);
		if (kept == cuts.end() || dots < 3) {
			// Below one grapheme and three full stops: the first grapheme with
			// fewer of them.
			EXPECT_EQ(boundaries[1], cut) << result;
			EXPECT_GT(Width(full.substr(0, cut) + "..."), width);
			continue;
		}
		EXPECT_EQ(full.substr(0, cut) + "...", result);
		EXPECT_LE(Width(result), width) << result;
		if (kept + 1 != cuts.end()) {
			EXPECT_GT(Width(full.substr(0, *(kept + 1)) + "..."), width)
				<< "a longer prefix fits too: " << result;
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Texts, ScriptTruncationTest, testing::ValuesIn(kTexts),
	harness::CaseName());

// A list whose Name column narrows and widens in steps over rows of several
// scripts, in the real plain font.
class ScriptRepaintTest : public testing::Test {
protected:
	enum { kName, kSize };

	ScriptRepaintTest()
		: assembly(false)
	{
		assembly.list->AddColumn(new TBNColumn("Name", 200, TBN_REPORT_WIDTH, 20));
		assembly.list->AddColumn(new TBNColumn("Size", 60, 0, 20));
	}

	TBNTextItem* AddRow(const std::string& name)
	{
		rows.emplace_back(new TBNTextItem());
		rows.back()->SetText(kName, name.c_str());
		rows.back()->SetText(kSize, "12 kB");
		EXPECT_TRUE(assembly.list->AddItem(rows.back().get()));
		return rows.back().get();
	}

	void SetNameWidth(float width)
	{
		shown->Window()->Lock();
		assembly.list->ColumnAt(kName)->SetWidth(width);
		shown->Window()->Unlock();
		ASSERT_TRUE(shown->Idle());
	}

	void ExpectSameAsFullRepaint(float width)
	{
		ASSERT_TRUE(shown->Idle());
		int32 w, h;
		std::vector<uint32> partial = kit_testing::Framebuffer(shown->Window(), &w, &h);
		shown->Window()->Lock();
		assembly.list->Invalidate();
		shown->Window()->Unlock();
		ASSERT_TRUE(shown->Idle());
		std::vector<uint32> full = kit_testing::Framebuffer(shown->Window(), &w, &h);
		int32 firstStale = -1;
		for (size_t i = 0; i < full.size() && firstStale < 0; i++) {
			if (partial[i] != full[i])
				firstStale = static_cast<int32>(i);
		}
		EXPECT_EQ(-1, firstStale)
			<< "stale pixels after the width " << width << ", the first at ("
			<< firstStale % w << ", " << firstStale / w << ")";
	}

	std::vector<std::unique_ptr<TBNTextItem>> rows;
	ListAssembly assembly;
	std::unique_ptr<ShownWindow> shown;
};

TEST_F(ScriptRepaintTest, PartialRepaintsEqualAFullRepaintForBothDirections)
{
	std::vector<const char*> faces = {"Noto Sans Arabic", "Noto Sans Hebrew"};
	for (const char* face : faces)
		SKIP_WITHOUT_FACE(face);
	for (const ScriptText& text : kTexts) {
		if (HasFace(text.face))
			AddRow(text.text);
	}
	// Latin with a right-to-left name inside, and the other way round.
	AddRow("notes \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd7\xa2\xd7\x95\xd7\x9c\xd7\x9d");
	AddRow("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d notes 2024");
	shown.reset(new ShownWindow(assembly));
	for (float width = 200; width >= 24; width -= 7) {
		SetNameWidth(width);
		ExpectSameAsFullRepaint(width);
	}
	for (float width = 24; width <= 200; width += 11) {
		SetNameWidth(width);
		ExpectSameAsFullRepaint(width);
	}
}

// A right-to-left text's cut end, with the full stops, stands at its visual left:
// its repaint starts at the text's left, where a left-to-right one's starts at its
// first changed grapheme.
TEST_F(ScriptRepaintTest, ARightToLeftTextRepaintsFromItsVisualLeft)
{
	SKIP_WITHOUT_FACE("Noto Sans Hebrew");
	TBNTextItem* latin = AddRow("Documents and more");
	TBNTextItem* hebrew = AddRow("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd7\xa2\xd7\x95"
								 "\xd7\x9c\xd7\x9d \xd7\x92\xd7\x93\xd7\x95\xd7\x9c");
	shown.reset(new ShownWindow(assembly));
	harness::InvalidationLog invalidations;
	SetNameWidth(60);
	shown->Window()->Lock();
	BRect latinFrame = assembly.list->ItemFrame(assembly.list->IndexOf(latin));
	BRect hebrewFrame = assembly.list->ItemFrame(assembly.list->IndexOf(hebrew));
	shown->Window()->Unlock();
	const float kTextLeft = 2;
	bool sawLatin = false;
	bool sawHebrew = false;
	for (const BRect& r : invalidations.Take(assembly.list)) {
		if (r.top == hebrewFrame.top && r.bottom == hebrewFrame.bottom) {
			EXPECT_EQ(kTextLeft, r.left);
			sawHebrew = true;
		}
		if (r.top == latinFrame.top && r.bottom == latinFrame.bottom) {
			EXPECT_LT(kTextLeft + 10, r.left);
			sawLatin = true;
		}
	}
	EXPECT_TRUE(sawLatin);
	EXPECT_TRUE(sawHebrew);
	// The full stops stand left of the Hebrew letters.
	std::string cut = hebrew->TruncatedText(kName);
	ASSERT_GE(cut.size(), 3u);
	EXPECT_EQ("...", cut.substr(cut.size() - 3));
	std::vector<kit_testing::ShapedGlyphRecord> glyphs =
		kit_testing::ShapedGlyphs(*be_plain_font, cut.c_str());
	ASSERT_FALSE(glyphs.empty());
	EXPECT_LE((int32)cut.size() - 3, glyphs.front().cluster);
	ExpectSameAsFullRepaint(60);
}

} // namespace
