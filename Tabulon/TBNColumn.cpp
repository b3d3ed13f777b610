// TBNColumn: one column's state and the ellipsis truncation of texts.
//
// - Construction normalises an expander column and copies and truncates the label.
// - SetWidth clamps the width, re-truncates the header label, moves the pixels right
//   of the column in the header and in the list with CopyBits, invalidates only the
//   strip the copy cannot fill and the separator line, reruns the list's layout pass
//   and drag groups, and tells the list's width hook.
// - SetShown flips TBN_CONCEALED, lays the list out again and repaints from the
//   column's place to the right.
// - DrawColumnHeader draws the label text inside its header cell.
// - GetTruncatedString cuts a text character by character (UTF-8 characters, see
//   engines/TBNTextUnits.h) and appends three full stops until it fits a width;
//   RetruncateString redoes a stored truncation and finds the part to repaint, for
//   the header label (TruncateText) and for any row class's texts alike.
#include "TBNColumn.h"

#include "Colors.h"
#include "NoRectangle.h"
#include "TBNColumnLabelView.h"
#include "engines/TBNTextUnits.h"
#include "Tabulon.h"

#include <Font.h>
#include <View.h>
#include <Window.h>

#include <TextBoundaries.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

// The flags of an expander column that keep the caller's setting, and those that
// are always set; every other flag is cleared. An expander column can be neither
// sorted, nor resized from the header, nor indented itself.
static const uint32 kExpanderKeptFlags =
	TBN_UNMOVABLE | TBN_STICK_FIRST | TBN_CONCEALED | TBN_FOLLOW_RIGHT;
static const uint32 kExpanderSetFlags =
	TBN_EXPANDER_COLUMN | TBN_JOIN_RIGHT | TBN_FIXED_WIDTH;
// An expander column is just wide enough for the arrow and its margins.
static const float kExpanderWidth = 20.0f;
// Narrower columns could not show their separator and a pixel of content.
static const float kSmallestMinWidth = 4.0f;
// The header draws the label this far inside its label rectangle, and the label is
// truncated to the column's width less this margin on both sides.
static const float kLabelTextInset = 8.0f;
static const float kLabelMargin = 15.0f;
// The ellipsis: three full stops, never a single ellipsis character.
static const char kEllipsisDot = '.';
static const int32 kEllipsisLength = 3;
// Below one kept character the ellipsis shrinks behind the first character, from
// two full stops down to none.
static const int32 kMostDotsBehindFirstChar = 2;
// The sort order's triangle: seven pixels at its base, four rows high, centred on
// the text; it keeps this far from the label's right edge, and its priority number
// and the label's end keep a gap from it.
static const int32 kTriangleWidth = 7;
static const int32 kTriangleHeight = 4;
static const float kOrderInset = 3.0f;
static const float kOrderGap = 2.0f;
// The bytes past a change of a truncated text that tell where its grapheme ends
// and how it was shaped: more than any grapheme, and than any shaping context.
static const int32 kChangeReach = 64;
// A key's priority as text: an int32 in decimal needs at most a sign, ten digits
// and the terminating NUL.
static const size_t kPriorityTextSize = 12;

static void
PriorityText(const BList& keys, const TBNColumn* column, char (&text)[kPriorityTextSize])
{
	snprintf(text, sizeof(text), "%d",
		(int)keys.IndexOf(const_cast<TBNColumn*>(column)) + 1);
}
// The label's baseline lies the font's ascent plus one pixel below the top of its
// label rectangle, and a sort key's underline two rows below the baseline.
static const float kBaselineGap = 1.0f;
static const float kUnderlineGap = 2.0f;

// A width within the column's limits (see kTBNMaxColumnWidth): at least `lowest`,
// also when it is not a number, and at most the maximum.
static float
ClampWidth(float width, float lowest)
{
	if (!(width >= lowest))
		return lowest;
	if (width > kTBNMaxColumnWidth)
		return kTBNMaxColumnWidth;
	return width;
}

static char*
CopyText(const char* text)
{
	size_t length = strlen(text);
	char* copy = new char[length + 1];
	memcpy(copy, text, length + 1);
	return copy;
}

// The buffer that GetTruncatedString needs for a text. The longest truncation keeps
// all characters but the last (at least one byte fewer) and adds the ellipsis and
// the NUL, so the text's length plus the ellipsis is always enough.
static char*
NewTruncationBuffer(const char* text)
{
	return new char[strlen(text) + kTBNTruncationRoom];
}

// The ellipsis truncation of a text for a width, without the text itself. Texts
// are cut between graphemes (TextBoundaries.h), never inside one, and measured
// as shaped, the way StringWidth measures and DrawString draws them. The
// candidates are tried from the longest: the whole text; then, for each number k
// of kept graphemes from all but the last down to one whose last kept grapheme is
// not a space, the first k graphemes and three full stops; then the first
// grapheme (a leading space shown as a full stop) with two, one and no full
// stops. The first candidate whose StringWidth is not greater than the width is
// the result, the last one in any case.
//
// Shaping a candidate measures all of it, so the plan looks ahead: it shapes a
// prefix of the text, doubling its length until the prefix is wider than the
// width or holds the whole text, and reads from that prefix what each shorter
// candidate's kept part advances. The candidate those advances pick is then
// measured whole, and the plan moves to the next shorter or longer candidate
// while the measurement disagrees; shaping changes a text's advance only around
// its ends (kerning, joining), so that settles in a step or two. A text is read
// only as far as its longest candidate could reach, and measured a few times.
struct Truncation {
	int32 cut; // bytes of the text kept, whole characters; all of them when it fits
	int32 dots; // full stops after them
	bool firstAsDot; // the first character, a space, shows as a full stop

	int32 Length() const { return cut + dots; }

	// The byte of the truncated text at an offset, up to its NUL.
	char ByteAt(const char* full, int32 offset) const
	{
		if (offset < cut)
			return offset == 0 && firstAsDot ? kEllipsisDot : full[offset];
		return offset < Length() ? kEllipsisDot : 0;
	}

	// The first offset at which the truncated text and another differ (the NUL
	// takes part), or -1 when they are the same; reads neither past its NUL.
	int32 FirstDifference(const char* full, const char* other) const
	{
		for (int32 offset = 0; offset <= Length(); offset++) {
			if (ByteAt(full, offset) != other[offset])
				return offset;
		}
		return -1;
	}

	// Writes the truncated text into out, which may be the text itself.
	void Write(const char* full, char* out) const
	{
		memmove(out, full, cut);
		if (firstAsDot)
			out[0] = kEllipsisDot;
		memset(out + cut, kEllipsisDot, dots);
		out[cut + dots] = 0;
	}
};

// A text's first bytes and full stops after them, as one text to measure.
static float
CandidateWidth(const char* full, int32 cut, int32 dots, bool firstAsDot)
{
	std::string candidate(full, cut);
	if (firstAsDot && cut > 0)
		candidate[0] = kEllipsisDot;
	candidate.append(dots, kEllipsisDot);
	return be_plain_font->StringWidth(candidate.c_str(), candidate.size());
}

// The shortest prefix that ends between graphemes and is wider than the width, or
// the whole text: its length in bytes, with the boundaries in it, 0 first.
static int32
MeasuredPrefix(const char* full, float width, std::vector<int32>* boundaries)
{
	// Enough for the texts of most cells at once.
	static const int32 kFirstLook = 64;
	int32 total = static_cast<int32>(strlen(full));
	for (int32 look = kFirstLook;; look *= 2) {
		if (look >= total) {
			*boundaries = kit_support::GraphemeBoundaries(full, total);
			return total;
		}
		// Every boundary in the first bytes is one of the text's but the last,
		// where a grapheme may go on.
		*boundaries = kit_support::GraphemeBoundaries(full, look);
		boundaries->pop_back();
		int32 end = boundaries->back();
		// Written so that a width that is not a number fits nothing.
		if (end > 0 && !(be_plain_font->StringWidth(full, end) <= width))
			return end;
	}
}

static Truncation
PlanTruncation(const char* full, float width)
{
	if (full[0] == 0) {
		Truncation empty = {0, 0, false};
		return empty;
	}
	std::vector<int32> boundaries;
	int32 prefix = MeasuredPrefix(full, width, &boundaries);
	if (full[prefix] == 0 && be_plain_font->StringWidth(full) <= width) {
		Truncation whole = {prefix, 0, false};
		return whole;
	}
	// The kept parts that end in no space: every boundary of the prefix but 0
	// and the text's end.
	std::vector<int32> kept;
	for (size_t k = 1; k < boundaries.size(); k++) {
		if (full[boundaries[k]] != 0 && full[boundaries[k] - 1] != ' ')
			kept.push_back(boundaries[k]);
	}
	const char dots[] = {kEllipsisDot, kEllipsisDot, kEllipsisDot, 0};
	const float dotsWidth = be_plain_font->StringWidth(dots);
	std::vector<float> advances(kept.size());
	be_plain_font->GetAdvancesBefore(full, prefix, kept.data(),
		static_cast<int32>(kept.size()), advances.data());
	int32 pick = -1;
	for (size_t i = 0; i < kept.size() && advances[i] + dotsWidth <= width; i++)
		pick = static_cast<int32>(i);
	while (
		pick >= 0 && !(CandidateWidth(full, kept[pick], kEllipsisLength, false) <= width))
		pick--;
	while (pick + 1 < static_cast<int32>(kept.size())
		&& CandidateWidth(full, kept[pick + 1], kEllipsisLength, false) <= width)
		pick++;
	if (pick >= 0) {
		Truncation cut = {kept[pick], kEllipsisLength, false};
		return cut;
	}
	int32 firstLength = boundaries.size() > 1 ? boundaries[1] : prefix;
	bool firstIsSpace = full[0] == ' ';
	int32 dotCount = kMostDotsBehindFirstChar;
	while (dotCount > 0
		&& !(CandidateWidth(full, firstLength, dotCount, firstIsSpace) <= width))
		dotCount--;
	Truncation first = {firstLength, dotCount, firstIsSpace};
	return first;
}

TBNColumn::TBNColumn(const char* label, float width, uint32 flags, float minWidth)
	: label(NULL),
	  truncatedLabel(NULL),
	  labelRect(kNoRectangle),
	  width(width),
	  minWidth(minWidth),
	  beginX(0),
	  endX(0),
	  flags(flags),
	  pushedByExpander(false),
	  sortMode(TBN_SORT_NONE),
	  parent(NULL),
	  identifier(NULL),
	  createdWidth(0),
	  createdShown(true),
	  deferredWidth(0),
	  deferredStamp(0)
{
	if ((flags & TBN_EXPANDER_COLUMN) != 0) {
		label = NULL;
		this->flags = (flags & kExpanderKeptFlags) | kExpanderSetFlags;
		this->width = kExpanderWidth;
		this->minWidth = kExpanderWidth;
	}
	this->minWidth = ClampWidth(this->minWidth, kSmallestMinWidth);
	this->width = ClampWidth(this->width, this->minWidth);
	// Until the first layout the column is taken to start at the list's left edge.
	endX = this->width;
	createdWidth = this->width;
	createdShown = IsShown();

	if (label != NULL) {
		this->label = CopyText(label);
		truncatedLabel = NewTruncationBuffer(label);
		GetTruncatedString(this->label, truncatedLabel, this->width - kLabelMargin);
	}
}

TBNColumn::~TBNColumn()
{
	if (parent != NULL) {
		parent->AssertWindowLocked();
		parent->RemoveColumn(this);
	}
	delete[] label;
	delete[] truncatedLabel;
	delete[] identifier;
}

// Moves what lies right of a column that changed width by d, in the header and in
// the list, and invalidates what the copy cannot supply: the strip that opens up (or
// that the shrunken contents leave behind at the right edge) and the column's
// separator line in the header.
static void
ShiftContentsRightOf(BView* header, BView* list, float oldEndX, float d)
{
	BRect h = header->Bounds();
	BRect l = list->Bounds();

	float sourceLeft = oldEndX + 1;
	float sourceRight = h.right;
	float destinationLeft = oldEndX + 1 + d;
	float destinationRight = h.right + d;
	if (d > 0) {
		destinationRight = h.right;
		sourceRight = h.right - d;
	}
	if (destinationLeft < h.left) {
		float cut = h.left - destinationLeft;
		sourceLeft += cut;
		destinationLeft += cut;
	}

	if (list->Window() != NULL)
		list->Window()->UpdateIfNeeded();

	// Nothing right of the column is on screen when the span is empty.
	if (sourceLeft <= sourceRight) {
		header->CopyBits(BRect(sourceLeft, h.top, sourceRight, h.bottom),
			BRect(destinationLeft, h.top, destinationRight, h.bottom));
		list->CopyBits(BRect(sourceLeft, l.top, sourceRight, l.bottom),
			BRect(destinationLeft, l.top, destinationRight, l.bottom));
	}

	float stripLeft = d > 0 ? oldEndX + 1 : h.right + d + 1;
	float stripRight = d > 0 ? oldEndX + d : h.right;
	header->Invalidate(BRect(stripLeft, h.top, stripRight, h.bottom));
	list->Invalidate(BRect(stripLeft, l.top, stripRight, l.bottom));

	float separator = d > 0 ? oldEndX : oldEndX + d;
	header->Invalidate(BRect(separator, h.top, separator, h.bottom));
}

void
TBNColumn::SetWidth(float newWidth)
{
	if (parent != NULL)
		parent->AssertWindowLocked();
	newWidth = ClampWidth(newWidth, minWidth);
	if (newWidth == width)
		return;

	float oldEndX = endX;
	float d = newWidth - width;
	width = newWidth;

	if (parent == NULL)
		return;
	// A hidden column has no place on screen: only the list's hook hears of it.
	if (IsShown()) {
		TBNColumnLabelView* header = parent->labelView;
		if ((flags & TBN_CLIP_LABEL) != 0) {
			BRect changed = TruncateText(newWidth);
			if (labelRect != kNoRectangle)
				labelRect.right += d;
			if (changed != kNoRectangle && header != NULL)
				header->Invalidate(changed);
		}
		if (header != NULL)
			ShiftContentsRightOf(header, parent, oldEndX, d);
		// The pass may end the list, and this column with it.
		if (!parent->LayOutColumns(false, TBNLayoutKey()))
			return;
	}

	parent->ColumnWidthChanged(parent->IndexOfColumn(this), newWidth);
}

float
TBNColumn::Width() const
{
	return width;
}

void
TBNColumn::SetShown(bool shown)
{
	if (parent != NULL)
		parent->AssertWindowLocked();
	if (IsShown() == shown)
		return;

	if (shown)
		flags &= ~(uint32)TBN_CONCEALED;
	else
		flags |= TBN_CONCEALED;
	if (parent == NULL)
		return;

	// Everything from where the column was (or now is) to the right edge moves.
	float x = beginX;
	TBNColumnLabelView* header = parent->labelView;
	if (!parent->LayOutColumns(true, TBNLayoutKey()))
		return;
	if (shown)
		x = beginX;

	if (header != NULL) {
		BRect h = header->Bounds();
		header->Invalidate(BRect(x, h.top, h.right, h.bottom));
	}
	BRect l = parent->Bounds();
	parent->Invalidate(BRect(x, l.top, l.right, l.bottom));

	if ((flags & TBN_EXPANDER_COLUMN) != 0)
		parent->expanderColumn = shown ? parent->columns.IndexOf(this) : -1;
}

bool
TBNColumn::IsShown() const
{
	return (flags & TBN_CONCEALED) == 0;
}

void
TBNColumn::SetSortMode(TBNSortMode mode)
{
	if (parent == NULL) {
		sortMode = mode;
		return;
	}
	parent->AssertWindowLocked();
	parent->SetSortMode(parent->IndexOfColumn(this), mode);
}

TBNSortMode
TBNColumn::SortMode() const
{
	return sortMode;
}

uint32
TBNColumn::Flags() const
{
	return flags;
}

const char*
TBNColumn::GetLabel() const
{
	return label;
}

Tabulon*
TBNColumn::GetParent() const
{
	return parent;
}

TBNColumnLabelView*
TBNColumn::GetHeaderView() const
{
	return parent != NULL ? parent->labelView : NULL;
}

void
TBNColumn::SetIdentifier(const char* newIdentifier)
{
	delete[] identifier;
	identifier = NULL;
	if (newIdentifier != NULL && newIdentifier[0] != '\0')
		identifier = CopyText(newIdentifier);
}

const char*
TBNColumn::Identifier() const
{
	return identifier;
}

BRect
TBNColumn::TruncateText(float width)
{
	if (label == NULL)
		return kNoRectangle;

	return RetruncateString(label, truncatedLabel, width - kLabelMargin, labelRect,
		kLabelTextInset);
}

// Where the repaint after a new truncation starts, right of the text's start: at
// the first changed grapheme as far as the kept part's own width goes, and further
// left wherever a glyph of the changed part lay or now lies left of that. In a
// right-to-left text the cut end stands at the visual left, so the repaint starts
// there; in a left-to-right one it is the kept part's width, as for Latin text.
// The old text is read only a little past the change (kChangeReach): what lies
// beyond it moves with it.
static float
RepaintStart(const char* fresh, const std::string& old, int32 unchanged)
{
	float start = be_plain_font->StringWidth(fresh, unchanged);
	start = std::min(start, be_plain_font->LeftmostFrom(fresh, -1, unchanged));
	return std::min(start,
		be_plain_font->LeftmostFrom(old.c_str(), old.size(), unchanged));
}

BRect
RetruncateString(const char* full, char* truncated, float width, BRect drawnRect,
	float textInset)
{
	Truncation cut = PlanTruncation(full, width);
	int32 changed = cut.FirstDifference(full, truncated);
	if (changed < 0)
		return kNoRectangle;
	// What was drawn, as far as the repaint needs to know it.
	std::string old(truncated, strnlen(truncated, changed + kChangeReach));
	cut.Write(full, truncated);
	if (drawnRect == kNoRectangle)
		return kNoRectangle;
	// Only the text from its first changed grapheme on needs repainting; the
	// graphemes before it are the same in both texts.
	int32 unchanged = kit_support::PreviousGraphemeBoundary(truncated,
		strnlen(truncated, changed + kChangeReach), changed + 1);
	BRect result = drawnRect;
	result.left =
		drawnRect.left + textInset + RepaintStart(truncated, old.c_str(), unchanged);
	return result;
}

float
TBNColumn::LabelFitWidth() const
{
	if (label == NULL)
		return 0;
	// Truncation measures in the plain font, the header draws in its own: the
	// label must fit both.
	float textWidth = be_plain_font->StringWidth(label);
	TBNColumnLabelView* header = GetHeaderView();
	if (header != NULL) {
		float drawnWidth = header->StringWidth(label);
		if (drawnWidth > textWidth)
			textWidth = drawnWidth;
	}
	return ceilf(textWidth) + kLabelMargin + SortOrderWidth();
}

void
TBNColumn::DrawColumnHeader(BView* view, BRect rect, bool sortKey, bool focus,
	float fontAscent)
{
	const char* text = (flags & TBN_CLIP_LABEL) != 0 ? truncatedLabel : label;
	if (text == NULL)
		return;

	view->SetHighColor(focus ? BeFocusBlue : Black);
	BPoint where(rect.left + kLabelTextInset, rect.top + kBaselineGap + fontAscent);
	view->SetDrawingMode(B_OP_OVER);
	view->DrawString(text, where);
	view->SetDrawingMode(B_OP_COPY);

	if (sortKey) {
		float textWidth = view->StringWidth(text);
		float y = where.y + kUnderlineGap;
		view->StrokeLine(BPoint(where.x - 1, y), BPoint(where.x - 1 + textWidth, y),
			B_SOLID_HIGH);
		if (ShowsSortOrder())
			DrawSortOrder(view, rect, where.y, fontAscent);
	}
	labelRect = rect;
}

bool
TBNColumn::ShowsSortOrder() const
{
	return parent != NULL && (parent->listFlags & TBN_SHOW_SORT_ORDER) != 0
		&& sortMode != TBN_SORT_NONE && parent->sortKeys.HasItem((void*)this);
}

// The sort order at the right of the label: the triangle of the key's direction
// and, with more than one key, the key's priority left of it. Both sit on a patch
// of the header's background, so a long label never runs into them.
void
TBNColumn::DrawSortOrder(BView* view, BRect rect, float baseline, float fontAscent)
{
	float right = rect.right - kOrderInset;
	float left = right - (kTriangleWidth - 1);
	float top = floorf(baseline - fontAscent / 2) - kTriangleHeight / 2;

	char number[kPriorityTextSize] = "";
	if (parent->sortKeys.CountItems() > 1)
		PriorityText(parent->sortKeys, this, number);
	float numberWidth = number[0] != '\0' ? ceilf(view->StringWidth(number)) : 0;
	float patchLeft = left - kOrderGap - (numberWidth > 0 ? numberWidth + kOrderGap : 0);

	rgb_color text = view->HighColor();
	view->SetHighColor(view->LowColor());
	view->FillRect(BRect(patchLeft, rect.top, rect.right, rect.bottom));
	view->SetHighColor(text);

	// Row r of the triangle is 2r + 1 pixels wide: the apex up for ascending,
	// down for descending.
	float middle = left + (kTriangleWidth - 1) / 2;
	bool ascending = sortMode == TBN_SORT_ASCENDING;
	for (int32 row = 0; row < kTriangleHeight; row++) {
		int32 half = ascending ? row : kTriangleHeight - 1 - row;
		view->StrokeLine(BPoint(middle - half, top + row),
			BPoint(middle + half, top + row), B_SOLID_HIGH);
	}
	if (numberWidth > 0) {
		view->SetDrawingMode(B_OP_OVER);
		view->DrawString(number, BPoint(left - kOrderGap - numberWidth, baseline));
		view->SetDrawingMode(B_OP_COPY);
	}
}

float
TBNColumn::SortOrderWidth() const
{
	if (!ShowsSortOrder())
		return 0;
	float width = kTriangleWidth + kOrderInset + kOrderGap;
	if (parent->sortKeys.CountItems() > 1) {
		char number[kPriorityTextSize];
		PriorityText(parent->sortKeys, this, number);
		TBNColumnLabelView* header = GetHeaderView();
		float numberWidth = header != NULL ? header->StringWidth(number)
										   : be_plain_font->StringWidth(number);
		width += ceilf(numberWidth) + kOrderGap;
	}
	return width;
}

void
GetTruncatedString(const char* full, char* out, float width)
{
	PlanTruncation(full, width).Write(full, out);
}
