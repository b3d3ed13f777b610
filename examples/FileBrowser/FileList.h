// The file browser's list: a hierarchical Tabulon with the expander column, the
// icon column, "Name", "Size" (right-aligned), "Modified" and "Kind", sorted with
// TBNTextItem::Compare, in which several rows can be selected. It shows one folder
// as its top-level row and reads each folder's entries the first time the folder
// is opened. Invoking an entry that is not a folder (a double click, Return, or
// "Open" in the rows' menu) opens a window with its facts; the rows' menu also
// copies the entry's path and shows the folder that holds it (for a link, the
// folder of its target, when the list shows it).
//
// The user renames an entry in place (F2, or a slow second click on its name) and
// moves entries by dragging them onto a folder row; both go through
// FileOperations.h. A rename to a name that is taken asks first; every refusal and
// failure shows its reason in a FileAlert, and the row keeps its old name (the
// field stays open with the new one, to be mended or cancelled). The folder shown
// at the top is not renamed here.
#ifndef FILE_LIST_H
#define FILE_LIST_H

#include <OS.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FileEntry.h"
#include "ReadProgress.h"
#include "Tabulon.h"

class BetterScrollView;
class FileIcons;
class FileRow;
namespace kit_support {
class TextCollator;
}

class FileList : public Tabulon {
public:
	// Builds the list with its columns in the frame; the container that holds it
	// comes back through `container`. The icons must outlive the list's rows.
	FileList(BRect frame, BetterScrollView** container, const FileIcons& icons);

	// Shows the folder at the path as the list's top-level row, open, with its
	// entries under it. False when it cannot be read: the row then stays closed.
	bool ShowFolder(const char* path);

	// Before a folder row opens (by itself or with its whole subtree), reads its
	// entries if that has not been done. A folder that cannot be read stays closed
	// and empty and says so in "Kind"; a row that is not a folder (a link to one
	// included) is never opened. While a subtree is being read, a line on stderr
	// tells every second how far it has got; Escape, typed meanwhile, stops it
	// before the next folder is read (the folders read so far open).
	virtual bool WillExpand(TBNListItem* item);
	// Escape ends a stopped reading; the other keys are the list's.
	virtual void KeyDown(const char* bytes, int32 numBytes);

	// Puts the entries of a folder row into the list under it, in the order of
	// the sort keys, unless they are there already. False when the folder cannot
	// be read.
	bool ReadEntries(FileRow* row);

	// Selects the entry of the shown folder with the name and scrolls it into
	// view; false when there is none.
	bool SelectEntry(const char* name);

	// Takes every row out of the list and deletes it.
	void DeleteRows();

	virtual bool CellEdited(TBNListItem* row, int32 columnIndex, const char* text);
	// Only this list's rows, and only into a folder that is not where they are.
	virtual bool AcceptsRowDrop(const BMessage* drag, int32 index,
		drop_position position);
	virtual void RowsDropped(const BMessage* drag, int32 index, drop_position position);
	virtual void MessageReceived(BMessage* message);

	// The message a confirmed replacing rename comes back as.
	enum { kMsgReplaceChosen = kit_four_char_code("FBrp") };

	virtual void ItemInvoked(int32 index);
	virtual void RowMenuWillOpen(BPopUpMenu* menu, int32 index);

	// The what codes of the rows' menu's items; each carries the entry's "path".
	enum { kOpenEntry = 'FBop', kCopyPath = 'FBcp', kShowInFolder = 'FBsf' };

	// The path "Show in folder" looks for: the folder holding the entry, or for a
	// link the folder holding its target (a relative target is read from the
	// link's folder).
	static std::string FolderToShow(const std::string& path);

	// The clock the progress line reads, system_time unless a test drives one of
	// its own; an empty function sets system_time again.
	void SetClock(std::function<bigtime_t()> clock);

private:
	// Puts a folder's entries in the order of the list's first sort key when that
	// is the name, so that the sort after they go in finds them in order already
	// and their rows lie in memory in the order they are compared.
	void OrderLikeTheList(std::vector<FileEntry>* entries);
	// A row for an entry, its name sorted by the names' collator.
	FileRow* NewRow(uint32 level, const FileEntry& entry, const std::string& path);

	// The row is in the full list: found by address, without reading it.
	bool HasRow(const TBNListItem* row) const;
	// The row and everything under it now lie at the new path.
	void Repath(FileRow* row, const std::string& newPath);
	// Takes the row and what it holds out of the list and deletes them.
	void DeleteSubtree(FileRow* row);
	void Alert(const char* title, const std::string& text);
	void Renamed(FileRow* row, const std::string& newPath);
	FileRow* RowOfPath(const std::string& path) const;
	void OpenInfo(const std::string& path);
	void CopyPath(const std::string& path);
	void ShowInFolder(const std::string& path);
	// A replacing rename the user confirmed in the alert.
	void ReplaceChosen(BMessage* message);

	const FileIcons& icons;
	// Names sort in the user's language's order, numbers in them by value.
	std::shared_ptr<const kit_support::TextCollator> nameCollator;
	// The reading of many folders in a row, for the progress line.
	ReadProgress progress;
	std::function<bigtime_t()> clock = system_time;
	void CountRead(int64 entries);
	// An Escape waits in the window's queue: no folder is read until it has been
	// handled.
	bool stopped = false;
	bool StopAsked();
};

#endif
