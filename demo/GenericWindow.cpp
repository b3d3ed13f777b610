// GenericWindow: builds the list with its four columns and the demo tree, and takes
// the rows down again when the window quits.
#include "GenericWindow.h"

#include <AppDefs.h>
#include <Application.h>

#include <vector>

#include "BetterScrollView.h"
#include "DemoItem.h"
#include "DemoList.h"
#include "Icons.h"
#include "Tabulon.h"

namespace {

const BRect kWindowFrame(50, 50, 450, 450);
const char* const kWindowTitle = "Generic test window";
// The container puts its scroll bars to the right of and below the list's frame, so
// the frame leaves their room in the window.
const float kScrollBarRoom = 14.0f;

struct RowSpec {
	uint32 level;
	bool superitem;
	bool expanded;
	BBitmap** icon;
	const char* name;
	const char* description;
};

// The demo tree in outline order: each row's super-item is the nearest row above
// it with a lower level.
const RowSpec kRows[] = {
	{0, false, false, &Paper_MICN, ".bash_history",
		"Previous commands typed in the shell"},
	{0, false, false, &Paper_MICN, ".profile", "Setup commands for the shell"},
	{0, false, false, &CDPlayer_MICN, "CDPlayer", "Play CD's"},
	{0, true, true, &Folder_MICN, "config", "User settings"},
	{1, true, false, &Folder_MICN, "add-ons", "System and application add-ons"},
	{1, true, false, &Folder_MICN, "be", "The coolest company on earth"},
	{2, false, false, &BeIDE_MICN, "BeIDE", "My choice of development environment"},
	{2, true, false, &Folder_MICN, "apps", "Programs"},
	{3, true, false, &Folder_MICN, "Metrowerks", "Another cool company"},
	{4, false, false, &BeIDE_MICN, "BeIDE", "A metrowerks product"},
	{2, true, false, &Folder_MICN, "preferences", "System settings programs"},
	{1, true, false, &Folder_MICN, "bin", "Shell programs"},
	{1, true, false, &Folder_MICN, "boot", "Stuff to happen at boot time"},
	{0, true, false, &Folder_MICN, "Desktop", "We want system-provided desktop images!"},
	{0, false, false, &Paper_MICN, "Doggie.jpg", "What's that smell?"},
	{0, false, false, &Midi_MICN, "Midi", "Music"},
};

} // namespace

GenericWindow::GenericWindow()
	: BWindow(kWindowFrame, kWindowTitle, B_DOCUMENT_WINDOW, 0, B_CURRENT_WORKSPACE),
	  listView(NULL)
{
	BRect frame = Bounds();
	frame.right -= kScrollBarRoom;
	frame.bottom -= kScrollBarRoom;

	BetterScrollView* container = NULL;
	listView = CreateDemoList(frame, &container);
	AddTBNItems(listView);
	headerFile.Restore(listView);

	AddChild(container);
	if (snapshot.Enabled())
		SetIdleTimeout(DemoSnapshot::kInterval);
	Show();
}

GenericWindow::~GenericWindow()
{
	// Closing the window ends the program. A window made without an application
	// (in tests) has nobody to tell.
	if (be_app != NULL)
		be_app->PostMessage(B_QUIT_REQUESTED);
}

void
GenericWindow::Quit()
{
	headerFile.Save(listView);

	std::vector<TBNListItem*> rows;
	int32 count = listView->FullListCountItems();
	rows.reserve(count);
	for (int32 i = 0; i < count; i++)
		rows.push_back(listView->FullListItemAt(i));
	listView->MakeEmpty();
	for (TBNListItem* row : rows)
		delete row;

	BWindow::Quit();
}

void
GenericWindow::AddTBNItems(Tabulon* listView)
{
	for (const RowSpec& row : kRows) {
		listView->AddItem(DemoItem::Create(row.level, row.superitem, row.expanded, *row.icon,
			row.name, row.description));
	}
}

void
GenericWindow::MessageLoopIdle()
{
	BWindow::MessageLoopIdle();
	snapshot.Write(this, listView);
}
