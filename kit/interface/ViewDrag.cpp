// BView's calls that start a drag (DragSession.h).
#include <Bitmap.h>
#include <Message.h>
#include <View.h>
#include <Window.h>

#include "DragSession.h"


void
BView::DragMessage(BMessage* message, BRect dragRect, BHandler*)
{
	BPoint where;
	uint32 buttons;
	GetMouse(&where, &buttons, false);
	kit_drag::Start(this, message, where - dragRect.LeftTop());
}


void
BView::DragMessage(BMessage* message, BBitmap* bitmap, BPoint offset, BHandler*)
{
	// The drag takes the picture over; it shows the pointer alone.
	delete bitmap;
	kit_drag::Start(this, message, offset);
}
