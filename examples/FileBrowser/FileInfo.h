// The facts the file browser's info window shows of one entry: its path, size,
// kind, where a link points and its three times, read with lstat, so that a link
// is described as itself.
#ifndef FILE_INFO_H
#define FILE_INFO_H

#include <SupportDefs.h>

#include <string>
#include <vector>

#include "FileEntry.h"

struct FileFacts {
	std::string path;
	FileKind kind = kFileKindFile;
	int64 size = 0;
	std::string linkTarget; // a link's target as written in it
	int64 modified = 0; // nanoseconds since the epoch
	int64 accessed = 0;
	int64 changed = 0; // the entry's own data (owner, rights, links)
};

// False when nothing is at the path.
bool ReadFacts(const std::string& path, FileFacts* facts);

// The lines the window shows, "Label: value", the link's target only for a link.
std::vector<std::string> FactLines(const FileFacts& facts);

#endif
