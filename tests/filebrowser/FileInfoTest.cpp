// The facts the file browser's info window shows, read with lstat (a link as
// itself, with its target), and the folder "Show in folder" looks for.
#include "FileInfo.h"
#include "FileList.h"

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "TemporaryFolder.h"
#include "TestHarness.h"

namespace {

// Checks the facts gathered for one path and the lines made from them, then the folder chosen for
// showing an entry. ReadFacts fills a FileFacts from the disk and FactLines turns it into labelled
// lines in a fixed order, which is why the checks go by index. Each test works in its own
// temporary folder.
TEST(FileInfoTest, AFileTellsItsPathSizeKindAndTimes)
{
	harness::TemporaryFolder folder;
	std::string path = folder.Path("notes.txt");
	ASSERT_TRUE(harness::PutFile(path, std::string(2000, 'x')));
	// Every time two minutes after the epoch, in the local time FormatTime gives.
	struct timeval times[2] = {{120, 0}, {120, 0}};
	ASSERT_EQ(0, utimes(path.c_str(), times));
	FileFacts facts;
	ASSERT_TRUE(ReadFacts(path, &facts));
	std::vector<std::string> lines = FactLines(facts);
	ASSERT_EQ(6u, lines.size());
	EXPECT_EQ("Path: " + path, lines[0]);
	// 2000 / 1024 is 1.95, shown as 2.0, with the exact count beside it.
	EXPECT_EQ("Size: 2.0 KiB (2000 bytes)", lines[1]);
	EXPECT_EQ("Kind: File", lines[2]);
	EXPECT_EQ("Modified: " + FormatTime(120000000000LL), lines[3]);
	EXPECT_EQ("Accessed: " + FormatTime(120000000000LL), lines[4]);
	// The system sets the change time itself and utimes cannot choose it, so only the label is
	// checked.
	EXPECT_EQ(0u, lines[5].find("Changed: "));
}

TEST(FileInfoTest, ALinkIsDescribedAsItselfWithItsTarget)
{
	harness::TemporaryFolder folder;
	ASSERT_EQ(0, symlink("somewhere/else", folder.Path("link").c_str()));
	FileFacts facts;
	ASSERT_TRUE(ReadFacts(folder.Path("link"), &facts));
	EXPECT_EQ(kFileKindLink, facts.kind);
	EXPECT_EQ("somewhere/else", facts.linkTarget);
	std::vector<std::string> lines = FactLines(facts);
	// A link has one line more than a file: its target comes right after the kind and moves the
	// times down by one. The target need not exist.
	ASSERT_EQ(7u, lines.size());
	EXPECT_EQ("Kind: Link", lines[2]);
	EXPECT_EQ("Link target: somewhere/else", lines[3]);
	EXPECT_FALSE(ReadFacts(folder.Path("nothing"), &facts));
}

TEST(FileInfoTest, ShowInFolderLooksForTheHoldingFolderOrTheTargets)
{
	harness::TemporaryFolder folder;
	std::string base = folder.Path();
	ASSERT_EQ(0, mkdir((base + "/sub").c_str(), 0755));
	ASSERT_TRUE(harness::PutFile(base + "/sub/file", "x"));
	ASSERT_EQ(0, symlink("sub/file", (base + "/relative").c_str()));
	ASSERT_EQ(0, symlink("/usr/share", (base + "/absolute").c_str()));
	EXPECT_EQ(base + "/sub", FileList::FolderToShow(base + "/sub/file"));
	// A folder is shown in its parent, not opened itself.
	EXPECT_EQ(base, FileList::FolderToShow(base + "/sub"));
	// A relative target is resolved from the link's own folder, so "sub/file" leads to base +
	// "/sub".
	EXPECT_EQ(base + "/sub", FileList::FolderToShow(base + "/relative"));
	EXPECT_EQ("/usr", FileList::FolderToShow(base + "/absolute"));
	EXPECT_EQ("/", FileList::FolderToShow("/usr"));
}

} // namespace
