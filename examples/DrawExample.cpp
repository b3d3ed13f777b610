// Opens a window, draws lines, rectangles, text and a colour-mapped bitmap into
// it, and saves what the window shows as a PNG: DrawExample [file.png].
#include <Bitmap.h>
#include <Font.h>
#include <KitTools.h>
#include <View.h>
#include <Window.h>

#include <stdio.h>

namespace {

const char* const kDefaultPath = "DrawExample.png";

// A 12 x 12 picture in system colour map indices: a yellow face with a black
// outline; index 255 is transparent when drawn over.
const uint8 T = 255; // transparent
const uint8 K = 0; // black
const uint8 Y = 254; // folder yellow
const uint8 kFace[12 * 12] = {
	T,
	T,
	T,
	K,
	K,
	K,
	K,
	K,
	K,
	T,
	T,
	T,
	T,
	T,
	K,
	Y,
	Y,
	Y,
	Y,
	Y,
	Y,
	K,
	T,
	T,
	T,
	K,
	Y,
	Y,
	Y,
	Y,
	Y,
	Y,
	Y,
	Y,
	K,
	T,
	K,
	Y,
	Y,
	K,
	K,
	Y,
	Y,
	K,
	K,
	Y,
	Y,
	K,
	K,
	Y,
	Y,
	K,
	K,
	Y,
	Y,
	K,
	K,
	Y,
	Y,
	K,
	K,
	Y,
	Y,
	Y,
	Y,
	Y,
	Y,
	Y,
	Y,
	Y,
	Y,
	K,
	K,
	Y,
	Y,
	Y,
	Y,
	Y,
	Y,
	Y,
	Y,
	Y,
	Y,
	K,
	K,
	Y,
	K,
	Y,
	Y,
	Y,
	Y,
	Y,
	Y,
	K,
	Y,
	K,
	K,
	Y,
	Y,
	K,
	K,
	K,
	K,
	K,
	K,
	Y,
	Y,
	K,
	T,
	K,
	Y,
	Y,
	Y,
	Y,
	Y,
	Y,
	Y,
	Y,
	K,
	T,
	T,
	T,
	K,
	Y,
	Y,
	Y,
	Y,
	Y,
	Y,
	K,
	T,
	T,
	T,
	T,
	T,
	K,
	K,
	K,
	K,
	K,
	K,
	T,
	T,
	T,
};

class SampleView : public BView {
public:
	SampleView(BRect frame)
		: BView(frame, "sample", B_FOLLOW_ALL_SIDES, B_WILL_DRAW),
		  fFace(BRect(0, 0, 11, 11), B_CMAP8)
	{
		SetViewColor(216, 216, 216);
		fFace.SetBits(kFace, sizeof(kFace), 0, B_CMAP8);
	}

	virtual void Draw(BRect)
	{
		BRect bounds = Bounds();

		// A frame, a filled box and a line fan.
		SetHighColor(0, 0, 0);
		StrokeRect(bounds.InsetByCopy(4, 4));
		SetHighColor(0, 0, 229);
		FillRect(BRect(16, 16, 75, 55));
		SetHighColor(255, 255, 255);
		StrokeRect(BRect(20, 20, 71, 51));
		SetHighColor(200, 0, 0);
		for (int i = 0; i <= 6; i++)
			StrokeLine(BPoint(16, 120), BPoint(16 + i * 12, 66));
		BeginLineArray(3);
		AddLine(BPoint(100, 66), BPoint(160, 66), make_color(0, 128, 0));
		AddLine(BPoint(100, 70), BPoint(160, 90), make_color(0, 128, 0));
		AddLine(BPoint(100, 74), BPoint(100, 120), make_color(0, 128, 0));
		EndLineArray();

		// Text in the three system fonts, with its measured width underlined.
		const char* text = "Generic test window";
		SetHighColor(0, 0, 0);
		SetLowColor(ViewColor());
		SetFont(be_plain_font);
		DrawString(text, BPoint(90, 30));
		StrokeLine(BPoint(90, 33), BPoint(90 + StringWidth(text) - 1, 33));
		SetFont(be_bold_font);
		DrawString("Bold: Name", BPoint(90, 48));
		SetFont(be_fixed_font);
		DrawString("Fixed: 0123", BPoint(110, 128));

		// The bitmap at its size, and scaled up four times, drawn over the
		// background so that its transparent corners show it.
		SetDrawingMode(B_OP_OVER);
		DrawBitmap(&fFace, BPoint(176, 72));
		DrawBitmap(&fFace, fFace.Bounds(), BRect(200, 60, 247, 107));
		SetDrawingMode(B_OP_COPY);
	}

private:
	BBitmap fFace;
};

} // namespace

int
main(int argc, char** argv)
{
	const char* path = argc > 1 ? argv[1] : kDefaultPath;
	BWindow* window =
		new BWindow(BRect(100, 100, 379, 239), "Draw example", B_DOCUMENT_WINDOW, 0);
	window->AddChild(new SampleView(window->Bounds()));
	window->Show();
	bool drawn = kit_tools::WaitForIdle(window);
	status_t saved = drawn ? kit_tools::SavePNG(window, path) : B_TIMED_OUT;
	window->Lock();
	window->Quit();
	if (saved != B_OK) {
		fprintf(stderr, "DrawExample: could not save %s\n", path);
		return 1;
	}
	printf("%s\n", path);
	return 0;
}
