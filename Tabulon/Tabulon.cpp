// Tabulon: the list view that shows every row in several columns.
//
// The class is implemented in five sources, one per concern, because together
// they would be too long to read as one:
//   Tabulon.cpp         the window-lock rule; the column registry (creation order in
//                       `columns`, screen order in `displayOrder`), the layout pass
//                       (with the rows' height sum kept between passes, RowsHeight)
//                       and the refresh that ends every column change; the two row
//                       hooks for column geometry, which walk the rows with RowWalk,
//                       and deferred width reports (TellPendingWidths); the assembly
//                       with header and scroll container (constructor,
//                       CreateContainer, ScrollTo, FrameResized, destructor);
//                       CheckInvariants.
//   TabulonOutline.cpp  the outline: `fullList` behind the visible rows of the
//                       BListView base, insertion, removal, expand and collapse, the
//                       press on an expander arrow and the full-list queries.
//   TabulonSorting.cpp  the sort keys and modes, the level-by-level exchange sort of
//                       the outline and the plain sort through BListView::SortItems.
//   TabulonState.cpp    the header's state saved and restored, and the columns
//                       put back as they were made.
//   TabulonKeys.cpp     the keyboard (outline keys, typing to find a row, pages),
//                       double clicks and command-clicks on rows, the scroll steps.
//
// How a call flows: a public operation first runs the lock check (CheckWindowLock
// with its own source position), then changes the registry; every change of the set
// or order of columns ends in ColumnsChanged, which ends a header press in progress,
// runs LayOutColumns (the layout pass UpdateColumnSizesDataRectSizeScrollBars:
// positions of the shown columns, the outline push, the data rectangle handed to the
// container; then the header's drag groups) and repaints header and list. AddColumn
// and AddColumnList share one body, AppendColumns.
#include "Tabulon.h"

#include <Debug.h>
#include <Window.h>

#include <math.h>

#include <algorithm>
#include <atomic>
#include <new>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "PrefilledBitmap.h"
#include "TBNArrowData.h"
#include "TBNColumn.h"
#include "TBNColumnLabelView.h"
#include "TBNContainerView.h"
#include "TBNListItem.h"
#include "TBNToolTips.h"

// The platform lists grow in these steps: a list has a handful of columns and keys,
// but may hold many rows.
static const int32 kColumnListBlock = 6;
static const int32 kItemListBlock = 32;

// The expander arrows are 11 x 11 pixels.
static const BRect kArrowBounds(0, 0, kTBNArrowExtent, kTBNArrowExtent);

// Header height around the font: one pixel row above the text, three below it.
static const float kHeaderSpaceAbove = 1.0f;
static const float kHeaderSpaceBelow = 3.0f;

static const char* const kLockMessage = "The looper must be locked.";

// Each row takes its height plus this gap: a row's rectangle covers its top and its
// bottom edge.
static const float kRowGap = 1.0f;

// Stamps deferred width reports in the order they are made, across all lists, so
// that a row can tell the reports it has heard from those it has missed.
static std::atomic<uint64> sReportClock(0);


// #pragma mark - the lock rule


void
Tabulon::CheckWindowLock(const char* file, int line) const
{
	BWindow* window = Window();
	if (window != NULL && !window->IsLocked())
		_debuggerAssert(file, line, kLockMessage);
}


void
Tabulon::AssertWindowLocked() const
{
	CheckWindowLock(__FILE__, __LINE__);
}


// #pragma mark - construction and destruction


Tabulon::Tabulon(BRect frame, BetterScrollView** containerOut, const char* name,
	uint32 resizingMode, uint32 flags, list_view_type type, bool hierarchical,
	bool horizontal, bool vertical, bool cornerPiece, border_style border,
	const BFont* headerFont)
	:
	BListView(frame, name, type, B_FOLLOW_ALL_SIDES, flags),
	labelView(NULL),
	container(NULL),
	toolTips(NULL),
	hierarchical(hierarchical),
	columns(kColumnListBlock),
	displayOrder(kColumnListBlock),
	sortKeys(kColumnListBlock),
	fullList(kItemListBlock),
	rightArrow(new PrefilledBitmap(kArrowBounds, B_CMAP8, TBNRightArrowData, 0,
		false, false)),
	downArrow(new PrefilledBitmap(kArrowBounds, B_CMAP8, TBNDownArrowData, 0,
		false, false)),
	expanderColumn(-1),
	sortFunction(NULL),
	listFlags(0),
	rowsHeight(0),
	rowsHeightKnown(false),
	rowsHeightRowChanges(0),
	rowsHeightHeightChanges(0),
	deferredWidthReports(false),
	latestDeferredStamp(0)
{
	// Without a header font the header takes the plain system font.
	if (headerFont == NULL)
		headerFont = be_plain_font;

	font_height height;
	headerFont->GetHeight(&height);
	float headerBottom = frame.top + kHeaderSpaceAbove + ceilf(height.ascent)
		+ ceilf(height.descent) + kHeaderSpaceBelow;

	labelView = new TBNColumnLabelView(
		BRect(frame.left, frame.top, frame.right, headerBottom), this, headerFont);

	CreateContainer(horizontal, vertical, cornerPiece, border, resizingMode, flags);
	if (containerOut != NULL)
		*containerOut = container;
	toolTips = new TBNToolTips(this);

	LayOutColumns(true);
}


void
Tabulon::CreateContainer(bool horizontal, bool vertical, bool cornerPiece,
	border_style border, uint32 resizingMode, uint32 flags)
{
	// Both frames are still in the coordinates of the container's future parent,
	// and the list's frame still covers header and rows together.
	BRect listFrame = Frame();
	BRect headerFrame = labelView->Frame();

	// The keyboard goes to the list, never to the container that frames it.
	container = new TBNContainerView(this, resizingMode,
		flags & ~(B_NAVIGABLE | B_NAVIGABLE_JUMP), horizontal, vertical, cornerPiece,
		border);

	// Now the list's frame is in the container's coordinates.
	BRect placed = Frame();

	ResizeTo(listFrame.right - listFrame.left,
		listFrame.bottom - headerFrame.bottom - 1);
	MoveTo(placed.left, placed.top + (headerFrame.bottom - headerFrame.top) + 1);
	labelView->MoveTo(placed.left, placed.top);
	container->AddChild(labelView);

	// The list goes after the header among the container's children.
	container->RemoveChild(this);
	container->AddChild(this);
}


Tabulon::~Tabulon()
{
	delete toolTips;
	toolTips = NULL;

	// The rows are the caller's and may go into another list.
	ForgetContent();
	// Each column leaves `columns` before it is deleted, so that its own removal
	// from the list finds nothing to do.
	for (int32 i = columns.CountItems() - 1; i >= 0; i--) {
		TBNColumn* column = static_cast<TBNColumn*>(columns.RemoveItem(i));
		delete column;
	}

	// A container that is destroying its children (this list among them) clears
	// `container` first and is left alone; otherwise the list takes the container,
	// the header and the scroll bars down with it.
	if (container != NULL && !container->isBeingDestroyed) {
		TBNContainerView* doomed = container;
		container = NULL;
		doomed->RemoveChild(this);
		// A container still in a window leaves it first, as a deleted view must.
		if (doomed->Parent() != NULL || doomed->Window() != NULL)
			doomed->RemoveSelf();
		delete doomed;
	}
	labelView = NULL;

	delete rightArrow;
	delete downArrow;
}


void
Tabulon::ScrollTo(BPoint where)
{
	// A tool tip belongs to the text under the pointer, which scrolling moves.
	if (toolTips != NULL)
		toolTips->Dismiss();
	BListView::ScrollTo(where);
	// The header follows horizontal scrolling and never scrolls vertically.
	if (labelView != NULL)
		labelView->ScrollTo(BPoint(where.x, 0));
}


void
Tabulon::FrameResized(float width, float height)
{
	UpdateColumnSizesDataRectSizeScrollBars(true);
	BListView::FrameResized(width, height);
}


// #pragma mark - layout


void
Tabulon::UpdateColumnSizesDataRectSizeScrollBars(bool scrolling)
{
	float x = -1.0f;
	float right = 0.0f;
	bool pushing = false;

	int32 count = displayOrder.CountItems();
	for (int32 i = 0; i < count; i++) {
		TBNColumn* column = static_cast<TBNColumn*>(displayOrder.ItemAtFast(i));
		// Hidden columns take the current push state but neither end the run nor
		// get a position.
		column->pushedByExpander = pushing;
		if (!column->IsShown())
			continue;

		column->beginX = x + 1;
		column->endX = column->beginX + column->Width();
		x = column->endX;
		right = column->endX;

		uint32 columnFlags = column->Flags();
		if (pushing && (columnFlags & TBN_PASS_INDENT) == 0)
			pushing = false;
		if ((columnFlags & TBN_EXPANDER_COLUMN) != 0)
			pushing = true;
	}

	if (container != NULL)
		container->SetDataRect(BRect(0, 0, right, RowsHeight()), scrolling);
	// The container leaves the steps alone; the horizontal ones follow the width.
	UpdateHorizontalSteps();
}


float
Tabulon::RowsHeight()
{
	// The platform counts every change of the rows and of any row height, so an
	// unchanged pair of counts means the same heights in the same order: the sum
	// kept is the very float the loop would give again.
	uint64 rowChanges = RowsChangeCount();
	uint64 heightChanges = BListItem::HeightChangeCount();
	if (rowsHeightKnown && rowChanges == rowsHeightRowChanges
		&& heightChanges == rowsHeightHeightChanges)
		return rowsHeight;

	// Each row is Height() + 1 pixels tall; the bottom edge is the last row's.
	float height = 0.0f;
	int32 rows = CountItems();
	for (int32 i = 0; i < rows; i++)
		height += ItemAt(i)->Height() + 1;
	if (rows > 0)
		height -= 1;

	rowsHeight = height;
	rowsHeightKnown = true;
	rowsHeightRowChanges = rowChanges;
	rowsHeightHeightChanges = heightChanges;
	return height;
}


void
Tabulon::LayOutColumns(bool scrolling)
{
	UpdateColumnSizesDataRectSizeScrollBars(scrolling);
	if (labelView != NULL)
		labelView->UpdateDragGroups();
}


void
Tabulon::ColumnsChanged()
{
	// A press in progress in the header is abandoned: its column may be gone.
	if (labelView != NULL)
		labelView->AbandonPress();

	LayOutColumns(true);
	// The rows answer for columns by index, and the indexes may have moved.
	RecountContent();

	if (labelView != NULL)
		labelView->Invalidate();
	Invalidate();
}


// #pragma mark - columns


// The column of the list that carries TBN_EXPANDER_COLUMN, or NULL.
static TBNColumn*
FindExpanderColumn(const BList& columns)
{
	for (int32 i = 0; i < columns.CountItems(); i++) {
		TBNColumn* column = static_cast<TBNColumn*>(columns.ItemAtFast(i));
		if ((column->Flags() & TBN_EXPANDER_COLUMN) != 0)
			return column;
	}
	return NULL;
}


bool
Tabulon::AddColumn(TBNColumn* column)
{
	CheckWindowLock(__FILE__, __LINE__);
	// A NULL column is refused before the one-column list would hold it.
	if (column == NULL)
		return false;
	BList one(1);
	if (!one.AddItem(column))
		return false;
	return AppendColumns(one);
}


bool
Tabulon::AddColumnList(BList* newColumns)
{
	CheckWindowLock(__FILE__, __LINE__);
	if (newColumns == NULL)
		return false;
	return AppendColumns(*newColumns);
}


// Adds columns at the end of both orders, all of them or none: every column must be
// new to every list, and together with the list's own columns they may hold at most
// one expander column, and none in a flat list.
bool
Tabulon::AppendColumns(const BList& added)
{
	int32 count = columns.CountItems();
	int32 newCount = added.CountItems();
	int32 expanders = FindExpanderColumn(columns) != NULL ? 1 : 0;
	int32 shownExpanderIndex = -1;
	std::unordered_set<TBNColumn*> seen;
	for (int32 j = 0; j < newCount; j++) {
		TBNColumn* column = static_cast<TBNColumn*>(added.ItemAtFast(j));
		// A hole in the list is no column and makes the whole list unacceptable.
		if (column == NULL)
			return false;
		if ((column->Flags() & TBN_EXPANDER_COLUMN) != 0) {
			expanders++;
			if (column->IsShown())
				shownExpanderIndex = count + j;
		}
		if (column->parent != NULL)
			return false;
		if (!seen.insert(column).second)
			return false;
	}
	if ((expanders != 0 && !hierarchical) || expanders > 1)
		return false;

	for (int32 j = 0; j < newCount; j++) {
		if (!displayOrder.AddItem(added.ItemAtFast(j), count + j)) {
			displayOrder.RemoveItems(count, j);
			return false;
		}
	}
	for (int32 j = 0; j < newCount; j++) {
		if (!columns.AddItem(added.ItemAtFast(j), count + j)) {
			columns.RemoveItems(count, j);
			displayOrder.RemoveItems(count, newCount);
			return false;
		}
	}
	for (int32 j = 0; j < newCount; j++) {
		TBNColumn* column = static_cast<TBNColumn*>(added.ItemAtFast(j));
		column->parent = this;
		// A report it was part of in another list is none of this list's rows'.
		column->deferredStamp = 0;
	}
	if (shownExpanderIndex != -1)
		expanderColumn = shownExpanderIndex;

	ColumnsChanged();
	return true;
}


bool
Tabulon::RemoveColumn(TBNColumn* column)
{
	CheckWindowLock(__FILE__, __LINE__);
	int32 index = columns.IndexOf(column);
	if (index < 0)
		return false;

	// A key leaves the keys; the rows keep their order.
	sortKeys.RemoveItem(column);

	if ((column->Flags() & TBN_EXPANDER_COLUMN) != 0)
		expanderColumn = -1;
	else if (expanderColumn > index)
		expanderColumn--;

	displayOrder.RemoveItem(column);
	columns.RemoveItem(index);
	column->parent = NULL;

	ColumnsChanged();
	return true;
}


bool
Tabulon::RemoveColumns(TBNColumn* column, int32 count)
{
	CheckWindowLock(__FILE__, __LINE__);
	int32 first = columns.IndexOf(column);
	if (first < 0 || count < 0 || count > columns.CountItems() - first)
		return false;

	for (int32 i = first; i < first + count; i++) {
		TBNColumn* removed = static_cast<TBNColumn*>(columns.ItemAtFast(i));
		displayOrder.RemoveItem(removed);
		sortKeys.RemoveItem(removed);
		if ((removed->Flags() & TBN_EXPANDER_COLUMN) != 0)
			expanderColumn = -1;
		removed->parent = NULL;
	}
	if (expanderColumn != -1 && expanderColumn > first)
		expanderColumn -= count;
	columns.RemoveItems(first, count);

	ColumnsChanged();
	return true;
}


bool
Tabulon::SetDisplayOrder(const int32* order)
{
	CheckWindowLock(__FILE__, __LINE__);
	if (order == NULL)
		return false;

	int32 count = columns.CountItems();
	std::vector<bool> used(count, false);
	for (int32 p = 0; p < count; p++) {
		if (order[p] < 0 || order[p] >= count || used[order[p]])
			return false;
		used[order[p]] = true;
	}

	for (int32 p = 0; p < count; p++)
		displayOrder.ReplaceItem(p, columns.ItemAtFast(order[p]));

	ColumnsChanged();
	DisplayOrderChanged(order);
	return true;
}


int32*
Tabulon::DisplayOrder() const
{
	CheckWindowLock(__FILE__, __LINE__);
	int32 count = displayOrder.CountItems();
	int32* order = new(std::nothrow) int32[count];
	if (order == NULL)
		return NULL;
	for (int32 p = 0; p < count; p++)
		order[p] = columns.IndexOf(displayOrder.ItemAtFast(p));
	return order;
}


// Walks the visible rows in order while their hooks are called, and keeps its place
// when a hook inserts or removes rows: the walk goes on after the row last told
// while that row is still listed, and otherwise at the place the row had, where the
// rows that followed it have moved up. The row told is looked for by its pointer
// alone, among the places the change of the row count lets it have, so a hook may
// even delete rows; if a hook both inserted and removed rows, some rows may be
// passed over or told twice, but none is told through a row that has left the list.
// The rows are read from the list's storage a run at a time (BListView::RowRun),
// not looked up one by one: a report to every row does little else per row.
class RowWalk {
public:
	RowWalk(Tabulon* list, int32 first)
		:
		fList(list),
		fIndex(first),
		fRow(NULL)
	{
		Refresh();
	}

	// The row to tell now, or NULL after the last one.
	TBNListItem* Row()
	{
		if (fIndex < 0 || fIndex >= fCount)
			return fRow = NULL;
		if (fIndex < fRunStart || fIndex >= fRunEnd)
			FindRun();
		BListItem* const* here = fRun + (fIndex - fRunStart);
		// The hooks of the rows a little further on will read those rows: their
		// first bytes are fetched while this row is told.
		if (fIndex + kFetchAhead < fRunEnd) {
			const char* ahead = reinterpret_cast<const char*>(here[kFetchAhead]);
			__builtin_prefetch(ahead, kForReading, kReadOnce);
			if (fSpanLength > 0) {
				const char* last = ahead + fSpanOffset + fSpanLength - 1;
				for (const char* at = ahead + fSpanOffset; at < last; at += kCacheLine)
					__builtin_prefetch(at, kForReading, kReadOnce);
				__builtin_prefetch(last, kForReading, kReadOnce);
			}
		}
		return fRow = static_cast<TBNListItem*>(*here);
	}

	int32 Index() const
	{
		return fIndex;
	}

	// Fetches ahead what the current row says its report of a width in that
	// column reads (TBNListItem::WidthReportSpan), for every row of the walk: the
	// rows of a list are mostly of one class.
	void FetchAsReportedTo(int32 columnIndex)
	{
		if (fIndex < 0 || fIndex >= fCount)
			return;
		int32 offset = 0;
		int32 length = 0;
		static_cast<TBNListItem*>(fList->ItemAt(fIndex))->WidthReportSpan(
			columnIndex, &offset, &length);
		// A span longer than the default is fetched only that far: fetching more
		// of each row would take the bandwidth from the rows ahead.
		fSpanOffset = std::max<int32>(offset, 0);
		fSpanLength = std::min<int32>(std::max<int32>(length, 0),
			TBNListItem::kWidthReportBytes);
	}

	// Whether the current row is still in the list after a hook ran. When it is
	// not, the walk already stands at the row after it.
	bool StillListed()
	{
		if (fList->RowsChangeCount() == fChanges)
			return true;
		int32 now = Locate();
		Refresh();
		if (now >= 0)
			fIndex = now;
		return now >= 0;
	}

	// Moves on after the current row has been told.
	void Told()
	{
		if (fList->RowsChangeCount() == fChanges) {
			fIndex++;
			return;
		}
		int32 now = Locate();
		Refresh();
		if (now >= 0)
			fIndex = now + 1;
	}

	// Moves on as Told() does, and gives false when the column told of is no longer
	// the list's column at that index: the rows left are not told of it.
	bool Told(int32 columnIndex, const TBNColumn* column)
	{
		Told();
		return StillAt(columnIndex, column);
	}

	// Whether the column told of is still the list's column at that index.
	bool StillAt(int32 columnIndex, const TBNColumn* column) const
	{
		const BList& columns = fList->columns;
		return columnIndex >= 0 && columnIndex < columns.CountItems()
			&& columns.ItemAtFast(columnIndex) == column;
	}

private:
	// How far ahead, in rows, the walk fetches the part of each row that its hook
	// will read: the first line (where the row's class is found) and a span, the
	// row's first bytes unless FetchAsReportedTo names another. A report to rows
	// that are mostly off screen is bound by memory, and fetching some rows early
	// lets those reads overlap; fetching only the lines read leaves the memory's
	// bandwidth to them. The lines are fetched as read once (no temporal
	// locality), which they are in one report, and so they displace less of what
	// stays cached. 48 rows ahead was the fastest distance tried, at a hundred
	// thousand rows and at a million.
	static const int32 kFetchAhead = 48;
	static const int32 kCacheLine = 64;
	static const int kForReading = 0;
	static const int kReadOnce = 0;

	// The current row's index after the rows changed, or -1 when it is not where
	// rows removed or inserted in front of it could have taken it.
	int32 Locate() const
	{
		int32 count = fList->CountItems();
		int32 grown = count - fCount;
		int32 from = std::max<int32>(0, fIndex + std::min<int32>(grown, 0));
		int32 to = std::min<int32>(count - 1, fIndex + std::max<int32>(grown, 0));
		for (int32 i = from; i <= to; i++) {
			if (fList->ItemAt(i) == fRow)
				return i;
		}
		return -1;
	}

	void Refresh()
	{
		fChanges = fList->RowsChangeCount();
		fCount = fList->CountItems();
		fRunStart = fRunEnd = 0;
	}

	// The stored run of rows that holds the current row.
	void FindRun()
	{
		int32 length = 0;
		fRun = fList->RowRun(fIndex, &length);
		fRunStart = fIndex;
		fRunEnd = fIndex + length;
	}

	Tabulon* fList;
	int32 fIndex;
	uint64 fChanges;
	int32 fCount;
	TBNListItem* fRow;
	// The rows fRunStart .. fRunEnd - 1 lie at fRun one after another.
	BListItem* const* fRun = NULL;
	int32 fRunStart = 0;
	int32 fRunEnd = 0;
	// The span of each row fetched ahead, from the row's start.
	int32 fSpanOffset = 0;
	int32 fSpanLength = TBNListItem::kWidthReportBytes;
};


void
Tabulon::DisplayOrderChanged(const int32* /*order*/)
{
	for (int32 i = 0; i < columns.CountItems(); i++) {
		TBNColumn* column = static_cast<TBNColumn*>(columns.ItemAtFast(i));
		if ((column->Flags() & TBN_REPORT_WIDTH) == 0)
			continue;
		// Every visible row hears of every reporting column: the cost grows with
		// the number of rows.
		RowWalk walk(this, 0);
		while (TBNListItem* row = walk.Row()) {
			// Missed width reports come first, as ItemColumnFrame would tell them;
			// they may take the row out of the list, or the column.
			bool listed = TellPendingWidths(row, &walk);
			if (!walk.StillAt(i, column))
				break;
			if (!listed)
				continue;
			BRect cell = row->ItemColumnFrame(i, this);
			row->FrameChanged(i, cell, this);
			if (!walk.Told(i, column))
				break;
		}
	}
}


void
Tabulon::ColumnWidthChanged(int32 columnIndex, float newWidth)
{
	TBNColumn* column = static_cast<TBNColumn*>(columns.ItemAt(columnIndex));
	if (column == NULL || (column->Flags() & TBN_REPORT_WIDTH) == 0)
		return;

	if (deferredWidthReports)
		ReportWidthToRowsOnScreen(column, newWidth);
	else
		ReportWidthToAllRows(columnIndex, column, newWidth);
}


void
Tabulon::ReportWidthToAllRows(int32 columnIndex, TBNColumn* column, float newWidth)
{
	// Every visible row hears of the width: the cost grows with the number of rows,
	// so the loop does no more than the call and its checks.
	RowWalk walk(this, 0);
	walk.FetchAsReportedTo(columnIndex);
	while (TBNListItem* row = walk.Row()) {
		row->ColumnWidthChanged(columnIndex, newWidth, this);
		if (!walk.Told(columnIndex, column))
			break;
	}
}


void
Tabulon::ReportWidthToRowsOnScreen(TBNColumn* column, float newWidth)
{
	// The report becomes the column's latest; the rows on screen hear of it (and
	// of any other they missed) now, the others when they are drawn or measured.
	latestDeferredStamp = ++sReportClock;
	column->deferredWidth = newWidth;
	column->deferredStamp = latestDeferredStamp;

	RowWalk walk(this, FirstRowOnScreen());
	while (TBNListItem* row = walk.Row()) {
		if (ItemFrame(walk.Index()).top > Bounds().bottom)
			break;
		bool listed = TellPendingWidths(row, &walk);
		// A hook may have ended the list's ownership of the column: the rows left
		// hear of it no more.
		if (!walk.StillAt(columns.IndexOf(column), column))
			break;
		// A row that left the list leaves the walk at the row after it.
		if (listed)
			walk.Told();
	}
}


int32
Tabulon::FirstRowOnScreen()
{
	int32 count = CountItems();
	float top = Bounds().top;
	if (count == 0 || top <= 0)
		return 0;
	// The row at the top edge, found through the platform's search of the row tops.
	int32 index = IndexOf(BPoint(Bounds().left, top));
	if (index >= 0)
		return index;
	// The top edge lies in the gap below a row (or below the last row): the first
	// row on screen is the one after that row.
	index = IndexOf(BPoint(Bounds().left, top - kRowGap));
	if (index >= 0)
		return index + 1;
	// Rows less than a gap high: search all the row rectangles.
	int32 low = 0;
	int32 high = count;
	while (low < high) {
		int32 middle = low + (high - low) / 2;
		if (ItemFrame(middle).bottom < top)
			low = middle + 1;
		else
			high = middle;
	}
	return low;
}


bool
Tabulon::TellPendingWidths(TBNListItem* row)
{
	return TellPendingWidths(row, NULL);
}


bool
Tabulon::TellPendingWidths(TBNListItem* row, RowWalk* walk)
{
	if (row->widthReportStamp >= latestDeferredStamp)
		return true;
	// The row counts as told before its hooks run, so that a hook that draws or
	// measures the row does not tell it again.
	uint64 heard = row->widthReportStamp;
	row->widthReportStamp = latestDeferredStamp;

	uint64 changes = RowsChangeCount();
	for (int32 i = 0; i < columns.CountItems(); i++) {
		TBNColumn* column = static_cast<TBNColumn*>(columns.ItemAtFast(i));
		if (column->deferredStamp <= heard)
			continue;
		row->ColumnWidthChanged(i, column->deferredWidth, this);
		if (RowsChangeCount() == changes)
			continue;
		changes = RowsChangeCount();
		// Without a walk the row is the caller's, still there to ask.
		if (walk != NULL ? !walk->StillListed() : !HasItem(row))
			return false;
	}
	return true;
}


void
Tabulon::SetDeferredWidthReports(bool deferred)
{
	CheckWindowLock(__FILE__, __LINE__);
	if (deferred == deferredWidthReports)
		return;
	deferredWidthReports = deferred;
	if (deferred)
		return;

	// Every visible row hears what it missed before reports go to all rows again;
	// after that no row waits for one.
	RowWalk walk(this, 0);
	while (TBNListItem* row = walk.Row()) {
		if (TellPendingWidths(row, &walk))
			walk.Told();
	}
	for (int32 i = 0; i < columns.CountItems(); i++)
		static_cast<TBNColumn*>(columns.ItemAtFast(i))->deferredStamp = 0;
	latestDeferredStamp = 0;
}


bool
Tabulon::DeferredWidthReports() const
{
	CheckWindowLock(__FILE__, __LINE__);
	return deferredWidthReports;
}


TBNColumn*
Tabulon::ColumnAt(int32 index) const
{
	CheckWindowLock(__FILE__, __LINE__);
	return static_cast<TBNColumn*>(columns.ItemAt(index));
}


int32
Tabulon::IndexOfColumn(TBNColumn* column) const
{
	CheckWindowLock(__FILE__, __LINE__);
	return columns.IndexOf(column);
}


int32
Tabulon::CountColumns() const
{
	CheckWindowLock(__FILE__, __LINE__);
	return columns.CountItems();
}


// #pragma mark - invariants


// Reports a broken rule and gives false, so that a check reads as one expression.
static bool
Broken(int line, const char* rule)
{
	_debuggerAssert(__FILE__, line, rule);
	return false;
}


bool
Tabulon::CheckInvariants() const
{
	// Columns: both orders hold the same columns once each, all owned by this list.
	int32 count = columns.CountItems();
	if (displayOrder.CountItems() != count)
		return Broken(__LINE__, "displayOrder and columns differ in length");
	std::unordered_set<const void*> inColumns;
	const TBNColumn* expander = NULL;
	int32 expanderIndex = -1;
	for (int32 i = 0; i < count; i++) {
		const TBNColumn* column = static_cast<const TBNColumn*>(columns.ItemAt(i));
		if (column == NULL)
			return Broken(__LINE__, "a NULL entry in columns");
		if (!inColumns.insert(column).second)
			return Broken(__LINE__, "a column is in columns twice");
		if (column->parent != this)
			return Broken(__LINE__, "a column's parent is not its list");
		if ((column->flags & TBN_EXPANDER_COLUMN) != 0) {
			if (expander != NULL)
				return Broken(__LINE__, "more than one expander column");
			if (!hierarchical)
				return Broken(__LINE__, "an expander column in a flat list");
			expander = column;
			expanderIndex = i;
		}
	}
	std::unordered_set<const void*> inDisplayOrder;
	for (int32 p = 0; p < count; p++) {
		const void* column = displayOrder.ItemAt(p);
		if (inColumns.count(column) == 0)
			return Broken(__LINE__, "displayOrder holds a column not in columns");
		if (!inDisplayOrder.insert(column).second)
			return Broken(__LINE__, "a column is in displayOrder twice");
	}
	int32 wantedExpander
		= expander != NULL && (expander->flags & TBN_CONCEALED) == 0
			? expanderIndex : -1;
	if (expanderColumn != wantedExpander)
		return Broken(__LINE__, "expanderColumn does not name the shown expander");

	// Keys: sortable columns of this list, each once, never in TBN_SORT_NONE.
	std::unordered_set<const void*> keys;
	for (int32 k = 0; k < sortKeys.CountItems(); k++) {
		const TBNColumn* key = static_cast<const TBNColumn*>(sortKeys.ItemAt(k));
		if (inColumns.count(key) == 0)
			return Broken(__LINE__, "a sort key is not a column of the list");
		if (!keys.insert(key).second)
			return Broken(__LINE__, "a column is a sort key twice");
		if ((key->flags & TBN_SORTABLE) == 0)
			return Broken(__LINE__, "a sort key is not sortable");
		if (key->sortMode == TBN_SORT_NONE)
			return Broken(__LINE__, "a sort key has TBN_SORT_NONE");
	}

	// Rows: every visible row is a TBNListItem.
	int32 rows = CountItems();
	for (int32 r = 0; r < rows; r++) {
		if (dynamic_cast<TBNListItem*>(ItemAt(r)) == NULL)
			return Broken(__LINE__, "a visible row is not a TBNListItem");
	}
	if (!hierarchical) {
		if (!fullList.IsEmpty())
			return Broken(__LINE__, "a flat list has a full list");
		return true;
	}

	// The outline: every item once; an item is visible exactly when it has no
	// super-item or its super-item is visible and expanded; the visible rows are
	// those items in full-list order.
	int32 items = fullList.CountItems();
	std::unordered_map<const void*, int32> fullIndex;
	for (int32 i = 0; i < items; i++) {
		const void* item = fullList.ItemAt(i);
		if (item == NULL)
			return Broken(__LINE__, "a NULL entry in fullList");
		if (!fullIndex.emplace(item, i).second)
			return Broken(__LINE__, "an item is in fullList twice");
	}

	struct Ancestor {
		uint32 level;
		bool showsNested;	// visible and expanded
	};
	std::vector<Ancestor> ancestors;
	int32 row = 0;
	for (int32 i = 0; i < items; i++) {
		TBNListItem* item = static_cast<TBNListItem*>(fullList.ItemAtFast(i));
		uint32 level = item->outlineLevel;
		while (!ancestors.empty() && ancestors.back().level >= level)
			ancestors.pop_back();
		// The top of the stack is now the nearest earlier item of a lower level.
		bool visible = ancestors.empty() || ancestors.back().showsNested;
		if (visible) {
			if (row >= rows || ItemAt(row) != item)
				return Broken(__LINE__, "the visible rows do not match the outline");
			row++;
		}
		ancestors.push_back(Ancestor{level, visible && item->IsExpanded()});
	}
	if (row != rows)
		return Broken(__LINE__, "a visible row is not a visible item of the outline");
	return true;
}
