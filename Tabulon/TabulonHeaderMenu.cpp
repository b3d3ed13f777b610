// Tabulon, the header's menu: opening it for the column under a press of the
// secondary button in the header, and the program's hook. The chosen items'
// messages come back to the list's MessageReceived (TabulonToolTips.cpp), which
// hands them to TBNHeaderMenu.
#include "Tabulon.h"

#include <PopUpMenu.h>

#include "TBNColumnLabelView.h"
#include "TBNHeaderGeometry.h"
#include "TBNHeaderMenu.h"

bool
Tabulon::OpenHeaderMenu(BPoint where)
{
	CheckWindowLock(__FILE__, __LINE__);
	if (labelView == NULL || labelView->Window() == NULL)
		return false;
	TBNHeaderPopUp* menu = TBNHeaderMenu::Build(this,
		TBNHeaderGeometry::ShownColumnAt(&displayOrder, where.x));
	// The menu goes when it closes, unless the hook takes it over.
	menu->SetAsyncAutoDestruct(true);
	TBNLife::Watch listAlive(life);
	TBNLife::Watch menuAlive(menu->life);
	HeaderMenuWillOpen(menu);
	// The hook may have deleted the menu it took over, deleted the list (and the
	// header with it) or taken the list out of its window: nothing opens then, and
	// a menu that is still the list's goes.
	if (!menuAlive.Holds())
		return false;
	bool ours = menu->AsyncAutoDestruct();
	if (!listAlive.Holds() || labelView == NULL || labelView->Window() == NULL
		|| menu->Open(labelView, where) != B_OK) {
		if (ours)
			delete menu;
		return false;
	}
	return true;
}

void
Tabulon::HeaderMenuWillOpen(BPopUpMenu* /*menu*/)
{
}
