// A list of ten million rows on the real pixels of the headless display: scrolled to
// the top, to the middle by its scroll bar and to the end by the End key, every
// pixel row of the view shows the row whose exact slot holds it, 21 pixels a row.
// Past 2^24 pixels (some 800,000 rows) a float holds only every second pixel, and
// past 2^27 only every sixteenth, so rows placed in floats would overlap there.
#include "ListViewTestSupport.h"

#include <List.h>
#include <ScrollBar.h>
#include <ScrollView.h>

#include <math.h>

#include <string>

using namespace list_test;

namespace {

const int32 kTallRows = 10000000;
const float kStripeHeight = 20; // 21 pixels a row with the edge both rows share
const int64 kStripePitch = 21;

// A row that fills its whole frame with a colour that spells its index, so that
// each pixel of the view tells which row drew it.
class StripeRow : public BListItem {
public:
	void Update(BView*, const BFont*) override { SetHeight(kStripeHeight); }

	void DrawItem(BView* owner, BRect frame, bool) override
	{
		owner->SetHighColor(ColorOf(fIndex));
		owner->FillRect(frame);
	}

	static rgb_color ColorOf(int32 index)
	{
		rgb_color color = {(uint8)(index >> 16), (uint8)(index >> 8), (uint8)index, 255};
		return color;
	}

	int32 fIndex = 0;
};

int32
IndexOf(uint32 pixel)
{
	return (int32)(pixel & 0xffffff);
}

class TallListTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// Every row in one block: ten million separate rows would cost the test
		// more in the allocator than in the list.
		fRows.reset(new StripeRow[kTallRows]);
		BList rows(kTallRows);
		for (int32 i = 0; i < kTallRows; i++) {
			fRows[i].fIndex = i;
			rows.AddItem(&fRows[i]);
		}
		fList = new BListView(BRect(0, 0, 185, 199), "tall");
		ASSERT_TRUE(fList->AddList(&rows));
		fScroll = new BScrollView("scroll", fList, B_FOLLOW_ALL_SIDES, 0, false, true,
			B_NO_BORDER);
		fWindow.reset(new ShownWindow(fScroll));
	}

	void TearDown() override { fWindow.reset(); }

	// The exact position of the view's top edge in the rows.
	double ViewTop()
	{
		Locked lock(fWindow->Window());
		return (double)fList->CoordinateBase() + fList->Bounds().top;
	}

	// Every pixel row of the view, in the middle of its width, against the row that
	// holds that exact position.
	void ExpectRowsAtTheirPitch(double top)
	{
		ASSERT_TRUE(fWindow->Idle());
		ASSERT_EQ(floor(top), top) << "the view stops on whole pixels";
		int32 width = 0;
		int32 height = 0;
		std::vector<uint32> pixels =
			kit_testing::Framebuffer(fWindow->Window(), &width, &height);
		ASSERT_GE(height, 200);
		int32 wrong = 0;
		for (int32 y = 0; y < 200; y++) {
			int64 expected = ((int64)top + y) / kStripePitch;
			int32 shown = IndexOf(pixels[y * width + 90]);
			if (shown != expected && wrong++ < 5) {
				ADD_FAILURE() << "window row " << y << " shows row " << shown << ", not "
							  << expected;
			}
		}
		EXPECT_EQ(0, wrong);
	}

	std::unique_ptr<StripeRow[]> fRows;
	BListView* fList = NULL;
	BScrollView* fScroll = NULL;
	std::unique_ptr<ShownWindow> fWindow;
};

TEST_F(TallListTest, EveryRowIsAtItsPitchAtTheTopTheMiddleAndTheEnd)
{
	const double dataHeight = (double)kTallRows * kStripePitch;
	{
		Locked lock(fWindow->Window());
		EXPECT_EQ(dataHeight, fList->ExactRowTop(kTallRows));
		EXPECT_EQ(21.0 * 9999999, fList->ExactRowTop(9999999));
	}

	SCOPED_TRACE("top");
	ExpectRowsAtTheirPitch(0);

	{
		SCOPED_TRACE("middle, through the scroll bar");
		{
			Locked lock(fWindow->Window());
			BScrollBar* bar = fScroll->ScrollBar(B_VERTICAL);
			float min;
			float max;
			bar->GetRange(&min, &max);
			bar->SetValue(min + (max - min) / 2);
		}
		double top = ViewTop();
		EXPECT_NEAR(dataHeight / 2, top, 200);
		ExpectRowsAtTheirPitch(top);
	}

	{
		SCOPED_TRACE("end, through the End key");
		{
			Locked lock(fWindow->Window());
			fList->MakeFocus(true);
		}
		kit_testing::InjectKey(fWindow->Window(), "\x04");
		ASSERT_TRUE(fWindow->Idle());
		// The focused list marks its current row, the last, with a dotted frame;
		// without the focus every pixel is a row's own colour again.
		{
			Locked lock(fWindow->Window());
			fList->MakeFocus(false);
		}
		double top = ViewTop();
		// The last row's bottom edge is the view's last pixel row.
		EXPECT_EQ(dataHeight - 1 - 199, top);
		ExpectRowsAtTheirPitch(top);
		Locked lock(fWindow->Window());
		EXPECT_EQ(kTallRows - 1, fList->CurrentSelection());
	}
}

} // namespace
