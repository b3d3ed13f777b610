// The guide's tour of the list, as one program that checks what it shows: columns
// and their flags, an outline, sorting, the row hooks, the header's saved state and
// the window lock. It runs
// on the headless display (KIT_DISPLAY=headless) and exits with status 0 when every
// check holds.
#include <tabulon/AppDefs.h>
#include <tabulon/Application.h>
#include <tabulon/Font.h>
#include <tabulon/Message.h>
#include <tabulon/Window.h>

#include <tabulon/BetterScrollView.h>
#include <tabulon/TBNColumn.h>
#include <tabulon/TBNListItem.h>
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
		fprintf(stderr, "tour: %s does not hold\n", what);
		gFailures++;
	}
}

// guide: columns
// Creation-order indexes of the columns; the comparison and the rows use them.
enum { kArrowColumn = 0, kNameColumn = 1, kSizeColumn = 2 };

void
AddColumns(Tabulon* list)
{
	// The outline's arrows, always first and never dragged away.
	list->AddColumn(new TBNColumn(NULL, 20.0f,
		TBN_EXPANDER_COLUMN | TBN_STICK_FIRST | TBN_UNMOVABLE, 20.0f));
	// Sortable, its label cut to its width, its rows told of its width.
	list->AddColumn(new TBNColumn("Name", 160.0f,
		TBN_SORTABLE | TBN_CLIP_LABEL | TBN_REPORT_WIDTH, 40.0f));
	TBNColumn* size = new TBNColumn("Size", 70.0f, TBN_SORTABLE, 30.0f);
	size->SetIdentifier("size");	// how a saved header state finds it again
	list->AddColumn(size);
}
// guide: end

// guide: row
class Entry : public TBNListItem {
public:
	Entry(const char* name, int size, bool folder)
		:
		TBNListItem(0, folder, false, 0.0f),
		name(name),
		size(size),
		nameWidth(0.0f)
	{
	}

	virtual void DrawItemColumn(BView* owner, BRect cell, int32 column,
		bool complete)
	{
		(void)complete;
		owner->SetHighColor(255, 255, 255);
		owner->FillRect(cell);
		if (column != kNameColumn && column != kSizeColumn)
			return;	// the arrows' column, or -1: right of the last column
		owner->SetHighColor(0, 0, 0);
		std::string text = column == kNameColumn ? name : std::to_string(size);
		owner->DrawString(text.c_str(), BPoint(cell.left + 2.0f, cell.bottom - 3.0f));
	}

	// Told of every new width of a column with TBN_REPORT_WIDTH, in the window's
	// thread with the window locked.
	virtual void ColumnWidthChanged(int32 column, float width, Tabulon* list)
	{
		TBNListItem::ColumnWidthChanged(column, width, list);
		if (column == kNameColumn)
			nameWidth = width;
	}

	std::string name;
	int size;
	float nameWidth;
};
// guide: end

// guide: compare
// Negative: first goes before second in ascending order; positive: after; 0: equal.
int
CompareEntries(const TBNListItem* first, const TBNListItem* second, int32 column)
{
	const Entry* a = static_cast<const Entry*>(first);
	const Entry* b = static_cast<const Entry*>(second);
	if (column == kSizeColumn)
		return a->size < b->size ? -1 : a->size > b->size ? 1 : 0;
	return a->name.compare(b->name);
}
// guide: end

std::string
VisibleNames(Tabulon* list)
{
	std::string names;
	for (int32 i = 0; i < list->CountItems(); i++) {
		names += (i > 0 ? " " : "");
		names += static_cast<Entry*>(list->ItemAt(i))->name;
	}
	return names;
}

class TourWindow : public BWindow {
public:
	TourWindow()
		:
		BWindow(BRect(50, 50, 449, 349), "Tour", B_DOCUMENT_WINDOW, 0,
			B_CURRENT_WORKSPACE)
	{
		BRect frame = Bounds();
		frame.right -= kScrollBarRoom;
		frame.bottom -= kScrollBarRoom;
		BetterScrollView* container = NULL;
		list = new Tabulon(frame, &container, "entries", B_FOLLOW_ALL_SIDES,
			B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE, B_SINGLE_SELECTION_LIST,
			true /* hierarchical */, true, true, false, B_NO_BORDER, be_plain_font);
		AddColumns(list);
		list->SetSortFunction(CompareEntries);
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

	Tabulon* list;

private:
	static constexpr float kScrollBarRoom = 14.0f;
};

class TourApp : public BApplication {
public:
	TourApp()
		:
		BApplication("application/x-vnd.example-tour"),
		fWindow(new TourWindow())
	{
	}

	// Runs in the application's thread, not the window's: every call on the list
	// is made with the window locked.
	virtual void ReadyToRun()
	{
		// guide: lock
		if (fWindow->Lock()) {
			Tour(fWindow->list);
			fWindow->Unlock();
		}
		// guide: end
		PostMessage(B_QUIT_REQUESTED);
	}

private:
	void Tour(Tabulon* list)
	{
		// guide: outline
		Entry* docs = new Entry("docs", 3, true);
		list->AddItem(docs);
		list->AddItem(new Entry("zeta.txt", 10, false));
		list->AddUnder(new Entry("b.txt", 20, false), docs);
		list->AddUnder(new Entry("a.txt", 30, false), docs);
		// "docs" starts collapsed: its rows are in the full list, not shown.
		// CountItems() == 2, FullListCountItems() == 4
		list->Expand(docs);		// docs b.txt a.txt zeta.txt
		// guide: end
		Check(list->CountItems() == 4 && list->FullListCountItems() == 4,
			"the expanded outline shows every row");
		Check(VisibleNames(list) == "docs b.txt a.txt zeta.txt", "the outline order");

		// guide: sorting
		list->SetSortKey(kNameColumn);	// each level by name, ascending
		// docs a.txt b.txt zeta.txt
		list->SetSortMode(kNameColumn, TBN_SORT_DESCENDING);
		// zeta.txt docs b.txt a.txt
		list->SetSortKey(kSizeColumn);	// by size alone
		list->AddSortKey(kNameColumn);	// then by name for equal sizes
		// guide: end
		Check(VisibleNames(list) == "docs b.txt a.txt zeta.txt", "the sort by size");

		// guide: all
		list->CollapseAll();		// docs zeta.txt
		list->ExpandAll(docs);		// docs and every super-item under it
		// guide: end
		Check(list->CountItems() == 4, "the outline expanded again");
		list->Collapse(docs);
		Check(VisibleNames(list) == "docs zeta.txt", "the collapsed outline");
		Check(list->FullListCountItems() == 4, "collapsing keeps the rows");
		list->Expand(docs);

		// guide: hooks
		list->ColumnAt(kNameColumn)->SetWidth(120.0f);
		// every row's ColumnWidthChanged(kNameColumn, 120, list) has run
		// guide: end
		Entry* first = static_cast<Entry*>(list->ItemAt(0));
		Check(first->nameWidth == 120.0f, "the rows learn the new width");

		// guide: state
		BMessage state;
		list->SaveState(&state);	// widths, visibility, order, sort keys
		list->ColumnAt(kSizeColumn)->SetWidth(200.0f);
		list->RestoreState(&state);	// "Size" is 70 pixels wide again
		// guide: end
		Check(list->ColumnAt(kSizeColumn)->Width() == 70.0f, "the restored width");
	}

	TourWindow* fWindow;
};

}	// namespace

int
main()
{
	TourApp app;
	app.Run();
	return gFailures == 0 ? 0 : 1;
}
