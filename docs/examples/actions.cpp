// The guide's part on what users do with rows, as one program that checks what it
// shows: a list where several rows can be selected, activation with ItemInvoked and
// the invocation message, the rows' menu, the aligned "Size" column and copying the
// selection. It runs on the headless display (KIT_DISPLAY=headless) and exits with
// status 0 when every check holds.
#include <tabulon/AppDefs.h>
#include <tabulon/Application.h>
#include <tabulon/Clipboard.h>
#include <tabulon/Font.h>
#include <tabulon/MenuItem.h>
#include <tabulon/Message.h>
#include <tabulon/PopUpMenu.h>
#include <tabulon/Window.h>

#include <tabulon/BetterScrollView.h>
#include <tabulon/TBNColumn.h>
#include <tabulon/TBNTextItem.h>
#include <tabulon/Tabulon.h>

#include <stdio.h>

#include <string>
#include <vector>

namespace {

int gFailures = 0;

void
Check(bool holds, const char* what)
{
	if (!holds) {
		fprintf(stderr, "actions: %s does not hold\n", what);
		gFailures++;
	}
}

enum { kArrowColumn = 0, kNameColumn = 1, kSizeColumn = 2 };
// What the window receives when a row is invoked.
const uint32 kOpenRows = kit_four_char_code("Open");
const uint32 kRename = kit_four_char_code("Renm");
// The window's look at what it received, once its queue is through.
const uint32 kCheck = kit_four_char_code("Chck");

// guide: actions-list
class FileList : public Tabulon {
public:
	FileList(BRect frame, BetterScrollView** container)
		:
		Tabulon(frame, container, "files", B_FOLLOW_ALL_SIDES,
			B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE,
			B_MULTIPLE_SELECTION_LIST,	// Ctrl-click, Shift-click, drags, Ctrl+A
			true /* hierarchical */, true, true, false, B_NO_BORDER, be_plain_font)
	{
	}

	// A double click or Return on a row that is not a folder; the invocation
	// message follows, unless this deleted the list or the row.
	virtual void ItemInvoked(int32 index)
	{
		invoked = index;
	}

	// An empty menu for the row under a secondary click (or the current row,
	// for Shift+F10 and the menu key); left empty, it is not shown.
	virtual void RowMenuWillOpen(BPopUpMenu* menu, int32 index)
	{
		menuRow = index;
		TBNListItem* row = static_cast<TBNListItem*>(ItemAt(index));
		if (row->IsSuperItem())
			return;	// no menu for folders
		menu->AddItem(new BMenuItem("Rename", new BMessage(kRename)));
		menu->SetTargetForItems(BMessenger(Window()));
	}

	int32 invoked = -1;
	int32 menuRow = -1;
};
// guide: end

class ActionsWindow : public BWindow {
public:
	ActionsWindow()
		:
		BWindow(BRect(50, 50, 449, 349), "Actions", B_DOCUMENT_WINDOW, 0,
			B_CURRENT_WORKSPACE)
	{
		BRect frame = Bounds();
		frame.right -= kScrollBarRoom;
		frame.bottom -= kScrollBarRoom;
		BetterScrollView* container = NULL;
		list = new FileList(frame, &container);
		list->AddColumn(new TBNColumn(NULL, 20.0f,
			TBN_EXPANDER_COLUMN | TBN_STICK_FIRST | TBN_UNMOVABLE, 20.0f));
		list->AddColumn(new TBNColumn("Name", 160.0f, TBN_SORTABLE, 40.0f));
		list->AddColumn(new TBNColumn("Size", 70.0f, TBN_SORTABLE, 30.0f));
		// guide: actions-setup
		// Sizes line up on their last digit.
		list->ColumnAt(kSizeColumn)->SetAlignment(B_ALIGN_RIGHT);
		// Invoked rows come to the window as kOpenRows with every selected
		// "index"; SetTarget names another handler.
		list->SetInvocationMessage(new BMessage(kOpenRows));
		// The last column reaches the list's right edge, and a scroll bar
		// shows only when there is something to scroll along it.
		list->SetListFlags(TBN_STRETCH_LAST_COLUMN | TBN_AUTO_SCROLL_BARS);
		// guide: end
		AddChild(container);
		Show();
	}

	virtual void MessageReceived(BMessage* message)
	{
		if (message->what == kOpenRows) {
			int32 index;
			for (int32 n = 0; message->FindInt32("index", n, &index) == B_OK; n++)
				opened += std::to_string(index) + " ";
			return;
		}
		if (message->what == kCheck) {
			Check(opened == "1 2 ", "the invoked rows came to the window");
			be_app->PostMessage(B_QUIT_REQUESTED);
			return;
		}
		BWindow::MessageReceived(message);
	}

	virtual void Quit()
	{
		for (TBNTextItem* row : rows)
			list->RemoveItem(row);
		for (TBNTextItem* row : rows)
			delete row;
		BWindow::Quit();
	}

	TBNTextItem* AddRow(const char* name, const char* size, TBNTextItem* folder)
	{
		TBNTextItem* row = new TBNTextItem(folder != NULL ? 1 : 0, size == NULL, true);
		row->SetText(kNameColumn, name);
		if (size != NULL)
			row->SetText(kSizeColumn, size);
		rows.push_back(row);
		if (folder != NULL)
			list->AddUnder(row, folder);
		else
			list->AddItem(row);
		return row;
	}

	FileList* list;
	std::vector<TBNTextItem*> rows;
	std::string opened;

private:
	static constexpr float kScrollBarRoom = 14.0f;
};

// The clipboard's text, read as any program reads it.
std::string
ClipboardText()
{
	// guide: paste
	std::string text;
	if (be_clipboard->Lock()) {
		const void* data = NULL;
		ssize_t length = 0;
		if (be_clipboard->Data()->FindData("text/plain", B_MIME_TYPE, &data, &length)
				== B_OK)
			text.assign(static_cast<const char*>(data), length);
		be_clipboard->Unlock();
	}
	// guide: end
	return text;
}

class ActionsApp : public BApplication {
public:
	ActionsApp()
		:
		BApplication("application/x-vnd.example-actions"),
		fWindow(new ActionsWindow())
	{
	}

	virtual void ReadyToRun()
	{
		if (fWindow->Lock()) {
			Actions(fWindow, fWindow->list);
			fWindow->Unlock();
		}
		// The window checks what it received once the invocation message, ahead
		// in its queue, is through.
		fWindow->PostMessage(kCheck);
	}

private:
	void Actions(ActionsWindow* window, FileList* list)
	{
		TBNTextItem* docs = window->AddRow("docs", NULL, NULL);
		window->AddRow("a.txt", "12 KiB", docs);
		window->AddRow("b.txt", "3 KiB", docs);
		window->AddRow("readme", "1 KiB", NULL);

		// guide: selection
		list->Select(1);	// a.txt
		list->Select(2, true);	// and b.txt, as a Ctrl-click adds it
		list->SelectAll();	// every visible row, as Ctrl+A
		list->Select(1, 2);	// a.txt to b.txt, as Shift-click or a drag
		int32 current = list->CurrentIndex();	// the row with the focus mark
		// guide: end
		Check(list->CurrentSelection(0) == 1 && list->CurrentSelection(1) == 2
			&& list->CurrentSelection(2) < 0, "the selected range");
		Check(current >= 0, "a current row");

		// guide: copy
		list->CopySelection();	// as Ctrl+C: one line a row, tabs between texts
		// "\ta.txt\t12 KiB\n\tb.txt\t3 KiB\n": a tab for each outline level
		// guide: end
		Check(ClipboardText() == "\ta.txt\t12 KiB\n\tb.txt\t3 KiB\n", "the copied text");

		list->Invoke();
		Check(!list->OpenRowMenu(0, BPoint(5, 5)), "no menu for a folder");
		Check(list->menuRow == 0, "the menu's hook ran");
		Check(list->ColumnAt(kSizeColumn)->Alignment() == B_ALIGN_RIGHT,
			"the size column's alignment");
	}

	ActionsWindow* fWindow;
};

}	// namespace

int
main()
{
	ActionsApp app;
	app.Run();
	return gFailures == 0 ? 0 : 1;
}
