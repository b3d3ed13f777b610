// SafeFileWriter: the file lands whole under its name; a link planted at the
// target's name or at a temporary name a writer might guess is never followed, and
// the file it points to keeps its contents; a failed or abandoned write leaves the
// folder as it was.
#include <SafeFileWriter.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <iterator>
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
	void SetUp() override { ASSERT_FALSE(folder.Path().empty()); }

	harness::TemporaryFolder folder;
};

TEST_F(SafeFileWriterTest, WritesANewFileOwnerOnly)
{
	ASSERT_EQ(SafeFileWriter::WriteFile(folder.Path("out").c_str(), "new text"), B_OK);
	EXPECT_EQ(ReadFile(folder.Path("out")), "new text");
	EXPECT_EQ(folder.Names(), std::set<std::string> {"out"});
	struct stat info;
	ASSERT_EQ(stat(folder.Path("out").c_str(), &info), 0);
	EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(SafeFileWriterTest, ReplacesAnOldFileWhole)
{
	ASSERT_TRUE(PutFile(folder.Path("out"), "an old and longer text"));
	ASSERT_EQ(SafeFileWriter::WriteFile(folder.Path("out").c_str(), "short"), B_OK);
	EXPECT_EQ(ReadFile(folder.Path("out")), "short");
	EXPECT_EQ(folder.Names(), std::set<std::string> {"out"});
}

// Links planted where the target goes and where a simple writer would put its
// temporary file: each is replaced or passed by, and the victim is untouched.
struct PlantedLink {
	const char* name;
	const char* linkName;
};

class SafeFileWriterLinkTest : public SafeFileWriterTest,
							   public ::testing::WithParamInterface<PlantedLink> { };

TEST_P(SafeFileWriterLinkTest, NeverWritesThroughTheLink)
{
	ASSERT_TRUE(PutFile(folder.Path("victim"), "precious"));
	ASSERT_EQ(symlink(folder.Path("victim").c_str(),
				  folder.Path(GetParam().linkName).c_str()),
		0);

	ASSERT_EQ(SafeFileWriter::WriteFile(folder.Path("out").c_str(), "the dump"), B_OK);

	EXPECT_EQ(ReadFile(folder.Path("victim")), "precious");
	EXPECT_EQ(ReadFile(folder.Path("out")), "the dump");
	EXPECT_FALSE(IsLink(folder.Path("out")));
}

INSTANTIATE_TEST_SUITE_P(Links, SafeFileWriterLinkTest,
	::testing::Values(PlantedLink {"AtTheTarget", "out"},
		PlantedLink {"AtTheOldTemporaryName", "out.tmp"},
		PlantedLink {"AtATemplateName", "out.XXXXXX"}),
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
	EXPECT_EQ(folder.Names(), std::set<std::string> {"out"});
}

// Makes a file or a link look as if it was last changed two minutes ago.
void
AgeBy2Minutes(const std::string& path)
{
	struct timespec times[2];
	clock_gettime(CLOCK_REALTIME, &times[0]);
	times[0].tv_sec -= 120;
	times[1] = times[0];
	ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// A writer killed between its temporary file and the rename leaves the file; the
// next write of that target removes it once it is old, and nothing else: a fresh
// one (a writer may be at work), a link, another target's, names of another shape.
TEST_F(SafeFileWriterTest, TheNextWriteRemovesOldLeftoversOfItsTargetAlone)
{
	const char* const oldOnes[] = {"out.a1B2c3", "out.ZZZZZZ"};
	for (const char* name : oldOnes) {
		ASSERT_TRUE(PutFile(folder.Path(name), "half"));
		AgeBy2Minutes(folder.Path(name));
	}
	const char* const kept[] = {"out.Fresh1", "other.a1B2c3", "out.a1B2c", "out.a1B2c3d",
		"out.a1-2c3", "out.link12"};
	for (const char* name : kept) {
		if (std::string(name) == "out.link12") {
			ASSERT_EQ(symlink(folder.Path("other.a1B2c3").c_str(),
						  folder.Path(name).c_str()),
				0);
		} else {
			ASSERT_TRUE(PutFile(folder.Path(name), "keep"));
		}
		if (std::string(name) != "out.Fresh1")
			AgeBy2Minutes(folder.Path(name));
	}

	ASSERT_EQ(SafeFileWriter::WriteFile(folder.Path("out").c_str(), "new"), B_OK);

	std::set<std::string> expected(std::begin(kept), std::end(kept));
	expected.insert("out");
	EXPECT_EQ(folder.Names(), expected);
	EXPECT_EQ(ReadFile(folder.Path("out")), "new");
	EXPECT_EQ(ReadFile(folder.Path("other.a1B2c3")), "keep");
}

TEST_F(SafeFileWriterTest, ARenameThatFailsKeepsTheTargetAndRemovesTheTemporary)
{
	// A folder at the target's name cannot be replaced by a file.
	ASSERT_EQ(mkdir(folder.Path("out").c_str(), 0700), 0);
	SafeFileWriter writer(folder.Path("out").c_str());
	ASSERT_EQ(writer.InitCheck(), B_OK);
	ASSERT_EQ(writer.Write("text", 4), B_OK);
	EXPECT_EQ(writer.Commit(), B_IO_ERROR);
	EXPECT_EQ(folder.Names(), std::set<std::string> {"out"});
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

} // namespace
