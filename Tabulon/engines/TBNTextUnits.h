// Characters of UTF-8 text, the units in which texts are cut and compared when they
// are truncated. A well-formed character is a lead byte followed by the number of
// continuation bytes (10xxxxxx) that the lead byte announces. Any other byte (a stray
// continuation byte, a lead byte that cannot start a character, a lead byte whose
// sequence is cut short) counts as a character of its own, so that every text, valid
// or not, splits into characters in exactly one way and no cut lands inside one.
// The rule is the kit's own (UTF8Characters.h); these are its uses for truncation.
#ifndef TBN_TEXT_UNITS_H
#define TBN_TEXT_UNITS_H

#include <SupportDefs.h>

// The length in bytes of the character that starts at the offset of a NUL-terminated
// text; 0 at the terminating NUL.
int32 TBNCharLength(const char* text, int32 offset);

// The offset of the character that ends just before the offset, which must be the
// start of a character (or the text's length); 0 when the offset is 0.
int32 TBNPreviousCharStart(const char* text, int32 offset);

// The number of characters of a NUL-terminated text.
int32 TBNCountChars(const char* text);

// The offset of the first character at which two NUL-terminated texts differ (the
// terminating NUL takes part in the comparison); the length of the shorter text when
// it is a prefix of the other, and the common length when they are equal. Measured
// in the first text's characters, so the first text's bytes before the offset are a
// whole number of characters shared by both.
int32 TBNFirstChangedChar(const char* text, const char* other);

#endif
