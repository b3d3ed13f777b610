// The one hook spy of the component's tests: a list that records the hooks and the
// requests it gets (the columns' and the header's calls into it) and runs a test's
// own action after a hook, which may change the list.
#ifndef HOOK_SPY_LIST_H
#define HOOK_SPY_LIST_H

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BetterScrollView.h"
#include "TBNColumn.h"
#include "Tabulon.h"

class HookSpyList : public Tabulon {
public:
	// The scroll bars and the corner piece are all shown or all left out.
	HookSpyList(BRect frame, BetterScrollView** container, bool hierarchical,
		bool scrollBars, border_style border, const BFont* font)
		: Tabulon(frame, container, "list", B_FOLLOW_ALL, B_WILL_DRAW | B_FRAME_EVENTS,
			B_SINGLE_SELECTION_LIST, hierarchical, scrollBars, scrollBars, scrollBars,
			border, font)
	{
	}

	virtual void SetSortKey(int32 columnIndex)
	{
		calls.push_back("SetSortKey " + std::to_string(columnIndex));
		Tabulon::SetSortKey(columnIndex);
	}

	virtual void AddSortKey(int32 columnIndex)
	{
		calls.push_back("AddSortKey " + std::to_string(columnIndex));
		Tabulon::AddSortKey(columnIndex);
	}

	virtual void SetSortMode(int32 columnIndex, TBNSortMode mode)
	{
		calls.push_back("SetSortMode " + std::to_string(columnIndex) + " "
			+ std::to_string((int)mode));
		sortModeRequests.push_back(std::make_pair(columnIndex, mode));
		Tabulon::SetSortMode(columnIndex, mode);
	}

	virtual bool RemoveColumn(TBNColumn* column)
	{
		removed.push_back(column);
		return Tabulon::RemoveColumn(column);
	}

	virtual void DisplayOrderChanged(const int32* order)
	{
		std::vector<int32> copy(order, order + CountColumns());
		orders.push_back(copy);
		Tabulon::DisplayOrderChanged(order);
		if (onOrderChanged)
			onOrderChanged(order);
	}

	virtual void ColumnWidthChanged(int32 columnIndex, float newWidth)
	{
		widthChanges.push_back(std::make_pair(columnIndex, newWidth));
		Tabulon::ColumnWidthChanged(columnIndex, newWidth);
		if (onWidthChanged)
			onWidthChanged(columnIndex, newWidth);
	}

	virtual void SelectionChanged()
	{
		Tabulon::SelectionChanged();
		if (onSelectionChanged)
			onSelectionChanged();
	}

	virtual void ScrollTo(BPoint where)
	{
		Tabulon::ScrollTo(where);
		if (onScrollTo)
			onScrollTo();
	}
	using BView::ScrollTo;

	// What a test's hooks do after the list's own (they may change the list).
	std::function<void()> onSelectionChanged;
	std::function<void()> onScrollTo;
	std::function<void(const int32* order)> onOrderChanged;
	std::function<void(int32 columnIndex, float newWidth)> onWidthChanged;

	// The calls into sorting, in order, as "SetSortKey 2" and the like.
	std::vector<std::string> calls;
	// The same requests of a sort mode, as (column, mode).
	std::vector<std::pair<int32, TBNSortMode>> sortModeRequests;
	// Every order passed to DisplayOrderChanged.
	std::vector<std::vector<int32>> orders;
	// Every width change reported, as (column, width).
	std::vector<std::pair<int32, float>> widthChanges;
	// The columns asked to be removed, in order.
	std::vector<TBNColumn*> removed;
};

#endif
