/*
 * Turns what the file system reports into FileEntry values and formats their fields as text.
 * ReadFolder and ReadEntry differ in how they treat links but share Describe, so an entry's fields
 * are derived the same way on both paths. The formatting functions keep no state and work on the
 * plain values.
 */
#include "FileEntry.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

const int64 kNanosecondsPerSecond = 1000000000LL;
// Each binary unit is this many of the one before it.
const double kUnitStep = 1024.0;
const char* const kUnits[] = {"B", "KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
const int kUnitCount = sizeof(kUnits) / sizeof(kUnits[0]);
// Room for the longest date the format makes, with its terminating zero.
const size_t kTimeTextRoom = 32;
// Any of the owner's, the group's or the others' execute bits.
const mode_t kExecuteBits = S_IXUSR | S_IXGRP | S_IXOTH;

// A folder's execute bits do not make it an executable, because only regular files reach that
// test; devices, sockets and pipes fall through to the plain file kind.
FileKind KindOf(mode_t mode)
{
	if (S_ISLNK(mode))
		return kFileKindLink;
	if (S_ISDIR(mode))
		return kFileKindFolder;
	if (S_ISREG(mode) && (mode & kExecuteBits) != 0)
		return kFileKindExecutable;
	return kFileKindFile;
}

int64 ModifiedTime(const struct stat& info)
{
	return int64(info.st_mtim.tv_sec) * kNanosecondsPerSecond + info.st_mtim.tv_nsec;
}

void Describe(const char* name, const struct stat& info, FileEntry* entry)
{
	entry->name = name;
	entry->kind = KindOf(info.st_mode);
	entry->size = info.st_size;
	entry->modified = ModifiedTime(info);
}

}	// namespace

bool ReadEntry(const std::string& path, FileEntry* entry)
{
	struct stat info;
	// On failure the entry is left untouched, and FileList::ShowFolder relies on this to show a
	// row built from the default values.
	if (stat(path.c_str(), &info) != 0)
		return false;
	Describe(path.c_str(), info, entry);
	return true;
}

bool ReadFolder(const std::string& path, std::vector<FileEntry>* entries)
{
	entries->clear();
	DIR* folder = opendir(path.c_str());
	if (folder == NULL)
		return false;
	int descriptor = dirfd(folder);
	while (dirent* entry = readdir(folder)) {
		const char* name = entry->d_name;
		if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
			continue;
		struct stat info;
		// The name is resolved against the open folder, not its path, so renaming the folder
		// during the loop does not misdirect the lookup.
		if (fstatat(descriptor, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
			continue;
		entries->emplace_back();
		Describe(name, info, &entries->back());
	}
	// This also closes the descriptor from dirfd, which belongs to the stream and must not be
	// closed separately.
	closedir(folder);
	return true;
}

std::string FormatSize(int64 bytes)
{
	char text[32];
	if (bytes < kUnitStep) {
		snprintf(text, sizeof(text), "%lld B", (long long)bytes);
		return text;
	}
	double value = bytes;
	int unit = 0;
	// One decimal rounds 1023.95 up to 1024.0; such a value takes the next unit.
	while (unit + 1 < kUnitCount && value >= kUnitStep - 0.05) {
		// For 1048575 bytes the first division gives 1023.999, which still passes the loop's test,
		// so a second one follows and the text is "1.0 MiB".
		value /= kUnitStep;
		unit++;
	}
	snprintf(text, sizeof(text), "%.1f %s", value, kUnits[unit]);
	return text;
}

std::string FormatTime(int64 nanoseconds)
{
	time_t seconds = nanoseconds / kNanosecondsPerSecond;
	// Division truncates toward zero, so times before the epoch are moved down to the whole
	// second: -1500000000 gives -1, then -2.
	if (nanoseconds < 0 && nanoseconds % kNanosecondsPerSecond != 0)
		seconds--;
	struct tm local;
	if (localtime_r(&seconds, &local) == NULL)
		return "";
	char text[kTimeTextRoom];
	strftime(text, sizeof(text), "%Y-%m-%d %H:%M", &local);
	return text;
}

const char* KindName(FileKind kind)
{
	switch (kind) {
		case kFileKindFolder:
			return "Folder";
		case kFileKindExecutable:
			return "Executable";
		case kFileKindLink:
			return "Link";
		case kFileKindFile:
			break;
	}
	return "File";
}
