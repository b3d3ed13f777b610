// Tabulon, the outline: `fullList` holds every item of a hierarchical list in outline
// order (each super-item directly followed by everything nested under it), and the
// rows of the BListView base, the visible rows, are exactly the items whose
// super-item is a visible, expanded row, in the same order.
//
// Every insertion ends in InsertItem, which finds the super-item (an append asks
// the path down to the last item, TBNOutlineIndex; any other insertion scans back for a
// lower level), decides whether the item is visible, and places it among the rows
// by a binary search over their full-list indexes. Items that come to lie nested
// under the new one take their visibility from it in the same change of the rows.
// Removal takes a run together with everything nested under it out of both lists.
// Expand and Collapse (and ExpandAll, CollapseAll for a whole subtree) change the
// block of nested rows below the item's row in one ReplaceRows and redraw its
// arrow at once. A flat list passes every item operation straight to BListView
// and leaves `fullList` empty.
//
// Where each item stands in the full list is kept by TBNOutlineIndex
// (engines/TBNOutlineIndex.h), through which every change of the full list goes.
#include "Tabulon.h"

#include <Message.h>
#include <View.h>
#include <Window.h>

#include <algorithm>
#include <atomic>

#include "NoRectangle.h"
#include "PrefilledBitmap.h"
#include "TBNListItem.h"
#include "TBNEditSession.h"
#include "TBNToolTips.h"
#include "engines/TBNTurnAnswers.h"
#include "engines/TabulonEngines.h"

// #pragma mark - helpers

// The full-list index of the item at a visible row index, -1 when there is none.
int32
Tabulon::FullIndexOfRow(int32 rowIndex) const
{
	return engines->outline.IndexOf(static_cast<TBNListItem*>(ItemAt(rowIndex)));
}

// The number of visible rows whose full-list index is below fullIndex: the rows
// stand in full-list order, so a binary search over them finds it.
// COST: O(log rows) full-list look-ups.
int32
Tabulon::RowsBefore(int32 fullIndex) const
{
	int32 low = 0;
	int32 high = CountItems();
	while (low < high) {
		int32 middle = low + (high - low) / 2;
		if (FullIndexOfRow(middle) < fullIndex)
			low = middle + 1;
		else
			high = middle;
	}
	return low;
}

// Repaints the expander cell of a visible row and its arrow at once, outside the
// update pass, so that the arrow turns as soon as the row is expanded or collapsed.
void
Tabulon::RedrawExpander(TBNListItem* item, const PrefilledBitmap* arrow)
{
	// A row that was never laid out has no cell to repaint; the update pass draws
	// it in full.
	if (item->expanderColumnRect == kNoRectangle)
		return;
	item->DrawItemColumn(this, item->expanderColumnRect, expanderColumn, true);

	// A row too deep for its arrow has no arrow to redraw.
	BRect button = item->expanderButtonRect;
	if (button == kNoRectangle)
		return;
	TBNListItem::DrawArrow(this, arrow, button);
}

// #pragma mark - insertion

bool
Tabulon::AddItemPrivate(TBNListItem* item, int32 index)
{
	CheckWindowLock(__FILE__, __LINE__);
	return InsertItem(item, index);
}

// COST: grows with the items that come to lie under the new one, and a scan back to
// the super-item for an insertion that is not an append.
bool
Tabulon::InsertRow(TBNListItem* item, int32 index)
{
	if (item == NULL)
		return false;
	if (!hierarchical)
		return BListView::AddItem(item, index);

	int32 count = fullList.CountItems();
	if (index < 0 || index > count)
		return false;

	// The super-item is the nearest earlier item of a lower level.
	uint32 level = item->outlineLevel;
	bool appended = index == count;
	TBNListItem* superitem = NULL;
	if (appended)
		superitem = engines->outline.AppendedSuperitem(level);
	else if (level > 0) {
		for (int32 i = index - 1; i >= 0; i--) {
			TBNListItem* candidate = FullItem(fullList, i);
			if (candidate->outlineLevel < level) {
				superitem = candidate;
				break;
			}
		}
	}
	bool visible = superitem == NULL || (superitem->IsExpanded() && HasItem(superitem));
	// The new row goes after the visible rows of the items before it; they are
	// counted while the full-list indexes are still exact.
	int32 row = -1;
	if (visible)
		row = appended ? CountItems() : RowsBefore(index);

	if (!engines->outline.Insert(item, index))
		return false;

	// Items after the new one that are nested deeper come to lie under it: their
	// rows now show exactly when it is visible and expanded. Their visible rows
	// stand together right after the new item's place.
	int32 adoptedEnd = index + 1;
	while (adoptedEnd <= count && FullItem(fullList, adoptedEnd)->outlineLevel > level)
		adoptedEnd++;
	int32 shownBefore = 0;
	int32 firstShown = -1;
	for (int32 i = index + 1; i < adoptedEnd; i++) {
		TBNListItem* adopted = FullItem(fullList, i);
		if (HasItem(adopted)) {
			if (firstShown < 0)
				firstShown = IndexOf(adopted);
			shownBefore++;
		}
	}
	if (!visible) {
		if (shownBefore > 0)
			ReplaceRows(firstShown, shownBefore, NULL, 0);
		return true;
	}

	// An item with nothing nested under it (every append) is its only row, and
	// goes in without a list of rows being made.
	BListItem* single = item;
	BListItem* const* rows = &single;
	int32 rowCount = 1;
	std::vector<BListItem*> nested;
	if (adoptedEnd > index + 1 && item->IsExpanded()) {
		nested.push_back(item);
		engines->outline.ShownUnder(index, &nested);
		rows = nested.data();
		rowCount = (int32)nested.size();
	}
	if (!ReplaceRows(row, shownBefore, rows, rowCount)) {
		engines->outline.Take(index, 1);
		return false;
	}
	return true;
}

bool
Tabulon::AddItem(BListItem* item)
{
	TBNListItem* row = dynamic_cast<TBNListItem*>(item);
	if (row == NULL)
		return false;
	return AddItemPrivate(row, hierarchical ? fullList.CountItems() : CountItems());
}

bool
Tabulon::AddItem(BListItem* item, int32 index)
{
	TBNListItem* row = dynamic_cast<TBNListItem*>(item);
	if (row == NULL)
		return false;
	return AddItemPrivate(row, index);
}

// COST: per row added, and for a flat list one change of the rows.
bool
Tabulon::AddListPrivate(BList* list, int32 index)
{
	CheckWindowLock(__FILE__, __LINE__);
	if (list == NULL)
		return false;

	// A list with anything but rows in it is refused before anything is inserted.
	int32 count = list->CountItems();
	for (int32 i = 0; i < count; i++) {
		BListItem* entry = static_cast<BListItem*>(list->ItemAtFast(i));
		if (dynamic_cast<TBNListItem*>(entry) == NULL)
			return false;
	}

	// The rows of a flat list go in as one block, with one repaint and one fix of
	// the scroll bar; when the block is refused, one row at a time shows which
	// rows go in before the first that cannot.
	if (!hierarchical && count > 0) {
		std::vector<BListItem*> rows(count);
		for (int32 i = 0; i < count; i++)
			rows[i] = static_cast<BListItem*>(list->ItemAtFast(i));
		if (ReplaceRows(index, 0, rows.data(), count)) {
			CountRows(index, count);
			return true;
		}
	}
	for (int32 i = 0; i < count; i++) {
		TBNListItem* row =
			dynamic_cast<TBNListItem*>(static_cast<BListItem*>(list->ItemAtFast(i)));
		if (!InsertItem(row, index + i))
			return false;
	}
	return true;
}

bool
Tabulon::AddList(BList* list)
{
	return AddListPrivate(list, hierarchical ? fullList.CountItems() : CountItems());
}

bool
Tabulon::AddList(BList* list, int32 index)
{
	return AddListPrivate(list, index);
}

bool
Tabulon::AddUnder(BListItem* item, BListItem* superitem)
{
	CheckWindowLock(__FILE__, __LINE__);
	if (!hierarchical)
		return false;
	TBNListItem* row = dynamic_cast<TBNListItem*>(item);
	TBNListItem* superRow = dynamic_cast<TBNListItem*>(superitem);
	// An item cannot be nested under itself: that would change the level of an
	// item already in the outline. Nothing can be nested under an item of the
	// deepest level.
	if (row == NULL || superRow == NULL || row == superRow
		|| superRow->outlineLevel == UINT32_MAX)
		return false;
	int32 superIndex = engines->outline.IndexOf(superRow);
	if (superIndex < 0)
		return false;

	uint32 oldLevel = row->outlineLevel;
	row->outlineLevel = superRow->outlineLevel + 1;

	// The new item goes after the last item nested under the super-item, which is
	// the end of the list when the super-item is on the path down to the last item.
	int32 index = engines->outline.OnOpenPath(superRow)
		? fullList.CountItems()
		: superIndex + 1 + engines->outline.NestedCount(superIndex);
	if (!InsertItem(row, index)) {
		row->outlineLevel = oldLevel;
		return false;
	}
	return true;
}

// COST: per row added, and the super-item's subtree once.
bool
Tabulon::AddListUnder(const BList* list, TBNListItem* superitem)
{
	CheckWindowLock(__FILE__, __LINE__);
	if (!hierarchical || list == NULL || superitem == NULL
		|| superitem->outlineLevel == UINT32_MAX)
		return false;
	int32 superIndex = engines->outline.IndexOf(superitem);
	if (superIndex < 0)
		return false;

	// Everything is checked before anything changes: each entry a row, none in
	// this outline already, none given twice.
	int32 count = list->CountItems();
	std::vector<TBNListItem*> rows(count);
	for (int32 i = 0; i < count; i++) {
		rows[i] =
			dynamic_cast<TBNListItem*>(static_cast<BListItem*>(list->ItemAtFast(i)));
		if (rows[i] == NULL || rows[i] == superitem
			|| engines->outline.IndexOf(rows[i]) >= 0)
			return false;
	}
	std::vector<TBNListItem*> distinct(rows);
	std::sort(distinct.begin(), distinct.end());
	if (std::adjacent_find(distinct.begin(), distinct.end()) != distinct.end())
		return false;
	if (count == 0)
		return true;

	// The rows go after the last item nested under the super-item; they show when
	// it is a visible, expanded row, right after its visible nested rows.
	int32 index = superIndex + 1 + engines->outline.NestedCount(superIndex);
	bool visible = superitem->IsExpanded() && HasItem(superitem);
	int32 firstRow = visible ? RowsBefore(index) : -1;

	std::vector<uint32> oldLevels(count);
	for (int32 i = 0; i < count; i++) {
		oldLevels[i] = rows[i]->outlineLevel;
		rows[i]->outlineLevel = superitem->outlineLevel + 1;
	}
	if (!engines->outline.InsertRun(rows.data(), count, index)) {
		for (int32 i = 0; i < count; i++)
			rows[i]->outlineLevel = oldLevels[i];
		return false;
	}

	if (visible) {
		std::vector<BListItem*> shown(rows.begin(), rows.end());
		if (!ReplaceRows(firstRow, 0, shown.data(), count)) {
			engines->outline.Take(index, count);
			for (int32 i = 0; i < count; i++)
				rows[i]->outlineLevel = oldLevels[i];
			return false;
		}
	}
	CountRows(index, count);
	return true;
}

// #pragma mark - removal

// COST: per item taken out, nested ones included.
bool
Tabulon::RemoveItems(int32 index, int32 count)
{
	RowsChangeCheck check(this);
	CheckWindowLock(__FILE__, __LINE__);
	return RemoveRun(index, count, NULL);
}

// The body of the removals: takes the run out (with what is nested under it) and,
// when the list owns its rows, deletes them all but `kept`.
bool
Tabulon::RemoveRun(int32 index, int32 count, const TBNListItem* kept)
{
	if (!hierarchical) {
		std::vector<TBNListItem*> taken;
		if (index >= 0 && count >= 0 && index + count <= CountItems())
			CollectRows(index, count, &taken);
		UncountRows(index, count);
		if (!BListView::RemoveItems(index, count))
			return false;
		DeleteIfOwned(taken, kept);
		return true;
	}

	int32 total = fullList.CountItems();
	if (index < 0 || count < 0 || index > total || count > total - index)
		return false;

	// The run takes along every item that follows it nested deeper than its
	// shallowest item.
	int32 end = index + count;
	if (count > 0) {
		uint32 minLevel = FullItem(fullList, index)->outlineLevel;
		for (int32 i = index + 1; i < end; i++) {
			uint32 level = FullItem(fullList, i)->outlineLevel;
			if (level < minLevel)
				minLevel = level;
		}
		while (end < total && FullItem(fullList, end)->outlineLevel > minLevel)
			end++;
	}

	// The visible items of the run stand together among the rows, so they go
	// with one removal.
	int32 firstRow = -1;
	int32 rowCount = 0;
	for (int32 i = index; i < end; i++) {
		TBNListItem* item = FullItem(fullList, i);
		if (HasItem(item)) {
			if (firstRow < 0)
				firstRow = IndexOf(item);
			rowCount++;
		}
	}
	// Taking out a selected row runs the selection's hook, which may delete the
	// list: the rows are then out of it, and nothing is left to count.
	TBNLife::Watch alive(life);
	if (rowCount > 0 && !ReplaceRows(firstRow, rowCount, NULL, 0))
		return false;
	if (!alive.Holds())
		return true;

	std::vector<TBNListItem*> taken;
	CollectRows(index, end - index, &taken);
	UncountRows(index, end - index);
	engines->outline.Take(index, end - index);
	DeleteIfOwned(taken, kept);
	return true;
}

bool
Tabulon::RemoveItem(BListItem* item)
{
	RowsChangeCheck check(this);
	CheckWindowLock(__FILE__, __LINE__);
	TBNListItem* row = dynamic_cast<TBNListItem*>(item);
	if (row == NULL)
		return false;
	if (!hierarchical) {
		UncountContent(row);
		if (!BListView::RemoveItem(item))
			return false;
		DeleteIfOwned(std::vector<TBNListItem*>(ownsItems ? 1 : 0, row), NULL);
		return true;
	}

	int32 index = engines->outline.IndexOf(row);
	if (index < 0)
		return false;
	return RemoveRun(index, engines->outline.NestedCount(index) + 1, NULL);
}

BListItem*
Tabulon::RemoveItem(int32 index)
{
	RowsChangeCheck check(this);
	CheckWindowLock(__FILE__, __LINE__);
	if (!hierarchical) {
		UncountContent(static_cast<TBNListItem*>(ItemAt(index)));
		return BListView::RemoveItem(index);
	}

	TBNListItem* item = static_cast<TBNListItem*>(fullList.ItemAt(index));
	if (item == NULL)
		return NULL;
	return RemoveRun(index, engines->outline.NestedCount(index) + 1, item) ? item : NULL;
}

void
Tabulon::MakeEmpty()
{
	RowsChangeCheck check(this);
	CheckWindowLock(__FILE__, __LINE__);
	std::vector<TBNListItem*> taken;
	CollectRows(0, hierarchical ? fullList.CountItems() : CountItems(), &taken);
	MakeEmptyPrivate();
	DeleteIfOwned(taken, NULL);
}

// COST: per item of the full list.
void
Tabulon::MakeEmptyPrivate()
{
	ForgetContent();
	engines->outline.Empty();
	BListView::MakeEmpty();
}

// #pragma mark - expanding and collapsing

// The rows nested under a row of the given level: those that follow it deeper.
Tabulon::NestedDeeper::NestedDeeper(uint32 level)
	: level(level)
{
}

bool
Tabulon::NestedDeeper::Continues(const BListItem* row) const
{
	return static_cast<const TBNListItem*>(row)->outlineLevel > level;
}

// The steps that Expand and Collapse share: the item becomes a super-item and takes
// the expanded state; a visible row of a hierarchical list then gets its arrow
// redrawn. Gives the item's row index when its nested rows must follow, else -1.
// COST: per item nested under the item.
int32
Tabulon::TurnExpander(TBNListItem* item, bool expanded)
{
	if (item == NULL)
		return -1;
	item->isSuperItem = true;
	if (item->IsExpanded() == expanded)
		return -1;
	item->SetExpanded(expanded);

	if (!hierarchical)
		return -1;
	int32 row = IndexOf(item);
	if (row < 0)
		return -1;

	if (expanderColumn != -1)
		RedrawExpander(item, expanded ? downArrow : rightArrow);
	return row;
}

void
Tabulon::Expand(TBNListItem* item)
{
	CheckWindowLock(__FILE__, __LINE__);
	if (!AskTurnHook(item, true))
		return;
	int32 row = TurnExpander(item, true);
	if (row < 0)
		return;

	// The nested items come in below the row in outline order, each collapsed
	// super-item among them showing only its own row, as one block.
	std::vector<BListItem*> rows;
	engines->outline.ShownUnder(engines->outline.IndexOf(item), &rows);
	if (!rows.empty())
		ReplaceRows(row + 1, 0, rows.data(), (int32)rows.size());
}

void
Tabulon::Collapse(TBNListItem* item)
{
	RowsChangeCheck check(this);
	CheckWindowLock(__FILE__, __LINE__);
	if (!AskTurnHook(item, false))
		return;
	int32 row = TurnExpander(item, false);
	if (row < 0)
		return;

	// The nested rows stand together right below the item's row, and go in the
	// walk that finds where they end. When the selected row is among them, the
	// item takes the selection.
	TakeRowsWhile(row + 1, NestedDeeper(item->outlineLevel), item);
}

void
Tabulon::ExpandAll(TBNListItem* item)
{
	CheckWindowLock(__FILE__, __LINE__);
	TurnAll(item, true);
}

void
Tabulon::CollapseAll(TBNListItem* item)
{
	CheckWindowLock(__FILE__, __LINE__);
	TurnAll(item, false);
}

// The body of ExpandAll and CollapseAll: every super-item of the item's subtree
// (or of the whole list) takes the state, and the rows of the subtree become what
// the outline then shows, in one change of the rows.
// COST: per item of the subtree (of the full list when item is NULL).
void
Tabulon::TurnAll(TBNListItem* item, bool expanded)
{
	RowsChangeCheck check(this);
	TBNTurnAnswers answers;
	if (!AskTurnHooks(item, expanded, &answers))
		return;
	int32 begin = 0;
	int32 end = hierarchical ? fullList.CountItems() : CountItems();
	if (item != NULL) {
		begin = hierarchical ? engines->outline.IndexOf(item) : -1;
		// Outside an outline the item has nothing nested: only its flags change.
		if (begin < 0) {
			item->isSuperItem = true;
			item->SetExpanded(expanded);
			return;
		}
		end = begin + 1 + engines->outline.NestedCount(begin);
	}
	if (item != NULL && !answers.MayTurn(item))
		return;
	bool itemTurned = item != NULL && item->IsExpanded() != expanded;

	// An item that holds nested items is a super-item, whatever its flag says.
	const BList* order = hierarchical ? &fullList : NULL;
	for (int32 i = begin; i < end; i++) {
		TBNListItem* entry =
			order != NULL ? FullItem(fullList, i) : static_cast<TBNListItem*>(ItemAt(i));
		bool holds = order != NULL && i + 1 < fullList.CountItems()
			&& FullItem(fullList, i + 1)->outlineLevel > entry->outlineLevel;
		if ((holds || entry->isSuperItem || entry == item)
			&& (entry->IsExpanded() == expanded || answers.MayTurn(entry))) {
			entry->isSuperItem = true;
			entry->SetExpanded(expanded);
		}
	}
	if (!hierarchical)
		return;

	// The rows to replace: the item's nested rows, or every row.
	int32 firstRow = 0;
	int32 oldRows = CountItems();
	BListItem* selectInstead = NULL;
	if (item != NULL) {
		int32 row = IndexOf(item);
		if (row < 0)
			return;
		if (itemTurned && expanderColumn != -1)
			RedrawExpander(item, expanded ? downArrow : rightArrow);
		firstRow = row + 1;
		// Collapsed with every super-item turning, the subtree shows nothing under
		// the item: its nested rows go in the walk that finds where they end.
		if (!expanded && answers.refused.empty()) {
			TakeRowsWhile(firstRow, NestedDeeper(item->outlineLevel), item);
			return;
		}
		oldRows = 0;
		while (firstRow + oldRows < CountItems()
			&& static_cast<TBNListItem*>(ItemAt(firstRow + oldRows))->outlineLevel
				> item->outlineLevel)
			oldRows++;
		selectInstead = item;
		begin++;
	}

	// Expanded, the whole subtree shows; collapsed, only the items that have no
	// super-item within it.
	std::vector<BListItem*> rows;
	if (!answers.refused.empty()) {
		// Some super-items kept their state: the rows follow each one's.
		engines->outline.ShownIn(begin, end, &rows);
	} else if (expanded) {
		rows.reserve(end - begin);
		for (int32 i = begin; i < end; i++)
			rows.push_back(FullItem(fullList, i));
	} else if (item == NULL) {
		// The first selected row that is hidden passes the selection to the row
		// it is then nested under.
		TBNListItem* selected = static_cast<TBNListItem*>(ItemAt(CurrentSelection(0)));
		uint32 topLevel = UINT32_MAX;
		for (int32 i = begin; i < end; i++) {
			TBNListItem* entry = FullItem(fullList, i);
			if (entry->outlineLevel <= topLevel) {
				topLevel = entry->outlineLevel;
				rows.push_back(entry);
			} else if (entry == selected && !rows.empty())
				selectInstead = rows.back();
		}
	}
	ReplaceRows(firstRow, oldRows, rows.data(), (int32)rows.size(), selectInstead);
}

void
Tabulon::MouseDown(BPoint where)
{
	if (toolTips != NULL)
		toolTips->Dismiss();
	int32 index = IndexOf(where);
	// The edit and the row drag hear of the press first (TabulonRowDrag.cpp).
	if (PressBegins(index, where))
		return;
	if (index >= 0) {
		TBNListItem* row = static_cast<TBNListItem*>(ItemAt(index));
		if (row->isSuperItem && row->expanderButtonRect.Contains(where)) {
			// A press on the arrow turns it and leaves the selection alone.
			PressExpander(row);
			return;
		}
		if ((HeldButtons() & B_SECONDARY_MOUSE_BUTTON) != 0) {
			PressRowMenu(index, where);
			return;
		}
	}
	// The press may activate the row, whose hooks may delete the list: nothing
	// follows it.
	BListView::MouseDown(where);
}

// #pragma mark - queries

bool
Tabulon::IsExpanded(int32 fullListIndex) const
{
	CheckWindowLock(__FILE__, __LINE__);
	TBNListItem* item = static_cast<TBNListItem*>(fullList.ItemAt(fullListIndex));
	return item != NULL && item->IsExpanded();
}

// COST: a scan back over the items between the item and its super-item.
TBNListItem*
Tabulon::Superitem(const TBNListItem* item) const
{
	CheckWindowLock(__FILE__, __LINE__);
	if (item == NULL || item->outlineLevel == 0)
		return NULL;
	// The scan back is linear in the number of items before the item.
	int32 index = engines->outline.IndexOf(item);
	for (int32 i = index - 1; i >= 0; i--) {
		TBNListItem* candidate = FullItem(fullList, i);
		if (candidate->outlineLevel < item->outlineLevel)
			return candidate;
	}
	return NULL;
}

int32
Tabulon::FullListNumberOfSubitems(const TBNListItem* item) const
{
	CheckWindowLock(__FILE__, __LINE__);
	if (item == NULL || !hierarchical)
		return 0;
	int32 index = engines->outline.IndexOf(item);
	if (index < 0)
		return 0;
	return engines->outline.NestedCount(index);
}

// COST: one call per item until one returns true.
void
Tabulon::FullListDoForEach(bool (*func)(TBNListItem* item))
{
	CheckWindowLock(__FILE__, __LINE__);
	if (func == NULL)
		return;
	for (int32 i = 0; i < fullList.CountItems(); i++) {
		if (func(FullItem(fullList, i)))
			return;
	}
}

// COST: one call per item until one returns true.
void
Tabulon::FullListDoForEach(bool (*func)(TBNListItem* item, void* data), void* data)
{
	CheckWindowLock(__FILE__, __LINE__);
	if (func == NULL)
		return;
	for (int32 i = 0; i < fullList.CountItems(); i++) {
		if (func(FullItem(fullList, i), data))
			return;
	}
}

int32
Tabulon::FullListCurrentSelection(int32 n) const
{
	CheckWindowLock(__FILE__, __LINE__);
	return FullIndexOfRow(CurrentSelection(n));
}

int32
Tabulon::FullListIndexOf(BPoint point) const
{
	CheckWindowLock(__FILE__, __LINE__);
	return FullIndexOfRow(IndexOf(point));
}

int32
Tabulon::FullListIndexOf(const TBNListItem* item) const
{
	CheckWindowLock(__FILE__, __LINE__);
	return engines->outline.IndexOf(item);
}

TBNListItem*
Tabulon::FullListItemAt(int32 index) const
{
	CheckWindowLock(__FILE__, __LINE__);
	return static_cast<TBNListItem*>(fullList.ItemAt(index));
}

TBNListItem*
Tabulon::FullListFirstItem() const
{
	CheckWindowLock(__FILE__, __LINE__);
	return static_cast<TBNListItem*>(fullList.FirstItem());
}

TBNListItem*
Tabulon::FullListLastItem() const
{
	CheckWindowLock(__FILE__, __LINE__);
	return static_cast<TBNListItem*>(fullList.LastItem());
}

int32
Tabulon::FullListCountItems() const
{
	CheckWindowLock(__FILE__, __LINE__);
	return fullList.CountItems();
}

bool
Tabulon::FullListIsEmpty() const
{
	CheckWindowLock(__FILE__, __LINE__);
	return fullList.IsEmpty();
}

bool
Tabulon::FullListHasItem(const TBNListItem* item) const
{
	CheckWindowLock(__FILE__, __LINE__);
	return engines->outline.IndexOf(item) >= 0;
}
