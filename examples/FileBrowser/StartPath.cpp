/*
 * Resolves the argument or home folder in two checks: stat tells a folder from another entry, then
 * a trial opendir of the folder to show decides between a filled request and Failure.
 */
#include "StartPath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

const char* const kProgram = "FileBrowser: ";

StartRequest
Failure(const std::string& path, int error)
{
	StartRequest request;
	request.failure = kProgram + path + ": " + strerror(error);
	request.status = kBadStartPathStatus;
	return request;
}

// 0 when the folder can be read, else the errno value that says why not.
int
FolderError(const std::string& path)
{
	// stat can succeed on a folder without read permission, so the folder is opened as a test.
	DIR* folder = opendir(path.c_str());
	if (folder == NULL)
		return errno;
	closedir(folder);
	return 0;
}

} // namespace

StartRequest
ResolveStartPath(const char* path, const char* home)
{
	// An empty argument is kept and fails below with ENOENT, while an empty home falls back to
	// "/".
	std::string start = path != NULL	  ? path
		: home != NULL && home[0] != '\0' ? home
										  : "/";
	struct stat info;
	if (start.empty() || stat(start.c_str(), &info) != 0)
		return Failure(start, start.empty() ? ENOENT : errno);

	StartRequest request;
	if (S_ISDIR(info.st_mode)) {
		request.folder = start;
	} else {
		// The folder holding the entry: what precedes its last slash.
		std::string trimmed = start;
		while (trimmed.size() > 1 && trimmed.back() == '/')
			trimmed.pop_back();
		const size_t slash = trimmed.rfind('/');
		// "a.txt" gives ".", "/a.txt" gives "/" and "/docs/a.txt" gives "/docs".
		request.folder = slash == std::string::npos ? "."
			: slash == 0							? "/"
													: trimmed.substr(0, slash);
		request.selected =
			slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
	}
	if (int error = FolderError(request.folder))
		return Failure(request.folder, error);
	return request;
}
