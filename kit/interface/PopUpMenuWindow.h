// The window a pop-up menu opens in. It is quit by the menu when the menu closes,
// but also by whoever quits every window (the application at its end): then a menu
// still open in it closes first, so that a menu its caller keeps leaves the window
// instead of being deleted with it.
#ifndef KIT_POP_UP_MENU_WINDOW_H
#define KIT_POP_UP_MENU_WINDOW_H

#include <Window.h>

class BPopUpMenu;

class PopUpMenuWindow : public BWindow {
public:
	PopUpMenuWindow(BRect frame, const char* name);
	virtual ~PopUpMenuWindow();

	// The wheel turned over the window goes to its menu, which scrolls.
	virtual void DispatchMessage(BMessage* message, BHandler* handler);

	// While on, the window's idle timer ticks and each tick scrolls the menu
	// (BPopUpMenu::AutoScroll): the pointer rests on one of its arrows.
	void SetAutoScroll(bool on);

protected:
	virtual void MessageLoopIdle();

private:
	BPopUpMenu* Menu() const;
};

#endif
