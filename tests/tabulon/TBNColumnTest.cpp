// TBNColumn: construction, the width, visibility and sort-mode setters, the
// destructor, and their lock check.
#include "RowsListFixture.h"
#include "TBNColumnLabelView.h"

#include <Debug.h>

#include <gtest/gtest.h>

#include <math.h>

#include <future>
#include <ostream>
#include <string>
#include <thread>

using namespace rows_testing;

namespace {

struct ConstructionCase {
	const char* name;
	const char* label;
	float width;
	uint32 flags;
	float minWidth;
	// What the column holds afterwards.
	const char* expectedLabel;
	float expectedWidth;
	float expectedMinWidth;
	uint32 expectedFlags;
};

class TBNColumnConstructionTest : public testing::TestWithParam<ConstructionCase> {
protected:
	FixedPlainFont font;
};

TEST_P(TBNColumnConstructionTest, NormalisesWidthsAndFlags)
{
	const ConstructionCase& c = GetParam();
	TBNColumn column(c.label, c.width, c.flags, c.minWidth);
	if (c.expectedLabel == NULL) {
		EXPECT_EQ(NULL, column.GetLabel());
		EXPECT_EQ(NULL, column.truncatedLabel);
	} else {
		EXPECT_STREQ(c.expectedLabel, column.GetLabel());
		EXPECT_NE(c.label, column.GetLabel()) << "the label is copied";
	}
	EXPECT_EQ(c.expectedWidth, column.Width());
	EXPECT_EQ(c.expectedMinWidth, column.minWidth);
	EXPECT_EQ(c.expectedFlags, column.Flags());
	EXPECT_EQ(TBN_SORT_NONE, column.SortMode());
	EXPECT_EQ(NULL, column.GetParent());
	EXPECT_EQ(NULL, column.GetHeaderView());
	EXPECT_FALSE(column.pushedByExpander);
	EXPECT_EQ(Str(kNoRect), Str(column.labelRect));
	EXPECT_EQ((c.expectedFlags & TBN_CONCEALED) == 0, column.IsShown());
}

INSTANTIATE_TEST_SUITE_P(Arguments, TBNColumnConstructionTest,
	testing::Values(
		// Expander: no label, 20 wide, and exactly expander, join right and fixed width.
		ConstructionCase {"ExpanderNormalised", "Label", 300,
			TBN_EXPANDER_COLUMN | TBN_SORTABLE | TBN_CLIP_LABEL, 50, NULL, 20, 20, 0x144},
		// Movement and visibility flags keep the caller's setting; the rest is cleared.
		ConstructionCase {"ExpanderKeepsMovementAndVisibility", NULL, 5,
			TBN_EXPANDER_COLUMN | TBN_UNMOVABLE | TBN_STICK_FIRST | TBN_CONCEALED
				| TBN_FOLLOW_RIGHT | TBN_STICK_LAST | TBN_PASS_INDENT | TBN_REPORT_WIDTH,
			1, NULL, 20, 20, 0x144 | 0x0AA},
		ConstructionCase {"MinWidthRaisedToFour", "A", 10, 0, 1, "A", 10, 4, 0},
		ConstructionCase {"WidthRaisedToMinWidth", "A", 2, 0, 10, "A", 10, 10, 0},
		ConstructionCase {"BothRaised", NULL, 1, 0, 1, NULL, 4, 4, 0},
		ConstructionCase {"NotANumber", NULL, NAN, 0, NAN, NULL, 4, 4, 0},
		ConstructionCase {"WidthHeldAtTheMaximum", NULL, 3e7f, 0, 4, NULL,
			kTBNMaxColumnWidth, 4, 0},
		ConstructionCase {"InfiniteWidthHeldAtTheMaximum", NULL, INFINITY, 0, 4, NULL,
			kTBNMaxColumnWidth, 4, 0},
		ConstructionCase {"MinusInfinityRaisedToMinWidth", NULL, -INFINITY, 0, 10, NULL,
			10, 10, 0},
		ConstructionCase {"MinWidthHeldAtTheMaximum", NULL, 10, 0, INFINITY, NULL,
			kTBNMaxColumnWidth, kTBNMaxColumnWidth, 0},
		ConstructionCase {"OrdinaryFlagsKept", "Name", 108,
			TBN_SORTABLE | TBN_CLIP_LABEL | TBN_REPORT_WIDTH | TBN_JOIN_RIGHT, 30, "Name",
			108, 30, 0xC41}),
	CaseName());

TEST(TBNColumnTest, LabelIsTruncatedToTheWidthLessItsMargins)
{
	FixedPlainFont font;
	// 60 - 15 = 45 pixels: seven characters of 6.
	TBNColumn narrow("Description", 60, TBN_CLIP_LABEL, 10);
	EXPECT_STREQ("Desc...", narrow.truncatedLabel);
	EXPECT_STREQ("Description", narrow.GetLabel());
	TBNColumn wide("Description", 81, 0, 10);
	EXPECT_STREQ("Description", wide.truncatedLabel);
}

TEST(TBNColumnTest, FreeColumnChangesOnlyItsOwnFields)
{
	FixedPlainFont font;
	TBNColumn column("Description", 81, TBN_CLIP_LABEL, 30);
	column.SetWidth(10);
	EXPECT_EQ(30, column.Width());
	// A free column is not re-truncated.
	EXPECT_STREQ("Description", column.truncatedLabel);

	column.SetShown(false);
	EXPECT_FALSE(column.IsShown());
	EXPECT_EQ((uint32)(TBN_CLIP_LABEL | TBN_CONCEALED), column.Flags());
	column.SetWidth(90);
	EXPECT_EQ(90, column.Width());
	column.SetShown(true);
	EXPECT_EQ((uint32)TBN_CLIP_LABEL, column.Flags());

	// Any sort mode, sortable or not.
	TBNSortMode modes[] = {TBN_SORT_DESCENDING, TBN_SORT_ASCENDING, TBN_SORT_NONE};
	for (TBNSortMode mode : modes) {
		column.SetSortMode(mode);
		EXPECT_EQ(mode, column.SortMode());
	}
}

// SetWidth on a column of a list (the window is not shown; the test thread holds
// its lock from its construction).
struct WidthCase {
	const char* name;
	bool hidden; // the Name column is hidden first
	float firstWidth; // a width set before the one under test; 0 for none
	float newWidth;
	float expectedWidth;
	bool hook; // the list's ColumnWidthChanged hears of it
	bool repaints; // the header and the list are invalidated
};

class TBNColumnSetWidthTest : public testing::TestWithParam<WidthCase> { };

TEST_P(TBNColumnSetWidthTest, ClampsAndRelaysTheChange)
{
	const WidthCase& c = GetParam();
	ListRig rig;
	if (c.hidden)
		rig.name->SetShown(false);
	if (c.firstWidth != 0)
		rig.name->SetWidth(c.firstWidth);
	float descriptionBegin = rig.description->beginX;
	rig.list->widthChanges.clear();

	InvalidationLog recorder;
	rig.name->SetWidth(c.newWidth);
	EXPECT_EQ(c.expectedWidth, rig.name->Width());
	if (c.hook) {
		ASSERT_EQ(1u, rig.list->widthChanges.size());
		EXPECT_EQ(2, rig.list->widthChanges[0].first);
		EXPECT_EQ(c.expectedWidth, rig.list->widthChanges[0].second);
	} else {
		EXPECT_TRUE(rig.list->widthChanges.empty());
	}
	EXPECT_EQ(c.repaints, !recorder.In(rig.list).empty());
	EXPECT_EQ(c.repaints, !recorder.In(rig.list->labelView).empty());

	// Only a shown column moves the columns after it.
	float moved =
		c.repaints ? c.expectedWidth - (c.firstWidth != 0 ? c.firstWidth : 108) : 0;
	EXPECT_EQ(descriptionBegin + moved, rig.description->beginX);
}

INSTANTIATE_TEST_SUITE_P(Widths, TBNColumnSetWidthTest,
	testing::Values(WidthCase {"Grown", false, 0, 118, 118, true, true},
		WidthCase {"Shrunk", false, 0, 100, 100, true, true},
		WidthCase {"ClampedToMinWidth", false, 0, 10, 30, true, true},
		WidthCase {"SameWidth", false, 0, 108, 108, false, false},
		WidthCase {"SameAfterClamping", false, 30, 5, 30, false, false},
		WidthCase {"HiddenInList", true, 0, 60, 60, true, false},
		WidthCase {"HiddenClamped", true, 0, 1, 30, true, false},
		WidthCase {"NotANumber", false, 0, NAN, 30, true, true},
		WidthCase {"HeldAtTheMaximum", false, 0, 16777216, kTBNMaxColumnWidth, true,
			true},
		WidthCase {"InfinityHeldAtTheMaximum", false, 0, INFINITY, kTBNMaxColumnWidth,
			true, true},
		WidthCase {"MinusInfinityRaisedToMinWidth", false, 0, -INFINITY, 30, true, true},
		WidthCase {"SameAfterHolding", false, kTBNMaxColumnWidth, 1e9f,
			kTBNMaxColumnWidth, false, false}),
	CaseName());

TEST(TBNColumnTest, SetWidthReTruncatesTheHeaderLabel)
{
	ListRig rig;
	// "Description" needs 66 pixels, 81 with the margins.
	rig.description->SetWidth(81);
	EXPECT_STREQ("Description", rig.description->truncatedLabel);
	rig.test.Window()->UpdateIfNeeded();
	ASSERT_EQ(Str(BRect(152, 1, 231, 11)), Str(rig.description->labelRect));

	InvalidationLog recorder;
	rig.description->SetWidth(80);
	EXPECT_STREQ("Descrip...", rig.description->truncatedLabel);
	// The label is repainted from its first changed character: 8 pixels in, then
	// seven unchanged characters.
	std::vector<std::string> header = recorder.In(rig.list->labelView);
	ASSERT_FALSE(header.empty());
	EXPECT_EQ(Str(BRect(152 + 8 + 7 * kAdvance, 1, 231, 11)), header[0]);

	// A column without TBN_CLIP_LABEL keeps its truncation.
	rig.name->flags &= ~(uint32)TBN_CLIP_LABEL;
	rig.name->SetWidth(30);
	EXPECT_STREQ("Name", rig.name->truncatedLabel);
}

// The label rectangle follows the column's right edge until the header draws the
// label again.
TEST(TBNColumnTest, SetWidthMovesTheLabelRectangle)
{
	ListRig rig;
	rig.test.Window()->UpdateIfNeeded();
	rig.description->labelRect = BRect(152, 1, 270, 11);
	// The truncation stays the full label: nothing of it is repainted.
	InvalidationLog recorder;
	rig.description->SetWidth(110);
	EXPECT_STREQ("Description", rig.description->truncatedLabel);
	EXPECT_EQ(Str(BRect(152, 1, 260, 11)), Str(rig.description->labelRect));
	BRect h = rig.list->labelView->Bounds();
	for (const std::string& rect : recorder.In(rig.list->labelView))
		EXPECT_NE(Str(BRect(152 + 8, 1, 270, 11)), rect);
	EXPECT_EQ(2u, recorder.In(rig.list->labelView).size());
	EXPECT_EQ(Str(BRect(h.right - 9, h.top, h.right, h.bottom)),
		recorder.In(rig.list->labelView)[0]);

	// A label not drawn yet has no rectangle to move.
	rig.name->labelRect = kNoRect;
	rig.name->SetWidth(100);
	EXPECT_EQ(Str(kNoRect), Str(rig.name->labelRect));
}

TEST(TBNColumnTest, SetShownDoesNothingWhenAlreadySo)
{
	ListRig rig;
	rig.description->SetShown(false);
	for (bool shown : {true, false}) {
		TBNColumn* column = shown ? rig.name : rig.description;
		uint32 flags = column->Flags();
		InvalidationLog recorder;
		column->SetShown(shown);
		EXPECT_EQ(flags, column->Flags());
		EXPECT_TRUE(recorder.In(rig.list).empty());
		EXPECT_TRUE(recorder.In(rig.list->labelView).empty());
	}
}

TEST(TBNColumnTest, SetShownRepaintsFromTheColumnsPlace)
{
	ListRig rig;
	BRect h = rig.list->labelView->Bounds();
	BRect l = rig.list->Bounds();
	{
		// Hidden: from where it was.
		InvalidationLog recorder;
		rig.description->SetShown(false);
		EXPECT_FALSE(rig.description->IsShown());
		EXPECT_EQ(std::vector<std::string> {Str(BRect(151, h.top, h.right, h.bottom))},
			recorder.In(rig.list->labelView));
		EXPECT_EQ(std::vector<std::string> {Str(BRect(151, l.top, l.right, l.bottom))},
			recorder.In(rig.list));
	}
	rig.name->SetWidth(50);
	{
		// Shown: from where it now is, after the narrower Name column.
		InvalidationLog recorder;
		rig.description->SetShown(true);
		EXPECT_EQ(93, rig.description->beginX);
		EXPECT_EQ(std::vector<std::string> {Str(BRect(93, h.top, h.right, h.bottom))},
			recorder.In(rig.list->labelView));
		EXPECT_EQ(std::vector<std::string> {Str(BRect(93, l.top, l.right, l.bottom))},
			recorder.In(rig.list));
	}
}

TEST(TBNColumnTest, SetShownKeepsTheListsExpanderIndex)
{
	ListRig rig;
	ASSERT_EQ(0, rig.list->expanderColumn);
	rig.expander->SetShown(false);
	EXPECT_EQ(-1, rig.list->expanderColumn);
	EXPECT_EQ(0, rig.icon->beginX);
	rig.expander->SetShown(true);
	EXPECT_EQ(0, rig.list->expanderColumn);
	EXPECT_EQ(21, rig.icon->beginX);
}

TEST(TBNColumnTest, SetSortModeGoesThroughTheList)
{
	ListRig rig;
	rig.description->SetSortMode(TBN_SORT_DESCENDING);
	ASSERT_EQ(1u, rig.list->sortModeRequests.size());
	EXPECT_EQ(3, rig.list->sortModeRequests[0].first);
	EXPECT_EQ(TBN_SORT_DESCENDING, rig.list->sortModeRequests[0].second);
}

TEST(TBNColumnTest, DeletingAColumnTakesItOutOfItsList)
{
	ListRig rig;
	TBNColumn* name = rig.name;
	delete name;
	ASSERT_EQ(1u, rig.list->removed.size());
	EXPECT_EQ(name, rig.list->removed[0]);
	EXPECT_EQ(3, rig.list->CountColumns());
	EXPECT_EQ(2, rig.list->IndexOfColumn(rig.description));
	EXPECT_EQ(-1, rig.list->displayOrder.IndexOf(name));
	// The columns after it close the gap.
	EXPECT_EQ(42, rig.description->beginX);
}

// The lock check: a column of a list in a window whose lock the calling thread
// does not hold reports it and still does its work.
std::vector<std::string> sAssertions;
std::mutex sAssertionLock;

void
RecordAssertion(const char*, int, const char* message)
{
	std::lock_guard<std::mutex> hold(sAssertionLock);
	sAssertions.push_back(message);
}

// Holds the window's lock in another thread for as long as it lives, so that the
// window's own thread cannot draw while the test thread works without the lock.
class LockHeldElsewhere {
public:
	explicit LockHeldElsewhere(BWindow* window)
		: mayUnlock(release.get_future()),
		  holder([this, window]() {
			  window->Lock();
			  locked.set_value();
			  mayUnlock.wait();
			  window->Unlock();
		  })
	{
		locked.get_future().wait();
	}

	~LockHeldElsewhere()
	{
		release.set_value();
		holder.join();
	}

private:
	std::promise<void> locked;
	std::promise<void> release;
	std::future<void> mayUnlock;
	std::thread holder;
};

struct LockCase {
	const char* name;
	void (*operation)(ListRig& rig);
	bool (*done)(ListRig& rig);
};

class TBNColumnLockTest : public testing::TestWithParam<LockCase> { };

TEST_P(TBNColumnLockTest, ReportsAnUnlockedWindowAndGoesOn)
{
	const LockCase& c = GetParam();
	ListRig rig;
	rig.Show();
	{
		std::lock_guard<std::mutex> hold(sAssertionLock);
		sAssertions.clear();
	}
	debugger_assert_hook previous = set_debugger_assert_hook(RecordAssertion);
	{
		LockHeldElsewhere elsewhere(rig.test.Window());
		c.operation(rig);
	}
	set_debugger_assert_hook(previous);

	{
		std::lock_guard<std::mutex> hold(sAssertionLock);
		ASSERT_FALSE(sAssertions.empty());
		for (const std::string& message : sAssertions)
			EXPECT_EQ("The looper must be locked.", message);
	}
	rig.test.Window()->Lock();
	EXPECT_TRUE(c.done(rig));
	rig.test.Window()->Unlock();
}

INSTANTIATE_TEST_SUITE_P(Operations, TBNColumnLockTest,
	testing::Values(LockCase {"SetWidth", [](ListRig& rig) { rig.name->SetWidth(90); },
						[](ListRig& rig) { return rig.name->Width() == 90; }},
		LockCase {"SetShown", [](ListRig& rig) { rig.name->SetShown(false); },
			[](ListRig& rig) { return !rig.name->IsShown(); }},
		LockCase {"SetSortMode",
			[](ListRig& rig) { rig.name->SetSortMode(TBN_SORT_ASCENDING); },
			[](ListRig& rig) { return rig.list->sortModeRequests.size() == 1; }},
		LockCase {"Destructor", [](ListRig& rig) { delete rig.name; },
			[](ListRig& rig) { return rig.list->CountColumns() == 3; }}),
	CaseName());

} // namespace
