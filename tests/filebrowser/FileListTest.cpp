// The file browser's list on a real folder, outside a window: the folder is its one
// top-level row, open; folders are read when first opened and only then; a folder
// that cannot be read stays closed and says so; links are never opened; sorting by
// size and time uses the numbers, not the texts; reading a deep tree at once tells
// its progress every second on a clock the test drives, until an Escape stops it.
// The outline is checked after every change.
#include "FileList.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <KitTesting.h>
#include <Window.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BetterScrollView.h"
#include "FileIcons.h"
#include "FileRow.h"
#include "ShownWindow.h"
#include "TemporaryFolder.h"

namespace {

const BRect kFrame(0, 0, 599, 399);

class FileListTest : public testing::Test {
protected:
	void SetUp() override
	{
		ASSERT_FALSE(folder.Path().empty());
		ASSERT_EQ(0, mkdir(folder.Path("docs").c_str(), 0755));
		ASSERT_EQ(0, mkdir(folder.Path("docs/old").c_str(), 0755));
		ASSERT_TRUE(harness::PutFile(folder.Path("docs/b.txt"), "bb"));
		ASSERT_TRUE(harness::PutFile(folder.Path("docs/old/c.txt"), "c"));
		ASSERT_EQ(0, mkdir(folder.Path("gone").c_str(), 0755));
		// Sizes whose texts sort otherwise than their numbers: "9 B" after "10 B".
		ASSERT_TRUE(harness::PutFile(folder.Path("nine"), std::string(9, 'x')));
		ASSERT_TRUE(harness::PutFile(folder.Path("ten"), std::string(10, 'x')));
		ASSERT_EQ(0, symlink(".", folder.Path("self").c_str()));
		ASSERT_EQ(0, symlink("docs", folder.Path("to-docs").c_str()));
		SetTime("nine", 2000);
		SetTime("ten", 1000);

		BetterScrollView* container = NULL;
		list = new FileList(kFrame, &container, icons);
		// The container holds the list and deletes it with itself.
		this->container.reset(container);
	}

	void TearDown() override
	{
		if (list != NULL)
			list->DeleteRows();
	}

	void SetTime(const char* name, time_t seconds)
	{
		struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
		ASSERT_EQ(0,
			utimensat(AT_FDCWD, folder.Path(name).c_str(), times, AT_SYMLINK_NOFOLLOW));
	}

	FileRow* Row(const std::string& name)
	{
		for (int32 i = 0; i < list->FullListCountItems(); i++) {
			FileRow* row = static_cast<FileRow*>(list->FullListItemAt(i));
			if (name == row->Text(kFileNameColumn))
				return row;
		}
		return NULL;
	}

	// The visible rows' names, indented by two spaces a level.
	std::vector<std::string> Visible()
	{
		std::vector<std::string> names;
		for (int32 i = 0; i < list->CountItems(); i++) {
			FileRow* row = static_cast<FileRow*>(list->ItemAt(i));
			std::string name = row == list->ItemAt(0) ? "/" : row->Text(kFileNameColumn);
			names.push_back(std::string(2 * row->OutlineLevel(), ' ') + name);
		}
		return names;
	}

	harness::TemporaryFolder folder;
	FileIcons icons;
	FileList* list = NULL;
	std::unique_ptr<BView> container;
};

TEST_F(FileListTest, ShowsTheFolderOpenWithItsEntriesByName)
{
	ASSERT_TRUE(list->ShowFolder(folder.Path().c_str()));
	EXPECT_EQ((std::vector<std::string> {"/", "  docs", "  gone", "  nine", "  self",
				  "  ten", "  to-docs"}),
		Visible());
	EXPECT_TRUE(list->CheckInvariants());
	FileRow* docs = Row("docs");
	EXPECT_TRUE(docs->IsSuperItem());
	EXPECT_FALSE(docs->IsRead());
	EXPECT_FALSE(docs->IsExpanded());
	EXPECT_EQ(folder.Path("docs"), docs->Path());
	EXPECT_STREQ("9 B", Row("nine")->Text(kFileSizeColumn));
	EXPECT_STREQ("Folder", docs->Text(kFileKindColumn));
	EXPECT_STREQ("Link", Row("self")->Text(kFileKindColumn));
}

TEST_F(FileListTest, AFolderIsReadWhenFirstOpenedAndOnlyThen)
{
	ASSERT_TRUE(list->ShowFolder(folder.Path().c_str()));
	int32 before = list->FullListCountItems();
	FileRow* docs = Row("docs");
	list->Expand(docs);
	EXPECT_TRUE(docs->IsRead());
	EXPECT_EQ(before + 2, list->FullListCountItems());
	EXPECT_EQ((std::vector<std::string> {"/", "  docs", "    b.txt", "    old", "  gone",
				  "  nine", "  self", "  ten", "  to-docs"}),
		Visible());
	EXPECT_TRUE(list->CheckInvariants());

	// Closing and opening again reads nothing more, even after the folder changed.
	ASSERT_TRUE(harness::PutFile(folder.Path("docs/new.txt"), "n"));
	list->Collapse(docs);
	list->Expand(docs);
	EXPECT_EQ(before + 2, list->FullListCountItems());
	list->Expand(Row("old"));
	EXPECT_EQ(before + 3, list->FullListCountItems());
	EXPECT_EQ(3u, Row("c.txt")->OutlineLevel());
	EXPECT_TRUE(list->CheckInvariants());
}

TEST_F(FileListTest, OpeningASubtreeReadsEveryFolderUnderIt)
{
	ASSERT_TRUE(list->ShowFolder(folder.Path().c_str()));
	ASSERT_EQ(0, rmdir(folder.Path("gone").c_str()));
	list->Collapse(list->FullListItemAt(0));
	list->ExpandAll(list->FullListItemAt(0));
	// Every folder read and open; the one that went stays closed; links stay shut.
	EXPECT_EQ((std::vector<std::string> {"/", "  docs", "    b.txt", "    old",
				  "      c.txt", "  gone", "  nine", "  self", "  ten", "  to-docs"}),
		Visible());
	EXPECT_TRUE(Row("old")->IsRead());
	EXPECT_FALSE(Row("gone")->IsExpanded());
	EXPECT_TRUE(list->CheckInvariants());
}

TEST_F(FileListTest, AnEscapeTypedWhileASubtreeIsReadStopsItBetweenFolders)
{
	ASSERT_TRUE(list->ShowFolder(folder.Path().c_str()));
	harness::ShownWindow window(container.release(), kFrame);
	BWindow* w = window.Window();
	ASSERT_TRUE(w->Lock());
	list->MakeFocus(true);
	list->Select(0);
	const int32 before = list->FullListCountItems();
	// The user types * on the top folder and Escape at once: with the window
	// busy, Escape waits in the queue while * reads.
	kit_testing::InjectKey(w, "*");
	kit_testing::InjectKey(w, "\x1b");
	w->Unlock();
	ASSERT_TRUE(window.Idle());
	ASSERT_TRUE(w->Lock());
	// No folder was read; the folder read already is open.
	EXPECT_EQ(before, list->FullListCountItems());
	EXPECT_FALSE(Row("docs")->IsRead() || Row("docs")->IsExpanded());
	EXPECT_TRUE(list->FullListItemAt(0)->IsExpanded());
	EXPECT_TRUE(list->CheckInvariants());
	w->Unlock();

	// The Escape handled, * reads the whole tree.
	kit_testing::InjectKey(w, "*");
	ASSERT_TRUE(window.Idle());
	ASSERT_TRUE(w->Lock());
	// Checked without leaving the test early: the window is locked.
	FileRow* old = Row("old");
	EXPECT_TRUE(old != NULL && old->IsRead() && old->IsExpanded());
	EXPECT_NE(nullptr, Row("c.txt"));
	EXPECT_TRUE(list->CheckInvariants());
	// The rows go before the window takes the list down.
	list->DeleteRows();
	list = NULL;
	w->Unlock();
}

// The progress of * over a deep tree, on a clock that each folder read moves on
// by 0.4 s: a line after the fourth folder, then after every third; an Escape typed
// while the sixth folder is read stops the reading before the seventh, and says so.
struct DeepReadCase {
	const char* name;
	int escapeAtRead; // 0: none
	std::vector<std::string> lines;
	int foldersRead; // the shown folder included
};

const DeepReadCase kDeepReadCases[] = {
	{"the whole tree read", 0,
		{"FileBrowser: 4 folders read, 7 entries, 1 s",
			"FileBrowser: 7 folders read, 13 entries, 2 s",
			"FileBrowser: 10 folders read, 19 entries, 4 s",
			"FileBrowser: 13 folders read, 24 entries, 5 s"},
		13},
	{"an Escape while the sixth folder is read", 6,
		{"FileBrowser: 4 folders read, 7 entries, 1 s",
			"FileBrowser: stopped after reading 6 folders"},
		6},
};

// The lines of the captured text that the file browser wrote.
std::vector<std::string>
BrowserLines(const std::string& text)
{
	std::vector<std::string> lines;
	size_t start = 0;
	while (start < text.size()) {
		size_t end = text.find('\n', start);
		if (end == std::string::npos)
			end = text.size();
		const std::string line = text.substr(start, end - start);
		if (line.compare(0, 12, "FileBrowser:") == 0)
			lines.push_back(line);
		start = end + 1;
	}
	return lines;
}

TEST(FileListProgressTest, StarOverADeepTreeTellsItsProgressEverySecondUntilEscape)
{
	// Twelve folders one in another, each with a file: d0 holds d1 and f, ...,
	// d11 holds f alone. The shown folder holds d0.
	const int kDepth = 12;
	const bigtime_t kReadTime = 400000;
	for (const DeepReadCase& test : kDeepReadCases) {
		SCOPED_TRACE(test.name);
		harness::TemporaryFolder folder;
		std::string path = folder.Path();
		for (int i = 0; i < kDepth; i++) {
			path += "/d" + std::to_string(i);
			ASSERT_EQ(0, mkdir(path.c_str(), 0755));
			ASSERT_TRUE(harness::PutFile(path + "/f", "x"));
		}
		FileIcons icons;
		BetterScrollView* container = NULL;
		FileList* list = new FileList(kFrame, &container, icons);
		harness::ShownWindow* shown = NULL;
		int reads = 0;
		// Far from zero, so that the first read starts a reading of its own.
		bigtime_t now = 100 * kReadTime;
		list->SetClock([&]() {
			now += kReadTime;
			if (++reads == test.escapeAtRead)
				kit_testing::InjectKey(shown->Window(), "\x1b");
			return now;
		});
		ASSERT_TRUE(list->ShowFolder(folder.Path().c_str()));
		harness::ShownWindow window(container, kFrame);
		shown = &window;
		BWindow* w = window.Window();

		testing::internal::CaptureStderr();
		ASSERT_TRUE(w->Lock());
		list->MakeFocus(true);
		list->Select(0);
		w->Unlock();
		kit_testing::InjectKey(w, "*");
		const bool idle = window.Idle();
		const std::vector<std::string> lines =
			BrowserLines(testing::internal::GetCapturedStderr());
		ASSERT_TRUE(idle);

		EXPECT_EQ(test.lines, lines);
		ASSERT_TRUE(w->Lock());
		EXPECT_EQ(test.foldersRead, reads);
		int32 readRows = 0;
		for (int32 i = 0; i < list->FullListCountItems(); i++) {
			FileRow* row = static_cast<FileRow*>(list->FullListItemAt(i));
			readRows += row->IsFolder() && row->IsRead() ? 1 : 0;
		}
		EXPECT_EQ(test.foldersRead, readRows);
		EXPECT_TRUE(list->CheckInvariants());
		list->DeleteRows();
		w->Unlock();
	}
}

TEST_F(FileListTest, AFolderThatCannotBeReadStaysClosedAndSaysSo)
{
	ASSERT_TRUE(list->ShowFolder(folder.Path().c_str()));
	ASSERT_EQ(0, rmdir(folder.Path("gone").c_str()));
	FileRow* gone = Row("gone");
	list->Expand(gone);
	EXPECT_FALSE(gone->IsExpanded());
	EXPECT_FALSE(gone->IsRead());
	// The system's reason, in full in the Kind column's tool tip.
	EXPECT_STREQ("Unreadable folder: No such file or directory",
		gone->Text(kFileKindColumn));
	EXPECT_EQ(7, list->CountItems());
	EXPECT_TRUE(list->CheckInvariants());
}

TEST_F(FileListTest, LinksAreNeverOpened)
{
	ASSERT_TRUE(list->ShowFolder(folder.Path().c_str()));
	int32 before = list->FullListCountItems();
	for (const char* link : {"self", "to-docs"}) {
		FileRow* row = Row(link);
		EXPECT_FALSE(row->IsSuperItem()) << link;
		list->Expand(row);
		EXPECT_FALSE(row->IsExpanded()) << link;
		EXPECT_FALSE(row->IsSuperItem()) << link;
	}
	EXPECT_EQ(before, list->FullListCountItems());
	EXPECT_TRUE(list->CheckInvariants());
}

TEST_F(FileListTest, SortsBySizeAndTimeAsNumbers)
{
	ASSERT_TRUE(list->ShowFolder(folder.Path().c_str()));
	list->Expand(Row("docs"));
	list->SetSortKey(kFileSizeColumn);
	std::vector<std::string> rows = Visible();
	// Folders first (they have no size), then by bytes: 9 before 10.
	auto place = [&rows](const char* name) {
		return std::find(rows.begin(), rows.end(), std::string("  ") + name)
			- rows.begin();
	};
	EXPECT_LT(place("docs"), place("nine"));
	EXPECT_LT(place("gone"), place("nine"));
	EXPECT_LT(place("nine"), place("ten"));
	// The folder keeps its entries under it, sorted too: its folder first.
	ASSERT_LT(place("docs") + 2, (long)rows.size());
	EXPECT_EQ("    old", rows[place("docs") + 1]);
	EXPECT_EQ("    b.txt", rows[place("docs") + 2]);
	EXPECT_TRUE(list->CheckInvariants());

	list->SetSortKey(kFileModifiedColumn);
	rows = Visible();
	EXPECT_LT(place("ten"), place("nine"));
	EXPECT_TRUE(list->CheckInvariants());
}

TEST_F(FileListTest, AFolderReadLaterComesInTheOrderOfTheKeys)
{
	ASSERT_TRUE(list->ShowFolder(folder.Path().c_str()));
	list->SetSortMode(kFileNameColumn, TBN_SORT_DESCENDING);
	list->Expand(Row("docs"));
	std::vector<std::string> rows = Visible();
	EXPECT_EQ((std::vector<std::string> {"/", "  to-docs", "  ten", "  self", "  nine",
				  "  gone", "  docs", "    old", "    b.txt"}),
		rows);
	EXPECT_TRUE(list->CheckInvariants());
}

TEST_F(FileListTest, LinksShowTheSizeOfWhatTheyLeadToAndSayWhenItIsNowhere)
{
	ASSERT_EQ(0, symlink("nine", folder.Path("to-nine").c_str()));
	ASSERT_EQ(0, symlink("missing", folder.Path("dangling").c_str()));
	ASSERT_EQ(0, symlink("looping", folder.Path("looping").c_str()));
	ASSERT_TRUE(list->ShowFolder(folder.Path().c_str()));
	const struct {
		const char* name;
		const char* size;
		const char* kind;
	} table[] = {
		{"to-nine", "9 B", "Link"},
		{"to-docs", "--", "Link"},
		{"dangling", "--", "Dangling link"},
		{"looping", "--", "Looping link"},
	};
	for (const auto& row : table) {
		ASSERT_NE(nullptr, Row(row.name)) << row.name;
		EXPECT_STREQ(row.size, Row(row.name)->Text(kFileSizeColumn)) << row.name;
		EXPECT_STREQ(row.kind, Row(row.name)->Text(kFileKindColumn)) << row.name;
		EXPECT_FALSE(Row(row.name)->IsSuperItem()) << row.name;
	}
	EXPECT_TRUE(list->CheckInvariants());
}

TEST_F(FileListTest, AnEntryOfTheShownFolderCanBeSelectedByName)
{
	ASSERT_TRUE(list->ShowFolder(folder.Path().c_str()));
	EXPECT_TRUE(list->SelectEntry("ten"));
	EXPECT_STREQ("ten",
		static_cast<FileRow*>(list->ItemAt(list->CurrentSelection()))
			->Text(kFileNameColumn));
	EXPECT_FALSE(list->SelectEntry("missing"));
	EXPECT_FALSE(list->SelectEntry(""));
	EXPECT_TRUE(list->CheckInvariants());
}

TEST_F(FileListTest, AFolderThatCannotBeShownGivesAClosedRow)
{
	EXPECT_FALSE(list->ShowFolder(folder.Path("missing").c_str()));
	ASSERT_EQ(1, list->FullListCountItems());
	EXPECT_FALSE(list->FullListItemAt(0)->IsExpanded());
	EXPECT_TRUE(list->CheckInvariants());
}

} // namespace
