// FontEngine: UTF-8 decoding and text measuring shared by every engine.
#include "FontEngine.h"

#include <string.h>

namespace {

const uint32 kReplacementCharacter = 0xfffd;

}	// namespace

FontEngine::~FontEngine()
{
}

float
FontEngine::StringWidth(const char* string, int32 length, float size)
{
	if (string == NULL)
		return 0;
	const char* end = TextEnd(string, length);
	float width = 0;
	while (string < end)
		width += Advance(NextCodePoint(&string, end), size);
	return width;
}

// A negative length means the string runs to its NUL; otherwise a NUL within the first length
// bytes ends the text early.
const char*
FontEngine::TextEnd(const char* string, int32 length)
{
	if (length < 0)
		return string + strlen(string);
	const void* nul = memchr(string, 0, length);
	return nul != NULL ? (const char*)nul : string + length;
}

// The caller must ensure the cursor is before end, as the first byte is read unchecked. Every path
// advances the cursor, so StringWidth's loop finishes; a malformed sequence consumes one byte and
// decoding resumes at the next.
uint32
FontEngine::NextCodePoint(const char** cursor, const char* end)
{
	const uint8* p = (const uint8*)*cursor;
	uint8 first = p[0];
	int32 count;
	uint32 codePoint;
	if (first < 0x80) {
		*cursor += 1;
		return first;
	} else if ((first & 0xe0) == 0xc0) {
		count = 1;
		codePoint = first & 0x1f;
	} else if ((first & 0xf0) == 0xe0) {
		count = 2;
		codePoint = first & 0x0f;
	} else if ((first & 0xf8) == 0xf0) {
		count = 3;
		codePoint = first & 0x07;
	} else {
		*cursor += 1;
		return kReplacementCharacter;
	}
	if (end - (const char*)p < count + 1) {
		*cursor += 1;
		return kReplacementCharacter;
	}
	for (int32 i = 1; i <= count; i++) {
		if ((p[i] & 0xc0) != 0x80) {
			*cursor += 1;
			return kReplacementCharacter;
		}
		// Each continuation byte adds six low bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
		codePoint = (codePoint << 6) | (p[i] & 0x3f);
	}
	*cursor += count + 1;
	return codePoint;
}
