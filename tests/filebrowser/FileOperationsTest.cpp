// Renaming and moving entries in temporary folders: what is refused before
// anything is tried, what the system refuses, and that a refusal leaves every file
// as it was.
#include "FileOperations.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TemporaryFolder.h"

namespace {

// One row of the rename table: `from` and `to` are names in a fresh folder holding a.txt and
// b.txt, and `outcome` selects which checks the test body runs.
struct RenameCase {
	const char* name;
	const char* from;
	const char* to;
	bool replace;
	FileOutcome outcome;
	std::set<std::string> after; // the folder's names afterwards
};

// The fixture holds no state; the test body makes its own folder, so no case sees what another
// renamed.
class RenameEntryTest : public ::testing::TestWithParam<RenameCase> { };

TEST_P(RenameEntryTest, RenamesOrLeavesEverythingAsItWas)
{
	const RenameCase& c = GetParam();
	harness::TemporaryFolder folder;
	ASSERT_TRUE(harness::PutFile(folder.Path("a.txt"), "a"));
	ASSERT_TRUE(harness::PutFile(folder.Path("b.txt"), "b"));
	// The entry is given as a full path but the new name bare, since a rename stays in the same
	// folder.
	FileOperation result = RenameEntry(folder.Path(c.from), c.to, c.replace);
	EXPECT_EQ(c.outcome, result.outcome) << result.reason;
	EXPECT_EQ(c.after, folder.Names());
	if (c.outcome == kFileDone) {
		EXPECT_EQ(folder.Path(c.to), result.newPath);
		// Each file holds the first letter of its name, so `from` tells which content must now be
		// under the new name. In TakenNameReplaced, b.txt must read "a", which proves that it was
		// replaced.
		EXPECT_EQ(c.from[0] == 'a' ? "a" : "b", harness::ReadFile(result.newPath));
	} else {
		EXPECT_FALSE(result.reason.empty());
		// The set of names cannot show a changed content, so a.txt is read as well.
		EXPECT_EQ("a", harness::ReadFile(folder.Path("a.txt")));
	}
}

// The last argument uses each row's name as the test's name, so the names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, RenameEntryTest,
	::testing::Values(RenameCase {"NewName", "a.txt", "c.txt", false, kFileDone,
						  {"b.txt", "c.txt"}},
		RenameCase {"TakenName", "a.txt", "b.txt", false, kFileExists,
			{"a.txt", "b.txt"}},
		RenameCase {"TakenNameReplaced", "a.txt", "b.txt", true, kFileDone, {"b.txt"}},
		RenameCase {"EmptyName", "a.txt", "", false, kFileRefused, {"a.txt", "b.txt"}},
		RenameCase {"NameWithASlash", "a.txt", "sub/c.txt", false, kFileRefused,
			{"a.txt", "b.txt"}},
		RenameCase {"DotDot", "a.txt", "..", false, kFileRefused, {"a.txt", "b.txt"}},
		RenameCase {"GoneEntry", "missing", "c.txt", false, kFileFailed,
			{"a.txt", "b.txt"}}),
	[](const ::testing::TestParamInfo<RenameCase>& info) { return info.param.name; });

// The three moves share one folder, and each starts from what the one before left.
TEST(MoveEntryTest, MovesIntoAFolderAndNeverReplaces)
{
	harness::TemporaryFolder folder;
	ASSERT_EQ(0, mkdir(folder.Path("into").c_str(), 0755));
	ASSERT_TRUE(harness::PutFile(folder.Path("a.txt"), "a"));
	ASSERT_TRUE(harness::PutFile(folder.Path("b.txt"), "b"));
	// Its content differs from the outer b.txt, so an overwritten target would show.
	ASSERT_TRUE(harness::PutFile(folder.Path("into/b.txt"), "other b"));

	FileOperation moved = MoveEntry(folder.Path("a.txt"), folder.Path("into"));
	EXPECT_EQ(kFileDone, moved.outcome) << moved.reason;
	EXPECT_EQ(folder.Path("into/a.txt"), moved.newPath);
	EXPECT_EQ("a", harness::ReadFile(folder.Path("into/a.txt")));

	FileOperation taken = MoveEntry(folder.Path("b.txt"), folder.Path("into"));
	EXPECT_EQ(kFileExists, taken.outcome);
	EXPECT_EQ("b", harness::ReadFile(folder.Path("b.txt")));
	EXPECT_EQ("other b", harness::ReadFile(folder.Path("into/b.txt")));

	// The target would be into/into, inside the folder being moved.
	FileOperation intoItself = MoveEntry(folder.Path("into"), folder.Path("into"));
	EXPECT_EQ(kFileFailed, intoItself.outcome);
	// a.txt is missing here because the first move took it into the subfolder.
	EXPECT_EQ((std::set<std::string> {"b.txt", "into"}), folder.Names());
}

TEST(MoveEntryTest, AcrossFileSystemsItSaysItCannot)
{
	// /dev/shm is a memory file system on the machines the tests run on; where it
	// shares the temporary folder's file system there is nothing to cross.
	harness::TemporaryFolder folder;
	struct stat here, there;
	// Different device numbers mean different file systems, which a plain rename cannot cross. A
	// machine without /dev/shm skips the test too.
	if (stat(folder.Path().c_str(), &here) != 0 || stat("/dev/shm", &there) != 0
		|| here.st_dev == there.st_dev)
		GTEST_SKIP() << "no second file system to move across";
	ASSERT_TRUE(harness::PutFile(folder.Path("a.txt"), "a"));
	FileOperation result = MoveEntry(folder.Path("a.txt"), "/dev/shm");
	EXPECT_EQ(kFileFailed, result.outcome);
	EXPECT_NE(std::string::npos, result.reason.find("another file system"))
		<< result.reason;
	// The failed move must leave the source in place with its content.
	EXPECT_EQ("a", harness::ReadFile(folder.Path("a.txt")));
}

} // namespace
