// The smallest whole program with a Tabulon: a window with a list of three rows in
// two columns, "Name" and "Size". Clicking a label sorts by it; closing the window
// ends the program. Run with KIT_DISPLAY=headless it has no screen and nobody to
// close the window, so it asks to quit as soon as it runs.
#include <tabulon/AppDefs.h>	// B_QUIT_REQUESTED
#include <tabulon/Application.h>
#include <tabulon/Font.h>
#include <tabulon/Window.h>

#include <tabulon/BetterScrollView.h>
#include <tabulon/TBNColumn.h>
#include <tabulon/TBNListItem.h>
#include <tabulon/Tabulon.h>

#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

// A row: a name and a size, each drawn into its own column's cell.
class FileRow : public TBNListItem {
public:
	FileRow(const char* name, const char* size)
		:
		TBNListItem(0, false, false, 0.0f),
		fName(name),
		fSize(size)
	{
	}

	// Called for every cell of the row, and with column -1 for the area right of
	// the last column, which only gets the row's background.
	virtual void DrawItemColumn(BView* owner, BRect cell, int32 column,
		bool complete)
	{
		rgb_color background = IsSelected() ? kSelected : kWhite;
		if (IsSelected() || complete) {
			owner->SetHighColor(background);
			owner->FillRect(cell);
		}
		if (column < 0)
			return;
		owner->SetLowColor(background);
		owner->SetHighColor(kBlack);
		font_height height;
		owner->GetFontHeight(&height);
		owner->DrawString(Text(column).c_str(),
			BPoint(cell.left + kTextInset, cell.bottom - height.descent));
	}

	// The text of a column: the name in column 0, the size in column 1.
	const std::string& Text(int32 column) const { return column == 0 ? fName : fSize; }

private:
	static constexpr float kTextInset = 2.0f;
	static constexpr rgb_color kWhite = {255, 255, 255, 255};
	static constexpr rgb_color kBlack = {0, 0, 0, 255};
	static constexpr rgb_color kSelected = {178, 178, 178, 255};

	std::string fName;
	std::string fSize;
};

// Sorts by name (column 0) or by size (column 1), as text.
static int
CompareFiles(const TBNListItem* first, const TBNListItem* second, int32 column)
{
	return static_cast<const FileRow*>(first)->Text(column).compare(
		static_cast<const FileRow*>(second)->Text(column));
}

class FileWindow : public BWindow {
public:
	FileWindow()
		:
		BWindow(BRect(100, 100, 419, 299), "Files", B_DOCUMENT_WINDOW, 0,
			B_CURRENT_WORKSPACE)
	{
		// The scroll bars go right of and below the list's frame: leave room.
		BRect frame = Bounds();
		frame.right -= kScrollBarRoom;
		frame.bottom -= kScrollBarRoom;

		BetterScrollView* container = NULL;
		fList = new Tabulon(frame, &container, "files", B_FOLLOW_ALL_SIDES,
			B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE, B_SINGLE_SELECTION_LIST,
			false /* hierarchical */, true /* horizontal scroll bar */,
			true /* vertical scroll bar */, false /* corner */, B_NO_BORDER,
			be_plain_font);
		fList->AddColumn(new TBNColumn("Name", 180.0f, TBN_SORTABLE, 40.0f));
		fList->AddColumn(new TBNColumn("Size", 80.0f, TBN_SORTABLE, 30.0f));
		fList->SetSortFunction(CompareFiles);

		fList->AddItem(new FileRow("notes.txt", "2 KB"));
		fList->AddItem(new FileRow("photo.png", "640 KB"));
		fList->AddItem(new FileRow("README", "1 KB"));

		// The window shows the container, which holds the list, its header and
		// its scroll bars.
		AddChild(container);
		Show();
	}

	// Closing the window ends the program.
	virtual bool QuitRequested()
	{
		be_app->PostMessage(B_QUIT_REQUESTED);
		return true;
	}

	// The list does not own its rows: take them out, then delete them.
	virtual void Quit()
	{
		std::vector<TBNListItem*> rows;
		for (int32 i = 0; i < fList->FullListCountItems(); i++)
			rows.push_back(fList->FullListItemAt(i));
		fList->MakeEmpty();
		for (TBNListItem* row : rows)
			delete row;
		BWindow::Quit();
	}

private:
	static constexpr float kScrollBarRoom = 14.0f;

	Tabulon* fList;
};

int
main()
{
	BApplication app("application/x-vnd.example-files");
	new FileWindow();	// the window deletes itself when it quits
	const char* display = getenv("KIT_DISPLAY");
	if (display != NULL && strcmp(display, "headless") == 0)
		app.PostMessage(B_QUIT_REQUESTED);
	app.Run();
	return 0;
}
