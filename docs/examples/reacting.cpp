// The guide's program of what the user does with a list, and how a program hears
// of it: a selection that the window's title follows, the sort keys marked in the
// header, the tool tips of cut texts, and an item of the program's own in the
// header's menu. It runs on the headless display (KIT_DISPLAY=headless), plays the
// user's part itself and exits with status 0 when every check holds.
#include <tabulon/AppDefs.h>
#include <tabulon/Application.h>
#include <tabulon/MenuItem.h>
#include <tabulon/Message.h>
#include <tabulon/PopUpMenu.h>
#include <tabulon/Window.h>

#include <tabulon/BetterScrollView.h>
#include <tabulon/TBNTextItem.h>
#include <tabulon/Tabulon.h>

#include <stdio.h>
#include <string.h>

#include <string>

namespace {

int gFailures = 0;

void
Check(bool holds, const char* what)
{
	if (!holds) {
		fprintf(stderr, "reacting: %s does not hold\n", what);
		gFailures++;
	}
}

const uint32 kMsgShowAll = kit_four_char_code("Shal");

// guide: selection
// A list that tells its window which row is selected.
class PlanetList : public Tabulon {
public:
	PlanetList(BRect frame, BetterScrollView** container)
		:
		Tabulon(frame, container, "planets")
	{
	}

	// Called after every change of the selection, in the window's thread.
	virtual void SelectionChanged()
	{
		TBNTextItem* row = static_cast<TBNTextItem*>(ItemAt(CurrentSelection()));
		Window()->SetTitle(row != NULL ? row->Text(0) : "Planets");
	}
	// guide: end

	// guide: header-menu
	// The header's menu, before it opens: an item of the program's own, whose
	// message comes back to the list.
	virtual void HeaderMenuWillOpen(BPopUpMenu* menu)
	{
		menu->AddSeparatorItem();
		BMenuItem* item = new BMenuItem("Show every column", new BMessage(kMsgShowAll));
		item->SetTarget(BMessenger(this));
		menu->AddItem(item);
		lastMenu = menu;
	}

	virtual void MessageReceived(BMessage* message)
	{
		if (message->what == kMsgShowAll) {
			for (int32 i = 0; i < CountColumns(); i++)
				ColumnAt(i)->SetShown(true);
		} else
			Tabulon::MessageReceived(message);
	}
	// guide: end

	BPopUpMenu* lastMenu = NULL;
};

class PlanetWindow : public BWindow {
public:
	PlanetWindow()
		:
		BWindow(BRect(100, 100, 459, 259), "Planets", B_TITLED_WINDOW,
			B_QUIT_ON_WINDOW_CLOSE)
	{
		BetterScrollView* container;
		list = new PlanetList(Bounds(), &container);
		list->SetOwnsItems(true);
		list->SetSortFunction(TBNTextItem::Compare);
		// guide: sort-order
		// The header marks each sort key: a triangle for its direction and, with
		// more than one key, its priority.
		list->SetListFlags(TBN_SHOW_SORT_ORDER);
		// guide: end
		// guide: tool-tips
		// A text cut with "..." shows whole in a tool tip when the pointer rests
		// on it; a label cuts so with TBN_CLIP_LABEL.
		list->AddColumn(new TBNColumn("Planet", 60, TBN_SORTABLE | TBN_CLIP_LABEL, 40));
		// guide: end
		list->AddColumn(new TBNColumn("Moons", 60, TBN_SORTABLE, 40));
		const char* planets[][2] = {{"Mercury", "0"}, {"Venus", "0"}, {"Earth", "1"},
			{"Mars", "2"}, {"Jupiter, the largest of them", "95"}};
		for (const auto& planet : planets) {
			TBNTextItem* row = new TBNTextItem();
			row->SetText(0, planet[0]);
			row->SetText(1, planet[1]);
			list->AddItem(row);
		}
		AddChild(container);
		Show();
	}

	PlanetList* list;
};

class ReactingApp : public BApplication {
public:
	ReactingApp()
		:
		BApplication("application/x-vnd.example-reacting"),
		fWindow(new PlanetWindow())
	{
	}

	virtual void ReadyToRun()
	{
		if (fWindow->Lock()) {
			Play(fWindow->list);
			fWindow->Unlock();
		}
		PostMessage(B_QUIT_REQUESTED);
	}

private:
	void Play(PlanetList* list)
	{
		list->Select(2);
		Check(strcmp(fWindow->Title(), "Earth") == 0, "the title follows the selection");
		list->SetSortKey(1);
		Check(list->ListFlags() == TBN_SHOW_SORT_ORDER, "the header marks the keys");
		Check(list->OpenHeaderMenu(BPoint(10, 5)), "the header menu opens");
		Check(list->lastMenu != NULL
			&& list->lastMenu->FindItem("Show every column") != NULL,
			"the program's item is in the header menu");
		if (list->lastMenu != NULL)
			list->lastMenu->Close();
	}

	PlanetWindow* fWindow;
};

}	// namespace

int
main()
{
	ReactingApp app;
	app.Run();
	return gFailures == 0 ? 0 : 1;
}
