#include "FileList.h"

#include <AppDefs.h>
#include <Clipboard.h>
#include <InterfaceDefs.h>
#include <MenuItem.h>
#include <Message.h>
#include <PopUpMenu.h>
#include <TextCollation.h>
#include <Window.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

#include "BetterScrollView.h"
#include "FileAlert.h"
#include "FileEntry.h"
#include "FileOperations.h"
#include "FileInfo.h"
#include "FileInfoWindow.h"
#include "FileRow.h"

namespace {

struct ColumnSpec {
	const char* label;
	float width;
	uint32 flags;
	float minWidth;
};

// The texts truncate as their columns narrow; every labelled column sorts.
const uint32 kTextColumnFlags = TBN_REPORT_WIDTH | TBN_CLIP_LABEL | TBN_SORTABLE;

// In creation order (the indexes of FileRow.h). The expander and icon columns have
// no label; the icon is 16 pixels wide with a margin of 2 on each side.
const ColumnSpec kColumns[] = {
	{NULL, 20.0f, TBN_EXPANDER_COLUMN | TBN_STICK_FIRST | TBN_UNMOVABLE, 20.0f},
	{NULL, 20.0f,
		TBN_PASS_INDENT | TBN_JOIN_RIGHT | TBN_STICK_FIRST | TBN_FIXED_WIDTH
			| TBN_UNMOVABLE,
		20.0f},
	{"Name", 220.0f, kTextColumnFlags, 20.0f},
	{"Size", 80.0f, kTextColumnFlags, 20.0f}, // right-aligned
	{"Modified", 120.0f, kTextColumnFlags, 20.0f},
	{"Kind", 110.0f, kTextColumnFlags, 20.0f},
};

} // namespace

FileList::FileList(BRect frame, BetterScrollView** container, const FileIcons& icons)
	: Tabulon(frame, container, "files", B_FOLLOW_ALL_SIDES,
		B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE, B_MULTIPLE_SELECTION_LIST, true, true,
		true, false, B_NO_BORDER, be_plain_font),
	  icons(icons),
	  // guide: name-collator
	  nameCollator(std::make_shared<kit_support::TextCollator>(nullptr,
		  kit_support::TextCollator::B_COLLATE_NATURAL_NUMBERS))
// guide: end
{
	for (const ColumnSpec& entry : kColumns) {
		AddColumn(new TBNColumn(entry.label, entry.width, entry.flags, entry.minWidth));
	}
	// The header marks the sort keys and their directions; rows can be dragged
	// onto folders, and names edited in place. A small folder shows no scroll
	// bars.
	SetListFlags(TBN_SHOW_SORT_ORDER | TBN_DRAG_ROWS | TBN_AUTO_SCROLL_BARS);
	SetColumnEditable(kFileNameColumn, true);
	// A folder may hold a hundred thousand rows: a resize step tells only the rows
	// on screen, the others when they are next drawn.
	SetDeferredWidthReports(true);
	// guide: text-sort
	SetSortFunction(TBNTextItem::Compare);
	// guide: end
	SetSortKey(kFileNameColumn);
	// Sizes line up on their last digit.
	ColumnAt(kFileSizeColumn)->SetAlignment(B_ALIGN_RIGHT);
}

bool
FileList::ShowFolder(const char* path)
{
	// The folder the user asked for is shown even when it is reached through a
	// link; only the entries inside are read without following links.
	// A path that names no folder still gets its row, closed, so that the
	// window says what it could not show.
	FileEntry entry;
	ReadEntry(path, &entry);
	entry.name = path;
	entry.kind = kFileKindFolder;
	FileRow* root = NewRow(0, entry, path);
	if (!AddItem(root)) {
		delete root;
		return false;
	}
	Expand(root);
	return root->IsRead();
}

// guide: lazy-folder
bool
FileList::WillExpand(TBNListItem* item)
{
	FileRow* row = dynamic_cast<FileRow*>(item);
	if (row == NULL || !row->IsFolder())
		return false;
	// false: a folder that cannot be read stays closed.
	return row->IsRead() || (!StopAsked() && ReadEntries(row));
}
// guide: end

bool
FileList::StopAsked()
{
	if (stopped || Window() == NULL)
		return stopped;
	stopped = Window()->IsMessageWaiting(
		[](const BMessage* message, void*) {
			const char* bytes = NULL;
			return message->what == B_KEY_DOWN
				&& message->FindString("bytes", &bytes) == B_OK && bytes[0] == B_ESCAPE
				&& bytes[1] == '\0';
		},
		NULL);
	if (stopped)
		fputs(progress.StoppedLine().c_str(), stderr);
	return stopped;
}

void
FileList::KeyDown(const char* bytes, int32 numBytes)
{
	if (numBytes == 1 && bytes[0] == B_ESCAPE && stopped) {
		stopped = false;
		return;
	}
	Tabulon::KeyDown(bytes, numBytes);
}

void
FileList::CountRead(int64 entries)
{
	const std::string line = progress.FolderRead(clock(), entries);
	if (!line.empty())
		fputs(line.c_str(), stderr);
}

void
FileList::SetClock(std::function<bigtime_t()> clock)
{
	this->clock = clock ? clock : system_time;
}

bool
FileList::ReadEntries(FileRow* row)
{
	if (row->IsRead())
		return true;
	std::vector<FileEntry> entries;
	int error = 0;
	if (!ReadFolder(row->Path(), &entries, &error)) {
		// The row tells the list of its new text itself.
		row->SetUnreadable(error);
		return false;
	}

	OrderLikeTheList(&entries);

	std::string prefix = row->Path();
	if (prefix.empty() || prefix.back() != '/')
		prefix += '/';
	BList rows(static_cast<int32>(entries.size()) + 1);
	for (const FileEntry& entry : entries) {
		rows.AddItem(NewRow(row->OutlineLevel() + 1, entry, prefix + entry.name));
	}
	if (!AddListUnder(&rows, row)) {
		for (int32 i = 0; i < rows.CountItems(); i++)
			delete static_cast<FileRow*>(rows.ItemAtFast(i));
		return false;
	}
	row->SetRead();
	CountRead(rows.CountItems());
	if (sortKeys.CountItems() > 0)
		SortItems();
	return true;
}

void
FileList::OrderLikeTheList(std::vector<FileEntry>* entries)
{
	std::vector<int32> keys(CountColumns());
	std::vector<TBNSortMode> modes(CountColumns());
	if (Sorting(keys.data(), modes.data()) == 0 || keys[0] != kFileNameColumn)
		return;
	bool descending = modes[0] == TBN_SORT_DESCENDING;
	// Each name is collated once, as the rows' sort does.
	std::vector<std::pair<std::string, FileEntry*>> keyed;
	keyed.reserve(entries->size());
	for (FileEntry& entry : *entries)
		keyed.emplace_back(nameCollator->SortKey(entry.name.c_str()), &entry);
	std::stable_sort(keyed.begin(), keyed.end(),
		[descending](const std::pair<std::string, FileEntry*>& a,
			const std::pair<std::string, FileEntry*>& b) {
			int order = kit_support::CompareSortKeys(a.first, b.first);
			return descending ? order > 0 : order < 0;
		});
	std::vector<FileEntry> ordered;
	ordered.reserve(entries->size());
	for (const auto& entry : keyed)
		ordered.push_back(std::move(*entry.second));
	entries->swap(ordered);
}

FileRow*
FileList::NewRow(uint32 level, const FileEntry& entry, const std::string& path)
{
	FileRow* row = new FileRow(level, entry, path, icons);
	// guide: collated-names
	row->SetCollator(kFileNameColumn, nameCollator);
	// guide: end
	return row;
}

bool
FileList::SelectEntry(const char* name)
{
	if (name == NULL || name[0] == '\0')
		return false;
	for (int32 i = 1; i < CountItems(); i++) {
		FileRow* row = static_cast<FileRow*>(ItemAt(i));
		if (row->OutlineLevel() == 1 && strcmp(row->Text(kFileNameColumn), name) == 0) {
			Select(i);
			ScrollToSelection();
			return true;
		}
	}
	return false;
}

void
FileList::DeleteRows()
{
	std::vector<TBNListItem*> rows;
	int32 count = FullListCountItems();
	rows.reserve(count);
	for (int32 i = 0; i < count; i++)
		rows.push_back(FullListItemAt(i));
	MakeEmpty();
	for (TBNListItem* row : rows)
		delete row;
}

// #pragma mark - renaming and moving

bool
FileList::HasRow(const TBNListItem* row) const
{
	for (int32 i = 0; i < fullList.CountItems(); i++) {
		if (fullList.ItemAtFast(i) == row)
			return true;
	}
	return false;
}

void
FileList::Repath(FileRow* row, const std::string& newPath)
{
	std::string oldPrefix = row->Path() + "/";
	std::string newPrefix = newPath + "/";
	row->SetPath(newPath);
	int32 index = FullListIndexOf(row);
	for (int32 i = index + 1; i < FullListCountItems(); i++) {
		FileRow* inner = static_cast<FileRow*>(FullListItemAt(i));
		if (inner->OutlineLevel() <= row->OutlineLevel())
			break;
		if (inner->Path().compare(0, oldPrefix.size(), oldPrefix) == 0)
			inner->SetPath(newPrefix + inner->Path().substr(oldPrefix.size()));
	}
}

void
FileList::DeleteSubtree(FileRow* row)
{
	std::vector<TBNListItem*> rows;
	int32 index = FullListIndexOf(row);
	rows.push_back(row);
	for (int32 i = index + 1; i < FullListCountItems(); i++) {
		TBNListItem* inner = FullListItemAt(i);
		if (inner->OutlineLevel() <= row->OutlineLevel())
			break;
		rows.push_back(inner);
	}
	RemoveItem(row);
	for (TBNListItem* gone : rows)
		delete gone;
}

void
FileList::Alert(const char* title, const std::string& text)
{
	BRect over = Window() != NULL ? Window()->Frame() : BRect(0, 0, 400, 300);
	new FileAlert(title, text, {"OK"}, NULL, BMessenger(), over);
}

void
FileList::Renamed(FileRow* row, const std::string& newPath)
{
	Repath(row, newPath);
	row->SetText(kFileNameColumn, EntryName(newPath).c_str());
}

bool
FileList::CellEdited(TBNListItem* item, int32 columnIndex, const char* text)
{
	FileRow* row = dynamic_cast<FileRow*>(item);
	if (row == NULL || columnIndex != kFileNameColumn)
		return false;
	if (row->OutlineLevel() == 0) {
		Alert("Rename", "The folder shown at the top is not renamed here.");
		return false;
	}
	if (EntryName(row->Path()) == text)
		return true;
	FileOperation result = RenameEntry(row->Path(), text, false);
	switch (result.outcome) {
		case kFileDone:
			Renamed(row, result.newPath);
			return true;
		case kFileExists:
		{
			// The field stays open with the name while the user decides.
			BMessage* replace = new BMessage(kMsgReplaceChosen);
			replace->AddPointer("row", row);
			replace->AddString("path", row->Path().c_str());
			replace->AddString("name", text);
			BRect over = Window() != NULL ? Window()->Frame() : BRect(0, 0, 400, 300);
			new FileAlert("Rename", result.reason + "\nReplace it?",
				{"Cancel", "Replace"}, replace, BMessenger(this), over);
			return false;
		}
		default:
			Alert("Rename", result.reason);
			return false;
	}
}

// #pragma mark - invoking and the rows' menu

namespace {

const char* const kPathField = "path";
// An info window opens this far right of and below the list's window's left-top.
const BPoint kInfoOffset(40, 40);

} // namespace

void
FileList::ItemInvoked(int32 index)
{
	FileRow* row = dynamic_cast<FileRow*>(ItemAt(index));
	if (row != NULL)
		OpenInfo(row->Path());
}

void
FileList::RowMenuWillOpen(BPopUpMenu* menu, int32 index)
{
	FileRow* row = dynamic_cast<FileRow*>(ItemAt(index));
	if (row == NULL)
		return;
	const struct {
		const char* label;
		uint32 what;
	} items[] = {
		{"Open", kOpenEntry},
		{"Copy path", kCopyPath},
		{"Show in folder", kShowInFolder},
	};
	for (const auto& item : items) {
		BMessage* message = new BMessage(item.what);
		message->AddString(kPathField, row->Path().c_str());
		menu->AddItem(new BMenuItem(item.label, message));
	}
	menu->SetTargetForItems(BMessenger(this));
}

void
FileList::MessageReceived(BMessage* message)
{
	const char* path = NULL;
	switch (message->what) {
		case kMsgReplaceChosen:
			ReplaceChosen(message);
			return;
		case kOpenEntry:
		case kCopyPath:
		case kShowInFolder:
			if (message->FindString(kPathField, &path) != B_OK)
				return;
			break;
		default:
			Tabulon::MessageReceived(message);
			return;
	}
	if (message->what == kOpenEntry) {
		// A folder opens in the list, as a double click opens it.
		FileRow* row = RowOfPath(path);
		if (row != NULL && row->IsFolder())
			Expand(row);
		else
			OpenInfo(path);
	} else if (message->what == kCopyPath)
		CopyPath(path);
	else
		ShowInFolder(path);
}

FileRow*
FileList::RowOfPath(const std::string& path) const
{
	for (int32 i = 0; i < FullListCountItems(); i++) {
		FileRow* row = dynamic_cast<FileRow*>(FullListItemAt(i));
		if (row != NULL && row->Path() == path)
			return row;
	}
	return NULL;
}

void
FileList::OpenInfo(const std::string& path)
{
	FileFacts facts;
	if (!ReadFacts(path, &facts))
		return;
	BPoint where =
		Window() != NULL ? Window()->Frame().LeftTop() + kInfoOffset : kInfoOffset;
	new FileInfoWindow(facts, where);
}

void
FileList::CopyPath(const std::string& path)
{
	if (!be_clipboard->Lock())
		return;
	be_clipboard->Clear();
	be_clipboard->Data()->AddData("text/plain", B_MIME_TYPE, path.data(),
		ssize_t(path.size()));
	be_clipboard->Commit();
	be_clipboard->Unlock();
}

std::string
FileList::FolderToShow(const std::string& path)
{
	std::string shown = path;
	FileFacts facts;
	if (ReadFacts(path, &facts) && facts.kind == kFileKindLink
		&& !facts.linkTarget.empty()) {
		if (facts.linkTarget[0] == '/')
			shown = facts.linkTarget;
		else
			shown = path.substr(0, path.find_last_of('/') + 1) + facts.linkTarget;
	}
	while (shown.size() > 1 && shown.back() == '/')
		shown.pop_back();
	size_t slash = shown.find_last_of('/');
	if (slash == std::string::npos)
		return ".";
	return slash == 0 ? "/" : shown.substr(0, slash);
}

void
FileList::ShowInFolder(const std::string& path)
{
	std::string folder = FolderToShow(path);
	FileRow* row = RowOfPath(folder);
	if (row == NULL) {
		// The list names its folders as they were reached; compare real paths.
		char* real = realpath(folder.c_str(), NULL);
		for (int32 i = 0; real != NULL && row == NULL && i < FullListCountItems(); i++) {
			FileRow* candidate = dynamic_cast<FileRow*>(FullListItemAt(i));
			if (candidate == NULL || !candidate->IsFolder())
				continue;
			char* other = realpath(candidate->Path().c_str(), NULL);
			if (other != NULL && std::string(other) == real)
				row = candidate;
			free(other);
		}
		free(real);
	}
	if (row == NULL)
		return;
	// A folder hidden under a closed one is brought into sight.
	for (TBNListItem* super = Superitem(row); super != NULL; super = Superitem(super))
		Expand(super);
	int32 index = IndexOf(row);
	if (index < 0)
		return;
	Select(index);
	ScrollToSelection();
}

// A replacing rename the user confirmed in the alert.
void
FileList::ReplaceChosen(BMessage* message)
{
	int32 which = 0;
	void* pointer = NULL;
	const char* path = NULL;
	const char* name = NULL;
	if (message->FindInt32("which", &which) != B_OK || which != 1
		|| message->FindPointer("row", &pointer) != B_OK
		|| message->FindString("path", &path) != B_OK
		|| message->FindString("name", &name) != B_OK)
		return;
	// The row may have gone, or moved, while the alert was open.
	FileRow* row = static_cast<FileRow*>(pointer);
	if (!HasRow(row) || row->Path() != path)
		return;
	FileOperation result = RenameEntry(path, name, true);
	if (result.outcome != kFileDone) {
		Alert("Rename", result.reason);
		return;
	}
	// The replaced entry's row, if the folder shows it, goes.
	for (int32 i = 0; i < FullListCountItems(); i++) {
		FileRow* other = static_cast<FileRow*>(FullListItemAt(i));
		if (other != row && other->Path() == result.newPath) {
			DeleteSubtree(other);
			break;
		}
	}
	if (EditedRow() == row)
		EndEdit(false);
	Renamed(row, result.newPath);
}

bool
FileList::AcceptsRowDrop(const BMessage* drag, int32 index, drop_position position)
{
	FileRow* folder = dynamic_cast<FileRow*>(static_cast<TBNListItem*>(ItemAt(index)));
	if (position != TBN_DROP_INTO || folder == NULL || !folder->IsFolder()
		|| !Tabulon::AcceptsRowDrop(drag, index, position))
		return false;
	// Not into the folder they are in already.
	void* pointer;
	for (int32 i = 0; drag->FindPointer("row", i, &pointer) == B_OK; i++) {
		if (Superitem(static_cast<TBNListItem*>(pointer)) == folder)
			return false;
	}
	return true;
}

void
FileList::RowsDropped(const BMessage* drag, int32 index, drop_position position)
{
	FileRow* folder = dynamic_cast<FileRow*>(static_cast<TBNListItem*>(ItemAt(index)));
	if (position != TBN_DROP_INTO || folder == NULL || !folder->IsFolder())
		return;
	// The rows the drag carries that are still here, without those under another
	// of them, which go with it.
	std::vector<FileRow*> dragged;
	void* pointer;
	for (int32 i = 0; drag->FindPointer("row", i, &pointer) == B_OK; i++) {
		if (HasRow(static_cast<TBNListItem*>(pointer)))
			dragged.push_back(static_cast<FileRow*>(pointer));
	}
	std::vector<FileRow*> roots;
	for (FileRow* row : dragged) {
		bool nested = false;
		for (TBNListItem* above = Superitem(row); above != NULL && !nested;
			 above = Superitem(above)) {
			for (FileRow* other : dragged)
				nested = nested || other == above;
		}
		if (!nested)
			roots.push_back(row);
	}

	BList moved;
	std::vector<std::string> newPaths;
	std::string reasons;
	for (FileRow* row : roots) {
		FileOperation result = MoveEntry(row->Path(), folder->Path());
		if (result.outcome != kFileDone) {
			reasons += (reasons.empty() ? "" : "\n") + result.reason;
			continue;
		}
		moved.AddItem(row);
		newPaths.push_back(result.newPath);
	}
	if (!reasons.empty())
		Alert("Move", reasons);
	if (moved.IsEmpty())
		return;
	if (!folder->IsRead()) {
		// The folder reads them with the rest when it is opened.
		for (int32 i = 0; i < moved.CountItems(); i++)
			DeleteSubtree(static_cast<FileRow*>(moved.ItemAt(i)));
		return;
	}
	for (int32 i = 0; i < moved.CountItems(); i++)
		Repath(static_cast<FileRow*>(moved.ItemAt(i)), newPaths[size_t(i)]);
	MoveRows(&moved, IndexOf(folder), TBN_DROP_INTO);
}
