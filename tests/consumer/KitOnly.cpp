// A program of the kit alone, included the other way, through the prefix folder: a
// window with a list view of three rows. It checks the rows and ends by itself.
#include <tabulon/AppDefs.h>
#include <tabulon/Application.h>
#include <tabulon/ListItem.h>
#include <tabulon/ListView.h>
#include <tabulon/Window.h>

#include <stdio.h>

int
main()
{
	BApplication app("application/x-vnd.tabulon-consumer-kit");
	BWindow* window = new BWindow(BRect(10, 10, 209, 209), "Kit alone", B_TITLED_WINDOW,
		0, B_CURRENT_WORKSPACE);
	BListView* list = new BListView(window->Bounds(), "rows");
	BStringItem one("one"), two("two"), three("three");
	list->AddItem(&one);
	list->AddItem(&two);
	list->AddItem(&three);
	window->AddChild(list);
	window->Show();

	int status = 0;
	if (window->Lock()) {
		if (list->CountItems() != 3) {
			fprintf(stderr, "kit alone: %d rows\n", (int)list->CountItems());
			status = 1;
		}
		list->MakeEmpty();
		window->Quit();
	}
	app.PostMessage(B_QUIT_REQUESTED);
	app.Run();
	return status;
}
