// The icons are drawn as pictures: each letter stands for one index of the system
// colour map (a grey ramp from index 0, black, to 31, white; a colour cube of six
// levels per channel from 32 on; the interface colours from 248 on, 254 being the
// folder yellow), so the data reads as the picture it is.
#include "FileIcons.h"

#include <Bitmap.h>

#include "PrefilledBitmap.h"

namespace {

const int kIconSide = 16;
const int kIconBytes = kIconSide * kIconSide;
const BRect kIconBounds(0, 0, kIconSide - 1, kIconSide - 1);

// The index of a colour of the cube, each channel from 0 (none) to 5 (full).
constexpr uint8
CubeColor(int red, int green, int blue)
{
	return static_cast<uint8>(32 + 36 * red + 6 * green + blue);
}

// The index that a letter of the pictures stands for.
uint8
IndexOf(char letter)
{
	switch (letter) {
		case 'k':
			return 0; // black outline
		case 'w':
			return 31; // white
		case 'l':
			return 24; // light grey
		case 'm':
			return 18; // mid grey
		case 'd':
			return 8; // dark grey
		case 'y':
			return 254; // folder yellow
		case 'h':
			return CubeColor(5, 5, 3); // lit edge of a folder
		case 's':
			return CubeColor(4, 3, 0); // shaded edge of a folder
		case 'g':
			return CubeColor(0, 5, 0); // a terminal's green
		case 'b':
			return CubeColor(0, 1, 5); // the blue of a link's arrow
		default:
			return 255; // transparent over the row's background
	}
}

const char* const kFolderPicture[kIconSide] = {
	"................",
	"................",
	"................",
	".kkkkk..........",
	"khhhhhk.........",
	"khyyyyykkkkkkkk.",
	"khyyyyyyyyyyyyks",
	"khyyyyyyyyyyyyks",
	"khyyyyyyyyyyyyks",
	"khyyyyyyyyyyyyks",
	"khyyyyyyyyyyyyks",
	"khyyyyyyyyyyyyks",
	"khyyyyyyyyyyyyks",
	"kkkkkkkkkkkkkkks",
	".ssssssssssssss.",
	"................",
};

const char* const kFilePicture[kIconSide] = {
	"...kkkkkkkk.....",
	"...kwwwwwwkk....",
	"...kwwwwwwklk...",
	"...kwwwwwwkllk..",
	"...kwwwwwwkkkkk.",
	"...kwwwwwwwwwwk.",
	"...kwwwwwwwwwwk.",
	"...kwwwwwwwwwwk.",
	"...kwwwwwwwwwwk.",
	"...kwwwwwwwwwwk.",
	"...kwwwwwwwwwwk.",
	"...kwwwwwwwwwwk.",
	"...kwwwwwwwwwwk.",
	"...kwwwwwwwwwwk.",
	"...kkkkkkkkkkkk.",
	"................",
};

const char* const kExecutablePicture[kIconSide] = {
	"................",
	"kkkkkkkkkkkkkkkk",
	"kmmmmmmmmmmmmmmk",
	"kkkkkkkkkkkkkkkk",
	"kddddddddddddddk",
	"kdgddddddddddddk",
	"kddgdddddddddddk",
	"kdddgddddddddddk",
	"kddgdddddddddddk",
	"kdgdddgggggddddk",
	"kddddddddddddddk",
	"kddddddddddddddk",
	"kddddddddddddddk",
	"kkkkkkkkkkkkkkkk",
	"................",
	"................",
};

const char* const kLinkPicture[kIconSide] = {
	"...kkkkkkkk.....",
	"...kwwwwwwkk....",
	"...kwwwwwwklk...",
	"...kwwwwwwkllk..",
	"...kwwwwwwkkkkk.",
	"...kwwwwwwwwwwk.",
	"...kwwwwwbbbwwk.",
	"...kwwwwwwbbwwk.",
	"...kwwwwwbwbwwk.",
	"...kwwwwbwwwwwk.",
	"...kwwwbwwwwwwk.",
	"...kwwbwwwwwwwk.",
	"...kwwwwwwwwwwk.",
	"...kwwwwwwwwwwk.",
	"...kkkkkkkkkkkk.",
	"................",
};

BBitmap*
MakeIcon(const char* const picture[kIconSide])
{
	uint8 data[kIconBytes];
	for (int y = 0; y < kIconSide; y++) {
		for (int x = 0; x < kIconSide; x++)
			data[y * kIconSide + x] = IndexOf(picture[y][x]);
	}
	return new PrefilledBitmap(kIconBounds, B_CMAP8, data);
}

} // namespace

FileIcons::FileIcons()
	: folder(MakeIcon(kFolderPicture)),
	  file(MakeIcon(kFilePicture)),
	  executable(MakeIcon(kExecutablePicture)),
	  link(MakeIcon(kLinkPicture))
{
}

FileIcons::~FileIcons()
{
	delete folder;
	delete file;
	delete executable;
	delete link;
}

BBitmap*
FileIcons::IconFor(FileKind kind) const
{
	switch (kind) {
		case kFileKindFolder:
			return folder;
		case kFileKindExecutable:
			return executable;
		case kFileKindLink:
			return link;
		// Pipes, sockets and devices are read and written as files are.
		case kFileKindFifo:
		case kFileKindSocket:
		case kFileKindBlockDevice:
		case kFileKindCharacterDevice:
		case kFileKindFile:
			break;
	}
	return file;
}
