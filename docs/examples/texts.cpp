// The shortest whole program: a window with a sortable list of texts in three
// columns. Clicking a label sorts by it; closing the window (or Ctrl+Q) ends the
// program. Run with KIT_DISPLAY=headless it has no screen and nobody to close the
// window, so it asks to quit as soon as it runs.
#include <tabulon/AppDefs.h>
#include <tabulon/Application.h>
#include <tabulon/Window.h>

#include <tabulon/BetterScrollView.h>
#include <tabulon/TBNTextItem.h>
#include <tabulon/Tabulon.h>

#include <stdlib.h>
#include <string.h>

int
main()
{
	BApplication app("application/x-vnd.example-planets");
	BWindow* window = new BWindow(BRect(100, 100, 459, 259), "Planets",
		B_TITLED_WINDOW, B_QUIT_ON_WINDOW_CLOSE);
	BetterScrollView* container;
	Tabulon* list = new Tabulon(window->Bounds(), &container, "planets");
	list->SetOwnsItems(true);
	list->SetSortFunction(TBNTextItem::Compare);
	for (const char* label : {"Planet", "Moons", "Day"})
		list->AddColumn(new TBNColumn(label, 110, TBN_SORTABLE, 40));
	const char* planets[][3] = {{"Mercury", "0", "59 days"},
		{"Venus", "0", "243 days"}, {"Earth", "1", "1 day"}, {"Mars", "2", "1 day"}};
	for (const auto& planet : planets) {
		TBNTextItem* row = new TBNTextItem();
		for (int32 column = 0; column < 3; column++)
			row->SetText(column, planet[column]);
		list->AddItem(row);
	}
	window->AddChild(container);
	window->Show();
	const char* display = getenv("KIT_DISPLAY");
	if (display != NULL && strcmp(display, "headless") == 0)
		app.PostMessage(B_QUIT_REQUESTED);
	app.Run();
	return 0;
}
