// Tabulon, the pointer over the rows and the messages that come back to the list:
// the pointer's moves go to the tool tips (TBNToolTips), and the list's own
// messages (the header menu's items, the tool tips' pulses) are carried out here.
#include "Tabulon.h"

#include <Message.h>
#include <View.h>

#include "TBNEditSession.h"
#include "TBNHeaderMenu.h"
#include "TBNLife.h"
#include "TBNRowDrag.h"
#include "TBNToolTips.h"

void
Tabulon::MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage)
{
	if (toolTips != NULL)
		toolTips->PointerMoved(this, where,
			transit != B_EXITED_VIEW && transit != B_OUTSIDE_VIEW);
	if (rowDrag != NULL || dragMessage != NULL) {
		// A drag it starts, or one over it, asks AcceptsRowDrop, which may
		// delete the list.
		TBNLife::Watch alive(life);
		RowDrag()->MouseMoved(where, transit, dragMessage);
		if (!alive.Holds())
			return;
	}
	BListView::MouseMoved(where, transit, dragMessage);
}

void
Tabulon::MessageReceived(BMessage* message)
{
	if (TBNHeaderMenu::Perform(this, message))
		return;
	if (toolTips != NULL && toolTips->HandleMessage(message))
		return;
	if (editSession != NULL && editSession->HandleMessage(message))
		return;
	if ((rowDrag != NULL || message->WasDropped()) && RowDrag()->HandleMessage(message))
		return;
	BListView::MessageReceived(message);
}
