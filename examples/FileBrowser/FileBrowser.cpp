// A file browser: the tree of a folder (the first argument, or the user's home
// folder) in a Tabulon, with each entry's icon, name, size, modification time and
// kind. Folders are read when they are first opened; links are shown as links and
// never followed. Clicking a label sorts by that column.
#include <Application.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "FileBrowserWindow.h"
#include "FileIcons.h"

namespace {

const char* const kSignature = "application/x-vnd.Tabulon-FileBrowser";

// The folder to show: the argument, else $HOME, else the user's entry in the
// password database, else the root folder.
std::string StartFolder(int argc, char** argv)
{
	if (argc > 1)
		return argv[1];
	const char* home = getenv("HOME");
	if (home != NULL && home[0] != '\0')
		return home;
	const passwd* user = getpwuid(getuid());
	if (user != NULL && user->pw_dir != NULL)
		return user->pw_dir;
	return "/";
}

}	// namespace

int main(int argc, char** argv)
{
	std::string folder = StartFolder(argc, argv);
	BApplication* application = new BApplication(kSignature);
	{
		// The icons outlive the window, whose rows show them.
		FileIcons icons;
		new FileBrowserWindow(folder.c_str(), icons);
		application->Run();
	}
	delete application;
	return 0;
}
