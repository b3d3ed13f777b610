/*
 * Gives a test its own directory on disk, and helpers that read, write and classify files by path.
 * The constructor makes the directory and keeps its path in fPath, from which the destructor and
 * Names work; an empty fPath means that there is nothing to remove. The file helpers are free
 * functions and share no state with the class.
 */
#include "TemporaryFolder.h"

#include <dirent.h>
#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace harness {

namespace {

// How many folders the removal may hold open at once.
const int kOpenFolders = 16;

int
RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
	// A non-zero result ends the walk, so the first entry that cannot be removed leaves the rest
	// in place.
	return remove(path);
}

} // namespace

TemporaryFolder::TemporaryFolder()
{
	const char* base = getenv("TMPDIR");
	std::string name = std::string(base != NULL && base[0] != '\0' ? base : "/tmp")
		+ "/tabulon-test.XXXXXX";
	// mkdtemp replaces the six X in the string's own buffer; if it fails, fPath stays empty.
	if (mkdtemp(&name[0]) != NULL)
		fPath = name;
}

TemporaryFolder::~TemporaryFolder()
{
	// Depth first, without following links, so that a link's target survives.
	if (!fPath.empty())
		nftw(fPath.c_str(), RemoveEntry, kOpenFolders, FTW_DEPTH | FTW_PHYS);
}

std::set<std::string>
TemporaryFolder::Names() const
{
	std::set<std::string> names;
	DIR* folder = opendir(fPath.c_str());
	if (folder == NULL)
		return names;
	while (struct dirent* entry = readdir(folder)) {
		std::string name = entry->d_name;
		if (name != "." && name != "..")
			names.insert(name);
	}
	closedir(folder);
	return names;
}

std::string
ReadFile(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	std::ostringstream bytes;
	bytes << in.rdbuf();
	return bytes.str();
}

bool
PutFile(const std::string& path, const std::string& bytes)
{
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	out << bytes;
	return out.good();
}

bool
IsLink(const std::string& path)
{
	struct stat info;
	return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool
IsRegularFile(const std::string& path)
{
	struct stat info;
	return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace harness
