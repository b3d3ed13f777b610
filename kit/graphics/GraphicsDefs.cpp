// Colour constants, patterns and the system colour map.
//
// The system colour map has 256 fixed entries, chosen once and never changed, so
// that colour-mapped (B_CMAP8) pixel data always draws the same:
//
//   0 ..  31   a grey ramp from black to white: grey = round(index * 255 / 31).
//              Index 0 is black, index 31 white, index 0x12 (18) the mid grey
//              (148, 148, 148) that fills the expander arrows.
//  32 .. 247   a 6 x 6 x 6 colour cube: index = 32 + 36 * r + 6 * g + b, each of
//              r, g, b from 0 to 5 standing for 0, 51, 102, 153, 204, 255.
// 248 .. 254   colours of the user interface: 248 panel grey (216, 216, 216),
//              249 shadow (152, 152, 152), 250 selection grey (178, 178, 178),
//              251 light control grey (240, 240, 240), 252 inactive grey
//              (127, 127, 127), 253 focus blue (0, 0, 229), 254 folder yellow
//              (255, 203, 51).
//       255    white; in B_OP_OVER it is transparent and draws nothing.
#include <GraphicsDefs.h>

// Alpha 0 with an odd grey, a colour nobody sets by accident.
const rgb_color B_TRANSPARENT_COLOR = {119, 119, 121, 0};
const uint8 B_TRANSPARENT_MAGIC_CMAP8 = 255;

const pattern B_SOLID_HIGH = {{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}};
const pattern B_SOLID_LOW = {{0, 0, 0, 0, 0, 0, 0, 0}};
const pattern B_MIXED_COLORS = {{0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55}};

namespace {

const int kGreyCount = 32; // indices 0 to 31
const int kCubeFirst = 32;
const int kCubeLevels = 6; // 6 x 6 x 6 = 216 colours, indices 32 to 247
const uint8 kCubeStep = 51; // 255 / (kCubeLevels - 1)
const int kInterfaceFirst = kCubeFirst + kCubeLevels * kCubeLevels * kCubeLevels;

const rgb_color kInterfaceColors[] = {
	{216, 216, 216, 255}, // panel grey
	{152, 152, 152, 255}, // shadow
	{178, 178, 178, 255}, // selection grey
	{240, 240, 240, 255}, // light control grey
	{127, 127, 127, 255}, // inactive grey
	{0, 0, 229, 255}, // focus blue
	{255, 203, 51, 255} // folder yellow
};

color_map
BuildSystemColors()
{
	color_map map;
	for (int i = 0; i < kGreyCount; i++) {
		uint8 grey = (uint8)((i * 255 + (kGreyCount - 1) / 2) / (kGreyCount - 1));
		map.color_list[i] = make_color(grey, grey, grey);
	}
	for (int r = 0; r < kCubeLevels; r++) {
		for (int g = 0; g < kCubeLevels; g++) {
			for (int b = 0; b < kCubeLevels; b++) {
				map.color_list[kCubeFirst + r * 36 + g * 6 + b] =
					make_color(r * kCubeStep, g * kCubeStep, b * kCubeStep);
			}
		}
	}
	const int interfaceCount = sizeof(kInterfaceColors) / sizeof(kInterfaceColors[0]);
	for (int i = 0; i < interfaceCount; i++)
		map.color_list[kInterfaceFirst + i] = kInterfaceColors[i];
	map.color_list[B_TRANSPARENT_MAGIC_CMAP8] = make_color(255, 255, 255);
	return map;
}

} // namespace

const color_map*
system_colors()
{
	static const color_map sMap = BuildSystemColors();
	return &sMap;
}
