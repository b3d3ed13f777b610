// The demo row's truncation: texts shortened with "..." to fit their cells, redone
// only when a cell changes, and repainted from the first changed character on. The
// fixture's font advances 6 pixels a character, so every width below is exact.
#include <Window.h>

#include <cstring>
#include <memory>

#include "DemoList.h"
#include "DemoWindowFixture.h"
#include "InvalidationLog.h"
#include "TestHarness.h"

namespace {

const BRect kNoRect(-1, -1, -1, -1);

// Left edges of the "Name" cell at outline levels 0, 1 and 2 (the outline pushes it
// 20 pixels a level), and the column's first pixel.
const float kNameLeft0 = 42;
const float kNameLeft1 = 62;
const float kNameLeft2 = 82;

class TruncationTest : public DemoWindowTest {
protected:
	void SetUp() override
	{
		DemoWindowTest::SetUp();
		invalidations.reset(new harness::InvalidationLog);
	}

	// The rectangles the rows asked for: row-high ones. The column's own repaint
	// of the list after a resize covers the list's whole height.
	std::vector<BRect> RowInvalidations()
	{
		std::vector<BRect> rows;
		for (const BRect& r : invalidations->Take(list)) {
			if (r.Height() < list->Bounds().Height())
				rows.push_back(r);
		}
		return rows;
	}

	void SetNameWidth(float width)
	{
		window->Lock();
		NameColumn()->SetWidth(width);
		window->Unlock();
	}

	BRect RowFrame(DemoItem* row)
	{
		window->Lock();
		BRect frame = list->ItemFrame(list->IndexOf(row));
		window->Unlock();
		return frame;
	}

	// Pixels drawn by the partial repaints equal those of a full repaint: nothing
	// stale is left outside the invalidated parts.
	void ExpectSameAsFullRepaint()
	{
		Settle();
		int32 width, height;
		std::vector<uint32> partial = kit_testing::Framebuffer(window, &width, &height);
		window->Lock();
		list->Invalidate();
		window->Unlock();
		Settle();
		std::vector<uint32> full = kit_testing::Framebuffer(window, &width, &height);
		EXPECT_TRUE(partial == full) << "a partial repaint left stale pixels";
	}

	std::unique_ptr<harness::InvalidationLog> invalidations;
};

struct RowExpectation {
	const char* name;
	const char* truncated;
	float invalidLeft; // -1: the row asks for no repaint
	float invalidRight;
};

struct ResizeStep {
	float width;
	std::vector<RowExpectation> rows; // rows not named keep their text and ask nothing
};

TEST_F(TruncationTest, NarrowingAndWideningRepaintFromTheFirstChangedCharacter)
{
	const ResizeStep steps[] = {
		// Every name still fits: no row asks for a repaint.
		{100, {}},
		// Level 0 leaves 58 pixels for text, level 1 leaves 38.
		{60,
			{{".bash_history", ".bash_...", kNameLeft0 + 2 + 6 * 6, 102},
				{"add-ons", "add...", kNameLeft1 + 2 + 3 * 6, 102},
				// The name's own full stop stays: the change starts one later.
				{"Doggie.jpg", "Doggie...", kNameLeft0 + 2 + 7 * 6, 102}}},
		// 48 and 28 pixels; ".profile" and "CDPlayer" fit exactly.
		{50,
			{{".bash_history", ".bash...", kNameLeft0 + 2 + 5 * 6, 92},
				{"add-ons", "a...", kNameLeft1 + 2 + 1 * 6, 92},
				{"Doggie.jpg", "Doggi...", kNameLeft0 + 2 + 5 * 6, 92}}},
		// Back to the full names: the repaint starts where the ellipsis began.
		{108,
			{{".bash_history", ".bash_history", kNameLeft0 + 2 + 5 * 6, 150},
				{"add-ons", "add-ons", kNameLeft1 + 2 + 1 * 6, 150},
				{"Doggie.jpg", "Doggie.jpg", kNameLeft0 + 2 + 5 * 6, 150}}},
	};
	std::vector<std::string> names = VisibleNames();

	for (const ResizeStep& step : steps) {
		SCOPED_TRACE("name column " + std::to_string(step.width));
		RowInvalidations();
		SetNameWidth(step.width);
		std::vector<BRect> got = RowInvalidations();

		std::vector<BRect> expected;
		for (const RowExpectation& e : step.rows) {
			DemoItem* row = VisibleRow(e.name);
			ASSERT_NE(row, nullptr) << e.name;
			EXPECT_EQ(LockedText(row->truncatedText[0]), e.truncated);
			BRect frame = RowFrame(row);
			expected.push_back(
				BRect(e.invalidLeft, frame.top, e.invalidRight, frame.bottom));
		}
		EXPECT_EQ(got.size(), expected.size());
		for (const BRect& r : expected) {
			bool found = false;
			for (const BRect& g : got)
				found = found || g == r;
			EXPECT_TRUE(found) << "missing (" << r.left << ", " << r.top << ", "
							   << r.right << ", " << r.bottom << ")";
		}
		for (const std::string& name : names) {
			bool named = false;
			for (const RowExpectation& e : step.rows)
				named = named || name == e.name;
			if (!named) {
				DemoItem* row = VisibleRow(name.c_str());
				EXPECT_EQ(LockedText(row->truncatedText[0]), row->text[0]);
			}
		}
		ExpectSameAsFullRepaint();
	}
}

TEST_F(TruncationTest, ACellOutOfSightTruncatesWhenItIsNextDrawn)
{
	DemoItem* hidden = VisibleRow(".bash_history");
	DemoItem* shown = VisibleRow("Doggie.jpg");
	window->Lock();
	// The first four rows (21 pixels each) scroll out above the list's bounds.
	list->ScrollTo(BPoint(0, 100));
	window->Unlock();
	Settle();

	SetNameWidth(60);
	EXPECT_TRUE(Locked(hidden->truncationPending[0]));
	EXPECT_EQ(LockedText(hidden->truncatedText[0]), ".bash_history");
	EXPECT_FALSE(Locked(shown->truncationPending[0]));
	EXPECT_EQ(LockedText(shown->truncatedText[0]), "Doggie...");
	for (const BRect& r : RowInvalidations())
		EXPECT_GT(r.top, RowFrame(hidden).bottom) << "an unseen row asked for a repaint";

	window->Lock();
	list->ScrollTo(BPoint(0, 0));
	window->Unlock();
	Settle();
	EXPECT_FALSE(Locked(hidden->truncationPending[0]));
	EXPECT_EQ(LockedText(hidden->truncatedText[0]), ".bash_...");
	ExpectSameAsFullRepaint();
}

TEST_F(TruncationTest, AReportForARowNeverDrawnChangesNothing)
{
	DemoItem* beide = FullRow("BeIDE"); // hidden under the collapsed "be"
	window->Lock();
	beide->ColumnWidthChanged(kDemoNameColumn, 30, list);
	window->Unlock();
	EXPECT_EQ(Locked(beide->textRect[0]), kNoRect);
	EXPECT_TRUE(Locked(beide->truncationPending[0]));
	EXPECT_EQ(LockedText(beide->truncatedText[0]), "BeIDE");
	EXPECT_TRUE(RowInvalidations().empty());
}

// A row that was given a cell but never drawn keeps that cell, and a report of a
// new width moves its edge as it does for a drawn row.
TEST_F(TruncationTest, AReportForARowGivenACellButNeverDrawnMovesTheCell)
{
	DemoItem* beide = FullRow("BeIDE"); // hidden under the collapsed "be"
	const BRect cell(42, 500, 150, 520); // below the list's bounds
	window->Lock();
	beide->FrameChanged(kDemoNameColumn, cell, list);
	beide->ColumnWidthChanged(kDemoNameColumn, 50, list);
	window->Unlock();
	EXPECT_EQ(Locked(beide->textRect[0]),
		BRect(42, 500, 42 + 50 - beide->ExpanderShift(kDemoNameColumn, list), 520));
	EXPECT_TRUE(Locked(beide->truncationPending[0]));
}

TEST_F(TruncationTest, RowsShownAfterAResizeAreTruncatedToTheNewWidth)
{
	DemoItem* config = VisibleRow("config");
	window->Lock();
	list->Collapse(config);
	window->Unlock();
	Settle();
	SetNameWidth(50);
	window->Lock();
	list->Expand(config);
	window->Unlock();
	Settle();
	// "add-ons" missed the report while hidden; its first draw catches up.
	EXPECT_EQ(LockedText(VisibleRow("add-ons")->truncatedText[0]), "a...");
	ExpectSameAsFullRepaint();
}

TEST_F(TruncationTest, TheOutlineTakesItsShareOfTheNameColumn)
{
	window->Lock();
	list->Expand(FullRow("be"));
	window->Unlock();
	Settle();

	DemoItem* top = VisibleRow(".bash_history");
	DemoItem* deep = VisibleRow("preferences"); // level 2: pushed by 40 pixels
	BRect frame = RowFrame(deep);
	EXPECT_EQ(Locked(top->textRect[0]).Width(), 108);
	EXPECT_EQ(Locked(deep->textRect[0]), BRect(kNameLeft2, frame.top, 150, frame.bottom));
	// Eleven characters are 66 pixels: exactly the room of a cell 68 wide.
	EXPECT_EQ(LockedText(deep->truncatedText[0]), "preferences");

	RowInvalidations();
	SetNameWidth(107);
	EXPECT_EQ(LockedText(deep->truncatedText[0]), "prefere...");
	std::vector<BRect> got = RowInvalidations();
	ASSERT_EQ(got.size(), 1u);
	EXPECT_EQ(got[0], BRect(kNameLeft2 + 2 + 7 * 6, frame.top, 149, frame.bottom));
	ExpectSameAsFullRepaint();
}

// A name of four megabytes is truncated like a short one, on its first draw and
// on every resize, and repainted from its first changed character.
TEST_F(TruncationTest, AFourMegabyteNameTruncatesLikeAShortOne)
{
	const size_t kNameBytes = 4 << 20;
	std::string name;
	while (name.size() < kNameBytes)
		name += "abcdefghij";
	window->Lock();
	ASSERT_TRUE(
		list->AddItem(new DemoItem(0, false, false, NULL, name.c_str(), "huge"), 0));
	window->Unlock();
	Settle();
	DemoItem* row = VisibleRow(name.c_str());
	ASSERT_NE(row, nullptr);
	// The cell is 108 wide, the text 2 pixels in: 14 characters and the ellipsis
	// take 102 of the 106 pixels.
	EXPECT_EQ(LockedText(row->truncatedText[0]), "abcdefghijabcd...");

	BRect frame = RowFrame(row);
	RowInvalidations();
	SetNameWidth(60);
	EXPECT_EQ(LockedText(row->truncatedText[0]), "abcdef...");
	bool found = false;
	for (const BRect& r : RowInvalidations()) {
		if (r.top == frame.top) {
			EXPECT_EQ(r, BRect(kNameLeft0 + 2 + 6 * 6, frame.top, 102, frame.bottom));
			found = true;
		}
	}
	EXPECT_TRUE(found);
	ExpectSameAsFullRepaint();
}

TEST_F(TruncationTest, TheDescriptionCellFollowsTheNameColumnOnlyWhenRightOfIt)
{
	DemoItem* row = VisibleRow(".profile");
	BRect frame = RowFrame(row);
	EXPECT_EQ(Locked(row->textRect[1]), BRect(151, frame.top, 271, frame.bottom));

	SetNameWidth(138);
	EXPECT_EQ(Locked(row->textRect[0]), BRect(42, frame.top, 180, frame.bottom));
	EXPECT_EQ(Locked(row->textRect[1]), BRect(181, frame.top, 301, frame.bottom));

	// Description moves in front of Name and takes over the outline's push.
	const int32 order[] = {kDemoExpanderColumn, kDemoIconColumn, kDemoDescriptionColumn,
		kDemoNameColumn};
	window->Lock();
	ASSERT_TRUE(list->SetDisplayOrder(order));
	window->Unlock();
	EXPECT_EQ(Locked(row->textRect[1]), BRect(42, frame.top, 162, frame.bottom));
	EXPECT_EQ(Locked(row->textRect[0]), BRect(163, frame.top, 301, frame.bottom));

	SetNameWidth(168);
	EXPECT_EQ(Locked(row->textRect[0]), BRect(163, frame.top, 331, frame.bottom));
	EXPECT_EQ(Locked(row->textRect[1]), BRect(42, frame.top, 162, frame.bottom));
	ExpectSameAsFullRepaint();
}

TEST_F(TruncationTest, TheBaselineLiesInTheMiddleOfTheRow)
{
	// ceil(10.3) + (20 - (ceil(10.3) + ceil(2.4))) / 2 = 11 + 3.
	for (const std::string& name : VisibleNames()) {
		DemoItem* row = VisibleRow(name.c_str());
		EXPECT_EQ(Locked(row->Height()), 20);
		EXPECT_EQ(Locked(row->textOffset), 14) << name;
	}
}

} // namespace

namespace {

struct Utf8Case {
	const char* name;
	const char* text;
	const char* shownBefore; // what the row shows before the truncation
	float columnWidth;
	const char* shownAfter;
	float invalidLeft; // the cell starts at 0; 2 pixels of margin, 6 a character
};

class Utf8TruncationTest : public ::testing::TestWithParam<Utf8Case> {
protected:
	void SetUp() override { kit_testing::InstallFixedPlainFont(10, 3, 0, 6); }
	void TearDown() override { kit_testing::RestorePlainFont(); }
};

TEST_P(Utf8TruncationTest, CountsWholeCharactersBeforeTheFirstChange)
{
	const Utf8Case& c = GetParam();
	DemoItem row(0, false, false, NULL, c.text, "");
	strcpy(row.truncatedText[0], c.shownBefore);
	row.textRect[0] = BRect(0, 0, 100, 20);

	BRect changed = row.TruncateText(kDemoNameColumn, c.columnWidth);
	EXPECT_STREQ(row.truncatedText[0], c.shownAfter);
	EXPECT_EQ(changed, BRect(c.invalidLeft, 0, 100, 20));
}

INSTANTIATE_TEST_SUITE_P(Demo, Utf8TruncationTest,
	::testing::Values(
		// Five two-byte characters cut to one and the ellipsis: the first character
		// stays, the change starts after 6 pixels.
		Utf8Case {"CutAfterAWholeCharacter", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
			"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 26, "\xC3\xA9...", 2 + 6},
		// The texts share the lead byte of their first character but not the
		// character: nothing of it is kept.
		Utf8Case {"SharedLeadByteIsNoSharedCharacter", "\xC3\xA8\xC3\xA8", "\xC3\xA9",
			100, "\xC3\xA8\xC3\xA8", 2},
		Utf8Case {"AsciiAsBefore", "config", "con...", 100, "config", 2 + 3 * 6}),
	harness::CaseName());

} // namespace
