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

class BBitmap;

// One glyph's picture: coverage from 0 (none) to 255 (full), rows top to bottom,
// placed relative to the pen on the baseline. A colour glyph (an emoji) has its
// own colours instead: a B_RGBA32 bitmap of width x height pixels, no coverage.
struct Glyph {
	int32 left; // columns from the pen to the picture's first column
	int32 top; // rows of the picture above the baseline
	int32 width;
	int32 height;
	std::vector<uint8> coverage; // width * height values
	std::shared_ptr<BBitmap> color;
};

// One glyph of a shaped text. Glyphs are listed left to right as they are shown.
struct ShapedGlyph {
	// The engine that draws it: the font's own or a fallback face's. Engines live
	// for the rest of the program once made, so the pointer stays good.
	FontEngine* engine;
	uint32 glyph; // the engine's own glyph number, for GlyphPicture
	float x; // the glyph's origin right of the text's start, in pixels
	float y; // the origin's offset below the baseline, in pixels
	float xOffset; // how far x lies right of the pen (marks sit back over their base)
	int32 cluster; // the byte offset of the first character the glyph shows
};

// A text laid out for drawing: its glyphs and its advance, the distance DrawString
// moves the pen and StringWidth gives.
struct ShapedText {
	std::vector<ShapedGlyph> glyphs;
	float width;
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
	// The picture of one of the engine's own glyph numbers, as Shape gives them;
	// NULL when it leaves no ink. An engine that does not shape numbers its
	// glyphs by their code points.
	virtual std::shared_ptr<const Glyph> GlyphPicture(uint32 glyph, float size);
	// The text's glyphs as drawn: without shaping, one glyph a character, each at
	// the sum of the advances before it. At most `length` bytes, up to a NUL.
	virtual std::shared_ptr<const ShapedText> Shape(const char* string, int32 length,
		float size);
	// The advance of at most `length` bytes of UTF-8 text (it stops at a NUL):
	// the width of the text as Shape lays it out, which DrawString moves the pen
	// by; without shaping, the sum of the characters' advances added up from the
	// left, so that both agree exactly.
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
