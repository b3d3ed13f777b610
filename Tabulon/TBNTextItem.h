// A ready row of texts: one UTF-8 text per column, and optionally a 16 x 16 icon in
// front of it, each cut with a trailing ellipsis to fit its cell. The row keeps each
// text as last truncated, truncates it again only when its cell's width or place
// changes (or its text does), and then repaints only the part of the cell from the
// first changed character on. A program that shows only texts and icons needs no
// subclass: it makes rows, sets their texts and installs TBNTextItem::Compare as the
// list's SortFunction.
//
// Ownership: the texts are copied and the copies are the row's; an icon is shared
// and stays its caller's (many rows show the same few icons), so the row never
// deletes it and the icon must live as long as any row that shows it.
#ifndef TBN_TEXT_ITEM_H
#define TBN_TEXT_ITEM_H

#include <InterfaceDefs.h>
#include <Rect.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "NoRectangle.h"
#include "TBNListItem.h"

class BBitmap;
class BFont;
namespace kit_support {
class TextCollator;
}
class BView;
class Tabulon;

class KIT_EXPORT TBNTextItem : public TBNListItem {
public:
	// Rows are at least as tall as an icon with a margin above and below it.
	static const float kMinHeight;

	TBNTextItem(uint32 level = 0, bool superitem = false, bool expanded = false,
		float minheight = kMinHeight);
	virtual ~TBNTextItem();

	// Rows and their texts come from the thread's row arena (RowArena.h), so that
	// rows made together lie together. A subclass aligned beyond the arena's
	// alignment is taken from the global allocator.
	static void* operator new(size_t bytes);
	static void* operator new(size_t bytes, std::align_val_t alignment);
	static void operator delete(void* block);
	static void operator delete(void* block, std::align_val_t alignment);

	// Sets the text of a column (creation-order index); NULL takes it away. The text
	// is copied. A row already in a list tells it at once: the list counts the row's
	// content widths anew (Tabulon::ItemContentChanged, for fitting columns) and
	// redraws the row (BListView::InvalidateItem). False, with nothing changed, for
	// a negative index.
	bool SetText(int32 columnIndex, const char* text);
	const char* Text(int32 columnIndex) const; // NULL when the column has none

	// A number by which the column sorts this row instead of by its text, such as a
	// size in bytes or a time; see Compare. The list keeps nothing of it (a sort
	// compares the rows as they are then), so the row need not tell it; sort again
	// to put the row in its new place. False for a negative index.
	bool SetSortValue(int32 columnIndex, int64 value);
	void ClearSortValue(int32 columnIndex);
	bool HasSortValue(int32 columnIndex) const;
	int64 SortValue(int32 columnIndex) const; // 0 when it has none

	// Opt-in: the column's text compares by the collator's order (the user's
	// language, natural numbers when the collator was made so; TextCollation.h)
	// instead of by case folding, on rows where both texts have the same collator.
	// The text's sort key is made now and with every new text, so a sort
	// collates each text once. NULL goes back to case folding. The collator is
	// shared among the rows that use it. False for a negative index.
	bool SetCollator(int32 columnIndex,
		std::shared_ptr<const kit_support::TextCollator> collator);
	const kit_support::TextCollator* Collator(int32 columnIndex) const;

	// The icon drawn at the left of a column's cell, before its text; NULL for
	// none. Not owned (see above). A row in a list tells it of a new icon as of a
	// new text. False for a negative index.
	bool SetIcon(int32 columnIndex, BBitmap* icon);
	BBitmap* Icon(int32 columnIndex) const;

	virtual void Update(BView* owner, const BFont* font);
	virtual void DrawItemColumn(BView* owner, BRect cellRect, int32 columnIndex,
		bool complete);
	virtual void ColumnWidthChanged(int32 columnIndex, float width, Tabulon* list);
	virtual void FrameChanged(int32 columnIndex, BRect cellRect, Tabulon* list);
	// The untruncated text; NULL for a column without one.
	virtual const char* ColumnText(int32 columnIndex);
	// What the icon and the whole text need: the margins, the icon and the text's
	// width in be_plain_font; 0 for a column with neither.
	virtual float ColumnContentWidth(int32 columnIndex, Tabulon* list);

	// Truncates the column's text to a cell of that width and gives the part of the
	// cell to redraw, or kNoRectangle when nothing changed or the text was never
	// drawn.
	BRect TruncateText(int32 columnIndex, float cellWidth);
	// How far right of its cell's left edge a column's text starts.
	float TextInsetOf(int32 columnIndex) const;
	// The text as last truncated; the whole text before the first truncation.
	const char* TruncatedText(int32 columnIndex) const;

	// A SortFunction for lists of TBNTextItem rows (and only those). On a column
	// where both rows have a sort value, the values decide; a row with a value goes
	// before one without; a row without a text goes before one with a text;
	// otherwise the texts decide: by their sort keys where both rows have the same
	// collator for the column (SetCollator), else by CompareTexts.
	static int Compare(const TBNListItem* first, const TBNListItem* second,
		int32 columnIndex);
	// How Compare orders two texts without a collator: by code point after the
	// kit's case folding (Unicode full case folding, TextCollation.h), so that
	// "Straße" and "STRASSE" are equal; negative, 0 or positive as the first goes
	// before, with or after the second. For a program that orders its data the way
	// its rows sort, before it makes them.
	static int CompareTexts(const char* first, const char* second);
	// For Compare: a first byte that orders the rows with a sort value before those
	// without a text and those before the rest, then the value, or the first
	// bytes of the folded text or of the collator's key. The rows' prefixes are
	// of the cell's collator's family, so that a list whose rows mix collators on
	// the column sorts without them. No prefix for another function.
	virtual bool SortPrefix(SortFunction function, int32 columnIndex,
		TBNSortPrefix* prefix) const;

private:
	// A collated text's order: the collator and the text's key by it.
	struct Collation {
		std::shared_ptr<const kit_support::TextCollator> collator;
		std::string key;
	};

	struct Cell {
		char* text = NULL;
		// strlen(text) + 3 bytes for GetTruncatedString; made at the first
		// truncation, so that rows never drawn keep one copy of each text.
		char* truncated = NULL;
		BBitmap* icon = NULL;
		std::unique_ptr<Collation> collation; // NULL: compared by case folding
		int64 sortValue = 0;
		bool hasSortValue = false;
		bool truncationPending = true;
		// The column's cell in this row as last drawn or reported.
		BRect textRect = kNoRectangle;
	};

	TBNTextItem(const TBNTextItem&) = delete;
	TBNTextItem& operator=(const TBNTextItem&) = delete;

	Cell* CellAt(int32 columnIndex);
	const Cell* CellAt(int32 columnIndex) const;
	Cell* MakeCell(int32 columnIndex);
	// How far right of the cell's left edge the text starts.
	static float TextInset(const Cell& cell);
	// Truncates again after the cell was reported to have changed from `old`.
	void Retruncate(int32 columnIndex, Cell* cell, Tabulon* list, BRect old);
	// The column's alignment when the owner is a Tabulon, else left.
	static alignment AlignmentOf(int32 columnIndex, const BView* owner);
	// Where the text as truncated starts in its cell.
	float TextLeft(int32 columnIndex, const Cell& cell, BRect cellRect,
		const BView* owner) const;

	std::vector<Cell> cells; // by creation-order column index
	float textOffset; // from the row's top to the text's baseline
};

#endif
