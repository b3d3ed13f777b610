// Tabulon: the list view that shows every row in several columns.
//
// The class is a façade over engines (engines/TabulonEngines.h, reached through the
// one private pointer `engines`) and is implemented in eight sources, one per
// concern, because together they would be too long to read as one:
//   Tabulon.cpp          the window-lock rule; the column registry (creation order in
//                        `columns`, screen order in `displayOrder`), the layout pass
//                        (with the rows' height sum kept by TBNRowsHeight) and the
//                        refresh that ends every column change; the two row hooks
//                        for column geometry, which walk the rows with TBNRowWalk
//                        and hand width reports to TBNWidthReports; the update pass
//                        (Draw), which lets the rows hear the reports they missed
//                        first; the assembly with header and scroll container
//                        (constructor, CreateContainer, ScrollTo, FrameResized,
//                        destructor); CheckInvariants.
//   TabulonOutline.cpp   the outline: `fullList` behind the visible rows of the
//                        BListView base (its indexes kept by TBNOutlineIndex),
//                        insertion, removal, expand and collapse, the press on an
//                        expander arrow and the full-list queries.
//   TabulonSorting.cpp   the sort keys and modes, the level-by-level sort of the
//                        outline in the exchange sort's order (TBNExchangeOrder) and
//                        the plain sort through BListView::SortItems.
//   TabulonState.cpp     the header's state saved and restored, and the columns put
//                        back as they were made.
//   TabulonKeys.cpp      the keyboard (outline keys, typing to find a row with
//                        TBNTypeAhead, pages), double clicks and command-clicks on
//                        rows, the scroll steps.
//   TabulonFit.cpp       the rows' content widths (TBNContentWidths) and fitting
//                        columns to them.
//   TabulonHeaderMenu.cpp  opening the header's menu.
//   TabulonToolTips.cpp  the pointer for the tool tips, and the list's own messages.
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
#include "engines/TBNArrowData.h"
#include "TBNColumn.h"
#include "TBNColumnLabelView.h"
#include "TBNContainerView.h"
#include "TBNEditSession.h"
#include "TBNRowDrag.h"
#include "TBNListItem.h"
#include "TBNToolTips.h"
#include "engines/TBNRowAccess.h"
#include "engines/TBNRowWalk.h"
#include "engines/TabulonEngines.h"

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
	: BListView(frame, name, type, B_FOLLOW_ALL_SIDES, flags),
	  labelView(NULL),
	  container(NULL),
	  toolTips(NULL),
	  hierarchical(hierarchical),
	  columns(kColumnListBlock),
	  displayOrder(kColumnListBlock),
	  sortKeys(kColumnListBlock),
	  fullList(kItemListBlock),
	  rightArrow(
		  new PrefilledBitmap(kArrowBounds, B_CMAP8, TBNRightArrowData, 0, false, false)),
	  downArrow(
		  new PrefilledBitmap(kArrowBounds, B_CMAP8, TBNDownArrowData, 0, false, false)),
	  expanderColumn(-1),
	  sortFunction(NULL),
	  listFlags(0),
	  engines(new TabulonEngines(this))
{
	// Without a header font the header takes the plain system font.
	if (headerFont == NULL)
		headerFont = be_plain_font;

	font_height height;
	headerFont->GetHeight(&height);
	float headerBottom = frame.top + kHeaderSpaceAbove + ceilf(height.ascent)
		+ ceilf(height.descent) + kHeaderSpaceBelow;

	labelView =
		new TBNColumnLabelView(BRect(frame.left, frame.top, frame.right, headerBottom),
			this, headerFont);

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

	ResizeTo(listFrame.right - listFrame.left, listFrame.bottom - headerFrame.bottom - 1);
	MoveTo(placed.left, placed.top + (headerFrame.bottom - headerFrame.top) + 1);
	labelView->MoveTo(placed.left, placed.top);
	container->AddChild(labelView);

	// The list goes after the header among the container's children.
	container->RemoveChild(this);
	container->AddChild(this);
}

Tabulon::Tabulon(BRect frame, BetterScrollView** containerOut, const char* name,
	bool hierarchical)
	: Tabulon(ListFrameInside(frame), containerOut, name, B_FOLLOW_ALL_SIDES,
		B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE, B_SINGLE_SELECTION_LIST, hierarchical,
		true, true, false, B_NO_BORDER, be_plain_font)
{
}

Tabulon::~Tabulon()
{
	// Owned rows go first, while every part of the list is there to let them go.
	std::vector<TBNListItem*> owned;
	CollectRows(0, hierarchical ? fullList.CountItems() : CountItems(), &owned);
	if (!owned.empty())
		MakeEmptyPrivate();
	DeleteIfOwned(owned, NULL);

	delete toolTips;
	toolTips = NULL;
	delete editSession;
	editSession = NULL;
	delete rowDrag;
	rowDrag = NULL;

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

	// Last, as the steps above still ask the engines.
	delete engines;
	engines = NULL;
}

void
Tabulon::Draw(BRect updateRect)
{
	// The rows' hooks may take rows out of the list, even delete them; what is
	// drawn is what the list holds after them.
	engines->widthReports.TellRowsIn(updateRect & Bounds());
	BListView::Draw(updateRect);
	// Where dragged rows would land, over the rows.
	if (rowDrag != NULL)
		rowDrag->Draw(this);
}

void
Tabulon::ScrollTo(BPoint where)
{
	// A tool tip belongs to the text under the pointer, which scrolling moves.
	if (toolTips != NULL)
		toolTips->Dismiss();
	// So does an edited cell.
	if (editSession != NULL)
		editSession->CellMoved();
	BListView::ScrollTo(where);
	// A scroll far down a long list moves the list's coordinate base; the data
	// rectangle is given in the new coordinates.
	if (container != NULL
		&& container->GetDataRect().top != (float)(0 - (double)CoordinateBase()))
		UpdateColumnSizesDataRectSizeScrollBars(false);
	// The header follows horizontal scrolling and never scrolls vertically.
	if (labelView != NULL)
		labelView->ScrollTo(BPoint(where.x, 0));
}

void
Tabulon::FrameResized(float width, float height)
{
	if (editSession != NULL)
		editSession->CellMoved();
	UpdateColumnSizesDataRectSizeScrollBars(true);
	// The base's own fix of the bar is no change of the rows.
	bool outer = layingOut;
	layingOut = true;
	BListView::FrameResized(width, height);
	layingOut = outer;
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
	bool outer = layingOut;
	layingOut = true;
	columnsRight = right;
	double rowsHeight = engines->rowsHeight.Of(this);
	// Fitting the bars and the data rectangle can scroll the list, through a
	// ScrollTo a program may override and delete the list in.
	TBNLife::Watch alive(life);
	// The bars are decided on the columns' own widths, before the stretch fills
	// the area they leave.
	if (container != NULL && FitScrollBars(right, (float)rowsHeight))
		scrolling = true;
	if (!alive.Holds())
		return;
	right = StretchLastColumn(right);

	if (container != NULL) {
		// In the list's coordinates, which are the exact positions less the base:
		// near the rows in sight the rectangle's edges are exact floats.
		double base = (double)CoordinateBase();
		BRect bounds = Bounds();
		// Along a hidden bar nothing can scroll the list back: it goes back now.
		TBNScrollBarChoice shown = container->ShownScrollBars();
		if ((listFlags & TBN_AUTO_SCROLL_BARS) != 0
			&& ((!shown.horizontal && bounds.left != 0)
				|| (!shown.vertical && bounds.top != (float)(0 - base))))
			scrolling = true;
		container->SetDataRect(
			BRect(0, (float)(0 - base), right, (float)(rowsHeight - base)), scrolling);
		if (!alive.Holds())
			return;
	}
	layingOut = outer;
	// The container leaves the steps alone; the horizontal ones follow the width.
	UpdateHorizontalSteps();
}

bool
Tabulon::LayOutColumns(bool scrolling, const TBNLayoutKey&)
{
	return LayOutColumns(scrolling);
}

bool
Tabulon::LayOutColumns(bool scrolling)
{
	// The columns' new places move the edited cell.
	if (editSession != NULL)
		editSession->CellMoved();
	TBNLife::Watch alive(life);
	UpdateColumnSizesDataRectSizeScrollBars(scrolling);
	if (!alive.Holds())
		return false;
	if (labelView != NULL)
		labelView->UpdateDragGroups();
	return true;
}

void
Tabulon::ColumnsChanged()
{
	// A press in progress in the header is abandoned: its column may be gone.
	if (labelView != NULL)
		labelView->AbandonPress();

	if (!LayOutColumns(true))
		return;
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
		if (editSession != NULL)
			editSession->ColumnGoing(removed);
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

	TBNLife::Watch alive(life);
	ColumnsChanged();
	if (alive.Holds())
		DisplayOrderChanged(order);
	return true;
}

int32*
Tabulon::DisplayOrder() const
{
	CheckWindowLock(__FILE__, __LINE__);
	int32 count = displayOrder.CountItems();
	int32* order = new (std::nothrow) int32[count];
	if (order == NULL)
		return NULL;
	for (int32 p = 0; p < count; p++)
		order[p] = columns.IndexOf(displayOrder.ItemAtFast(p));
	return order;
}

// COST: one FrameChanged call per visible row and reporting column.
void
Tabulon::DisplayOrderChanged(const int32* /*order*/)
{
	TBNLife::Watch alive(life);
	for (int32 i = 0; alive.Holds() && i < columns.CountItems(); i++) {
		TBNColumn* column = static_cast<TBNColumn*>(columns.ItemAtFast(i));
		if ((column->Flags() & TBN_REPORT_WIDTH) == 0)
			continue;
		// Every visible row hears of every reporting column: the cost grows with
		// the number of rows.
		TBNRowWalk walk(this, 0);
		while (TBNListItem* row = walk.Row()) {
			// Missed width reports come first, so that the row hears of its cell
			// as it now stands; they may take the row out of the list, or the
			// column.
			bool listed = engines->widthReports.TellPending(row, &walk);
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

	engines->widthReports.Report(columnIndex, column, newWidth);
}

bool
Tabulon::TellPendingWidths(TBNListItem* row)
{
	if (row == NULL)
		return false;
	return engines->widthReports.TellPending(row);
}

void
Tabulon::SetDeferredWidthReports(bool deferred)
{
	CheckWindowLock(__FILE__, __LINE__);
	engines->widthReports.SetDeferred(deferred);
}

bool
Tabulon::DeferredWidthReports() const
{
	CheckWindowLock(__FILE__, __LINE__);
	return engines->widthReports.Deferred();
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

// COST: passes over the full list and the visible rows.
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
	int32 wantedExpander =
		expander != NULL && (expander->flags & TBN_CONCEALED) == 0 ? expanderIndex : -1;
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
		bool showsNested; // visible and expanded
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
		ancestors.push_back(Ancestor {level, visible && item->IsExpanded()});
	}
	if (row != rows)
		return Broken(__LINE__, "a visible row is not a visible item of the outline");
	return true;
}
