// The lines of a tool tip: its text wrapped to a width on word boundaries, a word
// longer than a line broken between its graphemes (a base character keeps its
// combining marks, an emoji its modifiers and joined partners), a line break in
// the text kept, and the lines past a number cut off
// with "..." at the end of the last one kept. Pure: the width of a text comes
// from the caller, so that tests can give it.
#ifndef KIT_TOOL_TIP_LINES_H
#define KIT_TOOL_TIP_LINES_H

#include <SupportDefs.h>

#include <functional>
#include <string>
#include <vector>

namespace ToolTipLines {

// A tip is at most half the screen wide, or as wide as this many characters of
// its font, whichever is less: beyond that a line is too long to read at a glance.
const int32 kMostCharacters = 60;

// The widest line of a tip on a screen `screenWidth` pixels wide, for a font whose
// characters are about `characterWidth` wide.
float MostLineWidth(float screenWidth, float characterWidth);
// The number of lines that fit on a screen `screenHeight` pixels high, beside the
// `inset` above and below them; at least one.
int32 MostLines(float screenHeight, float lineHeight, float inset);

typedef std::function<float(const std::string& text)> Measure;

// The text as lines no wider than `width` (a single character wider than that
// still stands on a line of its own), at most `mostLines` of them; an empty text
// gives one empty line.
std::vector<std::string> Wrap(const char* text, float width, int32 mostLines,
	const Measure& measure);

} // namespace ToolTipLines

#endif
