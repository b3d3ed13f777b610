// Fonts. Glyphs come from FreeType, the font files are found through fontconfig.
#ifndef _FONT_H
#define _FONT_H

#include <SupportDefs.h>

#include <atomic>
#include <memory>

#define B_FONT_FAMILY_LENGTH 63
typedef char font_family[B_FONT_FAMILY_LENGTH + 1];
#define B_FONT_STYLE_LENGTH 63
typedef char font_style[B_FONT_STYLE_LENGTH + 1];

struct font_height {
	float ascent;
	float descent;
	float leading;
};

enum {
	B_FONT_FAMILY_AND_STYLE = 0x00000001,
	B_FONT_SIZE = 0x00000002,
	B_FONT_SHEAR = 0x00000004,
	B_FONT_ROTATION = 0x00000008,
	B_FONT_SPACING = 0x00000010,
	B_FONT_ENCODING = 0x00000020,
	B_FONT_FACE = 0x00000040,
	B_FONT_FLAGS = 0x00000080,
	B_FONT_ALL = 0x000000FF
};

class FontEngine; // the kit's glyph source: a FreeType face, or fixed metrics for tests

class KIT_EXPORT BFont {
public:
	BFont();
	BFont(const BFont& font);
	BFont(const BFont* font);
	~BFont();

	BFont& operator=(const BFont& font);
	bool operator==(const BFont& font) const;
	bool operator!=(const BFont& font) const { return !(*this == font); }

	status_t SetFamilyAndStyle(const font_family family, const font_style style);
	void GetFamilyAndStyle(font_family* family, font_style* style) const;
	void SetSize(float size);
	float Size() const;

	// Ascent, descent and leading as the font gives them (fractional pixels).
	void GetHeight(font_height* height) const;
	// The advance of UTF-8 text: the distance DrawString moves the pen.
	float StringWidth(const char* string) const;
	float StringWidth(const char* string, int32 length) const;

	// The kit's own, for cutting shaped text (the text as StringWidth measures it,
	// `length` bytes up to a NUL, negative for all): for each of `count` byte
	// offsets, ascending, the advance of the glyphs showing the characters before
	// it; and the leftmost place, right of the text's start, where a glyph showing
	// any of the characters from an offset on is drawn, its pen or its picture's
	// left edge (a ligature that starts before it included; the text's width
	// when none is).
	void GetAdvancesBefore(const char* string, int32 length, const int32* offsets,
		int32 count, float* advances) const;
	float LeftmostFrom(const char* string, int32 length, int32 offset) const;

	// The kit's own: what draws and measures this font's glyphs.
	std::shared_ptr<FontEngine> Engine() const;
	void SetEngine(std::shared_ptr<FontEngine> engine);
	// The engine as a plain pointer, without the lock a reference costs; it stays
	// good for the rest of the program (see fMeasuring), NULL before any.
	FontEngine* EngineInUse() const;

private:
	// The engine for measuring: read without taking a reference, which would
	// cost a lock for every text measured.
	FontEngine* MeasuringEngine() const;

	std::shared_ptr<FontEngine> fEngine;
	// fEngine's engine as a plain pointer. An engine a font lets go of is kept
	// for the rest of the program, so that a thread still measuring with it while
	// another gives the font a new engine never reads one that is gone.
	std::atomic<FontEngine*> fMeasuring;
	float fSize;
};

KIT_EXPORT extern const BFont* be_plain_font;
KIT_EXPORT extern const BFont* be_bold_font;
KIT_EXPORT extern const BFont* be_fixed_font;

#endif
