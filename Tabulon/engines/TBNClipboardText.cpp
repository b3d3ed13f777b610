// TBNClipboardText: first the columns that take part, then the lines.
#include "TBNClipboardText.h"

#include "TBNColumn.h"
#include "TBNListItem.h"

namespace {

// A text as one field: tabs and line breaks would split the row.
void
AppendField(std::string* line, const char* text)
{
	for (const char* c = text; *c != '\0'; c++)
		line->push_back(*c == '\t' || *c == '\n' || *c == '\r' ? ' ' : *c);
}

} // namespace

std::string
TBNClipboardText::Make(const std::vector<TBNListItem*>& rows, const BList& columns,
	const BList& displayOrder)
{
	std::vector<int32> fields;
	for (int32 i = 0; i < displayOrder.CountItems(); i++) {
		TBNColumn* column = static_cast<TBNColumn*>(displayOrder.ItemAt(i));
		if (!column->IsShown())
			continue;
		int32 index = columns.IndexOf(column);
		for (TBNListItem* row : rows) {
			if (row->ColumnText(index) != NULL) {
				fields.push_back(index);
				break;
			}
		}
	}

	std::string text;
	for (TBNListItem* row : rows) {
		text.append(row->OutlineLevel(), '\t');
		for (size_t f = 0; f < fields.size(); f++) {
			if (f > 0)
				text.push_back('\t');
			const char* cell = row->ColumnText(fields[f]);
			if (cell != NULL)
				AppendField(&text, cell);
		}
		text.push_back('\n');
	}
	return text;
}
