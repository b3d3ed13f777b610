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

// A row made in one block keeps its texts right after itself, each in a buffer of
// its own as above; texts too long for one block go to a block of their own, with
// the same results. Deleting either kind gives back what it took.
TEST(DemoItemBuffers, ARowInOneBlockKeepsItsTextsAfterItself)
{
	struct TextCase {
		const char* name;
		std::string text;
		bool inBlock;
	};
	const TextCase kCases[] = {
		{"short texts", "naïve_mail.cpp", true},
		{"empty texts", "", true},
		{"texts past a block", std::string(2000, 'x'), false},
	};
	for (const TextCase& c : kCases) {
		SCOPED_TRACE(c.name);
		const char* text = c.text.c_str();
		DemoItem* row = DemoItem::Create(1, true, false, NULL, text, text);
		ASSERT_TRUE(row != NULL);
		const char* rowEnd = reinterpret_cast<const char*>(row) + sizeof(DemoItem);
		EXPECT_EQ(c.inBlock, row->text[0] == rowEnd);
		EXPECT_EQ(1u, row->OutlineLevel());
		EXPECT_TRUE(row->IsSuperItem());
		EXPECT_STREQ(text, row->ColumnText(kDemoNameColumn));
		EXPECT_STREQ(text, row->ColumnText(kDemoDescriptionColumn));
		std::string full(c.text.size() + 2, 'n');
		strcpy(row->truncatedText[0], full.c_str());
		strcpy(row->truncatedText[1], full.c_str());
		EXPECT_STREQ(text, row->text[0]);
		EXPECT_STREQ(text, row->text[1]);
		EXPECT_STREQ(full.c_str(), row->truncatedText[0]);
		delete row;
	}
}

} // namespace
