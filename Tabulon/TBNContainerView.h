// The scroll container of a Tabulon: it holds the header and the list.
#ifndef TBN_CONTAINER_VIEW_H
#define TBN_CONTAINER_VIEW_H

#include "BetterScrollView.h"

class KIT_EXPORT TBNContainerView : public BetterScrollView {
public:
	TBNContainerView(BView* target, uint32 resizingMode, uint32 flags, bool horizontal,
		bool vertical, bool cornerPiece, border_style border);
	virtual ~TBNContainerView();

	// True from the moment the container's destruction begins, so that the list,
	// deleted as one of its children, leaves the container alone.
	bool isBeingDestroyed;
};

#endif
