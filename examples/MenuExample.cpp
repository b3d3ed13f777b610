// A small program of the kit alone: one window, "Menu example", that says which
// column is chosen. A press anywhere in it opens a pop-up menu at the pointer with
// the columns Name, Size, Kind (disabled) and Date; the chosen one is marked and
// named in the window. The key T shows a tool tip with the chosen column below the
// text, and hides it again; the key P shows it beside the pointer, as a list's tip
// stands, wholly on the screen. Moving the window hides it too. Closing the window
// ends the program.
//
// Test hook: when the environment variable MENU_EXAMPLE_DUMP names a path prefix,
// whenever the window's queue has run empty (and at least every tenth of a second)
// and something changed, it writes
//   PREFIX.png       its own framebuffer, exactly as drawn;
//   PREFIX.menu.png  the menu's framebuffer while the menu is open;
//   PREFIX.tip.png   the tool tip's framebuffer while it is shown;
//   PREFIX.state     lines "name value...": the chosen column, whether the menu is
//                    open, its frame on the screen, the highlighted item, whether
//                    the tool tip is shown and its frame on the screen and, for
//                    each item of the open menu, "item INDEX LABEL" and its frame
//                    on the screen (a separator's label is "-").
// Each file is written through SafeFileWriter (a new temporary file renamed into
// place), so a reader never sees half of one. The end-to-end test compares them
// with the screen.
#include <AppDefs.h>
#include <Application.h>
#include <KitTools.h>
#include <MenuItem.h>
#include <Message.h>
#include <PopUpMenu.h>
#include <SafeFileWriter.h>
#include <ToolTipWindow.h>
#include <View.h>
#include <Window.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace {

const char* const kSignature = "application/x-vnd.Tabulon-MenuExample";
const char* const kDumpVariable = "MENU_EXAMPLE_DUMP";

// The content area on the screen: 300 x 200 pixels, away from the screen's corner.
const BRect kWindowFrame(100, 100, 399, 299);
// How often the dumps look for a change the window's own messages do not show:
// the menu draws in its own window.
const bigtime_t kDumpInterval = 100000;
// Where the window's text stands, and the tool tip's left-top below it.
const BPoint kTextBaseline(10, 20);
const BPoint kToolTipPlace(10, 30);
// The key that shows and hides the tool tip below the text, and the one that
// shows and hides it beside the pointer, as a list's tips stand.
const char kToolTipKey = 't';
const char kPointerToolTipKey = 'p';

// The item's message says which column it chooses.
const uint32 kMsgChoose = 'Chos';

const char* const kColumns[] = {"Name", "Size", "Kind", "Date"};
const int32 kDisabledColumn = 2;
// The separator stands before this column.
const int32 kSeparatorBefore = 2;

// The menu, which keeps a messenger to the pop-up window it is in, so that the
// dumps can lock that window safely from the example's own.
class ExampleMenu : public BPopUpMenu {
public:
	ExampleMenu()
		: BPopUpMenu("columns")
	{
	}

	virtual void AttachedToWindow()
	{
		BPopUpMenu::AttachedToWindow();
		std::lock_guard<std::mutex> guard(fLock);
		fWindow = BMessenger(Window());
	}

	virtual void DetachedFromWindow()
	{
		std::lock_guard<std::mutex> guard(fLock);
		fWindow = BMessenger();
	}

	BMessenger PopUpWindow()
	{
		std::lock_guard<std::mutex> guard(fLock);
		return fWindow;
	}

private:
	std::mutex fLock;
	BMessenger fWindow;
};

class MenuView : public BView {
public:
	MenuView(BRect frame, ExampleMenu* menu);

	virtual ~MenuView();

	virtual void Draw(BRect updateRect);
	virtual void MouseDown(BPoint where);
	virtual void KeyDown(const char* bytes, int32 numBytes);

	// The tool tip locked, or NULL when there is none (yet, or any more: the
	// application quits every window at its end).
	BToolTipWindow* LockedToolTip();

	std::string chosen;
	// Made on first use, reached through the messenger.
	BMessenger toolTip;

private:
	ExampleMenu* fMenu;
};

MenuView::MenuView(BRect frame, ExampleMenu* menu)
	: BView(frame, "menu view", B_FOLLOW_ALL, B_WILL_DRAW),
	  chosen("none"),
	  fMenu(menu)
{
	SetViewColor(216, 216, 216);
}

MenuView::~MenuView()
{
	if (BToolTipWindow* tip = LockedToolTip())
		tip->Quit();
}

BToolTipWindow*
MenuView::LockedToolTip()
{
	if (toolTip.LockTarget() != B_OK)
		return NULL;
	BLooper* looper = NULL;
	toolTip.Target(&looper);
	return static_cast<BToolTipWindow*>(looper);
}

void
MenuView::Draw(BRect)
{
	SetHighColor(0, 0, 0);
	SetLowColor(ViewColor());
	DrawString(("Chosen: " + chosen).c_str(), kTextBaseline);
}

void
MenuView::MouseDown(BPoint where)
{
	fMenu->Open(this, where);
}

void
MenuView::KeyDown(const char* bytes, int32 numBytes)
{
	const bool besidePointer = numBytes == 1 && bytes[0] == kPointerToolTipKey;
	if (numBytes != 1 || (bytes[0] != kToolTipKey && !besidePointer)) {
		BView::KeyDown(bytes, numBytes);
		return;
	}
	if (!toolTip.IsValid()) {
		BToolTipWindow* tip = new BToolTipWindow();
		// The tip stands by the text it belongs to: the kit hides it when the
		// window moves.
		tip->SetOwner(Window());
		toolTip = BMessenger(tip);
	}
	BToolTipWindow* tip = LockedToolTip();
	if (tip == NULL)
		return;
	if (!tip->IsHidden())
		tip->Hide();
	else {
		tip->SetText(("The column: " + chosen).c_str());
		if (besidePointer) {
			BPoint pointer;
			uint32 buttons;
			GetMouse(&pointer, &buttons, false);
			tip->ShowNear(ConvertToScreen(pointer));
		} else {
			tip->ShowAt(Window()->ConvertToScreen(kToolTipPlace));
		}
	}
	tip->Unlock();
}

class MenuWindow : public BWindow {
public:
	MenuWindow(const char* dumpPrefix);
	virtual ~MenuWindow();

	virtual bool QuitRequested();
	virtual void MessageReceived(BMessage* message);

protected:
	virtual void MessageLoopIdle();

private:
	void Dump();

	ExampleMenu* fMenu;
	MenuView* fView;

	std::string fDumpPrefix; // empty: no dumps
	std::vector<uint32> fDumpedPixels;
	std::vector<uint32> fDumpedMenuPixels;
	std::vector<uint32> fDumpedTipPixels;
	std::string fDumpedState;
};

MenuWindow::MenuWindow(const char* dumpPrefix)
	: BWindow(kWindowFrame, "Menu example", B_TITLED_WINDOW, B_NOT_RESIZABLE),
	  fMenu(new ExampleMenu()),
	  fDumpPrefix(dumpPrefix != NULL ? dumpPrefix : "")
{
	for (int32 i = 0; i < int32(sizeof(kColumns) / sizeof(kColumns[0])); i++) {
		if (i == kSeparatorBefore)
			fMenu->AddSeparatorItem();
		BMessage* message = new BMessage(kMsgChoose);
		message->AddString("column", kColumns[i]);
		BMenuItem* item = new BMenuItem(kColumns[i], message);
		item->SetEnabled(i != kDisabledColumn);
		fMenu->AddItem(item);
	}
	fView = new MenuView(Bounds(), fMenu);
	AddChild(fView);
	fView->MakeFocus(true);
	if (!fDumpPrefix.empty())
		SetIdleTimeout(kDumpInterval);
}

MenuWindow::~MenuWindow()
{
	delete fMenu;
}

bool
MenuWindow::QuitRequested()
{
	be_app->PostMessage(B_QUIT_REQUESTED);
	return true;
}

void
MenuWindow::MessageReceived(BMessage* message)
{
	const char* column = NULL;
	if (message->what != kMsgChoose || message->FindString("column", &column) != B_OK) {
		BWindow::MessageReceived(message);
		return;
	}
	fView->chosen = column;
	fView->Invalidate();
	// The menu is closed now: its items may change.
	for (int32 i = 0; i < fMenu->CountItems(); i++)
		fMenu->ItemAt(i)->SetMarked(fView->chosen == fMenu->ItemAt(i)->Label());
}

void
MenuWindow::MessageLoopIdle()
{
	BWindow::MessageLoopIdle();
	if (!fDumpPrefix.empty())
		Dump();
}

void
MenuWindow::Dump()
{
	if (!Lock())
		return;
	int32 width, height;
	std::vector<uint32> pixels = kit_tools::Framebuffer(this, &width, &height);
	const std::string chosen = fView->chosen;
	std::vector<uint32> tipPixels;
	int32 tipWidth = 0, tipHeight = 0;
	bool tipShown = false;
	BRect tipFrame;
	if (BToolTipWindow* tip = fView->LockedToolTip()) {
		tipShown = !tip->IsHidden();
		tipFrame = tip->Frame();
		if (tipShown)
			tipPixels = kit_tools::Framebuffer(tip, &tipWidth, &tipHeight);
		tip->Unlock();
	}
	Unlock();

	// The menu's window, locked through its messenger: it may be closing.
	std::vector<uint32> menuPixels;
	int32 menuWidth = 0, menuHeight = 0;
	bool open = false;
	BRect frame;
	int32 highlighted = -1;
	std::string items;
	BMessenger popUp = fMenu->PopUpWindow();
	if (popUp.LockTarget() == B_OK) {
		BLooper* looper = NULL;
		popUp.Target(&looper);
		BWindow* window = dynamic_cast<BWindow*>(looper);
		if (window != NULL && fMenu->IsOpen()) {
			open = true;
			frame = window->Frame();
			highlighted = fMenu->HighlightedIndex();
			menuPixels = kit_tools::Framebuffer(window, &menuWidth, &menuHeight);
			for (int32 i = 0; i < fMenu->CountItems(); i++) {
				const BRect item =
					fMenu->ItemFrame(i).OffsetByCopy(frame.left, frame.top);
				char line[128];
				snprintf(line, sizeof(line), "item %d %s %g %g %g %g\n", int(i),
					fMenu->ItemAt(i)->Label()[0] != '\0' ? fMenu->ItemAt(i)->Label()
														 : "-",
					item.left, item.top, item.right, item.bottom);
				items += line;
			}
		}
		if (looper != NULL)
			looper->Unlock();
	}

	char state[512];
	snprintf(state, sizeof(state),
		"chosen %s\nmenu_open %d\nmenu %g %g %g %g\n"
		"highlighted %d\ntip_shown %d\ntip %g %g %g %g\n",
		chosen.c_str(), open ? 1 : 0, frame.left, frame.top, frame.right, frame.bottom,
		int(highlighted), tipShown ? 1 : 0, tipFrame.left, tipFrame.top, tipFrame.right,
		tipFrame.bottom);
	const std::string fullState = state + items;
	if (pixels == fDumpedPixels && menuPixels == fDumpedMenuPixels
		&& tipPixels == fDumpedTipPixels && fullState == fDumpedState)
		return;
	const std::string png = fDumpPrefix + ".png";
	const std::string menuPNG = fDumpPrefix + ".menu.png";
	const std::string tipPNG = fDumpPrefix + ".tip.png";
	const std::string stateFile = fDumpPrefix + ".state";
	if (kit_tools::SavePNG(pixels, width, height, png.c_str()) != B_OK
		|| (open
			&& kit_tools::SavePNG(menuPixels, menuWidth, menuHeight, menuPNG.c_str())
				!= B_OK)
		|| (tipShown
			&& kit_tools::SavePNG(tipPixels, tipWidth, tipHeight, tipPNG.c_str()) != B_OK)
		|| SafeFileWriter::WriteFile(stateFile.c_str(), fullState) != B_OK) {
		fprintf(stderr, "MenuExample: cannot write %s.*\n", fDumpPrefix.c_str());
		return;
	}
	fDumpedPixels.swap(pixels);
	fDumpedMenuPixels.swap(menuPixels);
	fDumpedTipPixels.swap(tipPixels);
	fDumpedState = fullState;
}

} // namespace

int
main()
{
	BApplication* application = new BApplication(kSignature);
	MenuWindow* window = new MenuWindow(getenv(kDumpVariable));
	window->Show();
	application->Run();
	delete application;
	return 0;
}
