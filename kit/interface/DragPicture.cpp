// DragPicture: a pop-up window with one view that draws the picture; the drag's
// source window moves it and closes it, locking it for each move.
#include "DragPicture.h"

#include <AppDefs.h>
#include <Bitmap.h>
#include <PixelArea.h>
#include <View.h>
#include <Window.h>

#include <string.h>

#include "WindowState.h"

namespace kit_drag {

namespace {

class PictureView : public BView {
public:
	PictureView(BRect frame, BBitmap* picture)
		: BView(frame, "drag picture", B_FOLLOW_ALL, B_WILL_DRAW),
		  fPicture(picture)
	{
	}

	~PictureView() override { delete fPicture; }

	void Draw(BRect) override
	{
		DrawBitmap(fPicture, BPoint(0, 0));
		// A frame tells the picture from what lies under it.
		SetHighColor(0, 0, 229);
		StrokeRect(Bounds());
	}

private:
	BBitmap* fPicture;
};

} // namespace

BBitmap*
DragPicture::PictureOf(BView* view, BRect rect)
{
	BWindow* window = view->Window();
	if (window == NULL)
		return NULL;
	WindowState* state = window->State();
	// The rectangle in window pixels, within the framebuffer.
	PixelArea pixels = PixelArea::Covering(view->ConvertToWindow(rect))
						   .ClippedTo(state->width, state->height);
	int32 width = pixels.right - pixels.left + 1;
	int32 height = pixels.bottom - pixels.top + 1;
	if (width <= 0 || height <= 0)
		return NULL;
	BBitmap* picture = new BBitmap(BRect(0, 0, width - 1, height - 1), B_RGB32);
	// The framebuffer's 0xAARRGGBB words are the bitmap's B, G, R, A bytes.
	uint8* bits = static_cast<uint8*>(picture->Bits());
	for (int32 y = 0; y < height; y++) {
		memcpy(bits + size_t(y) * size_t(picture->BytesPerRow()),
			&state->pixels[size_t(pixels.top + y) * size_t(state->width)
				+ size_t(pixels.left)],
			size_t(width) * sizeof(uint32));
	}
	return picture;
}

BPoint
DragPicture::PlaceFor(BPoint screen)
{
	return BPoint(screen.x + kPointerGap, screen.y + kPointerGap);
}

DragPicture::DragPicture(BBitmap* picture)
{
	if (picture == NULL || !picture->IsValid()) {
		delete picture;
		return;
	}
	BRect frame = picture->Bounds();
	BWindow* window = new BWindow(frame, "drag", B_TOOL_TIP_WINDOW, 0);
	window->AddChild(new PictureView(window->Bounds(), picture));
	fWindow = BMessenger(window);
	window->Show();
}

DragPicture::~DragPicture()
{
	fWindow.SendMessage(B_QUIT_REQUESTED);
}

void
DragPicture::MoveTo(BPoint screen)
{
	BLooper* looper = NULL;
	if (fWindow.LockTarget() != B_OK)
		return;
	fWindow.Target(&looper);
	if (BWindow* window = dynamic_cast<BWindow*>(looper))
		window->MoveTo(PlaceFor(screen));
	looper->Unlock();
}

} // namespace kit_drag
