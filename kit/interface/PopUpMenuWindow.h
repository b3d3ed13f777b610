// The window a pop-up menu opens in. It is quit by the menu when the menu closes,
// but also by whoever quits every window (the application at its end): then a menu
// still open in it closes first, so that a menu its caller keeps leaves the window
// instead of being deleted with it.
#ifndef KIT_POP_UP_MENU_WINDOW_H
#define KIT_POP_UP_MENU_WINDOW_H

#include <Window.h>

class PopUpMenuWindow : public BWindow {
public:
	PopUpMenuWindow(BRect frame, const char* name);
	virtual ~PopUpMenuWindow();
};

#endif
