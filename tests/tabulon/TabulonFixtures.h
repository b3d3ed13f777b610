// Small fixtures for the tests of the list itself: a row that records what the list
// asks of it, a sort function that records its calls, a recorder of debugger
// assertions, a list assembly with the rows it shows, and a shown window around it.
#ifndef TABULON_FIXTURES_H
#define TABULON_FIXTURES_H

#include <gtest/gtest.h>

#include <Debug.h>
#include <Font.h>
#include <KitTesting.h>
#include <View.h>
#include <Window.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "BetterScrollView.h"
#include "ShownWindow.h"
#include "TBNColumn.h"
#include "TBNColumnLabelView.h"
#include "TBNContainerView.h"
#include "TBNListItem.h"
#include "Tabulon.h"
#include "TestHarness.h"

namespace tabulon_test {

// The number of columns a recording row keeps sort values for.
static const int32 kSortValueColumns = 8;

// The colour a recording row fills its cells with.
static const rgb_color kCellFill = {255, 255, 255, 255};

struct CellCall {
	BRect cell;
	int32 column;
	bool complete;
};

struct WidthCall {
	int32 column;
	float width;
};

struct FrameCall {
	int32 column;
	BRect cell;
};

// A row with a name and one sort value per column, that records the list's calls
// of its hooks and, when asked, its own destruction.
class RecordingItem : public TBNListItem {
public:
	RecordingItem(const char* name, uint32 level = 0, bool superitem = false,
		bool expanded = true, float minHeight = 0, bool* destroyed = NULL)
		: TBNListItem(level, superitem, expanded, minHeight),
		  name(name),
		  destroyed(destroyed)
	{
		for (int32 i = 0; i < kSortValueColumns; i++)
			values[i] = 0;
	}

	virtual ~RecordingItem()
	{
		if (destroyed != NULL)
			*destroyed = true;
	}

	virtual void DrawItemColumn(BView* owner, BRect cell, int32 column, bool complete)
	{
		drawn.push_back(CellCall {cell, column, complete});
		owner->SetHighColor(kCellFill);
		owner->FillRect(cell);
	}

	virtual void ColumnWidthChanged(int32 column, float width, Tabulon*)
	{
		widthCalls.push_back(WidthCall {column, width});
	}

	virtual void FrameChanged(int32 column, BRect cell, Tabulon*)
	{
		frameCalls.push_back(FrameCall {column, cell});
	}

	std::string name;
	int values[kSortValueColumns];
	bool* destroyed;
	std::vector<CellCall> drawn;
	std::vector<WidthCall> widthCalls;
	std::vector<FrameCall> frameCalls;
};

// A column that tells when it is destroyed.
class WitnessColumn : public TBNColumn {
public:
	WitnessColumn(const char* label, float width, uint32 flags, bool* destroyed)
		: TBNColumn(label, width, flags, 4.0f),
		  destroyed(destroyed)
	{
	}

	virtual ~WitnessColumn() { *destroyed = true; }

	bool* destroyed;
};

// A view that tells when it is destroyed.
class WitnessView : public BView {
public:
	explicit WitnessView(bool* destroyed)
		: BView(BRect(0, 0, 4, 4), "witness", B_FOLLOW_NONE, 0),
		  destroyed(destroyed)
	{
	}

	virtual ~WitnessView() { *destroyed = true; }

	bool* destroyed;
};

// The sort function's calls, in order.
struct SortCall {
	std::string first;
	std::string second;
	int32 column;
};

inline std::vector<SortCall>&
SortCalls()
{
	static std::vector<SortCall> calls;
	return calls;
}

// Multiplies every comparison's result, to show where results are reduced to their
// sign and where they are passed on unchanged.
inline int&
SortScale()
{
	static int scale = 1;
	return scale;
}

// Compares two recording rows by their value for the column, and records the call.
inline int
RecordingSort(const TBNListItem* first, const TBNListItem* second, int32 column)
{
	const RecordingItem* a = static_cast<const RecordingItem*>(first);
	const RecordingItem* b = static_cast<const RecordingItem*>(second);
	SortCalls().push_back(SortCall {a->name, b->name, column});
	return (a->values[column] - b->values[column]) * SortScale();
}

struct AssertCall {
	std::string file;
	int line;
	std::string message;
};

// Records every debugger assertion while it lives; the hook may be called from any
// thread.
class AssertRecorder {
public:
	AssertRecorder()
	{
		std::lock_guard<std::mutex> guard(Mutex());
		Calls().clear();
		fPrevious = set_debugger_assert_hook(Hook);
	}

	~AssertRecorder() { set_debugger_assert_hook(fPrevious); }

	std::vector<AssertCall> Take()
	{
		std::lock_guard<std::mutex> guard(Mutex());
		std::vector<AssertCall> calls = Calls();
		Calls().clear();
		return calls;
	}

	// The reports of the list's lock rule among the recorded calls: that message,
	// from one of the list's own sources.
	int32 TakeLockReports()
	{
		int32 count = 0;
		for (const AssertCall& call : Take()) {
			std::string::size_type slash = call.file.rfind('/');
			std::string base =
				slash == std::string::npos ? call.file : call.file.substr(slash + 1);
			if (call.message == "The looper must be locked."
				&& base.compare(0, 7, "Tabulon") == 0)
				count++;
		}
		return count;
	}

private:
	static void Hook(const char* file, int line, const char* message)
	{
		std::lock_guard<std::mutex> guard(Mutex());
		Calls().push_back(
			AssertCall {file != NULL ? file : "", line, message != NULL ? message : ""});
	}

	static std::mutex& Mutex()
	{
		static std::mutex mutex;
		return mutex;
	}

	static std::vector<AssertCall>& Calls()
	{
		static std::vector<AssertCall> calls;
		return calls;
	}

	debugger_assert_hook fPrevious;
};

// A list that counts the calls of its hooks.
class CountingTabulon : public Tabulon {
public:
	CountingTabulon(BRect frame, BetterScrollView** container, bool hierarchical,
		bool horizontal, bool vertical, bool corner, border_style border,
		const BFont* font)
		: Tabulon(frame, container, "list", B_FOLLOW_ALL_SIDES,
			B_WILL_DRAW | B_FRAME_EVENTS, B_SINGLE_SELECTION_LIST, hierarchical,
			horizontal, vertical, corner, border, font),
		  sortingChanged(0),
		  displayOrderChanged(0),
		  lastOrder(NULL)
	{
	}

	virtual void SortingChanged()
	{
		sortingChanged++;
		Tabulon::SortingChanged();
	}

	virtual void DisplayOrderChanged(const int32* order)
	{
		displayOrderChanged++;
		lastOrder = order;
		Tabulon::DisplayOrderChanged(order);
	}

	// The platform's sorting callbacks, for the tests of their contract.
	using Tabulon::HierarchicalBListSortFunc;
	using Tabulon::PlainBListSortFunc;
	// The operations a subclass builds on, for the tests of what they do.
	using Tabulon::AddItemPrivate;
	using Tabulon::AddListPrivate;
	using Tabulon::MakeEmptyPrivate;
	using Tabulon::SortFullListSegment;
	using Tabulon::SortItemsInThisLevel;

	int32 sortingChanged;
	int32 displayOrderChanged;
	const int32* lastOrder;
};

// The default frame of a test list: header and rows together.
static const BRect kListFrame(0, 0, 299, 199);

// A list with its container, and the rows it shows, which outlive it. Deleting the
// list deletes the container.
struct ListAssembly {
	explicit ListAssembly(bool hierarchical, BRect frame = kListFrame,
		bool horizontal = true, bool vertical = true, bool corner = true,
		border_style border = B_NO_BORDER, const BFont* font = be_plain_font)
		: list(NULL),
		  container(NULL)
	{
		list = new CountingTabulon(frame, &container, hierarchical, horizontal, vertical,
			corner, border, font);
	}

	~ListAssembly() { DeleteList(); }

	void DeleteList()
	{
		delete list;
		list = NULL;
		container = NULL;
	}

	RecordingItem* Row(const char* name, uint32 level = 0, bool superitem = false,
		bool expanded = true, float minHeight = 0)
	{
		rows.push_back(std::unique_ptr<RecordingItem>(
			new RecordingItem(name, level, superitem, expanded, minHeight)));
		return rows.back().get();
	}

	RecordingItem* Find(const std::string& name) const
	{
		for (const std::unique_ptr<RecordingItem>& row : rows) {
			if (row->name == name)
				return row.get();
		}
		return NULL;
	}

	// Declared first, so that the rows are destroyed after the list.
	std::vector<std::unique_ptr<RecordingItem>> rows;
	CountingTabulon* list;
	BetterScrollView* container;
};

// The names of the items of a platform list of rows, in order.
inline std::vector<std::string>
Names(const BList& items)
{
	std::vector<std::string> names;
	for (int32 i = 0; i < items.CountItems(); i++)
		names.push_back(static_cast<RecordingItem*>(items.ItemAt(i))->name);
	return names;
}

inline std::vector<std::string>
FullNames(const Tabulon* list)
{
	return Names(list->fullList);
}

inline std::vector<std::string>
VisibleNames(const Tabulon* list)
{
	std::vector<std::string> names;
	for (int32 i = 0; i < list->CountItems(); i++)
		names.push_back(static_cast<RecordingItem*>(list->ItemAt(i))->name);
	return names;
}

// The harness's shown window around a list assembly's container. The test thread
// locks it around its work on the list. Quitting the window deletes the container
// and with it the list, so the assembly forgets both then.
class ShownWindow : public harness::ShownWindow {
public:
	explicit ShownWindow(ListAssembly& assembly, BRect frame = kListFrame)
		: harness::ShownWindow(assembly.container, frame)
	{
		OnQuit([&assembly] {
			assembly.list = NULL;
			assembly.container = NULL;
		});
	}
};

} // namespace tabulon_test

#endif
