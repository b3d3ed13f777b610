// How the pop-up windows look: their colours, by index into the system colour map,
// and the border they share. The menu, its items and the tool tip use them.
#ifndef KIT_POP_UP_LOOK_H
#define KIT_POP_UP_LOOK_H

#include <GraphicsDefs.h>

namespace PopUpLook {

// The menu's ground is the panel grey of the interface.
const uint8 kMenuBackground = 248;
// A tool tip stands out from the panels it covers in the light control grey.
const uint8 kToolTipBackground = 251;
// The one-pixel frame around a pop-up, in the shadow grey.
const uint8 kBorder = 249;
// The highlighted item's band: the selection grey of lists.
const uint8 kHighlight = 250;
// Text, check marks; disabled labels in the inactive grey.
const uint8 kText = 0;
const uint8 kDisabledText = 252;
// The line of a separator item.
const uint8 kSeparator = 249;

// The frame is one pixel wide on every side.
const float kBorderWidth = 1;

inline rgb_color
Color(uint8 index)
{
	return system_colors()->color_list[index];
}

} // namespace PopUpLook

#endif
