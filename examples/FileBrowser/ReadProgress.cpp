/*
 * Groups folder reads into runs by their spacing in time and formats the running totals.
 */
#include "ReadProgress.h"

#include <cstdio>

std::string
ReadProgress::FolderRead(bigtime_t now, int64 entries)
{
	// A gap of exactly kInterval still continues the run.
	if (fLastRead < 0 || now - fLastRead > kInterval) {
		fBegan = fLastReport = now;
		fFolders = fEntries = 0;
	}
	fLastRead = now;
	fFolders++;
	fEntries += entries;
	if (now - fLastReport < kInterval)
		return std::string();
	fLastReport = now;
	char line[128];
	snprintf(line, sizeof(line), "FileBrowser: %lld folders read, %lld entries, %.0f s\n",
		(long long)fFolders, (long long)fEntries, (now - fBegan) / 1e6);
	return line;
}

std::string
ReadProgress::StoppedLine() const
{
	// The counts are kept, so a read soon afterwards adds to them.
	char line[96];
	snprintf(line, sizeof(line), "FileBrowser: stopped after reading %lld folders\n",
		(long long)fFolders);
	return line;
}
