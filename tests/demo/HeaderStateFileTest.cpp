// The demonstration remembers its header: a window that quits writes the header
// state to $XDG_CONFIG_HOME/tabulon-demo/header and the next window starts with it.
// A missing file is passed over in silence; an empty, cut or changed one is ignored
// with one line on stderr, the window starts with the default columns, and the
// file stays as it was until the window quits. A missing home folder is never made.
// TABULON_DEMO_STATE=0 turns the memory off.
#include <KitTesting.h>
#include <Message.h>

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "DemoList.h"
#include "DemoSnapshot.h"
#include "GenericWindow.h"
#include "HeaderStateFile.h"
#include "Icons.h"
#include "TBNHeaderState.h"
#include "Tabulon.h"
#include "TemporaryFolder.h"
#include "TestHarness.h"

namespace {

using harness::PutFile;
using harness::ReadFile;

// The fixed font of the demo window tests, so that pictures compare exactly.
const float kAscent = 10.3f;
const float kDescent = 2.4f;
const float kAdvance = 6.0f;

// Marks the lines that Lines() counts; other output on stderr does not affect the tests.
const char* const kProgramPrefix = "StringTruncationDemo:";

class HeaderStateFileTest : public ::testing::Test {
protected:
	// Opens no window, so that a test can first prepare the file or the environment.
	// TABULON_DEMO_STATE is removed because an earlier test in the same process may have left it
	// at 0, which would turn the memory off.
	void SetUp() override
	{
		ASSERT_FALSE(config.Path().empty());
		kit_testing::InstallFixedPlainFont(kAscent, kDescent, 0.0f, kAdvance);
		CreateDemoIcons();
		setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
		unsetenv("TABULON_DEMO_STATE");
		file = config.Path("tabulon-demo/header");
	}

	void TearDown() override
	{
		// A window the test left open is closed first, while the temporary folder, the environment
		// and the fixed font are still in place. Setting the variable to 0 afterwards keeps later
		// tests away from the user's saved header.
		if (window != NULL)
			Quit();
		setenv("TABULON_DEMO_STATE", "0", 1);
		unsetenv("XDG_CONFIG_HOME");
		kit_testing::RestorePlainFont();
	}

	// Starts a window and gives the lines it wrote on stderr while starting.
	std::string Start()
	{
		// Only the construction is captured, so the text returned holds what was said at the start
		// and nothing from later drawing or quitting. No window may be open when this is called,
		// since the pointers are overwritten.
		testing::internal::CaptureStderr();
		window = new GenericWindow();
		list = window->listView;
		std::string said = testing::internal::GetCapturedStderr();
		// EXPECT rather than ASSERT, because ASSERT can only be used in functions that return
		// nothing.
		EXPECT_TRUE(kit_testing::WaitForIdle(window));
		return said;
	}

	void Quit()
	{
		window->Lock();
		window->Quit();
		// The window is gone after Quit; clearing the pointers tells TearDown that there is
		// nothing left to close.
		window = NULL;
		list = NULL;
	}

	// The window's state as its end-to-end picture writer describes it (columns,
	// display order, keys, scroll bars, rows), and its picture.
	std::string State()
	{
		window->Lock();
		std::string state = DemoSnapshot::State(window, list);
		window->Unlock();
		return state;
	}

	std::vector<uint32> Picture()
	{
		// Pending drawing must end first, or two pictures of the same state could differ.
		EXPECT_TRUE(kit_testing::WaitForIdle(window));
		return kit_testing::Framebuffer(window, NULL, NULL);
	}

	// Narrows Name, puts Description first and sorts by it, descending.
	void ChangeTheHeader()
	{
		window->Lock();
		list->ColumnAt(kDemoNameColumn)->SetWidth(70);
		// Column numbers from left to right as they are to be shown. The columns keep their
		// numbers when moved, so the calls below still name Description by its constant.
		const int32 order[] = {kDemoExpanderColumn, kDemoIconColumn,
			kDemoDescriptionColumn, kDemoNameColumn};
		EXPECT_TRUE(list->SetDisplayOrder(order));
		list->SetSortKey(kDemoDescriptionColumn);
		list->ReverseSortMode(kDemoDescriptionColumn);
		EXPECT_TRUE(list->CheckInvariants());
		window->Unlock();
		EXPECT_TRUE(kit_testing::WaitForIdle(window));
	}

	static int32 Lines(const std::string& said)
	{
		int32 lines = 0;
		for (size_t at = said.find(kProgramPrefix); at != std::string::npos;
			 at = said.find(kProgramPrefix, at + 1)) {
			lines++;
		}
		return lines;
	}

	// Made anew for each test, so no test finds another's file. As a member it outlives TearDown,
	// and a window closed there can still save into it.
	harness::TemporaryFolder config;
	std::string file;
	GenericWindow* window = NULL;
	Tabulon* list = NULL;
};

TEST_F(HeaderStateFileTest, TheNextWindowStartsWithTheHeaderAsItWasLeft)
{
	// The first start, and the first save, have nothing to tell.
	EXPECT_EQ(Start(), "");
	std::string defaults = State();
	ChangeTheHeader();
	std::string changed = State();
	std::vector<uint32> changedPicture = Picture();
	ASSERT_NE(changed, defaults);
	testing::internal::CaptureStderr();
	Quit();
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
	ASSERT_TRUE(harness::IsRegularFile(file));

	std::string said = Start();

	EXPECT_EQ(Lines(said), 0) << said;
	EXPECT_EQ(State(), changed);
	EXPECT_TRUE(Picture() == changedPicture);
	window->Lock();
	EXPECT_TRUE(list->CheckInvariants());
	window->Unlock();
}

TEST_F(HeaderStateFileTest, TheFolderIsTheUsersOwn)
{
	Start();
	Quit();
	struct stat info;
	ASSERT_EQ(stat(config.Path("tabulon-demo").c_str(), &info), 0);
	// The mask drops the file type bits and leaves the permissions: everything for the owner,
	// nothing for group or others.
	EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(HeaderStateFileTest, TurnedOffItNeitherReadsNorWrites)
{
	Start();
	ChangeTheHeader();
	Quit();
	std::string saved = ReadFile(file);
	ASSERT_FALSE(saved.empty());

	setenv("TABULON_DEMO_STATE", "0", 1);
	std::string said = Start();
	EXPECT_EQ(Lines(said), 0) << said;
	window->Lock();
	// 108 is the default width. ChangeTheHeader saved 70, so seeing 108 shows that the file was
	// not read; the change to 40 below would show in the file if quitting still wrote it.
	EXPECT_EQ(list->ColumnAt(kDemoNameColumn)->Width(), 108);
	list->ColumnAt(kDemoNameColumn)->SetWidth(40);
	window->Unlock();
	Quit();
	EXPECT_EQ(ReadFile(file), saved);
}

TEST_F(HeaderStateFileTest, WithoutXdgConfigHomeTheFileIsUnderHome)
{
	unsetenv("XDG_CONFIG_HOME");
	std::string home = getenv("HOME") != NULL ? getenv("HOME") : "";
	setenv("HOME", config.Path().c_str(), 1);
	HeaderStateFile memory;
	// HOME is put back before the path is checked, so the object must have settled its path when
	// it was constructed.
	setenv("HOME", home.c_str(), 1);
	EXPECT_EQ(memory.Path(), config.Path(".config/tabulon-demo/header"));

	// A relative XDG_CONFIG_HOME counts as if it were unset, so the path again falls back to the
	// folder under HOME.
	setenv("XDG_CONFIG_HOME", "relative/folder", 1);
	setenv("HOME", config.Path().c_str(), 1);
	HeaderStateFile relative;
	setenv("HOME", home.c_str(), 1);
	EXPECT_EQ(relative.Path(), config.Path(".config/tabulon-demo/header"));
}

// A file's bytes made from the bytes of a good one.
struct DamagedFile {
	const char* name;
	std::function<std::string(const std::string&)> damage;
};

// Changes the lowest bit of one byte, so the result always differs from the input. The position
// wraps around: 12 in a text of 10 bytes changes byte 2. The input must not be empty, as the
// remainder would divide by zero.
std::string
Flipped(const std::string& bytes, size_t at)
{
	std::string flipped = bytes;
	flipped[at % flipped.size()] ^= 0x01;
	return flipped;
}

// A correctly encoded message with the current version but a kind of the caller's choice, so a
// refusal has to come from the kind and not from a broken frame.
std::string
HeaderStateOf(uint32 what)
{
	BMessage other(what);
	other.AddInt32(TBN_STATE_VERSION, TBN_HEADER_STATE_VERSION);
	return HeaderStateFile::Encode(other);
}

class HeaderStateFileDamageTest : public HeaderStateFileTest,
								  public ::testing::WithParamInterface<DamagedFile> { };

TEST_P(HeaderStateFileDamageTest, IsIgnoredWithOneLineAndKeptUntilTheWindowQuits)
{
	Start();
	std::string defaults = State();
	// The good file must differ from the defaults before it is damaged; otherwise a damaged file
	// that was partly applied would look the same as one that was ignored.
	ChangeTheHeader();
	Quit();
	std::string damaged = GetParam().damage(ReadFile(file));
	ASSERT_TRUE(PutFile(file, damaged));

	std::string said = Start();

	EXPECT_EQ(Lines(said), 1) << said;
	EXPECT_EQ(State(), defaults);
	window->Lock();
	EXPECT_TRUE(list->CheckInvariants());
	window->Unlock();
	// Starting must not repair or replace the file; only the Quit below writes a good one over it.
	EXPECT_EQ(ReadFile(file), damaged);
	Quit();
	BMessage state;
	EXPECT_EQ(HeaderStateFile::Decode(ReadFile(file), &state), B_OK);
}

INSTANTIATE_TEST_SUITE_P(Files, HeaderStateFileDamageTest,
	::testing::Values(DamagedFile {"Empty",
						  [](const std::string&) { return std::string(); }},
		DamagedFile {"CutToOneByte", [](const std::string& b) { return b.substr(0, 1); }},
		DamagedFile {"CutInTheFrame",
			[](const std::string& b) { return b.substr(0, 7); }},
		DamagedFile {"CutInTheMiddle",
			[](const std::string& b) { return b.substr(0, b.size() / 2); }},
		DamagedFile {"CutByOneByte",
			[](const std::string& b) { return b.substr(0, b.size() - 1); }},
		DamagedFile {"OneByteMore", [](const std::string& b) { return b + '\0'; }},
		DamagedFile {"MagicFlipped", [](const std::string& b) { return Flipped(b, 0); }},
		DamagedFile {"LengthFlipped", [](const std::string& b) { return Flipped(b, 5); }},
		DamagedFile {"ChecksumFlipped",
			[](const std::string& b) { return Flipped(b, 9); }},
		DamagedFile {"FirstMessageByteFlipped",
			[](const std::string& b) { return Flipped(b, 12); }},
		DamagedFile {"MiddleByteFlipped",
			[](const std::string& b) { return Flipped(b, b.size() / 2); }},
		DamagedFile {"LastByteFlipped",
			[](const std::string& b) { return Flipped(b, b.size() - 1); }},
		DamagedFile {"TextInstead",
			[](const std::string&) { return std::string("width=80\n"); }},
		DamagedFile {"AnotherMessage",
			[](const std::string&) { return HeaderStateOf('othr'); }}),
	harness::CaseName());

TEST_F(HeaderStateFileTest, AFolderInPlaceOfTheFileIsIgnored)
{
	ASSERT_EQ(mkdir(config.Path("tabulon-demo").c_str(), 0700), 0);
	ASSERT_EQ(mkdir(file.c_str(), 0700), 0);
	std::string said = Start();
	EXPECT_EQ(Lines(said), 1) << said;
	window->Lock();
	EXPECT_EQ(list->ColumnAt(kDemoNameColumn)->Width(), 108);
	window->Unlock();
	EXPECT_NE(said.find("is not a regular file"), std::string::npos) << said;
	// Nor can the header be saved over the folder; the program says so, and why,
	// and ends.
	testing::internal::CaptureStderr();
	Quit();
	said = testing::internal::GetCapturedStderr();
	EXPECT_EQ(Lines(said), 1) << said;
	EXPECT_NE(said.find("cannot save the header in " + file + " (Is a directory)"),
		std::string::npos)
		<< said;
}

TEST_F(HeaderStateFileTest, AMissingHomeFolderIsNeverMade)
{
	unsetenv("XDG_CONFIG_HOME");
	const std::string home = getenv("HOME") != NULL ? getenv("HOME") : "";
	const std::string missing = config.Path("gone-home");
	setenv("HOME", missing.c_str(), 1);
	std::string said = Start();
	testing::internal::CaptureStderr();
	Quit();
	said += testing::internal::GetCapturedStderr();
	setenv("HOME", home.c_str(), 1);
	struct stat info;
	EXPECT_NE(stat(missing.c_str(), &info), 0);
	EXPECT_EQ(Lines(said), 1) << said;
	EXPECT_NE(said.find("the home folder " + missing
				  + " is missing (No such file or"
					" directory); the header is not saved"),
		std::string::npos)
		<< said;
}

// A FIFO at the file's name, or a link to one, would hold a reader that waits for a
// writer for ever: the window starts at once with the defaults and says why.
TEST_F(HeaderStateFileTest, AFifoOrALinkToOneInPlaceOfTheFileIsIgnored)
{
	for (bool link : {false, true}) {
		SCOPED_TRACE(link ? "a link to a FIFO" : "a FIFO");
		std::string fifo = link ? config.Path("fifo") : file;
		mkdir(config.Path("tabulon-demo").c_str(), 0700);
		ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
		if (link) {
			ASSERT_EQ(symlink(fifo.c_str(), file.c_str()), 0);
		}
		std::string said = Start();
		EXPECT_EQ(Lines(said), 1) << said;
		EXPECT_NE(said.find("is not a regular file"), std::string::npos) << said;
		window->Lock();
		EXPECT_EQ(list->ColumnAt(kDemoNameColumn)->Width(), 108);
		window->Unlock();
		// Quitting writes the header over the name, which the next round reuses.
		Quit();
		unlink(file.c_str());
		unlink(fifo.c_str());
	}
}

// Every cut and every changed bit of a good file is found by the frame alone.
TEST(HeaderStateFileFrameTest, EveryCutAndEveryFlippedBitIsRefused)
{
	BMessage state(TBN_HEADER_STATE);
	state.AddInt32(TBN_STATE_VERSION, TBN_HEADER_STATE_VERSION);
	state.AddString(TBN_STATE_COLUMN_ID, "name");
	state.AddFloat(TBN_STATE_COLUMN_WIDTH, 80);
	std::string bytes = HeaderStateFile::Encode(state);
	ASSERT_FALSE(bytes.empty());
	BMessage decoded;
	// The untouched bytes must decode first, or the refusals below would prove nothing.
	ASSERT_EQ(HeaderStateFile::Decode(bytes, &decoded), B_OK);
	float width = 0;
	EXPECT_EQ(decoded.FindFloat(TBN_STATE_COLUMN_WIDTH, &width), B_OK);
	EXPECT_EQ(width, 80);

	// Stops one short of the full size, because the whole text is the one length that decodes.
	for (size_t length = 0; length < bytes.size(); length++) {
		EXPECT_NE(HeaderStateFile::Decode(bytes.substr(0, length), &decoded), B_OK)
			<< length;
	}
	const int kBitsPerByte = 8;
	for (size_t at = 0; at < bytes.size(); at++) {
		for (int bit = 0; bit < kBitsPerByte; bit++) {
			// A fresh copy for each bit keeps the changes from adding up, so every text tried
			// differs from the good one in exactly one bit.
			std::string flipped = bytes;
			flipped[at] ^= (char)(1 << bit);
			EXPECT_NE(HeaderStateFile::Decode(flipped, &decoded), B_OK)
				<< at << ":" << bit;
		}
	}
}

} // namespace
