/*
 * Turns what the file system reports into FileEntry records, and those into the texts of the
 * columns. ReadFolder examines each name relative to the open directory without following links,
 * fills the record through Describe, and for a link makes a second query that does follow it.
 * ReadEntry shares Describe but follows links from the start. The formatting functions keep no
 * state and depend on their arguments, plus the local time zone for dates.
 */
#include "FileEntry.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const int64 kNanosecondsPerSecond = 1000000000LL;
// Each binary unit is this many of the one before it.
const double kUnitStep = 1024.0;
// The position is the number of divisions by 1024, so FormatSize can use its counter as the index.
// The last unit is enough for an int64, which ends just below 8 EiB.
const char* const kUnits[] = {"B", "KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
const int kUnitCount = sizeof(kUnits) / sizeof(kUnits[0]);
// Room for the longest date the format makes, with its terminating zero.
const size_t kTimeTextRoom = 32;
// Any of the owner's, the group's or the others' execute bits.
const mode_t kExecuteBits = S_IXUSR | S_IXGRP | S_IXOTH;

FileKind
KindOf(mode_t mode)
{
	if (S_ISLNK(mode))
		return kFileKindLink;
	if (S_ISDIR(mode))
		return kFileKindFolder;
	if (S_ISFIFO(mode))
		return kFileKindFifo;
	if (S_ISSOCK(mode))
		return kFileKindSocket;
	if (S_ISBLK(mode))
		return kFileKindBlockDevice;
	if (S_ISCHR(mode))
		return kFileKindCharacterDevice;
	// The execute bits count for regular files alone; folders usually carry them too, with another
	// meaning.
	if (S_ISREG(mode) && (mode & kExecuteBits) != 0)
		return kFileKindExecutable;
	return kFileKindFile;
}

// Follows a link of the folder to learn where it leads.
void
FollowLink(int folder, const char* name, FileEntry* entry)
{
	struct stat target;
	// A flag of 0 makes fstatat follow the link, unlike the call in ReadFolder.
	if (fstatat(folder, name, &target, 0) == 0) {
		entry->target = kLinkToEntry;
		entry->targetSize = S_ISREG(target.st_mode) ? int64(target.st_size) : -1;
		return;
	}
	// ENOTDIR means the link's path runs through something that is not a folder, so it names
	// nothing, just as with ENOENT. Other errors, such as EACCES, count as unreachable.
	entry->target = errno == ENOENT || errno == ENOTDIR ? kLinkDangling
		: errno == ELOOP								? kLinkLooping
														: kLinkUnreachable;
}

int64
ModifiedTime(const struct stat& info)
{
	// Widened before multiplying, so that a 32-bit time_t cannot overflow. An int64 of nanoseconds
	// reaches about 292 years either side of 1970.
	return int64(info.st_mtim.tv_sec) * kNanosecondsPerSecond + info.st_mtim.tv_nsec;
}

void
Describe(const char* name, const struct stat& info, FileEntry* entry)
{
	entry->name = name;
	entry->kind = KindOf(info.st_mode);
	entry->size = info.st_size;
	entry->modified = ModifiedTime(info);
}

} // namespace

bool
ReadEntry(const std::string& path, FileEntry* entry)
{
	struct stat info;
	if (stat(path.c_str(), &info) != 0)
		return false;
	Describe(path.c_str(), info, entry);
	return true;
}

bool
ReadFolder(const std::string& path, std::vector<FileEntry>* entries, int* error)
{
	entries->clear();
	DIR* folder = opendir(path.c_str());
	if (folder == NULL) {
		// errno is saved at once, before another call can change it.
		if (error != NULL)
			*error = errno;
		return false;
	}
	// The descriptor belongs to the directory stream: closedir closes it, so it must not be closed
	// separately.
	int descriptor = dirfd(folder);
	while (dirent* entry = readdir(folder)) {
		const char* name = entry->d_name;
		if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
			continue;
		struct stat info;
		if (fstatat(descriptor, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
			continue;
		entries->emplace_back();
		Describe(name, info, &entries->back());
		if (S_ISLNK(info.st_mode))
			FollowLink(descriptor, name, &entries->back());
	}
	closedir(folder);
	return true;
}

std::string
FormatSize(int64 bytes)
{
	char text[32];
	if (bytes < kUnitStep) {
		snprintf(text, sizeof(text), "%lld B", (long long)bytes);
		return text;
	}
	// 1536 bytes become "1.5 KiB". 1048550 bytes are 1023.97 KiB, past the 1023.95 limit, so they
	// are divided once more and shown as "1.0 MiB".
	double value = bytes;
	int unit = 0;
	// One decimal rounds 1023.95 up to 1024.0; such a value takes the next unit.
	while (unit + 1 < kUnitCount && value >= kUnitStep - 0.05) {
		value /= kUnitStep;
		unit++;
	}
	snprintf(text, sizeof(text), "%.1f %s", value, kUnits[unit]);
	return text;
}

std::string
FormatTime(int64 nanoseconds)
{
	time_t seconds = nanoseconds / kNanosecondsPerSecond;
	// Integer division rounds towards zero, so moments before 1970 need a step down: -1.5 seconds
	// gives -1, then -2, the second in which it falls.
	if (nanoseconds < 0 && nanoseconds % kNanosecondsPerSecond != 0)
		seconds--;
	struct tm local;
	if (localtime_r(&seconds, &local) == NULL)
		return "";
	char text[kTimeTextRoom];
	strftime(text, sizeof(text), "%Y-%m-%d %H:%M", &local);
	return text;
}

const char*
KindName(FileKind kind)
{
	// With no default case, a compiler can warn when a new kind is missing here.
	switch (kind) {
		case kFileKindFolder:
			return "Folder";
		case kFileKindExecutable:
			return "Executable";
		case kFileKindLink:
			return "Link";
		case kFileKindFifo:
			return "FIFO";
		case kFileKindSocket:
			return "Socket";
		case kFileKindBlockDevice:
			return "Block device";
		case kFileKindCharacterDevice:
			return "Character device";
		case kFileKindFile:
			break;
	}
	return "File";
}

const char*
KindText(const FileEntry& entry)
{
	// The target field means something for links alone; other entries just hold its default.
	if (entry.kind != kFileKindLink)
		return KindName(entry.kind);
	switch (entry.target) {
		case kLinkDangling:
			return "Dangling link";
		case kLinkLooping:
			return "Looping link";
		case kLinkUnreachable:
			return "Unreachable link";
		case kLinkToEntry:
			break;
	}
	return KindName(entry.kind);
}
