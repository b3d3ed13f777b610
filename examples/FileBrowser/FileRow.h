// One entry of the browsed tree: a text row (name, size, modification time, kind,
// and the kind's icon) that also knows the entry's path and, for a folder, whether
// its entries have been read. Folders are super-items; nothing else is, links to
// folders included, so that a link is never opened and no loop is ever followed.
#ifndef FILE_ROW_H
#define FILE_ROW_H

#include <string>

#include "FileEntry.h"
#include "TBNTextItem.h"

class FileIcons;

// Creation-order indexes of the file browser's columns.
enum {
	kFileExpanderColumn = 0,
	kFileIconColumn = 1,
	kFileNameColumn = 2,
	kFileSizeColumn = 3,
	kFileModifiedColumn = 4,
	kFileKindColumn = 5
};

class FileRow : public TBNTextItem {
public:
	FileRow(uint32 level, const FileEntry& entry, const std::string& path,
		const FileIcons& icons);

	const std::string& Path() const;
	// The entry was renamed or moved, or a folder above it was.
	void SetPath(const std::string& newPath);
	bool IsFolder() const;
	// Whether the folder's entries are in the list; false for anything else.
	bool IsRead() const;
	void SetRead();
	// Shows that the folder could not be read when it was opened, and why (an
	// errno value), in "Kind": "Unreadable folder: Permission denied".
	void SetUnreadable(int error);

private:
	std::string path;
	bool folder;
	bool read;
};

#endif
