// How a row of texts and icons draws one cell, for every such row class (the ready
// TBNTextItem and the demonstration's row): the background, then, clipped to the
// cell, an optional icon at the cell's top left and an optional text on the row's
// baseline. The measures are the ones the rows lay their cells out with.
#ifndef TBN_TEXT_CELL_H
#define TBN_TEXT_CELL_H

#include <Rect.h>

class BBitmap;
class BView;

namespace TBNTextCell {

// Rows are at least as tall as an icon with a margin above and below it.
static const float kMinRowHeight = 20.0f;
// A text starts this far right of the cell's left edge (or of its icon).
static const float kTextMargin = 2.0f;
// The icon sits this far in from the cell's left and top edges.
static const float kIconInset = 2.0f;
// Icons are 16 x 16 pixels: right - left of the icon rectangle is one less.
static const float kIconSize = 16.0f;
static const float kIconExtent = kIconSize - 1.0f;

// What one cell shows; either part may be NULL.
struct Content {
	const BBitmap* icon;
	// The text as it fits the cell (already truncated), drawn textInset right of
	// the cell's left edge, its baseline `baseline` below the cell's top.
	const char* text;
	float textInset;
	float baseline;
};

// The icon's rectangle in a cell of a row of that height: at the inset from the
// cell's top left, sunk to the middle in a row taller than kMinRowHeight.
KIT_EXPORT BRect IconRect(BRect cell, float rowHeight);

// Draws a cell: its background (white, or the selection's grey, paler in an
// inactive window: TBNListItem::SelectionColor) when the row is
// selected or the whole cell is to be drawn (`complete`: the view's background was
// not erased), then the content clipped to the cell. The view is left in
// B_OP_COPY, unclipped, its low colour the background.
KIT_EXPORT void Draw(BView* owner, BRect cell, bool selected, bool complete,
	float rowHeight, const Content& content);

} // namespace TBNTextCell

#endif
