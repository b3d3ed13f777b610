// FreeTypeFontEngine: fontconfig finds the file, FreeType measures and renders.
//
// Every engine is made once per family and style and kept for the program's life
// (fonts are few). A face is opened on first use under the engine's lock; the
// advances of characters are cached in font units (they do not depend on the
// size, AdvanceCache keeps them within a bound and reads them without a lock)
// and the rendered pictures per size and character.
#include "FreeTypeFontEngine.h"

#include <fontconfig/fontconfig.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include <map>

namespace {

// The rendered pictures use FreeType's light hinting: it aligns only vertically,
// so the horizontal placement stays the pen's, and the advances stay unhinted.
const FT_Int32 kRenderFlags = FT_LOAD_TARGET_LIGHT | FT_LOAD_RENDER;
const int kFixedPointOne = 64;	// FreeType's 26.6 fixed point
// UTF-8 bytes from this value on belong to characters of more than one byte.
const uint8 kFirstMultiByte = 0x80;
const FT_UInt kDotsPerInch = 72;	// with 72 dpi a point is a pixel

std::mutex sLibraryLock;	// guards the library and the engine table
FT_Library sLibrary = NULL;
std::map<std::string, std::shared_ptr<FreeTypeFontEngine>>* sEngines = NULL;

FT_Library
LibraryLocked()
{
	if (sLibrary == NULL && FT_Init_FreeType(&sLibrary) != 0)
		sLibrary = NULL;
	return sLibrary;
}

// The file fontconfig picks for the family and style, and the family it has.
bool
MatchFont(const std::string& family, const std::string& style, std::string* path,
	std::string* matchedFamily)
{
	if (!FcInit())
		return false;
	FcPattern* pattern = FcPatternCreate();
	if (pattern == NULL)
		return false;
	FcPatternAddString(pattern, FC_FAMILY, (const FcChar8*)family.c_str());
	if (!style.empty())
		FcPatternAddString(pattern, FC_STYLE, (const FcChar8*)style.c_str());
	FcConfigSubstitute(NULL, pattern, FcMatchPattern);
	FcDefaultSubstitute(pattern);
	FcResult result;
	FcPattern* match = FcFontMatch(NULL, pattern, &result);
	FcPatternDestroy(pattern);
	if (match == NULL)
		return false;
	FcChar8* file = NULL;
	FcChar8* name = NULL;
	bool found = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
	if (found) {
		*path = (const char*)file;
		if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
			*matchedFamily = (const char*)name;
	}
	FcPatternDestroy(match);
	return found;
}

uint64
GlyphKey(uint32 codePoint, float size)
{
	uint32 sizeBits;
	memcpy(&sizeBits, &size, sizeof(sizeBits));
	return ((uint64)sizeBits << 32) | codePoint;
}

}	// namespace

// Loading its configuration, once per process, fontconfig leaves a few blocks
// unreachable; the leak checker is told that they are the library's. (Its stacks
// end inside the library, which has no frame pointers, so only the library can
// be named.)
extern "C" __attribute__((used, visibility("default"))) const char*
__lsan_default_suppressions()
{
	return "leak:libfontconfig.so\n";
}

std::shared_ptr<FontEngine>
FreeTypeFontEngine::Find(const char* family, const char* style)
{
	if (family == NULL)
		return NULL;
	std::string path, matched;
	if (!MatchFont(family, style != NULL ? style : "", &path, &matched)
		|| strcasecmp(matched.c_str(), family) != 0) {
		return NULL;
	}
	std::shared_ptr<FontEngine> engine = System(family, style);
	// Opening the face now tells whether the file is usable.
	FreeTypeFontEngine* freeType = static_cast<FreeTypeFontEngine*>(engine.get());
	std::lock_guard<std::mutex> lock(freeType->fLock);
	return freeType->LoadLocked(false) ? engine : NULL;
}

std::shared_ptr<FontEngine>
FreeTypeFontEngine::System(const char* family, const char* style)
{
	std::string key = std::string(family) + "\n" + (style != NULL ? style : "");
	std::lock_guard<std::mutex> lock(sLibraryLock);
	if (sEngines == NULL)
		sEngines = new std::map<std::string, std::shared_ptr<FreeTypeFontEngine>>;
	std::shared_ptr<FreeTypeFontEngine>& engine = (*sEngines)[key];
	if (engine == NULL)
		engine.reset(new FreeTypeFontEngine(family, style != NULL ? style : ""));
	return engine;
}

FreeTypeFontEngine::FreeTypeFontEngine(const std::string& family,
	const std::string& style)
	:
	fFamily(family),
	fStyle(style),
	fTried(false),
	fFace(NULL),
	fFaceSize(0),
	fUnitsPerEm(-1),
	fAscender(0),
	fDescender(0),
	fLineHeight(0),
	fMetricsKnown(false)
{
}

FreeTypeFontEngine::~FreeTypeFontEngine()
{
	if (fFace != NULL) {
		std::lock_guard<std::mutex> lock(sLibraryLock);
		FT_Done_Face(fFace);
	}
}

bool
FreeTypeFontEngine::LoadLocked(bool fatal)
{
	if (fTried)
		return fFace != NULL;
	fTried = true;
	std::string path, matched;
	if (MatchFont(fFamily, fStyle, &path, &matched)) {
		std::lock_guard<std::mutex> lock(sLibraryLock);
		FT_Library library = LibraryLocked();
		if (library == NULL || FT_New_Face(library, path.c_str(), 0, &fFace) != 0)
			fFace = NULL;
	}
	if (fFace != NULL) {
		if (fFace->family_name != NULL)
			fFamily = fFace->family_name;
		if (fFace->style_name != NULL)
			fStyle = fFace->style_name;
	} else if (fatal) {
		fprintf(stderr, "No font could be loaded for \"%s %s\": text cannot be shown. "
			"Install a font that fontconfig can find (for example the DejaVu fonts, "
			"package fonts-dejavu-core).\n", fFamily.c_str(), fStyle.c_str());
		fflush(stderr);
		_Exit(EXIT_FAILURE);
	}
	return fFace != NULL;
}

const char*
FreeTypeFontEngine::Family()
{
	std::lock_guard<std::mutex> lock(fLock);
	LoadLocked(true);
	return fFamily.c_str();
}

const char*
FreeTypeFontEngine::Style()
{
	std::lock_guard<std::mutex> lock(fLock);
	LoadLocked(true);
	return fStyle.c_str();
}

void
FreeTypeFontEngine::GetHeight(float size, font_height* height)
{
	// Rows are measured one by one as a list fills: the metrics, which never
	// change, are read under the lock once.
	if (!fMetricsKnown.load(std::memory_order_acquire)) {
		std::lock_guard<std::mutex> lock(fLock);
		if (!fMetricsKnown.load(std::memory_order_relaxed) && LoadLocked(true)) {
			fAscender = fFace->ascender;
			fDescender = fFace->descender;
			fLineHeight = fFace->height;
		}
		fMetricsKnown.store(true, std::memory_order_release);
	}
	float unitsPerEm = UnitsPerEm();
	if (unitsPerEm == 0) {
		height->ascent = height->descent = height->leading = 0;
		return;
	}
	float scale = size / unitsPerEm;
	height->ascent = fAscender * scale;
	height->descent = -fDescender * scale;
	float lineGap = fLineHeight - (fAscender - fDescender);
	height->leading = lineGap > 0 ? lineGap * scale : 0;
}

float
FreeTypeFontEngine::UnitsPerEm()
{
	float unitsPerEm = fUnitsPerEm.load(std::memory_order_acquire);
	if (unitsPerEm >= 0)
		return unitsPerEm;
	std::lock_guard<std::mutex> lock(fLock);
	unitsPerEm = LoadLocked(true) ? fFace->units_per_EM : 0;
	fUnitsPerEm.store(unitsPerEm, std::memory_order_release);
	return unitsPerEm;
}

float
FreeTypeFontEngine::UnscaledAdvance(uint32 codePoint)
{
	float advance;
	if (fAdvances.Find(codePoint, &advance))
		return advance;
	std::lock_guard<std::mutex> lock(fLock);
	FT_Fixed units = 0;
	FT_UInt index = FT_Get_Char_Index(fFace, codePoint);
	if (FT_Get_Advance(fFace, index, FT_LOAD_NO_SCALE, &units) != 0)
		units = 0;
	advance = (float)units;
	fAdvances.Store(codePoint, advance);
	return advance;
}

// The advances are the same expression in both, summed from the left in
// StringWidth as DrawString moves its pen.
float
FreeTypeFontEngine::Advance(uint32 codePoint, float size)
{
	float unitsPerEm = UnitsPerEm();
	if (unitsPerEm == 0)
		return 0;
	return UnscaledAdvance(codePoint) * size / unitsPerEm;
}

float
FreeTypeFontEngine::StringWidth(const char* string, int32 length, float size)
{
	if (string == NULL)
		return 0;
	float unitsPerEm = UnitsPerEm();
	if (unitsPerEm == 0)
		return 0;
	const char* end = TextEnd(string, length);
	float width = 0;
	while (string < end) {
		// A byte below 0x80 is a character of its own: most text is measured
		// without decoding it.
		uint8 byte = static_cast<uint8>(*string);
		uint32 codePoint;
		if (byte < kFirstMultiByte) {
			codePoint = byte;
			string++;
		} else
			codePoint = NextCodePoint(&string, end);
		width += UnscaledAdvance(codePoint) * size / unitsPerEm;
	}
	return width;
}

size_t
FreeTypeFontEngine::AdvanceCacheBytes() const
{
	return fAdvances.BytesUsed();
}

size_t
FreeTypeFontEngine::AdvanceCacheLimit() const
{
	return AdvanceCache::MostBytes();
}

size_t
FreeTypeFontEngine::GlyphCacheCount()
{
	std::lock_guard<std::mutex> hold(fLock);
	return fGlyphs.size();
}

size_t
FreeTypeFontEngine::GlyphCacheLimit() const
{
	return kMostGlyphs;
}

std::shared_ptr<const Glyph>
FreeTypeFontEngine::GlyphOf(uint32 codePoint, float size)
{
	std::lock_guard<std::mutex> lock(fLock);
	if (!LoadLocked(true))
		return NULL;
	uint64 key = GlyphKey(codePoint, size);
	auto found = fGlyphs.find(key);
	if (found != fGlyphs.end())
		return found->second;

	std::shared_ptr<Glyph> glyph;
	if (fFaceSize != size) {
		FT_F26Dot6 fixedSize = (FT_F26Dot6)lroundf(size * kFixedPointOne);
		if (FT_Set_Char_Size(fFace, 0, fixedSize, kDotsPerInch, kDotsPerInch) != 0)
			return NULL;
		fFaceSize = size;
	}
	if (FT_Load_Char(fFace, codePoint, kRenderFlags) == 0) {
		const FT_Bitmap& bitmap = fFace->glyph->bitmap;
		if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.width > 0
			&& bitmap.rows > 0) {
			glyph = std::make_shared<Glyph>();
			glyph->left = fFace->glyph->bitmap_left;
			glyph->top = fFace->glyph->bitmap_top;
			glyph->width = bitmap.width;
			glyph->height = bitmap.rows;
			glyph->coverage.resize(bitmap.width * bitmap.rows);
			int pitch = bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch;
			for (unsigned int y = 0; y < bitmap.rows; y++) {
				memcpy(&glyph->coverage[y * bitmap.width], bitmap.buffer + y * pitch,
					bitmap.width);
			}
		}
	}
	if (fGlyphs.size() >= kMostGlyphs)
		fGlyphs.clear();
	fGlyphs[key] = glyph;
	return glyph;
}
