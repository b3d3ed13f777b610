// PopUpMenuWindow: a pop-up window whose menus close before it goes.
#include "PopUpMenuWindow.h"

#include <PopUpMenu.h>

namespace {

// The menu's window: no border, title or controls of its own.
const uint32 kPopUpWindowFlags = B_NOT_MOVABLE | B_NOT_RESIZABLE | B_NOT_CLOSABLE
	| B_NOT_ZOOMABLE | B_NOT_MINIMIZABLE;

}	// namespace

PopUpMenuWindow::PopUpMenuWindow(BRect frame, const char* name)
	:
	BWindow(frame, name, B_POP_UP_MENU_WINDOW, kPopUpWindowFlags)
{
}

PopUpMenuWindow::~PopUpMenuWindow()
{
	// Only the views still in the window are sure to exist; a menu that closed
	// earlier has left it. Closing may remove the menu: the list is walked from
	// the end.
	for (int32 i = CountChildren(); i-- > 0;) {
		BPopUpMenu* menu = dynamic_cast<BPopUpMenu*>(ChildAt(i));
		if (menu != NULL)
			menu->CloseHere();
	}
}
