/*
 * Builds the demonstration's list from a constant table, one column for each entry, and gives it
 * the row class's comparison to sort by.
 */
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
	// The name the column keeps in the saved header state.
	const char* identifier;
};

// In creation order. The expander and icon columns have no label.
const ColumnSpec kColumns[] = {
	{NULL, 20.0f, TBN_EXPANDER_COLUMN | TBN_STICK_FIRST | TBN_UNMOVABLE, 20.0f,
		"expander"},
	{NULL, 20.0f,
		TBN_PASS_INDENT | TBN_JOIN_RIGHT | TBN_STICK_FIRST | TBN_FIXED_WIDTH
			| TBN_UNMOVABLE,
		20.0f, "icon"},
	{"Name", 108.0f, TBN_REPORT_WIDTH | TBN_CLIP_LABEL | TBN_SORTABLE, 20.0f, "name"},
	{"Description", 120.0f, TBN_REPORT_WIDTH | TBN_CLIP_LABEL | TBN_SORTABLE, 20.0f,
		"description"},
};

} // namespace

Tabulon*
CreateDemoList(BRect frame, BetterScrollView** container)
{
	// DemoItem::ColumnContentWidth also measures with be_plain_font, so another font here needs
	// the same change there.
	Tabulon* list = new Tabulon(frame, container, NULL, B_FOLLOW_ALL_SIDES,
		B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE, B_SINGLE_SELECTION_LIST, true, true,
		true, false, B_NO_BORDER, be_plain_font);

	// DemoItem picks its text by column index, 2 for the name and 3 for the description, so the
	// table's order must keep them there.
	for (const ColumnSpec& entry : kColumns) {
		TBNColumn* column =
			new TBNColumn(entry.label, entry.width, entry.flags, entry.minWidth);
		column->SetIdentifier(entry.identifier);
		list->AddColumn(column);
	}
	// DemoItem::SortPrefix answers for this function alone and returns false for another.
	list->SetSortFunction(DemoItem::MyCompare);
	return list;
}
