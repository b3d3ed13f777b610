// FreeTypeFontEngine: fontconfig finds the file, FreeType measures and renders.
//
// Every engine is made once per family and style and kept for the program's life
// (fonts are few). A face is opened on first use under the engine's lock; the
// advances of characters are cached in font units (they do not depend on the
// size, AdvanceCache keeps them within a bound and reads them without a lock)
// and the rendered pictures per size and character.
#include "FreeTypeFontEngine.h"

#include <Bitmap.h>

#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <hb.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include <algorithm>
#include <map>

namespace {

// The rendered pictures use FreeType's light hinting: it aligns only vertically,
// so the horizontal placement stays the pen's, and the advances stay unhinted.
const FT_Int32 kRenderFlags = FT_LOAD_TARGET_LIGHT | FT_LOAD_RENDER;
const int kFixedPointOne = 64; // FreeType's 26.6 fixed point
const FT_UInt kDotsPerInch = 72; // with 72 dpi a point is a pixel

std::mutex sLibraryLock; // guards the library and the engine table
FT_Library sLibrary = NULL;
std::map<std::string, std::shared_ptr<FreeTypeFontEngine>>* sEngines = NULL;

FT_Library
LibraryLocked()
{
	if (sLibrary == NULL && FT_Init_FreeType(&sLibrary) != 0)
		sLibrary = NULL;
	return sLibrary;
}

// The file fontconfig picks for the family and style, the face's index in it and
// the family it has.
bool
MatchFont(const std::string& family, const std::string& style, std::string* path,
	int32* faceIndex, std::string* matchedFamily)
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
		int index = 0;
		if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch)
			index = 0;
		*faceIndex = index;
		if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
			*matchedFamily = (const char*)name;
	}
	FcPatternDestroy(match);
	return found;
}

// Pictures of glyph indices and of code points share the table: an index's key
// has this bit set, which no code point has.
const uint32 kGlyphIndexBit = 0x80000000u;

uint64
GlyphKey(uint32 codePoint, float size)
{
	uint32 sizeBits;
	memcpy(&sizeBits, &size, sizeof(sizeBits));
	return ((uint64)sizeBits << 32) | codePoint;
}

// A colour bitmap glyph (premultiplied BGRA, as FreeType gives it) scaled by the
// factor with a box filter, as a B_RGBA32 bitmap of straight colours.
std::shared_ptr<BBitmap>
ScaledColorBitmap(const FT_Bitmap& bitmap, float factor, int32 width, int32 height)
{
	std::shared_ptr<BBitmap> scaled =
		std::make_shared<BBitmap>(BRect(0, 0, width - 1, height - 1), B_RGBA32);
	if (scaled->InitCheck() != B_OK)
		return NULL;
	uint8* bits = static_cast<uint8*>(scaled->Bits());
	int32 rowBytes = scaled->BytesPerRow();
	int pitch = bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch;
	for (int32 y = 0; y < height; y++) {
		int32 top = (int32)floorf(y / factor);
		int32 bottom = std::max(top + 1, (int32)ceilf((y + 1) / factor));
		bottom = std::min<int32>(bottom, bitmap.rows);
		for (int32 x = 0; x < width; x++) {
			int32 left = (int32)floorf(x / factor);
			int32 right = std::max(left + 1, (int32)ceilf((x + 1) / factor));
			right = std::min<int32>(right, bitmap.width);
			uint32 sum[4] = {0, 0, 0, 0};
			uint32 count = 0;
			for (int32 sy = top; sy < bottom; sy++) {
				const uint8* row = bitmap.buffer + sy * pitch;
				for (int32 sx = left; sx < right; sx++) {
					for (int c = 0; c < 4; c++)
						sum[c] += row[sx * 4 + c];
					count++;
				}
			}
			uint8* pixel = bits + y * rowBytes + x * 4;
			uint32 alpha = count > 0 ? sum[3] / count : 0;
			for (int c = 0; c < 3; c++) {
				pixel[c] = alpha > 0
					? (uint8)std::min<uint32>(255, sum[c] * 255 / (alpha * count))
					: 0;
			}
			pixel[3] = (uint8)alpha;
		}
	}
	return scaled;
}

} // namespace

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
	int32 faceIndex = 0;
	if (!MatchFont(family, style != NULL ? style : "", &path, &faceIndex, &matched)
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

std::shared_ptr<FontEngine>
FreeTypeFontEngine::ForFile(const std::string& path, int32 faceIndex)
{
	std::shared_ptr<FreeTypeFontEngine> engine;
	{
		// A key no family and style gives: they hold no NUL.
		std::string key = std::string(1, '\0') + path + "\n" + std::to_string(faceIndex);
		std::lock_guard<std::mutex> lock(sLibraryLock);
		if (sEngines == NULL)
			sEngines = new std::map<std::string, std::shared_ptr<FreeTypeFontEngine>>;
		std::shared_ptr<FreeTypeFontEngine>& kept = (*sEngines)[key];
		if (kept == NULL)
			kept.reset(new FreeTypeFontEngine(path, "", path, faceIndex));
		engine = kept;
	}
	std::lock_guard<std::mutex> lock(engine->fLock);
	return engine->LoadLocked(false) ? engine : NULL;
}

FreeTypeFontEngine::FreeTypeFontEngine(const std::string& family,
	const std::string& style, const std::string& path, int32 faceIndex)
	: fFamily(family),
	  fStyle(style),
	  fPath(path),
	  fFaceIndex(faceIndex),
	  fTried(false),
	  fFace(NULL),
	  fFaceSize(0),
	  fUnitsPerEm(-1),
	  fAscender(0),
	  fDescender(0),
	  fLineHeight(0),
	  fMetricsKnown(false),
	  fShapingFont(NULL)
{
}

FreeTypeFontEngine::~FreeTypeFontEngine()
{
	if (fShapingFont.load() != NULL)
		hb_font_destroy(fShapingFont.load());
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
	std::string matched;
	if (fPath.empty() && !MatchFont(fFamily, fStyle, &fPath, &fFaceIndex, &matched))
		fPath.clear();
	if (!fPath.empty()) {
		std::lock_guard<std::mutex> lock(sLibraryLock);
		FT_Library library = LibraryLocked();
		if (library == NULL
			|| FT_New_Face(library, fPath.c_str(), fFaceIndex, &fFace) != 0)
			fFace = NULL;
	}
	if (fFace != NULL) {
		if (fFace->family_name != NULL)
			fFamily = fFace->family_name;
		if (fFace->style_name != NULL)
			fStyle = fFace->style_name;
	} else if (fatal) {
		fprintf(stderr,
			"No font could be loaded for \"%s %s\": text cannot be shown. "
			"Install a font that fontconfig can find (for example the DejaVu fonts, "
			"package fonts-dejavu-core).\n",
			fFamily.c_str(), fStyle.c_str());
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

// A character's own advance, unshaped: what it moves the pen by alone, without
// its neighbours (texts are measured as shaped, see Shape).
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
	// A plain text in a face whose shaping of it is a sum needs no shaping; the
	// sum is the shaped width exactly (AdditiveWidths.h).
	hb_font_t* font = ShapingFont();
	if (font != NULL) {
		std::call_once(fAdditiveDecided, [&] { fAdditiveWidths.Build(font); });
		int xScale = 0;
		int yScale = 0;
		hb_font_get_scale(font, &xScale, &yScale);
		float scale = xScale > 0 ? size / xScale : 0;
		int32 bytes = static_cast<int32>(TextEnd(string, length) - string);
		float width = 0;
		if (fAdditiveWidths.Width(string, bytes, scale, &width))
			return width;
	}
	int32 bytes = static_cast<int32>(TextEnd(string, length) - string);
	float width = 0;
	if (fShapedWidths.Find(string, bytes, size, &width))
		return width;
	width = Shape(string, length, size)->width;
	fShapedWidths.Store(string, bytes, size, width);
	return width;
}

std::shared_ptr<const ShapedText>
FreeTypeFontEngine::Shape(const char* string, int32 length, float size)
{
	if (string == NULL)
		return FontEngine::Shape(string, length, size);
	int32 bytes = static_cast<int32>(TextEnd(string, length) - string);
	std::string key = ShapedRunCache::Key(string, bytes, size);
	std::shared_ptr<const ShapedText> shaped = fShapedRuns.Find(key);
	if (shaped == NULL) {
		shaped = ShapeText(*this, string, bytes, size);
		fShapedRuns.Store(std::move(key), shaped);
	}
	return shaped;
}

hb_font_t*
FreeTypeFontEngine::ShapingFont()
{
	hb_font_t* font = fShapingFont.load(std::memory_order_acquire);
	if (font != NULL)
		return font;
	std::lock_guard<std::mutex> lock(fLock);
	font = fShapingFont.load(std::memory_order_relaxed);
	// Without a face the system's fonts cannot show text: LoadLocked ends the
	// program, as measuring without shaping would.
	if (font != NULL || !LoadLocked(true))
		return font;
	hb_blob_t* blob = hb_blob_create_from_file_or_fail(fPath.c_str());
	if (blob == NULL)
		return NULL;
	hb_face_t* face = hb_face_create(blob, fFaceIndex);
	hb_blob_destroy(blob);
	font = hb_font_create(face);
	hb_face_destroy(face);
	// Positions in font units: the shaper scales them to each size itself.
	int unitsPerEm = (int)hb_face_get_upem(hb_font_get_face(font));
	hb_font_set_scale(font, unitsPerEm, unitsPerEm);
	hb_font_make_immutable(font);
	fShapingFont.store(font, std::memory_order_release);
	return font;
}

bool
FreeTypeFontEngine::HasCharacter(uint32 codePoint)
{
	hb_font_t* font = ShapingFont();
	hb_codepoint_t glyph = 0;
	return font != NULL && hb_font_get_nominal_glyph(font, codePoint, &glyph)
		&& glyph != 0;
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
FreeTypeFontEngine::GlyphPicture(uint32 index, float size)
{
	std::lock_guard<std::mutex> lock(fLock);
	if (!LoadLocked(true))
		return NULL;
	uint64 key = GlyphKey(index | kGlyphIndexBit, size);
	auto found = fGlyphs.find(key);
	if (found != fGlyphs.end())
		return found->second;
	std::shared_ptr<const Glyph> glyph = RenderLocked(index, size);
	if (fGlyphs.size() >= kMostGlyphs)
		fGlyphs.clear();
	fGlyphs[key] = glyph;
	return glyph;
}

std::shared_ptr<Glyph>
FreeTypeFontEngine::RenderLocked(uint32 index, float size)
{
	std::shared_ptr<Glyph> glyph;
	if (!FT_IS_SCALABLE(fFace)) {
		// A face of colour bitmaps (emoji) has fixed sizes: the largest is drawn
		// scaled to the size, as high as an em of the text's face.
		if (!FT_HAS_COLOR(fFace) || fFace->num_fixed_sizes <= 0)
			return NULL;
		int strike = 0;
		for (int i = 1; i < fFace->num_fixed_sizes; i++) {
			if (fFace->available_sizes[i].y_ppem > fFace->available_sizes[strike].y_ppem)
				strike = i;
		}
		if (FT_Select_Size(fFace, strike) != 0)
			return NULL;
		fFaceSize = 0;
		if (FT_Load_Glyph(fFace, index, FT_LOAD_COLOR | FT_LOAD_RENDER) != 0)
			return NULL;
		const FT_Bitmap& bitmap = fFace->glyph->bitmap;
		float strikeSize = fFace->available_sizes[strike].y_ppem / (float)kFixedPointOne;
		if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || strikeSize <= 0)
			return NULL;
		float factor = size / strikeSize;
		int32 width = std::max<int32>(1, (int32)lroundf(bitmap.width * factor));
		int32 height = std::max<int32>(1, (int32)lroundf(bitmap.rows * factor));
		glyph = std::make_shared<Glyph>();
		glyph->left = (int32)lroundf(fFace->glyph->bitmap_left * factor);
		glyph->top = (int32)lroundf(fFace->glyph->bitmap_top * factor);
		glyph->width = width;
		glyph->height = height;
		glyph->color = ScaledColorBitmap(bitmap, factor, width, height);
		return glyph->color != NULL ? glyph : NULL;
	}
	if (fFaceSize != size) {
		FT_F26Dot6 fixedSize = (FT_F26Dot6)lroundf(size * kFixedPointOne);
		if (FT_Set_Char_Size(fFace, 0, fixedSize, kDotsPerInch, kDotsPerInch) != 0)
			return NULL;
		fFaceSize = size;
	}
	if (FT_Load_Glyph(fFace, index, kRenderFlags) != 0)
		return NULL;
	const FT_Bitmap& bitmap = fFace->glyph->bitmap;
	if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0)
		return NULL;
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
	return glyph;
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

	std::shared_ptr<const Glyph> glyph =
		RenderLocked(FT_Get_Char_Index(fFace, codePoint), size);
	if (fGlyphs.size() >= kMostGlyphs)
		fGlyphs.clear();
	fGlyphs[key] = glyph;
	return glyph;
}
