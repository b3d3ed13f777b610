// BListView: a vertical list of rows.
//
// What it holds and how a call flows through it:
// - fRows holds the rows in order (a RowArray: an array with a gap at the place of
//   the last change). Every insertion and removal ends in ReplaceRows
//   (the public operations are virtual and subclasses give them other meanings, so
//   the base never calls them itself). It keeps the caches below in step, repaints
//   the rows that moved on screen and fixes the vertical scroll bar, once a change.
// - Row tops: fTops[i] is the exact top of row i (a double: a float holds every
//   whole pixel only up to 2^24, some 800,000 rows). Tops are known for rows
//   0 .. fTopsKnown and computed on demand past that, so a change only forgets the
//   tops from the changed row on, and a change whose row's top is known sets the
//   tops of the rows it brings in as they come; a removal takes the height it
//   removes from the tops where they are known. TakeRowsWhile finds the end of a
//   run in the walk that takes it out. Hit-testing (IndexOf by point) and Draw find rows
//   by a binary search over them.
// - The view's coordinates are the exact positions less fBase (CoordinateBase),
//   which ScrollTo moves near the rows in sight once the view goes far from it;
//   every exact position becomes a float only relative to the base.
// - Each row carries the list's serial number and its index as last recorded
//   (BListItem::fListSerial, fListIndex). The indexes of rows 0 .. fIndexKnown - 1
//   are exact; a change forgets them from the changed row on, and a look-up past
//   fIndexKnown numbers the rows again up to the one it looks for. So HasItem is
//   one comparison, and IndexOf is constant time but for the renumbering, which
//   costs in proportion to the rows the changes moved and is paid at most once
//   for each of them.
// - SortItems and ReorderRows put every row in a new place through PutInOrder: the
//   rows keep their selection, the anchor follows its row, and every row is laid
//   out and repainted from the first down.
// - SelectionCache holds the selected rows (their own flags say the same) and, on
//   demand, their indexes in order for CurrentSelection.
// - Input: MouseDown selects the row under the pointer, KeyDown moves the selection.
//   The current row (fAnchor), the drag across rows (DragSelection), the keys held
//   with control, the focus mark and invocation are in ListViewGestures.cpp.
#include <ListView.h>

#include <Message.h>
#include <Prefetch.h>
#include <ScrollBar.h>
#include <Window.h>

#include <math.h>

#include <algorithm>
#include <atomic>
#include <unordered_set>

#include "ListDragSelection.h"
#include "RowArray.h"

namespace {

// Serial numbers of list views; 0 marks a row that is in no list.
std::atomic<uint64> sNextSerial(1);

const rgb_color kWhite = {255, 255, 255, 255};
const rgb_color kBlack = {0, 0, 0, 255};

// When fewer than one row in this many is selected, the ordered selection is built
// from the selected rows' own indexes; otherwise one pass over all rows is cheaper.
const int32 kSparseSelectionRatio = 16;

// Going through rows in a new order, the rows this many places ahead are asked
// for, so that each has come from memory when it is reached.
const int32 kRowsAhead = 16;

// A notch of the mouse wheel scrolls a list by this many rows: far enough to move
// through a long list, short enough to keep the reader's place.
const float kRowsPerWheelNotch = 3;

// The view's coordinates stay within this distance of the base: floats there are
// half a pixel apart, so every whole and half pixel of the view is exact. A scroll
// further than this moves the base.
const double kRebaseDistance = 4194304; // 2^22
// A base is a multiple of this, so that it is itself an exact float up to 2^40.
const double kBaseQuantum = 65536; // 2^16

// A row's height as the list lays it out. A negative or undefined height counts as
// 0, so that the tops never go backwards and the binary search stays sound.
float
RowHeight(const BListItem* item)
{
	float height = item->Height();
	return height > 0 ? height : 0;
}

// Each row covers both its top and its bottom edge, so it takes one pixel more than
// its height.
float
RowPitch(const BListItem* item)
{
	return RowHeight(item) + 1;
}

// A row's Update reads and writes fields of the row class past the base's, in
// the lines after the row's first: they are asked for ahead of the call as well.
const size_t kRowBodyLines = 2;

// The base's fields and the first bytes a row class puts after them (where a
// walk that tells where a run ends reads): on two lines when the row starts in
// the last half of one. Both ends are asked for.
const size_t kRowHeadBytes = 48;

void
PrefetchRowHead(const BListItem* item)
{
	if (item == NULL)
		return;
	const char* row = reinterpret_cast<const char*>(item);
	kit_prefetch(row, KIT_PREFETCH_WRITE);
	kit_prefetch(row + kRowHeadBytes - 1, KIT_PREFETCH_WRITE);
}

void
PrefetchRowBody(const BListItem* item)
{
	const char* row = reinterpret_cast<const char*>(item);
	for (size_t line = 1; line <= kRowBodyLines; line++)
		kit_prefetch(row + line * kit_cache_line_size, KIT_PREFETCH_WRITE);
}

} // namespace

struct BListView::SelectionCache {
	std::unordered_set<BListItem*> rows;
	std::vector<int32> ordered; // the selected rows' indexes, when orderedValid
	bool orderedValid = true;

	void Forget()
	{
		orderedValid = rows.empty();
		if (orderedValid)
			ordered.clear();
	}
};

BListView::BListView(BRect frame, const char* name, list_view_type type,
	uint32 resizingMode, uint32 flags)
	: BView(frame, name, resizingMode, flags),
	  fRows(new RowArray),
	  fSerial(sNextSerial++),
	  fIndexKnown(0),
	  fType(type),
	  fAnchor(-1),
	  fTops(1, 0.0),
	  fTopsKnown(0),
	  fRowsHeight(0),
	  fBase(0),
	  fRowsChanges(0),
	  fHookFrames(NULL),
	  fSelection(new SelectionCache),
	  fDrag(new DragSelection),
	  fTargetSet(false)
{
	SetViewColor(kWhite);
	SetLowColor(kWhite);
	SetHighColor(kBlack);
}

BListView::~BListView()
{
	for (HookFrame* frame = fHookFrames; frame != NULL; frame = frame->fOuter)
		frame->fGone = true;
}

BListView::HookFrame::HookFrame(BListView* list)
	: fList(list),
	  fOuter(list->fHookFrames),
	  fGone(false)
{
	list->fHookFrames = this;
}

BListView::HookFrame::~HookFrame()
{
	// A deleted list is not touched; its frames are all closing as the stack
	// unwinds to them.
	if (!fGone)
		fList->fHookFrames = fOuter;
}

// #pragma mark - rows

bool
BListView::AddItem(BListItem* item)
{
	return ReplaceRows(CountItems(), 0, &item, 1);
}

bool
BListView::AddItem(BListItem* item, int32 index)
{
	return ReplaceRows(index, 0, &item, 1);
}

bool
BListView::AddList(BList* list)
{
	return InsertList(list, CountItems());
}

bool
BListView::AddList(BList* list, int32 index)
{
	return InsertList(list, index);
}

bool
BListView::InsertList(const BList* list, int32 index)
{
	if (list == NULL)
		return false;
	std::vector<BListItem*> items(list->CountItems());
	for (int32 i = 0; i < list->CountItems(); i++)
		items[i] = static_cast<BListItem*>(list->ItemAtFast(i));
	if (index < 0 || index > CountItems())
		return false;
	return ReplaceRows(index, 0, items.data(), (int32)items.size());
}

bool
BListView::RemoveItem(BListItem* item)
{
	int32 index = IndexOf(item);
	return index >= 0 && ReplaceRows(index, 1, NULL, 0);
}

BListItem*
BListView::RemoveItem(int32 index)
{
	BListItem* item = ItemAt(index);
	if (item == NULL || !ReplaceRows(index, 1, NULL, 0))
		return NULL;
	return item;
}

bool
BListView::RemoveItems(int32 index, int32 count)
{
	return ReplaceRows(index, count, NULL, 0);
}

void
BListView::MakeEmpty()
{
	bool hadSelection = !fSelection->rows.empty();
	for (BListItem* item : fSelection->rows)
		item->Deselect();
	fSelection->rows.clear();
	fSelection->Forget();
	for (int32 i = 0; i < CountItems(); i++)
		ItemAt(i)->fListSerial = 0;
	fRows->Clear();
	fRowsChanges++;
	fIndexKnown = 0;
	fTops.assign(1, 0.0);
	fTopsKnown = 0;
	fRowsHeight = 0;
	// No row is left to keep the coordinates near.
	if (fBase != 0) {
		fBase = 0;
		Invalidate();
	}
	fAnchor = -1;
	InvalidateRows(0);
	if (FixScrollBar() && hadSelection)
		SelectionChanged();
}

bool
BListView::ReplaceRows(int32 index, int32 count, BListItem* const* items, int32 newCount,
	BListItem* selectInstead)
{
	int32 oldCount = CountItems();
	if (index < 0 || count < 0 || newCount < 0 || index > oldCount - count
		|| (newCount > 0 && items == NULL))
		return false;
	if (count == 0 && newCount == 0)
		return true;

	// Each new row is a row of the run, kept in order, or a row of no list, given
	// once. A row of no list is marked as this list's while the check runs, with
	// an index that no row has, so that a second copy shows; the marks are taken
	// back when the check fails.
	const int32 kBeingAdded = -1;
	int32 kept = 0;
	int32 lastKept = index - 1;
	int32 marked = 0;
	bool valid = true;
	for (int32 i = 0; i < newCount && valid; i++) {
		if (i + kRowsAhead < newCount)
			PrefetchRowHead(items[i + kRowsAhead]);
		BListItem* item = items[i];
		if (item == NULL)
			valid = false;
		else if (item->fListSerial != fSerial) {
			item->fListSerial = fSerial;
			item->fListIndex = kBeingAdded;
			marked = i + 1;
		} else if (item->fListIndex == kBeingAdded)
			valid = false;
		else {
			int32 at = IndexOf(item);
			if (at <= lastKept || at >= index + count)
				valid = false;
			lastKept = at;
			kept++;
		}
	}
	if (!valid) {
		for (int32 i = 0; i < marked; i++) {
			if (items[i] != NULL && items[i]->fListSerial == fSerial
				&& items[i]->fListIndex == kBeingAdded)
				items[i]->fListSerial = 0;
		}
		return false;
	}

	// The rows of the run that do not stay, and whether one of them was selected.
	// A kept row still carries its old index; a new row carries kBeingAdded.
	std::vector<BListItem*> taken;
	if (kept == 0 && count > 0) {
		// No row stays (a collapse, a removal): the run is taken whole.
		taken.reserve(count);
		for (int32 i = 0; i < count; i++)
			taken.push_back(ItemAt(index + i));
	} else if (kept < count) {
		std::vector<bool> stays(count, false);
		for (int32 i = 0; i < newCount; i++) {
			if (items[i]->fListIndex != kBeingAdded)
				stays[items[i]->fListIndex - index] = true;
		}
		for (int32 i = 0; i < count; i++) {
			if (!stays[i])
				taken.push_back(ItemAt(index + i));
		}
	}
	BListItem* anchor = ItemAt(fAnchor);
	if (!fRows->Replace(index, count, items, newCount)) {
		for (int32 i = 0; i < newCount; i++) {
			if (items[i]->fListIndex == kBeingAdded)
				items[i]->fListSerial = 0;
		}
		return false;
	}

	// The tops down to the run stay; the rows of the run are numbered and their
	// tops follow in the walk that brings the new ones in, so no later walk
	// reads them again for either.
	bool topsFollow = fTopsKnown >= index;
	int32 topsKnown = topsFollow ? index + newCount : fTopsKnown;
	bool selectionChanged = false;
	// With nothing selected, no taken row has to leave the selection.
	bool anySelected = !fSelection->rows.empty();
	if (kept == 0) {
		// The run was taken whole: the height it took is known from the tops down
		// to where they are known, and read from the rows past that.
		int32 known = std::min(fTopsKnown, index + count);
		double removed = known > index ? fTops[known] - fTops[index] : 0;
		for (int32 i = 0; i < count; i++) {
			if (index + i >= known)
				removed += RowPitch(taken[i]);
			selectionChanged |= LetRowGo(taken[i], anySelected);
		}
		fRowsHeight -= removed;
	} else {
		for (BListItem* item : taken) {
			fRowsHeight -= RowPitch(item);
			selectionChanged |= LetRowGo(item, anySelected);
		}
	}
	// The rows' hooks below see the tops as far as they still hold.
	fTopsKnown = std::min(fTopsKnown, index);
	if (topsFollow && (int32)fTops.size() < CountItems() + 1)
		fTops.resize(CountItems() + 1);
	// The view's own font, not a copy: copying a font costs more than most rows'
	// Update, and one row is added at a time when a list is filled.
	const BFont* font = newCount > kept ? CurrentFont() : NULL;
	for (int32 i = 0; i < newCount; i++) {
		if (i + kRowsAhead < newCount)
			PrefetchRowBody(items[i + kRowsAhead]);
		BListItem* item = items[i];
		if (item->fListIndex == kBeingAdded) {
			item->Deselect();
			item->fInListChange = true;
			item->Update(this, font);
			item->fInListChange = false;
			fRowsHeight += RowPitch(item);
		}
		item->fListIndex = index + i;
		if (topsFollow)
			fTops[index + i + 1] = fTops[index + i] + RowPitch(item);
	}
	if (CountItems() == 0)
		fRowsHeight = 0;

	// The rows after the run moved when the run changed its length.
	if (fIndexKnown >= index) {
		if (newCount == count)
			fIndexKnown = std::max(fIndexKnown, index + count);
		else
			fIndexKnown = index + newCount;
	}
	RowsReplaced(index, anchor, selectionChanged, selectInstead, topsKnown);
	return true;
}

int32
BListView::TakeRowsWhile(int32 index, const RunEnd& end, BListItem* selectInstead)
{
	int32 total = CountItems();
	if (index < 0 || index >= total || !end.Continues(fRows->At(index)))
		return 0;

	BListItem* anchor = ItemAt(fAnchor);
	bool anySelected = !fSelection->rows.empty();
	bool selectionChanged = false;
	// The height the run took: from the tops as far as they are known, from the
	// rows past that, read in the same walk.
	double removed = 0;
	int32 last = index;
	do {
		// The walk is one read of each row: its first bytes are asked for early.
		PrefetchRowHead(fRows->ItemAt(last + kRowsAhead));
		BListItem* item = fRows->At(last);
		if (last >= fTopsKnown)
			removed += RowPitch(item);
		selectionChanged |= LetRowGo(item, anySelected);
		last++;
	} while (last < total && end.Continues(fRows->At(last)));
	int32 known = std::min(fTopsKnown, last);
	if (known > index)
		removed += fTops[known] - fTops[index];
	// What runs from here on (the selection moving to selectInstead) sees the
	// tops as far as they still hold.
	fTopsKnown = std::min(fTopsKnown, index);

	// Taking rows out needs no memory, so the array cannot refuse it.
	int32 count = last - index;
	fRows->Replace(index, count, NULL, 0);
	fRowsHeight = CountItems() == 0 ? 0 : fRowsHeight - removed;
	if (fIndexKnown >= index)
		fIndexKnown = index;
	RowsReplaced(index, anchor, selectionChanged, selectInstead, fTopsKnown);
	return count;
}

bool
BListView::LetRowGo(BListItem* item, bool anySelected)
{
	item->fListSerial = 0;
	// A row that comes back later starts unselected, like any new row.
	item->Deselect();
	return anySelected && fSelection->rows.erase(item) != 0;
}

void
BListView::RowsReplaced(int32 index, BListItem* anchor, bool selectionChanged,
	BListItem* selectInstead, int32 topsKnown)
{
	fSelection->Forget();
	fAnchor = anchor != NULL ? IndexOf(anchor) : -1;
	if (selectionChanged && selectInstead != NULL) {
		int32 instead = IndexOf(selectInstead);
		if (instead >= 0) {
			SelectRow(instead);
			fAnchor = instead;
		}
	}
	fRowsChanges++;
	fTopsKnown = topsKnown;
	InvalidateRows(index);
	if (FixScrollBar() && selectionChanged)
		SelectionChanged();
}

void
BListView::RowsMoved(int32 fromIndex)
{
	fRowsChanges++;
	fTopsKnown = std::min(fTopsKnown, fromIndex);
	InvalidateRows(fromIndex);
}

BListItem*
BListView::ItemAt(int32 index) const
{
	return fRows->ItemAt(index);
}

BListItem* const*
BListView::RowRun(int32 index, int32* count) const
{
	return fRows->Run(index, count);
}

const uint8*
BListView::QuietRun(int32 index, int32* count) const
{
	return fRows->QuietRun(index, count);
}

void
BListView::RowQuietChanged(BListItem* item)
{
	int32 index = IndexOf(item);
	if (index >= 0)
		fRows->QuietChanged(index);
}

int32
BListView::IndexOf(BListItem* item) const
{
	if (item == NULL || item->fListSerial != fSerial)
		return -1;
	int32 recorded = item->fListIndex;
	if (recorded >= 0 && recorded < fIndexKnown && fRows->At(recorded) == item)
		return recorded;
	// The rows before fIndexKnown carry their exact index, so the row is further on.
	int32 count = CountItems();
	while (fIndexKnown < count) {
		BListItem* row = ItemAt(fIndexKnown);
		row->fListIndex = fIndexKnown++;
		if (row == item)
			return row->fListIndex;
	}
	return -1;
}

BListItem*
BListView::FirstItem() const
{
	return fRows->ItemAt(0);
}

BListItem*
BListView::LastItem() const
{
	return fRows->ItemAt(fRows->Count() - 1);
}

bool
BListView::HasItem(BListItem* item) const
{
	return item != NULL && item->fListSerial == fSerial;
}

int32
BListView::CountItems() const
{
	return fRows->Count();
}

bool
BListView::IsEmpty() const
{
	return fRows->Count() == 0;
}

void
BListView::DoForEach(bool (*func)(BListItem* item))
{
	if (func == NULL)
		return;
	for (int32 i = 0; i < CountItems(); i++) {
		if (func(ItemAt(i)))
			break;
	}
}

void
BListView::DoForEach(bool (*func)(BListItem* item, void* data), void* data)
{
	if (func == NULL)
		return;
	for (int32 i = 0; i < CountItems(); i++) {
		if (func(ItemAt(i), data))
			break;
	}
}

void
BListView::SortItems(int (*compare)(const void*, const void*))
{
	int32 count = CountItems();
	if (compare == NULL || count < 2)
		return;

	// The comparison reads untyped slots, as any list comparison does.
	std::vector<void*> rows(count);
	for (int32 i = 0; i < count; i++)
		rows[i] = fRows->At(i);
	// A merge sort: it stays within the array even when the comparison is not a
	// consistent order.
	std::stable_sort(rows.begin(), rows.end(),
		[compare](void* const& a, void* const& b) { return compare(&a, &b) < 0; });
	std::vector<BListItem*> sorted(count);
	for (int32 i = 0; i < count; i++)
		sorted[i] = static_cast<BListItem*>(rows[i]);
	PutInOrder(sorted.data());
}

bool
BListView::ReorderRows(BListItem* const* rows, int32 count)
{
	if (count != CountItems() || (count > 0 && rows == NULL))
		return false;
	// Every row of the list once: each given row is one of them, and none comes
	// twice, which with the count makes it every row.
	std::vector<bool> given(count, false);
	for (int32 i = 0; i < count; i++) {
		if (i + kRowsAhead < count && rows[i + kRowsAhead] != NULL)
			kit_prefetch(rows[i + kRowsAhead]);
		int32 at = IndexOf(rows[i]);
		if (at < 0 || given[at])
			return false;
		given[at] = true;
	}
	if (count >= 2)
		PutInOrder(rows);
	return true;
}

void
BListView::PutInOrder(BListItem* const* rows)
{
	int32 count = CountItems();
	BListItem* anchor = ItemAt(fAnchor);
	for (int32 i = 0; i < count; i++) {
		if (i + kRowsAhead < count)
			kit_prefetch(rows[i + kRowsAhead], KIT_PREFETCH_WRITE);
		fRows->Set(i, rows[i]);
		rows[i]->fListIndex = i;
	}
	fIndexKnown = count;
	fSelection->Forget();
	fAnchor = anchor != NULL ? IndexOf(anchor) : -1;
	RowsMoved(0);
}

bool
BListView::SwapItems(int32 a, int32 b)
{
	BListItem* itemA = ItemAt(a);
	BListItem* itemB = ItemAt(b);
	if (itemA == NULL || itemB == NULL)
		return false;
	if (a == b)
		return true;
	// Counted even when the two rows lay out alike: their heights may still differ
	// (all negative heights lay out as 0).
	fRowsChanges++;
	fRows->Set(a, itemB);
	fRows->Set(b, itemA);
	itemA->fListIndex = b;
	itemB->fListIndex = a;
	fSelection->Forget();
	if (fAnchor == a)
		fAnchor = b;
	else if (fAnchor == b)
		fAnchor = a;
	if (RowPitch(itemA) != RowPitch(itemB))
		RowsMoved(std::min(a, b));
	else {
		InvalidateItem(a);
		InvalidateItem(b);
	}
	return true;
}

// #pragma mark - geometry

void
BListView::EnsureTopsThrough(int32 index) const
{
	int32 count = CountItems();
	if (index > count)
		index = count;
	if ((int32)fTops.size() < count + 1)
		fTops.resize(count + 1);
	for (int32 i = fTopsKnown; i < index; i++)
		fTops[i + 1] = fTops[i] + RowPitch(ItemAt(i));
	if (index > fTopsKnown)
		fTopsKnown = index;
}

double
BListView::RowTop(int32 index) const
{
	EnsureTopsThrough(index);
	return fTops[std::min(index, fTopsKnown)];
}

double
BListView::ExactRowTop(int32 index) const
{
	if (index < 0 || index > CountItems())
		return 0;
	return RowTop(index);
}

int32
BListView::RowAtY(double y) const
{
	int32 count = CountItems();
	if (count == 0 || !(y >= 0))
		return -1;
	EnsureTopsThrough(0);
	while (fTopsKnown < count && fTops[fTopsKnown] <= y)
		EnsureTopsThrough(fTopsKnown + 1);
	if (fTops[fTopsKnown] <= y)
		return -1;
	auto end = fTops.begin() + fTopsKnown + 1;
	return (int32)(std::upper_bound(fTops.begin(), end, y) - fTops.begin()) - 1;
}

int32
BListView::IndexOf(BPoint point) const
{
	double y = fBase + (double)point.y;
	int32 row = RowAtY(y);
	if (row < 0 || y > fTops[row] + RowHeight(ItemAt(row)))
		return -1;
	return row;
}

BRect
BListView::ItemFrame(int32 index)
{
	BListItem* item = ItemAt(index);
	if (item == NULL)
		return BRect(0, 0, -1, -1);
	double top = RowTop(index) - fBase;
	BRect bounds = Bounds();
	return BRect(bounds.left, (float)top, bounds.right, (float)(top + RowHeight(item)));
}

void
BListView::InvalidateItem(int32 index)
{
	if (Window() == NULL)
		return;
	BRect frame = ItemFrame(index) & Bounds();
	if (frame.IsValid())
		Invalidate(frame);
}

void
BListView::InvalidateRows(int32 fromIndex)
{
	if (Window() == NULL)
		return;
	BRect bounds = Bounds();
	// The tops grow down the list: a row past the known tops lies below the last
	// known one, and when that is below the view already, so is the row, and
	// its top need not be found.
	if (fromIndex > fTopsKnown && fTops[fTopsKnown] - fBase > bounds.bottom)
		return;
	double top = RowTop(fromIndex) - fBase;
	if (top > bounds.bottom)
		return;
	Invalidate(BRect(bounds.left, std::max((float)top, bounds.top), bounds.right,
		bounds.bottom));
}

void
BListView::UpdateRowHeights()
{
	BFont font;
	GetFont(&font);
	fRowsHeight = 0;
	for (int32 i = 0; i < CountItems(); i++) {
		ItemAt(i)->Update(this, &font);
		fRowsHeight += RowPitch(ItemAt(i));
	}
	RowsMoved(0);
	FixScrollBar();
}

// The vertical bar shows the rows from the top of the first to the bottom of the
// last, measured as bottom minus top like the view's own height, in the view's
// coordinates (from -fBase). It steps by rows,
// measured by the first one: an arrow by one row, the track by the view's height
// less one row (so that a row of the last view stays in sight), a notch of the wheel
// by kRowsPerWheelNotch rows. An empty list keeps the steps it had.
bool
BListView::FixScrollBar()
{
	HookFrame frame(this);
	FixScrollBarRange();
	if (frame.Gone())
		return false;
	RowsExtentChanged();
	return !frame.Gone();
}

void
BListView::FixScrollBarRange()
{
	BScrollBar* bar = ScrollBar(B_VERTICAL);
	if (bar == NULL)
		return;
	int32 count = CountItems();
	if (fTopsKnown == count)
		fRowsHeight = fTops[count];
	double dataHeight = count > 0 ? fRowsHeight - 1 : 0;
	float viewHeight = Bounds().Height();
	dataHeight = std::max(dataHeight, (double)viewHeight);
	float proportion = dataHeight > 0 ? (float)(viewHeight / dataHeight) : 1;
	bar->SetProportion(proportion);
	if (count > 0) {
		float row = RowPitch(ItemAt(0));
		bar->SetSteps(row, std::max(row, viewHeight + 1 - row));
		bar->SetWheelStep(kRowsPerWheelNotch * row);
	}
	// Last, as a value outside the new range scrolls the list (ScrollTo, which a
	// subclass may override and delete the list in).
	if (proportion >= 1)
		bar->SetRange(0, 0);
	else
		bar->SetRange((float)-fBase, (float)(dataHeight - viewHeight - fBase));
}

void
BListView::RowsExtentChanged()
{
}

// Works in exact positions, so that a row far from the base is reached exactly.
void
BListView::ScrollToRow(int32 index)
{
	BListItem* item = ItemAt(index);
	if (item == NULL)
		return;
	double rowTop = RowTop(index);
	double rowBottom = rowTop + RowHeight(item);
	BRect bounds = Bounds();
	double viewTop = fBase + (double)bounds.top;
	double top = viewTop;
	if (rowBottom > viewTop + bounds.Height())
		top = rowBottom - bounds.Height();
	// A row taller than the view shows its top.
	if (rowTop < top)
		top = rowTop;
	if (top == viewTop)
		return;
	MoveBaseNear(top);
	ScrollTo(BPoint(bounds.left, (float)(top - fBase)));
}

// A scroll far from the base, or back near the top of the rows, moves the base
// first; the view then goes to the same exact position in the new coordinates.
void
BListView::ScrollTo(BPoint where)
{
	if (isfinite(where.y)) {
		double y = fBase + (double)where.y;
		if (fabs(where.y) > kRebaseDistance || (fBase != 0 && y < kRebaseDistance)) {
			MoveBaseNear(y);
			where.y = (float)(y - fBase);
		}
	}
	BView::ScrollTo(where);
}

// The base is the position rounded down to a multiple of kBaseQuantum, taken
// within the rows (a scroll past either end is brought back by the scroll bar or
// the program); 0 while that is nearer the top than kRebaseDistance, so a list of
// fewer pixels never moves its base. The view's own coordinates are left as they
// are: the caller scrolls to the new ones.
void
BListView::MoveBaseNear(double y)
{
	double within = std::max(0.0, std::min(y, fRowsHeight));
	int64 base = within < kRebaseDistance
		? 0
		: (int64)(floor(within / kBaseQuantum) * kBaseQuantum);
	if (base == fBase)
		return;
	fBase = base;
	// Every coordinate of the view changed meaning; what is on screen is drawn
	// again in the new ones.
	Invalidate();
	FixScrollBar();
}

void
BListView::ScrollToSelection()
{
	int32 index = CurrentSelection(0);
	if (index >= 0)
		ScrollToRow(index);
}

// #pragma mark - drawing and events

void
BListView::Draw(BRect updateRect)
{
	int32 count = CountItems();
	if (count == 0)
		return;

	// Rows are found per rectangle of the area being redrawn, so that two small
	// areas far apart do not draw every row between them.
	BRegion clipping;
	GetClippingRegion(&clipping);
	std::vector<std::pair<int32, int32>> runs;
	for (int32 i = 0; i < clipping.CountRects(); i++) {
		BRect area = clipping.RectAt(i) & updateRect;
		if (!area.IsValid() || fBase + (double)area.bottom < 0)
			continue;
		int32 first = RowAtY(std::max(fBase + (double)area.top, 0.0));
		if (first < 0)
			continue;
		int32 last = RowAtY(fBase + (double)area.bottom);
		runs.push_back(std::make_pair(first, last < 0 ? count - 1 : last));
	}
	std::sort(runs.begin(), runs.end());

	// Without a view colour the background was not erased, so rows paint all of it.
	bool complete = ViewColor() == B_TRANSPARENT_COLOR;
	rgb_color high = HighColor();
	rgb_color low = LowColor();
	drawing_mode mode = DrawingMode();
	int32 next = 0;
	for (const auto& run : runs) {
		for (int32 i = std::max(run.first, next); i <= run.second; i++) {
			// A row's drawing may run hooks that take rows out of the list; the
			// rows that were to follow are then gone, and their removal has asked
			// for another update.
			BListItem* item = ItemAt(i);
			if (item == NULL)
				return;
			item->fCurrent = i == fAnchor;
			item->DrawItem(this, ItemFrame(i), complete);
			if (i == fAnchor && ItemAt(i) == item && ShowsFocusMark())
				DrawFocusMark(ItemFrame(i));
			SetHighColor(high);
			SetLowColor(low);
			SetDrawingMode(mode);
		}
		next = std::max(next, run.second + 1);
	}
}

uint32
BListView::CurrentModifiers() const
{
	int32 held;
	BMessage* message = Window() != NULL ? Window()->CurrentMessage() : NULL;
	if (message != NULL && message->FindInt32("modifiers", &held) == B_OK)
		return (uint32)held;
	return modifiers();
}

void
BListView::MouseDown(BPoint where)
{
	MakeFocus(true);
	int32 row = IndexOf(where);
	if (row < 0)
		return;
	uint32 held = CurrentModifiers();
	BMessage* message = Window() != NULL ? Window()->CurrentMessage() : NULL;
	int32 clicks = 1;
	if (message != NULL)
		message->FindInt32("clicks", &clicks);
	// The press's hooks (SelectionChanged, RowActivated) may delete the list.
	BMessenger self(this);
	bool multiple = fType == B_MULTIPLE_SELECTION_LIST;
	bool toggle = multiple && (held & (B_COMMAND_KEY | B_CONTROL_KEY)) != 0;
	bool range = multiple && (held & B_SHIFT_KEY) != 0;
	if (range) {
		fDrag->End();
		if (fAnchor >= 0 && !fSelection->rows.empty())
			Select(fAnchor, row, true);
		else
			Select(row, true);
		return;
	}
	if (toggle) {
		// A drag that follows adds its rows to the selection before the press.
		std::vector<BListItem*> kept(fSelection->rows.begin(), fSelection->rows.end());
		fDrag->Begin(row, kept);
		if (IsItemSelected(row)) {
			MoveCurrent(row);
			Deselect(row);
		} else
			Select(row, true);
		return;
	}
	if (multiple)
		fDrag->Begin(row, std::vector<BListItem*>());
	Select(row);
	if (clicks == 2 && IsStill(self, this)) {
		fDrag->End();
		RowActivated(row);
	}
}

void
BListView::KeyDown(const char* bytes, int32 numBytes)
{
	int32 count = CountItems();
	if (bytes == NULL || numBytes < 1) {
		BView::KeyDown(bytes, numBytes);
		return;
	}
	if (fType == B_MULTIPLE_SELECTION_LIST
		&& (CurrentModifiers() & (B_CONTROL_KEY | B_COMMAND_KEY)) != 0
		&& CommandKey(bytes[0]))
		return;
	if (bytes[0] == B_RETURN) {
		int32 index = CurrentIndex();
		if (index >= 0 && (fType == B_MULTIPLE_SELECTION_LIST || IsItemSelected(index)))
			RowActivated(index);
		return;
	}
	// With nothing selected the moves start from an end of the list.
	int32 current = -1;
	if (!fSelection->rows.empty())
		current = fAnchor >= 0 && fAnchor < count ? fAnchor : CurrentSelection(0);
	float page = Bounds().Height();
	int32 target;
	switch (bytes[0]) {
		case B_UP_ARROW:
			target = current < 0 ? count - 1 : current - 1;
			break;
		case B_DOWN_ARROW:
			target = current < 0 ? 0 : current + 1;
			break;
		case B_HOME:
			target = 0;
			break;
		case B_END:
			target = count - 1;
			break;
		case B_PAGE_UP:
			if (current < 0)
				target = 0;
			else {
				double y = RowTop(current) - page;
				target = y > 0 ? RowAtY(y) : 0;
				if (target >= current)
					target = current - 1;
			}
			break;
		case B_PAGE_DOWN:
			if (current < 0)
				target = 0;
			else {
				target = RowAtY(RowTop(current) + page);
				if (target < 0)
					target = count - 1;
				else if (target <= current)
					target = current + 1;
			}
			break;
		default:
			BView::KeyDown(bytes, numBytes);
			return;
	}
	if (count == 0)
		return;
	target = std::max(0, std::min(target, count - 1));
	bool extend =
		fType == B_MULTIPLE_SELECTION_LIST && (CurrentModifiers() & B_SHIFT_KEY) != 0;
	Select(target, extend);
	ScrollToRow(target);
}

void
BListView::FrameResized(float newWidth, float newHeight)
{
	BView::FrameResized(newWidth, newHeight);
	FixScrollBar();
}

void
BListView::AttachedToWindow()
{
	BView::AttachedToWindow();
	FixScrollBar();
}

void
BListView::SetFont(const BFont* font, uint32 mask)
{
	BView::SetFont(font, mask);
	UpdateRowHeights();
}

// #pragma mark - selection

bool
BListView::SelectRow(int32 index)
{
	BListItem* item = ItemAt(index);
	if (item == NULL || item->IsSelected())
		return false;
	item->Select();
	fSelection->rows.insert(item);
	fSelection->Forget();
	InvalidateItem(index);
	return true;
}

bool
BListView::DeselectRow(int32 index)
{
	BListItem* item = ItemAt(index);
	if (item == NULL || !item->IsSelected())
		return false;
	item->Deselect();
	fSelection->rows.erase(item);
	fSelection->Forget();
	InvalidateItem(index);
	return true;
}

bool
BListView::DeselectOutside(int32 from, int32 to)
{
	std::vector<BListItem*> selected(fSelection->rows.begin(), fSelection->rows.end());
	bool changed = false;
	for (BListItem* item : selected) {
		int32 index = IndexOf(item);
		if (index < from || index > to)
			changed |= DeselectRow(index);
	}
	return changed;
}

void
BListView::Select(int32 index, bool extend)
{
	if (index < 0 || index >= CountItems())
		return;
	bool changed = false;
	if (!extend || fType == B_SINGLE_SELECTION_LIST)
		changed = DeselectOutside(index, index);
	changed |= SelectRow(index);
	MoveCurrent(index);
	if (changed)
		SelectionChanged();
}

void
BListView::Select(int32 from, int32 to, bool extend)
{
	if (from > to)
		std::swap(from, to);
	from = std::max(from, (int32)0);
	to = std::min(to, CountItems() - 1);
	if (from > to)
		return;
	if (fType == B_SINGLE_SELECTION_LIST) {
		Select(from, false);
		return;
	}
	bool changed = false;
	if (!extend)
		changed = DeselectOutside(from, to);
	for (int32 i = from; i <= to; i++)
		changed |= SelectRow(i);
	if (fAnchor < 0)
		fAnchor = from;
	if (changed)
		SelectionChanged();
}

bool
BListView::IsItemSelected(int32 index) const
{
	BListItem* item = ItemAt(index);
	return item != NULL && item->IsSelected();
}

int32
BListView::CurrentSelection(int32 n) const
{
	SelectionCache& selection = *fSelection;
	if (n < 0 || n >= (int32)selection.rows.size())
		return -1;
	if (!selection.orderedValid) {
		selection.ordered.clear();
		int32 count = CountItems();
		if ((int64)selection.rows.size() * kSparseSelectionRatio < count) {
			for (BListItem* item : selection.rows)
				selection.ordered.push_back(IndexOf(item));
			std::sort(selection.ordered.begin(), selection.ordered.end());
		} else {
			for (int32 i = 0; i < count; i++) {
				if (selection.rows.count(ItemAt(i)) != 0)
					selection.ordered.push_back(i);
			}
		}
		selection.orderedValid = true;
	}
	return n < (int32)selection.ordered.size() ? selection.ordered[n] : -1;
}

void
BListView::SelectKeptAnd(const std::vector<BListItem*>& kept, int32 from, int32 to)
{
	if (from > to)
		std::swap(from, to);
	// The kept rows are compared as pointers only: a hook may have taken one out
	// of the list (and deleted it) since they were noted.
	std::unordered_set<BListItem*> keep(kept.begin(), kept.end());
	std::vector<BListItem*> selected(fSelection->rows.begin(), fSelection->rows.end());
	bool changed = false;
	for (BListItem* item : selected) {
		int32 index = IndexOf(item);
		if ((index < from || index > to) && keep.count(item) == 0)
			changed |= DeselectRow(index);
	}
	for (int32 i = from; i <= to; i++)
		changed |= SelectRow(i);
	if (changed)
		SelectionChanged();
}

void
BListView::WindowActivated(bool active)
{
	BView::WindowActivated(active);
	// Rows may draw their selection in another colour in an inactive window.
	if (!fSelection->rows.empty())
		Invalidate();
	else if (IsFocus())
		InvalidateItem(fAnchor);
}

void
BListView::Deselect(int32 index)
{
	if (DeselectRow(index))
		SelectionChanged();
}

void
BListView::DeselectAll()
{
	if (DeselectOutside(0, -1))
		SelectionChanged();
}

void
BListView::SelectionChanged()
{
}

void
BListView::SetListType(list_view_type type)
{
	if (type == fType)
		return;
	fType = type;
	if (type == B_SINGLE_SELECTION_LIST && fSelection->rows.size() > 1) {
		int32 first = CurrentSelection(0);
		if (DeselectOutside(first, first))
			SelectionChanged();
	}
}

list_view_type
BListView::ListType() const
{
	return fType;
}
