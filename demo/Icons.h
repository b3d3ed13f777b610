// The demonstration's five icons: 16 x 16 pixels of B_CMAP8 data (indices into the
// system colour map, rows of 16 bytes, index 255 transparent) and the bitmaps made
// from them at start-up, shared by every row and never freed.
#ifndef DEMO_ICONS_H
#define DEMO_ICONS_H

#include <SupportDefs.h>

class BBitmap;

// Bytes of one icon's pixel data: 16 rows of 16 bytes.
const int32 kDemoIconDataLength = 16 * 16;

extern const uint8 Paper_MData[kDemoIconDataLength]; // a sheet of paper
extern const uint8 CDPlayer_MData[kDemoIconDataLength]; // a CD player
extern const uint8 Folder_MData[kDemoIconDataLength]; // a folder
extern const uint8 BeIDE_MData[kDemoIconDataLength]; // a development tool
extern const uint8 Midi_MData[kDemoIconDataLength]; // a music file

extern BBitmap* BeIDE_MICN;
extern BBitmap* CDPlayer_MICN;
extern BBitmap* Folder_MICN;
extern BBitmap* Midi_MICN;
extern BBitmap* Paper_MICN;

// Makes the five bitmaps from their data, in the order BeIDE, CDPlayer, Folder,
// Midi, Paper. An icon that exists already is kept, so a second call makes nothing.
void CreateDemoIcons();

#endif
