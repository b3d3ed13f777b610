// The header's menu, which a press of the secondary button in the header opens: one
// checkable item per column that has a label, in display order, to show or hide it
// (the last shown one of them cannot be hidden), then "Fit column" (the column
// under the press), "Fit all columns" and "Reset columns" (the widths, visibility
// and order the columns were made with). The items send their messages to the
// list, which carries them out through Perform.
#ifndef TBN_HEADER_MENU_H
#define TBN_HEADER_MENU_H

#include <PopUpMenu.h>
#include <SupportDefs.h>

#include "TBNLife.h"

class BMessage;
class TBNColumn;
class Tabulon;

// The header's menu as the list builds it: a pop-up menu whose life the list can
// watch across the program's hook, which may take the menu over and delete it.
class TBNHeaderPopUp : public BPopUpMenu {
public:
	TBNHeaderPopUp()
		: BPopUpMenu("header menu")
	{
	}

	TBNLife life;
};

class TBNHeaderMenu {
public:
	// The items' commands. TBN_MENU_SHOW_COLUMN and TBN_MENU_FIT_COLUMN carry
	// the column's creation-order index as "column" (int32).
	enum {
		TBN_MENU_SHOW_COLUMN = kit_four_char_code("TBms"),
		TBN_MENU_FIT_COLUMN = kit_four_char_code("TBmf"),
		TBN_MENU_FIT_ALL = kit_four_char_code("TBma"),
		TBN_MENU_RESET = kit_four_char_code("TBmr")
	};

	// A new menu for a press on `pressed` (NULL: a press right of the columns),
	// its items aimed at the list.
	static TBNHeaderPopUp* Build(Tabulon* list, TBNColumn* pressed);
	// Carries out the message of a chosen item; false for any other message.
	static bool Perform(Tabulon* list, BMessage* message);

	// Whether the menu lists the column, and whether it may hide it now.
	static bool Lists(const TBNColumn* column);
	static bool CanHide(Tabulon* list, const TBNColumn* column);
	// Whether a fit may change the column's width.
	static bool CanFit(const TBNColumn* column);
};

#endif
