#include "DemoList.h"

#include <Font.h>

#include "BetterScrollView.h"
#include "DemoItem.h"
#include "Tabulon.h"

namespace {

struct ColumnSpec {
	const char* label;
	float width;
	uint32 flags;
	float minWidth;
};

// In creation order. The expander and icon columns have no label.
const ColumnSpec kColumns[] = {
	{NULL, 20.0f, TBN_EXPANDER_COLUMN | TBN_STICK_FIRST | TBN_UNMOVABLE, 20.0f},
	{NULL, 20.0f, TBN_PASS_INDENT | TBN_JOIN_RIGHT | TBN_STICK_FIRST | TBN_FIXED_WIDTH
		| TBN_UNMOVABLE, 20.0f},
	{"Name", 108.0f, TBN_REPORT_WIDTH | TBN_CLIP_LABEL | TBN_SORTABLE, 20.0f},
	{"Description", 120.0f, TBN_REPORT_WIDTH | TBN_CLIP_LABEL | TBN_SORTABLE, 20.0f},
};

}	// namespace

Tabulon* CreateDemoList(BRect frame, BetterScrollView** container)
{
	Tabulon* list = new Tabulon(frame, container, NULL, B_FOLLOW_ALL_SIDES,
		B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE, B_SINGLE_SELECTION_LIST, true,
		true, true, false, B_NO_BORDER, be_plain_font);

	for (const ColumnSpec& entry : kColumns) {
		list->AddColumn(new TBNColumn(entry.label, entry.width, entry.flags,
			entry.minWidth));
	}
	list->SetSortFunction(DemoItem::MyCompare);
	return list;
}
