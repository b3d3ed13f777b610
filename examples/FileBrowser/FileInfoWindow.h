// A small window with the facts of one entry (FileInfo.h), titled after the
// entry's name; what invoking a file's row opens. It closes as any window does.
#ifndef FILE_INFO_WINDOW_H
#define FILE_INFO_WINDOW_H

#include <Window.h>

#include "FileInfo.h"

class FileInfoWindow : public BWindow {
public:
	// The window opens with its left-top at `where` (screen coordinates).
	FileInfoWindow(const FileFacts& facts, BPoint where);
};

#endif
