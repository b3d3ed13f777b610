// Fitting the demonstration's text columns: the widest untruncated text of every
// row of the full list, collapsed folders included, with its margin and, for the
// name, the outline indentation.
#include <Window.h>

#include <cstring>

#include "DemoList.h"
#include "DemoWindowFixture.h"

namespace {

// The demo row's texts start this far into their cell.
const float kTextMargin = 2;

class DemoFitTest : public DemoWindowTest {
protected:
	// The widest text of a column the slow way, as the fixed font measures it.
	float BruteWidest(int32 column)
	{
		TBNColumn* c = list->ColumnAt(column);
		float widest = 0;
		for (int32 i = 0; i < list->FullListCountItems(); i++) {
			DemoItem* row = static_cast<DemoItem*>(list->FullListItemAt(i));
			float width =
				strlen(row->text[column - kDemoNameColumn]) * kAdvance + kTextMargin;
			if (c->pushedByExpander)
				width += TBNListItem::OutlineShift(row->OutlineLevel());
			if (width > widest)
				widest = width;
		}
		return widest;
	}
};

TEST_F(DemoFitTest, TextColumnsFitTheirWidestTextOverTheWholeTree)
{
	for (int32 column : {kDemoNameColumn, kDemoDescriptionColumn}) {
		SCOPED_TRACE(column);
		window->Lock();
		float expected = BruteWidest(column);
		float label = list->ColumnAt(column)->LabelFitWidth();
		EXPECT_TRUE(list->FitColumn(column));
		EXPECT_EQ(expected > label ? expected : label, list->ColumnAt(column)->width);
		window->Unlock();
	}
	// Some of those rows are in collapsed folders and not shown.
	window->Lock();
	EXPECT_LT(list->CountItems(), list->FullListCountItems());
	window->Unlock();
	Settle();
	// The rows show their names in full now: no row keeps an ellipsis.
	window->Lock();
	for (int32 i = 0; i < list->CountItems(); i++) {
		DemoItem* row = static_cast<DemoItem*>(list->ItemAt(i));
		EXPECT_STREQ(row->text[0], row->truncatedText[0]);
	}
	window->Unlock();
}

TEST_F(DemoFitTest, TheIconAndExpanderColumnsKnowNoContentWidth)
{
	window->Lock();
	DemoItem* row = static_cast<DemoItem*>(list->FullListItemAt(0));
	EXPECT_EQ(0, row->ColumnContentWidth(kDemoIconColumn, list));
	EXPECT_EQ(0, row->ColumnContentWidth(0, list));
	EXPECT_EQ(strlen(row->text[1]) * kAdvance + kTextMargin,
		row->ColumnContentWidth(kDemoDescriptionColumn, list));
	window->Unlock();
}

} // namespace
