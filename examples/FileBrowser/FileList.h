// The file browser's list: a hierarchical Tabulon with the expander column, the
// icon column, "Name", "Size", "Modified" and "Kind", sorted with
// TBNTextItem::Compare. It shows one folder as its top-level row and reads each
// folder's entries the first time the folder is opened.
#ifndef FILE_LIST_H
#define FILE_LIST_H

#include <memory>
#include <vector>

#include "FileEntry.h"
#include "Tabulon.h"

class BetterScrollView;
class FileIcons;
class FileRow;
namespace kit_support { class TextCollator; }

class FileList : public Tabulon {
public:
	// Builds the list with its columns in the frame; the container that holds it
	// comes back through `container`. The icons must outlive the list's rows.
	FileList(BRect frame, BetterScrollView** container, const FileIcons& icons);

	// Shows the folder at the path as the list's top-level row, open, with its
	// entries under it. False when it cannot be read: the row then stays closed.
	bool ShowFolder(const char* path);

	// Opens a folder row, reading its entries first if that has not been done. A
	// folder that cannot be read stays closed and empty and says so in "Kind"; a
	// row that is not a folder (a link to one included) is never opened.
	virtual void Expand(TBNListItem* item);

	// Puts the entries of a folder row into the list under it, in the order of
	// the sort keys, unless they are there already. False when the folder cannot
	// be read.
	bool ReadEntries(FileRow* row);

	// Takes every row out of the list and deletes it.
	void DeleteRows();

private:
	// Puts a folder's entries in the order of the list's first sort key when that
	// is the name, so that the sort after they go in finds them in order already
	// and their rows lie in memory in the order they are compared.
	void OrderLikeTheList(std::vector<FileEntry>* entries);
	// A row for an entry, its name sorted by the names' collator.
	FileRow* NewRow(uint32 level, const FileEntry& entry, const std::string& path);

	const FileIcons& icons;
	// Names sort in the user's language's order, numbers in them by value.
	std::shared_ptr<const kit_support::TextCollator> nameCollator;
};

#endif
