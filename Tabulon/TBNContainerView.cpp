// TBNContainerView: the scroll container of a Tabulon. Its destructor marks the
// container as being destroyed before the platform deletes its children, the list
// among them, so that the list does not delete the container a second time.
#include "TBNContainerView.h"

#include "Tabulon.h"

TBNContainerView::TBNContainerView(BView* target, uint32 resizingMode, uint32 flags,
	bool horizontal, bool vertical, bool cornerPiece, border_style border)
	: BetterScrollView(NULL, target, resizingMode, flags, horizontal, vertical,
		cornerPiece, border),
	  isBeingDestroyed(false)
{
}

TBNContainerView::~TBNContainerView()
{
	isBeingDestroyed = true;

	// The children are deleted by the base destructor, after this object has
	// stopped being a TBNContainerView; a list among them must not look at this
	// object any more then, so it is told now that its container is going.
	for (int32 i = 0; i < CountChildren(); i++) {
		Tabulon* list = dynamic_cast<Tabulon*>(ChildAt(i));
		if (list != NULL && list->container == this)
			list->container = NULL;
	}
}
