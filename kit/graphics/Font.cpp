// BFont: a size and a shared font engine that measures and renders the glyphs.
// The three system fonts are DejaVu Sans, DejaVu Sans Bold and DejaVu Sans Mono
// (or fontconfig's nearest), 12 pixels; they are opened when first used.
#include <Font.h>

#include "FreeTypeFontEngine.h"

#include <math.h>
#include <string.h>

#include <algorithm>

#include <mutex>
#include <unordered_set>

namespace {

const float kSystemFontSize = 12.0f;
// Sizes outside this range are refused: below a pixel nothing is visible, and
// above it a single glyph's picture would be larger than any window.
const float kMinSize = 1.0f;
const float kMaxSize = 1000.0f;

const BFont*
NewSystemFont(const char* family, const char* style)
{
	BFont* font = new BFont();
	font->SetEngine(FreeTypeFontEngine::System(family, style));
	font->SetSize(kSystemFontSize);
	return font;
}

// Guards every change of a font's engine, and the engines let go of, which are
// kept for the rest of the program (see BFont::fMeasuring). They are few: the
// system's faces, which their table keeps anyway, and what tests install.
std::mutex sEngineChangeLock;
std::unordered_set<std::shared_ptr<FontEngine>>* sEnginesLetGo = NULL;

void
CopyName(char* target, const char* name, size_t capacity)
{
	strncpy(target, name, capacity - 1);
	target[capacity - 1] = '\0';
}

} // namespace

// Built before main, never freed: views and fonts copy them at any time.
const BFont* be_plain_font = NewSystemFont("DejaVu Sans", "Book");
const BFont* be_bold_font = NewSystemFont("DejaVu Sans", "Bold");
const BFont* be_fixed_font = NewSystemFont("DejaVu Sans Mono", "Book");

BFont::BFont()
	: fMeasuring(NULL),
	  fSize(kSystemFontSize)
{
	if (be_plain_font != NULL)
		*this = *be_plain_font;
}

BFont::BFont(const BFont& font)
	: fEngine(font.Engine()),
	  fMeasuring(fEngine.get()),
	  fSize(font.fSize)
{
}

BFont::BFont(const BFont* font)
	: fMeasuring(NULL),
	  fSize(kSystemFontSize)
{
	const BFont* source = font != NULL ? font : be_plain_font;
	if (source != NULL)
		*this = *source;
}

BFont::~BFont()
{
}

BFont&
BFont::operator=(const BFont& font)
{
	if (this != &font) {
		SetEngine(font.Engine());
		fSize = font.fSize;
	}
	return *this;
}

bool
BFont::operator==(const BFont& font) const
{
	return Engine() == font.Engine() && fSize == font.fSize;
}

status_t
BFont::SetFamilyAndStyle(const font_family family, const font_style style)
{
	std::shared_ptr<FontEngine> current = Engine();
	const char* familyName = family;
	if (familyName == NULL) {
		if (current == NULL)
			return B_BAD_VALUE;
		familyName = current->Family();
	}
	std::shared_ptr<FontEngine> engine = FreeTypeFontEngine::Find(familyName, style);
	if (engine == NULL)
		return B_NAME_NOT_FOUND;
	SetEngine(engine);
	return B_OK;
}

void
BFont::GetFamilyAndStyle(font_family* family, font_style* style) const
{
	std::shared_ptr<FontEngine> engine = Engine();
	if (family != NULL)
		CopyName(*family, engine != NULL ? engine->Family() : "", sizeof(font_family));
	if (style != NULL)
		CopyName(*style, engine != NULL ? engine->Style() : "", sizeof(font_style));
}

void
BFont::SetSize(float size)
{
	// The comparisons are false for NaN, which is refused with the rest.
	if (size >= kMinSize && size <= kMaxSize)
		fSize = size;
}

float
BFont::Size() const
{
	return fSize;
}

void
BFont::GetHeight(font_height* height) const
{
	if (height == NULL)
		return;
	FontEngine* engine = MeasuringEngine();
	if (engine == NULL) {
		height->ascent = height->descent = height->leading = 0;
		return;
	}
	engine->GetHeight(fSize, height);
}

float
BFont::StringWidth(const char* string) const
{
	return StringWidth(string, -1);
}

float
BFont::StringWidth(const char* string, int32 length) const
{
	FontEngine* engine = MeasuringEngine();
	if (engine == NULL || string == NULL)
		return 0;
	return engine->StringWidth(string, length, fSize);
}

void
BFont::GetAdvancesBefore(const char* string, int32 length, const int32* offsets,
	int32 count, float* advances) const
{
	for (int32 i = 0; i < count; i++)
		advances[i] = 0;
	FontEngine* engine = MeasuringEngine();
	if (engine == NULL || string == NULL || count <= 0)
		return;
	std::shared_ptr<const ShapedText> shaped = engine->Shape(string, length, fSize);
	// Each glyph's advance is the distance to the next glyph's pen, the last's to
	// the text's end; it counts for every offset past its character. Each advance
	// goes to the first offset it counts for, and the sums run up from there.
	const std::vector<ShapedGlyph>& glyphs = shaped->glyphs;
	std::vector<float> from(count + 1, 0.0f);
	for (size_t g = 0; g < glyphs.size(); g++) {
		float next = g + 1 < glyphs.size() ? glyphs[g + 1].x - glyphs[g + 1].xOffset
										   : shaped->width;
		float advance = next - (glyphs[g].x - glyphs[g].xOffset);
		from[std::upper_bound(offsets, offsets + count, glyphs[g].cluster) - offsets] +=
			advance;
	}
	float sum = 0;
	for (int32 i = 0; i < count; i++) {
		sum += from[i];
		advances[i] = sum;
	}
}

float
BFont::LeftmostFrom(const char* string, int32 length, int32 offset) const
{
	FontEngine* engine = MeasuringEngine();
	if (engine == NULL || string == NULL)
		return 0;
	std::shared_ptr<const ShapedText> shaped = engine->Shape(string, length, fSize);
	// A glyph shows the characters from its cluster up to the next cluster: one
	// whose cluster starts before the offset shows it too when no cluster starts
	// between them (a ligature cut in its middle).
	int32 first = 0;
	for (const ShapedGlyph& glyph : shaped->glyphs) {
		if (glyph.cluster <= offset)
			first = std::max(first, glyph.cluster);
	}
	// A glyph is drawn from its pen, or from further left where its picture
	// reaches left of the pen (the soft edge of a "T", a mark set back).
	float leftmost = shaped->width;
	for (const ShapedGlyph& glyph : shaped->glyphs) {
		if (glyph.cluster < first)
			continue;
		float left = std::min(glyph.x, glyph.x - glyph.xOffset);
		std::shared_ptr<const Glyph> picture =
			glyph.engine->GlyphPicture(glyph.glyph, fSize);
		if (picture != NULL && picture->left < 0)
			left = std::min(left, glyph.x + picture->left);
		leftmost = std::min(leftmost, left);
	}
	return leftmost;
}

// The engine is read and written atomically: tests swap the plain font's engine
// while other threads may be measuring with it.
std::shared_ptr<FontEngine>
BFont::Engine() const
{
	return std::atomic_load(&fEngine);
}

FontEngine*
BFont::EngineInUse() const
{
	return MeasuringEngine();
}

void
BFont::SetEngine(std::shared_ptr<FontEngine> engine)
{
	std::lock_guard<std::mutex> lock(sEngineChangeLock);
	std::shared_ptr<FontEngine> old = std::atomic_exchange(&fEngine, engine);
	fMeasuring.store(engine.get(), std::memory_order_release);
	if (old == NULL || old == engine)
		return;
	if (sEnginesLetGo == NULL)
		sEnginesLetGo = new std::unordered_set<std::shared_ptr<FontEngine>>;
	sEnginesLetGo->insert(std::move(old));
}

FontEngine*
BFont::MeasuringEngine() const
{
	return fMeasuring.load(std::memory_order_acquire);
}
