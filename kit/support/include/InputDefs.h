// The vocabulary of input that the display reports and the interface kit hands to
// views: mouse buttons, modifier keys, the key bytes of KeyDown, and the ids of the
// kit's cursor shapes. It lies below both, so that the display needs nothing of the
// interface kit to translate a screen's events.
#ifndef _INPUT_DEFS_H
#define _INPUT_DEFS_H

#include <SupportDefs.h>

enum {
	B_PRIMARY_MOUSE_BUTTON = 0x01,
	B_SECONDARY_MOUSE_BUTTON = 0x02,
	B_TERTIARY_MOUSE_BUTTON = 0x04
};

enum {
	B_SHIFT_KEY = 0x00000001,
	B_COMMAND_KEY = 0x00000002,
	B_CONTROL_KEY = 0x00000004,
	B_CAPS_LOCK = 0x00000008,
	B_SCROLL_LOCK = 0x00000010,
	B_NUM_LOCK = 0x00000020,
	B_OPTION_KEY = 0x00000040,
	B_MENU_KEY = 0x00000080,
	B_LEFT_SHIFT_KEY = 0x00000100,
	B_RIGHT_SHIFT_KEY = 0x00000200,
	B_LEFT_COMMAND_KEY = 0x00000400,
	B_RIGHT_COMMAND_KEY = 0x00000800,
	B_LEFT_CONTROL_KEY = 0x00001000,
	B_RIGHT_CONTROL_KEY = 0x00002000,
	B_LEFT_OPTION_KEY = 0x00004000,
	B_RIGHT_OPTION_KEY = 0x00008000
};

// Key bytes delivered to KeyDown.
enum {
	B_BACKSPACE = 0x08,
	B_RETURN = 0x0a,
	B_ENTER = 0x0a,
	B_SPACE = 0x20,
	B_TAB = 0x09,
	B_ESCAPE = 0x1b,
	B_LEFT_ARROW = 0x1c,
	B_RIGHT_ARROW = 0x1d,
	B_UP_ARROW = 0x1e,
	B_DOWN_ARROW = 0x1f,
	B_INSERT = 0x05,
	B_DELETE = 0x7f,
	B_HOME = 0x01,
	B_END = 0x04,
	B_PAGE_UP = 0x0b,
	B_PAGE_DOWN = 0x0c,
	B_FUNCTION_KEY = 0x10
};

// The "key" of a function key's message (its bytes are B_FUNCTION_KEY): the
// physical key's code as the display reports every key's, the keyboard's usage
// number.
enum {
	B_F1_KEY = 58,
	B_F2_KEY = 59,
	B_F3_KEY = 60,
	B_F4_KEY = 61,
	B_F5_KEY = 62,
	B_F6_KEY = 63,
	B_F7_KEY = 64,
	B_F8_KEY = 65,
	B_F9_KEY = 66,
	B_F10_KEY = 67,
	B_F11_KEY = 68,
	B_F12_KEY = 69,
	// The key beside the right control key that opens a context menu (the
	// keyboard's "application" key).
	B_CONTEXT_MENU_KEY = 101
};

// The kit's cursor shapes, by id; BCursor (Cursor.h) wraps one for a view to set.
enum BCursorID {
	B_CURSOR_ID_SYSTEM_DEFAULT = 1, // the arrow
	B_CURSOR_ID_RESIZE_EAST_WEST // a double arrow: something is dragged sideways
};

#endif
