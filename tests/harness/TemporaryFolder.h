// A folder of its own for a test's files, under $TMPDIR (or /tmp), removed with
// everything in it when the object goes; and the small file helpers such tests use.
#ifndef TEMPORARY_FOLDER_H
#define TEMPORARY_FOLDER_H

#include <set>
#include <string>

namespace harness {

class TemporaryFolder {
public:
	TemporaryFolder();
	~TemporaryFolder();

	TemporaryFolder(const TemporaryFolder&) = delete;
	TemporaryFolder& operator=(const TemporaryFolder&) = delete;

	// The folder itself, and a name inside it. Empty when it could not be made.
	const std::string& Path() const { return fPath; }
	std::string Path(const std::string& name) const { return fPath + "/" + name; }

	// The names in the folder (not in its sub-folders), so that a test sees what a
	// writer left behind.
	std::set<std::string> Names() const;

private:
	std::string fPath;
};

// The whole of a file as bytes; empty when it cannot be read.
std::string ReadFile(const std::string& path);
// Makes or replaces a file with these bytes; false when it cannot.
bool PutFile(const std::string& path, const std::string& bytes);
// Whether the name is a symbolic link, or a plain file (not a link to one).
bool IsLink(const std::string& path);
bool IsRegularFile(const std::string& path);

} // namespace harness

#endif
