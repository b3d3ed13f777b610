// TBNContainerView: the scroll container of a Tabulon. Its destructor marks the
// container as being destroyed before the platform deletes its children, the list
// among them, so that the list does not delete the container a second time.
//
// The bars are shown and hidden by the sizes they take: the vertical bar spans
// the header and the rows, the horizontal one lies under the rows. Hiding a bar
// grows what lies beside it by the bar's thickness and showing it shrinks them
// back, so the views keep following the container's edges as they were made to,
// and with every bar shown the layout is exactly the one the container was made
// with.
#include "TBNContainerView.h"

#include <ScrollBar.h>

#include "ScrollViewCorner.h"
#include "Tabulon.h"

namespace {

void
SetHidden(BView* view, bool hidden)
{
	if (hidden)
		view->Hide();
	else
		view->Show();
}

} // namespace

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

void
TBNContainerView::ShowScrollBars(TBNScrollBarChoice shown, BView* header)
{
	// The list is resized once, by what both bars give or take, so that it is
	// invalidated once.
	float listWidth = 0;
	float listHeight = 0;
	if (vScrollBar != NULL && shown.vertical == verticalHidden) {
		float width = vScrollBar->Frame().Width() + 1;
		listWidth = shown.vertical ? -width : width;
		if (header != NULL)
			header->ResizeBy(listWidth, 0);
		if (hScrollBar != NULL)
			hScrollBar->ResizeBy(listWidth, 0);
		verticalHidden = !shown.vertical;
		SetHidden(vScrollBar, verticalHidden);
	}
	if (hScrollBar != NULL && shown.horizontal == horizontalHidden) {
		float height = hScrollBar->Frame().Height() + 1;
		listHeight = shown.horizontal ? -height : height;
		if (vScrollBar != NULL)
			vScrollBar->ResizeBy(0, listHeight);
		horizontalHidden = !shown.horizontal;
		SetHidden(hScrollBar, horizontalHidden);
	}
	if (target != NULL && (listWidth != 0 || listHeight != 0))
		target->ResizeBy(listWidth, listHeight);
	bool cornerWanted = !verticalHidden && !horizontalHidden;
	if (cornerView != NULL && cornerHidden == cornerWanted) {
		cornerHidden = !cornerWanted;
		SetHidden(cornerView, cornerHidden);
	}
}

TBNScrollBarChoice
TBNContainerView::ShownScrollBars() const
{
	return TBNScrollBarChoice {
		hScrollBar != NULL && !horizontalHidden, vScrollBar != NULL && !verticalHidden};
}
