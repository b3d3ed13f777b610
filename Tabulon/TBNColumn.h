// One column of a Tabulon: its label (in full and truncated to the column's width),
// its width and minimum width, its horizontal place in the list, its flag word and
// its sort mode.
#ifndef TBN_COLUMN_H
#define TBN_COLUMN_H

#include <InterfaceDefs.h>
#include <Rect.h>
#include <SupportDefs.h>

class BView;
class TBNColumnLabelView;
class Tabulon;

// Column flags.
enum {
	TBN_SORTABLE = 0x001, // may be a sort key
	TBN_UNMOVABLE = 0x002, // its drag group cannot be dragged in the header
	TBN_FIXED_WIDTH = 0x004, // no resizing by dragging its header edge
	TBN_STICK_FIRST = 0x008, // belongs to the leading block of the display order
	TBN_STICK_LAST = 0x010, // belongs to the trailing block of the display order
	TBN_CONCEALED = 0x020, // hidden
	TBN_JOIN_RIGHT = 0x040, // no separator at its right edge in the header
	TBN_FOLLOW_RIGHT = 0x080, // moves together with the next column in a drag
	TBN_EXPANDER_COLUMN = 0x100, // holds the outline's expander arrows
	TBN_PASS_INDENT = 0x200, // passes the outline indentation on to the next column
	TBN_CLIP_LABEL = 0x400, // the header shows the label truncated to the width
	TBN_REPORT_WIDTH = 0x800 // rows are told of its width and place changes
};

enum TBNSortMode { TBN_SORT_ASCENDING = 0, TBN_SORT_DESCENDING = 1, TBN_SORT_NONE = 2 };

// The widest a column can be. Column edges are 32-bit float pixels, which hold
// every whole pixel only below 2^24; at this width even a hundred widest columns end
// far below that, and no screen is anywhere near as wide.
static const float kTBNMaxColumnWidth = 100000.0f;

class KIT_EXPORT TBNColumn {
public:
	// Widths and minimum widths are kept between the smallest minimum width (4) and
	// kTBNMaxColumnWidth: a larger value, +infinity too, becomes the maximum, a
	// smaller one the minimum, and a width that is not a number is raised to the
	// minimum width, as one below it is.
	TBNColumn(const char* label, float width, uint32 flags, float minWidth);
	virtual ~TBNColumn();

	virtual void SetWidth(float newWidth);
	// Draws the label in its cell of the header and records labelRect.
	virtual void DrawColumnHeader(BView* view, BRect rect, bool sortKey, bool focus,
		float fontAscent);

	float Width() const;
	void SetShown(bool shown);
	bool IsShown() const;
	void SetSortMode(TBNSortMode mode);
	TBNSortMode SortMode() const;
	uint32 Flags() const;
	const char* GetLabel() const;
	Tabulon* GetParent() const;
	TBNColumnLabelView* GetHeaderView() const;

	// Re-truncates the label for a width and gives the header area to redraw, or
	// kNoRectangle for none.
	BRect TruncateText(float width);
	// The narrowest width at which the header shows the whole label, neither
	// truncated nor clipped; 0 for a column without a label.
	float LabelFitWidth() const;

	// Whether the header shows this column's place among the sort keys, and how
	// wide that is (0 when it does not).
	bool ShowsSortOrder() const;
	float SortOrderWidth() const;
	void DrawSortOrder(BView* view, BRect rect, float baseline, float fontAscent);

	// A name that stays the same across runs of the program, by which a saved
	// header state finds the column again (Tabulon::SaveState, RestoreState). The
	// text is copied; NULL or an empty text (the default) keys the column by its
	// index in the list's creation order.
	void SetIdentifier(const char* identifier);
	const char* Identifier() const; // NULL when none is set

	// Where the rows place their texts in the column's cells (TBNTextItem does;
	// a row class of a program may read it): left (the default), right or
	// centred, the same cut with "..." in every case. A change repaints the
	// list's rows.
	void SetAlignment(alignment textAlignment);
	alignment Alignment() const;
	// The left edge of a text `textWidth` wide placed in a cell from left to
	// right, kept `inset` from the cell's left edge and `margin` from its right
	// one; never left of left + inset.
	static float TextLeft(alignment textAlignment, float left, float right, float inset,
		float margin, float textWidth);

	// The list, the header and the rows read and write these directly.
	char* label;
	char* truncatedLabel;
	BRect labelRect;
	float width;
	float minWidth;
	float beginX;
	float endX;
	uint32 flags;
	bool pushedByExpander;
	TBNSortMode sortMode;
	Tabulon* parent;
	// The program's identifier, or NULL; and the width and visibility the column
	// was made with, to which Tabulon::ResetColumns returns it.
	char* identifier;
	float createdWidth;
	bool createdShown;

	// Deferred width reports (Tabulon::SetDeferredWidthReports): the width of this
	// column's latest report and when it was made; 0 when no row waits for one.
	float deferredWidth;
	uint64 deferredStamp;
	alignment textAlignment = B_ALIGN_LEFT;
};

// The bytes a buffer for a truncated text needs beyond the text's length (strlen):
// a cut text loses at least one character and gains three full stops and the
// terminating zero.
static const size_t kTBNTruncationRoom = 3;

// Shortens a UTF-8 text with a trailing ellipsis of three full stops until it fits
// the width in be_plain_font. out must hold strlen(full) + kTBNTruncationRoom bytes.
KIT_EXPORT void GetTruncatedString(const char* full, char* out, float width);

// Truncates a text anew for a width and stores the result in `truncated` (which
// holds the text's last truncation and strlen(full) + kTBNTruncationRoom bytes).
// Gives the part of drawnRect to repaint, from the first changed character on (the
// text is drawn textInset right of drawnRect's left edge), or kNoRectangle when
// nothing changed or the text was never drawn (drawnRect is kNoRectangle).
KIT_EXPORT BRect RetruncateString(const char* full, char* truncated, float width,
	BRect drawnRect, float textInset);

#endif
