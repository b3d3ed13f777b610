// TBNTextItem: the cells of texts and icons, their drawing, the truncation that
// keeps each text within its cell, and the comparison for sorting.
//
// A text is truncated in three cases only: at the first draw of its column (or the
// first after its text or its cell's width changed), when the list reports a new
// column width (ColumnWidthChanged) or a new cell after a change of the display
// order (FrameChanged); a report for a cell out of sight leaves the truncation to
// the cell's next draw. Everything else draws the stored truncated text as it is.
// The truncation itself and the part to repaint are RetruncateString's; the cell is
// drawn by TBNTextCell, as the demonstration's row draws its cells.
#include "TBNTextItem.h"

#include <Bitmap.h>
#include <Font.h>
#include <TextCollation.h>
#include <View.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "NoRectangle.h"
#include "RowArena.h"
#include "TBNTextCell.h"
#include "Tabulon.h"

const float TBNTextItem::kMinHeight = TBNTextCell::kMinRowHeight;

namespace {

using TBNTextCell::kIconInset;
using TBNTextCell::kIconSize;
using TBNTextCell::kTextMargin;

char*
CopyWithRoom(const char* source, size_t room)
{
	size_t length = strlen(source);
	char* copy = static_cast<char*>(RowArena::Allocate(length + room));
	memcpy(copy, source, length + 1);
	return copy;
}

// The sign of a difference of two values, which an int cannot always hold.
int
CompareValues(int64 a, int64 b)
{
	return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

TBNTextItem::TBNTextItem(uint32 level, bool superitem, bool expanded, float minheight)
	: TBNListItem(level, superitem, expanded, minheight),
	  textOffset(0.0f)
{
}

TBNTextItem::~TBNTextItem()
{
	for (Cell& cell : cells) {
		RowArena::Free(cell.text);
		RowArena::Free(cell.truncated);
	}
}

void*
TBNTextItem::operator new(size_t bytes)
{
	void* block = RowArena::Allocate(bytes);
	if (block == NULL)
		throw std::bad_alloc();
	return block;
}

void*
TBNTextItem::operator new(size_t bytes, std::align_val_t alignment)
{
	return ::operator new(bytes, alignment);
}

void
TBNTextItem::operator delete(void* block)
{
	RowArena::Free(block);
}

void
TBNTextItem::operator delete(void* block, std::align_val_t alignment)
{
	::operator delete(block, alignment);
}

TBNTextItem::Cell*
TBNTextItem::CellAt(int32 columnIndex)
{
	if (columnIndex < 0 || columnIndex >= static_cast<int32>(cells.size()))
		return NULL;
	return &cells[columnIndex];
}

const TBNTextItem::Cell*
TBNTextItem::CellAt(int32 columnIndex) const
{
	if (columnIndex < 0 || columnIndex >= static_cast<int32>(cells.size()))
		return NULL;
	return &cells[columnIndex];
}

TBNTextItem::Cell*
TBNTextItem::MakeCell(int32 columnIndex)
{
	if (columnIndex < 0)
		return NULL;
	if (columnIndex >= static_cast<int32>(cells.size()))
		cells.resize(columnIndex + 1);
	return &cells[columnIndex];
}

bool
TBNTextItem::SetText(int32 columnIndex, const char* text)
{
	if (columnIndex < 0)
		return false;
	Cell* cell = text != NULL ? MakeCell(columnIndex) : CellAt(columnIndex);
	if (cell == NULL)
		return true;
	RowArena::Free(cell->text);
	RowArena::Free(cell->truncated);
	cell->text = text != NULL ? CopyWithRoom(text, 1) : NULL;
	cell->truncated = NULL;
	cell->truncationPending = true;
	if (cell->collation != NULL)
		cell->collation->key = cell->collation->collator->SortKey(cell->text);
	ContentChanged();
	return true;
}

bool
TBNTextItem::SetCollator(int32 columnIndex,
	std::shared_ptr<const kit_support::TextCollator> collator)
{
	if (columnIndex < 0)
		return false;
	Cell* cell = collator != NULL ? MakeCell(columnIndex) : CellAt(columnIndex);
	if (cell == NULL)
		return true;
	if (collator == NULL) {
		cell->collation.reset();
		return true;
	}
	if (cell->collation == NULL)
		cell->collation.reset(new Collation);
	cell->collation->collator = std::move(collator);
	cell->collation->key = cell->collation->collator->SortKey(cell->text);
	return true;
}

const kit_support::TextCollator*
TBNTextItem::Collator(int32 columnIndex) const
{
	const Cell* cell = CellAt(columnIndex);
	return cell != NULL && cell->collation != NULL ? cell->collation->collator.get()
												   : NULL;
}

const char*
TBNTextItem::Text(int32 columnIndex) const
{
	const Cell* cell = CellAt(columnIndex);
	return cell != NULL ? cell->text : NULL;
}

const char*
TBNTextItem::TruncatedText(int32 columnIndex) const
{
	const Cell* cell = CellAt(columnIndex);
	if (cell == NULL)
		return NULL;
	return cell->truncated != NULL ? cell->truncated : cell->text;
}

bool
TBNTextItem::SetSortValue(int32 columnIndex, int64 value)
{
	Cell* cell = MakeCell(columnIndex);
	if (cell == NULL)
		return false;
	cell->sortValue = value;
	cell->hasSortValue = true;
	return true;
}

void
TBNTextItem::ClearSortValue(int32 columnIndex)
{
	Cell* cell = CellAt(columnIndex);
	if (cell != NULL) {
		cell->sortValue = 0;
		cell->hasSortValue = false;
	}
}

bool
TBNTextItem::HasSortValue(int32 columnIndex) const
{
	const Cell* cell = CellAt(columnIndex);
	return cell != NULL && cell->hasSortValue;
}

int64
TBNTextItem::SortValue(int32 columnIndex) const
{
	const Cell* cell = CellAt(columnIndex);
	return cell != NULL ? cell->sortValue : 0;
}

bool
TBNTextItem::SetIcon(int32 columnIndex, BBitmap* icon)
{
	if (columnIndex < 0)
		return false;
	Cell* cell = icon != NULL ? MakeCell(columnIndex) : CellAt(columnIndex);
	if (cell == NULL)
		return true;
	if (cell->icon == icon)
		return true;
	if (cell->text != NULL) {
		// The text moves with the icon in front of it.
		cell->truncationPending = true;
	}
	cell->icon = icon;
	ContentChanged();
	return true;
}

BBitmap*
TBNTextItem::Icon(int32 columnIndex) const
{
	const Cell* cell = CellAt(columnIndex);
	return cell != NULL ? cell->icon : NULL;
}

float
TBNTextItem::TextInset(const Cell& cell)
{
	if (cell.icon == NULL)
		return kTextMargin;
	return kIconInset + kIconSize + kTextMargin;
}

float
TBNTextItem::TextInsetOf(int32 columnIndex) const
{
	const Cell* cell = CellAt(columnIndex);
	return cell != NULL ? TextInset(*cell) : kTextMargin;
}

void
TBNTextItem::Update(BView* owner, const BFont* font)
{
	TBNListItem::Update(owner, font);
	textOffset = CenteredBaseline(Height());
}

void
TBNTextItem::DrawItemColumn(BView* owner, BRect cellRect, int32 columnIndex,
	bool complete)
{
	Cell* cell = CellAt(columnIndex);
	if (cell != NULL && cell->text != NULL) {
		// A row that was hidden while its column changed width missed the report:
		// a cell of another width than last seen needs its text truncated anew.
		if (cell->textRect != kNoRectangle && cell->textRect.Width() != cellRect.Width())
			cell->truncationPending = true;
		cell->textRect = cellRect;
	}

	TBNTextCell::Content content = {NULL, NULL, 0, textOffset};
	if (cell != NULL) {
		content.icon = cell->icon;
		content.textInset = TextInset(*cell);
		if (cell->text != NULL) {
			if (cell->truncationPending) {
				TruncateText(columnIndex, cellRect.Width());
				cell->truncationPending = false;
			}
			content.text = cell->truncated;
			// The column's alignment places the text as it was cut.
			content.textInset =
				TextLeft(columnIndex, *cell, cellRect, owner) - cellRect.left;
		}
	}
	TBNTextCell::Draw(owner, cellRect, IsSelected(), complete, Height(), content);
}

BRect
TBNTextItem::TruncateText(int32 columnIndex, float cellWidth)
{
	Cell* cell = CellAt(columnIndex);
	if (cell == NULL || cell->text == NULL)
		return kNoRectangle;
	if (cell->truncated == NULL)
		cell->truncated = CopyWithRoom(cell->text, kTBNTruncationRoom);
	float inset = TextInset(*cell);
	return RetruncateString(cell->text, cell->truncated, cellWidth - inset,
		cell->textRect, inset);
}

void
TBNTextItem::Retruncate(int32 columnIndex, Cell* cell, Tabulon* list, BRect old)
{
	if (cell->textRect.Intersects(list->Bounds())) {
		BRect changed = TruncateText(columnIndex, cell->textRect.Width());
		cell->truncationPending = false;
		// A text placed from the right or the middle moves as a whole with the
		// cell's right edge, cut anew or not: the cell is repainted where it was
		// and where it is.
		if (AlignmentOf(columnIndex, list) != B_ALIGN_LEFT)
			list->Invalidate(old == kNoRectangle ? cell->textRect : old | cell->textRect);
		else if (changed != kNoRectangle)
			list->Invalidate(changed);
	} else
		cell->truncationPending = true;
}

alignment
TBNTextItem::AlignmentOf(int32 columnIndex, const BView* owner)
{
	const Tabulon* list = dynamic_cast<const Tabulon*>(owner);
	const TBNColumn* column = list != NULL
		? static_cast<const TBNColumn*>(list->columns.ItemAt(columnIndex))
		: NULL;
	return column != NULL ? column->Alignment() : B_ALIGN_LEFT;
}

float
TBNTextItem::TextLeft(int32 columnIndex, const Cell& cell, BRect cellRect,
	const BView* owner) const
{
	alignment placed = AlignmentOf(columnIndex, owner);
	float inset = TextInset(cell);
	if (placed == B_ALIGN_LEFT)
		return cellRect.left + inset;
	return TBNColumn::TextLeft(placed, cellRect.left, cellRect.right, inset, kTextMargin,
		be_plain_font->StringWidth(cell.truncated));
}

void
TBNTextItem::ColumnWidthChanged(int32 columnIndex, float width, Tabulon* list)
{
	Cell* cell = CellAt(columnIndex);
	if (cell == NULL || cell->text == NULL || cell->textRect == kNoRectangle)
		return;

	// The indentation takes its share of a pushed column's width.
	float newWidth = width - ExpanderShift(columnIndex, list);
	float delta = newWidth - cell->textRect.Width();
	BRect old = cell->textRect;
	cell->textRect.right += delta;
	// The text cells right of the changed column move with its right edge.
	for (Cell& other : cells) {
		if (&other != cell && other.textRect != kNoRectangle
			&& old.left < other.textRect.left)
			other.textRect.OffsetBy(delta, 0);
	}
	Retruncate(columnIndex, cell, list, old);
}

void
TBNTextItem::FrameChanged(int32 columnIndex, BRect cellRect, Tabulon* list)
{
	Cell* cell = CellAt(columnIndex);
	if (cell == NULL || cell->text == NULL || cellRect == cell->textRect)
		return;
	BRect old = cell->textRect;
	cell->textRect = cellRect;
	Retruncate(columnIndex, cell, list, old);
}

const char*
TBNTextItem::ColumnText(int32 columnIndex)
{
	return Text(columnIndex);
}

float
TBNTextItem::ColumnContentWidth(int32 columnIndex, Tabulon*)
{
	const Cell* cell = CellAt(columnIndex);
	if (cell == NULL)
		return 0;
	if (cell->text != NULL)
		return TextInset(*cell) + be_plain_font->StringWidth(cell->text);
	if (cell->icon != NULL)
		return kIconInset + kIconSize;
	return 0;
}

int
TBNTextItem::CompareTexts(const char* first, const char* second)
{
	return kit_support::CompareFolded(first, second);
}

// The first byte of a prefix, in Compare's order of the kinds of cells.
enum PrefixKind : unsigned char { kValuePrefix, kNoTextPrefix, kTextPrefix };

bool
TBNTextItem::SortPrefix(SortFunction function, int32 columnIndex,
	TBNSortPrefix* prefix) const
{
	if (function != &Compare)
		return false;
	const Cell* cell = CellAt(columnIndex);
	unsigned char bytes[TBNSortPrefix::kBytes];
	size_t length = 1;
	bool keyWhole = true;
	if (cell != NULL && cell->hasSortValue) {
		// The value's bits with the sign turned over order as unsigned numbers.
		uint64 value = (uint64)cell->sortValue ^ ((uint64)1 << 63);
		bytes[0] = kValuePrefix;
		for (int b = 0; b < 8; b++)
			bytes[length++] = (unsigned char)(value >> (8 * (7 - b)));
	} else if (cell == NULL || cell->text == NULL)
		bytes[0] = kNoTextPrefix;
	else {
		bytes[0] = kTextPrefix;
		// A key may hold zero bytes, which the zero bytes after a short key would
		// make look alike: a key's prefix is never whole.
		std::string folded;
		const std::string* key = &folded;
		if (cell->collation != NULL) {
			key = &cell->collation->key;
			keyWhole = false;
		} else
			folded = kit_support::FoldCase(cell->text);
		memcpy(bytes + 1, key->data(), std::min(key->size(), TBNSortPrefix::kBytes - 1));
		length += key->size();
	}
	prefix->SetBytes(bytes, std::min(length, TBNSortPrefix::kBytes));
	prefix->whole = keyWhole && length <= TBNSortPrefix::kBytes;
	prefix->family =
		cell != NULL && cell->collation != NULL ? cell->collation->collator.get() : NULL;
	return true;
}

int
TBNTextItem::Compare(const TBNListItem* first, const TBNListItem* second,
	int32 columnIndex)
{
	const Cell* a = static_cast<const TBNTextItem*>(first)->CellAt(columnIndex);
	const Cell* b = static_cast<const TBNTextItem*>(second)->CellAt(columnIndex);
	bool aValued = a != NULL && a->hasSortValue;
	bool bValued = b != NULL && b->hasSortValue;
	if (aValued && bValued)
		return CompareValues(a->sortValue, b->sortValue);
	if (aValued != bValued)
		return aValued ? -1 : 1;

	const char* aText = a != NULL ? a->text : NULL;
	const char* bText = b != NULL ? b->text : NULL;
	if (aText == NULL || bText == NULL)
		return (aText != NULL) - (bText != NULL);
	if (a->collation != NULL && b->collation != NULL
		&& a->collation->collator == b->collation->collator)
		return kit_support::CompareSortKeys(a->collation->key, b->collation->key);
	return CompareTexts(aText, bText);
}
