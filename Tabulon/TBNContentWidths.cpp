// TBNContentWidths: per column the counted widths (as they are, and with the rows'
// indentations added) in a max-heap and the widths taken out in a second one. Every width taken out was counted, so when the two
// tops are equal that width is gone and both are dropped; the first heap's top is
// then always a width some row still has. Unknown widths (0 or less) are not
// counted: they can never be the widest. A row's record keeps its widths inline
// when it can (TBNContentWidths::Row).
#include "TBNContentWidths.h"

#include <algorithm>
#include <cmath>

namespace {

// The heap of widths taken out is rebuilt into the counted one when it has grown
// to this share of it, so that the memory of rows long gone is given back.
const size_t kCompactShare = 2;
// Below this many entries nothing is rebuilt: the heaps are small anyway.
const size_t kCompactMinimum = 64;

} // namespace

// Every row holds a record: on a 64-bit system it stays at the pointer, the
// indentation, the count and two inline widths.
static_assert(sizeof(void*) != 8 || sizeof(TBNContentWidths::Row) == 24,
	"a content-width record grew");

TBNContentWidths::Row::Row()
	: owner(NULL),
	  shift(0),
	  fCount(0),
	  fOnHeap(0),
	  fInline()
{
}

TBNContentWidths::Row::Row(const Row& other)
	: owner(other.owner),
	  shift(other.shift),
	  fCount(0),
	  fOnHeap(0)
{
	*this = other;
}

TBNContentWidths::Row&
TBNContentWidths::Row::operator=(const Row& other)
{
	if (this == &other)
		return *this;
	owner = other.owner;
	shift = other.shift;
	if (other.fOnHeap)
		SetWidths(other.fMore, other.fCount);
	else {
		Release();
		fCount = other.fCount;
		std::copy(other.fInline, other.fInline + kInlineColumns, fInline);
	}
	return *this;
}

TBNContentWidths::Row::~Row()
{
	Release();
}

void
TBNContentWidths::Row::Release()
{
	if (fOnHeap)
		delete[] fMore;
	fOnHeap = 0;
}

int32
TBNContentWidths::Row::FirstInline() const
{
	return std::max((int32)fCount - kInlineColumns, (int32)0);
}

int32
TBNContentWidths::Row::CountWidths() const
{
	return fCount;
}

float
TBNContentWidths::Row::WidthAt(int32 column) const
{
	if (column < 0 || column >= (int32)fCount)
		return 0;
	if (fOnHeap)
		return fMore[column];
	int32 first = FirstInline();
	return column < first ? 0 : fInline[column - first];
}

void
TBNContentWidths::Row::SetWidths(const float* widths, int32 count)
{
	Release();
	fCount = std::max(count, (int32)0);
	int32 first = FirstInline();
	// Only a width of exactly +0 is left out, so that WidthAt gives back every
	// width as it was given.
	bool leadingZeros = true;
	for (int32 i = 0; i < first && leadingZeros; i++)
		leadingZeros = widths[i] == 0 && !std::signbit(widths[i]);
	if (leadingZeros) {
		std::fill(fInline, fInline + kInlineColumns, 0.0f);
		std::copy(widths + first, widths + fCount, fInline);
		return;
	}
	fMore = new float[fCount];
	std::copy(widths, widths + fCount, fMore);
	fOnHeap = 1;
}

void
TBNContentWidths::Add(Row* row, const void* owner, float shift, const float* widths,
	int32 count)
{
	row->owner = owner;
	row->shift = shift;
	row->SetWidths(widths, count);
	if ((int32)fColumns.size() < count)
		fColumns.resize(count);
	for (int32 i = 0; i < count; i++) {
		if (widths[i] > 0) {
			fColumns[i].plain.Add(widths[i]);
			fColumns[i].indented.Add(widths[i] + shift);
		}
	}
}

void
TBNContentWidths::Remove(Row* row, const void* owner)
{
	if (row->owner != owner || owner == NULL)
		return;
	int32 count = row->CountWidths();
	for (int32 i = 0; i < count && i < (int32)fColumns.size(); i++) {
		float width = row->WidthAt(i);
		if (width <= 0)
			continue;
		// The sum is made of the same two floats as when the row was counted.
		fColumns[i].plain.Remove(width);
		fColumns[i].indented.Remove(width + row->shift);
	}
	*row = Row();
}

void
TBNContentWidths::Clear()
{
	fColumns.clear();
}

float
TBNContentWidths::Widest(int32 column, bool indented) const
{
	if (column < 0 || (size_t)column >= fColumns.size())
		return 0;
	const Column& widths = fColumns[column];
	return indented ? widths.indented.Widest() : widths.plain.Widest();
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

// The top as it is, also when an indentation below 0 made it 0 or less.
float
TBNContentWidths::Widths::Widest() const
{
	return fCounted.empty() ? 0 : fCounted.front();
}

void
TBNContentWidths::Widths::DropRemovedTop()
{
	while (
		!fRemoved.empty() && !fCounted.empty() && fRemoved.front() == fCounted.front()) {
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
