// Tool tips with the full text, through the real event path: the pointer comes
// over a cell or a header label whose text is cut, a pulse whose time says the
// pointer has rested long enough shows the whole text beside it in a tool tip
// window (its pixels are read), and the tip goes when the pointer moves off the
// text, a button is pressed or the list scrolls. A text shown whole gets none.
#include "TabulonFixtures.h"

#include <Message.h>
#include <ToolTipWindow.h>

#include <string>

#include "TBNToolTips.h"

using namespace tabulon_test;

namespace {

const int32 kName = 0;
const float kNameWidth = 60;

// A row with a text in its one column, drawn cut to the cell; it tells the full
// text and the width the text needs.
class TextRow : public TBNListItem {
public:
	explicit TextRow(const char* text)
		: TBNListItem(0, false, false, 0),
		  text(text)
	{
	}

	virtual void DrawItemColumn(BView* owner, BRect cell, int32 column, bool)
	{
		owner->SetHighColor(kCellFill);
		owner->FillRect(cell);
		if (column != kName)
			return;
		std::vector<char> cut(text.size() + 3);
		GetTruncatedString(text.c_str(), cut.data(), cell.Width() - kMargin);
		owner->SetHighColor(0, 0, 0);
		owner->DrawString(cut.data(), BPoint(cell.left + kMargin / 2, cell.bottom - 3));
	}

	virtual const char* ColumnText(int32 column)
	{
		return column == kName ? text.c_str() : NULL;
	}

	virtual float ColumnContentWidth(int32 column, Tabulon*)
	{
		return column == kName ? be_plain_font->StringWidth(text.c_str()) + kMargin : 0;
	}

	static constexpr float kMargin = 8;
	std::string text;
};

class ToolTipsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		assembly.reset(new ListAssembly(false));
		ASSERT_TRUE(list()->AddColumn(
			new TBNColumn("A long column label", kNameWidth, TBN_CLIP_LABEL, 20)));
		ASSERT_TRUE(list()->AddColumn(new TBNColumn("Other", 200, 0, 20)));
		for (const char* text : {"A rather long name of a file", "Short", "x", "y", "z",
				 "w", "v", "u", "t", "s", "r", "q", "p"}) {
			rows.push_back(std::unique_ptr<TextRow>(new TextRow(text)));
			ASSERT_TRUE(list()->AddItem(rows.back().get()));
		}
		window.reset(new ShownWindow(*assembly, BRect(0, 0, 299, 119)));
	}

	void TearDown() override
	{
		window.reset();
		assembly.reset();
	}

	CountingTabulon* list() { return assembly->list; }
	BWindow* Window() { return window->Window(); }

	// The window point of a point in a view.
	BPoint InWindow(BView* view, BPoint where)
	{
		Window()->Lock();
		BPoint point = Window()->ConvertFromScreen(view->ConvertToScreen(where));
		Window()->Unlock();
		return point;
	}

	BPoint CellPoint(int32 row)
	{
		Window()->Lock();
		BRect frame = list()->ItemFrame(row);
		Window()->Unlock();
		return InWindow(list(), BPoint(kNameWidth / 2, (frame.top + frame.bottom) / 2));
	}

	void MoveTo(BPoint where, uint32 buttons = 0)
	{
		kit_testing::InjectMouse(Window(), where, buttons);
		ASSERT_TRUE(window->Idle());
	}

	// A pulse at a time this long after now, as the timer would post it.
	void Pulse(bigtime_t after)
	{
		BMessage pulse(TBNToolTips::TBN_TOOL_TIP_PULSE);
		pulse.AddInt64("when", system_time() + after);
		Window()->PostMessage(&pulse, list());
		ASSERT_TRUE(window->Idle());
	}

	std::string Shown()
	{
		Window()->Lock();
		std::string text = list()->toolTips->ShownText();
		Window()->Unlock();
		return text;
	}

	// Dark pixels in the tool tip window: its text.
	int32 TipInk()
	{
		Window()->Lock();
		const BToolTipWindow* tip = list()->toolTips->TipWindow();
		Window()->Unlock();
		if (tip == NULL)
			return 0;
		BWindow* tipWindow = const_cast<BToolTipWindow*>(tip);
		EXPECT_TRUE(kit_testing::WaitForIdle(tipWindow));
		int32 width = 0;
		int32 height = 0;
		std::vector<uint32> pixels = kit_testing::Framebuffer(tipWindow, &width, &height);
		int32 ink = 0;
		for (uint32 pixel : pixels) {
			int brightness =
				((pixel >> 16) & 0xff) + ((pixel >> 8) & 0xff) + (pixel & 0xff);
			ink += brightness < 3 * 64 ? 1 : 0;
		}
		return ink;
	}

	std::unique_ptr<ListAssembly> assembly;
	std::vector<std::unique_ptr<TextRow>> rows;
	std::unique_ptr<ShownWindow> window;
};

TEST_F(ToolTipsTest, ACutCellShowsItsWholeTextAfterTheRest)
{
	MoveTo(CellPoint(0));
	// Too early: nothing yet.
	Pulse(0);
	EXPECT_EQ(Shown(), "");

	Pulse(TBNToolTips::kRestTime);

	EXPECT_EQ(Shown(), "A rather long name of a file");
	EXPECT_GT(TipInk(), 0);
}

// The tip's place is a point of the screen: a window away from the screen's corner
// puts it beside the pointer there, not at the pointer's place in the window.
TEST_F(ToolTipsTest, StandsBesideThePointerOnTheScreen)
{
	const BPoint windowPlace(100, 60);
	// How far right of and below the pointer the tip may begin: clear of the
	// pointer's arrow, yet beside it.
	const float reach = 32;
	const BPoint where = CellPoint(0);
	Window()->Lock();
	Window()->MoveTo(windowPlace);
	Window()->Unlock();
	MoveTo(where);
	Pulse(TBNToolTips::kRestTime);
	ASSERT_NE(Shown(), "");

	Window()->Lock();
	BWindow* tip = const_cast<BToolTipWindow*>(list()->toolTips->TipWindow());
	Window()->Unlock();
	ASSERT_NE(tip, nullptr);
	ASSERT_TRUE(tip->Lock());
	const BPoint offset = tip->Frame().LeftTop() - (windowPlace + where);
	tip->Unlock();
	EXPECT_GT(offset.x, 0);
	EXPECT_LE(offset.x, reach);
	EXPECT_GT(offset.y, 0);
	EXPECT_LE(offset.y, reach);
}

TEST_F(ToolTipsTest, ATextShownWholeGetsNone)
{
	MoveTo(CellPoint(1));
	Pulse(TBNToolTips::kRestTime);
	EXPECT_EQ(Shown(), "");
}

TEST_F(ToolTipsTest, GoesWhenThePointerMovesOffTheCell)
{
	MoveTo(CellPoint(0));
	Pulse(TBNToolTips::kRestTime);
	ASSERT_NE(Shown(), "");

	// Within the same cell it stays.
	MoveTo(CellPoint(0) + BPoint(3, 1));
	EXPECT_NE(Shown(), "");

	MoveTo(CellPoint(1));
	EXPECT_EQ(Shown(), "");
	Pulse(TBNToolTips::kRestTime);
	EXPECT_EQ(Shown(), "");
}

TEST_F(ToolTipsTest, GoesWhenAButtonIsPressedAndStaysAwayOverTheSameText)
{
	MoveTo(CellPoint(0));
	Pulse(TBNToolTips::kRestTime);
	ASSERT_NE(Shown(), "");

	MoveTo(CellPoint(0), B_PRIMARY_MOUSE_BUTTON);
	MoveTo(CellPoint(0));
	EXPECT_EQ(Shown(), "");
	Pulse(TBNToolTips::kRestTime);
	EXPECT_EQ(Shown(), "");
}

TEST_F(ToolTipsTest, GoesWhenTheListScrolls)
{
	MoveTo(CellPoint(0));
	Pulse(TBNToolTips::kRestTime);
	ASSERT_NE(Shown(), "");

	Window()->Lock();
	list()->ScrollTo(BPoint(0, 10));
	Window()->Unlock();

	EXPECT_EQ(Shown(), "");
}

// The user moves the window: the tip no longer stands by its text, and it stays
// away while the pointer goes on over that text, as a dismissed tip does.
TEST_F(ToolTipsTest, GoesWhenTheWindowMovesAndStaysAwayOverTheSameText)
{
	MoveTo(CellPoint(0));
	Pulse(TBNToolTips::kRestTime);
	ASSERT_NE(Shown(), "");

	kit_testing::InjectWindowMove(Window(), BPoint(120, 90));
	ASSERT_TRUE(window->Idle());
	EXPECT_EQ(Shown(), "");
	Window()->Lock();
	BWindow* tip = const_cast<BToolTipWindow*>(list()->toolTips->TipWindow());
	Window()->Unlock();
	ASSERT_NE(tip, nullptr);
	ASSERT_TRUE(kit_testing::WaitForIdle(tip));
	ASSERT_TRUE(tip->Lock());
	EXPECT_TRUE(tip->IsHidden());
	tip->Unlock();

	MoveTo(CellPoint(0) + BPoint(3, 1));
	Pulse(TBNToolTips::kRestTime);
	EXPECT_EQ(Shown(), "");
	ASSERT_TRUE(tip->Lock());
	EXPECT_TRUE(tip->IsHidden());
	tip->Unlock();

	// Off the text and back, the tip shows again after the rest.
	MoveTo(CellPoint(1));
	MoveTo(CellPoint(0));
	Pulse(TBNToolTips::kRestTime);
	EXPECT_NE(Shown(), "");
	ASSERT_TRUE(tip->Lock());
	EXPECT_FALSE(tip->IsHidden());
	tip->Unlock();
}

TEST_F(ToolTipsTest, ACutHeaderLabelShowsTheWholeLabel)
{
	Window()->Lock();
	BRect bounds = list()->labelView->Bounds();
	Window()->Unlock();
	BPoint label = InWindow(list()->labelView,
		BPoint(kNameWidth / 2, (bounds.top + bounds.bottom) / 2));
	MoveTo(label);
	Pulse(TBNToolTips::kRestTime);
	EXPECT_EQ(Shown(), "A long column label");

	// "Other" is shown whole.
	MoveTo(label + BPoint(100, 0));
	Pulse(TBNToolTips::kRestTime);
	EXPECT_EQ(Shown(), "");
}

TEST_F(ToolTipsTest, TheTimerShowsTheTipByItself)
{
	MoveTo(CellPoint(0));
	// The one wait of these tests: the real timer, past the rest time.
	bigtime_t deadline = system_time() + 20 * TBNToolTips::kRestTime;
	while (Shown().empty() && system_time() < deadline)
		snooze(TBNToolTips::kRestTime / 10);
	EXPECT_EQ(Shown(), "A rather long name of a file");
}

// The threads alive under a name: each found is renamed so that the next look
// finds another.
int32
CountThreadsNamed(const char* name)
{
	int32 count = 0;
	for (thread_id thread; (thread = find_thread(name)) >= B_OK; count++)
		rename_thread(thread, "counted tool tip timer");
	return count;
}

// A pointer that crosses cut texts one after another, faster than the rest time,
// starts a rest at each; the list times them all with its one timer, and the tip of
// the last rest still shows by itself.
TEST_F(ToolTipsTest, APointerCrossingManyCutTextsLeavesOneTimer)
{
	const int32 kCrossings = 100;
	BPoint cell = CellPoint(0);
	Window()->Lock();
	BRect bounds = list()->labelView->Bounds();
	Window()->Unlock();
	BPoint label = InWindow(list()->labelView,
		BPoint(kNameWidth / 2, (bounds.top + bounds.bottom) / 2));
	// The timers of lists gone before may still be ending: they count for nothing.
	CountThreadsNamed("tool tip timer");
	for (int32 i = 0; i < kCrossings; i++)
		MoveTo(i % 2 == 0 ? cell : label);
	EXPECT_LE(CountThreadsNamed("tool tip timer"), 1);

	bigtime_t deadline = system_time() + 20 * TBNToolTips::kRestTime;
	while (Shown().empty() && system_time() < deadline)
		snooze(TBNToolTips::kRestTime / 10);
	EXPECT_EQ(Shown(), "A long column label");
}

} // namespace
