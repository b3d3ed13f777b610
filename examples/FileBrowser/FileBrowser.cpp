// A file browser: the tree of a folder (the first argument, or the user's home
// folder; for a file, the folder holding it, with the file selected) in a Tabulon,
// with each entry's icon, name, size, modification time and kind; a path that
// cannot be shown ends it at once with status 2 and the reason on stderr. Folders are read when they are first opened; links are shown as links and
// never followed. Clicking a label sorts by that column.
#include <Application.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "FileBrowserWindow.h"
#include "FileIcons.h"
#include "StartPath.h"

namespace {

const char* const kSignature = "application/x-vnd.Tabulon-FileBrowser";

// The user's home folder: $HOME, else the user's entry in the password database;
// NULL when neither names one.
const char*
HomeFolder()
{
	const char* home = getenv("HOME");
	if (home != NULL && home[0] != '\0')
		return home;
	const passwd* user = getpwuid(getuid());
	if (user != NULL && user->pw_dir != NULL)
		return user->pw_dir;
	return NULL;
}

} // namespace

int
main(int argc, char** argv)
{
	// Resolved before the display is opened: a bad path opens no window.
	const StartRequest start = ResolveStartPath(argc > 1 ? argv[1] : NULL, HomeFolder());
	if (!start.failure.empty()) {
		fprintf(stderr, "%s\n", start.failure.c_str());
		return start.status;
	}
	BApplication* application = new BApplication(kSignature);
	{
		// The icons outlive the window, whose rows show them.
		FileIcons icons;
		new FileBrowserWindow(start.folder.c_str(), start.selected.c_str(), icons);
		application->Run();
	}
	delete application;
	return 0;
}
