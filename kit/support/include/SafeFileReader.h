// Reads a file whole so that nothing placed at its name can hang the reader or make
// it read another file: every file the project reads is read through it.
//
// The file is opened without blocking (a FIFO opens at once instead of waiting for
// a writer), without following a link at its name and closed on exec, and is read
// only when it is a regular file. The companion of SafeFileWriter.
#ifndef _SAFE_FILE_READER_H
#define _SAFE_FILE_READER_H

#include <SupportDefs.h>

#include <stddef.h>

#include <string>

class KIT_EXPORT SafeFileReader {
public:
	// Replaces the string's contents with the file's bytes, at most `largest`
	// of them. B_OK; B_BAD_VALUE for a NULL or empty path or a NULL string;
	// B_NAME_NOT_FOUND when nothing is at the path; B_NOT_ALLOWED for anything
	// but a regular file (a link, a FIFO, a device, a folder); B_PERMISSION_DENIED
	// when the file may not be read; B_NO_MEMORY for a file larger than
	// `largest`; B_IO_ERROR when the reading fails. On failure the string is
	// left empty.
	static status_t ReadFile(const char* path, size_t largest, std::string* bytes);
};

#endif
