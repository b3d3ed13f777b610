#include "DemoWindowFixture.h"

#include <Window.h>

#include <cstdlib>
#include <cstring>

#include "DemoList.h"
#include "Icons.h"

void
DemoWindowTest::SetUp()
{
	kit_testing::InstallFixedPlainFont(kAscent, kDescent, 0.0f, kAdvance);
	CreateDemoIcons();
	// The window's memory of its header stays off unless a test is about it, so
	// that no test reads or writes the user's saved header.
	setenv("TABULON_DEMO_STATE", "0", 1);
	window = new GenericWindow();
	list = window->listView;
	Settle();
}

void
DemoWindowTest::TearDown()
{
	kit_testing::SetInvalidateObserver(nullptr);
	window->Lock();
	window->Quit();
	kit_testing::RestorePlainFont();
}

void
DemoWindowTest::Settle()
{
	ASSERT_TRUE(kit_testing::WaitForIdle(window));
}

std::vector<std::string>
DemoWindowTest::VisibleNames()
{
	std::vector<std::string> names;
	window->Lock();
	for (int32 i = 0; i < list->CountItems(); i++)
		names.push_back(static_cast<DemoItem*>(list->ItemAt(i))->text[0]);
	window->Unlock();
	return names;
}

std::vector<std::string>
DemoWindowTest::FullNames()
{
	std::vector<std::string> names;
	window->Lock();
	for (int32 i = 0; i < list->FullListCountItems(); i++)
		names.push_back(static_cast<DemoItem*>(list->FullListItemAt(i))->text[0]);
	window->Unlock();
	return names;
}

DemoItem*
DemoWindowTest::VisibleRow(const char* name)
{
	DemoItem* found = NULL;
	window->Lock();
	for (int32 i = 0; i < list->CountItems() && found == NULL; i++) {
		DemoItem* row = static_cast<DemoItem*>(list->ItemAt(i));
		if (strcmp(row->text[0], name) == 0)
			found = row;
	}
	window->Unlock();
	return found;
}

DemoItem*
DemoWindowTest::FullRow(const char* name, int n)
{
	DemoItem* found = NULL;
	window->Lock();
	for (int32 i = 0; i < list->FullListCountItems() && found == NULL; i++) {
		DemoItem* row = static_cast<DemoItem*>(list->FullListItemAt(i));
		if (strcmp(row->text[0], name) == 0 && n-- == 0)
			found = row;
	}
	window->Unlock();
	return found;
}

TBNColumn*
DemoWindowTest::NameColumn()
{
	window->Lock();
	TBNColumn* column = list->ColumnAt(kDemoNameColumn);
	window->Unlock();
	return column;
}
