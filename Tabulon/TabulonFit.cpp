// Tabulon: fitting columns to their content.
//
// - Every row that enters the list is counted (CountContent): its content width in
//   each column, as the row reports it, goes into the list's TBNContentWidths with
//   the row's outline indentation. A row that leaves is taken out again
//   (UncountContent, UncountRows), a row whose content changed is counted anew
//   (ItemContentChanged), and a change of the columns counts every row anew, since
//   the column indexes the rows answer for have moved.
// - FitColumn then reads the widest width at once: a double-click on a header edge
//   costs no pass over the rows.
#include "Tabulon.h"

#include "TBNColumnLabelView.h"
#include "TBNListItem.h"
#include "engines/TBNRowAccess.h"
#include "engines/TabulonEngines.h"

#include <math.h>

#include <vector>

bool
Tabulon::InsertItem(TBNListItem* item, int32 index)
{
	if (!InsertRow(item, index))
		return false;
	CountContent(item);
	return true;
}

bool
Tabulon::FitColumn(int32 index)
{
	CheckWindowLock(__FILE__, __LINE__);
	return FitColumnTo(index, false);
}

bool
Tabulon::FitColumnToLabel(int32 index)
{
	CheckWindowLock(__FILE__, __LINE__);
	return FitColumnTo(index, true);
}

float
Tabulon::WidestContent(int32 index) const
{
	CheckWindowLock(__FILE__, __LINE__);
	TBNColumn* column = ColumnAt(index);
	if (column == NULL)
		return 0;
	return engines->contentWidths.Widest(index, column->pushedByExpander);
}

void
Tabulon::ItemContentChanged(TBNListItem* item)
{
	CheckWindowLock(__FILE__, __LINE__);
	if (item == NULL || TBNRowAccess::CountedContent(item).owner != this)
		return;
	UncountContent(item);
	CountContent(item);
}

bool
Tabulon::FitColumnTo(int32 index, bool labelOnly)
{
	TBNColumn* column = ColumnAt(index);
	if (column == NULL || (column->flags & TBN_FIXED_WIDTH) != 0)
		return false;
	float width = column->LabelFitWidth();
	if (!labelOnly) {
		float content = engines->contentWidths.Widest(index, column->pushedByExpander);
		if (content > width)
			width = content;
	}
	if (width <= 0)
		return false;
	// Whole pixels, so that the content is never cut by a fraction.
	const float before = column->Width();
	TBNLife::Watch alive(life);
	column->SetWidth(ceilf(width));
	// The width hook may have deleted the list, or taken the column out.
	if (!alive.Holds())
		return true;
	if (labelView != NULL && ColumnAt(index) == column && column->IsShown()
		&& column->Width() != before)
		labelView->InvalidateResized(column);
	return true;
}

void
Tabulon::CountContent(TBNListItem* item)
{
	// Most lists have a few columns: their widths are gathered on the stack.
	const int32 kStackColumns = 16;
	int32 count = columns.CountItems();
	float stackWidths[kStackColumns];
	std::vector<float> heapWidths;
	float* widths = stackWidths;
	if (count > kStackColumns) {
		heapWidths.resize(count);
		widths = heapWidths.data();
	}
	for (int32 i = 0; i < count; i++)
		widths[i] = item->ColumnContentWidth(i, this);
	engines->contentWidths.Add(&TBNRowAccess::CountedContent(item), this,
		TBNListItem::OutlineShift(item->OutlineLevel()), widths, count);
}

void
Tabulon::UncountContent(TBNListItem* item)
{
	if (item != NULL)
		engines->contentWidths.Remove(&TBNRowAccess::CountedContent(item), this);
}

// COST: one ColumnContentWidth call per row counted and column.
void
Tabulon::CountRows(int32 first, int32 count)
{
	for (int32 i = first; i < first + count; i++)
		CountContent(FullRowAt(i));
}

// COST: per row taken out.
void
Tabulon::UncountRows(int32 first, int32 count)
{
	// A range the removal will refuse takes nothing out either.
	if (first < 0 || count < 0 || first + count > CountFullRows())
		return;
	for (int32 i = first; i < first + count; i++)
		UncountContent(FullRowAt(i));
}

// COST: one ColumnContentWidth call per row of the full list and column.
void
Tabulon::RecountContent()
{
	ForgetContent();
	int32 count = CountFullRows();
	for (int32 i = 0; i < count; i++)
		CountContent(FullRowAt(i));
}

// COST: per row of the full list.
void
Tabulon::ForgetContent()
{
	int32 count = CountFullRows();
	for (int32 i = 0; i < count; i++) {
		TBNListItem* row = FullRowAt(i);
		TBNRowAccess::CountedContent(row) = TBNContentWidths::Row();
	}
	engines->contentWidths.Clear();
}

int32
Tabulon::CountFullRows() const
{
	return hierarchical ? fullList.CountItems() : CountItems();
}

TBNListItem*
Tabulon::FullRowAt(int32 index) const
{
	BListItem* row =
		hierarchical ? static_cast<BListItem*>(fullList.ItemAt(index)) : ItemAt(index);
	return static_cast<TBNListItem*>(row);
}
