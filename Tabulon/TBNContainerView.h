// The scroll container of a Tabulon: it holds the header and the list.
#ifndef TBN_CONTAINER_VIEW_H
#define TBN_CONTAINER_VIEW_H

#include "BetterScrollView.h"
#include "TBNScrollBarChoice.h"

class KIT_EXPORT TBNContainerView : public BetterScrollView {
public:
	TBNContainerView(BView* target, uint32 resizingMode, uint32 flags, bool horizontal,
		bool vertical, bool cornerPiece, border_style border);
	virtual ~TBNContainerView();

	// Shows or hides each scroll bar the container has; the list and the header
	// take the room a hidden bar leaves, the other bar reaches across it, and the
	// corner piece shows only with both bars. What follows the list's frame is the
	// caller's: the list's new area, its data rectangle and its scroll position.
	void ShowScrollBars(TBNScrollBarChoice shown, BView* header);
	// The bars shown now; a bar the container lacks counts as hidden.
	TBNScrollBarChoice ShownScrollBars() const;

	// True from the moment the container's destruction begins, so that the list,
	// deleted as one of its children, leaves the container alone.
	bool isBeingDestroyed;

private:
	// Every bar is shown when the container is made.
	bool verticalHidden = false;
	bool horizontalHidden = false;
	bool cornerHidden = false;
};

#endif
