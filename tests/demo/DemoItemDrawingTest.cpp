// What a demo row draws, read back from the headless display's pixels: its icon
// over the row's background, its text on the baseline, and the selection grey
// across the whole row.
#include <GraphicsDefs.h>
#include <Window.h>

#include "Colors.h"
#include "DemoWindowFixture.h"
#include "Icons.h"
#include "TestHarness.h"

namespace {

class DrawingTest : public DemoWindowTest {
protected:
	// The pixel at a point in the list's coordinates.
	rgb_color ListPixel(float x, float y)
	{
		window->Lock();
		rgb_color pixel = harness::PixelIn(list, BPoint(x, y));
		window->Unlock();
		return pixel;
	}

	BRect RowFrame(const char* name)
	{
		DemoItem* row = VisibleRow(name);
		window->Lock();
		BRect frame = list->ItemFrame(list->IndexOf(row));
		window->Unlock();
		return frame;
	}

	void Select(const char* name)
	{
		DemoItem* row = VisibleRow(name);
		window->Lock();
		list->Select(list->IndexOf(row));
		window->Unlock();
		Settle();
	}
};

// The icon column starts at x = 21; the icon sits 2 pixels in from the cell's left
// and top edges.
const float kIconLeft = 21 + 2;
const float kIconTop = 2;
const int kIconSize = 16;

struct IconCase {
	const char* row;
	const uint8* data;
	bool selected;
};

TEST_F(DrawingTest, EachRowShowsItsIconOverItsBackground)
{
	window->Lock();
	list->Expand(FullRow("be"));
	window->Unlock();
	Settle();

	const IconCase cases[] = {
		{".bash_history", Paper_MData, false},
		{"CDPlayer", CDPlayer_MData, false},
		{"config", Folder_MData, false},
		{"BeIDE", BeIDE_MData, false},
		{"Midi", Midi_MData, false},
		{"Doggie.jpg", Paper_MData, true},
	};
	const color_map* colors = system_colors();
	for (const IconCase& c : cases) {
		SCOPED_TRACE(c.row);
		if (c.selected)
			Select(c.row);
		BRect frame = RowFrame(c.row);
		// The icon column is pushed by the outline like the name.
		float shift = VisibleRow(c.row)->OutlineLevel() * 20.0f;
		rgb_color background = c.selected ? BeListSelectGrey : White;
		int wrong = 0;
		for (int y = 0; y < kIconSize; y++) {
			for (int x = 0; x < kIconSize; x++) {
				uint8 index = c.data[y * kIconSize + x];
				rgb_color expected = index == B_TRANSPARENT_MAGIC_CMAP8
					? background
					: colors->color_list[index];
				rgb_color got =
					ListPixel(kIconLeft + shift + x, frame.top + kIconTop + y);
				wrong += got != expected;
			}
		}
		EXPECT_EQ(wrong, 0) << "pixels of the icon differ from its data";
	}
}

TEST_F(DrawingTest, TheTextStandsOnTheBaselineInTheMiddleOfTheRow)
{
	// Blocks of the fixed font reach ceil(ascent) = 11 rows above the baseline and
	// ceil(descent) = 3 rows down from it; the baseline lies 14 below the row's top.
	BRect frame = RowFrame("config");
	const float x = 42 + 2 + 1; // inside the first character
	const float baseline = frame.top + 14;
	EXPECT_EQ(ListPixel(x, baseline - 12), White);
	EXPECT_EQ(ListPixel(x, baseline - 11), Black);
	EXPECT_EQ(ListPixel(x, baseline + 2), Black);
	EXPECT_EQ(ListPixel(x, baseline + 3), White);
	// "config" is six characters of 6 pixels: nothing is drawn after them.
	EXPECT_EQ(ListPixel(42 + 2 + 6 * 6 - 1, baseline), Black);
	EXPECT_EQ(ListPixel(42 + 2 + 6 * 6, baseline), White);
}

TEST_F(DrawingTest, ASelectedRowIsGreyFromTheExpanderToTheRightEnd)
{
	Select("Desktop");
	BRect frame = RowFrame("Desktop");
	BRect below = RowFrame("Doggie.jpg");
	// The row's top pixel line lies above the icon and the text in every cell, and
	// above the focus mark that the list, focused when its window opened, draws
	// one pixel inside its current row.
	struct Place {
		const char* what;
		float x;
	} const places[] = {
		{"expander column", 1},
		{"icon column", 21},
		{"name column", 100},
		{"description column", 200},
		{"right of the last column", 300},
	};
	for (const Place& p : places) {
		EXPECT_EQ(ListPixel(p.x, frame.top), BeListSelectGrey) << p.what;
		EXPECT_EQ(ListPixel(p.x, below.top), White) << p.what << " of the next row";
	}

	window->Lock();
	list->DeselectAll();
	window->Unlock();
	Settle();
	for (const Place& p : places)
		EXPECT_EQ(ListPixel(p.x, frame.top), White) << p.what << " once deselected";
}

} // namespace
