// An item of a pop-up menu: a label, and a message sent to a target when the user
// chooses it. An item can be marked (it shows a check mark) and disabled (it shows
// grey and cannot be chosen).
#ifndef _MENU_ITEM_H
#define _MENU_ITEM_H

#include <Messenger.h>
#include <Rect.h>
#include <SupportDefs.h>

#include <string>

class BMessage;
class BPopUpMenu;
class BView;

class KIT_EXPORT BMenuItem {
public:
	// The item takes the message; NULL: choosing the item sends nothing.
	BMenuItem(const char* label, BMessage* message);
	virtual ~BMenuItem();

	const char* Label() const;
	virtual void SetLabel(const char* label);
	BMessage* Message() const;
	// Takes the message and deletes the one the item had.
	void SetMessage(BMessage* message);
	// The message's what code, 0 without a message.
	uint32 Command() const;

	virtual void SetMarked(bool marked);
	bool IsMarked() const;
	virtual void SetEnabled(bool enabled);
	virtual bool IsEnabled() const;

	// Where the message goes when the item is chosen (a handler converts to its
	// messenger). An item without a target of its own sends to its menu's target
	// (BPopUpMenu::SetTargetForItems), and without that to the window the menu was
	// opened on. B_BAD_HANDLER for a messenger that reaches nobody, such as that of
	// a handler in no looper; the target is unchanged then.
	status_t SetTarget(const BMessenger& target);
	BMessenger Target() const;

	BPopUpMenu* Menu() const;

	// The item's size in the menu, and its drawing into `frame` of the menu's
	// view; the menu calls them with its font set.
	virtual void GetContentSize(BView* menu, float* width, float* height);
	virtual void Draw(BView* menu, BRect frame, bool highlighted);

private:
	friend class BPopUpMenu;

	BMenuItem(const BMenuItem&);
	BMenuItem& operator=(const BMenuItem&);

	// The menu shows the item's change at once when it is open.
	void Changed();

	std::string fLabel;
	BMessage* fMessage;
	BMessenger fTarget;
	bool fHasTarget;
	bool fMarked;
	bool fEnabled;
	BPopUpMenu* fMenu;
};

#endif
