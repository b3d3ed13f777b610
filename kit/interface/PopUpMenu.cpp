// BPopUpMenu. What is here:
//
//   the items          AddItem, RemoveItem and the look-ups
//   layout             PreferredBounds and ItemFrame: items stacked inside a
//                      one-pixel frame, each as tall as its content
//   opening, closing   Open makes the pop-up window (a PopUpMenuWindow) and tells
//                      the owner window to pass keys and the pointer on;
//                      CloseHere, in the pop-up's thread, leaves the window, tells
//                      the owner and ends the window; Close, the destructor and the
//                      window's end reach it from elsewhere
//   input              the pointer and the keys, from the pop-up window itself or
//                      passed on by the owner (MessageReceived), move the
//                      highlight and choose; in a menu cut to the screen they
//                      scroll it too (PopUpMenuScrolling.cpp)
#include <PopUpMenu.h>

#include <AppDefs.h>
#include <InterfaceDefs.h>
#include <Message.h>
#include <OS.h>
#include <SeparatorItem.h>
#include <Window.h>

#include "PopUpLook.h"
#include "PopUpMenuWindow.h"
#include "WindowState.h"

#include <math.h>
#include <string.h>

#include <algorithm>
#include <new>

namespace {

// Nothing is highlighted.
const int32 kNone = -1;

// A point of a view in its window's coordinates. The views' own parents are
// followed, so that it does not matter what the views call the screen.
BPoint
InWindow(const BView* view, BPoint where)
{
	for (const BView* v = view; v != NULL; v = v->Parent())
		where = v->ConvertToParent(where);
	return where;
}

} // namespace

BPopUpMenu::BPopUpMenu(const char* name)
	: BView(BRect(0, 0, 0, 0), name, B_FOLLOW_NONE, B_WILL_DRAW),
	  fHasTarget(false),
	  fOpen(false),
	  fWindowThread(-1),
	  fAutoDestruct(false),
	  fHighlighted(kNone)
{
	SetViewColor(PopUpLook::Color(PopUpLook::kMenuBackground));
}

BPopUpMenu::~BPopUpMenu()
{
	if (fOpen && fSelf.LockTarget() == B_OK) {
		BLooper* looper = NULL;
		fSelf.Target(&looper);
		BWindow* window = Window();
		// The window may be deleting its views: then it is leaving anyway.
		if (window != NULL) {
			fAutoDestruct = false;
			CloseHere();
		}
		// From elsewhere the window is gone when the menu is: Quit waits for it.
		if (window != NULL && window->Thread() != find_thread(NULL))
			window->Quit();
		else if (looper != NULL)
			looper->Unlock();
	}
	for (BMenuItem* item : fItems) {
		item->fMenu = NULL;
		delete item;
	}
}

// #pragma mark - the items

bool
BPopUpMenu::AddItem(BMenuItem* item)
{
	return AddItem(item, CountItems());
}

bool
BPopUpMenu::AddItem(BMenuItem* item, int32 index)
{
	if (item == NULL || item->fMenu != NULL || index < 0 || index > CountItems())
		return false;
	item->fMenu = this;
	fItems.insert(fItems.begin() + index, item);
	if (fHighlighted >= index)
		fHighlighted++;
	ItemChanged();
	return true;
}

bool
BPopUpMenu::AddSeparatorItem()
{
	return AddItem(new BSeparatorItem());
}

BMenuItem*
BPopUpMenu::RemoveItem(int32 index)
{
	if (index < 0 || index >= CountItems())
		return NULL;
	BMenuItem* item = fItems[index];
	fItems.erase(fItems.begin() + index);
	item->fMenu = NULL;
	if (fHighlighted == index)
		fHighlighted = kNone;
	else if (fHighlighted > index)
		fHighlighted--;
	ItemChanged();
	return item;
}

int32
BPopUpMenu::CountItems() const
{
	return int32(fItems.size());
}

BMenuItem*
BPopUpMenu::ItemAt(int32 index) const
{
	if (index < 0 || index >= CountItems())
		return NULL;
	return fItems[index];
}

int32
BPopUpMenu::IndexOf(const BMenuItem* item) const
{
	for (int32 i = 0; i < CountItems(); i++) {
		if (fItems[i] == item)
			return i;
	}
	return kNone;
}

BMenuItem*
BPopUpMenu::FindItem(const char* label) const
{
	if (label == NULL)
		return NULL;
	for (BMenuItem* item : fItems) {
		if (strcmp(item->Label(), label) == 0)
			return item;
	}
	return NULL;
}

BMenuItem*
BPopUpMenu::FindMarked() const
{
	for (BMenuItem* item : fItems) {
		if (item->IsMarked())
			return item;
	}
	return NULL;
}

status_t
BPopUpMenu::SetTargetForItems(const BMessenger& target)
{
	if (!target.IsValid())
		return B_BAD_HANDLER;
	fTarget = target;
	fHasTarget = true;
	return B_OK;
}

void
BPopUpMenu::SetAsyncAutoDestruct(bool autoDestruct)
{
	fAutoDestruct = autoDestruct;
}

bool
BPopUpMenu::AsyncAutoDestruct() const
{
	return fAutoDestruct;
}

int32
BPopUpMenu::HighlightedIndex() const
{
	return fHighlighted;
}

// #pragma mark - layout

BRect
BPopUpMenu::PreferredBounds()
{
	float width = 0;
	float height = 0;
	for (BMenuItem* item : fItems) {
		float itemWidth = 0, itemHeight = 0;
		item->GetContentSize(this, &itemWidth, &itemHeight);
		width = std::max(width, itemWidth);
		height += itemHeight;
	}
	const float border = 2 * PopUpLook::kBorderWidth;
	// A frame covers both its edges: a menu w pixels wide is w - 1 wide.
	return BRect(0, 0, width + border - 1, height + border - 1);
}

BRect
BPopUpMenu::ItemFrame(int32 index)
{
	BRect frame = LaidOutFrame(index);
	if (fScrolls && frame.IsValid())
		frame.OffsetBy(0, kScrollArrowHeight - fScroll);
	return frame;
}

// Where the item lies in a menu that shows every item.
BRect
BPopUpMenu::LaidOutFrame(int32 index)
{
	if (index < 0 || index >= CountItems())
		return BRect();
	const BRect bounds = PreferredBounds();
	float top = PopUpLook::kBorderWidth;
	float height = 0;
	for (int32 i = 0; i <= index; i++) {
		top += height;
		fItems[i]->GetContentSize(this, NULL, &height);
	}
	return BRect(PopUpLook::kBorderWidth, top, bounds.right - PopUpLook::kBorderWidth,
		top + height - 1);
}

// #pragma mark - opening and closing

status_t
BPopUpMenu::Open(BView* owner, BPoint where)
{
	if (owner == NULL || owner->Window() == NULL)
		return B_BAD_VALUE;
	if (fOpen)
		return B_BUSY;
	BWindow* ownerWindow = owner->Window();
	BPoint screen = ownerWindow->ConvertToScreen(InWindow(owner, where));
	const BRect frame = FrameOnScreen(screen, PreferredBounds(), BWindow::ScreenFrame());
	const BRect bounds = frame.OffsetByCopy(-frame.left, -frame.top);

	BWindow* window = new (std::nothrow) PopUpMenuWindow(frame, Name());
	if (window == NULL)
		return B_NO_MEMORY;
	MoveTo(0, 0);
	ResizeTo(bounds.Width(), bounds.Height());
	fHighlighted = kNone;
	// Cut to the screen, the menu scrolls its items between two arrows.
	fScrolls = bounds.Height() < PreferredBounds().Height();
	fScroll = 0;
	fArrowUnderPointer = 0;
	window->AddChild(this);
	fOwnerWindow = BMessenger(ownerWindow);
	fSelf = BMessenger(this, window);
	fMenuFrame = frame;
	fOpen = true;
	ownerWindow->State()->OpenPopUp(fSelf, window->Token(), frame);
	window->Show();
	fWindowThread = window->Thread();
	return B_OK;
}

void
BPopUpMenu::Close()
{
	if (!fOpen)
		return;
	// Only the menu's own thread closes it at once; any other thread asks it to,
	// without reading the menu's window, which that thread may be taking down.
	if (find_thread(NULL) == fWindowThread.load())
		CloseHere();
	else
		fSelf.SendMessage(B_QUIT_REQUESTED);
}

bool
BPopUpMenu::IsOpen() const
{
	return fOpen;
}

BRect
BPopUpMenu::MenuFrame() const
{
	return fMenuFrame;
}

void
BPopUpMenu::CloseHere()
{
	if (!fOpen)
		return;
	BWindow* window = Window();
	BMessage closed(kMsgPopUpClosed);
	closed.AddInt32("pop-up", window->Token());
	fOwnerWindow.SendMessage(&closed);
	// An auto-destructing menu goes with its window.
	if (!fAutoDestruct)
		RemoveSelf();
	window->PostMessage(B_QUIT_REQUESTED);
	// Last: once a caller sees the menu closed, it may delete it, so nothing of
	// it is touched afterwards.
	fOpen = false;
}

void
BPopUpMenu::ItemChanged()
{
	BWindow* window = Window();
	if (window != NULL && window->IsLocked())
		Invalidate();
}

// #pragma mark - input

void
BPopUpMenu::AttachedToWindow()
{
	// Keys that reach the pop-up window itself come here too.
	MakeFocus(true);
}

void
BPopUpMenu::Draw(BRect updateRect)
{
	SetHighColor(PopUpLook::Color(PopUpLook::kBorder));
	StrokeRect(Bounds());
	const BRect area = ItemsArea();
	for (int32 i = 0; i < CountItems(); i++) {
		const BRect frame = ItemFrame(i);
		if (frame.Intersects(updateRect) && frame.Intersects(area))
			fItems[i]->Draw(this, frame, i == fHighlighted);
	}
	// Over the items that reach under them.
	if (fScrolls)
		DrawArrows();
}

bool
BPopUpMenu::IsChoosable(int32 index) const
{
	const BMenuItem* item = ItemAt(index);
	return item != NULL && item->IsEnabled();
}

int32
BPopUpMenu::ChoosableAt(BPoint where)
{
	if (!ItemsArea().Contains(where))
		return kNone;
	for (int32 i = 0; i < CountItems(); i++) {
		if (ItemFrame(i).Contains(where))
			return IsChoosable(i) ? i : kNone;
	}
	return kNone;
}

int32
BPopUpMenu::NextChoosable(int32 from, int32 direction) const
{
	int32 index = from;
	if (from == kNone)
		index = direction > 0 ? -1 : CountItems();
	for (index += direction; index >= 0 && index < CountItems(); index += direction) {
		if (IsChoosable(index))
			return index;
	}
	return from;
}

void
BPopUpMenu::Highlight(int32 index)
{
	if (index == fHighlighted)
		return;
	if (fHighlighted != kNone)
		Invalidate(ItemFrame(fHighlighted));
	fHighlighted = index;
	if (index != kNone)
		Invalidate(ItemFrame(index));
}

void
BPopUpMenu::Choose(int32 index)
{
	if (!fOpen || !IsChoosable(index))
		return;
	const BMenuItem* item = fItems[index];
	if (item->Message() == NULL) {
		CloseHere();
		return;
	}
	BMessage chosen(*item->Message());
	chosen.AddInt32("index", index);
	chosen.AddInt64("when", system_time());
	const BMessenger target = item->fHasTarget ? item->fTarget
		: fHasTarget						   ? fTarget
											   : fOwnerWindow;
	// Closed first, so that the target may change the menu when the message
	// arrives.
	CloseHere();
	target.SendMessage(&chosen);
}

void
BPopUpMenu::MouseDown(BPoint where)
{
	if (!fOpen)
		return;
	// A press on an arrow scrolls a step.
	if (const int32 arrow = ArrowAt(where)) {
		ScrollItemsBy(arrow * ScrollStep());
		return;
	}
	Highlight(ChoosableAt(where));
}

void
BPopUpMenu::MouseMoved(BPoint where, uint32, const BMessage*)
{
	if (!fOpen)
		return;
	FollowArrow(where);
	Highlight(ChoosableAt(where));
}

void
BPopUpMenu::MouseUp(BPoint where)
{
	if (!fOpen)
		return;
	const int32 index = ChoosableAt(where);
	if (index != kNone)
		Choose(index);
}

void
BPopUpMenu::KeyDown(const char* bytes, int32 numBytes)
{
	if (!fOpen || bytes == NULL || numBytes != 1)
		return;
	switch (bytes[0]) {
		case B_UP_ARROW:
			Highlight(NextChoosable(fHighlighted, -1));
			Reveal(fHighlighted);
			break;
		case B_DOWN_ARROW:
			Highlight(NextChoosable(fHighlighted, 1));
			Reveal(fHighlighted);
			break;
		case B_RETURN:
			if (fHighlighted != kNone)
				Choose(fHighlighted);
			break;
		case B_ESCAPE:
			CloseHere();
			break;
	}
}

void
BPopUpMenu::MessageReceived(BMessage* message)
{
	// What the owner window passes on; "where" is in the menu's coordinates.
	BPoint where;
	const char* bytes = NULL;
	switch (message->what) {
		case B_QUIT_REQUESTED:
			// Asked to close, by Close from another thread or by the owner.
			CloseHere();
			break;
		case B_KEY_DOWN:
			if (message->FindString("bytes", &bytes) == B_OK)
				KeyDown(bytes, int32(strlen(bytes)));
			break;
		case B_KEY_UP:
			break;
		case B_MOUSE_WHEEL_CHANGED:
		{
			float dy = 0;
			if (message->FindFloat("be:wheel_delta_y", &dy) == B_OK)
				ScrollItemsBy(dy * ScrollStep());
			break;
		}
		case B_MOUSE_DOWN:
			if (message->FindPoint("where", &where) == B_OK)
				MouseDown(where);
			break;
		case B_MOUSE_MOVED:
			if (message->FindPoint("where", &where) == B_OK)
				MouseMoved(where, B_INSIDE_VIEW, NULL);
			break;
		case B_MOUSE_UP:
			if (message->FindPoint("where", &where) == B_OK)
				MouseUp(where);
			break;
		default:
			BView::MessageReceived(message);
			break;
	}
}
