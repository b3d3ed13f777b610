// Writes a file so that nobody can make the writer overwrite another file, and so
// that a reader sees either the old file or the whole new one, never half of one.
//
// The text goes into a temporary file made exclusively in the target's own folder
// (a new name that did not exist, never through a link planted there), and Commit
// renames it over the target. A link standing at the target's name is replaced
// itself; the file it pointed to is left untouched. The new file is readable and
// writable by its owner alone. A writer that is not committed removes its
// temporary file; one killed before it could leaves the file behind, and the next
// writer of the same target removes such leftovers (the target's name, a dot and
// six letters or digits; regular files of the user's, unchanged for a minute).
#ifndef _SAFE_FILE_WRITER_H
#define _SAFE_FILE_WRITER_H

#include <SupportDefs.h>

#include <stdio.h>

#include <string>

class KIT_EXPORT SafeFileWriter {
public:
	explicit SafeFileWriter(const char* path);
	~SafeFileWriter();

	// B_OK once the temporary file is open; B_BAD_VALUE for a NULL or empty path,
	// B_IO_ERROR when the folder does not take a new file.
	status_t InitCheck() const;

	// The temporary file, for writers that want a stream (NULL when InitCheck
	// failed or after Commit). Errors on it are seen by Commit.
	FILE* File() const;

	// Appends bytes; B_IO_ERROR when they could not all be written.
	status_t Write(const void* data, size_t size);

	// Closes the temporary file and renames it over the target. B_IO_ERROR when
	// any write, the close or the rename failed; the target is then as it was and
	// the temporary file is gone. A second Commit gives B_NOT_ALLOWED.
	status_t Commit();

	// The whole of a file in one call: writes the bytes and commits.
	static status_t WriteFile(const char* path, const void* data, size_t size);
	static status_t WriteFile(const char* path, const std::string& text);

private:
	SafeFileWriter(const SafeFileWriter&);
	SafeFileWriter& operator=(const SafeFileWriter&);

	void Discard();

	std::string fPath;
	std::string fTemporary;
	FILE* fFile;
	status_t fStatus;
	bool fFailed;
};

#endif
