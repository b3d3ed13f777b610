// The grapheme and word rules of the text field; the rules are at the header.
#include "FieldBoundaries.h"

#include <TextBoundaries.h>

namespace kit_text {

namespace {

bool
IsWordByte(char byte)
{
	// Plain char may be signed; bytes from 0x80 up would then be negative and fail the first test.
	unsigned char c = (unsigned char)byte;
	return c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')
		|| (c >= 'A' && c <= 'Z') || c == '_';
}

} // namespace

int32
NextGrapheme(const char* text, int32 length, int32 offset)
{
	if (offset >= length)
		return length;
	return kit_support::NextGraphemeBoundary(text, length, offset < 0 ? 0 : offset);
}

int32
PreviousGrapheme(const char* text, int32 length, int32 offset)
{
	if (offset <= 0)
		return 0;
	return kit_support::PreviousGraphemeBoundary(text, length,
		offset > length ? length : offset);
}

int32
GraphemeStart(const char* text, int32 length, int32 offset)
{
	if (offset <= 0)
		return 0;
	if (offset >= length)
		return length;
	return kit_support::IsGraphemeBoundary(text, length, offset)
		? offset
		: kit_support::PreviousGraphemeBoundary(text, length, offset);
}

int32
NextWordEnd(const char* text, int32 length, int32 offset)
{
	int32 at = offset < 0 ? 0 : offset;
	while (at < length && !IsWordByte(text[at]))
		at++;
	while (at < length && IsWordByte(text[at]))
		at++;
	// The run can end inside a cluster; the result then moves on to that cluster's end, since
	// falling back could undo the step.
	return GraphemeStart(text, length, at) == at
		? at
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
	// A space with a combining mark is one cluster, but only the mark's bytes count as letters, so
	// the loop can stop between them; this moves back to the space.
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
	// Empty text has no byte to read here; the range then comes out as 0 to 0.
	bool word = length > 0 && IsWordByte(text[probe]);
	int32 first = probe;
	int32 last = probe;
	// The range grows over bytes of the probe's kind: in "a, b" at offset 1 that is separators,
	// giving 1 to 3.
	while (first > 0 && IsWordByte(text[first - 1]) == word)
		first--;
	while (last < length && IsWordByte(text[last]) == word)
		last++;
	*start = GraphemeStart(text, length, first);
	*end = last;
}

} // namespace kit_text
