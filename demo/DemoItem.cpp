// DemoItem: drawing of the icon and the two texts, the truncation that keeps each
// text within its column, and the comparison of the demo's sort.
//
// A text is truncated (TruncateText) in three cases only: at the first draw of its
// column, when the list reports a new column width (ColumnWidthChanged) or a new cell
// after a change of the display order (FrameChanged), and at the next draw after
// such a report arrived while the cell was out of sight (truncationPending).
// Everything else draws the stored truncated text as it is.
#include "DemoItem.h"

#include <Bitmap.h>
#include <Font.h>
#include <View.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "DemoList.h"
#include "NoRectangle.h"
#include "RowArena.h"
#include "TBNTextCell.h"
#include "TBNTextItem.h"
#include "Tabulon.h"

namespace {

// Each byte as the demonstration compares its texts: 'A' to 'Z' folded to lower
// case, every other byte as it is, as strcmp of lower-cased copies orders them.
// A table lookup keeps the comparison's loop free of branches on letters.
struct ByteFolding {
	// Every value an unsigned char can hold.
	static const int kByteValues = 256;

	unsigned char byte[kByteValues];

	constexpr ByteFolding()
		: byte()
	{
		for (int b = 0; b < kByteValues; b++) {
			byte[b] =
				static_cast<unsigned char>(b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b);
		}
	}
};

constexpr ByteFolding kFolding;

int
CompareLowerCased(const char* first, const char* second)
{
	const unsigned char* a = reinterpret_cast<const unsigned char*>(first);
	const unsigned char* b = reinterpret_cast<const unsigned char*>(second);
	while (true) {
		unsigned char ca = *a++;
		unsigned char cb = *b++;
		if (ca == cb) {
			if (ca == 0)
				return 0;
			continue;
		}
		int folded = kFolding.byte[ca] - kFolding.byte[cb];
		if (folded != 0)
			return folded;
	}
}

// Eight bytes of a text as kFolding folds them ('A' to 'Z' to lower case), the
// first byte the most significant: for each byte below 128, adding 0x80 - 'A' sets
// its top bit when it is 'A' or more, adding 0x80 - 'Z' - 1 when it is more than
// 'Z'; the letters are the bytes where the two differ, and each gets 0x20.
uint64
FoldedWord(uint64 bytes)
{
	const uint64 kOnes = 0x0101010101010101ULL;
	const uint64 kTops = 0x8080808080808080ULL;
	uint64 low7 = bytes & ~kTops;
	uint64 fromA = low7 + (0x80 - 'A') * kOnes;
	uint64 pastZ = low7 + (0x80 - 'Z' - 1) * kOnes;
	uint64 letters = (fromA ^ pastZ) & ~bytes & kTops;
	uint64 folded = bytes | (letters >> 2);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
	return folded;
#else
	return __builtin_bswap64(folded);
#endif
}

// The text index of a text column is its column index less this.
const int32 kFirstTextColumn = kDemoNameColumn;
const int32 kTextCount = 2;

// The texts start this far right of the cell's left edge; GetTruncatedString is
// given the cell's extent less this margin.
const float kTextMargin = TBNTextCell::kTextMargin;

// Whether a stored text rectangle is kNoRectangle, the mark of a text never drawn.
// The width report asks this of every visible row, so it is answered here, inline,
// in one comparison of the four edges' bytes: -1 has one representation, so equal
// bytes are exactly equal edges.
inline bool
IsNoRectangle(const BRect& rect)
{
	return memcmp(&rect, &kNoRectangle, sizeof(BRect)) == 0;
}

bool
IsTextColumn(int32 columnIndex)
{
	return columnIndex == kDemoNameColumn || columnIndex == kDemoDescriptionColumn;
}

} // namespace

static_assert(alignof(DemoItem) <= RowArena::kAlignment
		&& sizeof(DemoItem) < RowArena::kLargestPooled,
	"a row fits an arena block");

int
tolower(char c)
{
	if (c >= 'A' && c <= 'Z')
		return c + ('a' - 'A');
	return c;
}

DemoItem::DemoItem(uint32 level, bool superitem, bool expanded, BBitmap* icon,
	const char* name, const char* description)
	: DemoItem(level, superitem, expanded, icon, name, description,
		  static_cast<char*>(RowArena::Allocate(TextBytes(name, description))))
{
}

DemoItem*
DemoItem::Create(uint32 level, bool superitem, bool expanded, BBitmap* icon,
	const char* name, const char* description)
{
	size_t textBytes = TextBytes(name, description);
	if (textBytes > RowArena::kLargestPooled - sizeof(DemoItem))
		return new DemoItem(level, superitem, expanded, icon, name, description);
	void* block = operator new(sizeof(DemoItem) + textBytes);
	// The global placement form: the class's own operator new hides it.
	DemoItem* row = ::new (block) DemoItem(level, superitem, expanded, icon, name,
		description, static_cast<char*>(block) + sizeof(DemoItem));
	row->textsInline = true;
	return row;
}

size_t
DemoItem::TextBytes(const char* name, const char* description)
{
	// Each text once as it is and once with the room for its truncation.
	return 2 * (strlen(name) + strlen(description)) + kTextCount * (1 + kTBNTruncationRoom);
}

DemoItem::DemoItem(uint32 level, bool superitem, bool expanded, BBitmap* icon,
	const char* name, const char* description, char* buffer)
	: TBNListItem(level, superitem, expanded, TBNTextCell::kMinRowHeight),
	  icon(icon),
	  textsInline(false),
	  textOffset(0.0f)
{
	// The four buffers lie one after another, the two texts first and their
	// truncated copies after them, so that the names that a sort compares lie at
	// the start of the texts.
	const char* texts[kTextCount] = {name, description};
	size_t lengths[kTextCount];
	for (int32 i = 0; i < kTextCount; i++)
		lengths[i] = strlen(texts[i]);
	for (int32 i = 0; i < kTextCount; i++) {
		text[i] = buffer;
		memcpy(buffer, texts[i], lengths[i] + 1);
		buffer += lengths[i] + 1;
	}
	for (int32 i = 0; i < kTextCount; i++) {
		truncatedText[i] = buffer;
		memcpy(buffer, texts[i], lengths[i] + 1);
		buffer += lengths[i] + kTBNTruncationRoom;
		truncationPending[i] = true;
		textRect[i] = kNoRectangle;
	}
	// Until the row keeps a text rectangle its width hook has nothing to move.
	SetIgnoresWidthReports(true);
}

void*
DemoItem::operator new(size_t bytes)
{
	void* block = RowArena::Allocate(bytes);
	if (block == NULL)
		throw std::bad_alloc();
	return block;
}

void
DemoItem::operator delete(void* block)
{
	RowArena::Free(block);
}

void
DemoItem::KeepCellFrames()
{
	SetKeepsCellFrames();
	SetIgnoresWidthReports(false);
}

DemoItem::~DemoItem()
{
	// The block of all four buffers starts with the name.
	if (!textsInline)
		RowArena::Free(text[0]);
}

void
DemoItem::Update(BView* owner, const BFont* font)
{
	TBNListItem::Update(owner, font);
	textOffset = CenteredBaseline(Height());
}

void
DemoItem::DrawItemColumn(BView* owner, BRect cellRect, int32 columnIndex, bool complete)
{
	if (IsTextColumn(columnIndex)) {
		int32 i = columnIndex - kFirstTextColumn;
		// A row that was hidden while its column changed width missed the report:
		// a cell of another width than last seen needs its text truncated anew.
		if (textRect[i] != kNoRectangle && textRect[i].Width() != cellRect.Width())
			truncationPending[i] = true;
		textRect[i] = cellRect;
		KeepCellFrames();
	}

	TBNTextCell::Content content = {NULL, NULL, kTextMargin, textOffset};
	if (columnIndex == kDemoIconColumn)
		content.icon = icon;
	else if (IsTextColumn(columnIndex)) {
		int32 i = columnIndex - kFirstTextColumn;
		if (truncationPending[i]) {
			TruncateText(columnIndex, cellRect.Width());
			truncationPending[i] = false;
		}
		content.text = truncatedText[i];
	}
	TBNTextCell::Draw(owner, cellRect, IsSelected(), complete, Height(), content);
}

BRect
DemoItem::TruncateText(int32 columnIndex, float columnWidth)
{
	if (!IsTextColumn(columnIndex))
		return kNoRectangle;
	int32 i = columnIndex - kFirstTextColumn;
	return RetruncateString(text[i], truncatedText[i], columnWidth - kTextMargin,
		textRect[i], kTextMargin);
}

void
DemoItem::ColumnWidthChanged(int32 columnIndex, float width, Tabulon* list)
{
	if (!IsTextColumn(columnIndex))
		return;
	// A row that never kept a text rectangle (most rows of a long list) answers
	// from its first bytes.
	if (!KeepsCellFrames())
		return;
	int32 i = columnIndex - kFirstTextColumn;
	if (IsNoRectangle(textRect[i]))
		return;

	// The indentation takes its share of a pushed column's width.
	float newWidth = width - ExpanderShift(columnIndex, list);
	float delta = newWidth - textRect[i].Width();
	textRect[i].right += delta;
	// The other text's cell moves with the changed column's right edge when it lies
	// right of the column; the changed cell itself never lies right of itself.
	int32 other = kTextCount - 1 - i;
	if (textRect[i].left < textRect[other].left)
		textRect[other].OffsetBy(delta, 0);

	if (textRect[i].Intersects(list->Bounds())) {
		BRect changed = TruncateText(columnIndex, newWidth);
		truncationPending[i] = false;
		if (changed != kNoRectangle)
			list->Invalidate(changed);
	} else
		truncationPending[i] = true;
}

void
DemoItem::WidthReportSpan(int32 columnIndex, int32* offset, int32* length) const
{
	if (!IsTextColumn(columnIndex)) {
		*offset = 0;
		*length = 0;
		return;
	}
	// Most rows answer from KeepsCellFrames() alone; the few that keep a text
	// rectangle are the ones drawn, and they are cached.
	*offset = KeepsCellFramesOffset();
	*length = (int32)sizeof(bool);
}

const char*
DemoItem::ColumnText(int32 columnIndex)
{
	if (!IsTextColumn(columnIndex))
		return NULL;
	return text[columnIndex - kFirstTextColumn];
}

void
DemoItem::FrameChanged(int32 columnIndex, BRect cellRect, Tabulon* list)
{
	if (!IsTextColumn(columnIndex))
		return;
	int32 i = columnIndex - kFirstTextColumn;
	if (cellRect == textRect[i])
		return;
	textRect[i] = cellRect;
	KeepCellFrames();

	if (cellRect.Intersects(list->Bounds())) {
		BRect changed = TruncateText(columnIndex, cellRect.Width());
		truncationPending[i] = false;
		if (changed != kNoRectangle)
			list->Invalidate(changed);
	} else
		truncationPending[i] = true;
}

float
DemoItem::ColumnContentWidth(int32 columnIndex, Tabulon*)
{
	if (!IsTextColumn(columnIndex))
		return 0;
	// The text fits its cell when its width is at most the cell's extent less the
	// margin (TruncateText), so the cell needs that much.
	return be_plain_font->StringWidth(text[columnIndex - kFirstTextColumn]) + kTextMargin;
}

int
DemoItem::MyCompare(const TBNListItem* first, const TBNListItem* second, int32 keyColumn)
{
	if (!IsTextColumn(keyColumn))
		return 0;
	int32 i = keyColumn - kFirstTextColumn;
	// The same result as strcmp of two lower-cased copies, without making them.
	return CompareLowerCased(static_cast<const DemoItem*>(first)->text[i],
		static_cast<const DemoItem*>(second)->text[i]);
}

// Only the text's end folds to 0, so the zero bytes after a short text order it
// before every longer text that starts with it, as MyCompare does; bytes that differ
// but fold alike make equal prefixes, and MyCompare goes past them as well. The
// bytes are folded eight at a time (FoldedWord), and each sort asks every row, so
// that matters.
bool
DemoItem::SortPrefix(SortFunction function, int32 columnIndex,
	TBNSortPrefix* prefix) const
{
	if (function != &MyCompare || !IsTextColumn(columnIndex))
		return false;
	const char* key = text[columnIndex - kFirstTextColumn];
	// One byte more than a prefix holds tells whether the text ends within it.
	size_t length = strnlen(key, TBNSortPrefix::kBytes + 1);
	uint64 words[2] = {0, 0};
	memcpy(words, key, std::min(length, TBNSortPrefix::kBytes));
	prefix->high = FoldedWord(words[0]);
	prefix->low = FoldedWord(words[1]);
	prefix->whole = length <= TBNSortPrefix::kBytes;
	return true;
}
