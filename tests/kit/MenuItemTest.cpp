// A menu item's label and message after it was made, and the menu's marked item:
// the calls a program uses to keep a menu in step with its state.
#include <Message.h>
#include <MenuItem.h>
#include <PopUpMenu.h>

#include <gtest/gtest.h>

namespace {

TEST(MenuItemTest, LabelAndMessageCanBeChanged)
{
	BMenuItem item("First", new BMessage('FRST'));
	EXPECT_EQ((uint32)'FRST', item.Command());

	item.SetLabel("Second");
	EXPECT_STREQ("Second", item.Label());
	item.SetLabel(NULL);
	EXPECT_STREQ("", item.Label());

	// The item takes the new message and deletes the old one (the leak checker
	// sees it otherwise); giving it its own message again keeps it.
	BMessage* second = new BMessage('SCND');
	item.SetMessage(second);
	EXPECT_EQ(second, item.Message());
	EXPECT_EQ((uint32)'SCND', item.Command());
	item.SetMessage(second);
	EXPECT_EQ(second, item.Message());
	item.SetMessage(NULL);
	EXPECT_EQ(NULL, item.Message());
	EXPECT_EQ(0u, item.Command());
}

TEST(MenuItemTest, TheMenuFindsItsFirstMarkedItem)
{
	BPopUpMenu menu("menu");
	BMenuItem* name = new BMenuItem("Name", new BMessage('NAME'));
	BMenuItem* size = new BMenuItem("Size", new BMessage('SIZE'));
	BMenuItem* kind = new BMenuItem("Kind", new BMessage('KIND'));
	ASSERT_TRUE(menu.AddItem(name));
	ASSERT_TRUE(menu.AddItem(size));
	ASSERT_TRUE(menu.AddItem(kind));
	EXPECT_EQ(NULL, menu.FindMarked());

	kind->SetMarked(true);
	EXPECT_EQ(kind, menu.FindMarked());
	size->SetMarked(true);
	EXPECT_EQ(size, menu.FindMarked());
	size->SetMarked(false);
	kind->SetMarked(false);
	EXPECT_EQ(NULL, menu.FindMarked());
}

} // namespace
