// BView's calls that start a drag (DragSession.h).
#include <Bitmap.h>
#include <Message.h>
#include <View.h>
#include <Window.h>

#include "DragPicture.h"
#include "DragSession.h"

void
BView::DragMessage(BMessage* message, BRect dragRect, BHandler*)
{
	BPoint where;
	uint32 buttons;
	GetMouse(&where, &buttons, false);
	// The picture is what the view shows in the rectangle now.
	kit_drag::Start(this, message, kit_drag::DragPicture::PictureOf(this, dragRect),
		where - dragRect.LeftTop());
}

void
BView::DragMessage(BMessage* message, BBitmap* bitmap, BPoint offset, BHandler*)
{
	kit_drag::Start(this, message, bitmap, offset);
}
