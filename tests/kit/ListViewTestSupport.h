// Rows and a fixture shared by the list view's tests.
#ifndef LIST_VIEW_TEST_SUPPORT_H
#define LIST_VIEW_TEST_SUPPORT_H

#include <KitTesting.h>
#include <ListItem.h>
#include <ListView.h>
#include <Window.h>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

namespace list_test {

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
		: fFixedHeight(height), fSerial(serial) {}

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

	float fFixedHeight;	// negative: the font decides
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

	std::vector<int32> Selection() const
	{
		std::vector<int32> selected;
		for (int32 n = 0; fList->CurrentSelection(n) >= 0; n++)
			selected.push_back(fList->CurrentSelection(n));
		return selected;
	}

	BListView* fList = NULL;
	std::vector<std::unique_ptr<RecordingItem>> fItems;
};

// The row in a slot that a sort comparison receives: a pointer to a row pointer.
template<class Row>
Row* SlotRow(const void* slot)
{
	return static_cast<Row*>(static_cast<BListItem*>(*static_cast<void* const*>(slot)));
}

// Holds a window's lock for a scope.
class Locked {
public:
	explicit Locked(BWindow* window) : fWindow(window) { fWindow->Lock(); }
	~Locked() { fWindow->Unlock(); }

private:
	BWindow* fWindow;
};

// A shown window on the headless display whose content area is 200 x 200 pixels.
class ShownWindow {
public:
	static BRect ContentFrame() { return BRect(50, 50, 249, 249); }

	explicit ShownWindow(BView* view)
	{
		fWindow = new BWindow(ContentFrame(), "test", B_TITLED_WINDOW, 0);
		fWindow->AddChild(view);
		fWindow->Show();
		kit_testing::WaitForIdle(fWindow);
	}

	~ShownWindow()
	{
		kit_testing::SetModifiers(0);
		if (fWindow->Lock())
			fWindow->Quit();
	}

	BWindow* Get() const { return fWindow; }

	// A press and a release at one place, window coordinates.
	void Click(BPoint where, uint32 modifiers = 0)
	{
		kit_testing::SetModifiers(modifiers);
		kit_testing::InjectMouse(fWindow, where, B_PRIMARY_MOUSE_BUTTON);
		kit_testing::InjectMouse(fWindow, where, 0);
		kit_testing::SetModifiers(0);
		kit_testing::WaitForIdle(fWindow);
	}

	void Idle() { kit_testing::WaitForIdle(fWindow); }

private:
	BWindow* fWindow;
};

// Records the invalidations of one view, from any thread.
class InvalidationLog {
public:
	explicit InvalidationLog(BView* view)
	{
		kit_testing::SetInvalidateObserver([this, view](BView* seen, BRect rect) {
			if (seen != view)
				return;
			std::lock_guard<std::mutex> guard(fLock);
			fRects.push_back(rect);
		});
	}

	~InvalidationLog() { kit_testing::SetInvalidateObserver(NULL); }

	std::vector<BRect> Take()
	{
		std::lock_guard<std::mutex> guard(fLock);
		std::vector<BRect> rects;
		rects.swap(fRects);
		return rects;
	}

private:
	std::mutex fLock;
	std::vector<BRect> fRects;
};

}	// namespace list_test

#endif
