// What a demo row tells of its texts, and typing into the demonstration's list: the
// whole name and description, never their truncated forms, and nothing for the
// expander and icon columns.
#include "DemoWindowFixture.h"

#include <AppDefs.h>
#include <Message.h>

#include "DemoList.h"

#include <string>

namespace {

class DemoItemText : public DemoWindowTest { };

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

// Each truncated text has the room of its full text and three more bytes, its own:
// filling every buffer to its last byte leaves the others as they were.
TEST(DemoItemBuffers, EachTextHasABufferOfItsOwn)
{
	const char* const kNames[] = {"", "a", "naïve_mail.cpp"};
	const char* const kDescriptions[] = {"", "Previous commands typed in the shell"};
	for (const char* name : kNames) {
		for (const char* description : kDescriptions) {
			DemoItem row(0, false, false, NULL, name, description);
			EXPECT_STREQ(name, row.truncatedText[0]);
			EXPECT_STREQ(description, row.truncatedText[1]);
			std::string fullName(strlen(name) + 2, 'n');
			std::string fullDescription(strlen(description) + 2, 'd');
			strcpy(row.truncatedText[0], fullName.c_str());
			strcpy(row.truncatedText[1], fullDescription.c_str());
			EXPECT_STREQ(name, row.text[0]);
			EXPECT_STREQ(description, row.text[1]);
			EXPECT_STREQ(fullName.c_str(), row.truncatedText[0]);
			EXPECT_STREQ(fullDescription.c_str(), row.truncatedText[1]);
		}
	}
}

} // namespace
