// The SortingChanged hook may change the list while a key operation is under way:
// here it takes out and deletes the column just made a key. The operation must then
// use nothing of that column (the sanitizers catch any use of the freed column),
// whether it came through SetSortKey, AddSortKey or a click on the column's label.
#include "HeaderTestSupport.h"
#include "TabulonFixtures.h"

using namespace tabulon_test;

namespace {

const int32 kA = 0;
const int32 kB = 1;

// A list whose SortingChanged hook takes out and deletes a chosen column at the
// first report in which that column is a key.
class ColumnDroppingTabulon : public CountingTabulon {
public:
	explicit ColumnDroppingTabulon(BetterScrollView** container)
		: CountingTabulon(kListFrame, container, true, true, true, true, B_NO_BORDER,
			be_plain_font),
		  doomed(NULL),
		  dropped(false)
	{
	}

	virtual void SortingChanged()
	{
		CountingTabulon::SortingChanged();
		if (doomed == NULL || !sortKeys.HasItem(doomed))
			return;
		TBNColumn* column = doomed;
		doomed = NULL;
		dropped = RemoveColumn(column);
		delete column;
	}

	TBNColumn* doomed;
	bool dropped;
};

// Columns A and B, sortable and without a mode, and three rows.
void
Populate(ColumnDroppingTabulon* list, std::vector<std::unique_ptr<RecordingItem>>* rows)
{
	ASSERT_TRUE(list->AddColumn(new TBNColumn("A", 40, TBN_SORTABLE, 4)));
	ASSERT_TRUE(list->AddColumn(new TBNColumn("B", 50, TBN_SORTABLE, 4)));
	const int values[] = {3, 1, 2};
	for (int value : values) {
		rows->push_back(std::unique_ptr<RecordingItem>(
			new RecordingItem(std::to_string(value).c_str())));
		rows->back()->values[kA] = value;
		ASSERT_TRUE(list->AddItem(rows->back().get()));
	}
	list->SetSortFunction(RecordingSort);
}

struct DropCase {
	const char* name;
	std::function<void(Tabulon*)> before; // sets the keys to start from
	std::function<void(Tabulon*)> operation; // makes column A a key
	int32 keysAfter;
};

const DropCase kDropCases[] = {
	{"SetSortKey", [](Tabulon*) {}, [](Tabulon* l) { l->SetSortKey(kA); }, 0},
	{"AddSortKey", [](Tabulon* l) { l->SetSortKey(kB); },
		[](Tabulon* l) { l->AddSortKey(kA); }, 1},
};

TEST(TabulonSortingHook, AKeyOperationUsesNothingOfAColumnTheHookDeleted)
{
	for (const DropCase& test : kDropCases) {
		SCOPED_TRACE(test.name);
		// Declared first, so that the rows outlive the list.
		std::vector<std::unique_ptr<RecordingItem>> rows;
		BetterScrollView* container = NULL;
		ColumnDroppingTabulon* list = new ColumnDroppingTabulon(&container);
		Populate(list, &rows);
		test.before(list);
		list->sortingChanged = 0;
		list->doomed = list->ColumnAt(kA);

		// Setting A's mode reports, and the hook deletes A before the key
		// operation goes on.
		test.operation(list);

		EXPECT_TRUE(list->dropped);
		EXPECT_EQ(1, list->CountColumns());
		EXPECT_EQ(test.keysAfter, list->sortKeys.CountItems());
		// The report of the mode change and the operation's own.
		EXPECT_EQ(2, list->sortingChanged);
		EXPECT_TRUE(list->CheckInvariants());
		delete list;
	}
}

// A click on a label through the real event path: the press goes to the header's
// MouseDown, the release comes from the header's watcher thread.
TEST(TabulonSortingHook, AClickOnALabelUsesNothingOfAColumnTheHookDeleted)
{
	std::vector<std::unique_ptr<RecordingItem>> rows;
	BetterScrollView* container = NULL;
	ColumnDroppingTabulon* list = new ColumnDroppingTabulon(&container);
	Populate(list, &rows);
	BWindow* window =
		new BWindow(BRect(0, 0, 299, 199), "Tabulon test", B_TITLED_WINDOW, 0);
	window->AddChild(container);
	window->Show();
	ASSERT_TRUE(kit_testing::WaitForIdle(window));

	ASSERT_TRUE(window->Lock());
	TBNColumn* a = list->ColumnAt(kA);
	list->doomed = a;
	BPoint label = list->labelView->ConvertToWindow(
		BPoint((a->beginX + a->endX) / 2, list->labelView->Bounds().Height() / 2));
	window->Unlock();

	// A plain click on a column that is no key makes it the only key.
	kit_testing::InjectMouse(window, label, B_PRIMARY_MOUSE_BUTTON);
	ASSERT_TRUE(kit_testing::WaitForIdle(window));
	kit_testing::InjectMouse(window, label, 0);
	header_test::WaitForWatchers();
	ASSERT_TRUE(kit_testing::WaitForIdle(window));

	ASSERT_TRUE(window->Lock());
	EXPECT_TRUE(list->dropped);
	EXPECT_EQ(1, list->CountColumns());
	EXPECT_TRUE(list->sortKeys.IsEmpty());
	EXPECT_EQ(NULL, list->labelView->pressedColumn);
	EXPECT_TRUE(list->CheckInvariants());
	window->Quit();
}

} // namespace
