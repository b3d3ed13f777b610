// Shared pieces of the header tests: a list that records the calls the header makes
// into it, a row that draws one text per cell in its column's colour, and a fixture
// that shows a list in a real window on the headless display, with the header's
// geometry, input injection and the watcher messages at hand.
#ifndef HEADER_TEST_SUPPORT_H
#define HEADER_TEST_SUPPORT_H

#include "BetterScrollView.h"
#include "MouseWatcher.h"
#include "ShownWindow.h"
#include "TBNColumn.h"
#include "TBNColumnLabelView.h"
#include "TBNListItem.h"
#include "HookSpyList.h"
#include "Tabulon.h"
#include "TestHarness.h"

#include <Font.h>
#include <InterfaceDefs.h>
#include <KitTesting.h>
#include <Message.h>
#include <OS.h>
#include <View.h>
#include <Window.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace header_test {

using namespace harness;

// The fixed font of the tests: each character a solid block of kAdvance pixels,
// kAscent above the baseline. The header is then ceil(8) + ceil(2) + 4 = 14 tall.
const float kAscent = 8.0f;
const float kDescent = 2.0f;
const float kAdvance = 6.0f;

const rgb_color kHighlight = {255, 255, 255, 255};
const rgb_color kShadow = {152, 152, 152, 255};
const rgb_color kBlue = {0, 0, 229, 255};
const rgb_color kBlack = {0, 0, 0, 255};
const rgb_color kGrey = {216, 216, 216, 255};

// The colour a row draws the text of a column in: one per creation-order index, so
// a pixel tells which column's cell lies there.
inline rgb_color
ColumnColour(int32 columnIndex)
{
	static const rgb_color colours[] = {{200, 0, 0, 255}, {0, 150, 0, 255},
		{150, 0, 150, 255}, {0, 120, 200, 255}, {200, 120, 0, 255}, {90, 90, 0, 255}};
	const int32 count = sizeof(colours) / sizeof(colours[0]);
	if (columnIndex < 0 || columnIndex >= count) {
		rgb_color none = {255, 255, 255, 255};
		return none;
	}
	return colours[columnIndex];
}

// A row with one text per column (by creation-order index), drawn at the cell's
// left edge plus kTextInset on the row's baseline.
class TextRow : public TBNListItem {
public:
	static constexpr float kTextInset = 2.0f;

	explicit TextRow(const std::vector<std::string>& texts)
		: TBNListItem(0, false, true, 0),
		  texts(texts)
	{
	}

	virtual void DrawItemColumn(BView* owner, BRect cellRect, int32 columnIndex,
		bool complete)
	{
		(void)complete;
		owner->SetHighColor(255, 255, 255);
		owner->FillRect(cellRect);
		if (columnIndex < 0 || columnIndex >= (int32)texts.size())
			return;
		owner->SetHighColor(ColumnColour(columnIndex));
		owner->DrawString(texts[columnIndex].c_str(),
			BPoint(cellRect.left + kTextInset, cellRect.top + kAscent));
	}

	// Its text's width in the plain font and the inset before it.
	virtual float ColumnContentWidth(int32 columnIndex, Tabulon*)
	{
		if (columnIndex < 0 || columnIndex >= (int32)texts.size())
			return 0;
		return be_plain_font->StringWidth(texts[columnIndex].c_str()) + kTextInset;
	}

	std::vector<std::string> texts;
};

struct ColumnSpec {
	const char* label;
	float width;
	uint32 flags;
};

// Makes the columns and adds them to the list in the given order.
inline std::vector<TBNColumn*>
AddColumns(Tabulon* list, const std::vector<ColumnSpec>& entries)
{
	std::vector<TBNColumn*> made;
	for (const ColumnSpec& entry : entries) {
		TBNColumn* column = new TBNColumn(entry.label, entry.width, entry.flags, 4.0f);
		EXPECT_TRUE(list->AddColumn(column));
		made.push_back(column);
	}
	return made;
}

// The columns of the display order as creation-order indexes.
inline std::vector<int32>
DisplayIndexes(Tabulon* list)
{
	std::vector<int32> order;
	for (int32 i = 0; i < list->displayOrder.CountItems(); i++)
		order.push_back(list->columns.IndexOf(list->displayOrder.ItemAt(i)));
	return order;
}

// Waits until no watcher thread is left, so that no test leaves one behind.
inline void
WaitForWatchers()
{
	for (;;) {
		thread_id thread = find_thread("MouseWatcher");
		if (thread < B_OK)
			return;
		status_t result;
		wait_for_thread(thread, &result);
	}
}

inline BMessage
WatcherMessage(uint32 what, BPoint where, int32 buttons, int32 modifiers = 0)
{
	BMessage message(what);
	message.AddPoint("where", where);
	message.AddInt32("buttons", buttons);
	message.AddInt32("modifiers", modifiers);
	return message;
}

// A list with columns in a shown window. Coordinates handed to the helpers are the
// header's own; the header is not scrolled, so they equal the columns' beginX and
// endX.
class HeaderWindowTest : public ::testing::Test {
protected:
	static constexpr float kWindowWidth = 400;
	static constexpr float kWindowHeight = 200;

	virtual void SetUp()
	{
		kit_testing::InstallFixedPlainFont(kAscent, kDescent, 0, kAdvance);
		kit_testing::SetModifiers(0);
	}

	virtual void TearDown()
	{
		CloseWindow();
		kit_testing::SetInvalidateObserver(NULL);
		kit_testing::SetModifiers(0);
		kit_testing::RestorePlainFont();
	}

	// Lets go of the pointer so that a watcher still running ends, waits for it,
	// and closes the window; a test may then build another.
	void CloseWindow()
	{
		if (window != NULL) {
			kit_testing::InjectMouse(window, BPoint(0, 0), 0);
			WaitForWatchers();
			QuitWindow();
			list = NULL;
			header = NULL;
			columns.clear();
		}
		WaitForWatchers();
		// The rows are the caller's: the list never deletes them.
		for (TextRow* row : textRows)
			delete row;
		textRows.clear();
	}

	// Builds the window, the list with these columns and rows, and shows it.
	void Build(const std::vector<ColumnSpec>& entries,
		const std::vector<std::vector<std::string>>& rows = {}, bool hierarchical = false,
		float width = kWindowWidth)
	{
		shown.reset(new ShownWindow(BRect(0, 0, width - 1, kWindowHeight - 1)));
		window = shown->Window();
		BetterScrollView* container = NULL;
		list = new HookSpyList(BRect(0, 0, width - 1 - B_V_SCROLL_BAR_WIDTH - 2,
								   kWindowHeight - 1 - B_H_SCROLL_BAR_HEIGHT - 2),
			&container, hierarchical, true, B_FANCY_BORDER, be_plain_font);
		header = list->labelView;
		columns = AddColumns(list, entries);
		for (const std::vector<std::string>& texts : rows) {
			TextRow* row = new TextRow(texts);
			textRows.push_back(row);
			list->AddItem(row);
		}
		window->AddChild(container);
		ASSERT_TRUE(shown->Show());
	}

	// Quits the window at once, whatever the pointer is doing.
	void QuitWindow()
	{
		shown.reset();
		window = NULL;
	}

	void Idle() { ASSERT_TRUE(kit_testing::WaitForIdle(window)); }

	BPoint ToWindow(BView* view, BPoint where)
	{
		window->Lock();
		BPoint point = view->ConvertToWindow(where);
		window->Unlock();
		return point;
	}

	// The real event path: the pointer goes down, moves or comes up at a point of
	// the header.
	void Mouse(float x, uint32 buttons, float y = 5)
	{
		kit_testing::InjectMouse(window, ToWindow(header, BPoint(x, y)), buttons);
		Idle();
	}

	// A watcher message built here and delivered through the window.
	void Post(uint32 what, float x, int32 buttons, int32 modifiers = 0, float y = 5)
	{
		BMessage message = WatcherMessage(what, BPoint(x, y), buttons, modifiers);
		ASSERT_EQ(B_OK, window->PostMessage(&message, header));
		Idle();
	}

	void PostMessage(BMessage* message)
	{
		ASSERT_EQ(B_OK, window->PostMessage(message, header));
		Idle();
	}

	// Waits until the condition holds, checking it under the window's lock each
	// time the window is idle.
	template <typename Condition>
	bool WaitUntil(Condition condition, int32 attempts = kPollAttempts)
	{
		for (int32 attempt = 0; attempt < attempts; attempt++) {
			if (!kit_testing::WaitForIdle(window))
				return false;
			window->Lock();
			bool done = condition();
			window->Unlock();
			if (done)
				return true;
			snooze(kPollInterval);
		}
		return false;
	}

	// The watcher's first sample only sets what later ones are compared with, so a
	// pointer change made before it would never be reported. After a press at x
	// this nudges the pointer down inside the strip until the header has handled a
	// move: vertical motion neither resizes nor leaves the two-pixel band.
	void PrimeWatcher(float x)
	{
		for (int32 nudge = 1;; nudge++) {
			ASSERT_LT(nudge, kMostNudges);
			float y = 5 + nudge % kNudgeRows;
			Mouse(x, B_PRIMARY_MOUSE_BUTTON, y);
			if (WaitUntil([&] { return header->lastMousePos.y == y; }, kNudgeAttempts))
				return;
		}
	}

	static constexpr int32 kPollAttempts = 500;
	static constexpr bigtime_t kPollInterval = 10000;
	// A nudge waits for a couple of the watcher's samples before the next one.
	static constexpr int32 kNudgeAttempts = 12;
	static constexpr int32 kNudgeRows = 8;
	static constexpr int32 kMostNudges = 100;

	// The pixel on screen at a point of a view, once pending drawing is done.
	rgb_color PixelIn(BView* view, float x, float y)
	{
		Idle();
		window->Lock();
		rgb_color colour = harness::PixelIn(view, BPoint(x, y));
		window->Unlock();
		return colour;
	}

	rgb_color HeaderPixel(float x, float y) { return PixelIn(header, x, y); }

	// The first place where the header's pixels now differ from what a repaint
	// of the whole header draws, as "(x, y)"; empty when they are the same.
	std::string DifferenceFromAWholeRepaint()
	{
		std::vector<rgb_color> before = HeaderPixels();
		window->Lock();
		header->Invalidate();
		window->Unlock();
		std::vector<rgb_color> after = HeaderPixels();
		window->Lock();
		const BRect bounds = header->Bounds();
		window->Unlock();
		const int32 width = int32(bounds.Width()) + 1;
		for (size_t i = 0; i < before.size(); i++) {
			if (!SameColor(before[i], after[i])) {
				return "(" + std::to_string(int32(bounds.left) + int32(i) % width) + ", "
					+ std::to_string(int32(bounds.top) + int32(i) / width) + ")";
			}
		}
		return "";
	}

	std::vector<rgb_color> HeaderPixels()
	{
		Idle();
		window->Lock();
		const BRect bounds = header->Bounds();
		std::vector<rgb_color> pixels;
		for (float y = bounds.top; y <= bounds.bottom; y++) {
			for (float x = bounds.left; x <= bounds.right; x++)
				pixels.push_back(harness::PixelIn(header, BPoint(x, y)));
		}
		window->Unlock();
		return pixels;
	}
	rgb_color ListPixel(float x, float y) { return PixelIn(list, x, y); }

	// Reads members of the header under the window's lock.
	template <typename T> T Read(T TBNColumnLabelView::*member)
	{
		window->Lock();
		T value = header->*member;
		window->Unlock();
		return value;
	}

	std::vector<std::string> Calls()
	{
		window->Lock();
		std::vector<std::string> calls = list->calls;
		window->Unlock();
		return calls;
	}

	std::vector<int32> Order()
	{
		window->Lock();
		std::vector<int32> order = DisplayIndexes(list);
		window->Unlock();
		return order;
	}

	std::unique_ptr<ShownWindow> shown;
	BWindow* window = NULL;
	HookSpyList* list = NULL;
	TBNColumnLabelView* header = NULL;
	std::vector<TBNColumn*> columns;
	std::vector<TextRow*> textRows;
};

} // namespace header_test

#endif
