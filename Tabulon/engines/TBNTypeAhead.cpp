// TBNTypeAhead: the typed prefix with its pause, and the case-folding comparison.
// FoldCase is a table of ranges rather than the C library's towlower, whose answer
// depends on the process's locale.
#include "TBNTypeAhead.h"

#include <UTF8Characters.h>

#include <string.h>

namespace {

// Capital letters that sit a fixed distance below their small letters.
struct ShiftedRange {
	uint32 first;
	uint32 last;
	int32 offset;
};

const ShiftedRange kShiftedRanges[] = {
	{'A', 'Z', 'a' - 'A'},
	{0x00c0, 0x00d6, 0x20},	// Latin-1 capitals before the multiplication sign
	{0x00d8, 0x00de, 0x20},	// and after it
	{0x0388, 0x038a, 0x25},	// Greek capitals with tonos
	{0x038e, 0x038f, 0x3f},
	{0x0391, 0x03a1, 0x20},	// Greek capitals; 0x03a2 is no letter
	{0x03a3, 0x03ab, 0x20},
	{0x0400, 0x040f, 0x50},	// Cyrillic capitals with marks
	{0x0410, 0x042f, 0x20},	// the basic Cyrillic capitals
};

// Latin Extended-A pairs each capital with the small letter right after it; the
// capital is even in these ranges and odd in the others.
struct PairedRange {
	uint32 first;
	uint32 last;
};

const PairedRange kEvenCapitalRanges[] = {
	{0x0100, 0x012f},
	{0x0132, 0x0137},
	{0x014a, 0x0177},
};

const PairedRange kOddCapitalRanges[] = {
	{0x0139, 0x0148},
	{0x0179, 0x017e},
};

// Letters with a small letter of their own, outside every range above.
struct SingleFold {
	uint32 capital;
	uint32 small;
};

const SingleFold kSingleFolds[] = {
	{0x0130, 'i'},	// capital I with dot above
	{0x0178, 0x00ff},	// capital Y with diaeresis
	{0x0386, 0x03ac},	// Greek capital alpha with tonos
	{0x038c, 0x03cc},	// Greek capital omicron with tonos
	{0x03c2, 0x03c3},	// Greek final sigma compares as sigma
};

}	// namespace

TBNTypeAhead::TBNTypeAhead()
	:
	fLastKey(0)
{
}

bool
TBNTypeAhead::Type(const char* bytes, int32 numBytes, bigtime_t when)
{
	bool fresh = !IsTyping(when);
	if (fresh)
		fPrefix.clear();
	if (bytes != NULL && numBytes > 0)
		fPrefix.append(bytes, numBytes);
	fLastKey = when;
	return fresh;
}

bool
TBNTypeAhead::IsTyping(bigtime_t when) const
{
	return !fPrefix.empty() && when - fLastKey <= kPause;
}

const char*
TBNTypeAhead::Prefix() const
{
	return fPrefix.c_str();
}

std::string
TBNTypeAhead::FirstCharacter() const
{
	int32 length = kit_support::UTF8CharLength(fPrefix.c_str());
	return fPrefix.substr(0, length);
}

bool
TBNTypeAhead::RepeatsOneCharacter() const
{
	const char* cursor = fPrefix.c_str();
	const char* end = cursor + fPrefix.size();
	if (cursor == end)
		return false;
	uint32 first = FoldCase(kit_support::UTF8NextCodePoint(&cursor, end));
	if (cursor == end)
		return false;
	while (cursor < end) {
		if (FoldCase(kit_support::UTF8NextCodePoint(&cursor, end)) != first)
			return false;
	}
	return true;
}

void
TBNTypeAhead::Reset()
{
	fPrefix.clear();
}

bool
TBNTypeAhead::StartsWith(const char* text, const char* prefix)
{
	if (prefix == NULL || prefix[0] == '\0')
		return true;
	if (text == NULL)
		return false;
	const char* textEnd = text + strlen(text);
	const char* prefixEnd = prefix + strlen(prefix);
	while (prefix < prefixEnd) {
		if (text >= textEnd)
			return false;
		uint32 wanted = FoldCase(kit_support::UTF8NextCodePoint(&prefix, prefixEnd));
		uint32 found = FoldCase(kit_support::UTF8NextCodePoint(&text, textEnd));
		if (wanted != found)
			return false;
	}
	return true;
}

uint32
TBNTypeAhead::FoldCase(uint32 codePoint)
{
	for (const ShiftedRange& range : kShiftedRanges) {
		if (codePoint >= range.first && codePoint <= range.last)
			return codePoint + range.offset;
	}
	for (const PairedRange& range : kEvenCapitalRanges) {
		if (codePoint >= range.first && codePoint <= range.last && codePoint % 2 == 0)
			return codePoint + 1;
	}
	for (const PairedRange& range : kOddCapitalRanges) {
		if (codePoint >= range.first && codePoint <= range.last && codePoint % 2 == 1)
			return codePoint + 1;
	}
	for (const SingleFold& fold : kSingleFolds) {
		if (codePoint == fold.capital)
			return fold.small;
	}
	return codePoint;
}
