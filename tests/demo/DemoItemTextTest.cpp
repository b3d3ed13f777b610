// What a demo row tells of its texts, and typing into the demonstration's list: the
// whole name and description, never their truncated forms, and nothing for the
// expander and icon columns.
#include "DemoWindowFixture.h"

#include <AppDefs.h>
#include <Message.h>

#include "DemoList.h"

namespace {

class DemoItemText : public DemoWindowTest {
};

TEST_F(DemoItemText, TheRowTellsItsWholeTextsAndNothingElse)
{
	DemoItem* row = VisibleRow(".bash_history");
	ASSERT_TRUE(row != NULL);
	ASSERT_TRUE(window->Lock());
	NameColumn()->SetWidth(40);
	window->Unlock();
	Settle();

	ASSERT_TRUE(window->Lock());
	EXPECT_STRNE(".bash_history", row->truncatedText[0]);
	EXPECT_STREQ(".bash_history", row->ColumnText(kDemoNameColumn));
	EXPECT_STREQ("Previous commands typed in the shell",
		row->ColumnText(kDemoDescriptionColumn));
	EXPECT_EQ(NULL, row->ColumnText(kDemoExpanderColumn));
	EXPECT_EQ(NULL, row->ColumnText(kDemoIconColumn));
	EXPECT_EQ(NULL, row->ColumnText(kDemoDescriptionColumn + 1));
	window->Unlock();
}

TEST_F(DemoItemText, TypingInTheListSelectsARowByItsName)
{
	ASSERT_TRUE(window->Lock());
	list->MakeFocus(true);
	window->Unlock();
	kit_testing::InjectKey(window, "d");
	kit_testing::InjectKey(window, "o");
	ASSERT_TRUE(kit_testing::WaitForIdle(window));
	ASSERT_TRUE(window->Lock());
	int32 index = list->CurrentSelection();
	ASSERT_GE(index, 0);
	EXPECT_STREQ("Doggie.jpg", static_cast<DemoItem*>(list->ItemAt(index))->text[0]);
	window->Unlock();
}

}	// namespace
