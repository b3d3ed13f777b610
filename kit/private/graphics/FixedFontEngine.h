// A font engine with fixed, chosen metrics, for tests: every character advances by
// the same width whatever the size, and draws as a solid block filling its advance
// from the ascent above the baseline to the descent below it. Spaces leave no ink.
#ifndef KIT_FIXED_FONT_ENGINE_H
#define KIT_FIXED_FONT_ENGINE_H

#include "FontEngine.h"

class FixedFontEngine : public FontEngine {
public:
	FixedFontEngine(float ascent, float descent, float leading, float advance);

	virtual const char* Family();
	virtual const char* Style();
	virtual void GetHeight(float size, font_height* height);
	virtual float Advance(uint32 codePoint, float size);
	virtual std::shared_ptr<const Glyph> GlyphOf(uint32 codePoint, float size);

private:
	font_height fHeight;
	float fAdvance;
	std::shared_ptr<const Glyph> fBlock;
};

#endif
