// Where text may be cut and in which order it is shown: the kit's rules for user-
// perceived characters (grapheme clusters) and for bidirectional text, over UTF-8
// split by the kit's character rule (UTF8Characters.h; a malformed byte is one
// character). Truncation, type-ahead and a text field's caret all step by these.
//
// Graphemes are Unicode's extended grapheme clusters (ICU's break rules): a base
// character with its combining marks, a Hangul syllable of conjoining jamo, an
// emoji with its modifiers and ZWJ-joined partners, a regional-indicator pair,
// and CR LF are each one grapheme and are never split. Offsets are in bytes;
// every function takes `length` bytes of text (negative: up to the NUL) and
// stops at a NUL within them.
//
// Direction: a text's base direction is that of its first strong character
// (left-to-right when it has none), as desktop lists and fields do for a cell.
// Its runs are laid out by the Unicode bidirectional algorithm at that base
// level; offsets stay logical (the order in which the text is stored and typed).
#ifndef _KIT_TEXT_BOUNDARIES_H
#define _KIT_TEXT_BOUNDARIES_H

#include <SupportDefs.h>

#include <vector>

namespace kit_support {

// The first grapheme boundary after `offset`; the text's length when none is.
KIT_EXPORT int32 NextGraphemeBoundary(const char* text, int32 length, int32 offset);
// The last grapheme boundary before `offset` (0 at the start or before it).
KIT_EXPORT int32 PreviousGraphemeBoundary(const char* text, int32 length, int32 offset);
// True at 0, at the text's length and between two graphemes.
KIT_EXPORT bool IsGraphemeBoundary(const char* text, int32 length, int32 offset);
// Every boundary from 0 to the text's length, in order (just 0 for empty text).
KIT_EXPORT std::vector<int32> GraphemeBoundaries(const char* text, int32 length);

enum TextDirection { B_TEXT_LEFT_TO_RIGHT = 0, B_TEXT_RIGHT_TO_LEFT = 1 };

// The direction of the text's first strong character; left-to-right for none.
KIT_EXPORT TextDirection BaseDirection(const char* text, int32 length);

// One directional run: the bytes [start, end) of the text, shown in one direction.
struct TextRun {
	int32 start;
	int32 end;
	TextDirection direction;
};

// The text's runs in visual order, left to right, at its base direction. Text
// without right-to-left characters is one left-to-right run (none when empty).
KIT_EXPORT std::vector<TextRun> VisualRuns(const char* text, int32 length);

} // namespace kit_support

#endif
