// UTF-8 text as the UTF-16 that ICU reads, with the way back: for every UTF-16
// unit, the byte offset of the character it belongs to. The text is split by the
// kit's UTF-8 rule (UTF8Characters.h), so a malformed byte is one character,
// U+FFFD, exactly as the font engines and the truncation count it; so are the
// values that rule lets through but UTF-16 cannot hold (surrogates, values past
// U+10FFFF).
#ifndef KIT_UTF16_TEXT_H
#define KIT_UTF16_TEXT_H

#include <SupportDefs.h>

#include <unicode/utypes.h>

#include <vector>

namespace kit_support {

struct UTF16Text {
	std::vector<UChar> units;
	// units.size() + 1 entries: the last is the text's length in bytes.
	std::vector<int32> byteOffsets;

	UTF16Text(const char* text, int32 length);

	int32 Length() const { return static_cast<int32>(units.size()); }
	// The first unit of the character at a byte offset, or of the first character
	// after it when it lies inside one; Length() at or past the end.
	int32 UnitAt(int32 byteOffset) const;
};

// True when the bytes are all ASCII: text that needs none of ICU's rules.
bool IsASCIIText(const char* text, int32 bytes);

// The byte length of `text`: up to `length` bytes (negative: no limit), and not
// past a NUL.
int32 TextLength(const char* text, int32 length);

} // namespace kit_support

#endif
