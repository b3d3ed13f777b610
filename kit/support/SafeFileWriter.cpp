// SafeFileWriter: a temporary file made with mkostemp beside the target (the call
// creates a name that did not exist and opens it exclusively, so a link planted
// under any name the writer could guess is never followed), then renamed over the
// target, which replaces a link at the target's name instead of writing through it.
// A writer killed between the two leaves its temporary file behind; the next writer
// of the same target removes such files once they are old enough that no writer
// can still be at work on them.
#include <SafeFileWriter.h>

#include <ctype.h>
#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

// mkostemp replaces these six characters with a name of its own.
static const char* const kTemporarySuffix = ".XXXXXX";
static const size_t kTemporaryNameLength = 6;
// A temporary file older than this belongs to a writer that is gone: a write of
// the project's files takes far less.
static const time_t kLeftoverAge = 60;

// Whether a name in the folder is one a writer of the target made: the target's
// name, a dot and six letters or digits, as mkostemp makes them.
static bool
IsTemporaryName(const char* name, const std::string& target)
{
	size_t length = strlen(name);
	if (length != target.size() + 1 + kTemporaryNameLength
		|| target.compare(0, target.size(), name, target.size()) != 0
		|| name[target.size()] != '.')
		return false;
	for (size_t i = target.size() + 1; i < length; i++) {
		if (!isalnum((unsigned char)name[i]))
			return false;
	}
	return true;
}

// Removes the temporary files that earlier writers of the target left: regular
// files of this user's, not changed for kLeftoverAge. A link or anything else of
// that name stays, as does a file a writer may still be writing.
static void
RemoveLeftovers(const std::string& path)
{
	size_t slash = path.rfind('/');
	std::string folder = slash == std::string::npos ? "."
		: slash == 0								? "/"
													: path.substr(0, slash);
	std::string target = slash == std::string::npos ? path : path.substr(slash + 1);
	DIR* directory = opendir(folder.c_str());
	if (directory == NULL)
		return;
	time_t now = time(NULL);
	int descriptor = dirfd(directory);
	while (struct dirent* entry = readdir(directory)) {
		if (!IsTemporaryName(entry->d_name, target))
			continue;
		struct stat info;
		if (fstatat(descriptor, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0
			|| !S_ISREG(info.st_mode) || info.st_uid != geteuid()
			|| now - info.st_mtime < kLeftoverAge)
			continue;
		unlinkat(descriptor, entry->d_name, 0);
	}
	closedir(directory);
}

SafeFileWriter::SafeFileWriter(const char* path)
	: fFile(NULL),
	  fStatus(B_BAD_VALUE),
	  fFailed(false)
{
	if (path == NULL || path[0] == '\0')
		return;
	fPath = path;
	RemoveLeftovers(fPath);
	std::string name = fPath + kTemporarySuffix;
	int descriptor = mkostemp(&name[0], O_CLOEXEC);
	if (descriptor < 0) {
		fStatus = B_IO_ERROR;
		return;
	}
	fFile = fdopen(descriptor, "wb");
	if (fFile == NULL) {
		close(descriptor);
		unlink(name.c_str());
		fStatus = B_IO_ERROR;
		return;
	}
	fTemporary = name;
	fStatus = B_OK;
}

SafeFileWriter::~SafeFileWriter()
{
	Discard();
}

status_t
SafeFileWriter::InitCheck() const
{
	return fStatus;
}

FILE*
SafeFileWriter::File() const
{
	return fFile;
}

status_t
SafeFileWriter::Write(const void* data, size_t size)
{
	if (fFile == NULL)
		return fStatus != B_OK ? fStatus : B_NOT_ALLOWED;
	if (size > 0 && fwrite(data, 1, size, fFile) != size) {
		fFailed = true;
		return B_IO_ERROR;
	}
	return B_OK;
}

status_t
SafeFileWriter::Commit()
{
	if (fFile == NULL)
		return fStatus != B_OK ? fStatus : B_NOT_ALLOWED;
	bool written = !fFailed && fflush(fFile) == 0 && ferror(fFile) == 0;
	bool closed = fclose(fFile) == 0;
	fFile = NULL;
	if (!written || !closed || rename(fTemporary.c_str(), fPath.c_str()) != 0) {
		unlink(fTemporary.c_str());
		fTemporary.clear();
		return B_IO_ERROR;
	}
	fTemporary.clear();
	return B_OK;
}

void
SafeFileWriter::Discard()
{
	if (fFile != NULL) {
		fclose(fFile);
		fFile = NULL;
	}
	if (!fTemporary.empty()) {
		unlink(fTemporary.c_str());
		fTemporary.clear();
	}
}

status_t
SafeFileWriter::WriteFile(const char* path, const void* data, size_t size)
{
	SafeFileWriter writer(path);
	status_t status = writer.Write(data, size);
	if (status != B_OK)
		return status;
	return writer.Commit();
}

status_t
SafeFileWriter::WriteFile(const char* path, const std::string& text)
{
	return WriteFile(path, text.data(), text.size());
}
