// The pixel data of the expander arrows: 11 x 11 pixels, B_CMAP8, rows of 12 bytes.
#ifndef TBN_ARROW_DATA_H
#define TBN_ARROW_DATA_H

#include <SupportDefs.h>

// The last pixel column and row of an arrow (it is 11 pixels square), for the
// source rectangles of its drawing.
static const float kTBNArrowExtent = 10.0f;

extern const uint8 TBNRightArrowData[132]; // collapsed: the arrow points right
extern const uint8 TBNDownArrowData[132]; // expanded: the arrow points down

#endif
