// What codes of the messages the kits send.
#ifndef _APP_DEFS_H
#define _APP_DEFS_H

#include <SupportDefs.h>

// Each code is a four-character constant whose int value the compiler defines; GCC and Clang put
// the first character in the highest byte.
enum {
	B_QUIT_REQUESTED = '_QRQ',
	B_READY_TO_RUN = '_RTR',
	B_MOUSE_DOWN = '_MDN',
	B_MOUSE_UP = '_MUP',
	B_MOUSE_MOVED = '_MMV',
	B_MOUSE_WHEEL_CHANGED = '_MWC',
	B_KEY_DOWN = '_KYD',
	B_KEY_UP = '_KUP',
	B_MODIFIERS_CHANGED = '_MCH',
	B_WINDOW_RESIZED = '_WRS',
	B_WINDOW_MOVED = '_WMV',
	B_WINDOW_ACTIVATED = '_ACT',
	B_VALUE_CHANGED = '_VCH',
	_UPDATE_ = '_UPD'
};

#endif
