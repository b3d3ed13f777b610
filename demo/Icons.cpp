// The five icons of the demonstration, drawn as pictures: each two-letter name below
// stands for one index of the system colour map (a grey ramp from 0 to 31, a colour
// cube of six levels per channel from 32 on, the interface colours from 248 on), so
// the data reads as the picture it is.
#include "Icons.h"

#include <Bitmap.h>

#include "PrefilledBitmap.h"

BBitmap* BeIDE_MICN = NULL;
BBitmap* CDPlayer_MICN = NULL;
BBitmap* Folder_MICN = NULL;
BBitmap* Midi_MICN = NULL;
BBitmap* Paper_MICN = NULL;

namespace {

// The index of a colour of the cube, each channel from 0 (none) to 5 (full).
constexpr uint8 Cube(int red, int green, int blue)
{
	return static_cast<uint8>(32 + 36 * red + 6 * green + blue);
}

const uint8 tt = 255;	// transparent when drawn over the background
const uint8 BK = 0;	// black outline
const uint8 WH = 31;	// white
const uint8 LG = 24;	// light grey
const uint8 MG = 18;	// mid grey
const uint8 DG = 10;	// dark grey
const uint8 YE = 254;	// folder yellow
const uint8 HY = Cube(5, 5, 2);	// lit edge of the folder
const uint8 DY = Cube(4, 3, 0);	// shaded edge of the folder
const uint8 NV = Cube(0, 0, 2);	// navy of a screen
const uint8 CY = Cube(3, 5, 5);	// cyan
const uint8 PK = Cube(5, 3, 5);	// pink
const uint8 LC = Cube(3, 5, 3);	// pale green of a display
const uint8 GR = Cube(0, 4, 0);	// green
const uint8 RD = Cube(5, 0, 0);	// red

}	// namespace

// A sheet of paper with lines of text.
const uint8 Paper_MData[kDemoIconDataLength] = {
	tt, tt, BK, BK, BK, BK, BK, BK, BK, BK, BK, tt, tt, tt, tt, tt,
	tt, tt, BK, WH, WH, WH, WH, WH, WH, WH, BK, BK, tt, tt, tt, tt,
	tt, tt, BK, WH, WH, WH, WH, WH, WH, WH, BK, LG, BK, tt, tt, tt,
	tt, tt, BK, WH, WH, WH, WH, WH, WH, WH, BK, LG, LG, BK, tt, tt,
	tt, tt, BK, WH, WH, WH, WH, WH, WH, WH, BK, BK, BK, BK, BK, tt,
	tt, tt, BK, WH, WH, WH, WH, WH, WH, WH, WH, WH, WH, WH, BK, tt,
	tt, tt, BK, WH, MG, MG, MG, MG, MG, MG, MG, MG, WH, WH, BK, tt,
	tt, tt, BK, WH, WH, WH, WH, WH, WH, WH, WH, WH, WH, WH, BK, tt,
	tt, tt, BK, WH, MG, MG, MG, MG, MG, MG, MG, WH, WH, WH, BK, tt,
	tt, tt, BK, WH, WH, WH, WH, WH, WH, WH, WH, WH, WH, WH, BK, tt,
	tt, tt, BK, WH, MG, MG, MG, MG, MG, MG, MG, MG, MG, WH, BK, tt,
	tt, tt, BK, WH, WH, WH, WH, WH, WH, WH, WH, WH, WH, WH, BK, tt,
	tt, tt, BK, WH, MG, MG, MG, MG, MG, MG, WH, WH, WH, WH, BK, tt,
	tt, tt, BK, WH, WH, WH, WH, WH, WH, WH, WH, WH, WH, WH, BK, tt,
	tt, tt, BK, WH, WH, WH, WH, WH, WH, WH, WH, WH, WH, WH, BK, tt,
	tt, tt, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, tt,
};

// A disc rising out of the slot of a player.
const uint8 CDPlayer_MData[kDemoIconDataLength] = {
	tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt,
	tt, tt, tt, tt, tt, BK, BK, BK, BK, BK, BK, tt, tt, tt, tt, tt,
	tt, tt, tt, tt, BK, LG, WH, WH, WH, LG, LG, BK, tt, tt, tt, tt,
	tt, tt, tt, BK, CY, LG, LG, WH, WH, LG, PK, PK, BK, tt, tt, tt,
	tt, tt, BK, CY, CY, CY, LG, WH, WH, LG, PK, PK, PK, BK, tt, tt,
	tt, tt, BK, CY, CY, CY, CY, BK, BK, PK, PK, PK, LG, BK, tt, tt,
	tt, BK, LG, LG, LG, CY, BK, tt, tt, BK, LG, LG, LG, LG, BK, tt,
	BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK,
	BK, MG, MG, MG, MG, MG, MG, MG, MG, MG, MG, MG, MG, MG, MG, BK,
	BK, DG, DG, DG, DG, DG, DG, DG, DG, DG, DG, DG, DG, DG, DG, BK,
	BK, DG, LC, LC, LC, LC, LC, LC, LC, DG, RD, RD, DG, GR, DG, BK,
	BK, DG, LC, LC, LC, LC, LC, LC, LC, DG, RD, RD, DG, GR, DG, BK,
	BK, DG, DG, DG, DG, DG, DG, DG, DG, DG, DG, DG, DG, DG, DG, BK,
	BK, DG, BK, DG, BK, DG, BK, DG, BK, DG, BK, DG, BK, DG, DG, BK,
	BK, DG, DG, DG, DG, DG, DG, DG, DG, DG, DG, DG, DG, DG, DG, BK,
	BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK,
};

// A yellow folder with its tab.
const uint8 Folder_MData[kDemoIconDataLength] = {
	tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt,
	tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt,
	tt, BK, BK, BK, BK, BK, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt,
	BK, HY, HY, HY, HY, HY, BK, tt, tt, tt, tt, tt, tt, tt, tt, tt,
	BK, YE, YE, YE, YE, YE, YE, BK, BK, BK, BK, BK, BK, BK, BK, tt,
	BK, HY, HY, HY, HY, HY, HY, HY, HY, HY, HY, HY, HY, HY, HY, BK,
	BK, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, DY, BK,
	BK, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, DY, BK,
	BK, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, DY, BK,
	BK, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, DY, BK,
	BK, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, DY, BK,
	BK, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, DY, BK,
	BK, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, YE, DY, BK,
	BK, DY, DY, DY, DY, DY, DY, DY, DY, DY, DY, DY, DY, DY, DY, BK,
	tt, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, tt,
	tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt,
};

// A monitor showing lines of code.
const uint8 BeIDE_MData[kDemoIconDataLength] = {
	tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt, tt,
	tt, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, tt,
	tt, BK, LG, LG, LG, LG, LG, LG, LG, LG, LG, LG, LG, LG, BK, tt,
	tt, BK, LG, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, LG, BK, tt,
	tt, BK, LG, BK, NV, NV, NV, NV, NV, NV, NV, NV, BK, LG, BK, tt,
	tt, BK, LG, BK, NV, YE, YE, NV, WH, WH, WH, NV, BK, LG, BK, tt,
	tt, BK, LG, BK, NV, NV, NV, LC, LC, LC, LC, NV, BK, LG, BK, tt,
	tt, BK, LG, BK, NV, NV, NV, LC, LC, NV, NV, NV, BK, LG, BK, tt,
	tt, BK, LG, BK, NV, CY, CY, CY, CY, NV, NV, NV, BK, LG, BK, tt,
	tt, BK, LG, BK, NV, NV, NV, NV, NV, NV, NV, NV, BK, LG, BK, tt,
	tt, BK, LG, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, LG, BK, tt,
	tt, BK, LG, LG, LG, LG, LG, LG, LG, LG, LG, LG, RD, LG, BK, tt,
	tt, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, tt,
	tt, tt, tt, tt, tt, tt, BK, MG, MG, BK, tt, tt, tt, tt, tt, tt,
	tt, tt, tt, tt, BK, BK, BK, BK, BK, BK, BK, BK, tt, tt, tt, tt,
	tt, tt, tt, tt, BK, BK, BK, BK, BK, BK, BK, BK, tt, tt, tt, tt,
};

// A sheet with two beamed notes.
const uint8 Midi_MData[kDemoIconDataLength] = {
	tt, tt, BK, BK, BK, BK, BK, BK, BK, BK, BK, tt, tt, tt, tt, tt,
	tt, tt, BK, WH, WH, WH, WH, WH, WH, WH, BK, BK, tt, tt, tt, tt,
	tt, tt, BK, WH, WH, WH, WH, WH, WH, WH, BK, LG, BK, tt, tt, tt,
	tt, tt, BK, WH, WH, WH, WH, WH, WH, WH, BK, LG, LG, BK, tt, tt,
	tt, tt, BK, WH, WH, WH, WH, WH, WH, WH, BK, BK, BK, BK, BK, tt,
	tt, tt, BK, WH, WH, WH, WH, BK, BK, BK, BK, BK, BK, WH, BK, tt,
	tt, tt, BK, WH, WH, WH, WH, BK, BK, BK, BK, BK, BK, WH, BK, tt,
	tt, tt, BK, WH, WH, WH, WH, BK, WH, WH, WH, WH, BK, WH, BK, tt,
	tt, tt, BK, WH, WH, WH, WH, BK, WH, WH, WH, WH, BK, WH, BK, tt,
	tt, tt, BK, WH, WH, WH, WH, BK, WH, WH, WH, WH, BK, WH, BK, tt,
	tt, tt, BK, WH, WH, WH, WH, BK, WH, WH, WH, WH, BK, WH, BK, tt,
	tt, tt, BK, WH, WH, BK, BK, BK, WH, WH, BK, BK, BK, WH, BK, tt,
	tt, tt, BK, WH, BK, BK, BK, BK, WH, BK, BK, BK, BK, WH, BK, tt,
	tt, tt, BK, WH, WH, BK, BK, WH, WH, WH, BK, BK, WH, WH, BK, tt,
	tt, tt, BK, WH, WH, WH, WH, WH, WH, WH, WH, WH, WH, WH, BK, tt,
	tt, tt, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, BK, tt,
};
void CreateDemoIcons()
{
	const BRect bounds(0, 0, 15, 15);
	struct {
		BBitmap** icon;
		const uint8* data;
	} const icons[] = {
		{&BeIDE_MICN, BeIDE_MData},
		{&CDPlayer_MICN, CDPlayer_MData},
		{&Folder_MICN, Folder_MData},
		{&Midi_MICN, Midi_MData},
		{&Paper_MICN, Paper_MData},
	};
	for (const auto& entry : icons) {
		if (*entry.icon == NULL)
			*entry.icon = new PrefilledBitmap(bounds, B_CMAP8, entry.data, 0, false, false);
	}
}
