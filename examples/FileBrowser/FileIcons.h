// The file browser's four icons, one for each kind of entry: 16 x 16 pixels of
// B_CMAP8 data, indices into the kit's system colour map. Made once when the
// program starts, shared by every row and freed when it ends.
#ifndef FILE_ICONS_H
#define FILE_ICONS_H

#include "FileEntry.h"

class BBitmap;

class FileIcons {
public:
	FileIcons();
	~FileIcons();

	BBitmap* IconFor(FileKind kind) const;

private:
	FileIcons(const FileIcons&) = delete;
	FileIcons& operator=(const FileIcons&) = delete;

	BBitmap* folder;
	BBitmap* file;
	BBitmap* executable;
	BBitmap* link;
};

#endif
