// A pop-up menu: a list of items in a window of its own without border or title,
// opened at a point of a view and closed when the user chooses an item, presses
// Escape or clicks outside it.
//
// The menu is a view; while it is open it lives in its pop-up window (of type
// B_POP_UP_MENU_WINDOW) and runs in that window's thread. The window it was opened
// on, the owner, keeps the focus: while the menu is open the owner passes its key
// presses to the menu, and the pointer's messages over the menu too; a press
// anywhere else in the owner closes the menu without choosing and goes no further.
//
// Keys: up and down move the highlight over the items that can be chosen (they
// stop at the first and the last), Return chooses the highlighted item, Escape
// closes. A menu taller than the screen is cut to it and scrolls its items: an
// arrow at each end scrolls while the pointer rests on it (and a step a press),
// the wheel scrolls, and the keys scroll the highlighted item into view. Pointer: the item under it is highlighted; releasing the button over an
// item chooses it. Choosing sends a copy of the item's message, with "index" (the
// item's index, int32) and "when" (int64) added, to the item's target, once the
// menu has closed. Separators and disabled items are never highlighted nor chosen.
//
// Items are the menu's: it deletes them. Change the items while the menu is closed,
// or with its window locked (LockLooper on the menu's window) while it is open.
#ifndef _POP_UP_MENU_H
#define _POP_UP_MENU_H

#include <MenuItem.h>
#include <Messenger.h>
#include <View.h>

#include <atomic>
#include <vector>

class KIT_EXPORT BPopUpMenu : public BView {
public:
	explicit BPopUpMenu(const char* name);
	// Closes the menu first when it is open (from any thread; from outside the
	// menu's window it returns once that window is gone), then deletes the items.
	virtual ~BPopUpMenu();

	// The menu takes the item; false (the item is not taken) for NULL, an item
	// of another menu or an index past the end.
	bool AddItem(BMenuItem* item);
	bool AddItem(BMenuItem* item, int32 index);
	bool AddSeparatorItem();
	// Gives the item back to the caller; NULL for a bad index.
	BMenuItem* RemoveItem(int32 index);
	int32 CountItems() const;
	BMenuItem* ItemAt(int32 index) const;
	int32 IndexOf(const BMenuItem* item) const;
	BMenuItem* FindItem(const char* label) const;
	BMenuItem* FindMarked() const;

	// The target of the items without one of their own; the errors of
	// BMenuItem::SetTarget.
	status_t SetTargetForItems(const BMessenger& target);

	// Opens the menu at `where`, a point in the owner view's coordinates, placed
	// by FrameOnScreen on the window's screen; call it with the owner's window
	// locked (from a hook of the view, say). Nothing is highlighted at first.
	// B_BAD_VALUE for a view outside a window, B_BUSY while the menu is open,
	// B_NO_MEMORY without a window.
	status_t Open(BView* owner, BPoint where);
	// Where a menu of a size (`bounds`, as PreferredBounds gives it) opens for a
	// point of the screen so that it lies wholly on the screen: its left-top at
	// the point; flipped to end at the point (left of it, above it) where it would
	// pass the screen's right (bottom) edge; shifted in where even that does not
	// fit, to the screen's left (top) edge when it is larger. A menu taller than
	// the screen is cut to the screen's height; its items then scroll.
	static BRect FrameOnScreen(BPoint where, BRect bounds, BRect screen);
	// Closes the menu without choosing, from any thread: at once from the menu's
	// own window, else soon.
	void Close();
	bool IsOpen() const;
	// The pop-up window's frame (screen coordinates) while open.
	BRect MenuFrame() const;

	// With it set, a menu deletes itself, items and all, when it closes.
	void SetAsyncAutoDestruct(bool autoDestruct);
	bool AsyncAutoDestruct() const;

	// The highlighted item's index, -1 for none.
	int32 HighlightedIndex() const;

	// The menu's size for its items, and where each item lies in it (the menu's
	// coordinates: where it is drawn now, in a menu that scrolls partly or wholly
	// under its arrows); the font is the menu's (the plain font).
	BRect PreferredBounds();
	BRect ItemFrame(int32 index);
	// In a menu cut to the screen: how far its items are scrolled up (0 in a menu
	// that shows them all), and the part between its arrows that shows them.
	float ItemsScroll() const;
	BRect ItemsArea();
	// The height of each scroll arrow's band.
	static const float kScrollArrowHeight;

	virtual void AttachedToWindow();
	virtual void Draw(BRect updateRect);
	virtual void MouseDown(BPoint where);
	virtual void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage);
	virtual void MouseUp(BPoint where);
	virtual void KeyDown(const char* bytes, int32 numBytes);
	virtual void MessageReceived(BMessage* message);

private:
	friend class BMenuItem;
	friend class PopUpMenuWindow;

	// The item under the point (menu coordinates) that can be chosen, or -1.
	int32 ChoosableAt(BPoint where);
	bool IsChoosable(int32 index) const;
	void Highlight(int32 index);
	// The next item that can be chosen from `from` in the direction (+1, -1),
	// or `from` when there is none.
	int32 NextChoosable(int32 from, int32 direction) const;
	void Choose(int32 index);
	// In the menu's window: leaves it, tells the owner and ends the window.
	void CloseHere();
	void ItemChanged();

	// Scrolling a menu cut to the screen (PopUpMenuScrolling.cpp).
	BRect LaidOutFrame(int32 index);
	float MostScroll();
	float ScrollStep();
	void ScrollItemsBy(float delta);
	void Reveal(int32 index);
	// -1 over the upper arrow, 1 over the lower one, 0 elsewhere.
	int32 ArrowAt(BPoint where);
	void FollowArrow(BPoint where);
	void AutoScroll();
	void DrawArrows();

	std::vector<BMenuItem*> fItems;
	BMessenger fTarget;
	bool fHasTarget;
	BMessenger fOwnerWindow; // the window the menu was opened on
	BMessenger fSelf; // the menu in its pop-up window; set by Open alone
	std::atomic<bool> fOpen;
	// The thread of the menu's window while it is open (-1 before): Close asks
	// for it instead of the window, which may be ending on that thread.
	std::atomic<int32> fWindowThread;
	bool fAutoDestruct;
	int32 fHighlighted;
	BRect fMenuFrame;
	// Whether the menu is cut to the screen, how far its items are scrolled up,
	// and the arrow the pointer rests on (see ArrowAt).
	bool fScrolls = false;
	float fScroll = 0;
	int32 fArrowUnderPointer = 0;
};

#endif
