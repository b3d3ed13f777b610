// SafeFileReader: a regular file is read whole; anything else at the name (a FIFO
// with no writer, a link to one or to a regular file, a folder, a device) is
// refused at once, without waiting; a file larger than asked for and a missing one
// are refused with their own answers, and the string is left empty.
#include <SafeFileReader.h>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "TemporaryFolder.h"
#include "TestHarness.h"

namespace {

const size_t kLargest = 1 << 16;

struct ReadCase {
	const char* name;
	// Makes what lies at the path in the folder.
	std::function<void(const harness::TemporaryFolder&, const std::string& path)> make;
	status_t expected;
	std::string bytes;
};

const std::string kText("line one\nline two\n\0and a NUL", 28);

const ReadCase kReadCases[] = {
	{"RegularFile",
		[](const harness::TemporaryFolder&, const std::string& path) {
			ASSERT_TRUE(harness::PutFile(path, kText));
		},
		B_OK, kText},
	{"EmptyFile",
		[](const harness::TemporaryFolder&, const std::string& path) {
			ASSERT_TRUE(harness::PutFile(path, ""));
		},
		B_OK, ""},
	{"FileOfTheLargestSize",
		[](const harness::TemporaryFolder&, const std::string& path) {
			ASSERT_TRUE(harness::PutFile(path, std::string(kLargest, 'x')));
		},
		B_OK, std::string(kLargest, 'x')},
	{"FileLargerThanAskedFor",
		[](const harness::TemporaryFolder&, const std::string& path) {
			ASSERT_TRUE(harness::PutFile(path, std::string(kLargest + 1, 'x')));
		},
		B_NO_MEMORY, ""},
	{"Nothing", [](const harness::TemporaryFolder&, const std::string&) {},
		B_NAME_NOT_FOUND, ""},
	{"FifoWithoutAWriter",
		[](const harness::TemporaryFolder&, const std::string& path) {
			ASSERT_EQ(0, mkfifo(path.c_str(), 0600));
		},
		B_NOT_ALLOWED, ""},
	{"LinkToAFifo",
		[](const harness::TemporaryFolder& folder, const std::string& path) {
			ASSERT_EQ(0, mkfifo(folder.Path("fifo").c_str(), 0600));
			ASSERT_EQ(0, symlink(folder.Path("fifo").c_str(), path.c_str()));
		},
		B_NOT_ALLOWED, ""},
	{"LinkToARegularFile",
		[](const harness::TemporaryFolder& folder, const std::string& path) {
			ASSERT_TRUE(harness::PutFile(folder.Path("other"), kText));
			ASSERT_EQ(0, symlink(folder.Path("other").c_str(), path.c_str()));
		},
		B_NOT_ALLOWED, ""},
	{"Folder",
		[](const harness::TemporaryFolder&, const std::string& path) {
			ASSERT_EQ(0, mkdir(path.c_str(), 0700));
		},
		B_NOT_ALLOWED, ""},
	{"Device",
		[](const harness::TemporaryFolder&, const std::string& path) {
			ASSERT_EQ(0, symlink("/dev/zero", path.c_str()));
		},
		B_NOT_ALLOWED, ""},
};

class SafeFileReaderTest : public testing::TestWithParam<ReadCase> { };

TEST_P(SafeFileReaderTest, ReadsARegularFileAndRefusesEverythingElseAtOnce)
{
	const ReadCase& c = GetParam();
	harness::TemporaryFolder folder;
	ASSERT_FALSE(folder.Path().empty());
	std::string path = folder.Path("file");
	c.make(folder, path);
	std::string bytes = "stale";
	EXPECT_EQ(c.expected, SafeFileReader::ReadFile(path.c_str(), kLargest, &bytes));
	EXPECT_EQ(c.bytes, bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, SafeFileReaderTest, testing::ValuesIn(kReadCases),
	harness::CaseName());

TEST(SafeFileReader, DevicesAndBadArgumentsAreRefused)
{
	std::string bytes = "stale";
	EXPECT_EQ(B_NOT_ALLOWED, SafeFileReader::ReadFile("/dev/null", kLargest, &bytes));
	EXPECT_EQ("", bytes);
	EXPECT_EQ(B_BAD_VALUE, SafeFileReader::ReadFile(NULL, kLargest, &bytes));
	EXPECT_EQ(B_BAD_VALUE, SafeFileReader::ReadFile("", kLargest, &bytes));
	EXPECT_EQ(B_BAD_VALUE, SafeFileReader::ReadFile("/dev/null", kLargest, NULL));
}

} // namespace
