// The kit's test seams: injecting input through the same path a display uses,
// watching invalidations, installing a font with fixed metrics and reading the
// fonts' caches. Reading, saving and waiting for windows are the kit's tools
// (KitTools.cpp), which the seams pass on.
#include <KitTesting.h>

#include <Font.h>
#include <Message.h>
#include <Window.h>

#include "CoverageBlend.h"
#include "Display.h"
#include "FixedFontEngine.h"
#include "FontEngine.h"
#include "InputState.h"
#include "ViewState.h"
#include "WindowEvents.h"
#include "WindowState.h"

#include <stdio.h>

#include <memory>
#include <mutex>

namespace kit_testing {

namespace {

// Hands requests on to the kit's internals and reads figures back. Injected input goes by the
// window's token, to InputState for the mouse and keys and to WindowEvents for the wheel and
// moves; these injectors ignore a NULL window. The font readers ask the engine of the given BFont,
// and a font without an engine yields zeros or no glyphs. Only the font replacement keeps state
// here: InstallFixedPlainFont and RestorePlainFont share the saved engine under sFontLock, and a
// restore has an effect only after an install.
std::mutex sFontLock;
std::shared_ptr<FontEngine> sSavedPlainEngine; // the real plain font while replaced

} // namespace

void
InjectMouse(BWindow* window, BPoint where, uint32 buttons)
{
	if (window != NULL)
		InputState::MouseChanged(window->Token(), where, buttons);
}

void
SetModifiers(uint32 modifiers)
{
	InputState::ModifiersChanged(modifiers);
}

void
InjectKey(BWindow* window, const char* bytes, uint32 modifiers, int32 key)
{
	if (window != NULL)
		InputState::KeyPressed(window->Token(), bytes, key, modifiers);
}

int32
CurrentCursor(BWindow* window)
{
	return Display::Get()->Cursor(window->Token());
}

void
InjectWheel(BWindow* window, float deltaX, float deltaY)
{
	if (window != NULL)
		WindowEvents::Get()->WheelTurned(window->Token(), deltaX, deltaY);
}

void
InjectWindowMove(BWindow* window, BPoint where)
{
	if (window != NULL)
		WindowEvents::Get()->Moved(window->Token(), where);
}

void
SetInvalidateObserver(InvalidateObserver observer)
{
	ViewState::SetInvalidateObserver(observer);
}

void
InstallFixedPlainFont(float ascent, float descent, float leading, float advance)
{
	std::lock_guard<std::mutex> lock(sFontLock);
	BFont* plain = const_cast<BFont*>(be_plain_font);
	// Only the first install saves the engine: after installing metrics A and then B, the saved
	// one is still the real font's, not A's, so a single restore undoes both.
	if (sSavedPlainEngine == NULL)
		sSavedPlainEngine = plain->Engine();
	plain->SetEngine(
		std::make_shared<FixedFontEngine>(ascent, descent, leading, advance));
}

void
RestorePlainFont()
{
	std::lock_guard<std::mutex> lock(sFontLock);
	if (sSavedPlainEngine == NULL)
		return;
	const_cast<BFont*>(be_plain_font)->SetEngine(sSavedPlainEngine);
	// With nothing saved, a second restore returns early, and the next install saves the plain
	// font's engine afresh.
	sSavedPlainEngine = NULL;
}

size_t
FontAdvanceCacheBytes(const BFont& font)
{
	std::shared_ptr<FontEngine> engine = font.Engine();
	return engine != NULL ? engine->AdvanceCacheBytes() : 0;
}

size_t
FontAdvanceCacheLimit(const BFont& font)
{
	std::shared_ptr<FontEngine> engine = font.Engine();
	return engine != NULL ? engine->AdvanceCacheLimit() : 0;
}

std::vector<ShapedGlyphRecord>
ShapedGlyphs(const BFont& font, const char* text, float* width)
{
	std::vector<ShapedGlyphRecord> records;
	std::shared_ptr<FontEngine> engine = font.Engine();
	if (engine == NULL)
		return records;
	std::shared_ptr<const ShapedText> shaped = engine->Shape(text, -1, font.Size());
	for (const ShapedGlyph& glyph : shaped->glyphs) {
		// Each glyph carries the engine that draws it; ownFace is true when that is the very
		// engine the font holds, compared by address, and false for a fallback's.
		ShapedGlyphRecord record = {glyph.glyph, glyph.x, glyph.y, glyph.cluster,
			glyph.engine == engine.get()};
		records.push_back(record);
	}
	if (width != NULL)
		*width = shaped->width;
	return records;
}

size_t
FontGlyphCacheCount(const BFont& font)
{
	std::shared_ptr<FontEngine> engine = font.Engine();
	return engine != NULL ? engine->GlyphCacheCount() : 0;
}

size_t
FontGlyphCacheLimit(const BFont& font)
{
	std::shared_ptr<FontEngine> engine = font.Engine();
	return engine != NULL ? engine->GlyphCacheLimit() : 0;
}

void
BlendCoverage(const uint8* coverage, int32 count, rgb_color color,
	const uint32* background, uint32* pixels, bool wide)
{
	// The coverage is laid out as one row of count values. On the wide path a background is read
	// once, so its first value lies behind the whole row; without one, the pixels themselves are
	// blended over.
	CoverageMask mask = {coverage, count, count, 1};
	if (!wide)
		BlendCoverageReference(mask, color, background, pixels, count);
	else if (background != NULL)
		::BlendCoverageOn(mask, color, *background, pixels, count);
	else
		::BlendCoverage(mask, color, pixels, count);
}

void
CopyBlended(const uint32* values, int32 width, int32 height, uint32* pixels,
	int32 pixelStride)
{
	::CopyBlended(values, width, width, height, pixels, pixelStride);
}

void
LimitCoverageBlend(int widest)
{
	::LimitCoverageBlend(static_cast<coverage_blend::Level>(widest));
}

} // namespace kit_testing
