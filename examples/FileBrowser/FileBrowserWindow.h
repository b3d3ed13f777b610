// The file browser's window, "File browser": the list of a folder's tree. Closing
// it deletes every row and ends the program.
//
// Test hook: when the environment variable FILE_BROWSER_DUMP names a path prefix,
// each time the window's queue has run empty and its pixels or its list's state
// changed, it writes PREFIX.png, its own framebuffer, and PREFIX.state, lines of
// "name value...": the window's size, the header's and the list's frames in screen
// coordinates, the list's scroll offset, the columns (creation order: index,
// beginX, endX, width, shown), the sort keys (index:mode), the first selected row,
// every selected row ("selection", indexes in order) and every visible row. A row's line is tab-separated: "row", its index, level,
// expanded (0/1), super-item (0/1), top and bottom in screen coordinates, the
// expander arrow's rectangle in screen coordinates (-1s for none), then its name,
// size, modification time and kind. Both files are written through SafeFileWriter.
#ifndef FILE_BROWSER_WINDOW_H
#define FILE_BROWSER_WINDOW_H

#include <Window.h>

#include <string>
#include <vector>

class FileIcons;
class FileList;

class FileBrowserWindow : public BWindow {
public:
	// Shows the folder at the path with the entry named `selected` in it selected
	// (none for an empty name).
	FileBrowserWindow(const char* path, const char* selected, const FileIcons& icons);
	virtual ~FileBrowserWindow();

	// Deletes every row, shown or hidden, then quits the window.
	virtual void Quit();

	FileList* List() const;

protected:
	virtual void MessageLoopIdle();

private:
	std::string State() const;
	void Dump();

	FileList* list;
	std::string dumpPrefix; // empty: no dumps
	std::vector<uint32> dumpedPixels;
	std::string dumpedState;
};

#endif
