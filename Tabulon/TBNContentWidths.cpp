// TBNContentWidths: per column a count of the rows at each width, in an ordered map,
// so that the widest is the map's last key. Unknown widths (0 or less) are not
// counted: they can never be the widest.
#include "TBNContentWidths.h"

TBNContentWidths::Row::Row()
	:
	owner(NULL),
	shift(0)
{
}

void
TBNContentWidths::Add(Row* row, const void* owner, float shift,
	const std::vector<float>& widths)
{
	row->owner = owner;
	row->shift = shift;
	row->widths = widths;
	if (fPlain.size() < widths.size()) {
		fPlain.resize(widths.size());
		fIndented.resize(widths.size());
	}
	for (size_t i = 0; i < widths.size(); i++) {
		if (widths[i] > 0) {
			Count(&fPlain[i], widths[i]);
			Count(&fIndented[i], widths[i] + shift);
		}
	}
}

void
TBNContentWidths::Remove(Row* row, const void* owner)
{
	if (row->owner != owner || owner == NULL)
		return;
	for (size_t i = 0; i < row->widths.size() && i < fPlain.size(); i++) {
		float width = row->widths[i];
		if (width > 0) {
			Uncount(&fPlain[i], width);
			Uncount(&fIndented[i], width + row->shift);
		}
	}
	row->owner = NULL;
	row->shift = 0;
	row->widths.clear();
}

void
TBNContentWidths::Clear()
{
	fPlain.clear();
	fIndented.clear();
}

float
TBNContentWidths::Widest(int32 column, bool indented) const
{
	const std::vector<Counts>& counts = indented ? fIndented : fPlain;
	if (column < 0 || (size_t)column >= counts.size() || counts[column].empty())
		return 0;
	return counts[column].rbegin()->first;
}

void
TBNContentWidths::Count(Counts* counts, float width)
{
	(*counts)[width]++;
}

void
TBNContentWidths::Uncount(Counts* counts, float width)
{
	Counts::iterator found = counts->find(width);
	if (found == counts->end())
		return;
	if (--found->second == 0)
		counts->erase(found);
}
