// A program of the app layer alone: an application that runs and quits with no
// window. It links against Tabulon::kit, so it shows that the app layer needs
// nothing of the interface kit to link.
#include <AppDefs.h>
#include <Application.h>

#include <stdio.h>

int
main()
{
	BApplication app("application/x-vnd.tabulon-application-alone");
	app.PostMessage(B_QUIT_REQUESTED);
	app.Run();
	if (app.CountWindows() != 0 || app.WindowAt(0) != NULL) {
		fprintf(stderr, "application alone: %d windows\n", (int)app.CountWindows());
		return 1;
	}
	return 0;
}
