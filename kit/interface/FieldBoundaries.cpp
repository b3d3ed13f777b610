// The grapheme and word rules of the text field; the rules are at the header.
#include "FieldBoundaries.h"

#include <UTF8Characters.h>

namespace kit_text {

namespace {

const uint32 kZeroWidthJoiner = 0x200d;

struct CodePointRange {
	uint32 first;
	uint32 last;
};

// Characters that never start a grapheme: they belong to the one before them.
const CodePointRange kExtending[] = {
	{0x0300, 0x036f},	// combining diacritical marks
	{0x1ab0, 0x1aff},	// their extension
	{0x1dc0, 0x1dff},	// their supplement
	{0x200d, 0x200d},	// the zero width joiner
	{0x20d0, 0x20ff},	// marks for symbols
	{0xfe00, 0xfe0f},	// variation selectors
	{0xfe20, 0xfe2f},	// half marks
	{0x1f3fb, 0x1f3ff},	// emoji skin-tone modifiers
	{0xe0100, 0xe01ef}	// variation selectors supplement
};

bool
Extends(uint32 codePoint)
{
	for (const CodePointRange& range : kExtending) {
		if (codePoint >= range.first && codePoint <= range.last)
			return true;
	}
	return false;
}

bool
IsRegionalIndicator(uint32 codePoint)
{
	return codePoint >= 0x1f1e6 && codePoint <= 0x1f1ff;
}

// The code point at `offset` and the offset after it.
uint32
CodePointAt(const char* text, int32 length, int32 offset, int32* next)
{
	const char* cursor = text + offset;
	uint32 codePoint = kit_support::UTF8NextCodePoint(&cursor, text + length);
	*next = int32(cursor - text);
	return codePoint;
}

bool
IsWordByte(char byte)
{
	unsigned char c = (unsigned char)byte;
	return c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')
		|| (c >= 'A' && c <= 'Z') || c == '_';
}

}	// namespace


int32
NextGrapheme(const char* text, int32 length, int32 offset)
{
	if (offset >= length)
		return length;
	if (offset < 0)
		return 0;
	int32 next;
	uint32 previous = CodePointAt(text, length, offset, &next);
	bool afterRegional = IsRegionalIndicator(previous);
	while (next < length) {
		int32 after;
		uint32 codePoint = CodePointAt(text, length, next, &after);
		bool joins = Extends(codePoint) || previous == kZeroWidthJoiner
			|| (afterRegional && IsRegionalIndicator(codePoint));
		if (!joins)
			break;
		// A flag is two indicators: a third starts the next flag.
		afterRegional = false;
		previous = codePoint;
		next = after;
	}
	return next;
}


int32
PreviousGrapheme(const char* text, int32 length, int32 offset)
{
	if (offset > length)
		offset = length;
	// Graphemes are found from the start, so that the joiners and flags read the
	// way NextGrapheme reads them; texts of a field are one line long.
	int32 start = 0;
	for (int32 next = NextGrapheme(text, length, 0); next < offset && next > start;
			next = NextGrapheme(text, length, next)) {
		start = next;
	}
	return offset <= 0 ? 0 : start;
}


int32
GraphemeStart(const char* text, int32 length, int32 offset)
{
	if (offset <= 0)
		return 0;
	if (offset >= length)
		return length;
	int32 start = 0;
	while (true) {
		int32 next = NextGrapheme(text, length, start);
		if (next > offset || next == start)
			return start;
		if (next == offset)
			return offset;
		start = next;
	}
}


int32
NextWordEnd(const char* text, int32 length, int32 offset)
{
	int32 at = offset < 0 ? 0 : offset;
	while (at < length && !IsWordByte(text[at]))
		at++;
	while (at < length && IsWordByte(text[at]))
		at++;
	return GraphemeStart(text, length, at) == at ? at
		: NextGrapheme(text, length, GraphemeStart(text, length, at));
}


int32
PreviousWordStart(const char* text, int32 length, int32 offset)
{
	int32 at = offset > length ? length : offset;
	while (at > 0 && !IsWordByte(text[at - 1]))
		at--;
	while (at > 0 && IsWordByte(text[at - 1]))
		at--;
	return GraphemeStart(text, length, at);
}


void
WordAround(const char* text, int32 length, int32 offset, int32* start, int32* end)
{
	if (offset > length)
		offset = length;
	if (offset < 0)
		offset = 0;
	// At the end of the text, or past the last byte of a word, the word before.
	int32 probe = offset == length && offset > 0 ? offset - 1 : offset;
	bool word = length > 0 && IsWordByte(text[probe]);
	int32 first = probe;
	int32 last = probe;
	while (first > 0 && IsWordByte(text[first - 1]) == word)
		first--;
	while (last < length && IsWordByte(text[last]) == word)
		last++;
	*start = GraphemeStart(text, length, first);
	*end = last;
}

}	// namespace kit_text
