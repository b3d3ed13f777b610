// TBNTextItem in a shown list, read back from the headless display's pixels: its
// icons and texts in their cells, the selection grey, and the truncation of a text
// to its cell with the repaint of only the part from the first changed character.
// The fixture's font draws every character as a solid block 6 pixels wide, so every
// width and every inked pixel below is exact.
#include "TBNTextItem.h"

#include <Bitmap.h>
#include <GraphicsDefs.h>
#include <KitTesting.h>
#include <Window.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "Colors.h"
#include "FixedPlainFont.h"
#include "InvalidationLog.h"
#include "PrefilledBitmap.h"
#include "TabulonFixtures.h"
#include "TestHarness.h"

using namespace tabulon_test;
using harness::FixedPlainFont;

namespace {

// The columns: expander 0 to 20, icon 21 to 41 (passing the indentation on), Name
// 42 to 150 (pushed by the outline), Size 151 to 211.
enum { kExpander, kIcon, kName, kSize };
const float kNameLeft = 42;
const float kNameWidth = 108;
const float kSizeLeft = 151;
const float kTextMargin = 2;
// The icon and its margins before a text in the same cell.
const float kIconRoom = 2 + 16 + 2;
const float kIndent = 20; // one outline level
const float kAdvance = FixedPlainFont::kAdvance;
// A row's middle line, where every character of the text is inked.
const float kInkY = 10;

// The icon: solid red with a transparent top-left pixel.
const uint8 kRedIndex = 32 + 36 * 5;
const uint8 kTransparentIndex = 255;

class TBNTextItemDrawTest : public testing::Test {
protected:
	TBNTextItemDrawTest()
		: assembly(true)
	{
		uint8 data[16 * 16];
		for (uint8& pixel : data)
			pixel = kRedIndex;
		data[0] = kTransparentIndex;
		icon.reset(new PrefilledBitmap(BRect(0, 0, 15, 15), B_CMAP8, data));

		Tabulon* list = assembly.list;
		list->AddColumn(new TBNColumn(NULL, 20, TBN_EXPANDER_COLUMN, 20));
		list->AddColumn(new TBNColumn(NULL, 20, TBN_PASS_INDENT, 20));
		list->AddColumn(
			new TBNColumn("Name", kNameWidth, TBN_REPORT_WIDTH | TBN_SORTABLE, 20));
		list->AddColumn(new TBNColumn("Size", 60, TBN_REPORT_WIDTH | TBN_SORTABLE, 20));
		list->SetSortFunction(TBNTextItem::Compare);
	}

	TBNTextItem* AddRow(const char* name, uint32 level = 0, bool withIcon = false,
		const char* size = NULL)
	{
		rows.emplace_back(new TBNTextItem(level, level == 0, true));
		TBNTextItem* row = rows.back().get();
		row->SetText(kName, name);
		row->SetText(kSize, size);
		row->SetIcon(kIcon, icon.get());
		if (withIcon)
			row->SetIcon(kName, icon.get());
		EXPECT_TRUE(assembly.list->AddItem(row));
		return row;
	}

	void Show()
	{
		shown.reset(new ShownWindow(assembly));
		invalidations.reset(new harness::InvalidationLog);
	}

	BWindow* Window() { return shown->Window(); }

	bool Idle() { return shown->Idle(); }

	rgb_color Pixel(float x, float y)
	{
		Window()->Lock();
		rgb_color pixel = harness::PixelIn(assembly.list, BPoint(x, y));
		Window()->Unlock();
		return pixel;
	}

	BRect RowFrame(TBNTextItem* row)
	{
		Window()->Lock();
		BRect frame = assembly.list->ItemFrame(assembly.list->IndexOf(row));
		Window()->Unlock();
		return frame;
	}

	void SetNameWidth(float width)
	{
		Window()->Lock();
		assembly.list->ColumnAt(kName)->SetWidth(width);
		Window()->Unlock();
		EXPECT_TRUE(Idle());
	}

	// The rectangles the rows asked for: row-high ones. The column's own repaint
	// of the list after a resize covers the list's whole height.
	std::vector<BRect> RowInvalidations()
	{
		std::vector<BRect> result;
		for (const BRect& r : invalidations->Take(assembly.list)) {
			if (r.Height() < assembly.list->Bounds().Height())
				result.push_back(r);
		}
		return result;
	}

	// Pixels drawn by the partial repaints equal those of a full repaint: nothing
	// stale is left outside the invalidated parts.
	void ExpectSameAsFullRepaint()
	{
		ASSERT_TRUE(Idle());
		int32 width, height;
		std::vector<uint32> partial = kit_testing::Framebuffer(Window(), &width, &height);
		Window()->Lock();
		assembly.list->Invalidate();
		Window()->Unlock();
		ASSERT_TRUE(Idle());
		std::vector<uint32> full = kit_testing::Framebuffer(Window(), &width, &height);
		EXPECT_TRUE(partial == full) << "a partial repaint left stale pixels";
	}

	// In order of destruction from the last: the window (and with it the list),
	// then the rows, the icon they show and the font.
	FixedPlainFont font;
	std::unique_ptr<BBitmap> icon;
	std::vector<std::unique_ptr<TBNTextItem>> rows;
	ListAssembly assembly;
	std::unique_ptr<ShownWindow> shown;
	std::unique_ptr<harness::InvalidationLog> invalidations;
};

rgb_color
Ink()
{
	return Black;
}

rgb_color
IconRed()
{
	return system_colors()->color_list[kRedIndex];
}

TEST_F(TBNTextItemDrawTest, DrawsEachCellsIconAndTextOnItsPixels)
{
	TBNTextItem* plain = AddRow("abc", 0, false, "12 B");
	TBNTextItem* iconic = AddRow("ab", 0, true);
	Show();
	float top = RowFrame(plain).top;
	float second = RowFrame(iconic).top;

	const float iconLeft = 21 + 2;
	const float nameText = kNameLeft + kTextMargin;
	const float sizeText = kSizeLeft + kTextMargin;
	const struct {
		const char* where;
		float x;
		float y;
		rgb_color color;
	} table[] = {
		{"the icon", iconLeft + 8, top + 2 + 8, IconRed()},
		{"the icon's transparent pixel", iconLeft, top + 2, White},
		{"the name's first character", nameText, top + kInkY, Ink()},
		{"the name's last character", nameText + 3 * kAdvance - 1, top + kInkY, Ink()},
		{"right of the name", nameText + 3 * kAdvance, top + kInkY, White},
		{"left of the name", nameText - 1, top + kInkY, White},
		{"the size", sizeText + 4 * kAdvance - 1, top + kInkY, Ink()},
		{"right of the size", sizeText + 4 * kAdvance, top + kInkY, White},
		{"an icon in the name's cell", kNameLeft + 2 + 8, second + 2 + 8, IconRed()},
		{"the text after it", kNameLeft + kIconRoom, second + kInkY, Ink()},
		{"its end", kNameLeft + kIconRoom + 2 * kAdvance, second + kInkY, White},
		{"between icon and text", kNameLeft + kIconRoom - 1, second + kInkY, White},
		{"no size: the cell is empty", sizeText, second + kInkY, White},
	};
	for (const auto& entry : table) {
		EXPECT_TRUE(harness::SameColor(entry.color, Pixel(entry.x, entry.y)))
			<< entry.where;
	}
}

TEST_F(TBNTextItemDrawTest, ASelectedRowIsGreyInEveryCell)
{
	TBNTextItem* row = AddRow("abc");
	AddRow("other");
	Show();
	Window()->Lock();
	assembly.list->Select(assembly.list->IndexOf(row));
	Window()->Unlock();
	ASSERT_TRUE(Idle());

	float top = RowFrame(row).top;
	const float xs[] = {2, 30 + 9, kNameLeft + 60, kSizeLeft + 30, 250};
	for (float x : xs) {
		EXPECT_TRUE(harness::SameColor(BeListSelectGrey, Pixel(x, top + kInkY)))
			<< "x " << x;
	}
	EXPECT_TRUE(harness::SameColor(Ink(), Pixel(kNameLeft + kTextMargin, top + kInkY)));
	EXPECT_TRUE(harness::SameColor(White,
		Pixel(kNameLeft + 60, RowFrame(row).bottom + 1 + kInkY)));
}

struct TruncationCase {
	const char* name;
	uint32 level;
	bool withIcon;
	float width; // of the Name column
	const char* shown; // the text as truncated
	float repaintLeft; // where the repainted part starts; -1 for no repaint
};

class TBNTextItemTruncationTest : public TBNTextItemDrawTest,
								  public testing::WithParamInterface<TruncationCase> { };

TEST_P(TBNTextItemTruncationTest, TruncatesToTheCellAndRepaintsFromTheChange)
{
	const TruncationCase& c = GetParam();
	AddRow("top");
	TBNTextItem* row = AddRow("Documents", c.level, c.withIcon);
	Show();
	EXPECT_STREQ("Documents", row->TruncatedText(kName));

	SetNameWidth(c.width);
	EXPECT_STREQ(c.shown, row->TruncatedText(kName));
	EXPECT_STREQ("Documents", row->Text(kName));

	BRect frame = RowFrame(row);
	std::vector<BRect> expected;
	if (c.repaintLeft >= 0)
		expected.push_back(
			BRect(c.repaintLeft, frame.top, kNameLeft + c.width, frame.bottom));
	EXPECT_EQ(expected, RowInvalidations());

	// What shows is the truncated text: its blocks, and nothing after them.
	float textLeft =
		kNameLeft + c.level * kIndent + (c.withIcon ? kIconRoom : kTextMargin);
	float inkEnd = textLeft + strlen(c.shown) * kAdvance;
	EXPECT_TRUE(harness::SameColor(Ink(), Pixel(inkEnd - 1, frame.top + kInkY)));
	EXPECT_TRUE(harness::SameColor(White, Pixel(inkEnd, frame.top + kInkY)));
	ExpectSameAsFullRepaint();
}

INSTANTIATE_TEST_SUITE_P(Rows, TBNTextItemTruncationTest,
	testing::Values(
		// 9 characters are 54 pixels; the text needs its margin of 2 besides.
		TruncationCase {"AWidthThatStillFitsRepaintsNothing", 0, false, 56, "Documents",
			-1},
		TruncationCase {"NarrowedItEndsWithAnEllipsis", 0, false, 40, "Doc...",
			kNameLeft + kTextMargin + 3 * kAdvance},
		TruncationCase {"TheOutlineTakesItsShareOfTheColumn", 1, false, 60, "Doc...",
			kNameLeft + kIndent + kTextMargin + 3 * kAdvance},
		TruncationCase {"AnIconTakesItsRoomBeforeTheText", 0, true, 60, "Doc...",
			kNameLeft + kIconRoom + 3 * kAdvance},
		// Too narrow for a character and the whole ellipsis: the shared rule of
		// GetTruncatedString cuts the ellipsis too.
		TruncationCase {"TooNarrowForTheWholeEllipsis", 0, false, 22, "D..",
			kNameLeft + kTextMargin + kAdvance}),
	harness::CaseName());

TEST_F(TBNTextItemDrawTest, WideningRestoresTheTextAndRepaintsFromTheEllipsis)
{
	TBNTextItem* row = AddRow("Documents");
	Show();
	SetNameWidth(40);
	ASSERT_STREQ("Doc...", row->TruncatedText(kName));
	RowInvalidations();

	SetNameWidth(kNameWidth);
	EXPECT_STREQ("Documents", row->TruncatedText(kName));
	BRect frame = RowFrame(row);
	std::vector<BRect> expected = {BRect(kNameLeft + kTextMargin + 3 * kAdvance,
		frame.top, kNameLeft + kNameWidth, frame.bottom)};
	EXPECT_EQ(expected, RowInvalidations());
	ExpectSameAsFullRepaint();
}

TEST_F(TBNTextItemDrawTest, ANewTextIsTruncatedWhenTheRowIsNextDrawn)
{
	TBNTextItem* row = AddRow("ab");
	Show();
	SetNameWidth(40);
	ASSERT_STREQ("ab", row->TruncatedText(kName));

	Window()->Lock();
	row->SetText(kName, "Pictures");
	assembly.list->InvalidateItem(assembly.list->IndexOf(row));
	Window()->Unlock();
	ASSERT_TRUE(Idle());
	EXPECT_STREQ("Pic...", row->TruncatedText(kName));
	float top = RowFrame(row).top;
	float inkEnd = kNameLeft + kTextMargin + 6 * kAdvance;
	EXPECT_TRUE(harness::SameColor(Ink(), Pixel(inkEnd - 1, top + kInkY)));
	EXPECT_TRUE(harness::SameColor(White, Pixel(inkEnd, top + kInkY)));
}

class TBNTextItemOutOfSightTest : public TBNTextItemDrawTest,
								  public testing::WithParamInterface<bool> { };

TEST_P(TBNTextItemOutOfSightTest, ARowOutOfSightTruncatesWhenItComesIntoView)
{
	assembly.list->SetDeferredWidthReports(GetParam());
	// More rows than the list shows: the last one lies below its bounds.
	const int kRows = 30;
	TBNTextItem* last = NULL;
	for (int i = 0; i < kRows; i++)
		last = AddRow("Documents");
	Show();
	Window()->Lock();
	assembly.list->ScrollTo(BPoint(0, RowFrame(last).bottom));
	Window()->Unlock();
	ASSERT_TRUE(Idle());
	Window()->Lock();
	assembly.list->ScrollTo(BPoint(0, 0));
	Window()->Unlock();
	ASSERT_TRUE(Idle());
	ASSERT_FALSE(RowFrame(last).Intersects(assembly.list->Bounds()));

	SetNameWidth(40);
	EXPECT_STREQ("Documents", last->TruncatedText(kName));
	Window()->Lock();
	assembly.list->ScrollTo(BPoint(0, RowFrame(last).top));
	Window()->Unlock();
	ASSERT_TRUE(Idle());
	EXPECT_STREQ("Doc...", last->TruncatedText(kName));
}

INSTANTIATE_TEST_SUITE_P(WidthReports, TBNTextItemOutOfSightTest, testing::Bool(),
	[](const testing::TestParamInfo<bool>& info) {
		return std::string(info.param ? "Deferred" : "AtOnce");
	});

TEST_F(TBNTextItemDrawTest, SortsTheListByTextAndByValue)
{
	TBNTextItem* b = AddRow("beta", 0, false, "10 B");
	TBNTextItem* a = AddRow("Alpha", 0, false, "9 B");
	TBNTextItem* c = AddRow("gamma", 0, false, "200 B");
	b->SetSortValue(kSize, 10);
	a->SetSortValue(kSize, 9);
	c->SetSortValue(kSize, 200);
	Show();
	Window()->Lock();
	Tabulon* list = assembly.list;
	list->SetSortKey(kName);
	std::vector<BListItem*> byName = {list->ItemAt(0), list->ItemAt(1), list->ItemAt(2)};
	list->SetSortKey(kSize);
	list->SetSortMode(kSize, TBN_SORT_DESCENDING);
	std::vector<BListItem*> bySize = {list->ItemAt(0), list->ItemAt(1), list->ItemAt(2)};
	EXPECT_TRUE(list->CheckInvariants());
	Window()->Unlock();
	EXPECT_EQ((std::vector<BListItem*> {a, b, c}), byName);
	EXPECT_EQ((std::vector<BListItem*> {c, b, a}), bySize);
}

// #pragma mark - alignment

struct AlignmentCase {
	const char* name;
	alignment placed;
	float inkLeft; // "Documents", 54 pixels, in Name's 108
	float narrowInkLeft; // "Doc...", 36 pixels, once Name is 40 wide
};

// Name's cell runs from 42 to 150, its text room from 44 to 148: 105 pixels, 51
// of them spare beside the whole text. At 40 wide the cell ends at 82 and one
// pixel is spare beside the cut text.
const AlignmentCase kAlignmentCases[] = {
	{"Left", B_ALIGN_LEFT, kNameLeft + kTextMargin, kNameLeft + kTextMargin},
	{"Right", B_ALIGN_RIGHT, kNameLeft + kTextMargin + 51, kNameLeft + kTextMargin + 1},
	{"Centred", B_ALIGN_CENTER, kNameLeft + kTextMargin + 25, kNameLeft + kTextMargin},
};

class TBNTextItemAlignmentTest : public TBNTextItemDrawTest,
								 public testing::WithParamInterface<AlignmentCase> {
protected:
	// The text's blocks start at `left` and are `length` characters long.
	void ExpectInk(TBNTextItem* row, float left, size_t length)
	{
		BRect frame = RowFrame(row);
		float y = frame.top + kInkY;
		float right = left + length * kAdvance - 1;
		EXPECT_TRUE(harness::SameColor(White, Pixel(left - 1, y))) << left - 1;
		EXPECT_TRUE(harness::SameColor(Ink(), Pixel(left, y))) << left;
		EXPECT_TRUE(harness::SameColor(Ink(), Pixel(right, y))) << right;
		EXPECT_TRUE(harness::SameColor(White, Pixel(right + 1, y))) << right + 1;
	}
};

TEST_P(TBNTextItemAlignmentTest, PlacesTheTextAndRepaintsWhatMoved)
{
	const AlignmentCase& c = GetParam();
	TBNTextItem* row = AddRow("Documents");
	assembly.list->ColumnAt(kName)->SetAlignment(c.placed);
	Show();
	ExpectInk(row, c.inkLeft, strlen("Documents"));

	invalidations->Take(assembly.list);
	SetNameWidth(40);
	ASSERT_STREQ("Doc...", row->TruncatedText(kName));
	ExpectInk(row, c.narrowInkLeft, strlen("Doc..."));
	BRect frame = RowFrame(row);
	// A left text repaints from its first changed character; any other moved as
	// a whole, and its cell is repainted where it was and where it is.
	BRect repainted = c.placed == B_ALIGN_LEFT
		? BRect(kNameLeft + kTextMargin + 3 * kAdvance, frame.top, kNameLeft + 40,
			frame.bottom)
		: BRect(kNameLeft, frame.top, kNameLeft + kNameWidth, frame.bottom);
	EXPECT_EQ(std::vector<BRect> {repainted}, RowInvalidations());
	ExpectSameAsFullRepaint();
}

INSTANTIATE_TEST_SUITE_P(Columns, TBNTextItemAlignmentTest,
	testing::ValuesIn(kAlignmentCases), harness::CaseName());

TEST(TBNColumnTextLeftTest, NeverStartsLeftOfTheInset)
{
	// A text wider than the room starts at the inset whatever the alignment.
	EXPECT_EQ(12, TBNColumn::TextLeft(B_ALIGN_RIGHT, 10, 50, 2, 2, 80));
	EXPECT_EQ(12, TBNColumn::TextLeft(B_ALIGN_CENTER, 10, 50, 2, 2, 80));
	// Room 37, text 30: 7 spare, the centre takes 3 of them on the left.
	EXPECT_EQ(19, TBNColumn::TextLeft(B_ALIGN_RIGHT, 10, 50, 2, 2, 30));
	EXPECT_EQ(15, TBNColumn::TextLeft(B_ALIGN_CENTER, 10, 50, 2, 2, 30));
	EXPECT_EQ(12, TBNColumn::TextLeft(B_ALIGN_LEFT, 10, 50, 2, 2, 30));
}

// #pragma mark - the stretched last column

TEST_F(TBNTextItemDrawTest, TheStretchedLastColumnReachesTheEdgeAndKeepsItsWidth)
{
	TBNTextItem* row = AddRow("Documents", 0, false, "12 KiB");
	Show();
	Tabulon* list = assembly.list;
	TBNColumn* size = list->ColumnAt(kSize);
	Window()->Lock();
	float edge = list->Bounds().right;
	ASSERT_LT(size->endX, edge);
	list->SetListFlags(TBN_STRETCH_LAST_COLUMN);
	EXPECT_EQ(edge, size->endX);
	EXPECT_EQ(60, size->Width());
	EXPECT_TRUE(list->CheckInvariants());
	// The column's own width still changes, and shows once it is past the edge.
	size->SetWidth(500);
	EXPECT_EQ(kSizeLeft + 500, size->endX);
	size->SetWidth(60);
	EXPECT_EQ(edge, size->endX);
	list->SetListFlags(0);
	EXPECT_EQ(kSizeLeft + 60, size->endX);
	list->SetListFlags(TBN_STRETCH_LAST_COLUMN);
	Window()->Unlock();
	// The header's cell and the rows' cells reach the edge: the row's last cell
	// is drawn to it.
	EXPECT_TRUE(Idle());
	EXPECT_EQ(edge, RowFrame(row).right);
	ExpectSameAsFullRepaint();
}

} // namespace
