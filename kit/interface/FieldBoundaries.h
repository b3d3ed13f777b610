// Where the text field's caret may stand and where its words are: the field's one
// rule for grapheme clusters and words. The grapheme functions are the place where
// the kit's own grapheme rule (Unicode's clusters, when the kit has them) takes
// over; nothing else of the field knows how graphemes are found.
//
// A grapheme here is a base character followed by everything that joins it:
// combining marks (U+0300-036F, U+1AB0-1AFF, U+1DC0-1DFF, U+20D0-20FF,
// U+FE20-FE2F), variation selectors (U+FE00-FE0F, U+E0100-E01EF), emoji skin-tone
// modifiers (U+1F3FB-1F3FF), the zero width joiner (U+200D) together with the
// character after it, and a second regional indicator after a first (a flag). A mark
// at the start of the text stands alone as a grapheme of its own. Malformed bytes
// are characters of their own (UTF8Characters.h) and never join anything.
//
// A word is a run of letters, digits and underscores, where every byte of a
// multi-byte character counts as a letter; everything else separates words.
#ifndef KIT_FIELD_BOUNDARIES_H
#define KIT_FIELD_BOUNDARIES_H

#include <SupportDefs.h>

namespace kit_text {

// The offset of the grapheme boundary after `offset` (the length at the end).
int32 NextGrapheme(const char* text, int32 length, int32 offset);
// The offset of the grapheme boundary before `offset` (0 at the start).
int32 PreviousGrapheme(const char* text, int32 length, int32 offset);
// The grapheme boundary at or before `offset`: where a caret placed there stands.
int32 GraphemeStart(const char* text, int32 length, int32 offset);

// The end of the word at or after `offset` (skipping separators first), and the
// start of the word before `offset` (skipping separators before it): the caret's
// steps by word.
int32 NextWordEnd(const char* text, int32 length, int32 offset);
int32 PreviousWordStart(const char* text, int32 length, int32 offset);
// The word (or the run of separators) around `offset`, for a double click.
void WordAround(const char* text, int32 length, int32 offset, int32* start,
	int32* end);

}	// namespace kit_text

#endif
