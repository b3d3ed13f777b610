// Characters of UTF-8 text: the kit's one rule for where a character starts and
// ends, used by the font engines, the display's text input and the component's
// truncation. A well-formed character is a lead byte followed by the number of
// continuation bytes (10xxxxxx) that the lead byte announces: 0x00-0x7F stand
// alone, 0xC2-0xDF lead two bytes, 0xE0-0xEF three, 0xF0-0xF4 four. Any other byte
// (a stray continuation byte; 0xC0, 0xC1 and 0xF5-0xFF, which could only encode
// overlong or out-of-range values; a lead byte whose sequence is cut short) counts
// as a character of its own, so that every text, valid or not, splits into
// characters in exactly one way. Only the lead byte is checked for range: the
// bytes after it need only be continuation bytes.
#ifndef _KIT_UTF8_CHARACTERS_H
#define _KIT_UTF8_CHARACTERS_H

#include <SupportDefs.h>

namespace kit_support {

// The longest character has four bytes.
const int32 kUTF8LongestChar = 4;
// What a malformed byte decodes to.
const uint32 kUTF8ReplacementChar = 0xfffd;

// The length in bytes of the character that a NUL-terminated text starts with; 0
// at the terminating NUL.
KIT_EXPORT int32 UTF8CharLength(const char* text);
// The same for text that ends at `end` (not past it); 0 when text >= end.
KIT_EXPORT int32 UTF8CharLength(const char* text, const char* end);
// True when exactly the `length` bytes at `text` form one well-formed multi-byte
// character (so never for a length below 2).
KIT_EXPORT bool UTF8IsWholeChar(const char* text, int32 length);
// Decodes the character at *cursor (before `end`) and moves past it; a malformed
// byte gives kUTF8ReplacementChar. Nothing is read at or past `end`.
KIT_EXPORT uint32 UTF8NextCodePoint(const char** cursor, const char* end);

} // namespace kit_support

#endif
