// TBNChooseScrollBars: the rule is stated at its header.
#include "TBNScrollBarChoice.h"

TBNScrollBarChoice
TBNChooseScrollBars(const TBNScrollBarQuestion& q)
{
	// First the rows against the full height; the columns then against the width
	// the vertical bar leaves. Only a horizontal bar can still change the vertical
	// one, and when it does, the horizontal bar is already shown: the choice
	// cannot change again.
	bool vertical = q.hasVertical && q.contentHeight > q.areaHeight;
	float width = vertical ? q.areaWidth - q.verticalBarWidth : q.areaWidth;
	bool horizontal = q.hasHorizontal && q.contentWidth > width;
	if (horizontal && !vertical)
		vertical = q.hasVertical && q.contentHeight > q.areaHeight - q.horizontalBarHeight;
	return TBNScrollBarChoice {horizontal, vertical};
}
