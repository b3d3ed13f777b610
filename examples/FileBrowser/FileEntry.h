// What the file browser knows of one entry of a folder, read with lstat so that a
// symbolic link is seen as the link itself and never followed, and the texts it
// shows for it.
#ifndef FILE_ENTRY_H
#define FILE_ENTRY_H

#include <SupportDefs.h>

#include <ctime>
#include <string>
#include <vector>

enum FileKind {
	kFileKindFolder,
	kFileKindFile,
	kFileKindExecutable,
	kFileKindLink, // a symbolic link, whatever it points to
	kFileKindFifo,
	kFileKindSocket,
	kFileKindBlockDevice,
	kFileKindCharacterDevice
};

// What a link leads to when it is followed (never when it is shown).
enum LinkTarget {
	kLinkToEntry, // something that is there: targetSize tells its size
	kLinkDangling, // nothing: the path it holds names no entry
	kLinkLooping, // a chain of links that comes back to itself
	kLinkUnreachable // something the reader may not look at
};

struct FileEntry {
	std::string name;
	FileKind kind = kFileKindFile;
	int64 size = 0; // in bytes; a link's is the length of the path it holds
	int64 modified = 0; // nanoseconds since the epoch
	// A link's: where it leads, and the size of a file it leads to (-1 for
	// anything else, which has no size to show).
	LinkTarget target = kLinkToEntry;
	int64 targetSize = -1;
};

// Reads the entries of a folder, "." and ".." left out, in the order the folder
// gives them. False, with no entries, when the folder cannot be read (no right to,
// gone, not a folder), and the errno value that says why in `error`. An entry that
// vanishes while it is read is left out.
bool ReadFolder(const std::string& path, std::vector<FileEntry>* entries,
	int* error = NULL);

// The entry at a path itself, its name being the whole path and links followed:
// the folder a user names is shown whichever way it is reached. False when there
// is nothing at the path.
bool ReadEntry(const std::string& path, FileEntry* entry);

// A size for people: bytes below a kibibyte, then one decimal of the largest
// binary unit that keeps the number below 1024 ("512 B", "1.5 KiB", "3.0 GiB").
std::string FormatSize(int64 bytes);

// The local date and time of a moment in nanoseconds since the epoch, to the
// minute: "2026-12-24 17:05".
std::string FormatTime(int64 nanoseconds);

// "Folder", "File", "Executable", "Link", "FIFO", "Socket", "Block device" or
// "Character device".
const char* KindName(FileKind kind);
// What the Kind column says of an entry: its kind's name, or for a link that
// leads nowhere "Dangling link", "Looping link" or "Unreachable link".
const char* KindText(const FileEntry& entry);

#endif
