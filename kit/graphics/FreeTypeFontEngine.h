// A font engine over one FreeType face, the font file found through fontconfig.
// Texts are shaped by HarfBuzz over the face's design units scaled to the size
// (TextShaper: kerning, ligatures, contextual forms, marks, bidirectional order,
// fallback faces for what this one lacks), so a text measures the same at every
// position; pictures are rendered anti-aliased, colour glyphs in their colours.
#ifndef KIT_FREE_TYPE_FONT_ENGINE_H
#define KIT_FREE_TYPE_FONT_ENGINE_H

#include "AdditiveWidths.h"
#include "AdvanceCache.h"
#include "FontEngine.h"
#include "ShapedWidthCache.h"
#include "TextShaper.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <atomic>
#include <mutex>
#include <string>
#include <unordered_map>

class FreeTypeFontEngine : public FontEngine {
public:
	// The engine of a family and style, or NULL when fontconfig knows no such
	// family. Engines are shared: the same family and style give the same engine.
	static std::shared_ptr<FontEngine> Find(const char* family, const char* style);
	// An engine of the system's fonts: fontconfig's best match, looked up when
	// first used. When no font at all can be loaded then, the program cannot show
	// text: it says so on standard error and exits with an error status.
	static std::shared_ptr<FontEngine> System(const char* family, const char* style);
	// The engine of one face of a font file (fallback faces are found so); NULL
	// when it cannot be opened. The same file and index give the same engine.
	static std::shared_ptr<FontEngine> ForFile(const std::string& path, int32 faceIndex);

	virtual ~FreeTypeFontEngine();

	virtual const char* Family();
	virtual const char* Style();
	virtual void GetHeight(float size, font_height* height);
	virtual float Advance(uint32 codePoint, float size);
	virtual std::shared_ptr<const Glyph> GlyphOf(uint32 codePoint, float size);
	// Glyph numbers are the face's glyph indices.
	virtual std::shared_ptr<const Glyph> GlyphPicture(uint32 glyph, float size);
	virtual std::shared_ptr<const ShapedText> Shape(const char* string, int32 length,
		float size);
	virtual float StringWidth(const char* string, int32 length, float size);

	// HarfBuzz's font over the face, in font units; NULL when the face cannot be
	// opened. Made once; shaping with it needs no lock.
	hb_font_t* ShapingFont();
	// True when the face has a glyph of its own for the character.
	bool HasCharacter(uint32 codePoint);
	virtual size_t AdvanceCacheBytes() const;
	virtual size_t AdvanceCacheLimit() const;
	virtual size_t GlyphCacheCount();
	virtual size_t GlyphCacheLimit() const;

private:
	// The glyph pictures kept for drawing: enough for the characters of several
	// scripts at several sizes; past it they are dropped and drawn anew as needed,
	// so that a long run over random text keeps a few megabytes at most. A
	// window's own slots hold their pictures themselves, so dropping them here
	// takes nothing from under a drawing.
	static const size_t kMostGlyphs = 4096;

	FreeTypeFontEngine(const std::string& family, const std::string& style,
		const std::string& path = std::string(), int32 faceIndex = 0);
	// A glyph's picture by its index: rendered, or for a face of colour bitmaps
	// scaled from its nearest size.
	std::shared_ptr<Glyph> RenderLocked(uint32 index, float size);

	// Opens the face on the first call. `fatal`: a face that cannot be opened ends
	// the program with a message (the system fonts cannot do without).
	bool LoadLocked(bool fatal);
	// The face's units per em, 0 when it has none; opens the face on first use.
	float UnitsPerEm();
	// The advance in font units; only a character not in the cache takes the lock.
	float UnscaledAdvance(uint32 codePoint);

	std::mutex fLock; // FreeType faces are not safe to share between threads
	std::string fFamily;
	std::string fStyle;
	std::string fPath; // the font file; found through fontconfig when empty
	int32 fFaceIndex;
	bool fTried;
	FT_Face fFace;
	float fFaceSize; // the size the face is set to for rendering, 0 for none
	// Negative until the face has been opened; written once, under fLock.
	std::atomic<float> fUnitsPerEm;
	// The face's vertical metrics in font units, for GetHeight without the lock:
	// written once, under fLock, before fMetricsKnown is set.
	float fAscender;
	float fDescender;
	float fLineHeight;
	std::atomic<bool> fMetricsKnown;
	AdvanceCache fAdvances; // in font units
	std::unordered_map<uint64, std::shared_ptr<const Glyph>> fGlyphs;
	std::atomic<hb_font_t*> fShapingFont;
	ShapedRunCache fShapedRuns;
	ShapedWidthCache fShapedWidths; // what StringWidth measured by shaping
	// Plain texts measured without shaping, decided on the first StringWidth.
	std::once_flag fAdditiveDecided;
	AdditiveWidths fAdditiveWidths;
};

#endif
