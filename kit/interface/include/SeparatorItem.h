// A line between groups of a menu's items: it can be neither highlighted nor
// chosen, and the keys skip it.
#ifndef _SEPARATOR_ITEM_H
#define _SEPARATOR_ITEM_H

#include <MenuItem.h>

class KIT_EXPORT BSeparatorItem : public BMenuItem {
public:
	BSeparatorItem();
	virtual ~BSeparatorItem();

	// A separator stays disabled.
	virtual void SetEnabled(bool enabled);
	virtual bool IsEnabled() const;

	virtual void GetContentSize(BView* menu, float* width, float* height);
	virtual void Draw(BView* menu, BRect frame, bool highlighted);
};

#endif
