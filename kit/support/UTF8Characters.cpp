// The UTF-8 rule: the length a lead byte announces, then a check that the bytes
// after it are continuation bytes.
#include <UTF8Characters.h>

namespace kit_support {

namespace {

// Bit patterns of UTF-8 bytes.
const uint8 kContinuationMask = 0xc0;
const uint8 kContinuationBits = 0x80;
const uint8 kContinuationPayload = 0x3f;
const int32 kBitsPerContinuation = 6;

bool
IsContinuation(uint8 byte)
{
	return (byte & kContinuationMask) == kContinuationBits;
}

// The length that a lead byte announces, or 1 for a byte that cannot lead a
// multi-byte character.
int32
AnnouncedLength(uint8 byte)
{
	if (byte >= 0xc2 && byte <= 0xdf)
		return 2;
	if (byte >= 0xe0 && byte <= 0xef)
		return 3;
	if (byte >= 0xf0 && byte <= 0xf4)
		return 4;
	return 1;
}

// The payload bits of a lead byte that announces `length` bytes.
uint32
LeadPayload(uint8 byte, int32 length)
{
	static const uint8 kLeadPayloadMasks[kUTF8LongestChar + 1] = {0, 0x7f, 0x1f, 0x0f,
		0x07};
	return byte & kLeadPayloadMasks[length];
}

} // namespace

int32
UTF8CharLength(const char* text)
{
	const uint8* bytes = (const uint8*)text;
	if (bytes[0] == 0)
		return 0;
	// The NUL is not a continuation byte, so the check never runs past it.
	const int32 length = AnnouncedLength(bytes[0]);
	for (int32 i = 1; i < length; i++) {
		if (!IsContinuation(bytes[i]))
			return 1;
	}
	return length;
}

int32
UTF8CharLength(const char* text, const char* end)
{
	if (text >= end)
		return 0;
	const int32 length = AnnouncedLength((uint8)text[0]);
	if (length == 1 || end - text < length)
		return 1;
	return UTF8IsWholeChar(text, length) ? length : 1;
}

bool
UTF8IsWholeChar(const char* text, int32 length)
{
	const uint8* bytes = (const uint8*)text;
	if (length < 2 || AnnouncedLength(bytes[0]) != length)
		return false;
	for (int32 i = 1; i < length; i++) {
		if (!IsContinuation(bytes[i]))
			return false;
	}
	return true;
}

uint32
UTF8NextCodePoint(const char** cursor, const char* end)
{
	const char* text = *cursor;
	const int32 length = UTF8CharLength(text, end);
	if (length == 0)
		return kUTF8ReplacementChar;
	*cursor += length;
	const uint8* bytes = (const uint8*)text;
	if (length == 1 && bytes[0] >= kContinuationBits)
		return kUTF8ReplacementChar;
	uint32 codePoint = LeadPayload(bytes[0], length);
	for (int32 i = 1; i < length; i++)
		codePoint =
			(codePoint << kBitsPerContinuation) | (bytes[i] & kContinuationPayload);
	return codePoint;
}

} // namespace kit_support
