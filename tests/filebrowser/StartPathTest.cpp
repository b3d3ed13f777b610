// Where the file browser starts, for each kind of start path: a folder is shown, a
// file shows the folder holding it with the file selected, and a path that does
// not exist or cannot be read gives one line with the system's reason and exit
// status 2. (The end-to-end test runs the program itself with such paths.)
#include "StartPath.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "TemporaryFolder.h"
#include "TestHarness.h"

namespace {

struct StartCase {
	const char* name;
	const char* path; // under the test's folder; NULL: no argument
	const char* home; // under the test's folder; NULL: none
	const char* folder; // under the test's folder; NULL for a failure
	const char* selected;
	const char* reason; // the failure's end, after the path
};

const StartCase kCases[] = {
	{"a folder is shown", "docs", NULL, "docs", "", NULL},
	{"a folder with a slash at its end", "docs/", NULL, "docs/", "", NULL},
	{"a file shows its folder with it selected", "docs/notes.txt", NULL, "docs",
		"notes.txt", NULL},
	{"a link to a file: its own folder, the link selected", "docs/to-notes", NULL, "docs",
		"to-notes", NULL},
	{"no argument: the home folder", NULL, "docs", "docs", "", NULL},
	{"a path that does not exist", "missing", NULL, NULL, "",
		"No such file or directory"},
	{"a path through a file", "docs/notes.txt/more", NULL, NULL, "", "Not a directory"},
	{"a dangling link", "docs/dangling", NULL, NULL, "", "No such file or directory"},
	{"a home folder that does not exist", NULL, "gone-home", NULL, "",
		"No such file or directory"},
};

class StartPathTest : public testing::Test {
protected:
	void SetUp() override
	{
		ASSERT_EQ(0, mkdir(folder.Path("docs").c_str(), 0755));
		ASSERT_TRUE(harness::PutFile(folder.Path("docs/notes.txt"), "n"));
		ASSERT_EQ(0, symlink("notes.txt", folder.Path("docs/to-notes").c_str()));
		ASSERT_EQ(0, symlink("missing", folder.Path("docs/dangling").c_str()));
	}

	std::string Under(const char* path)
	{
		return path != NULL ? folder.Path(path) : std::string();
	}

	harness::TemporaryFolder folder;
};

TEST_F(StartPathTest, EachKindOfPathGivesItsFolderOrItsReason)
{
	for (const StartCase& test : kCases) {
		SCOPED_TRACE(test.name);
		const std::string path = Under(test.path);
		const std::string home = Under(test.home);
		StartRequest request = ResolveStartPath(test.path != NULL ? path.c_str() : NULL,
			test.home != NULL ? home.c_str() : NULL);
		if (test.folder != NULL) {
			EXPECT_EQ(Under(test.folder), request.folder);
			EXPECT_EQ(test.selected, request.selected);
			EXPECT_EQ("", request.failure);
			EXPECT_EQ(0, request.status);
		} else {
			const std::string named = test.path != NULL ? path : home;
			EXPECT_EQ("FileBrowser: " + named + ": " + test.reason, request.failure);
			EXPECT_EQ(kBadStartPathStatus, request.status);
			EXPECT_EQ("", request.folder);
		}
	}
}

TEST_F(StartPathTest, AFolderThatCannotBeReadGivesItsReason)
{
	if (geteuid() == 0)
		GTEST_SKIP() << "the superuser reads every folder";
	ASSERT_EQ(0, mkdir(folder.Path("locked").c_str(), 0));
	StartRequest request = ResolveStartPath(folder.Path("locked").c_str(), NULL);
	EXPECT_EQ("FileBrowser: " + folder.Path("locked") + ": Permission denied",
		request.failure);
	EXPECT_EQ(kBadStartPathStatus, request.status);
	chmod(folder.Path("locked").c_str(), 0755);
}

} // namespace
