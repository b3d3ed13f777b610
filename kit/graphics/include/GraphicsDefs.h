// Colours, colour spaces, drawing modes and patterns.
#ifndef _GRAPHICS_DEFS_H
#define _GRAPHICS_DEFS_H

#include <SupportDefs.h>

struct rgb_color {
	uint8 red;
	uint8 green;
	uint8 blue;
	uint8 alpha;

	bool operator==(const rgb_color& c) const
	{
		return red == c.red && green == c.green && blue == c.blue && alpha == c.alpha;
	}
	bool operator!=(const rgb_color& c) const { return !(*this == c); }
};

inline rgb_color
make_color(uint8 r, uint8 g, uint8 b, uint8 a = 255)
{
	rgb_color c = {r, g, b, a};
	return c;
}

// A view colour of B_TRANSPARENT_COLOR means: do not erase before Draw.
KIT_EXPORT extern const rgb_color B_TRANSPARENT_COLOR;
KIT_EXPORT extern const uint8 B_TRANSPARENT_MAGIC_CMAP8; // 255

enum color_space {
	B_NO_COLOR_SPACE = 0,
	B_RGB32 = 0x0008, // B, G, R, unused byte in memory
	B_RGBA32 = 0x2008, // B, G, R, A in memory
	B_CMAP8 = 0x0004 // one index into the system colour map per pixel
};

// The system colour map: 256 fixed colours, index 0 black; index 255 is the
// transparent index of B_CMAP8 pixel data.
struct color_map {
	rgb_color color_list[256];
};
KIT_EXPORT const color_map* system_colors();

enum drawing_mode {
	B_OP_COPY,
	B_OP_OVER,
	B_OP_ERASE,
	B_OP_INVERT,
	B_OP_ADD,
	B_OP_SUBTRACT,
	B_OP_BLEND,
	B_OP_MIN,
	B_OP_MAX,
	B_OP_SELECT,
	B_OP_ALPHA
};

struct pattern {
	uint8 data[8];
};
KIT_EXPORT extern const pattern B_SOLID_HIGH;
KIT_EXPORT extern const pattern B_SOLID_LOW;
KIT_EXPORT extern const pattern B_MIXED_COLORS;

#endif
