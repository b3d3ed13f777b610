#include "FileRow.h"

#include "FileIcons.h"

#include <cstring>
#include <string>

namespace {

// A folder has no size of its own to show; what has none sorts before every file
// by size.
const char* const kNoSizeText = "--";
const int64 kNoSizeValue = -1;
const char* const kUnreadableKind = "Unreadable folder: ";

} // namespace

FileRow::FileRow(uint32 level, const FileEntry& entry, const std::string& path,
	const FileIcons& icons)
	: TBNTextItem(level, entry.kind == kFileKindFolder, false),
	  path(path),
	  folder(entry.kind == kFileKindFolder),
	  read(false)
{
	// guide: text-row
	SetIcon(kFileIconColumn, icons.IconFor(entry.kind));
	SetText(kFileNameColumn, entry.name.c_str());
	// A link shows the size of the file it leads to; what has no size of its own
	// to show (a folder, a link to one or to nothing) shows "--".
	const int64 size = entry.kind == kFileKindLink ? entry.targetSize
		: folder								   ? kNoSizeValue
												   : entry.size;
	if (size < 0) {
		SetText(kFileSizeColumn, kNoSizeText);
		SetSortValue(kFileSizeColumn, kNoSizeValue);
	} else {
		SetText(kFileSizeColumn, FormatSize(size).c_str());
		SetSortValue(kFileSizeColumn, size);
	}
	SetText(kFileModifiedColumn, FormatTime(entry.modified).c_str());
	SetSortValue(kFileModifiedColumn, entry.modified);
	SetText(kFileKindColumn, KindText(entry));
	// guide: end
}

const std::string&
FileRow::Path() const
{
	return path;
}

void
FileRow::SetPath(const std::string& newPath)
{
	path = newPath;
}

bool
FileRow::IsFolder() const
{
	return folder;
}

bool
FileRow::IsRead() const
{
	return read;
}

void
FileRow::SetRead()
{
	read = true;
}

void
FileRow::SetUnreadable(int error)
{
	SetText(kFileKindColumn, (kUnreadableKind + std::string(strerror(error))).c_str());
}
