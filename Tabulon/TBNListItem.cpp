// TBNListItem: the row base class.
//
// - The cell geometry lives in three static functions: OutlineShift (the row's
//   indentation), IndentationLimit (how far indented cells may reach) and CellRect
//   (the cell rule). ItemColumnFrame and DrawItem both go through them.
// - DrawItem walks the shown columns in display order, hands each cell that meets
//   the area being drawn to the row class's DrawItemColumn, then the area right of
//   the last column (index -1), and draws a super-item's expander arrow over its
//   expander cell (ExpanderArrowRect), cut with the cell when the indentation limit
//   cuts the cell. DrawArrow is the one blit of an arrow, which the list's immediate
//   redraw on expand and collapse uses too.
// - DrawItem and ItemColumnFrame are pure: they run no hook of the row's. The
//   deferred width reports a row missed are told by the list's update pass before
//   any row is drawn (Tabulon::Draw).
#include "TBNListItem.h"

#include "Colors.h"
#include "NoRectangle.h"
#include "PrefilledBitmap.h"
#include "engines/TBNArrowData.h"
#include "TBNColumn.h"
#include "Tabulon.h"

#include <Font.h>
#include <Region.h>
#include <View.h>
#include <Window.h>

#include <math.h>

// Each outline level indents the expander column's run by this much.
static const float kIndentPerLevel = 20.0f;
// The arrow's left edge lies this far left of the indented expander column's end,
// which leaves three pixels between the arrow and the column's right edge.
static const float kArrowInsetFromEnd = 13.0f;

// A list may hold a million rows: on a 64-bit system the row base, the list's
// bookkeeping included, takes 136 bytes, its fields laid out without padding
// between them.
static_assert(sizeof(void*) != 8 || sizeof(TBNListItem) == 136, "the row base grew");

TBNListItem::TBNListItem(uint32 level, bool superitem, bool expanded, float minheight)
	: BListItem(level, expanded),
	  isSuperItem(superitem),
	  fKeepsCellFrames(false),
	  outlineLevel(level),
	  minHeight(minheight),
	  expanderButtonRect(kNoRectangle),
	  expanderColumnRect(kNoRectangle),
	  sortOrderList(NULL),
	  sortOwner(NULL)
{
}

TBNListItem::~TBNListItem()
{
}

void
TBNListItem::Update(BView* owner, const BFont* font)
{
	BListItem::Update(owner, font);
	if (minHeight > Height())
		SetHeight(minHeight);
}

void
TBNListItem::ColumnWidthChanged(int32, float, Tabulon*)
{
}

void
TBNListItem::WidthReportSpan(int32, int32* offset, int32* length) const
{
	*offset = 0;
	*length = kWidthReportBytes;
}

int32
TBNListItem::KeepsCellFramesOffset() const
{
	const char* start =
		reinterpret_cast<const char*>(static_cast<const BListItem*>(this));
	return (int32)(reinterpret_cast<const char*>(&fKeepsCellFrames) - start);
}

void
TBNListItem::FrameChanged(int32, BRect, Tabulon*)
{
}

// The list that counted the row's content widths is the list that holds it: a row
// that leaves a list is uncounted, and a list that goes forgets its rows' counts.
Tabulon*
TBNListItem::HoldingList() const
{
	const void* owner = fBookkeeping.countedContent.owner;
	return static_cast<Tabulon*>(const_cast<void*>(owner));
}

void
TBNListItem::ContentChanged()
{
	Tabulon* list = HoldingList();
	if (list == NULL)
		return;
	list->ItemContentChanged(this);
	int32 index = list->IndexOf(this);
	if (index >= 0)
		list->InvalidateItem(index);
}

float
TBNListItem::ColumnContentWidth(int32, Tabulon*)
{
	return 0;
}

const char*
TBNListItem::ColumnText(int32)
{
	return NULL;
}

bool
TBNListItem::SortPrefix(SortFunction, int32, TBNSortPrefix*) const
{
	return false;
}

void
TBNListItem::SetOutlineLevel(uint32 level)
{
	outlineLevel = level;
}

uint32
TBNListItem::OutlineLevel() const
{
	return outlineLevel;
}

void
TBNListItem::SetSuperItem(bool superitem)
{
	isSuperItem = superitem;
}

bool
TBNListItem::IsSuperItem() const
{
	return isSuperItem;
}

float
TBNListItem::CenteredBaseline(float rowHeight)
{
	font_height height;
	be_plain_font->GetHeight(&height);
	float ascent = ceilf(height.ascent);
	float descent = ceilf(height.descent);
	return ascent + (rowHeight - (ascent + descent)) * 0.5f;
}

float
TBNListItem::OutlineShift(uint32 level)
{
	return level * kIndentPerLevel;
}

float
TBNListItem::IndentationLimit(const BList* displayOrder, float rowRight)
{
	float limit = rowRight;
	for (int32 i = 0; i < displayOrder->CountItems(); i++) {
		const TBNColumn* column = (const TBNColumn*)displayOrder->ItemAt(i);
		if (column->IsShown()
			&& ((column->flags & TBN_EXPANDER_COLUMN) != 0 || column->pushedByExpander))
			limit = column->endX;
	}
	return limit;
}

BRect
TBNListItem::CellRect(const TBNColumn* column, float shift, float limit, float top,
	float bottom)
{
	float left = column->beginX;
	float right = column->endX;
	if ((column->flags & TBN_EXPANDER_COLUMN) != 0) {
		right = column->endX + shift;
		if (right > limit)
			right = limit;
	} else if (column->pushedByExpander) {
		left = column->beginX + shift;
		right = column->endX + shift;
		if (shift > 0 && right > limit)
			right = limit;
	}
	if (left > right)
		return kNoRectangle;
	return BRect(left, top, right, bottom);
}

BRect
TBNListItem::ExpanderArrowRect(const TBNColumn* expander, BRect cell, float shift,
	float* sourceRight)
{
	// Centred in the row, the odd pixel above the arrow.
	float top = cell.top + ceilf((cell.bottom - cell.top - kTBNArrowExtent) / 2);
	// Placed from the indented column's end before the limit applies, so that a cut
	// cell cuts the arrow instead of moving it.
	float left = expander->endX + shift - kArrowInsetFromEnd;
	if (left > cell.right)
		return kNoRectangle;
	float overhang = left + kTBNArrowExtent - cell.right;
	if (overhang < 0)
		overhang = 0;
	*sourceRight = kTBNArrowExtent - overhang;
	return BRect(left, top, left + kTBNArrowExtent - overhang, top + kTBNArrowExtent);
}

float
TBNListItem::ExpanderShift(int32 columnIndex, Tabulon* list)
{
	TBNColumn* column = list->ColumnAt(columnIndex);
	if (column == NULL || !column->pushedByExpander)
		return 0.0f;
	return OutlineShift(outlineLevel);
}

BRect
TBNListItem::ItemColumnFrame(int32 columnIndex, Tabulon* list)
{
	TBNColumn* column = list->ColumnAt(columnIndex);
	if (column == NULL || !column->IsShown())
		return kNoRectangle;
	// A row that the list does not show has no row rectangle, so no cells.
	int32 index = list->IndexOf(this);
	if (index < 0)
		return kNoRectangle;
	BRect row = list->ItemFrame(index);
	float limit = IndentationLimit(&list->displayOrder, row.right);
	return CellRect(column, OutlineShift(outlineLevel), limit, row.top, row.bottom);
}

void
TBNListItem::DrawItem(BView* owner, BRect itemRect, bool complete)
{
	Tabulon* list = dynamic_cast<Tabulon*>(owner);
	if (list == NULL)
		return;
	float top = itemRect.top;
	float bottom = itemRect.bottom;
	float shift = OutlineShift(outlineLevel);
	float limit = IndentationLimit(&list->displayOrder, itemRect.right);

	// Cells outside the area being redrawn are passed over without calling into the
	// row class.
	BRegion region;
	if (complete)
		region.Set(itemRect);
	else
		owner->GetClippingRegion(&region);

	float lastEnd = -1;
	for (int32 i = 0; i < list->displayOrder.CountItems(); i++) {
		TBNColumn* column = (TBNColumn*)list->displayOrder.ItemAt(i);
		if (!column->IsShown())
			continue;
		lastEnd = column->endX;
		BRect cell = CellRect(column, shift, limit, top, bottom);
		bool hasCell = cell != kNoRectangle;
		int32 columnIndex = list->columns.IndexOf(column);

		if ((column->flags & TBN_EXPANDER_COLUMN) != 0) {
			expanderColumnRect = cell;
			if (hasCell && region.Intersects(cell)) {
				DrawItemColumn(owner, cell, columnIndex, complete);
				if (isSuperItem)
					DrawExpanderArrow(list, column, cell, shift);
			}
		} else if (hasCell && region.Intersects(cell))
			DrawItemColumn(owner, cell, columnIndex, complete);
	}

	BRect filler(lastEnd + 1, top, owner->Bounds().right, bottom);
	if (filler.left <= filler.right && region.Intersects(filler))
		DrawItemColumn(owner, filler, -1, complete);
}

void
TBNListItem::DrawExpanderArrow(Tabulon* list, const TBNColumn* expander, BRect cell,
	float shift)
{
	float sourceRight = 0;
	expanderButtonRect = ExpanderArrowRect(expander, cell, shift, &sourceRight);
	if (expanderButtonRect == kNoRectangle)
		return;

	const BBitmap* arrow = IsExpanded() ? list->downArrow : list->rightArrow;
	if (arrow == NULL)
		return;
	DrawArrow(list, arrow, expanderButtonRect);
}

void
TBNListItem::DrawArrow(BView* view, const BBitmap* arrow, BRect where)
{
	view->SetDrawingMode(B_OP_OVER);
	view->DrawBitmap(arrow, BRect(0, 0, where.right - where.left, kTBNArrowExtent),
		where);
	view->SetDrawingMode(B_OP_COPY);
}

rgb_color
TBNListItem::SelectionColor(const BView* owner)
{
	BWindow* window = owner != NULL ? owner->Window() : NULL;
	return window == NULL || window->IsActive() ? BeListSelectGrey
												: BeListInactiveSelectGrey;
}

// The flag is the platform row's quiet flag, of which the list keeps a copy beside
// each visible row; a row hidden under a collapsed super-item is copied when it
// is shown again.
void
TBNListItem::SetIgnoresWidthReports(bool ignores)
{
	if (ignores == IsQuiet())
		return;
	SetQuiet(ignores);
	if (Tabulon* list = HoldingList())
		list->RowQuietChanged(this);
}
