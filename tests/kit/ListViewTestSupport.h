// Rows and a fixture shared by the list view's tests.
#ifndef LIST_VIEW_TEST_SUPPORT_H
#define LIST_VIEW_TEST_SUPPORT_H

#include "FixedPlainFont.h"
#include "InvalidationLog.h"
#include "ShownWindow.h"
#include "TestHarness.h"

#include <KitTesting.h>
#include <ListItem.h>
#include <ListView.h>
#include <Window.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace list_test {

using namespace harness;

// The fixed test font: rows are ceil(10 + 3 + 1) = 14 high and 15 apart.
const float kAscent = 10;
const float kDescent = 3;
const float kLeading = 1;
const float kAdvance = 7;
const float kFontRowHeight = 14;

// A row of a chosen height that records every DrawItem call.
class RecordingItem : public BListItem {
public:
	explicit RecordingItem(float height = -1, int serial = 0)
		: fFixedHeight(height),
		  fSerial(serial)
	{
	}

	void DrawItem(BView*, BRect frame, bool complete) override
	{
		fDrawn.push_back(frame);
		fComplete.push_back(complete);
	}

	void Update(BView* owner, const BFont* font) override
	{
		BListItem::Update(owner, font);
		if (fFixedHeight >= 0)
			SetHeight(fFixedHeight);
	}

	int Serial() const { return fSerial; }

	float fFixedHeight; // negative: the font decides
	int fSerial;
	std::vector<BRect> fDrawn;
	std::vector<bool> fComplete;
};

// Owns a list view (not in a window) and its rows, with the fixed font installed.
class ListFixture : public ::testing::Test {
protected:
	void SetUp() override
	{
		kit_testing::InstallFixedPlainFont(kAscent, kDescent, kLeading, kAdvance);
		fList = new BListView(BRect(0, 0, 199, 99), "list", ListType());
	}

	void TearDown() override
	{
		delete fList;
		kit_testing::RestorePlainFont();
	}

	virtual list_view_type ListType() const { return B_SINGLE_SELECTION_LIST; }

	RecordingItem* NewItem(float height = -1)
	{
		fItems.emplace_back(new RecordingItem(height, (int)fItems.size()));
		return fItems.back().get();
	}

	// Appends `count` rows; returns the first.
	RecordingItem* AddRows(int count, float height = -1)
	{
		RecordingItem* first = NULL;
		for (int i = 0; i < count; i++) {
			RecordingItem* item = NewItem(height);
			if (first == NULL)
				first = item;
			EXPECT_TRUE(fList->AddItem(item));
		}
		return first;
	}

	std::vector<BListItem*> Rows() const
	{
		std::vector<BListItem*> rows;
		for (int32 i = 0; i < fList->CountItems(); i++)
			rows.push_back(fList->ItemAt(i));
		return rows;
	}

	std::vector<int32> Selection() const;

	BListView* fList = NULL;
	std::vector<std::unique_ptr<RecordingItem>> fItems;
};

// The row in a slot that a sort comparison receives: a pointer to a row pointer.
template <class Row>
Row*
SlotRow(const void* slot)
{
	return static_cast<Row*>(static_cast<BListItem*>(*static_cast<void* const*>(slot)));
}

// The indexes of a list's selected rows, in order.
inline std::vector<int32>
SelectedRows(const BListView* list)
{
	std::vector<int32> selected;
	for (int32 n = 0; list->CurrentSelection(n) >= 0; n++)
		selected.push_back(list->CurrentSelection(n));
	return selected;
}

inline std::vector<int32>
ListFixture::Selection() const
{
	return SelectedRows(fList);
}

// Holds a window's lock for a scope.
class Locked {
public:
	explicit Locked(BWindow* window)
		: fWindow(window)
	{
		fWindow->Lock();
	}
	~Locked() { fWindow->Unlock(); }

private:
	BWindow* fWindow;
};

} // namespace list_test

#endif
