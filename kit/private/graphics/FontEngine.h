// The source of a font's glyphs and metrics. A BFont holds one, shared with its
// copies, and asks it for everything at the font's size. Two engines exist: a
// FreeType face (FreeTypeFontEngine) and fixed metrics for tests (FixedFontEngine).
#ifndef KIT_FONT_ENGINE_H
#define KIT_FONT_ENGINE_H

#include <Font.h>
#include <SupportDefs.h>

#include <memory>
#include <stddef.h>
#include <vector>

// One character's picture: coverage from 0 (none) to 255 (full), rows top to
// bottom, placed relative to the pen on the baseline.
struct Glyph {
	int32 left;	// columns from the pen to the picture's first column
	int32 top;	// rows of the picture above the baseline
	int32 width;
	int32 height;
	std::vector<uint8> coverage;	// width * height values
};

class FontEngine {
public:
	FontEngine();
	virtual ~FontEngine();

	// A number no other engine of the program's life has, not even one made at
	// the same address after this one is gone: caches of glyphs key on it.
	uint64 Serial() const { return fSerial; }

	virtual const char* Family() = 0;
	virtual const char* Style() = 0;
	virtual void GetHeight(float size, font_height* height) = 0;
	// The distance the pen moves past the character.
	virtual float Advance(uint32 codePoint, float size) = 0;
	// NULL when the character leaves no ink (a space).
	virtual std::shared_ptr<const Glyph> GlyphOf(uint32 codePoint, float size) = 0;
	// The sum of the advances of the characters of at most `length` bytes of
	// UTF-8 text (it stops at a NUL), added up from the left as DrawString moves
	// the pen, so that both agree exactly.
	virtual float StringWidth(const char* string, int32 length, float size);
	// The memory the engine's advance cache holds now and the most it may ever
	// hold (for the test seams); 0 for an engine that keeps none.
	virtual size_t AdvanceCacheBytes() const;
	virtual size_t AdvanceCacheLimit() const;
	// The glyph pictures the engine keeps now and the most it keeps (for the
	// test seams); 0 for an engine that keeps none.
	virtual size_t GlyphCacheCount();
	virtual size_t GlyphCacheLimit() const;

	// Decodes the UTF-8 character at *cursor and moves past it. A malformed byte
	// counts as one character, U+FFFD.
	static uint32 NextCodePoint(const char** cursor, const char* end);
	// The end of the text: at most `length` bytes (negative: no limit), up to a NUL.
	static const char* TextEnd(const char* string, int32 length);

private:
	const uint64 fSerial;
};

#endif
