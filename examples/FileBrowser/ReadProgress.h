// How far the reading of many folders in a row (a whole subtree opened at once)
// has got, told as a line every kInterval: the folders and entries read so far
// and the seconds since the reading began, rounded. Folders read further apart
// than kInterval belong to separate readings, so each reading counts from zero;
// its first folder is never reported, so a single folder read tells nothing.
// The time of each read comes from the caller, so that a test can drive it.
#ifndef READ_PROGRESS_H
#define READ_PROGRESS_H

#include <OS.h>

#include <string>

class ReadProgress {
public:
	// How often a reading reports: often enough to show it is alive, seldom
	// enough not to flood the terminal.
	static const bigtime_t kInterval = 1000000;

	// A folder with `entries` entries was read at `now` (system_time() units).
	// The line to tell then, or an empty string when none is due.
	std::string FolderRead(bigtime_t now, int64 entries);
	// The line that tells that the reading under way was stopped.
	std::string StoppedLine() const;

private:
	// When the reading began, when a folder was last read and last reported,
	// and what it has read. A lastRead of -1: no folder read yet.
	bigtime_t fBegan = 0;
	bigtime_t fLastRead = -1;
	bigtime_t fLastReport = 0;
	int64 fFolders = 0;
	int64 fEntries = 0;
};

#endif
