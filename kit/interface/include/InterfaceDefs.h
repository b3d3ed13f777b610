// Borders, orientations, alignments, the scroll bars' size and modifiers(); the keyboard and
// mouse constants come from InputDefs.h.
#ifndef _INTERFACE_DEFS_H
#define _INTERFACE_DEFS_H

#include <GraphicsDefs.h>
#include <InputDefs.h>

enum border_style { B_PLAIN_BORDER, B_FANCY_BORDER, B_NO_BORDER };

enum orientation { B_HORIZONTAL, B_VERTICAL };

// Where a text lies in the room it is given.
enum alignment { B_ALIGN_LEFT, B_ALIGN_RIGHT, B_ALIGN_CENTER };

// The keyboard modifiers held now, as the display reports them.
KIT_EXPORT uint32 modifiers();

#define B_V_SCROLL_BAR_WIDTH 14.0f
#define B_H_SCROLL_BAR_HEIGHT 14.0f

#endif
