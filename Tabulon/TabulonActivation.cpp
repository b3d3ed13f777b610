// Tabulon: what a user does with rows beyond selecting them: activating a row
// (RowActivated, ItemInvoked), the rows' menu (PressRowMenu, IsRowMenuKey,
// OpenRowMenuByKey, OpenRowMenu) and copying the selection (CopySelection).
//
// Each hook of the program (ItemInvoked, RowMenuWillOpen, and SelectionChanged
// under a Select) may delete the list or take rows out of it; a watch of the list's
// life (TBNLife), taken before, tells afterwards whether the list is still there,
// and the row is looked up again, so that the step after the hook stops cleanly
// when either is gone.
#include "Tabulon.h"

#include <Clipboard.h>
#include <InterfaceDefs.h>
#include <Message.h>
#include <PopUpMenu.h>
#include <Window.h>

#include <string.h>

#include "TBNClipboardText.h"
#include "TBNListItem.h"

namespace {

const char kTextType[] = "text/plain";

} // namespace

// #pragma mark - activation

void
Tabulon::RowActivated(int32 index)
{
	TBNListItem* row = static_cast<TBNListItem*>(ItemAt(index));
	if (row == NULL)
		return;
	if (row->isSuperItem && hierarchical && (listFlags & TBN_INVOKE_SUPERITEMS) == 0) {
		if (row->IsExpanded())
			Collapse(row);
		else
			Expand(row);
		return;
	}
	TBNLife::Watch alive(life);
	ItemInvoked(index);
	if (!alive.Holds() || ItemAt(index) != row)
		return;
	Invoke();
}

void
Tabulon::ItemInvoked(int32 /*index*/)
{
}

// #pragma mark - the rows' menu

void
Tabulon::PressRowMenu(int32 index, BPoint where)
{
	MakeFocus(true);
	TBNListItem* row = static_cast<TBNListItem*>(ItemAt(index));
	if (!IsItemSelected(index)) {
		TBNLife::Watch alive(life);
		Select(index);
		if (!alive.Holds())
			return;
		index = IndexOf(row);
		if (index < 0)
			return;
	} else
		SetCurrentIndex(index);
	OpenRowMenu(index, where);
}

// Shift+F10 and the context menu key open the menu of the current row, below its
// left end, as the keyboard has no pointer.
bool
Tabulon::IsRowMenuKey(const char* bytes) const
{
	if (bytes[0] != B_FUNCTION_KEY)
		return false;
	BMessage* message = Window() != NULL ? Window()->CurrentMessage() : NULL;
	int32 key = 0;
	if (message == NULL || message->FindInt32("key", &key) != B_OK)
		return false;
	bool shift = (HeldModifiers() & B_SHIFT_KEY) != 0;
	return key == B_CONTEXT_MENU_KEY || (key == B_F10_KEY && shift);
}

void
Tabulon::OpenRowMenuByKey()
{
	int32 index = CurrentIndex();
	if (index < 0)
		index = CurrentSelection(0);
	if (index < 0)
		return;
	SetCurrentIndex(index);
	BRect frame = ItemFrame(index);
	PressRowMenu(index, BPoint(frame.left + kRowMenuKeyInset, frame.bottom));
}

bool
Tabulon::OpenRowMenu(int32 index, BPoint where)
{
	CheckWindowLock(__FILE__, __LINE__);
	TBNListItem* row = static_cast<TBNListItem*>(ItemAt(index));
	if (row == NULL || Window() == NULL)
		return false;
	BPopUpMenu* menu = new BPopUpMenu("row menu");
	// The menu goes when it closes, unless the hook takes it over.
	menu->SetAsyncAutoDestruct(true);
	TBNLife::Watch alive(life);
	RowMenuWillOpen(menu, index);
	bool open = alive.Holds() && ItemAt(index) == row && menu->CountItems() > 0
		&& menu->Open(this, where) == B_OK;
	if (!open && menu->AsyncAutoDestruct())
		delete menu;
	return open;
}

void
Tabulon::RowMenuWillOpen(BPopUpMenu* /*menu*/, int32 /*index*/)
{
}

// #pragma mark - copying

bool
Tabulon::CopySelection()
{
	CheckWindowLock(__FILE__, __LINE__);
	std::vector<TBNListItem*> rows;
	for (int32 n = 0, index; (index = CurrentSelection(n)) >= 0; n++)
		rows.push_back(static_cast<TBNListItem*>(ItemAt(index)));
	if (rows.empty() || be_clipboard == NULL || !be_clipboard->Lock())
		return false;
	std::string text = TBNClipboardText::Make(rows, columns, displayOrder);
	be_clipboard->Clear();
	BMessage* data = be_clipboard->Data();
	bool copied = data != NULL
		&& data->AddData(kTextType, B_MIME_TYPE, text.data(), ssize_t(text.size()))
			== B_OK
		&& be_clipboard->Commit() == B_OK;
	be_clipboard->Unlock();
	return copied;
}
