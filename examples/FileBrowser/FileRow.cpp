#include "FileRow.h"

#include "FileIcons.h"

namespace {

// A folder has no size of its own to show; folders sort before every file by size.
const char* const kFolderSizeText = "--";
const int64 kFolderSizeValue = -1;
const char* const kUnreadableKind = "Unreadable folder";

}	// namespace

FileRow::FileRow(uint32 level, const FileEntry& entry, const std::string& path,
	const FileIcons& icons)
	:
	TBNTextItem(level, entry.kind == kFileKindFolder, false),
	path(path),
	folder(entry.kind == kFileKindFolder),
	read(false)
{
	// guide: text-row
	SetIcon(kFileIconColumn, icons.IconFor(entry.kind));
	SetText(kFileNameColumn, entry.name.c_str());
	if (folder) {
		SetText(kFileSizeColumn, kFolderSizeText);
		SetSortValue(kFileSizeColumn, kFolderSizeValue);
	} else {
		SetText(kFileSizeColumn, FormatSize(entry.size).c_str());
		SetSortValue(kFileSizeColumn, entry.size);
	}
	SetText(kFileModifiedColumn, FormatTime(entry.modified).c_str());
	SetSortValue(kFileModifiedColumn, entry.modified);
	SetText(kFileKindColumn, KindName(entry.kind));
	// guide: end
}

const std::string& FileRow::Path() const
{
	return path;
}

void FileRow::SetPath(const std::string& newPath)
{
	path = newPath;
}

bool FileRow::IsFolder() const
{
	return folder;
}

bool FileRow::IsRead() const
{
	return read;
}

void FileRow::SetRead()
{
	read = true;
}

void FileRow::SetUnreadable()
{
	SetText(kFileKindColumn, kUnreadableKind);
}
