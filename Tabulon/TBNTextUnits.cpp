#include "TBNTextUnits.h"

// Bit patterns of UTF-8 bytes.
static const uint8 kContinuationMask = 0xC0;
static const uint8 kContinuationBits = 0x80;
// The longest UTF-8 character has four bytes.
static const int32 kLongestChar = 4;

static bool
IsContinuation(uint8 byte)
{
	return (byte & kContinuationMask) == kContinuationBits;
}

// The length that a lead byte announces, or 1 for a byte that cannot lead a
// multi-byte character (ASCII, a continuation byte, 0xC0, 0xC1, 0xF5 to 0xFF; the
// last ones would only encode overlong or out-of-range values).
static int32
AnnouncedLength(uint8 byte)
{
	if (byte >= 0xC2 && byte <= 0xDF)
		return 2;
	if (byte >= 0xE0 && byte <= 0xEF)
		return 3;
	if (byte >= 0xF0 && byte <= 0xF4)
		return 4;
	return 1;
}

// True when the bytes from start up to end form one well-formed multi-byte
// character. The NUL is not a continuation byte, so a check never runs past it.
static bool
IsWholeChar(const uint8* bytes, int32 start, int32 end)
{
	if (AnnouncedLength(bytes[start]) != end - start)
		return false;
	for (int32 i = start + 1; i < end; i++) {
		if (!IsContinuation(bytes[i]))
			return false;
	}
	return true;
}

int32
TBNCharLength(const char* text, int32 offset)
{
	const uint8* bytes = (const uint8*)text;
	if (bytes[offset] == 0)
		return 0;
	int32 length = AnnouncedLength(bytes[offset]);
	for (int32 i = 1; i < length; i++) {
		if (!IsContinuation(bytes[offset + i]))
			return 1;
	}
	return length;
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
	const uint8* bytes = (const uint8*)text;
	for (int32 length = kLongestChar; length > 1; length--) {
		int32 start = offset - length;
		if (start >= 0 && IsWholeChar(bytes, start, offset))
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
