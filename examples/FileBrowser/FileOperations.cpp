// Renaming and moving with rename(2). Where the system can be told not to replace
// (renameat2 with RENAME_NOREPLACE), it is, so that a file that appears between the
// check and the rename is not lost; elsewhere the check is made just before.
#include "FileOperations.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

namespace {

bool
Exists(const std::string& path)
{
	struct stat info;
	return lstat(path.c_str(), &info) == 0;
}

// rename(2) without replacing: 0, or -1 with errno (EEXIST when there is one).
int
RenameNoReplace(const std::string& from, const std::string& to)
{
#ifdef RENAME_NOREPLACE
	if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
		return 0;
	// File systems that cannot be told fall back to the check.
	if (errno != EINVAL && errno != ENOSYS)
		return -1;
#endif
	if (Exists(to)) {
		errno = EEXIST;
		return -1;
	}
	return rename(from.c_str(), to.c_str());
}

std::string
Quoted(const std::string& name)
{
	return "\"" + name + "\"";
}

} // namespace

std::string
EntryName(const std::string& path)
{
	size_t slash = path.find_last_of('/');
	return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string
EntryFolder(const std::string& path)
{
	size_t slash = path.find_last_of('/');
	if (slash == std::string::npos)
		return ".";
	return slash == 0 ? "/" : path.substr(0, slash);
}

FileOperation
RenameEntry(const std::string& path, const std::string& newName, bool replace)
{
	FileOperation result;
	if (newName.empty()) {
		result.outcome = kFileRefused;
		result.reason = "A name cannot be empty.";
		return result;
	}
	if (newName.find('/') != std::string::npos) {
		result.outcome = kFileRefused;
		result.reason = "A name cannot contain \"/\".";
		return result;
	}
	if (newName == "." || newName == "..") {
		result.outcome = kFileRefused;
		result.reason = Quoted(newName) + " is not a name an entry can have.";
		return result;
	}
	std::string folder = EntryFolder(path);
	std::string target = (folder == "/" ? "" : folder) + "/" + newName;
	if (target == path) {
		result.outcome = kFileDone;
		result.newPath = path;
		return result;
	}
	int status =
		replace ? rename(path.c_str(), target.c_str()) : RenameNoReplace(path, target);
	if (status != 0) {
		result.outcome = errno == EEXIST && !replace ? kFileExists : kFileFailed;
		result.reason = result.outcome == kFileExists
			? "An item named " + Quoted(newName) + " is already there."
			: "Could not rename " + Quoted(EntryName(path)) + ": " + strerror(errno)
				+ ".";
		return result;
	}
	result.outcome = kFileDone;
	result.newPath = target;
	return result;
}

FileOperation
MoveEntry(const std::string& path, const std::string& folder)
{
	FileOperation result;
	std::string name = EntryName(path);
	std::string target = (folder == "/" ? "" : folder) + "/" + name;
	if (RenameNoReplace(path, target) != 0) {
		int error = errno;
		result.outcome = error == EEXIST ? kFileExists : kFileFailed;
		if (error == EEXIST)
			result.reason = "An item named " + Quoted(name) + " is already in "
				+ Quoted(EntryName(folder)) + ".";
		else if (error == EXDEV)
			result.reason = "Cannot move " + Quoted(name) + ": "
				+ Quoted(EntryName(folder)) + " is on another file system.";
		else
			result.reason =
				"Could not move " + Quoted(name) + ": " + strerror(error) + ".";
		return result;
	}
	result.outcome = kFileDone;
	result.newPath = target;
	return result;
}
