// A Tabulon in a window with the demonstration's four columns, and a row class that
// paints every cell in a colour of its column and logs what it is asked to draw.
#ifndef ROWS_LIST_FIXTURE_H
#define ROWS_LIST_FIXTURE_H

#include "BetterScrollView.h"
#include "RowsFixtures.h"
#include "TBNColumn.h"
#include "TBNListItem.h"
#include "HookSpyList.h"
#include "Tabulon.h"

#include <Font.h>

#include <mutex>
#include <vector>

namespace rows_testing {

// One DrawItemColumn call.
struct CellCall {
	int32 columnIndex;
	BRect cell;
	bool complete;
};

// The colour a PaintRow gives each column's cells (index -1: right of the columns).
inline rgb_color
CellColour(int32 columnIndex)
{
	switch (columnIndex) {
		case 0:
			return make_color(200, 230, 200);
		case 1:
			return make_color(180, 180, 250);
		case 2:
			return make_color(250, 200, 200);
		case 3:
			return make_color(200, 250, 250);
		default:
			return make_color(250, 250, 200);
	}
}

// Paints each cell in its column's colour. With `striped`, the Description cell
// gets a pattern that changes with x, so that moved pixels can be told apart.
class PaintRow : public TBNListItem {
public:
	PaintRow(uint32 level, bool superitem, bool expanded, float minHeight)
		: TBNListItem(level, superitem, expanded, minHeight),
		  striped(false),
		  tint(0)
	{
	}

	virtual void DrawItemColumn(BView* owner, BRect cell, int32 columnIndex,
		bool complete)
	{
		{
			std::lock_guard<std::mutex> hold(lock);
			calls.push_back(CellCall {columnIndex, cell, complete});
		}
		rgb_color colour = CellColour(columnIndex);
		colour.red -= tint;
		if (!striped || columnIndex != 3) {
			owner->SetHighColor(colour);
			owner->FillRect(cell);
			return;
		}
		for (float x = cell.left; x <= cell.right; x++) {
			int32 step = (int32)(x - cell.left) % 7;
			owner->SetHighColor(make_color(colour.red - step * 20, colour.green,
				colour.blue - step * 10));
			owner->FillRect(BRect(x, cell.top, x, cell.bottom));
		}
	}

	std::vector<CellCall> Calls()
	{
		std::lock_guard<std::mutex> hold(lock);
		return calls;
	}

	void ClearCalls()
	{
		std::lock_guard<std::mutex> hold(lock);
		calls.clear();
	}

	bool striped;
	uint8 tint; // taken off the red of every cell, to tell a redraw

private:
	std::mutex lock;
	std::vector<CellCall> calls;
};

// The demonstration's columns in a list in a window: the expander column (0 to
// 20), the icon column (21 to 41, passing the indentation on), "Name" (42 to 150)
// and "Description" (151 to 271). The fixed font is 8 pixels high, so rows take
// their minimum heights.
class ListRig {
public:
	explicit ListRig(float width = 400, bool withColumns = true)
		: font(6, 2, 0),
		  test(BRect(0, 0, width - 1, 199))
	{
		BFont headerFont(be_plain_font);
		BetterScrollView* container = NULL;
		list = new HookSpyList(BRect(0, 0, width - 1, 199), &container, true, false,
			B_NO_BORDER, &headerFont);
		this->container = container;
		test.Window()->AddChild(container);
		if (withColumns) {
			expander = new TBNColumn(NULL, 0, TBN_EXPANDER_COLUMN, 0);
			icon = new TBNColumn(NULL, 20, TBN_PASS_INDENT | TBN_FIXED_WIDTH, 20);
			name = new TBNColumn("Name", 108,
				TBN_SORTABLE | TBN_CLIP_LABEL | TBN_REPORT_WIDTH, 30);
			description = new TBNColumn("Description", 120,
				TBN_SORTABLE | TBN_CLIP_LABEL | TBN_REPORT_WIDTH, 30);
			list->AddColumn(expander);
			list->AddColumn(icon);
			list->AddColumn(name);
			list->AddColumn(description);
		}
	}

	~ListRig()
	{
		if (shown)
			test.Window()->Lock();
		for (PaintRow* row : rows)
			list->RemoveItem(row);
		if (shown)
			test.Window()->Unlock();
		for (PaintRow* row : rows)
			delete row;
	}

	PaintRow* AddRow(uint32 level, bool superitem, bool expanded, float minHeight)
	{
		PaintRow* row = new PaintRow(level, superitem, expanded, minHeight);
		rows.push_back(row);
		list->AddItem(row);
		return row;
	}

	void Show()
	{
		test.Show();
		shown = true;
	}

	FixedPlainFont font;
	ShownWindow test;
	HookSpyList* list;
	BetterScrollView* container;
	TBNColumn* expander = NULL;
	TBNColumn* icon = NULL;
	TBNColumn* name = NULL;
	TBNColumn* description = NULL;
	std::vector<PaintRow*> rows;
	bool shown = false;
};

} // namespace rows_testing

#endif
