// A small program of the kit alone: one window, "List example", with a list of
// three hundred text rows in a scroll view with a vertical scroll bar. A click
// selects a row, the arrow keys move the selection, the scroll bar scrolls, and
// closing the window ends the program.
//
// Test hook: when the environment variable LIST_EXAMPLE_DUMP names a path prefix,
// each time the window's queue has run empty and its pixels or its list's state
// changed, it writes
//   PREFIX.png    its own framebuffer, exactly as drawn;
//   PREFIX.state  lines "name value...": the selected row, the first row shown,
//                 a row's height and the list's and the scroll bar's frames in
//                 window coordinates, and the scroll bar's value.
// Each file is written through SafeFileWriter (a new temporary file renamed into
// place), so a reader never sees half of one and a planted link is never followed. The end-to-end test compares them with the screen.
#include <AppDefs.h>
#include <Application.h>
#include <KitTools.h>
#include <SafeFileWriter.h>
#include <ListItem.h>
#include <ListView.h>
#include <ScrollBar.h>
#include <ScrollView.h>
#include <Window.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* const kSignature = "application/x-vnd.Tabulon-ListExample";
const char* const kDumpVariable = "LIST_EXAMPLE_DUMP";

const int32 kRowCount = 300;
// The content area on the screen: 300 x 400 pixels, away from the screen's corner.
const BRect kWindowFrame(100, 100, 399, 499);

class ListWindow : public BWindow {
public:
	ListWindow(const char* dumpPrefix);
	virtual ~ListWindow();

	virtual bool QuitRequested();

protected:
	virtual void MessageLoopIdle();

private:
	void Dump();
	std::string State() const;

	BListView* fList;
	BScrollView* fScrollView;
	std::vector<BStringItem*> fRows; // the window owns its rows, not the list

	std::string fDumpPrefix; // empty: no dumps
	std::vector<uint32> fDumpedPixels;
	std::string fDumpedState;
};

ListWindow::ListWindow(const char* dumpPrefix)
	: BWindow(kWindowFrame, "List example", B_TITLED_WINDOW, 0),
	  fDumpPrefix(dumpPrefix != NULL ? dumpPrefix : "")
{
	fList = new BListView(Bounds(), "rows", B_SINGLE_SELECTION_LIST, B_FOLLOW_ALL);
	for (int32 i = 1; i <= kRowCount; i++) {
		char text[32];
		snprintf(text, sizeof(text), "Row %d", int(i));
		BStringItem* row = new BStringItem(text);
		fRows.push_back(row);
		fList->AddItem(row);
	}

	// The scroll view grows around its target by its border and bar; it is then
	// fitted to the window, which lays the list and the bar out inside it.
	fScrollView = new BScrollView("scroller", fList, B_FOLLOW_ALL, 0, false, true);
	AddChild(fScrollView);
	fScrollView->MoveTo(0, 0);
	fScrollView->ResizeTo(Bounds().Width(), Bounds().Height());
	fList->MakeFocus(true);
}

ListWindow::~ListWindow()
{
	fList->MakeEmpty();
	for (BStringItem* row : fRows)
		delete row;
}

bool
ListWindow::QuitRequested()
{
	be_app->PostMessage(B_QUIT_REQUESTED);
	return true;
}

void
ListWindow::MessageLoopIdle()
{
	BWindow::MessageLoopIdle();
	if (!fDumpPrefix.empty())
		Dump();
}

std::string
ListWindow::State() const
{
	const BRect list = fList->ConvertToWindow(fList->Bounds());
	BScrollBar* bar = fScrollView->ScrollBar(B_VERTICAL);
	const BRect barFrame = bar->ConvertToWindow(bar->Bounds());
	const int32 top = fList->IndexOf(fList->Bounds().LeftTop());
	const float rowHeight = fList->ItemFrame(0).Height() + 1;

	char state[512];
	snprintf(state, sizeof(state),
		"selected %d\ntop %d\nrow_height %g\nlist %g %g %g %g\nbar %g %g %g %g\n"
		"bar_value %g\n",
		int(fList->CurrentSelection()), int(top), rowHeight, list.left, list.top,
		list.right, list.bottom, barFrame.left, barFrame.top, barFrame.right,
		barFrame.bottom, bar->Value());
	return state;
}

void
ListWindow::Dump()
{
	if (!Lock())
		return;
	int32 width;
	int32 height;
	std::vector<uint32> pixels = kit_tools::Framebuffer(this, &width, &height);
	const std::string state = State();
	Unlock();

	if (pixels == fDumpedPixels && state == fDumpedState)
		return;
	const std::string png = fDumpPrefix + ".png";
	const std::string stateFile = fDumpPrefix + ".state";
	if (kit_tools::SavePNG(pixels, width, height, png.c_str()) != B_OK
		|| SafeFileWriter::WriteFile(stateFile.c_str(), state) != B_OK) {
		fprintf(stderr, "ListExample: cannot write %s.*\n", fDumpPrefix.c_str());
		return;
	}
	fDumpedPixels.swap(pixels);
	fDumpedState = state;
}

} // namespace

int
main()
{
	BApplication* application = new BApplication(kSignature);
	ListWindow* window = new ListWindow(getenv(kDumpVariable));
	window->Show();
	application->Run();
	delete application;
	return 0;
}
