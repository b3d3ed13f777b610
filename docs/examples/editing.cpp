// The guide's example of a list that the user edits: a column whose cells are
// edited in place, and rows that can be dragged, into folders only. It runs on the
// headless display (KIT_DISPLAY=headless), makes the calls a user's keys and drags
// lead to, and exits with status 0 when every check holds.
#include <tabulon/AppDefs.h>
#include <tabulon/Application.h>
#include <tabulon/Font.h>
#include <tabulon/TextControl.h>
#include <tabulon/Window.h>

#include <tabulon/BetterScrollView.h>
#include <tabulon/TBNColumn.h>
#include <tabulon/TBNTextItem.h>
#include <tabulon/Tabulon.h>

#include <stdio.h>
#include <string.h>

#include <vector>

namespace {

int gFailures = 0;

void
Check(bool holds, const char* what)
{
	if (!holds) {
		fprintf(stderr, "editing: %s does not hold\n", what);
		gFailures++;
	}
}

enum { kArrowColumn = 0, kNameColumn = 1 };

// guide: editable
class NotesList : public Tabulon {
public:
	NotesList(BRect frame, BetterScrollView** container)
		:
		Tabulon(frame, container, "notes", B_FOLLOW_ALL_SIDES,
			B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE, B_SINGLE_SELECTION_LIST,
			true, true, true, false, B_NO_BORDER, be_plain_font)
	{
		AddColumn(new TBNColumn(NULL, 20.0f, TBN_EXPANDER_COLUMN, 20.0f));
		AddColumn(new TBNColumn("Name", 200.0f, TBN_SORTABLE, 40.0f));
		SetSortFunction(TBNTextItem::Compare);
		// F2, a slow second click or EditCell edit the names.
		SetColumnEditable(kNameColumn, true);
		// The selected rows can be dragged.
		SetListFlags(TBN_DRAG_ROWS);
	}

	// Return (or Tab) commits: true takes the text, false keeps the field open.
	virtual bool CellEdited(TBNListItem* row, int32 column, const char* text)
	{
		if (text[0] == '\0')
			return false;	// no empty names
		return Tabulon::CellEdited(row, column, text);	// TBNTextItem::SetText
	}

	// Rows land in folders only; the default already refuses a folder dropped
	// into itself.
	virtual bool AcceptsRowDrop(const BMessage* drag, int32 index,
		drop_position position)
	{
		return position == TBN_DROP_INTO
			&& Tabulon::AcceptsRowDrop(drag, index, position);
	}
};
// guide: end

class NotesWindow : public BWindow {
public:
	NotesWindow()
		:
		BWindow(BRect(50, 50, 449, 349), "Notes", B_DOCUMENT_WINDOW, 0,
			B_CURRENT_WORKSPACE)
	{
		BRect frame = Bounds();
		frame.right -= 14.0f;	// the scroll bars' room
		frame.bottom -= 14.0f;
		BetterScrollView* container = NULL;
		list = new NotesList(frame, &container);
		AddChild(container);
		Show();
	}

	virtual void Quit()
	{
		std::vector<TBNListItem*> rows;
		for (int32 i = 0; i < list->FullListCountItems(); i++)
			rows.push_back(list->FullListItemAt(i));
		list->MakeEmpty();
		for (TBNListItem* row : rows)
			delete row;
		BWindow::Quit();
	}

	NotesList* list;
};

TBNTextItem*
Note(const char* name, bool folder)
{
	TBNTextItem* row = new TBNTextItem(0, folder, true);
	row->SetText(kNameColumn, name);
	return row;
}

class EditingApp : public BApplication {
public:
	EditingApp()
		:
		BApplication("application/x-vnd.example-editing"),
		fWindow(new NotesWindow())
	{
	}

	virtual void ReadyToRun()
	{
		if (fWindow->Lock()) {
			Edit(fWindow->list);
			fWindow->Unlock();
		}
		PostMessage(B_QUIT_REQUESTED);
	}

private:
	void Edit(NotesList* list)
	{
		TBNTextItem* ideas = Note("ideas", true);
		TBNTextItem* todo = Note("todo", false);
		list->AddItem(ideas);
		list->AddItem(todo);

		// guide: edit
		list->EditCell(todo, kNameColumn);	// as F2 on the current row does
		BTextControl* field = list->EditField();	// over the cell, all selected
		field->SetText("to do");	// what the user types
		list->EndEdit(true);	// Return: CellEdited(todo, kNameColumn, "to do")
		// guide: end
		Check(strcmp(todo->Text(kNameColumn), "to do") == 0, "the committed name");
		list->EditCell(todo, kNameColumn);
		list->EditField()->SetText("");
		Check(!list->EndEdit(true) && list->IsEditing(), "the refused empty name");
		list->EndEdit(false);	// Escape
		Check(strcmp(todo->Text(kNameColumn), "to do") == 0, "the cancelled edit");

		// guide: move
		// What a drop of "to do" on the folder "ideas" does by default.
		BList rows;
		rows.AddItem(todo);
		list->MoveRows(&rows, list->IndexOf(ideas), TBN_DROP_INTO);
		// ideas
		//   to do
		// guide: end
		Check(list->Superitem(todo) == ideas && todo->OutlineLevel() == 1,
			"the row moved into the folder");
		Check(list->CheckInvariants(), "the outline");
	}

	NotesWindow* fWindow;
};

}	// namespace

int
main()
{
	EditingApp app;
	app.Run();
	return gFailures == 0 ? 0 : 1;
}
