// Tabulon, the header's state: what a program keeps between runs so that the user
// finds the columns as they were left.
//
//   SaveState     writes each column's identifier, width, visibility and display
//                 position, and the sort keys with their modes (TBNHeaderState.h).
//   RestoreState  matches the saved entries to the current columns by identifier
//                 and gathers what is valid into a TBNHeaderLayout; what does not
//                 match or is not valid is passed over.
//   ResetColumns  the layout the columns were made with.
//   ApplyHeaderLayout  changes widths, visibility, display order and keys at once,
//                 then lays the list out once, tells the rows, sorts once and
//                 repaints once.
#include "Tabulon.h"

#include <Message.h>

#include <math.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "TBNColumnLabelView.h"
#include "engines/TBNHeaderLayout.h"
#include "TBNHeaderState.h"

// A saved width beyond the widest a column can be is taken for a damaged state and
// passed over.
static const float kWidestRestoredColumn = kTBNMaxColumnWidth;

// The name a column is saved under: the program's identifier, or else its
// creation-order index in decimal.
static std::string
StateKey(const TBNColumn* column, int32 index)
{
	if (column->Identifier() != NULL)
		return column->Identifier();
	return std::to_string(index);
}

static TBNColumn*
ColumnIn(const BList& columns, int32 index)
{
	return static_cast<TBNColumn*>(columns.ItemAt(index));
}

static int32
CountValues(const BMessage* message, const char* name, type_code wanted)
{
	type_code type;
	int32 count;
	if (message->GetInfo(name, &type, &count) != B_OK || type != wanted)
		return 0;
	return count;
}

// Whether a display order keeps every column with TBN_STICK_FIRST before every one
// without it, and every one with TBN_STICK_LAST after every one without it.
static bool
KeepsStickyBlocks(const BList& columns, const std::vector<int32>& order)
{
	bool pastFirstBlock = false;
	bool inLastBlock = false;
	for (int32 index : order) {
		uint32 flags = ColumnIn(columns, index)->Flags();
		bool first = (flags & TBN_STICK_FIRST) != 0;
		bool last = (flags & TBN_STICK_LAST) != 0;
		if (first && pastFirstBlock)
			return false;
		if (!last && inLastBlock)
			return false;
		pastFirstBlock = pastFirstBlock || !first;
		inLastBlock = inLastBlock || last;
	}
	return true;
}

// The display order as creation-order indexes.
static std::vector<int32>
CurrentOrder(const BList& columns, const BList& displayOrder)
{
	std::vector<int32> order;
	for (int32 p = 0; p < displayOrder.CountItems(); p++)
		order.push_back(columns.IndexOf(displayOrder.ItemAtFast(p)));
	return order;
}

status_t
Tabulon::SaveState(BMessage* state) const
{
	CheckWindowLock(__FILE__, __LINE__);
	if (state == NULL)
		return B_BAD_VALUE;

	BMessage saved(TBN_HEADER_STATE);
	status_t status = saved.AddInt32(TBN_STATE_VERSION, TBN_HEADER_STATE_VERSION);
	int32 count = columns.CountItems();
	for (int32 i = 0; i < count && status == B_OK; i++) {
		TBNColumn* column = ColumnIn(columns, i);
		status = saved.AddString(TBN_STATE_COLUMN_ID, StateKey(column, i).c_str());
		if (status == B_OK)
			status = saved.AddFloat(TBN_STATE_COLUMN_WIDTH, column->Width());
		if (status == B_OK)
			status = saved.AddBool(TBN_STATE_COLUMN_SHOWN, column->IsShown());
		if (status == B_OK) {
			status =
				saved.AddInt32(TBN_STATE_COLUMN_POSITION, displayOrder.IndexOf(column));
		}
	}
	for (int32 k = 0; k < sortKeys.CountItems() && status == B_OK; k++) {
		TBNColumn* key = static_cast<TBNColumn*>(sortKeys.ItemAtFast(k));
		status = saved.AddString(TBN_STATE_KEY_ID,
			StateKey(key, columns.IndexOf(key)).c_str());
		if (status == B_OK)
			status = saved.AddInt32(TBN_STATE_KEY_MODE, key->SortMode());
	}
	if (status != B_OK)
		return status;
	*state = saved;
	return B_OK;
}

status_t
Tabulon::RestoreState(const BMessage* state)
{
	CheckWindowLock(__FILE__, __LINE__);
	if (state == NULL || state->what != TBN_HEADER_STATE)
		return B_BAD_VALUE;
	int32 version;
	if (state->FindInt32(TBN_STATE_VERSION, &version) != B_OK)
		return B_BAD_VALUE;
	if (version > TBN_HEADER_STATE_VERSION)
		return B_UNSUPPORTED;
	if (version != TBN_HEADER_STATE_VERSION)
		return B_BAD_VALUE;

	// The current columns by name; a name two columns share finds neither (-1).
	int32 count = columns.CountItems();
	std::unordered_map<std::string, int32> byName;
	for (int32 i = 0; i < count; i++) {
		auto entry = byName.emplace(StateKey(ColumnIn(columns, i), i), i);
		if (!entry.second)
			entry.first->second = -1;
	}

	int32 saved = CountValues(state, TBN_STATE_COLUMN_ID, B_STRING_TYPE);
	std::vector<std::string> names(saved);
	std::unordered_map<std::string, int32> timesSaved;
	for (int32 e = 0; e < saved; e++) {
		const char* name = "";
		state->FindString(TBN_STATE_COLUMN_ID, e, &name);
		names[e] = name;
		timesSaved[names[e]]++;
	}

	TBNHeaderLayout layout;
	layout.widths.assign(count, 0);
	layout.hasWidth.assign(count, false);
	layout.shown.assign(count, false);
	layout.hasShown.assign(count, false);
	// The saved positions must be a permutation of the saved entries, whichever of
	// them still match, or the order is not used at all.
	bool orderValid = true;
	std::vector<bool> positionTaken(saved, false);
	std::vector<std::pair<int32, int32>> placed; // saved position, column
	std::vector<bool> matched(count, false);
	for (int32 e = 0; e < saved; e++) {
		int32 position;
		bool hasPosition =
			state->FindInt32(TBN_STATE_COLUMN_POSITION, e, &position) == B_OK;
		if (!hasPosition || position < 0 || position >= saved
			|| positionTaken[position]) {
			orderValid = false;
		} else
			positionTaken[position] = true;

		auto found = byName.find(names[e]);
		if (timesSaved[names[e]] != 1 || found == byName.end() || found->second < 0)
			continue;
		int32 i = found->second;
		matched[i] = true;

		float width;
		if (state->FindFloat(TBN_STATE_COLUMN_WIDTH, e, &width) == B_OK && isfinite(width)
			&& width <= kWidestRestoredColumn) {
			layout.widths[i] = width;
			layout.hasWidth[i] = true;
		}
		bool shown;
		if (state->FindBool(TBN_STATE_COLUMN_SHOWN, e, &shown) == B_OK) {
			layout.shown[i] = shown;
			layout.hasShown[i] = true;
		}
		if (hasPosition)
			placed.push_back(std::make_pair(position, i));
	}

	// The columns found take the display places that they hold now, in their saved
	// order; the columns the state does not know keep their places.
	std::vector<int32> current = CurrentOrder(columns, displayOrder);
	if (orderValid && !placed.empty()) {
		std::sort(placed.begin(), placed.end());
		std::vector<int32> order = current;
		size_t next = 0;
		for (int32& index : order) {
			if (matched[index])
				index = placed[next++].second;
		}
		if (KeepsStickyBlocks(columns, order) || !KeepsStickyBlocks(columns, current))
			layout.order = order;
	}

	// Keys: sortable columns in a sorting mode, each once (the first entry wins).
	layout.setsKeys = true;
	std::vector<bool> isKey(count, false);
	int32 keys = CountValues(state, TBN_STATE_KEY_ID, B_STRING_TYPE);
	for (int32 k = 0; k < keys; k++) {
		const char* name;
		int32 mode;
		if (state->FindString(TBN_STATE_KEY_ID, k, &name) != B_OK
			|| state->FindInt32(TBN_STATE_KEY_MODE, k, &mode) != B_OK
			|| (mode != TBN_SORT_ASCENDING && mode != TBN_SORT_DESCENDING)) {
			continue;
		}
		auto found = byName.find(name);
		if (found == byName.end() || found->second < 0 || isKey[found->second])
			continue;
		int32 i = found->second;
		if ((ColumnIn(columns, i)->Flags() & TBN_SORTABLE) == 0)
			continue;
		isKey[i] = true;
		layout.keys.push_back(std::make_pair(i, static_cast<TBNSortMode>(mode)));
	}

	ApplyHeaderLayout(layout);
	return B_OK;
}

void
Tabulon::ResetColumns()
{
	CheckWindowLock(__FILE__, __LINE__);
	int32 count = columns.CountItems();
	TBNHeaderLayout layout;
	for (int32 i = 0; i < count; i++) {
		TBNColumn* column = ColumnIn(columns, i);
		layout.widths.push_back(column->createdWidth);
		layout.hasWidth.push_back(true);
		layout.shown.push_back(column->createdShown);
		layout.hasShown.push_back(true);
		layout.order.push_back(i);
	}
	if (!KeepsStickyBlocks(columns, layout.order)
		&& KeepsStickyBlocks(columns, CurrentOrder(columns, displayOrder))) {
		layout.order.clear();
	}
	ApplyHeaderLayout(layout);
}

void
Tabulon::ApplyHeaderLayout(const TBNHeaderLayout& layout)
{
	int32 count = columns.CountItems();
	bool setsColumns = (int32)layout.widths.size() == count;

	// Visibility is taken only when it leaves a column shown, so that the header
	// keeps something to show and to act on.
	bool anyShown = false;
	for (int32 i = 0; i < count; i++) {
		TBNColumn* column = ColumnIn(columns, i);
		anyShown = anyShown
			|| (setsColumns && layout.hasShown[i] ? layout.shown[i] : column->IsShown());
	}

	std::vector<TBNColumn*> resized;
	bool changed = false;
	for (int32 i = 0; i < count && setsColumns; i++) {
		TBNColumn* column = ColumnIn(columns, i);
		if (layout.hasWidth[i]) {
			float width = std::max(layout.widths[i], column->minWidth);
			if (width != column->width) {
				column->width = width;
				if ((column->flags & TBN_CLIP_LABEL) != 0)
					column->TruncateText(width);
				resized.push_back(column);
			}
		}
		if (anyShown && layout.hasShown[i] && layout.shown[i] != column->IsShown()) {
			column->flags ^= TBN_CONCEALED;
			changed = true;
		}
	}
	expanderColumn = -1;
	for (int32 i = 0; i < count; i++) {
		TBNColumn* column = ColumnIn(columns, i);
		if ((column->flags & TBN_EXPANDER_COLUMN) != 0 && column->IsShown())
			expanderColumn = i;
	}

	bool reordered = false;
	if ((int32)layout.order.size() == count) {
		for (int32 p = 0; p < count; p++) {
			void* column = columns.ItemAt(layout.order[p]);
			if (displayOrder.ItemAt(p) != column) {
				displayOrder.ReplaceItem(p, column);
				reordered = true;
			}
		}
	}

	bool resorted = false;
	if (layout.setsKeys) {
		bool same = (int32)layout.keys.size() == sortKeys.CountItems();
		for (size_t k = 0; same && k < layout.keys.size(); k++) {
			TBNColumn* key = ColumnIn(columns, layout.keys[k].first);
			same = sortKeys.ItemAt(k) == key && key->sortMode == layout.keys[k].second;
		}
		if (!same) {
			sortKeys.MakeEmpty();
			for (const auto& key : layout.keys) {
				TBNColumn* column = ColumnIn(columns, key.first);
				column->sortMode = key.second;
				sortKeys.AddItem(column);
			}
			resorted = true;
		}
	}

	if (resized.empty() && !changed && !reordered && !resorted)
		return;

	if (labelView != NULL)
		labelView->AbandonPress();
	if (!LayOutColumns(true))
		return;

	// The hooks may change the list or delete it; each column is looked up again
	// before it is reported.
	TBNLife::Watch alive(life);
	for (TBNColumn* column : resized) {
		int32 index = columns.IndexOf(column);
		if (index >= 0)
			ColumnWidthChanged(index, column->width);
		if (!alive.Holds())
			return;
	}
	if (reordered) {
		std::vector<int32> order = CurrentOrder(columns, displayOrder);
		DisplayOrderChanged(order.data());
		if (!alive.Holds())
			return;
	}
	if (resorted)
		SortRows();

	if (labelView != NULL)
		labelView->Invalidate();
	Invalidate();
	if (resorted)
		SortingChanged();
}
