// TBNContentWidths: per column the counted widths in a max-heap and the widths
// taken out in a second one. Every width taken out was counted, so when the two
// tops are equal that width is gone and both are dropped; the first heap's top is
// then always a width some row still has. Unknown widths (0 or less) are not
// counted: they can never be the widest.
#include "TBNContentWidths.h"

#include <algorithm>

namespace {

// The heap of widths taken out is rebuilt into the counted one when it has grown
// to this share of it, so that the memory of rows long gone is given back.
const size_t kCompactShare = 2;
// Below this many entries nothing is rebuilt: the heaps are small anyway.
const size_t kCompactMinimum = 64;

}	// namespace

TBNContentWidths::Row::Row()
	:
	owner(NULL),
	shift(0),
	fCount(0)
{
}

int32
TBNContentWidths::Row::CountWidths() const
{
	return fCount;
}

float
TBNContentWidths::Row::WidthAt(int32 column) const
{
	if (column < 0 || column >= fCount)
		return 0;
	return column < kInlineColumns ? fInline[column] : fMore[column - kInlineColumns];
}

void
TBNContentWidths::Row::SetWidths(const float* widths, int32 count)
{
	fCount = std::max(count, (int32)0);
	int32 inlineCount = std::min(fCount, kInlineColumns);
	std::copy(widths, widths + inlineCount, fInline);
	if (fCount > kInlineColumns)
		fMore.assign(widths + kInlineColumns, widths + fCount);
	else
		fMore.clear();
}

void
TBNContentWidths::Add(Row* row, const void* owner, float shift, const float* widths,
	int32 count)
{
	row->owner = owner;
	row->shift = shift;
	row->SetWidths(widths, count);
	if ((int32)fPlain.size() < count) {
		fPlain.resize(count);
		fIndented.resize(count);
	}
	for (int32 i = 0; i < count; i++) {
		if (widths[i] > 0) {
			fPlain[i].Add(widths[i]);
			fIndented[i].Add(widths[i] + shift);
		}
	}
}

void
TBNContentWidths::Remove(Row* row, const void* owner)
{
	if (row->owner != owner || owner == NULL)
		return;
	int32 count = row->CountWidths();
	for (int32 i = 0; i < count && i < (int32)fPlain.size(); i++) {
		float width = row->WidthAt(i);
		if (width > 0) {
			fPlain[i].Remove(width);
			fIndented[i].Remove(width + row->shift);
		}
	}
	*row = Row();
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
	const std::vector<Widths>& widths = indented ? fIndented : fPlain;
	if (column < 0 || (size_t)column >= widths.size())
		return 0;
	return widths[column].Widest();
}

void
TBNContentWidths::Widths::Add(float width)
{
	fCounted.push_back(width);
	std::push_heap(fCounted.begin(), fCounted.end());
}

void
TBNContentWidths::Widths::Remove(float width)
{
	fRemoved.push_back(width);
	std::push_heap(fRemoved.begin(), fRemoved.end());
	DropRemovedTop();
	if (fRemoved.size() >= kCompactMinimum
		&& fRemoved.size() * kCompactShare >= fCounted.size())
		Compact();
}

float
TBNContentWidths::Widths::Widest() const
{
	return fCounted.empty() ? 0 : fCounted.front();
}

void
TBNContentWidths::Widths::DropRemovedTop()
{
	while (!fRemoved.empty() && !fCounted.empty()
		&& fRemoved.front() == fCounted.front()) {
		std::pop_heap(fRemoved.begin(), fRemoved.end());
		fRemoved.pop_back();
		std::pop_heap(fCounted.begin(), fCounted.end());
		fCounted.pop_back();
	}
}

// Takes every width waiting in the second heap out of the first one for good.
void
TBNContentWidths::Widths::Compact()
{
	std::sort(fCounted.begin(), fCounted.end());
	std::sort(fRemoved.begin(), fRemoved.end());
	std::vector<float> kept;
	kept.reserve(fCounted.size() - std::min(fCounted.size(), fRemoved.size()));
	std::set_difference(fCounted.begin(), fCounted.end(), fRemoved.begin(),
		fRemoved.end(), std::back_inserter(kept));
	fCounted.swap(kept);
	std::make_heap(fCounted.begin(), fCounted.end());
	fRemoved.clear();
}
