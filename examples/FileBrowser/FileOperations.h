// What the file browser does to files, only ever when the user asks: renaming an
// entry in its folder and moving it into another folder, both with rename(2), so
// that a file is never copied and never half moved.
#ifndef FILE_OPERATIONS_H
#define FILE_OPERATIONS_H

#include <string>

enum FileOutcome {
	kFileDone,
	// Something of that name is there already; nothing was changed.
	kFileExists,
	// Nothing was tried: the name is not one an entry can have (see the reason).
	kFileRefused,
	// The system refused; the reason says why.
	kFileFailed
};

struct FileOperation {
	FileOutcome outcome = kFileFailed;
	std::string newPath; // where the entry is when done
	std::string reason; // for people, when not done
};

// Renames the entry at the path within its folder. A name with "/" in it, an empty
// name, "." and ".." are refused; an existing entry of the new name is replaced
// only with `replace`, else kFileExists.
FileOperation RenameEntry(const std::string& path, const std::string& newName,
	bool replace);

// Moves the entry at the path into the folder, keeping its name. An entry of that
// name in the folder is never replaced (kFileExists); across file systems the
// entry stays where it is (kFileFailed), since a move there would be a copy.
FileOperation MoveEntry(const std::string& path, const std::string& folder);

// The last part of a path, and the folder that holds it.
std::string EntryName(const std::string& path);
std::string EntryFolder(const std::string& path);

#endif
