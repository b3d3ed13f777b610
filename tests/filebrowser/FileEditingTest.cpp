// The file browser renames in place and moves by drop, in temporary folders, with
// the list in a window and the keys through the window's input: a rename that
// lands on disk, a taken name that asks first and leaves both files, a replacing
// rename once confirmed, and rows dropped on a folder moving their files.
#include "FileList.h"

#include <sys/stat.h>

#include <AppDefs.h>
#include <KitTesting.h>
#include <Message.h>
#include <Messenger.h>
#include <TextControl.h>
#include <Window.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BetterScrollView.h"
#include "FileAlert.h"
#include "FileIcons.h"
#include "FileRow.h"
#include "ShownWindow.h"
#include "TemporaryFolder.h"

namespace {

const BRect kFrame(0, 0, 599, 399);

class FileEditing : public ::testing::Test {
protected:
	void SetUp() override
	{
		ASSERT_FALSE(folder.Path().empty());
		ASSERT_EQ(0, mkdir(folder.Path("docs").c_str(), 0755));
		ASSERT_TRUE(harness::PutFile(folder.Path("a.txt"), "a"));
		ASSERT_TRUE(harness::PutFile(folder.Path("b.txt"), "b"));
		ASSERT_TRUE(harness::PutFile(folder.Path("docs/inner.txt"), "inner"));
		BetterScrollView* container = NULL;
		list = new FileList(kFrame, &container, icons);
		list->ShowFolder(folder.Path().c_str());
		shown.reset(new harness::ShownWindow(container, kFrame));
		shown->OnQuit([this] { list = NULL; });
		window = shown->Window();
	}

	void TearDown() override
	{
		CloseAlerts();
		if (list != NULL && window->Lock()) {
			list->DeleteRows();
			window->Unlock();
		}
		shown.reset();
	}

	// The alerts open now: the titled windows besides the list's.
	std::vector<BMessenger> Alerts()
	{
		std::vector<BMessenger> alerts;
		for (const BMessenger& messenger : kit_testing::ShownWindows(B_TITLED_WINDOW)) {
			BLooper* looper = NULL;
			messenger.Target(&looper);
			if (looper != window)
				alerts.push_back(messenger);
		}
		return alerts;
	}

	void CloseAlerts()
	{
		for (const BMessenger& alert : Alerts())
			alert.SendMessage(B_QUIT_REQUESTED);
		for (int i = 0; i < 100 && !Alerts().empty(); i++)
			snooze(10000);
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

	// Starts the edit of a row's name, types the new name over it and presses Return.
	void Rename(const char* name, const char* newName)
	{
		ASSERT_TRUE(window->Lock());
		bool editing = list->EditCell(Row(name), kFileNameColumn);
		window->Unlock();
		ASSERT_TRUE(editing);
		kit_testing::InjectKey(window, newName);
		const char kReturn[] = {B_RETURN, 0};
		kit_testing::InjectKey(window, kReturn);
		shown->Idle();
	}

	harness::TemporaryFolder folder;
	FileIcons icons;
	FileList* list = NULL;
	std::unique_ptr<harness::ShownWindow> shown;
	BWindow* window = NULL;
};

TEST_F(FileEditing, ARenameLandsOnDiskAndInTheRow)
{
	Rename("a.txt", "renamed.txt");
	EXPECT_EQ((std::set<std::string> {"b.txt", "docs", "renamed.txt"}), folder.Names());
	EXPECT_EQ("a", harness::ReadFile(folder.Path("renamed.txt")));
	ASSERT_TRUE(window->Lock());
	FileRow* row = Row("renamed.txt");
	ASSERT_NE(nullptr, row);
	EXPECT_EQ(folder.Path("renamed.txt"), row->Path());
	EXPECT_FALSE(list->IsEditing());
	EXPECT_TRUE(list->CheckInvariants());
	window->Unlock();
	EXPECT_TRUE(Alerts().empty());
}

TEST_F(FileEditing, RenamingAFolderMovesThePathsOfWhatItHolds)
{
	ASSERT_TRUE(window->Lock());
	list->Expand(Row("docs"));
	window->Unlock();
	Rename("docs", "papers");
	ASSERT_TRUE(window->Lock());
	ASSERT_NE(nullptr, Row("inner.txt"));
	EXPECT_EQ(folder.Path("papers/inner.txt"), Row("inner.txt")->Path());
	window->Unlock();
}

TEST_F(FileEditing, ATakenNameAsksAndLeavesBothFilesUntilConfirmed)
{
	Rename("a.txt", "b.txt");
	EXPECT_EQ("a", harness::ReadFile(folder.Path("a.txt")));
	EXPECT_EQ("b", harness::ReadFile(folder.Path("b.txt")));
	std::vector<BMessenger> alerts = Alerts();
	ASSERT_EQ(1u, alerts.size());
	ASSERT_TRUE(window->Lock());
	// The field stays open with the name; the row keeps its old one.
	ASSERT_TRUE(list->IsEditing());
	EXPECT_STREQ("b.txt", list->EditField()->Text());
	EXPECT_NE(nullptr, Row("a.txt"));
	window->Unlock();

	// Escape in the alert: nothing happens to the files.
	BLooper* alertLooper = NULL;
	alerts[0].Target(&alertLooper);
	const char kEscape[] = {B_ESCAPE, 0};
	kit_testing::InjectKey(static_cast<BWindow*>(alertLooper), kEscape);
	for (int i = 0; i < 100 && !Alerts().empty(); i++)
		snooze(10000);
	shown->Idle();
	EXPECT_EQ("a", harness::ReadFile(folder.Path("a.txt")));
	EXPECT_EQ("b", harness::ReadFile(folder.Path("b.txt")));

	// Again, and Return confirms: a.txt replaces b.txt.
	const char kReturn[] = {B_RETURN, 0};
	kit_testing::InjectKey(window, kReturn);
	shown->Idle();
	alerts = Alerts();
	ASSERT_EQ(1u, alerts.size());
	alerts[0].Target(&alertLooper);
	kit_testing::InjectKey(static_cast<BWindow*>(alertLooper), kReturn);
	for (int i = 0; i < 100 && !Alerts().empty(); i++)
		snooze(10000);
	shown->Idle();
	EXPECT_EQ((std::set<std::string> {"b.txt", "docs"}), folder.Names());
	EXPECT_EQ("a", harness::ReadFile(folder.Path("b.txt")));
	ASSERT_TRUE(window->Lock());
	EXPECT_FALSE(list->IsEditing());
	EXPECT_EQ(nullptr, Row("a.txt"));
	ASSERT_NE(nullptr, Row("b.txt"));
	EXPECT_EQ(folder.Path("b.txt"), Row("b.txt")->Path());
	EXPECT_TRUE(list->CheckInvariants());
	window->Unlock();
}

TEST_F(FileEditing, ARefusedNameShowsWhyAndKeepsTheOldName)
{
	Rename("a.txt", "x/y");
	EXPECT_EQ(1u, Alerts().size());
	EXPECT_EQ("a", harness::ReadFile(folder.Path("a.txt")));
	ASSERT_TRUE(window->Lock());
	EXPECT_NE(nullptr, Row("a.txt"));
	window->Unlock();
}

TEST_F(FileEditing, RowsDroppedOnAFolderMoveTheirFiles)
{
	ASSERT_TRUE(window->Lock());
	list->Expand(Row("docs"));
	int32 docs = list->IndexOf(Row("docs"));
	BMessage drag(TBN_ROWS_DRAG);
	drag.AddPointer("source", list);
	drag.AddPointer("row", Row("a.txt"));
	EXPECT_TRUE(list->AcceptsRowDrop(&drag, docs, TBN_DROP_INTO));
	EXPECT_FALSE(list->AcceptsRowDrop(&drag, docs, TBN_DROP_BEFORE));
	list->RowsDropped(&drag, docs, TBN_DROP_INTO);
	EXPECT_EQ("a", harness::ReadFile(folder.Path("docs/a.txt")));
	EXPECT_EQ((std::set<std::string> {"b.txt", "docs"}), folder.Names());
	FileRow* moved = Row("a.txt");
	ASSERT_NE(nullptr, moved);
	EXPECT_EQ(Row("docs"), list->Superitem(moved));
	EXPECT_EQ(folder.Path("docs/a.txt"), moved->Path());
	// Into the folder it is in now: refused.
	EXPECT_FALSE(list->AcceptsRowDrop(&drag, list->IndexOf(Row("docs")), TBN_DROP_INTO));
	EXPECT_TRUE(list->CheckInvariants());
	window->Unlock();
}

} // namespace
