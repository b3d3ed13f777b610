// The list view tells a subclass when the rows' extent changed: after every change
// of the rows and every resize, with the rows already in place, and before the
// change's SelectionChanged, when the extent the list keeps is that of its rows.
#include "ListViewTestSupport.h"

#include <functional>
#include <string>

using namespace list_test;

namespace {

// A list that logs its extent hook, with the rows and the height it sees then,
// and the selection hook.
class ExtentList : public BListView {
public:
	ExtentList()
		: BListView(BRect(0, 0, 199, 99), "list", B_SINGLE_SELECTION_LIST,
			  B_FOLLOW_ALL_SIDES, B_WILL_DRAW | B_FRAME_EVENTS)
	{
	}

	void RowsExtentChanged() override
	{
		EXPECT_EQ(ExactRowTop(CountItems()), RowsExtent());
		log.push_back("extent " + std::to_string(CountItems()) + " rows "
			+ std::to_string((int)Bounds().Height()) + " high");
	}

	void SelectionChanged() override { log.push_back("selection"); }

	std::vector<std::string> log;
};

struct ExtentCase {
	const char* name;
	std::function<void(ExtentList* list, std::vector<RecordingItem*>& rows)> change;
	std::vector<std::string> log;
};

class ListViewExtent : public ListFixture, public testing::WithParamInterface<ExtentCase> {
};

TEST_P(ListViewExtent, TellsTheSubclassOnceTheRowsAreInPlace)
{
	ExtentList list;
	std::vector<RecordingItem*> rows;
	// The last row is left out, for the changes to add.
	for (int i = 0; i < 4; i++)
		rows.push_back(NewItem(10));
	for (int i = 0; i < 3; i++)
		ASSERT_TRUE(list.AddItem(rows[i]));
	list.Select(0);
	list.log.clear();
	GetParam().change(&list, rows);
	EXPECT_EQ(GetParam().log, list.log);
	list.MakeEmpty();
}

INSTANTIATE_TEST_SUITE_P(Cases, ListViewExtent,
	testing::Values(
		ExtentCase {"AddItem",
			[](ExtentList* list, std::vector<RecordingItem*>& rows) {
				list->AddItem(rows[3]);
			},
			{"extent 4 rows 99 high"}},
		ExtentCase {"RemoveTheSelectedRow",
			[](ExtentList* list, std::vector<RecordingItem*>&) { list->RemoveItem(0); },
			{"extent 2 rows 99 high", "selection"}},
		ExtentCase {"RemoveAnotherRow",
			[](ExtentList* list, std::vector<RecordingItem*>&) { list->RemoveItem(2); },
			{"extent 2 rows 99 high"}},
		ExtentCase {"MakeEmpty",
			[](ExtentList* list, std::vector<RecordingItem*>&) { list->MakeEmpty(); },
			{"extent 0 rows 99 high", "selection"}},
		ExtentCase {"Resize",
			[](ExtentList* list, std::vector<RecordingItem*>&) { list->ResizeBy(0, 20); },
			{"extent 3 rows 119 high"}}),
	CaseName());

} // namespace
