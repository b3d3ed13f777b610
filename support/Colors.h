// The colours the component draws with, named after their role. All opaque.
#ifndef TABULON_COLORS_H
#define TABULON_COLORS_H

#include <GraphicsDefs.h>

const rgb_color BeListSelectGrey = {178, 178, 178, 255};
// The selection in a window that is not active: paler, so that the active
// window's stands out.
const rgb_color BeListInactiveSelectGrey = {219, 219, 219, 255};
const rgb_color Black = {0, 0, 0, 255};
const rgb_color White = {255, 255, 255, 255};
const rgb_color BeFocusBlue = {0, 0, 229, 255};
const rgb_color BeBackgroundGrey = {216, 216, 216, 255};
const rgb_color BeHighlight = {255, 255, 255, 255};
const rgb_color BeShadow = {152, 152, 152, 255};
const rgb_color BeInactiveControlGrey = {240, 240, 240, 255};
const rgb_color BeInactiveGrey = {127, 127, 127, 255};

#endif
