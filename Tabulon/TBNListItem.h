// The base class of every row of a Tabulon: the row's outline depth, whether it can
// hold sub-items, a minimum height, and the geometry of its cells with the outline
// indentation applied. A row class draws one cell at a time in DrawItemColumn.
#ifndef TBN_LIST_ITEM_H
#define TBN_LIST_ITEM_H

#include <GraphicsDefs.h>
#include <List.h>
#include <ListItem.h>
#include <Rect.h>

#include "TBNContentWidths.h"
#include "TBNSortPrefix.h"

class BBitmap;
class BFont;
class BView;
class TBNColumn;
class Tabulon;
struct TBNRowAccess;

class KIT_EXPORT TBNListItem : public BListItem {
public:
	TBNListItem(uint32 level, bool superitem, bool expanded, float minheight);
	virtual ~TBNListItem();

	virtual void DrawItem(BView* owner, BRect itemRect, bool complete = false);
	virtual void Update(BView* owner, const BFont* font);

	// Draws one cell; columnIndex is the column's creation-order index, or -1 for
	// the area right of the last shown column.
	virtual void DrawItemColumn(BView* owner, BRect cellRect, int32 columnIndex,
		bool complete) = 0;
	virtual void ColumnWidthChanged(int32 columnIndex, float width, Tabulon* list);
	virtual void FrameChanged(int32 columnIndex, BRect cellRect, Tabulon* list);
	// The width the row's content in a column needs to show in full: the text's
	// width plus the row's margins, without the outline indentation, which the
	// list adds. 0 means unknown; the list then fits the column to the others.
	virtual float ColumnContentWidth(int32 columnIndex, Tabulon* list);
	// The row's whole text in a column (creation-order index), for finding rows by
	// what the user types; NULL (the default) when the row shows no text there, and
	// then the row takes no part.
	virtual const char* ColumnText(int32 columnIndex);
	// Opt-in: the first bytes of the row's sort key for a column (creation-order
	// index) as `function` orders it, which a sort compares instead of the rows
	// wherever they differ (TBNSortPrefix says what they must agree with). False
	// (the default) for none: the list's sort then reads the rows as it would
	// without prefixes, and so it does when any row of the rows sorted together
	// gives none. The list folds a descending key's direction in itself.
	virtual bool SortPrefix(SortFunction function, int32 columnIndex,
		TBNSortPrefix* prefix) const;

	void SetOutlineLevel(uint32 level);
	uint32 OutlineLevel() const;
	void SetSuperItem(bool superitem);
	bool IsSuperItem() const;

	float ExpanderShift(int32 columnIndex, Tabulon* list);
	BRect ItemColumnFrame(int32 columnIndex, Tabulon* list);

	// The geometry of cells, in one place for ItemColumnFrame and DrawItem.
	// The indentation of a row at an outline level.
	static float OutlineShift(uint32 level);
	// How far below a row's top the baseline of a line of the plain font lies
	// when the line (its whole-pixel ascent and descent) is centred in the row.
	static float CenteredBaseline(float rowHeight);
	// The x beyond which no indented cell may reach: the endX of the last shown
	// column of the display order that is the expander column or is pushed by it,
	// or rowRight when there is none.
	static float IndentationLimit(const BList* displayOrder, float rowRight);
	// The cell of a shown column in a row from top to bottom, indented by shift and
	// kept within limit; kNoRectangle when the indentation leaves it no room.
	static BRect CellRect(const TBNColumn* column, float shift, float limit, float top,
		float bottom);
	// The rectangle of the expander arrow in an expander cell, or kNoRectangle
	// when the cell has no room for it; *sourceRight becomes the right edge of the
	// part of the 11 x 11 arrow bitmap that is drawn (the rest is cut off).
	static BRect ExpanderArrowRect(const TBNColumn* expander, BRect cell, float shift,
		float* sourceRight);

	// The background of a selected row: paler while the owner's window is not
	// active.
	static rgb_color SelectionColor(const BView* owner);

	// Draws the part of an arrow bitmap that fits `where` (its left part, as wide
	// as `where`) over what the view shows there.
	static void DrawArrow(BView* view, const BBitmap* arrow, BRect where);
	// Draws the arrow of a super-item over its expander cell and records where.
	void DrawExpanderArrow(Tabulon* list, const TBNColumn* expander, BRect cell,
		float shift);

	// The list reads and writes these directly. The fields are laid out so that
	// no padding falls between them: the first, a bool, fills the bytes after
	// the platform base's flags, and the pointers start on their alignment.
	bool isSuperItem;

protected:
	// Tells the list that holds the row, if any, that what the row's
	// ColumnContentWidth answers changed: the list counts the row anew
	// (Tabulon::ItemContentChanged) and redraws it.
	void ContentChanged();

	// Whether the row keeps cell frames of its own: a row class that does (as
	// DemoItem keeps its text rectangles) says so once it keeps one. While it
	// does not, a width report has nothing of the row's to move, and the class's
	// hook can return having read only this byte, which lies among the row's
	// first bytes, as the call's own read does.
	void SetKeepsCellFrames() { fKeepsCellFrames = true; }
	bool KeepsCellFrames() const { return fKeepsCellFrames; }
	// Where that byte lies, counted from the row's start (its BListItem), for a
	// WidthReportSpan that names it.
	int32 KeepsCellFramesOffset() const;

	// The part of the row that ColumnWidthChanged reads for a column besides the
	// row's first bytes (where its class is found): *length bytes from *offset
	// bytes after the row's start (its BListItem). A list that tells every row of
	// a new width fetches that part some rows ahead, so that the rows' reads
	// overlap; it is a hint only, and no result depends on it. The default names
	// the row's first kWidthReportBytes bytes, which is also the most the list
	// fetches of a span.
	virtual void WidthReportSpan(int32 columnIndex, int32* offset, int32* length) const;

	// Whether the row's ColumnWidthChanged does nothing, for every column, in the
	// row's present state: a row class that can say so sets it, and clears it
	// before the hook can act again. A list that tells every visible row of a new
	// width then passes over the row without reading it (it keeps the flag beside
	// its row pointers); every other report, and the deferred ones, reach the row
	// as before. Rows start without it.
	void SetIgnoresWidthReports(bool ignores);
	bool IgnoresWidthReports() const { return IsQuiet(); }

public:
	static constexpr int32 kWidthReportBytes = 256;

private:
	// The list that holds the row, or NULL.
	Tabulon* HoldingList() const;

	bool fKeepsCellFrames;

public:
	uint32 outlineLevel;
	float minHeight;
	BRect expanderButtonRect;
	BRect expanderColumnRect;

private:
	// The outline that holds the row keeps its place in the full list here, so
	// that it finds the row's full-list index without a table of its own; the
	// row's full-list index as last recorded, -1 for none.
	int32 fFullListIndex = -1;

public:
	BList* sortOrderList;
	Tabulon* sortOwner;

private:
	// The list's own bookkeeping in each row, which only the list's engines reach
	// (through TBNRowAccess). It follows the fields above, so that the row takes
	// no more bytes than their sum.
	struct Bookkeeping {
		// What the list counted of the row's content widths (Tabulon::FitColumn).
		TBNContentWidths::Row countedContent;
		// The holding list's serial number, 0 for none.
		uint64 fullListSerial = 0;
		// Deferred width reports (Tabulon::SetDeferredWidthReports): the row has
		// heard of every report made up to this stamp.
		uint64 widthReportStamp = 0;
	};
	Bookkeeping fBookkeeping;

	friend struct TBNRowAccess;
};

#endif
