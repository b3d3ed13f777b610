// TBNHeaderMenu: builds the header's menu from the columns and carries out its
// items. The column items are checkable (marked while the column is shown); the
// last shown column item is disabled so that the header keeps a labelled column.
// Fitting is the list's FitColumn: the widest content of the column and its label.
#include "TBNHeaderMenu.h"

#include <MenuItem.h>
#include <Message.h>
#include <PopUpMenu.h>

#include "TBNColumn.h"
#include "Tabulon.h"

static const char* const kColumnField = "column";
static const char* const kFitColumnLabel = "Fit column";
static const char* const kFitAllLabel = "Fit all columns";
static const char* const kResetLabel = "Reset columns";

bool
TBNHeaderMenu::Lists(const TBNColumn* column)
{
	return column->label != NULL && (column->flags & TBN_EXPANDER_COLUMN) == 0;
}

bool
TBNHeaderMenu::CanHide(Tabulon* list, const TBNColumn* column)
{
	if (!column->IsShown())
		return false;
	for (int32 i = 0; i < list->columns.CountItems(); i++) {
		const TBNColumn* other = static_cast<const TBNColumn*>(list->columns.ItemAt(i));
		if (other != column && Lists(other) && other->IsShown())
			return true;
	}
	return false;
}

bool
TBNHeaderMenu::CanFit(const TBNColumn* column)
{
	return column != NULL && column->IsShown() && (column->flags & TBN_FIXED_WIDTH) == 0;
}

static BMessage*
ColumnMessage(uint32 what, int32 index)
{
	BMessage* message = new BMessage(what);
	message->AddInt32(kColumnField, index);
	return message;
}

TBNHeaderPopUp*
TBNHeaderMenu::Build(Tabulon* list, TBNColumn* pressed)
{
	TBNHeaderPopUp* menu = new TBNHeaderPopUp;
	for (int32 p = 0; p < list->displayOrder.CountItems(); p++) {
		TBNColumn* column = static_cast<TBNColumn*>(list->displayOrder.ItemAt(p));
		if (!Lists(column))
			continue;
		BMenuItem* item = new BMenuItem(column->label,
			ColumnMessage(TBN_MENU_SHOW_COLUMN, list->columns.IndexOf(column)));
		item->SetMarked(column->IsShown());
		item->SetEnabled(!column->IsShown() || CanHide(list, column));
		menu->AddItem(item);
	}
	menu->AddSeparatorItem();

	BMenuItem* fit = new BMenuItem(kFitColumnLabel,
		ColumnMessage(TBN_MENU_FIT_COLUMN, list->columns.IndexOf(pressed)));
	fit->SetEnabled(CanFit(pressed));
	menu->AddItem(fit);
	menu->AddItem(new BMenuItem(kFitAllLabel, new BMessage(TBN_MENU_FIT_ALL)));
	menu->AddItem(new BMenuItem(kResetLabel, new BMessage(TBN_MENU_RESET)));
	menu->SetTargetForItems(list);
	return menu;
}

bool
TBNHeaderMenu::Perform(Tabulon* list, BMessage* message)
{
	int32 index = -1;
	message->FindInt32(kColumnField, &index);
	TBNColumn* column = static_cast<TBNColumn*>(list->columns.ItemAt(index));
	switch (message->what) {
		case TBN_MENU_SHOW_COLUMN:
			// The columns may have changed since the menu opened.
			if (column != NULL && Lists(column)
				&& (!column->IsShown() || CanHide(list, column))) {
				column->SetShown(!column->IsShown());
			}
			return true;
		case TBN_MENU_FIT_COLUMN:
			if (CanFit(column))
				list->FitColumn(index);
			return true;
		case TBN_MENU_FIT_ALL:
		{
			// Each fit runs the list's width hook, which may delete the list.
			TBNLife::Watch alive(list->life);
			for (int32 i = 0; alive.Holds() && i < list->columns.CountItems(); i++) {
				if (CanFit(static_cast<TBNColumn*>(list->columns.ItemAt(i))))
					list->FitColumn(i);
			}
			return true;
		}
		case TBN_MENU_RESET:
			list->ResetColumns();
			return true;
	}
	return false;
}
