// The file browser's progress line while it reads many folders in a row, on a
// clock the test sets for each read: a line every second of a reading, none for
// its first folder, and a new count when the folders come further apart.
#include "ReadProgress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const bigtime_t kSecond = 1000000;

struct Read {
	bigtime_t at;
	int64 entries;
	const char* line; // "" for none
};

struct ProgressCase {
	const char* name;
	std::vector<Read> reads;
	const char* stopped; // the stop line after the last read
};

const ProgressCase kProgressCases[] = {
	{"one folder read tells nothing", {{5 * kSecond, 40, ""}},
		"FileBrowser: stopped after reading 1 folders\n"},
	{"a line once a second has passed since the last",
		{{10 * kSecond, 3, ""}, {10 * kSecond + 600000, 2, ""},
			{11 * kSecond, 1, "FileBrowser: 3 folders read, 6 entries, 1 s\n"},
			{11 * kSecond + 999999, 4, ""},
			{12 * kSecond + 600000, 5, "FileBrowser: 5 folders read, 15 entries, 3 s\n"}},
		"FileBrowser: stopped after reading 5 folders\n"},
	{"folders further apart than a second start a new reading",
		{{10 * kSecond, 3, ""}, {10 * kSecond + 900000, 2, ""}, {12 * kSecond, 7, ""},
			{12 * kSecond + 800000, 1, ""},
			{13 * kSecond + 100000, 1, "FileBrowser: 3 folders read, 9 entries, 1 s\n"}},
		"FileBrowser: stopped after reading 3 folders\n"},
	{"a second exactly apart is still the same reading",
		{{0, 1, ""}, {kSecond, 1, "FileBrowser: 2 folders read, 2 entries, 1 s\n"}},
		"FileBrowser: stopped after reading 2 folders\n"},
};

TEST(ReadProgressTest, TellsALineEverySecondOfAReading)
{
	for (const ProgressCase& test : kProgressCases) {
		SCOPED_TRACE(test.name);
		ReadProgress progress;
		for (const Read& read : test.reads) {
			SCOPED_TRACE(read.at);
			EXPECT_EQ(read.line, progress.FolderRead(read.at, read.entries));
		}
		EXPECT_EQ(test.stopped, progress.StoppedLine());
	}
}

} // namespace
