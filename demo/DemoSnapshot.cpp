/*
 * Turns the demo window into pictures and a text state, and writes them when they differ from the
 * last set written. Write holds the window's lock while it copies the pixels, collects the pop-ups
 * through Menu and ToolTip and adds their lines to those of ListState. It releases the lock before
 * comparing and saving, so the file work runs on copies. The written* members change only after
 * every save has succeeded, so after a failure the next call still compares with the last complete
 * set.
 */
#include "DemoSnapshot.h"

#include <KitTools.h>
#include <MenuItem.h>
#include <PopUpMenu.h>
#include <SafeFileWriter.h>
#include <ScrollBar.h>
#include <ToolTipWindow.h>
#include <Window.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "DemoItem.h"
#include "NoRectangle.h"
#include "TBNColumnLabelView.h"
#include "Tabulon.h"

namespace {

const char* const kDumpVariable = "TABULON_DEMO_DUMP";

void
PutRect(std::ostringstream& out, const char* name, BRect r)
{
	// The numbers are the rectangle's edges, not a size, in whatever coordinates the caller
	// converted them to.
	out << name << ' ' << r.left << ' ' << r.top << ' ' << r.right << ' ' << r.bottom
		<< '\n';
}

// The first shown window of the type, locked, or NULL.
BWindow*
LockedShownWindow(window_type type, BMessenger* messenger)
{
	std::vector<BMessenger> windows = kit_tools::ShownWindows(type);
	if (windows.empty())
		return NULL;
	*messenger = windows.front();
	// The window may have closed since it was listed; then the lock fails. From here on the lock
	// is held, and each way out must release it or pass it on.
	if (messenger->LockTarget() != B_OK)
		return NULL;
	BLooper* looper = NULL;
	messenger->Target(&looper);
	BWindow* window = dynamic_cast<BWindow*>(looper);
	// Hidden or closed since it was found: as good as not shown.
	if (window == NULL || window->IsHidden()) {
		if (looper != NULL)
			looper->Unlock();
		return NULL;
	}
	// Returned still locked: the caller must call Unlock when done.
	return window;
}

} // namespace

DemoSnapshot::PopUp
DemoSnapshot::Menu()
{
	PopUp menu;
	std::ostringstream out;
	BRect frame;
	int32 highlighted = -1;
	BMessenger messenger;
	if (BWindow* window = LockedShownWindow(B_POP_UP_MENU_WINDOW, &messenger)) {
		BPopUpMenu* view = dynamic_cast<BPopUpMenu*>(window->ChildAt(0));
		if (view != NULL && view->IsOpen()) {
			menu.shown = true;
			frame = window->Frame();
			highlighted = view->HighlightedIndex();
			menu.pixels = kit_tools::Framebuffer(window, &menu.width, &menu.height);
			for (int32 i = 0; i < view->CountItems(); i++) {
				BMenuItem* item = view->ItemAt(i);
				// Item frames are relative to the menu, so the window's corner is added: with the
				// window at 200, 100, an item at 0, 20 is written at 200, 120.
				BRect itemFrame = view->ItemFrame(i).OffsetByCopy(frame.left, frame.top);
				// The label comes last, so spaces in it do not shift the fields before it.
				out << "item " << i << ' ' << (item->IsMarked() ? 1 : 0) << ' '
					<< (item->IsEnabled() ? 1 : 0) << ' ' << itemFrame.left << ' '
					<< itemFrame.top << ' ' << itemFrame.right << ' ' << itemFrame.bottom
					<< ' ' << (item->Label()[0] != '\0' ? item->Label() : "-") << '\n';
			}
		}
		window->Unlock();
	}
	// These lines precede the items but depend on what was found under the lock, so they are put
	// together afterwards.
	std::ostringstream head;
	head << "menu_open " << (menu.shown ? 1 : 0) << '\n';
	PutRect(head, "menu", frame);
	head << "menu_highlighted " << highlighted << '\n';
	menu.state = head.str() + out.str();
	return menu;
}

DemoSnapshot::PopUp
DemoSnapshot::ToolTip()
{
	PopUp tip;
	BRect frame;
	std::string text;
	BMessenger messenger;
	if (BWindow* window = LockedShownWindow(B_TOOL_TIP_WINDOW, &messenger)) {
		tip.shown = true;
		frame = window->Frame();
		tip.pixels = kit_tools::Framebuffer(window, &tip.width, &tip.height);
		// A window of another class still counts as shown, with its frame and pixels, but its text
		// stays empty.
		if (BToolTipWindow* toolTip = dynamic_cast<BToolTipWindow*>(window))
			text = toolTip->Text();
		window->Unlock();
	}
	std::ostringstream out;
	out << "tip_shown " << (tip.shown ? 1 : 0) << '\n';
	PutRect(out, "tip", frame);
	out << "tip_text " << text << '\n';
	tip.state = out.str();
	return tip;
}

DemoSnapshot::DemoSnapshot()
{
	const char* value = getenv(kDumpVariable);
	if (value != NULL)
		prefix = value;
}

std::string
DemoSnapshot::State(BWindow* window, Tabulon* list)
{
	// Write joins the same parts itself, because it also needs the pixels that belong to these
	// very lines.
	return ListState(window, list) + Menu().state + ToolTip().state;
}

std::string
DemoSnapshot::ListState(BWindow* window, Tabulon* list)
{
	std::ostringstream out;
	BRect bounds = window->Bounds();
	// Width() is the distance between inclusive edges, one less than the pixel count: edges 50 and
	// 450 give 400, written as 401.
	out << "window " << bounds.Width() + 1 << ' ' << bounds.Height() + 1 << '\n';
	PutRect(out, "header", list->labelView->ConvertToWindow(list->labelView->Bounds()));
	PutRect(out, "list", list->ConvertToWindow(list->Bounds()));
	out << "scroll " << list->Bounds().left << ' ' << list->Bounds().top << '\n';
	out << "header_scroll " << list->labelView->Bounds().left << ' '
		<< list->labelView->Bounds().top << '\n';

	for (int32 i = 0; i < list->CountColumns(); i++) {
		TBNColumn* column = list->ColumnAt(i);
		out << "column " << i << ' ' << column->beginX << ' ' << column->endX << ' '
			<< column->Width() << ' ' << (column->IsShown() ? 1 : 0) << '\n';
	}
	// The array is the caller's to delete; when it is NULL, the line holds just its name.
	int32* order = list->DisplayOrder();
	out << "display";
	for (int32 i = 0; order != NULL && i < list->CountColumns(); i++)
		out << ' ' << order[i];
	out << '\n';
	delete[] order;

	std::vector<int32> keys(list->CountColumns());
	std::vector<TBNSortMode> modes(list->CountColumns());
	int32 keyCount = list->Sorting(keys.data(), modes.data());
	out << "sort";
	for (int32 i = 0; i < keyCount; i++)
		out << ' ' << keys[i] << ':' << static_cast<int>(modes[i]);
	out << '\n';

	const struct {
		orientation direction;
		const char* name;
		const char* frameName;
	} bars[] = {{B_HORIZONTAL, "hbar", "hbar_frame"}, {B_VERTICAL, "vbar", "vbar_frame"}};
	for (const auto& b : bars) {
		BScrollBar* bar = list->ScrollBar(b.direction);
		// A missing bar leaves out both of its lines, so a reader must look lines up by name, not
		// by position.
		if (bar == NULL)
			continue;
		float min, max;
		bar->GetRange(&min, &max);
		out << b.name << ' ' << bar->Value() << ' ' << min << ' ' << max << '\n';
		PutRect(out, b.frameName, bar->ConvertToWindow(bar->Bounds()));
	}

	out << "selected " << list->CurrentSelection() << '\n';
	out << "rows " << list->CountItems() << '\n';
	// Rows inside a collapsed item are not counted, so indexes shift as items open and close. The
	// demo tree starts with 11 of its 16 rows here.
	for (int32 i = 0; i < list->CountItems(); i++) {
		// The cast is unchecked: every row in the list must be a DemoItem.
		DemoItem* row = static_cast<DemoItem*>(list->ItemAt(i));
		BRect frame = list->ConvertToWindow(list->ItemFrame(i));
		BRect arrow = row->expanderButtonRect;
		// The marker for "no arrow" is written unconverted; shifted to window coordinates, it
		// could no longer be recognised.
		if (arrow != kNoRectangle)
			arrow = list->ConvertToWindow(arrow);
		out << "row " << i << ' ' << row->OutlineLevel() << ' '
			<< (row->IsExpanded() ? 1 : 0) << ' ' << frame.top << ' ' << frame.bottom
			<< ' ' << arrow.left << ' ' << arrow.top << ' ' << arrow.right << ' '
			<< arrow.bottom << ' ' << row->text[0] << ' ' << row->truncatedText[0]
			<< '\n';
	}
	return out.str();
}

void
DemoSnapshot::Write(BWindow* window, Tabulon* list)
{
	if (prefix.empty() || !window->Lock())
		return;
	int32 width, height;
	std::vector<uint32> pixels = kit_tools::Framebuffer(window, &width, &height);
	// The pop-ups are locked under the window's lock, in the order the list takes
	// them itself when it shows and hides its tool tip.
	PopUp menu = Menu();
	PopUp tip = ToolTip();
	std::string state = ListState(window, list) + menu.state + tip.state;
	window->Unlock();

	// Sizes need no comparison of their own: a plain 400 by 300 picture equals a 300 by 400 one
	// pixel for pixel, but the "window" line differs.
	if (pixels == writtenPixels && menu.pixels == writtenMenuPixels
		&& tip.pixels == writtenTipPixels && state == writtenState) {
		return;
	}
	std::string png = prefix + ".png";
	std::string menuPNG = prefix + ".menu.png";
	std::string tipPNG = prefix + ".tip.png";
	std::string stateFile = prefix + ".state";
	// The state goes last: a reader that sees it finds the pictures it names.
	if (kit_tools::SavePNG(pixels, width, height, png.c_str()) != B_OK
		|| (menu.shown
			&& kit_tools::SavePNG(menu.pixels, menu.width, menu.height, menuPNG.c_str())
				!= B_OK)
		|| (tip.shown
			&& kit_tools::SavePNG(tip.pixels, tip.width, tip.height, tipPNG.c_str())
				!= B_OK)
		|| SafeFileWriter::WriteFile(stateFile.c_str(), state) != B_OK) {
		// The chain stops at the first failure, so a failed picture also keeps the new state from
		// being written.
		fprintf(stderr, "StringTruncationDemo: cannot write %s.*\n", prefix.c_str());
		return;
	}
	writtenPixels.swap(pixels);
	writtenMenuPixels.swap(menu.pixels);
	writtenTipPixels.swap(tip.pixels);
	writtenState.swap(state);
}
