// FixedFontEngine: the same advance and the same block for every character.
#include "FixedFontEngine.h"

#include <math.h>

namespace {

bool
IsSpace(uint32 codePoint)
{
	const uint32 kNoBreakSpace = 0xa0;
	return codePoint == ' ' || codePoint == '\t' || codePoint == kNoBreakSpace;
}

} // namespace

// A negative or NaN advance becomes 0, so the block's width can't go negative. Every drawn
// character shares this one fully opaque block, whatever size is asked for: ascent 9.5, descent
// 2.5 and advance 6.5 give top 10, width 7, height 13 and 91 coverage bytes.
FixedFontEngine::FixedFontEngine(float ascent, float descent, float leading,
	float advance)
	: fAdvance(advance > 0 ? advance : 0)
{
	fHeight.ascent = ascent;
	fHeight.descent = descent;
	fHeight.leading = leading;

	std::shared_ptr<Glyph> block = std::make_shared<Glyph>();
	block->left = 0;
	block->top = ascent > 0 ? (int32)ceilf(ascent) : 0;
	block->width = (int32)floorf(fAdvance + 0.5f);
	block->height = block->top + (descent > 0 ? (int32)ceilf(descent) : 0);
	block->coverage.assign(block->width * block->height, 255);
	fBlock = block;
}

const char*
FixedFontEngine::Family()
{
	return "Fixed Test";
}

const char*
FixedFontEngine::Style()
{
	return "Regular";
}

void
FixedFontEngine::GetHeight(float, font_height* height)
{
	*height = fHeight;
}

float
FixedFontEngine::Advance(uint32, float)
{
	return fAdvance;
}

std::shared_ptr<const Glyph>
FixedFontEngine::GlyphOf(uint32 codePoint, float)
{
	// Coverage is empty when the advance rounds to no width or the height is 0; such a block
	// counts as no picture, like a space.
	if (IsSpace(codePoint) || fBlock->coverage.empty())
		return NULL;
	return fBlock;
}
