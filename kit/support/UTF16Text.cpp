// UTF16Text: one pass over the UTF-8 characters, each appended as one or two
// UTF-16 units that remember where the character starts.
#include "UTF16Text.h"

#include <UTF8Characters.h>

#include <string.h>

#include <algorithm>

namespace kit_support {

namespace {

const uint32 kLastCodePoint = 0x10ffff;
const uint32 kFirstSurrogate = 0xd800;
const uint32 kLastSurrogate = 0xdfff;
const uint32 kFirstSupplementary = 0x10000;
const uint8 kFirstNonASCII = 0x80;

} // namespace

bool
IsASCIIText(const char* text, int32 bytes)
{
	for (int32 i = 0; i < bytes; i++) {
		if (static_cast<uint8>(text[i]) >= kFirstNonASCII)
			return false;
	}
	return true;
}

int32
TextLength(const char* text, int32 length)
{
	if (text == NULL)
		return 0;
	if (length < 0)
		return static_cast<int32>(strlen(text));
	const void* nul = memchr(text, 0, length);
	return nul != NULL ? static_cast<int32>(static_cast<const char*>(nul) - text)
					   : length;
}

UTF16Text::UTF16Text(const char* text, int32 length)
{
	int32 bytes = TextLength(text, length);
	units.reserve(bytes);
	byteOffsets.reserve(bytes + 1);
	const char* cursor = text;
	const char* end = text + bytes;
	while (cursor < end) {
		int32 start = static_cast<int32>(cursor - text);
		uint32 codePoint = UTF8NextCodePoint(&cursor, end);
		if (codePoint > kLastCodePoint
			|| (codePoint >= kFirstSurrogate && codePoint <= kLastSurrogate))
			codePoint = kUTF8ReplacementChar;
		if (codePoint >= kFirstSupplementary) {
			uint32 value = codePoint - kFirstSupplementary;
			units.push_back(static_cast<UChar>(0xd800 + (value >> 10)));
			units.push_back(static_cast<UChar>(0xdc00 + (value & 0x3ff)));
			byteOffsets.push_back(start);
			byteOffsets.push_back(start);
		} else {
			units.push_back(static_cast<UChar>(codePoint));
			byteOffsets.push_back(start);
		}
	}
	byteOffsets.push_back(bytes);
}

int32
UTF16Text::UnitAt(int32 byteOffset) const
{
	// Offsets never decrease, so the first unit at or after the byte is found by
	// bisection.
	auto found = std::lower_bound(byteOffsets.begin(), byteOffsets.end() - 1, byteOffset);
	return static_cast<int32>(found - byteOffsets.begin());
}

} // namespace kit_support
