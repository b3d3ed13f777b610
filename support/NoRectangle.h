// The rectangle that stands for no rectangle: a cell the indentation leaves no room,
// an area with nothing to repaint, a place not drawn yet. A real rectangle of the
// component never lies at negative coordinates with no extent, so this one value can
// mark "none" everywhere and compare equal to itself.
#ifndef NO_RECTANGLE_H
#define NO_RECTANGLE_H

#include <Rect.h>

static const BRect kNoRectangle(-1, -1, -1, -1);

#endif
