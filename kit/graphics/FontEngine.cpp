// FontEngine: text measuring shared by every engine, on the kit's UTF-8 rule.
#include "FontEngine.h"

#include <UTF8Characters.h>

#include <string.h>

#include <atomic>

namespace {

// Relaxed order is enough, since only uniqueness matters. Unlike an address, a serial is not
// reused after an engine is gone, so tables may key on it.
std::atomic<uint64> sNextSerial(1);

} // namespace

FontEngine::FontEngine()
	: fSerial(sNextSerial.fetch_add(1, std::memory_order_relaxed))
{
}

FontEngine::~FontEngine()
{
}

float
FontEngine::StringWidth(const char* string, int32 length, float size)
{
	if (string == NULL)
		return 0;
	const char* end = TextEnd(string, length);
	float width = 0;
	while (string < end)
		width += Advance(NextCodePoint(&string, end), size);
	return width;
}

std::shared_ptr<const Glyph>
FontEngine::GlyphPicture(uint32 glyph, float size)
{
	// The base Shape() stores code points as its glyph ids, so they can go straight to GlyphOf().
	// An engine whose shaping yields real glyph indices must override both methods.
	return GlyphOf(glyph, size);
}

std::shared_ptr<const ShapedText>
FontEngine::Shape(const char* string, int32 length, float size)
{
	std::shared_ptr<ShapedText> shaped = std::make_shared<ShapedText>();
	shaped->width = 0;
	if (string == NULL)
		return shaped;
	const char* start = string;
	const char* end = TextEnd(string, length);
	while (string < end) {
		// The cluster is the character's byte offset, taken before NextCodePoint() moves the
		// cursor: one-, two- and one-byte characters in a row get 0, 1 and 3.
		int32 cluster = static_cast<int32>(string - start);
		uint32 codePoint = NextCodePoint(&string, end);
		ShapedGlyph glyph = {this, codePoint, shaped->width, 0, 0, cluster};
		shaped->glyphs.push_back(glyph);
		shaped->width += Advance(codePoint, size);
	}
	return shaped;
}

size_t
FontEngine::AdvanceCacheBytes() const
{
	return 0;
}

size_t
FontEngine::AdvanceCacheLimit() const
{
	return 0;
}

size_t
FontEngine::GlyphCacheCount()
{
	return 0;
}

size_t
FontEngine::GlyphCacheLimit() const
{
	return 0;
}

const char*
FontEngine::TextEnd(const char* string, int32 length)
{
	if (length < 0)
		return string + strlen(string);
	// A length is only an upper limit: four bytes "a", "b", NUL, "c" end after "b".
	const void* nul = memchr(string, 0, length);
	return nul != NULL ? (const char*)nul : string + length;
}

uint32
FontEngine::NextCodePoint(const char** cursor, const char* end)
{
	return kit_support::UTF8NextCodePoint(cursor, end);
}
