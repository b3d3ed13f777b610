#include "TBNTextUnits.h"

#include <UTF8Characters.h>

using kit_support::kUTF8LongestChar;
using kit_support::UTF8CharLength;
using kit_support::UTF8IsWholeChar;

int32
TBNCharLength(const char* text, int32 offset)
{
	return UTF8CharLength(text + offset);
}

int32
TBNPreviousCharStart(const char* text, int32 offset)
{
	if (offset <= 0)
		return 0;
	// A well-formed character ending at the offset starts with a lead byte, which is
	// never a continuation byte and so never lies inside another character: the
	// longest one found is the character that the forward reading sees. Without one,
	// the byte before the offset stands alone.
	for (int32 length = kUTF8LongestChar; length > 1; length--) {
		int32 start = offset - length;
		if (start >= 0 && UTF8IsWholeChar(text + start, length))
			return start;
	}
	return offset - 1;
}

int32
TBNCountChars(const char* text)
{
	int32 count = 0;
	for (int32 offset = 0; text[offset] != 0; offset += TBNCharLength(text, offset))
		count++;
	return count;
}

int32
TBNFirstChangedChar(const char* text, const char* other)
{
	int32 offset = 0;
	while (true) {
		int32 length = TBNCharLength(text, offset);
		int32 i = 0;
		while (i < length && text[offset + i] == other[offset + i])
			i++;
		// A difference inside the character (or at the NUL, length 0) ends the walk.
		if (length == 0 || i < length)
			return offset;
		offset += length;
	}
}
