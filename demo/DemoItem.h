// The demonstration's row: an icon, a name and a description in the demo list's
// four columns (expander, icon, "Name", "Description"). The row keeps a copy of each
// text as last truncated to its column, truncates again only when the cell's width
// or place changes, and then repaints only the cell's part from the first changed
// character on. MyCompare orders rows by name or description regardless of case.
#ifndef DEMO_ITEM_H
#define DEMO_ITEM_H

#include <Rect.h>

#include "TBNListItem.h"

class BBitmap;
class BFont;
class BView;
class Tabulon;

class DemoItem : public TBNListItem {
public:
	// Both texts are copied; the icon is shared and stays the caller's.
	DemoItem(uint32 level, bool superitem, bool expanded, BBitmap* icon, const char* name,
		const char* description);
	virtual ~DemoItem();

	// The same row, with its texts in the row's own block (when they fit one;
	// RowArena.h): one allocation instead of two, and the texts right after the
	// row. Deleted like any row.
	static DemoItem* Create(uint32 level, bool superitem, bool expanded, BBitmap* icon,
		const char* name, const char* description);

	// Rows and their texts come from the thread's row arena (RowArena.h), so that
	// rows made together lie together.
	static void* operator new(size_t bytes);
	static void operator delete(void* block);

	virtual void Update(BView* owner, const BFont* font);
	virtual void DrawItemColumn(BView* owner, BRect cellRect, int32 columnIndex,
		bool complete);
	virtual void ColumnWidthChanged(int32 columnIndex, float width, Tabulon* list);
	virtual void FrameChanged(int32 columnIndex, BRect cellRect, Tabulon* list);
	// The untruncated text's width plus the margin left of it, for the name and
	// the description; 0 for the other columns.
	virtual float ColumnContentWidth(int32 columnIndex, Tabulon* list);
	// The untruncated name or description; NULL for the other columns.
	virtual const char* ColumnText(int32 columnIndex);

	// Truncates the text of column 2 (name) or 3 (description) to the column width
	// and gives the part of the cell to redraw, or kNoRectangle for none.
	BRect TruncateText(int32 columnIndex, float columnWidth);

	// The demo's SortFunction: compares names (column 2) or descriptions (column 3)
	// with 'A' to 'Z' folded to lower case, byte by byte.
	static int MyCompare(const TBNListItem* first, const TBNListItem* second,
		int32 keyColumn);
	// For MyCompare on the name or the description: the text's first bytes, each
	// folded as MyCompare folds it. No prefix for another function or column.
	virtual bool SortPrefix(SortFunction function, int32 columnIndex,
		TBNSortPrefix* prefix) const;

protected:
	// KeepsCellFrames() for a text column, which is all the report reads of a row
	// that never kept a text rectangle; nothing for the other columns.
	virtual void WidthReportSpan(int32 columnIndex, int32* offset, int32* length) const;

private:
	// The bytes the four text buffers take for these texts.
	static size_t TextBytes(const char* name, const char* description);
	// Copies the texts into `buffer` of TextBytes(name, description) bytes.
	DemoItem(uint32 level, bool superitem, bool expanded, BBitmap* icon, const char* name,
		const char* description, char* buffer);

	// The row keeps a text rectangle from now on, and so its width hook can act.
	void KeepCellFrames();

public:
	// Index 0 is the name (column 2), index 1 the description (column 3). The
	// text rectangles come first: a width report reads them of every visible row,
	// and so they lie next to the row's base.
	BRect textRect[2];
	BBitmap* icon;
	// Each text in a buffer of its length + 1 bytes, each truncated text in one of
	// the full text's length + 3; the four buffers are parts of one allocation,
	// which starts with text[0]: the row's own block when textsInline, else a
	// block of its own.
	char* text[2];
	char* truncatedText[2];
	bool truncationPending[2];
	// Whether the texts lie in the row's own block (Create); here, where the
	// bytes before textOffset would be padding.
	bool textsInline;
	float textOffset;
};

// Lower-cases 'A' to 'Z' and leaves every other byte alone, sign-extended to int:
// the rule that MyCompare applies to each byte. It overloads the C library's
// tolower(int) on char, so a char argument chooses this one.
int tolower(char c);

#endif
