// What the file browser reads of a folder and how it shows it: entries read with
// lstat (links as links, whatever they point to), and the texts for sizes and kinds.
#include "FileEntry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <map>

#include "TemporaryFolder.h"
#include "TestHarness.h"

namespace {

// Checks the text helpers and the folder reader of the file browser's entries. The size cases feed
// FormatSize through a parameterized test, while kinds and times are checked directly. The reading
// tests share a fixture that builds a fresh temporary folder before each test, so one test's
// changes do not reach the next. Its Read helper turns the list from ReadFolder into a map by
// name, which lets the checks ignore the order in which entries arrive.
struct SizeCase {
	const char* name;
	int64 bytes;
	const char* text;
};

class FormatSizeTest : public testing::TestWithParam<SizeCase> { };

// The unit is chosen after rounding to one decimal: 1048575 bytes are 1023.999 KiB, which would
// round to 1024.0 KiB and so must read 1.0 MiB, while 1048452 bytes are 1023.88 KiB and stay
// 1023.9 KiB. INT64_MAX, one byte short of 8 EiB, also rounds up.
TEST_P(FormatSizeTest, ShowsTheSizeInTheLargestFittingUnit)
{
	EXPECT_EQ(GetParam().text, FormatSize(GetParam().bytes));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FormatSizeTest,
	testing::Values(SizeCase {"Nothing", 0, "0 B"},
		SizeCase {"BytesBelowAKibibyte", 1023, "1023 B"},
		SizeCase {"OneKibibyte", 1024, "1.0 KiB"},
		SizeCase {"OneDecimal", 1536, "1.5 KiB"},
		SizeCase {"RoundingUpToTheNextUnitTakesIt", 1024 * 1024 - 1, "1.0 MiB"},
		SizeCase {"JustBelowTheRoundingStaysInItsUnit", 1024 * 1023 + 900, "1023.9 KiB"},
		SizeCase {"Gibibytes", 3LL * 1024 * 1024 * 1024, "3.0 GiB"},
		SizeCase {"TheLargestSize", INT64_MAX, "8.0 EiB"}),
	harness::CaseName());

TEST(FileEntry, KindsHaveTheirNames)
{
	EXPECT_STREQ("Folder", KindName(kFileKindFolder));
	EXPECT_STREQ("File", KindName(kFileKindFile));
	EXPECT_STREQ("Executable", KindName(kFileKindExecutable));
	EXPECT_STREQ("Link", KindName(kFileKindLink));
	EXPECT_STREQ("FIFO", KindName(kFileKindFifo));
	EXPECT_STREQ("Socket", KindName(kFileKindSocket));
	EXPECT_STREQ("Block device", KindName(kFileKindBlockDevice));
	EXPECT_STREQ("Character device", KindName(kFileKindCharacterDevice));
}

TEST(FileEntry, FormatsTheLocalTimeToTheMinute)
{
	struct tm local = {};
	local.tm_year = 2020 - 1900;
	local.tm_mon = 2;
	local.tm_mday = 3;
	local.tm_hour = 8;
	local.tm_min = 5;
	local.tm_sec = 59;
	// A negative value lets mktime work out whether daylight saving time applies, so the hour
	// holds in any time zone the test runs in.
	local.tm_isdst = -1;
	const int64 kNanosecondsPerSecond = 1000000000LL;
	// The 59 seconds and 999 nanoseconds must be dropped, not rounded: the text stays at 08:05.
	int64 moment = int64(mktime(&local)) * kNanosecondsPerSecond + 999;
	EXPECT_EQ("2020-03-03 08:05", FormatTime(moment));
}

// The folder of the reading tests: a file, a program, a folder and links to each,
// one of them to the folder itself.
class ReadFolderTest : public testing::Test {
protected:
	void SetUp() override
	{
		ASSERT_FALSE(folder.Path().empty());
		ASSERT_TRUE(harness::PutFile(folder.Path("notes.txt"), "twelve bytes"));
		ASSERT_TRUE(harness::PutFile(folder.Path("run"), "#!/bin/sh\n"));
		// The mode is set explicitly because the execute permission, not the script text, is what
		// makes this an executable file.
		ASSERT_EQ(0, chmod(folder.Path("run").c_str(), 0755));
		ASSERT_EQ(0, mkdir(folder.Path("sub").c_str(), 0755));
		ASSERT_EQ(0, symlink(".", folder.Path("loop").c_str()));
		ASSERT_EQ(0, symlink("sub", folder.Path("to-sub").c_str()));
		ASSERT_EQ(0, symlink("missing", folder.Path("dangling").c_str()));
		ASSERT_EQ(0, symlink("notes.txt", folder.Path("to-notes").c_str()));
		// A link to itself can never be resolved, unlike "loop", which leads to the folder and
		// ends there.
		ASSERT_EQ(0, symlink("circle", folder.Path("circle").c_str()));
		ASSERT_EQ(0, mkfifo(folder.Path("pipe").c_str(), 0644));
	}

	std::map<std::string, FileEntry> Read()
	{
		std::vector<FileEntry> entries;
		EXPECT_TRUE(ReadFolder(folder.Path(), &entries));
		std::map<std::string, FileEntry> byName;
		for (const FileEntry& entry : entries)
			byName[entry.name] = entry;
		// A name reported twice would collapse into one map key, so unequal counts reveal
		// duplicates.
		EXPECT_EQ(entries.size(), byName.size());
		return byName;
	}

	harness::TemporaryFolder folder;
};

TEST_F(ReadFolderTest, ReadsEveryEntryWithoutFollowingLinks)
{
	std::map<std::string, FileEntry> entries = Read();
	// A link is followed only to learn where it leads.
	const struct {
		const char* name;
		FileKind kind;
		LinkTarget target;
		// The size of the file a link leads to, or -1 when there is none to give, as for a link to
		// a folder or a broken one. In rows that are not links, this and the target are fillers
		// that the loop does not compare.
		int64 targetSize;
		const char* kindText;
	} table[] = {
		{"notes.txt", kFileKindFile, kLinkToEntry, -1, "File"},
		{"run", kFileKindExecutable, kLinkToEntry, -1, "Executable"},
		{"sub", kFileKindFolder, kLinkToEntry, -1, "Folder"},
		{"pipe", kFileKindFifo, kLinkToEntry, -1, "FIFO"},
		{"loop", kFileKindLink, kLinkToEntry, -1, "Link"},
		{"to-sub", kFileKindLink, kLinkToEntry, -1, "Link"},
		{"to-notes", kFileKindLink, kLinkToEntry, 12, "Link"},
		{"dangling", kFileKindLink, kLinkDangling, -1, "Dangling link"},
		{"circle", kFileKindLink, kLinkLooping, -1, "Looping link"},
	};
	// Nine entries were made, so "." and ".." must not be among those read.
	EXPECT_EQ(sizeof(table) / sizeof(table[0]), entries.size());
	for (const auto& row : table) {
		ASSERT_EQ(1u, entries.count(row.name)) << row.name;
		const FileEntry& entry = entries[row.name];
		EXPECT_EQ(row.kind, entry.kind) << row.name;
		if (row.kind == kFileKindLink) {
			EXPECT_EQ(row.target, entry.target) << row.name;
			EXPECT_EQ(row.targetSize, entry.targetSize) << row.name;
		}
		EXPECT_STREQ(row.kindText, KindText(entry)) << row.name;
	}
	EXPECT_EQ(12, entries["notes.txt"].size);
	// A link's size is the length of the path it holds.
	EXPECT_EQ(3, entries["to-sub"].size);
}

TEST_F(ReadFolderTest, GivesEachEntryItsModificationTime)
{
	// The first element is the access time and the second the modification time. The 250
	// nanoseconds show that the part below a second is kept.
	struct timespec times[2] = {{1000000000, 250}, {1000000000, 250}};
	ASSERT_EQ(0, utimensat(AT_FDCWD, folder.Path("notes.txt").c_str(), times, 0));
	EXPECT_EQ(1000000000LL * 1000000000LL + 250, Read()["notes.txt"].modified);
}

TEST_F(ReadFolderTest, AFolderThatIsGoneOrNoFolderCannotBeRead)
{
	// Starts with one element so that the failed read is seen to empty the list.
	std::vector<FileEntry> entries(1);
	int error = 0;
	EXPECT_FALSE(ReadFolder(folder.Path("missing"), &entries, &error));
	EXPECT_TRUE(entries.empty());
	EXPECT_EQ(ENOENT, error);
	EXPECT_FALSE(ReadFolder(folder.Path("notes.txt"), &entries, &error));
	EXPECT_EQ(ENOTDIR, error);
	// The error argument may be left out, and an empty folder is a success with no entries, not a
	// failure.
	EXPECT_TRUE(ReadFolder(folder.Path("sub"), &entries));
	EXPECT_TRUE(entries.empty());
}

TEST_F(ReadFolderTest, TheNamedFolderIsReadThroughALink)
{
	FileEntry entry;
	ASSERT_TRUE(ReadEntry(folder.Path("to-sub"), &entry));
	EXPECT_EQ(kFileKindFolder, entry.kind);
	// The name is the whole path as it was passed in, not its last component.
	EXPECT_EQ(folder.Path("to-sub"), entry.name);
	EXPECT_FALSE(ReadEntry(folder.Path("dangling"), &entry));
}

} // namespace
