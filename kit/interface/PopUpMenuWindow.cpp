// PopUpMenuWindow: a pop-up window whose menus close before it goes.
#include "PopUpMenuWindow.h"

#include <AppDefs.h>
#include <Message.h>
#include <PopUpMenu.h>

namespace {

// The menu's window: no border, title or controls of its own.
const uint32 kPopUpWindowFlags =
	B_NOT_MOVABLE | B_NOT_RESIZABLE | B_NOT_CLOSABLE | B_NOT_ZOOMABLE | B_NOT_MINIMIZABLE;

// How often a menu scrolls a step while the pointer rests on one of its arrows.
const bigtime_t kAutoScrollInterval = 60000;

} // namespace

PopUpMenuWindow::PopUpMenuWindow(BRect frame, const char* name)
	: BWindow(frame, name, B_POP_UP_MENU_WINDOW, kPopUpWindowFlags)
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

BPopUpMenu*
PopUpMenuWindow::Menu() const
{
	for (int32 i = 0; i < CountChildren(); i++) {
		if (BPopUpMenu* menu = dynamic_cast<BPopUpMenu*>(ChildAt(i)))
			return menu;
	}
	return NULL;
}

void
PopUpMenuWindow::DispatchMessage(BMessage* message, BHandler* handler)
{
	BPopUpMenu* menu =
		message != NULL && message->what == B_MOUSE_WHEEL_CHANGED ? Menu() : NULL;
	if (menu != NULL) {
		menu->MessageReceived(message);
		UpdateIfNeeded();
		return;
	}
	BWindow::DispatchMessage(message, handler);
}

void
PopUpMenuWindow::SetAutoScroll(bool on)
{
	SetIdleTimeout(on ? kAutoScrollInterval : B_INFINITE_TIMEOUT);
}

void
PopUpMenuWindow::MessageLoopIdle()
{
	if (BPopUpMenu* menu = Menu()) {
		menu->AutoScroll();
		UpdateIfNeeded();
	}
	BWindow::MessageLoopIdle();
}
