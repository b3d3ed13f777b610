/*
 * Reads one entry's facts with a single lstat and turns them into labelled lines. ReadFacts fills
 * the record, adding a readlink call for links, and FactLines formats it without touching the disk
 * again, so the lines show the moment of reading.
 */
#include "FileInfo.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

const int64 kNanosecondsPerSecond = 1000000000;

int64
Nanoseconds(const struct timespec& time)
{
	return int64(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec;
}

} // namespace

bool
ReadFacts(const std::string& path, FileFacts* facts)
{
	struct stat info;
	if (lstat(path.c_str(), &info) != 0)
		return false;
	facts->path = path;
	facts->size = info.st_size;
	facts->modified = Nanoseconds(info.st_mtim);
	facts->accessed = Nanoseconds(info.st_atim);
	facts->changed = Nanoseconds(info.st_ctim);
	// Cleared first, because the caller may pass a record used before; it also stays empty if
	// readlink fails.
	facts->linkTarget.clear();
	if (S_ISLNK(info.st_mode)) {
		facts->kind = kFileKindLink;
		// A link's size is the length of its target.
		std::string target(size_t(info.st_size) + 1, '\0');
		// readlink adds no terminating zero and returns the number of bytes written, so the string
		// is cut to that length.
		ssize_t length = readlink(path.c_str(), &target[0], target.size());
		if (length >= 0) {
			target.resize(size_t(length));
			facts->linkTarget = target;
		}
	} else if (S_ISDIR(info.st_mode))
		facts->kind = kFileKindFolder;
	else if ((info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0)
		facts->kind = kFileKindExecutable;
	else
		facts->kind = kFileKindFile;
	return true;
}

std::vector<std::string>
FactLines(const FileFacts& facts)
{
	std::vector<std::string> lines;
	lines.push_back("Path: " + facts.path);
	// Gives the rounded and the exact size together: "1.5 KiB (1536 bytes)".
	lines.push_back("Size: " + FormatSize(facts.size) + " (" + std::to_string(facts.size)
		+ " bytes)");
	lines.push_back(std::string("Kind: ") + KindName(facts.kind));
	if (facts.kind == kFileKindLink)
		lines.push_back("Link target: " + facts.linkTarget);
	lines.push_back("Modified: " + FormatTime(facts.modified));
	lines.push_back("Accessed: " + FormatTime(facts.accessed));
	lines.push_back("Changed: " + FormatTime(facts.changed));
	return lines;
}
