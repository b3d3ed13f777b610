// The text a list's rows make on the clipboard, for a mail or a spreadsheet: one
// line per row, in the order given, each ended by a line feed. A line holds the
// texts (TBNListItem::ColumnText) of the shown columns in display order, separated
// by tabs; a column without text in every row given (the expander, an icon
// column) takes no part. The row's outline level comes as that many tabs before
// the first text, so that a nested row stands indented under its super-item. A
// row without text in a column leaves its field empty; a tab or line break within
// a text becomes a space, so that every row stays one line of the same fields.
#ifndef TBN_CLIPBOARD_TEXT_H
#define TBN_CLIPBOARD_TEXT_H

#include <List.h>
#include <SupportDefs.h>

#include <string>
#include <vector>

class TBNListItem;

namespace TBNClipboardText {

// `columns` are the list's columns in creation order, `displayOrder` the same
// columns in display order.
KIT_EXPORT std::string Make(const std::vector<TBNListItem*>& rows, const BList& columns,
	const BList& displayOrder);

} // namespace TBNClipboardText

#endif
