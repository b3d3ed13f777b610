// BRegion: a set of pixels kept as non-overlapping integer rectangles in bands.
//
// Every change of the set (Include, Exclude, IntersectWith) goes through Combine,
// which sweeps both operands from top to bottom. The band edges of both split the
// plane into horizontal strips; in each strip both operands are a sorted run of
// column intervals, which are combined by the operation and emitted as one band of
// the result. A band whose intervals match the band just above it, touching it,
// extends that band instead, so the result is again in canonical form.
#include <Region.h>

#include <algorithm>
#include <math.h>
#include <stdio.h>

namespace {

// Clamped(round(value), limit) without the library's call, which a view's every
// clipping pays: the whole number nearest the value, halves away from zero. Within
// the limit the value's distance from its truncation is exact, so the comparison
// with one half is too.
int32
NearestWithin(double value, int32 limit)
{
	if (!(value > -limit && value < limit))
		return PixelArea::Clamped(round(value), limit);
	int32 whole = (int32)value;
	double rest = value - whole;
	if (rest >= 0.5)
		whole++;
	else if (rest <= -0.5)
		whole--;
	return whole;
}

// A run of columns, half open: [begin, end).
struct Interval {
	int32 begin;
	int32 end;
	bool operator==(const Interval& o) const { return begin == o.begin && end == o.end; }
};

// One band of a region: rows [top, bottom) holding the same columns.
struct Band {
	int32 top;
	int32 bottom;
	std::vector<Interval> intervals;
};

std::vector<Band>
BandsOf(const std::vector<PixelArea>& rects)
{
	std::vector<Band> bands;
	for (const PixelArea& r : rects) {
		if (bands.empty() || bands.back().top != r.top) {
			Band band;
			band.top = r.top;
			band.bottom = r.bottom + 1;
			bands.push_back(band);
		}
		bands.back().intervals.push_back(Interval {r.left, r.right + 1});
	}
	return bands;
}

// The intervals of the band that covers the strip starting at y, or none. Bands are
// visited in order, so `cursor` only moves forward.
const std::vector<Interval>*
IntervalsAt(const std::vector<Band>& bands, size_t& cursor, int32 y)
{
	while (cursor < bands.size() && bands[cursor].bottom <= y)
		cursor++;
	if (cursor < bands.size() && bands[cursor].top <= y)
		return &bands[cursor].intervals;
	return NULL;
}

enum Operation { kUnion, kDifference, kIntersection };

bool
Keeps(bool inA, bool inB, Operation operation)
{
	switch (operation) {
		case kUnion:
			return inA || inB;
		case kDifference:
			return inA && !inB;
		case kIntersection:
			return inA && inB;
	}
	return false;
}

std::vector<Interval>
CombineIntervals(const std::vector<Interval>* a, const std::vector<Interval>* b,
	Operation operation)
{
	// An empty vector allocates nothing; a local one is safe in any thread at any
	// time, even while the program's static objects are being destroyed.
	const std::vector<Interval> none;
	if (a == NULL)
		a = &none;
	if (b == NULL)
		b = &none;

	std::vector<int32> edges;
	for (const Interval& i : *a) {
		edges.push_back(i.begin);
		edges.push_back(i.end);
	}
	for (const Interval& i : *b) {
		edges.push_back(i.begin);
		edges.push_back(i.end);
	}
	std::sort(edges.begin(), edges.end());
	edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

	std::vector<Interval> result;
	size_t ia = 0;
	size_t ib = 0;
	for (size_t k = 0; k + 1 < edges.size(); k++) {
		int32 x = edges[k];
		while (ia < a->size() && (*a)[ia].end <= x)
			ia++;
		while (ib < b->size() && (*b)[ib].end <= x)
			ib++;
		bool inA = ia < a->size() && (*a)[ia].begin <= x;
		bool inB = ib < b->size() && (*b)[ib].begin <= x;
		if (!Keeps(inA, inB, operation))
			continue;
		if (!result.empty() && result.back().end == x)
			result.back().end = edges[k + 1];
		else
			result.push_back(Interval {x, edges[k + 1]});
	}
	return result;
}

typedef std::vector<PixelArea> RectVector;

RectVector
Combine(const RectVector& first, const RectVector& second, Operation operation)
{
	std::vector<Band> a = BandsOf(first);
	std::vector<Band> b = BandsOf(second);

	std::vector<int32> rows;
	for (const Band& band : a) {
		rows.push_back(band.top);
		rows.push_back(band.bottom);
	}
	for (const Band& band : b) {
		rows.push_back(band.top);
		rows.push_back(band.bottom);
	}
	std::sort(rows.begin(), rows.end());
	rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

	RectVector result;
	// Where the last emitted band starts in result, and its intervals, to merge a
	// following band with the same columns into it.
	size_t lastBandStart = 0;
	int32 lastBandBottom = 0;
	std::vector<Interval> lastIntervals;
	size_t cursorA = 0;
	size_t cursorB = 0;
	for (size_t k = 0; k + 1 < rows.size(); k++) {
		int32 top = rows[k];
		int32 bottom = rows[k + 1];
		std::vector<Interval> intervals = CombineIntervals(IntervalsAt(a, cursorA, top),
			IntervalsAt(b, cursorB, top), operation);
		if (intervals.empty())
			continue;
		if (!lastIntervals.empty() && lastBandBottom == top
			&& intervals == lastIntervals) {
			for (size_t i = lastBandStart; i < result.size(); i++)
				result[i].bottom = bottom - 1;
		} else {
			lastBandStart = result.size();
			for (const Interval& i : intervals)
				result.push_back(PixelArea {i.begin, top, i.end - 1, bottom - 1});
			lastIntervals = intervals;
		}
		lastBandBottom = bottom;
	}
	return result;
}

// Combines the rectangles with the pixels of one float rectangle; nothing changes
// when it covers none.
void
CombineWithRect(RectVector* rects, BRect rect, Operation operation)
{
	PixelArea pixels = PixelArea::Covering(rect);
	if (pixels.IsValid())
		*rects = Combine(*rects, RectVector(1, pixels), operation);
}

// Cuts canonical rectangles to one rectangle in place, without allocating: each
// band is cut to the rectangle's rows and each of its rectangles to its columns,
// and a band that then holds the same columns as the band just above it, touching
// it, extends that band, so the result is the canonical one Combine would give.
// Writing never overtakes reading: each rectangle read gives at most one.
void
ClipToRect(RectVector* rects, const PixelArea& clip)
{
	RectVector& r = *rects;
	size_t written = 0;
	size_t lastBandStart = 0;
	size_t lastBandEnd = 0;
	size_t next = 0;
	while (next < r.size()) {
		size_t bandEnd = next;
		while (bandEnd < r.size() && r[bandEnd].top == r[next].top)
			bandEnd++;
		int32 top = std::max(r[next].top, clip.top);
		int32 bottom = std::min(r[next].bottom, clip.bottom);
		size_t bandStart = written;
		for (size_t i = next; i < bandEnd && top <= bottom; i++) {
			int32 left = std::max(r[i].left, clip.left);
			int32 right = std::min(r[i].right, clip.right);
			if (left <= right)
				r[written++] = PixelArea {left, top, right, bottom};
		}
		next = bandEnd;
		if (written == bandStart)
			continue;
		bool sameColumns = lastBandEnd > lastBandStart
			&& r[lastBandStart].bottom + 1 == top
			&& lastBandEnd - lastBandStart == written - bandStart;
		for (size_t i = 0; sameColumns && i < written - bandStart; i++) {
			sameColumns = r[lastBandStart + i].left == r[bandStart + i].left
				&& r[lastBandStart + i].right == r[bandStart + i].right;
		}
		if (sameColumns) {
			for (size_t i = lastBandStart; i < lastBandEnd; i++)
				r[i].bottom = bottom;
			written = bandStart;
		} else {
			lastBandStart = bandStart;
			lastBandEnd = written;
		}
	}
	r.resize(written);
}

} // namespace

BRegion::BRegion()
{
}

BRegion::BRegion(const BRegion& other)
	: fRects(other.fRects)
{
}

BRegion::BRegion(BRect rect)
{
	Set(rect);
}

BRegion::~BRegion()
{
}

BRegion&
BRegion::operator=(const BRegion& other)
{
	fRects = other.fRects;
	return *this;
}

bool
BRegion::operator==(const BRegion& other) const
{
	if (fRects.size() != other.fRects.size())
		return false;
	for (size_t i = 0; i < fRects.size(); i++) {
		const PixelArea& a = fRects[i];
		const PixelArea& b = other.fRects[i];
		if (a.left != b.left || a.top != b.top || a.right != b.right
			|| a.bottom != b.bottom)
			return false;
	}
	return true;
}

void
BRegion::Set(BRect rect)
{
	fRects.clear();
	PixelArea pixels = PixelArea::Covering(rect);
	if (pixels.IsValid())
		fRects.push_back(pixels);
}

void
BRegion::MakeEmpty()
{
	fRects.clear();
}

void
BRegion::Include(BRect rect)
{
	CombineWithRect(&fRects, rect, kUnion);
}

void
BRegion::Include(const BRegion* region)
{
	if (region != NULL && region != this)
		fRects = Combine(fRects, region->fRects, kUnion);
}

void
BRegion::Exclude(BRect rect)
{
	CombineWithRect(&fRects, rect, kDifference);
}

void
BRegion::Exclude(const BRegion* region)
{
	if (region == NULL)
		return;
	if (region == this)
		fRects.clear();
	else
		fRects = Combine(fRects, region->fRects, kDifference);
}

void
BRegion::IntersectWith(const BRegion* region)
{
	if (region == NULL || region == this)
		return;
	// Clipping to one rectangle, the common case of drawing, needs no sweep.
	if (region->fRects.size() == 1) {
		ClipToRect(&fRects, region->fRects[0]);
	} else if (fRects.size() == 1) {
		PixelArea only = fRects[0];
		fRects = region->fRects;
		ClipToRect(&fRects, only);
	} else
		fRects = Combine(fRects, region->fRects, kIntersection);
}

void
BRegion::OffsetBy(float dx, float dy)
{
	if (fRects.empty())
		return;
	// Offsets are taken in whole pixels (the nearest). Edges lie within
	// +-PixelArea::kLimit, so an offset of at most twice that cannot overflow an int32;
	// what lands outside the limits is cut off.
	int32 x = NearestWithin(dx, 2 * PixelArea::kLimit);
	int32 y = NearestWithin(dy, 2 * PixelArea::kLimit);
	bool outside = false;
	for (PixelArea& r : fRects) {
		r.left += x;
		r.right += x;
		r.top += y;
		r.bottom += y;
		outside = outside || r.left < -PixelArea::kLimit || r.right > PixelArea::kLimit
			|| r.top < -PixelArea::kLimit || r.bottom > PixelArea::kLimit;
	}
	if (outside) {
		PixelArea limits = {-PixelArea::kLimit, -PixelArea::kLimit, PixelArea::kLimit,
			PixelArea::kLimit};
		fRects = Combine(fRects, RectVector(1, limits), kIntersection);
	}
}

bool
BRegion::Intersects(BRect rect) const
{
	PixelArea p = PixelArea::Covering(rect);
	if (!p.IsValid())
		return false;
	for (const PixelArea& r : fRects) {
		if (r.Intersect(p).IsValid())
			return true;
	}
	return false;
}

bool
BRegion::Contains(BRect rect) const
{
	PixelArea p = PixelArea::Covering(rect);
	if (!p.IsValid())
		return false;
	// The region's rectangles do not overlap, so the rectangle is inside exactly
	// when their parts in it add up to all of it.
	int64 covered = 0;
	for (const PixelArea& r : fRects) {
		PixelArea part = r.Intersect(p);
		if (part.IsValid())
			covered += (int64)(part.right - part.left + 1) * (part.bottom - part.top + 1);
	}
	return covered == (int64)(p.right - p.left + 1) * (p.bottom - p.top + 1);
}

bool
BRegion::Contains(BPoint point) const
{
	if (point.x != point.x || point.y != point.y)
		return false;
	int32 x = PixelArea::PixelOf(point.x);
	int32 y = PixelArea::PixelOf(point.y);
	for (const PixelArea& r : fRects) {
		if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom)
			return true;
	}
	return false;
}

BRect
BRegion::Frame() const
{
	if (fRects.empty())
		return BRect(0, 0, -1, -1);
	PixelArea frame;
	for (const PixelArea& r : fRects)
		frame = frame.Union(r);
	return frame.ToRect();
}

int32
BRegion::CountRects() const
{
	return (int32)fRects.size();
}

BRect
BRegion::RectAt(int32 index) const
{
	if (index < 0 || index >= CountRects())
		return BRect(0, 0, -1, -1);
	return fRects[index].ToRect();
}

void
BRegion::PrintToStream() const
{
	BRect frame = Frame();
	printf("BRegion(frame l:%.0f t:%.0f r:%.0f b:%.0f, %d rects)\n", frame.left,
		frame.top, frame.right, frame.bottom, (int)fRects.size());
	for (const PixelArea& r : fRects)
		printf("  (%d, %d, %d, %d)\n", (int)r.left, (int)r.top, (int)r.right,
			(int)r.bottom);
}
