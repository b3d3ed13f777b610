// SetWidth on a shown list: the pixels right of the column are moved in the header
// and in the list instead of being redrawn, and only what the copy cannot supply is
// invalidated.
#include "RowsListFixture.h"
#include "TBNColumnLabelView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using namespace rows_testing;

namespace {

const float kOriginalNameWidth = 108;
const float kOldEndX = 150; // the Name column's last pixel before the change

// A copy of the window's framebuffer, read in the coordinates of a view.
class Pixels {
public:
	explicit Pixels(BWindow* window)
	{
		pixels = kit_testing::Framebuffer(window, &width, &height);
	}

	uint32 At(BView* view, float x, float y) const
	{
		BPoint point = view->ConvertToWindow(BPoint(x, y));
		int32 px = (int32)point.x;
		int32 py = (int32)point.y;
		if (px < 0 || py < 0 || px >= width || py >= height)
			return 0;
		return pixels[py * width + px];
	}

	std::vector<uint32> pixels;
	int32 width = 0;
	int32 height = 0;
};

// Pixels from the destination span must be the source's, shifted by d, on every
// row of the view; pixels left of the changed area stay as they were.
void
ExpectMoved(BView* view, const Pixels& before, const Pixels& after, float left,
	float right, float d, float unchangedRight)
{
	BRect bounds = view->Bounds();
	int32 wrong = 0;
	for (float y = bounds.top; y <= bounds.bottom; y++) {
		for (float x = left; x <= right && wrong < 5; x++) {
			if (after.At(view, x, y) != before.At(view, x - d, y)) {
				ADD_FAILURE() << view->Name() << " pixel " << x << ", " << y
							  << " is not the one from " << x - d;
				wrong++;
			}
		}
		for (float x = bounds.left; x <= unchangedRight && wrong < 5; x++) {
			if (after.At(view, x, y) != before.At(view, x, y)) {
				ADD_FAILURE() << view->Name() << " pixel " << x << ", " << y
							  << " changed";
				wrong++;
			}
		}
	}
}

struct ResizeCase {
	const char* name;
	float listWidth;
	float scrollX;
	float d;
	// The destination span of the copy and the strip it cannot fill, in x.
	float destinationLeft;
	float destinationRight;
	float stripLeft;
	float stripRight;
	float separator;
};

class TBNColumnResizeTest : public testing::TestWithParam<ResizeCase> { };

TEST_P(TBNColumnResizeTest, CopiesTheContentsRightOfTheColumn)
{
	const ResizeCase& c = GetParam();
	ListRig rig(c.listWidth);
	for (int i = 0; i < 3; i++)
		rig.AddRow(0, false, false, 20)->striped = true;
	rig.Show();
	BWindow* window = rig.test.Window();
	BView* header = rig.list->labelView;
	if (c.scrollX != 0) {
		window->Lock();
		rig.list->ScrollTo(BPoint(c.scrollX, 0));
		window->Unlock();
		rig.test.Idle();
	}

	window->Lock();
	Pixels before(window);
	InvalidationLog recorder;
	rig.name->SetWidth(kOriginalNameWidth + c.d);
	// The window's thread cannot draw while the test holds the lock: these are the
	// copied pixels, before any invalidated area is redrawn.
	Pixels after(window);
	BRect h = header->Bounds();
	BRect l = rig.list->Bounds();
	std::vector<std::string> headerCalls = recorder.In(header);
	std::vector<std::string> listCalls = recorder.In(rig.list);

	float unchanged = std::min(c.destinationLeft, kOldEndX + 1) - 1;
	if (c.d > 0)
		unchanged = kOldEndX - 1;
	ExpectMoved(header, before, after, c.destinationLeft, c.destinationRight, c.d,
		unchanged);
	ExpectMoved(rig.list, before, after, c.destinationLeft, c.destinationRight, c.d,
		unchanged);
	window->Unlock();

	std::vector<std::string> expectedHeader = {Str(BRect(c.stripLeft, h.top, c.stripRight,
												   h.bottom)),
		Str(BRect(c.separator, h.top, c.separator, h.bottom))};
	EXPECT_EQ(expectedHeader, headerCalls);
	std::vector<std::string> expectedList = {
		Str(BRect(c.stripLeft, l.top, c.stripRight, l.bottom))};
	EXPECT_EQ(expectedList, listCalls);

	// Once the invalidated parts are drawn, the window shows what a full redraw
	// shows.
	rig.test.Idle();
	Pixels settled(window);
	window->Lock();
	header->Invalidate();
	rig.list->Invalidate();
	window->Unlock();
	rig.test.Idle();
	Pixels redrawn(window);
	int32 wrong = 0;
	for (size_t i = 0; i < settled.pixels.size() && wrong < 5; i++) {
		if (settled.pixels[i] != redrawn.pixels[i]) {
			ADD_FAILURE() << "window pixel " << i % settled.width << ", "
						  << i / settled.width << " differs from a full redraw";
			wrong++;
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Changes, TBNColumnResizeTest,
	testing::Values(
		// Shrunk by 10: the contents from 151 move to 141; the last 10 columns open up.
		ResizeCase {"Shrunk", 400, 0, -10, 141, 389, 390, 399, 140},
		// Grown by 10: the contents from 151 move to 161, the strip 151..160 opens up.
		ResizeCase {"Grown", 400, 0, 10, 161, 399, 151, 160, 150},
		// Scrolled past the new end: the copy starts at the view's left edge.
		ResizeCase {"ShrunkWhileScrolled", 200, 145, -10, 145, 334, 335, 344, 140},
		ResizeCase {"GrownWhileScrolled", 200, 100, 25, 176, 299, 151, 175, 150}),
	CaseName());

// Pending redraws are done before the pixels are copied, so that the copy carries
// the current contents and not stale ones.
TEST(TBNColumnResizeOrderTest, DrawsPendingUpdatesBeforeCopying)
{
	ListRig rig;
	for (int i = 0; i < 3; i++)
		rig.AddRow(0, false, false, 20)->striped = true;
	rig.Show();
	BWindow* window = rig.test.Window();

	window->Lock();
	Pixels before(window);
	const uint8 kTint = 40;
	for (PaintRow* row : rig.rows)
		row->tint = kTint;
	BRect l = rig.list->Bounds();
	rig.list->Invalidate(BRect(151, l.top, 271, l.bottom));
	rig.name->SetWidth(kOriginalNameWidth - 10);
	Pixels after(window);
	std::vector<BRect> frames;
	for (PaintRow* row : rig.rows)
		frames.push_back(rig.list->ItemFrame(rig.list->IndexOf(row)));
	window->Unlock();

	// The Description cells, now at 141..261, show the tinted colours.
	int32 wrong = 0;
	for (const BRect& frame : frames) {
		for (float x = 141; x <= 261 && wrong < 5; x++) {
			uint32 was = before.At(rig.list, x + 10, frame.top + 5);
			uint32 now = after.At(rig.list, x, frame.top + 5);
			uint32 tinted = was - ((uint32)kTint << 16);
			if (now != tinted) {
				ADD_FAILURE() << "pixel " << x << " of a row is not the redrawn one";
				wrong++;
			}
		}
	}
}

} // namespace
