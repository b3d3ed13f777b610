// Shaping: a text's glyphs and their places from HarfBuzz, the way users' text
// needs them drawn.
//
// The text is split, in this order, into
// - directional runs (TextBoundaries.h: the base direction from the first strong
//   character, runs in visual order);
// - within a run, the stretches one face shows: a grapheme the primary face has
//   a glyph for is its own, any other the fallback face's (FontFallback.h); a
//   grapheme no face has stays with the primary face, whose .notdef box shows it;
// - within those, scripts (a common or inherited character, such as a digit, a
//   space or a mark, goes with the script before it).
// Each piece is shaped by HarfBuzz in its direction and script, with the whole text
// as context, and pieces of a right-to-left run are placed right to left. Advances
// are the faces' design units scaled to the size, never hinted, so a text's width
// is the same wherever it is drawn; line height and baseline stay the primary
// face's.
//
// Shaped texts are kept per engine in a ShapedRunCache, keyed by size and text, so
// that drawing and measuring the same text again costs a look-up.
#ifndef KIT_TEXT_SHAPER_H
#define KIT_TEXT_SHAPER_H

#include "FontEngine.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

struct hb_font_t;
class FreeTypeFontEngine;

// The texts one engine shaped lately. Any thread may use it; it holds a bounded
// number of texts and forgets all of them when full (a drawing keeps its own
// reference to the text it draws).
class ShapedRunCache {
public:
	// Enough for the texts of several screens of rows, in a few sizes.
	static const size_t kMostTexts = 8192;

	// The key of a text at a size, for Find and Store.
	static std::string Key(const char* text, int32 bytes, float size);
	std::shared_ptr<const ShapedText> Find(const std::string& key);
	void Store(std::string&& key, const std::shared_ptr<const ShapedText>& shaped);
	size_t Count();

private:
	std::mutex fLock;
	std::unordered_map<std::string, std::shared_ptr<const ShapedText>> fTexts;
};

// The text's glyphs with `primary` as the first face, by the rules above.
std::shared_ptr<const ShapedText> ShapeText(FreeTypeFontEngine& primary, const char* text,
	int32 bytes, float size);

#endif
