// Where the file browser starts: the path it is given (or the user's home folder),
// resolved once before any window is made into what to show or why nothing can be.
//
// - A folder that can be read is shown.
// - A path to anything else (a file, a link to one, a pipe) shows the folder that
//   holds it, with it selected.
// - A path that does not exist or cannot be read (nor, for an entry, the folder
//   holding it) shows nothing: the program says why in one line, with the
//   system's reason (strerror), and ends with status 2.
#ifndef START_PATH_H
#define START_PATH_H

#include <string>

struct StartRequest {
	std::string folder; // the folder to show
	std::string selected; // the name of the entry in it to select; empty: none
	std::string failure; // the line to print when nothing can be shown
	int status = 0; // the exit status when nothing can be shown
};

// The exit status of a start path that cannot be shown.
const int kBadStartPathStatus = 2;

// `path` is the argument, or NULL for none: then `home` ($HOME or the password
// database's entry; NULL when neither names one) or else "/".
StartRequest ResolveStartPath(const char* path, const char* home);

#endif
