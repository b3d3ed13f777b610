/*
 * Builds the browser window around one list and, when asked by the environment, mirrors what it
 * shows into two files. The constructor loads the folder, then selects the entry, then shows the
 * window, since each step needs the one before. After that the message loop drives the dumps: when
 * it falls idle, pixels and state are taken together under the window's lock and compared with the
 * pair last written. Closing also has a fixed order: the rows are deleted while the list still
 * exists, and the destructor then asks the application to quit.
 */
#include "FileBrowserWindow.h"

#include <AppDefs.h>
#include <Application.h>
#include <KitTools.h>
#include <SafeFileWriter.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "BetterScrollView.h"
#include "FileList.h"
#include "FileRow.h"
#include "NoRectangle.h"
#include "TBNColumnLabelView.h"

namespace {

const BRect kWindowFrame(40, 40, 699, 519);
const char* const kWindowTitle = "File browser";
const char* const kDumpVariable = "FILE_BROWSER_DUMP";
// The container puts its scroll bars to the right of and below the list's frame, so
// the frame leaves their room in the window.
const float kScrollBarRoom = 14.0f;

void
PutRect(std::ostringstream& out, const char* name, BRect r)
{
	out << name << ' ' << r.left << ' ' << r.top << ' ' << r.right << ' ' << r.bottom
		<< '\n';
}

// Streaming a null char pointer is undefined, so a column without text becomes an empty field and
// the tabs of the row's line still match up.
const char*
TextOf(FileRow* row, int32 column)
{
	const char* text = row->Text(column);
	return text != NULL ? text : "";
}

// The name as the row shows it, cut to its column.
const char*
ShownNameOf(FileRow* row)
{
	const char* text = row->TruncatedText(kFileNameColumn);
	return text != NULL ? text : "";
}

} // namespace

FileBrowserWindow::FileBrowserWindow(const char* path, const char* selected,
	const FileIcons& icons)
	: BWindow(kWindowFrame, kWindowTitle, B_DOCUMENT_WINDOW, 0, B_CURRENT_WORKSPACE)
{
	const char* prefix = getenv(kDumpVariable);
	if (prefix != NULL)
		dumpPrefix = prefix;

	BRect frame = Bounds();
	frame.right -= kScrollBarRoom;
	frame.bottom -= kScrollBarRoom;
	BetterScrollView* container = NULL;
	// The list hands back its scroll container through the second argument; the container is what
	// joins the window, with the list inside it.
	list = new FileList(frame, &container, icons);
	AddChild(container);
	// A folder that cannot be read is reported on stderr, but the window still opens.
	if (!list->ShowFolder(path))
		fprintf(stderr, "FileBrowser: cannot read the folder %s\n", path);
	list->SelectEntry(selected);
	list->MakeFocus(true);
	Show();
}

FileBrowserWindow::~FileBrowserWindow()
{
	// Closing the window ends the program, once the window and its rows are gone.
	// A window made without an application (in a benchmark) has nobody to tell.
	if (be_app != NULL)
		be_app->PostMessage(B_QUIT_REQUESTED);
}

void
FileBrowserWindow::Quit()
{
	// This must come before BWindow::Quit, which destroys the window together with its views, the
	// list among them.
	list->DeleteRows();
	BWindow::Quit();
}

FileList*
FileBrowserWindow::List() const
{
	return list;
}

void
FileBrowserWindow::MessageLoopIdle()
{
	BWindow::MessageLoopIdle();
	if (!dumpPrefix.empty())
		Dump();
}

std::string
FileBrowserWindow::State() const
{
	std::ostringstream out;
	BRect bounds = Bounds();
	// BRect edges are inclusive pixels, so the count is one more than the difference: the starting
	// frame, 40 to 699, is 660 wide.
	out << "window " << bounds.Width() + 1 << ' ' << bounds.Height() + 1 << '\n';
	PutRect(out, "header", list->labelView->ConvertToWindow(list->labelView->Bounds()));
	PutRect(out, "list", list->ConvertToWindow(list->Bounds()));
	out << "scroll " << list->Bounds().left << ' ' << list->Bounds().top << '\n';
	for (int32 i = 0; i < list->CountColumns(); i++) {
		TBNColumn* column = list->ColumnAt(i);
		out << "column " << i << ' ' << column->beginX << ' ' << column->endX << ' '
			<< column->Width() << ' ' << (column->IsShown() ? 1 : 0) << '\n';
	}
	// There is room for one key per column; Sorting fills both arrays and returns how many entries
	// count.
	std::vector<int32> keys(list->CountColumns());
	std::vector<TBNSortMode> modes(list->CountColumns());
	int32 keyCount = list->Sorting(keys.data(), modes.data());
	out << "sort";
	for (int32 i = 0; i < keyCount; i++)
		out << ' ' << keys[i] << ':' << static_cast<int>(modes[i]);
	out << '\n';
	out << "selected " << list->CurrentSelection() << '\n';
	out << "selection";
	// CurrentSelection(n) gives the n-th selected index, and a negative result ends the list.
	for (int32 n = 0; list->CurrentSelection(n) >= 0; n++)
		out << ' ' << list->CurrentSelection(n);
	out << '\n';
	out << "rows " << list->CountItems() << '\n';
	for (int32 i = 0; i < list->CountItems(); i++) {
		FileRow* row = static_cast<FileRow*>(list->ItemAt(i));
		BRect frame = list->ConvertToWindow(list->ItemFrame(i));
		BRect arrow = row->expanderButtonRect;
		// The marker for "no arrow" must stay unconverted, or the window offset would turn it into
		// what looks like a real position.
		if (arrow != kNoRectangle)
			arrow = list->ConvertToWindow(arrow);
		out << "row\t" << i << '\t' << row->OutlineLevel() << '\t'
			<< (row->IsExpanded() ? 1 : 0) << '\t' << (row->IsSuperItem() ? 1 : 0) << '\t'
			<< frame.top << '\t' << frame.bottom << '\t' << arrow.left << '\t'
			<< arrow.top << '\t' << arrow.right << '\t' << arrow.bottom << '\t'
			<< TextOf(row, kFileNameColumn) << '\t' << TextOf(row, kFileSizeColumn)
			<< '\t' << TextOf(row, kFileModifiedColumn) << '\t'
			<< TextOf(row, kFileKindColumn) << '\t' << ShownNameOf(row) << '\n';
	}
	return out.str();
}

void
FileBrowserWindow::Dump()
{
	// One lock spans both the pixels and the state, so the two files describe the same moment.
	// Both are copies, so comparing and writing can follow after Unlock.
	if (!Lock())
		return;
	int32 width;
	int32 height;
	std::vector<uint32> pixels = kit_tools::Framebuffer(this, &width, &height);
	std::string state = State();
	Unlock();

	if (pixels == dumpedPixels && state == dumpedState)
		return;
	std::string png = dumpPrefix + ".png";
	std::string stateFile = dumpPrefix + ".state";
	// If the picture fails, the state file is not attempted. Returning here leaves the remembered
	// pair as it was, so the next idle moment with this content tries again.
	if (kit_tools::SavePNG(pixels, width, height, png.c_str()) != B_OK
		|| SafeFileWriter::WriteFile(stateFile.c_str(), state) != B_OK) {
		fprintf(stderr, "FileBrowser: cannot write %s.*\n", dumpPrefix.c_str());
		return;
	}
	// Remembered only after both writes succeeded; swapping avoids copying a whole framebuffer.
	dumpedPixels.swap(pixels);
	dumpedState.swap(state);
}
