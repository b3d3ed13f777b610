// Rows that ignore width reports (TBNListItem::SetIgnoresWidthReports): a report to
// every visible row calls exactly the rows whose hook can act, in row order, as a
// report that called every row would have seen acting, through every change of
// the rows.
#include "TabulonFixtures.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace tabulon_test;

namespace {

const float kRowHeight = 20.0f;

// A row whose width hook acts only while it is loud; it says so to the list, as a
// row class that keeps such a state does. Every call is logged, so that a call to
// a quiet row shows.
class MoodyRow : public TBNListItem {
public:
	MoodyRow(int32 id, uint32 level, bool superitem, std::vector<int32>* log)
		: TBNListItem(level, superitem, false, kRowHeight),
		  id(id),
		  log(log)
	{
	}

	virtual void DrawItemColumn(BView*, BRect, int32, bool) { }

	virtual void ColumnWidthChanged(int32 column, float width, Tabulon*)
	{
		log->push_back(id);
		lastColumn = column;
		lastWidth = width;
	}

	void SetLoud(bool loud) { SetIgnoresWidthReports(!loud); }

	bool Loud() const { return !IgnoresWidthReports(); }

	int32 id;
	std::vector<int32>* log;
	int32 lastColumn = -1;
	float lastWidth = 0;
};

int
ById(const TBNListItem* first, const TBNListItem* second, int32)
{
	int32 a = static_cast<const MoodyRow*>(first)->id;
	int32 b = static_cast<const MoodyRow*>(second)->id;
	// Descending, so that a sort moves the rows added in order.
	return a == b ? 0 : (a > b ? -1 : 1);
}

struct MoodyList {
	explicit MoodyList(bool hierarchical)
		: assembly(hierarchical),
		  list(assembly.list),
		  column(new TBNColumn("c", 60, TBN_REPORT_WIDTH, 4))
	{
		EXPECT_TRUE(list->AddColumn(column));
		list->SetSortFunction(ById);
	}

	~MoodyList() { list->MakeEmpty(); }

	MoodyRow* Make(uint32 level, bool superitem, bool loud)
	{
		rows.emplace_back(new MoodyRow((int32)rows.size(), level, superitem, &log));
		rows.back()->SetLoud(loud);
		return rows.back().get();
	}

	// The rows that a report calling every visible row in order would find
	// acting: the loud ones.
	std::vector<int32> LoudVisibleRows() const
	{
		std::vector<int32> ids;
		for (int32 i = 0; i < list->CountItems(); i++) {
			MoodyRow* row = static_cast<MoodyRow*>(list->ItemAt(i));
			if (row->Loud())
				ids.push_back(row->id);
		}
		return ids;
	}

	ListAssembly assembly;
	Tabulon* list;
	TBNColumn* column;
	std::vector<int32> log;
	std::vector<std::unique_ptr<MoodyRow>> rows;
};

struct Shape {
	const char* name;
	bool hierarchical;
};

const Shape kShapes[] = {
	{"flat list", false},
	{"outline", true},
};

} // namespace

TEST(TabulonQuietRows, AReportCallsTheLoudVisibleRowsInOrderThroughEveryChange)
{
	for (const Shape& shape : kShapes) {
		SCOPED_TRACE(shape.name);
		MoodyList moody(shape.hierarchical);
		Tabulon* list = moody.list;
		std::mt19937 random(20270103);
		auto chance = [&](int32 percent) { return (int32)(random() % 100) < percent; };
		auto pick = [&](int32 count) { return (int32)(random() % count); };

		for (int32 i = 0; i < 40; i++)
			ASSERT_TRUE(list->AddItem(moody.Make(0, shape.hierarchical, chance(30))));
		ASSERT_TRUE(list->CheckInvariants());

		float width = 61;
		for (int32 step = 0; step < 400; step++) {
			SCOPED_TRACE("step " + std::to_string(step));
			int32 count = list->CountItems();
			int32 operation = pick(8);
			SCOPED_TRACE("operation " + std::to_string(operation));
			MoodyRow* any = moody.rows[pick((int32)moody.rows.size())].get();
			MoodyRow* shown =
				count > 0 ? static_cast<MoodyRow*>(list->ItemAt(pick(count))) : NULL;
			switch (operation) {
				case 0:
					// Any row, also one hidden or out of the list, changes its mood.
					any->SetLoud(!any->Loud());
					break;
				case 1:
					list->AddItem(moody.Make(0, shape.hierarchical, chance(30)),
						pick(count + 1));
					break;
				case 2:
					if (shown != NULL && shape.hierarchical && shown->IsSuperItem()) {
						list->AddUnder(moody.Make(shown->OutlineLevel() + 1, true,
										   chance(30)),
							shown);
					}
					break;
				case 3:
					if (shown != NULL)
						list->RemoveItem(shown);
					break;
				case 4:
					if (shown != NULL && shown->IsSuperItem()) {
						if (shown->IsExpanded())
							list->Collapse(shown);
						else
							list->Expand(shown);
					}
					break;
				case 5:
					// Sorts, the other way round each time.
					list->SetSortKey(0);
					list->SetSortMode(0,
						step % 2 == 0 ? TBN_SORT_ASCENDING : TBN_SORT_DESCENDING);
					break;
				case 6:
					// Swapping places is a flat list's move; an outline keeps its
					// rows under their super-items.
					if (count >= 2 && !shape.hierarchical)
						list->SwapItems(pick(count), pick(count));
					break;
				default:
					// A row moves (in the outline a row without sub-items, at
					// the end, where it nests under no other).
					if (shown != NULL && !shape.hierarchical)
						list->AddItem(list->RemoveItem(list->IndexOf(shown)),
							pick(count));
					else if (shown != NULL && !shown->IsSuperItem()) {
						list->RemoveItem(list->IndexOf(shown));
						shown->SetOutlineLevel(0);
						list->AddItem(shown);
					}
					break;
			}
			ASSERT_TRUE(list->CheckInvariants());

			std::vector<int32> expected = moody.LoudVisibleRows();
			moody.log.clear();
			moody.column->SetWidth(width);
			ASSERT_TRUE(list->CheckInvariants());
			ASSERT_EQ(expected, moody.log);
			for (int32 id : moody.log) {
				EXPECT_EQ(0, moody.rows[id]->lastColumn);
				EXPECT_EQ(width, moody.rows[id]->lastWidth);
			}
			width = width == 61 ? 62 : 61;
		}
	}
}
