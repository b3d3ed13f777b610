// What codes of the messages the kits send.
#ifndef _APP_DEFS_H
#define _APP_DEFS_H

#include <SupportDefs.h>

// Gives receivers constants to compare with a message's what, which Flatten stores as it is:
// changing a value would stop messages flattened earlier from matching, and two equal values could
// not be told apart by what alone.
enum {
	B_QUIT_REQUESTED = kit_four_char_code("_QRQ"),
	B_READY_TO_RUN = kit_four_char_code("_RTR"),
	B_MOUSE_DOWN = kit_four_char_code("_MDN"),
	B_MOUSE_UP = kit_four_char_code("_MUP"),
	B_MOUSE_MOVED = kit_four_char_code("_MMV"),
	B_MOUSE_WHEEL_CHANGED = kit_four_char_code("_MWC"),
	B_KEY_DOWN = kit_four_char_code("_KYD"),
	B_KEY_UP = kit_four_char_code("_KUP"),
	B_MODIFIERS_CHANGED = kit_four_char_code("_MCH"),
	B_WINDOW_RESIZED = kit_four_char_code("_WRS"),
	B_WINDOW_MOVED = kit_four_char_code("_WMV"),
	B_WINDOW_ACTIVATED = kit_four_char_code("_ACT"),
	B_VALUE_CHANGED = kit_four_char_code("_VCH"),
	_UPDATE_ = kit_four_char_code("_UPD")
};

#endif
