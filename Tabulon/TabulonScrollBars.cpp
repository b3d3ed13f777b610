// Tabulon: the scroll bars shown only when there is something to scroll
// (TBN_AUTO_SCROLL_BARS), a step of the layout pass before the stretch of the last
// column, so that the header, the stretched column, the scroll range and the
// scroll position all follow the bars in the same pass.
#include "Tabulon.h"

#include <ScrollBar.h>

#include "TBNColumnLabelView.h"
#include "TBNContainerView.h"
#include "TBNEditSession.h"

TBNScrollBarChoice
Tabulon::WantedScrollBars(float contentWidth, float contentHeight)
{
	BScrollBar* vertical = container->vScrollBar;
	BScrollBar* horizontal = container->hScrollBar;
	if ((listFlags & TBN_AUTO_SCROLL_BARS) == 0)
		return TBNScrollBarChoice {horizontal != NULL, vertical != NULL};
	TBNScrollBarChoice shown = container->ShownScrollBars();
	BRect bounds = Bounds();
	TBNScrollBarQuestion question;
	question.contentWidth = contentWidth;
	question.contentHeight = contentHeight;
	question.verticalBarWidth = vertical != NULL ? vertical->Frame().Width() + 1 : 0;
	question.horizontalBarHeight =
		horizontal != NULL ? horizontal->Frame().Height() + 1 : 0;
	question.areaWidth = bounds.Width() + (shown.vertical ? question.verticalBarWidth : 0);
	question.areaHeight =
		bounds.Height() + (shown.horizontal ? question.horizontalBarHeight : 0);
	question.hasHorizontal = horizontal != NULL;
	question.hasVertical = vertical != NULL;
	return TBNChooseScrollBars(question);
}

bool
Tabulon::FitScrollBars(float contentWidth, float contentHeight)
{
	TBNScrollBarChoice shown = container->ShownScrollBars();
	TBNScrollBarChoice wanted = WantedScrollBars(contentWidth, contentHeight);
	if (wanted == shown)
		return false;

	// The list's frame changes as part of this pass: the platform's FrameResized,
	// which a program may override, would come in the middle of it. What the
	// list itself does on a resize is done here instead.
	uint32 flags = Flags();
	SetFlags(flags & ~B_FRAME_EVENTS);
	container->ShowScrollBars(wanted, labelView);
	SetFlags(flags);
	if (editSession != NULL)
		editSession->CellMoved();
	BRect bounds = Bounds();
	BListView::FrameResized(bounds.Width(), bounds.Height());
	return true;
}

void
Tabulon::RowsExtentChanged()
{
	if (layingOut || (listFlags & TBN_AUTO_SCROLL_BARS) == 0 || container == NULL)
		return;
	// The kit's own sum of the rows, kept as they come and go, answers at no cost
	// per row; the pass, which sums the rows anew, runs only when the bars change.
	// Rows added one by one so cost no pass over all of them each.
	double extent = RowsExtent();
	float height = CountItems() > 0 ? (float)(extent - 1) : 0;
	if (WantedScrollBars(columnsRight, height) == container->ShownScrollBars())
		return;
	LayOutColumns(false);
}
