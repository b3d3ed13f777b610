// SafeFileWriter: the file lands whole under its name; a link planted at the
// target's name or at a temporary name a writer might guess is never followed, and
// the file it points to keeps its contents; a failed or abandoned write leaves the
// folder as it was.
#include <SafeFileWriter.h>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>

#include "TemporaryFolder.h"
#include "TestHarness.h"

namespace {

using harness::IsLink;
using harness::PutFile;
using harness::ReadFile;

class SafeFileWriterTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		ASSERT_FALSE(folder.Path().empty());
	}

	harness::TemporaryFolder folder;
};

TEST_F(SafeFileWriterTest, WritesANewFileOwnerOnly)
{
	ASSERT_EQ(SafeFileWriter::WriteFile(folder.Path("out").c_str(), "new text"), B_OK);
	EXPECT_EQ(ReadFile(folder.Path("out")), "new text");
	EXPECT_EQ(folder.Names(), std::set<std::string>{"out"});
	struct stat info;
	ASSERT_EQ(stat(folder.Path("out").c_str(), &info), 0);
	EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(SafeFileWriterTest, ReplacesAnOldFileWhole)
{
	ASSERT_TRUE(PutFile(folder.Path("out"), "an old and longer text"));
	ASSERT_EQ(SafeFileWriter::WriteFile(folder.Path("out").c_str(), "short"), B_OK);
	EXPECT_EQ(ReadFile(folder.Path("out")), "short");
	EXPECT_EQ(folder.Names(), std::set<std::string>{"out"});
}

// Links planted where the target goes and where a simple writer would put its
// temporary file: each is replaced or passed by, and the victim is untouched.
struct PlantedLink {
	const char* name;
	const char* linkName;
};

class SafeFileWriterLinkTest : public SafeFileWriterTest,
	public ::testing::WithParamInterface<PlantedLink> {
};

TEST_P(SafeFileWriterLinkTest, NeverWritesThroughTheLink)
{
	ASSERT_TRUE(PutFile(folder.Path("victim"), "precious"));
	ASSERT_EQ(symlink(folder.Path("victim").c_str(),
		folder.Path(GetParam().linkName).c_str()), 0);

	ASSERT_EQ(SafeFileWriter::WriteFile(folder.Path("out").c_str(), "the dump"), B_OK);

	EXPECT_EQ(ReadFile(folder.Path("victim")), "precious");
	EXPECT_EQ(ReadFile(folder.Path("out")), "the dump");
	EXPECT_FALSE(IsLink(folder.Path("out")));
}

INSTANTIATE_TEST_SUITE_P(Links, SafeFileWriterLinkTest, ::testing::Values(
	PlantedLink{"AtTheTarget", "out"},
	PlantedLink{"AtTheOldTemporaryName", "out.tmp"},
	PlantedLink{"AtATemplateName", "out.XXXXXX"}),
	harness::CaseName());

TEST_F(SafeFileWriterTest, AMissingFolderFailsAndCreatesNothing)
{
	std::string path = folder.Path("no-such-folder/out");
	SafeFileWriter writer(path.c_str());
	EXPECT_EQ(writer.InitCheck(), B_IO_ERROR);
	EXPECT_EQ(writer.File(), nullptr);
	EXPECT_EQ(writer.Write("x", 1), B_IO_ERROR);
	EXPECT_EQ(writer.Commit(), B_IO_ERROR);
	EXPECT_TRUE(folder.Names().empty());
}

TEST_F(SafeFileWriterTest, ANullOrEmptyPathIsRefused)
{
	EXPECT_EQ(SafeFileWriter(NULL).InitCheck(), B_BAD_VALUE);
	EXPECT_EQ(SafeFileWriter("").InitCheck(), B_BAD_VALUE);
	EXPECT_EQ(SafeFileWriter::WriteFile(NULL, "x"), B_BAD_VALUE);
}

TEST_F(SafeFileWriterTest, AnAbandonedWriteLeavesTheOldFileAndNoTemporary)
{
	ASSERT_TRUE(PutFile(folder.Path("out"), "old"));
	{
		SafeFileWriter writer(folder.Path("out").c_str());
		ASSERT_EQ(writer.InitCheck(), B_OK);
		ASSERT_EQ(writer.Write("half of a new", 13), B_OK);
		// The temporary file lies beside the target.
		EXPECT_EQ(folder.Names().size(), 2u);
	}
	EXPECT_EQ(ReadFile(folder.Path("out")), "old");
	EXPECT_EQ(folder.Names(), std::set<std::string>{"out"});
}

TEST_F(SafeFileWriterTest, ARenameThatFailsKeepsTheTargetAndRemovesTheTemporary)
{
	// A folder at the target's name cannot be replaced by a file.
	ASSERT_EQ(mkdir(folder.Path("out").c_str(), 0700), 0);
	SafeFileWriter writer(folder.Path("out").c_str());
	ASSERT_EQ(writer.InitCheck(), B_OK);
	ASSERT_EQ(writer.Write("text", 4), B_OK);
	EXPECT_EQ(writer.Commit(), B_IO_ERROR);
	EXPECT_EQ(folder.Names(), std::set<std::string>{"out"});
	struct stat info;
	ASSERT_EQ(stat(folder.Path("out").c_str(), &info), 0);
	EXPECT_TRUE(S_ISDIR(info.st_mode));
}

TEST_F(SafeFileWriterTest, CommitsOnceThroughTheStream)
{
	SafeFileWriter writer(folder.Path("out").c_str());
	ASSERT_EQ(writer.InitCheck(), B_OK);
	ASSERT_NE(writer.File(), nullptr);
	fputs("through the stream", writer.File());
	ASSERT_EQ(writer.Commit(), B_OK);
	EXPECT_EQ(writer.File(), nullptr);
	EXPECT_EQ(writer.Commit(), B_NOT_ALLOWED);
	EXPECT_EQ(ReadFile(folder.Path("out")), "through the stream");
}

}	// namespace
