// The height of the data rectangle kept between layout passes, the reports of
// column geometry to the rows when their hooks change the rows, and deferred width
// reports.
#include "TabulonFixtures.h"

#include <Message.h>
#include <OS.h>

#include <math.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "TBNToolTips.h"

using namespace tabulon_test;

namespace {

// Rows of this height put a handful of rows on screen in a test list.
const float kRowHeight = 20.0f;
// The reporting column's first width.
const float kFirstWidth = 60.0f;

// The running sum of the rows' pitches less the last gap, in the type given: the
// layout pass sums in doubles, exact for whole pixels at any size, and the data
// rectangle takes the sum as a float once.
template <typename Sum>
Sum
RunningSum(const std::vector<float>& heights)
{
	Sum sum = 0;
	for (float height : heights)
		sum += height + 1;
	if (!heights.empty())
		sum -= 1;
	return sum;
}

float
DataBottom(const std::vector<float>& heights)
{
	return (float)RunningSum<double>(heights);
}

std::vector<float>
VisibleHeights(Tabulon* list)
{
	std::vector<float> heights;
	for (int32 i = 0; i < list->CountItems(); i++)
		heights.push_back(list->ItemAt(i)->Height());
	return heights;
}

// #pragma mark - the kept height

// Heights whose float sum depends on their order (the pitch of the third row takes
// the sum to 2^24, where floats are 2 apart): the kept sum must be the exact one,
// and a sum kept past a change of the rows shows.
const float kFractionalHeights[] = {0.0f, 0.0f, 16777215.0f, 0.3f, 2.45f};

TEST(TabulonRowsHeight, KeptSumIsTheRunningSumAfterEveryChangeOfTheRows)
{
	ListAssembly assembly(false);
	Tabulon* list = assembly.list;
	ASSERT_TRUE(list->AddColumn(new TBNColumn("c", 40, 0, 4)));
	for (float height : kFractionalHeights) {
		RecordingItem* row = assembly.Row("r");
		ASSERT_TRUE(list->AddItem(row));
		row->SetHeight(height);
	}
	std::vector<float> first = VisibleHeights(list);
	std::vector<float> swapped = first;
	std::swap(swapped[1], swapped[2]);
	ASSERT_NE(RunningSum<float>(first), RunningSum<float>(swapped))
		<< "the heights must lie where a float sum depends on the order";
	ASSERT_NE(RunningSum<float>(first), DataBottom(first))
		<< "the heights must lie where a float sum loses pixels";

	struct Step {
		const char* name;
		std::function<void()> change;
	};
	const Step steps[] = {
		{"first pass", [] {}},
		{"a pass without a change", [] {}},
		{"a row's height changed", [&] { list->ItemAt(3)->SetHeight(5.55f); }},
		{"two rows swapped", [&] { ASSERT_TRUE(list->SwapItems(1, 2)); }},
		{"a row removed", [&] { ASSERT_TRUE(list->RemoveItem(2)); }},
		{"a row added", [&] { ASSERT_TRUE(list->AddItem(assembly.Row("new"), 0)); }},
		{"a height that is not a number", [&] { list->ItemAt(1)->SetHeight(NAN); }},
		{"back to a number", [&] { list->ItemAt(1)->SetHeight(0.3f); }},
		{"every row removed", [&] { list->MakeEmpty(); }},
	};
	for (const Step& step : steps) {
		SCOPED_TRACE(step.name);
		step.change();
		list->UpdateColumnSizesDataRectSizeScrollBars(true);
		float expected = DataBottom(VisibleHeights(list));
		float bottom = assembly.container->GetDataRect().bottom;
		if (isnan(expected))
			EXPECT_TRUE(isnan(bottom));
		else
			EXPECT_EQ(expected, bottom);
	}
}

TEST(TabulonRowsHeight, ExpandingAndCollapsingChangeTheKeptSum)
{
	ListAssembly assembly(true);
	Tabulon* list = assembly.list;
	ASSERT_TRUE(list->AddColumn(new TBNColumn("c", 40, 0, 4)));
	RecordingItem* top = assembly.Row("top", 0, true, true, 30);
	ASSERT_TRUE(list->AddItem(top));
	ASSERT_TRUE(list->AddUnder(assembly.Row("under", 1, false, true, 40), top));
	list->UpdateColumnSizesDataRectSizeScrollBars(true);
	EXPECT_EQ(DataBottom(VisibleHeights(list)), assembly.container->GetDataRect().bottom);

	list->Collapse(top);
	list->UpdateColumnSizesDataRectSizeScrollBars(true);
	EXPECT_EQ(top->Height(), assembly.container->GetDataRect().bottom);
	list->Expand(top);
	list->UpdateColumnSizesDataRectSizeScrollBars(true);
	EXPECT_EQ(DataBottom(VisibleHeights(list)), assembly.container->GetDataRect().bottom);
	EXPECT_TRUE(list->CheckInvariants());
}

// #pragma mark - hooks that change the rows

// A row that logs its hooks under its name in a shared log and, at its first hook
// call, runs an action on the list.
class ActingRow : public TBNListItem {
public:
	ActingRow(const std::string& name, std::vector<std::string>* log)
		: TBNListItem(0, false, true, kRowHeight),
		  name(name),
		  log(log)
	{
	}

	virtual void DrawItemColumn(BView*, BRect, int32, bool) { }

	virtual void ColumnWidthChanged(int32, float, Tabulon* list) { Heard(list); }

	virtual void FrameChanged(int32, BRect, Tabulon* list) { Heard(list); }

	std::string name;
	std::vector<std::string>* log;
	std::function<void(Tabulon*)> action;

private:
	void Heard(Tabulon* list)
	{
		log->push_back(name);
		if (action) {
			// The action may delete this row: nothing of it is used after.
			std::function<void(Tabulon*)> once = action;
			action = nullptr;
			once(list);
		}
	}
};

// A flat list with one column that reports its width, and acting rows that log to
// one shared log.
struct ActingList {
	explicit ActingList(const std::vector<std::string>& names)
		: assembly(false),
		  list(assembly.list),
		  column(new TBNColumn("c", kFirstWidth, TBN_REPORT_WIDTH, 4))
	{
		EXPECT_TRUE(list->AddColumn(column));
		for (const std::string& name : names) {
			rows.emplace_back(new ActingRow(name, &log));
			EXPECT_TRUE(list->AddItem(rows.back().get()));
		}
	}

	~ActingList() { list->MakeEmpty(); }

	std::vector<std::string> Left() const
	{
		std::vector<std::string> left;
		for (int32 i = 0; i < list->CountItems(); i++)
			left.push_back(static_cast<ActingRow*>(list->ItemAt(i))->name);
		return left;
	}

	// Declared before the list, so that the rows outlive it.
	std::vector<std::string> log;
	std::vector<std::unique_ptr<ActingRow>> rows;
	ListAssembly assembly;
	Tabulon* list;
	TBNColumn* column;
};

struct RowChangeCase {
	const char* name;
	// What row "b" does to the rows a, b, c, d at its hook.
	std::function<void(Tabulon*, std::vector<std::unique_ptr<ActingRow>>&)> action;
	std::vector<std::string> told;
	std::vector<std::string> left;
};

const RowChangeCase kRowChangeCases[] = {
	{"a row removes itself",
		[](Tabulon* list, std::vector<std::unique_ptr<ActingRow>>& rows) {
			list->RemoveItem(rows[1].get());
		},
		{"a", "b", "c", "d"}, {"a", "c", "d"}},
	{"a row removes and deletes itself",
		[](Tabulon* list, std::vector<std::unique_ptr<ActingRow>>& rows) {
			list->RemoveItem(rows[1].get());
			rows[1].reset();
		},
		{"a", "b", "c", "d"}, {"a", "c", "d"}},
	{"a row removes the row before it",
		[](Tabulon* list, std::vector<std::unique_ptr<ActingRow>>& rows) {
			list->RemoveItem(rows[0].get());
		},
		{"a", "b", "c", "d"}, {"b", "c", "d"}},
	{"a row removes the row after it",
		[](Tabulon* list, std::vector<std::unique_ptr<ActingRow>>& rows) {
			list->RemoveItem(rows[2].get());
		},
		{"a", "b", "d"}, {"a", "b", "d"}},
	{"a row empties the list",
		[](Tabulon* list, std::vector<std::unique_ptr<ActingRow>>&) {
			list->MakeEmpty();
		},
		{"a", "b"}, {}},
	{"a row removes itself and the last row",
		[](Tabulon* list, std::vector<std::unique_ptr<ActingRow>>& rows) {
			list->RemoveItem(rows[1].get());
			list->RemoveItem(rows[3].get());
		},
		{"a", "b", "c"}, {"a", "c"}},
};

enum Report { kWidthReport, kDeferredWidthReport, kFrameReport };

struct ReportKind {
	const char* name;
	Report report;
};

const ReportKind kReportKinds[] = {
	{"width report", kWidthReport},
	{"deferred width report", kDeferredWidthReport},
	{"frame report", kFrameReport},
};

TEST(TabulonRowHooks, ReportsGoOnCleanlyWhenAHookChangesTheRows)
{
	for (const ReportKind& kind : kReportKinds) {
		for (const RowChangeCase& test : kRowChangeCases) {
			SCOPED_TRACE(std::string(kind.name) + ": " + test.name);
			ActingList acting({"a", "b", "c", "d"});
			Tabulon* list = acting.list;
			list->SetDeferredWidthReports(kind.report == kDeferredWidthReport);
			acting.rows[1]->action = [&](Tabulon* list) {
				test.action(list, acting.rows);
			};

			if (kind.report == kFrameReport) {
				int32 order = 0;
				ASSERT_TRUE(list->SetDisplayOrder(&order));
			} else
				acting.column->SetWidth(kFirstWidth - 10);

			EXPECT_EQ(test.told, acting.log);
			EXPECT_EQ(test.left, acting.Left());
			EXPECT_TRUE(list->CheckInvariants());
		}
	}
}

TEST(TabulonRowHooks, AHookThatRemovesTheReportedColumnEndsTheReport)
{
	ActingList acting({"a", "b", "c"});
	TBNColumn* column = acting.column;
	acting.rows[1]->action = [column](Tabulon* list) { list->RemoveColumn(column); };

	acting.list->ColumnWidthChanged(0, 50);

	EXPECT_EQ((std::vector<std::string> {"a", "b"}), acting.log);
	EXPECT_EQ(0, acting.list->CountColumns());
	delete column;
}

TEST(TabulonWidthReports, EveryVisibleRowHearsInRowOrder)
{
	// More rows than fit on screen: without deferral every one hears.
	std::vector<std::string> names;
	for (int32 i = 0; i < 30; i++)
		names.push_back(std::to_string(i));
	ActingList acting(names);
	ASSERT_FALSE(acting.list->DeferredWidthReports());

	acting.column->SetWidth(kFirstWidth + 5);

	EXPECT_EQ(names, acting.log);
}

// A row that names a span of itself for the report's fetching ahead.
class SpanRow : public RecordingItem {
public:
	SpanRow(int32 offset, int32 length)
		: RecordingItem("r"),
		  offset(offset),
		  length(length)
	{
	}

	virtual void WidthReportSpan(int32, int32* spanOffset, int32* spanLength) const
	{
		*spanOffset = offset;
		*spanLength = length;
	}

	int32 offset;
	int32 length;
};

struct SpanCase {
	const char* name;
	int32 offset;
	int32 length;
};

const SpanCase kSpanCases[] = {
	{"the row's first bytes", 0, TBNListItem::kWidthReportBytes},
	{"nothing", 0, 0},
	{"a span far beyond the row", 1 << 30, 1 << 20},
	{"a negative span", -4096, -64},
};

TEST(TabulonWidthReports, WhatARowNamesToFetchAheadChangesNoReport)
{
	// Many more rows than the walk fetches ahead of, so that most are fetched.
	const int32 kRows = 200;
	for (const SpanCase& span : kSpanCases) {
		SCOPED_TRACE(span.name);
		// Declared before the list, so that the rows outlive it.
		std::vector<std::unique_ptr<SpanRow>> rows;
		ListAssembly assembly(false);
		Tabulon* list = assembly.list;
		TBNColumn* column = new TBNColumn("c", kFirstWidth, TBN_REPORT_WIDTH, 4);
		ASSERT_TRUE(list->AddColumn(column));
		for (int32 i = 0; i < kRows; i++) {
			rows.emplace_back(new SpanRow(span.offset, span.length));
			ASSERT_TRUE(list->AddItem(rows.back().get()));
		}

		column->SetWidth(kFirstWidth + 5);

		EXPECT_TRUE(list->CheckInvariants());
		for (int32 i = 0; i < kRows; i++) {
			ASSERT_EQ(1u, rows[i]->widthCalls.size()) << "row " << i;
			EXPECT_EQ(0, rows[i]->widthCalls[0].column) << "row " << i;
			EXPECT_EQ(kFirstWidth + 5, rows[i]->widthCalls[0].width) << "row " << i;
		}
	}
}

// #pragma mark - deferred width reports

// One thing a row was asked: a width report or a draw of a cell.
struct RowEvent {
	bool draw;
	int32 column;
	float width;
};

// A row that logs its width reports and draws in order; drawing happens in the
// window's thread.
class LoggingRow : public TBNListItem {
public:
	LoggingRow()
		: TBNListItem(0, false, true, kRowHeight)
	{
	}

	virtual void DrawItemColumn(BView* owner, BRect cell, int32 column, bool)
	{
		Add(RowEvent {true, column, 0});
		owner->SetHighColor(kCellFill);
		owner->FillRect(cell);
	}

	virtual void ColumnWidthChanged(int32 column, float width, Tabulon*)
	{
		Add(RowEvent {false, column, width});
	}

	std::vector<RowEvent> Take()
	{
		std::lock_guard<std::mutex> hold(lock);
		std::vector<RowEvent> taken;
		taken.swap(events);
		return taken;
	}

	// The width reports among the events, as (column, width).
	static std::vector<std::pair<int32, float>> Reports(
		const std::vector<RowEvent>& events)
	{
		std::vector<std::pair<int32, float>> reports;
		for (const RowEvent& event : events) {
			if (!event.draw)
				reports.push_back(std::make_pair(event.column, event.width));
		}
		return reports;
	}

private:
	void Add(const RowEvent& event)
	{
		std::lock_guard<std::mutex> hold(lock);
		events.push_back(event);
	}

	std::mutex lock;
	std::vector<RowEvent> events;
};

typedef std::vector<std::pair<int32, float>> Reports;

// A shown list of many rows with two reporting columns, deferred reports on, every
// row on screen drawn and the logs cleared. The test thread holds the window's lock
// between the steps.
class DeferredReports : public testing::Test {
protected:
	static constexpr int32 kRows = 40;

	DeferredReports()
		: assembly(false),
		  list(assembly.list),
		  first(new TBNColumn("first", kFirstWidth, TBN_REPORT_WIDTH, 4)),
		  second(new TBNColumn("second", kFirstWidth, TBN_REPORT_WIDTH, 4))
	{
		list->AddColumn(first);
		list->AddColumn(second);
		for (int32 i = 0; i < kRows; i++) {
			rows.emplace_back(new LoggingRow);
			list->AddItem(rows.back().get());
		}
		list->SetDeferredWidthReports(true);
		window.reset(new ShownWindow(assembly));
		Settle();
		for (const std::unique_ptr<LoggingRow>& row : rows)
			row->Take();
	}

	~DeferredReports()
	{
		Unlock();
		window.reset();
	}

	// Lets the window draw what is pending, then takes the lock again.
	void Settle()
	{
		Unlock();
		EXPECT_TRUE(window->Idle());
		window->Window()->Lock();
		locked = true;
	}

	void Unlock()
	{
		if (locked)
			window->Window()->Unlock();
		locked = false;
	}

	bool OnScreen(int32 index)
	{
		return list->ItemFrame(index).Intersects(list->Bounds());
	}

	ListAssembly assembly;
	Tabulon* list;
	TBNColumn* first;
	TBNColumn* second;
	std::vector<std::unique_ptr<LoggingRow>> rows;
	std::unique_ptr<ShownWindow> window;
	bool locked = false;
};

TEST_F(DeferredReports, RowsOnScreenHearEveryStepAndOthersNone)
{
	ASSERT_TRUE(list->DeferredWidthReports());
	const float steps[] = {50, 45, 48};
	for (float width : steps)
		second->SetWidth(width);

	int32 onScreen = 0;
	for (int32 i = 0; i < kRows; i++) {
		SCOPED_TRACE(i);
		Reports reports = LoggingRow::Reports(rows[i]->Take());
		if (OnScreen(i)) {
			onScreen++;
			EXPECT_EQ((Reports {{1, 50}, {1, 45}, {1, 48}}), reports);
		} else
			EXPECT_TRUE(reports.empty());
	}
	EXPECT_GT(onScreen, 0);
	EXPECT_LT(onScreen, kRows);
}

TEST_F(DeferredReports, RowsScrolledIntoViewHearTheLatestWidthOnceBeforeTheirDraw)
{
	std::vector<bool> wasOnScreen;
	for (int32 i = 0; i < kRows; i++)
		wasOnScreen.push_back(OnScreen(i));
	second->SetWidth(50);
	first->SetWidth(70);
	second->SetWidth(40);
	for (const std::unique_ptr<LoggingRow>& row : rows)
		row->Take();

	BRect bounds = list->Bounds();
	list->ScrollTo(BPoint(0, bounds.Height() + 1));
	Settle();

	int32 shownNow = 0;
	for (int32 i = 0; i < kRows; i++) {
		SCOPED_TRACE(i);
		std::vector<RowEvent> events = rows[i]->Take();
		if (wasOnScreen[i] || !OnScreen(i)) {
			EXPECT_TRUE(LoggingRow::Reports(events).empty());
			continue;
		}
		shownNow++;
		// One report per column, in creation order, of its latest width, and then
		// the draw.
		ASSERT_GE(events.size(), 3u);
		EXPECT_EQ((Reports {{0, 70}, {1, 40}}), LoggingRow::Reports(events));
		EXPECT_FALSE(events[0].draw);
		EXPECT_FALSE(events[1].draw);
		EXPECT_TRUE(events[2].draw);
	}
	EXPECT_GT(shownNow, 0);
}

TEST_F(DeferredReports, AskingForTheCellOfAnUntoldRowRunsNoHookAndItsDrawTellsIt)
{
	int32 last = kRows - 1;
	ASSERT_FALSE(OnScreen(last));
	second->SetWidth(50);
	second->SetWidth(44);
	ASSERT_TRUE(rows[last]->Take().empty());

	BRect cell = rows[last]->ItemColumnFrame(1, list);
	BRect row = list->ItemFrame(last);
	EXPECT_EQ(BRect(second->beginX, row.top, second->endX, row.bottom), cell);
	EXPECT_TRUE(rows[last]->Take().empty());

	// The update pass that draws the row tells it first, once.
	list->ScrollTo(BPoint(0, row.bottom - list->Bounds().Height()));
	Settle();
	ASSERT_TRUE(OnScreen(last));
	std::vector<RowEvent> events = rows[last]->Take();
	EXPECT_EQ((Reports {{1, 44}}), LoggingRow::Reports(events));
	ASSERT_FALSE(events.empty());
	EXPECT_FALSE(events[0].draw);
	rows[last]->ItemColumnFrame(1, list);
	EXPECT_TRUE(rows[last]->Take().empty());
}

TEST_F(DeferredReports, TurningTheSettingOffTellsEveryRowWhatItMissed)
{
	second->SetWidth(50);
	for (const std::unique_ptr<LoggingRow>& row : rows)
		row->Take();

	list->SetDeferredWidthReports(false);
	EXPECT_FALSE(list->DeferredWidthReports());
	for (int32 i = 0; i < kRows; i++) {
		SCOPED_TRACE(i);
		Reports missed;
		if (!OnScreen(i))
			missed.push_back(std::make_pair(1, 50.0f));
		EXPECT_EQ(missed, LoggingRow::Reports(rows[i]->Take()));
	}

	// From now on every row hears at once, and nothing is left to tell later.
	second->SetWidth(52);
	for (int32 i = 0; i < kRows; i++)
		EXPECT_EQ((Reports {{1, 52}}), LoggingRow::Reports(rows[i]->Take())) << i;
	rows[kRows - 1]->ItemColumnFrame(1, list);
	EXPECT_TRUE(rows[kRows - 1]->Take().empty());
}

// A row with a cut text that takes itself out of its list and deletes itself when
// it hears of a width, as a program's row may.
class VanishingRow : public TBNListItem {
public:
	explicit VanishingRow(int* alive)
		: TBNListItem(0, false, true, kRowHeight),
		  fAlive(alive)
	{
		(*fAlive)++;
	}

	~VanishingRow() { (*fAlive)--; }

	virtual void DrawItemColumn(BView* owner, BRect cell, int32, bool)
	{
		owner->SetHighColor(kCellFill);
		owner->FillRect(cell);
	}

	virtual void ColumnWidthChanged(int32, float, Tabulon* list)
	{
		list->RemoveItem(this);
		delete this;
	}

	// Always wider than its cell, so that the tool tips look at it.
	virtual const char* ColumnText(int32)
	{
		return "a text far wider than any cell of the list";
	}

	virtual float ColumnContentWidth(int32, Tabulon*) { return 1e6f; }

private:
	int* fAlive;
};

// Rows that delete themselves on a deferred report, off screen while their column
// is resized, are then scrolled into view and hovered for a tool tip, through the
// real event path: the update pass tells them before anything of them is drawn or
// measured, and nothing of them is read after they are gone. The pointer comes
// either after the update pass or at once with the scroll.
struct VanishingCase {
	const char* name;
	bool hoverBeforeTheUpdate;
};

class VanishingRows : public testing::TestWithParam<VanishingCase> { };

TEST_P(VanishingRows, AreToldByTheUpdatePassAndNeverReadAfterwards)
{
	const int32 kRows = 40;
	int alive = 0;
	ListAssembly assembly(false);
	Tabulon* list = assembly.list;
	TBNColumn* column = new TBNColumn("text", kFirstWidth, TBN_REPORT_WIDTH, 4);
	ASSERT_TRUE(list->AddColumn(column));
	std::vector<std::unique_ptr<LoggingRow>> kept;
	for (int32 i = 0; i < kRows; i++) {
		if (i % 3 == 2)
			ASSERT_TRUE(list->AddItem(new VanishingRow(&alive)));
		else {
			kept.emplace_back(new LoggingRow);
			ASSERT_TRUE(list->AddItem(kept.back().get()));
		}
	}
	list->SetDeferredWidthReports(true);
	ShownWindow window(assembly);
	ASSERT_TRUE(window.Idle());
	BWindow* shown = window.Window();

	shown->Lock();
	int32 onScreen = 0;
	while (onScreen < list->CountItems()
		&& list->ItemFrame(onScreen).Intersects(list->Bounds()))
		onScreen++;
	ASSERT_LT(onScreen, list->CountItems());
	// The rows on screen that vanish go at once; the others wait.
	int aliveBefore = alive;
	column->SetWidth(kFirstWidth - 10);
	EXPECT_TRUE(list->CheckInvariants());
	EXPECT_LT(alive, aliveBefore);
	EXPECT_GT(alive, 0);
	float bottom = list->ItemFrame(list->CountItems() - 1).bottom;
	list->ScrollTo(BPoint(0, bottom - list->Bounds().Height()));
	BPoint over = list->ConvertToScreen(
		BPoint(kFirstWidth / 3, list->Bounds().bottom - kRowHeight / 2));
	over = shown->ConvertFromScreen(over);
	shown->Unlock();

	if (GetParam().hoverBeforeTheUpdate)
		kit_testing::InjectMouse(shown, over, 0);
	ASSERT_TRUE(window.Idle());
	if (!GetParam().hoverBeforeTheUpdate)
		kit_testing::InjectMouse(shown, over, 0);
	ASSERT_TRUE(window.Idle());
	BMessage pulse(TBNToolTips::TBN_TOOL_TIP_PULSE);
	pulse.AddInt64("when", system_time() + 10 * 1000 * 1000);
	shown->PostMessage(&pulse, list);
	ASSERT_TRUE(window.Idle());

	// Every vanishing row in view heard and went; the rest of the list holds.
	shown->Lock();
	EXPECT_TRUE(list->CheckInvariants());
	for (int32 i = 0; i < list->CountItems(); i++) {
		if (!list->ItemFrame(i).Intersects(list->Bounds()))
			continue;
		EXPECT_NE(nullptr, dynamic_cast<LoggingRow*>(list->ItemAt(i))) << i;
	}
	// The rows still in the list when it goes are the test's to delete.
	std::vector<BListItem*> left;
	for (int32 i = 0; i < list->CountItems(); i++) {
		if (dynamic_cast<VanishingRow*>(list->ItemAt(i)) != NULL)
			left.push_back(list->ItemAt(i));
	}
	shown->Unlock();
	window.Quit();
	for (BListItem* row : left)
		delete row;
	EXPECT_EQ(0, alive);
}

INSTANTIATE_TEST_SUITE_P(Hover, VanishingRows,
	testing::Values(VanishingCase {"AfterTheUpdate", false},
		VanishingCase {"AtOnceWithTheScroll", true}),
	[](const testing::TestParamInfo<VanishingCase>& info) {
		return std::string(info.param.name);
	});

} // namespace
