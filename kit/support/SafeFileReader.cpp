// SafeFileReader: open(2) with O_NONBLOCK, so that opening a FIFO does not wait for
// a writer, and O_NOFOLLOW, so that a link at the name is refused (ELOOP); then
// fstat on the open file, which is the file read (no name is looked up twice), and
// read(2) until the end or one byte past the largest size asked for.
#include <SafeFileReader.h>

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Read in pieces of this size; a header state or a workload file is read in one
// or a few.
const size_t kReadBlock = 1 << 16;

status_t
OpenError(int error)
{
	switch (error) {
		case ENOENT:
		case ENOTDIR:
			return B_NAME_NOT_FOUND;
		case ELOOP:
			return B_NOT_ALLOWED;
		case EACCES:
		case EPERM:
			return B_PERMISSION_DENIED;
		default:
			return B_IO_ERROR;
	}
}

} // namespace

status_t
SafeFileReader::ReadFile(const char* path, size_t largest, std::string* bytes)
{
	if (bytes == NULL)
		return B_BAD_VALUE;
	bytes->clear();
	if (path == NULL || path[0] == '\0')
		return B_BAD_VALUE;
	int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
	if (descriptor < 0)
		return OpenError(errno);
	struct stat info;
	if (fstat(descriptor, &info) != 0) {
		close(descriptor);
		return B_IO_ERROR;
	}
	if (!S_ISREG(info.st_mode)) {
		close(descriptor);
		return B_NOT_ALLOWED;
	}

	std::string read;
	// A regular file's size is known, so its bytes are kept in one allocation
	// of that size rather than in a string that doubles as it grows (and leaves
	// the blocks it outgrew behind in the heap). A file that grows while it is
	// read still grows the string.
	if (info.st_size > 0 && size_t(info.st_size) <= largest)
		read.reserve(size_t(info.st_size));
	status_t status = B_OK;
	char block[kReadBlock];
	for (;;) {
		ssize_t got = ::read(descriptor, block, sizeof(block));
		if (got < 0 && errno == EINTR)
			continue;
		if (got < 0) {
			status = B_IO_ERROR;
			break;
		}
		if (got == 0)
			break;
		if (read.size() + size_t(got) > largest) {
			status = B_NO_MEMORY;
			break;
		}
		read.append(block, size_t(got));
	}
	close(descriptor);
	if (status == B_OK)
		bytes->swap(read);
	return status;
}
