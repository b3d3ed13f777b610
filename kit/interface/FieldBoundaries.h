// Where the text field's caret may stand and where its words are: the field's one
// place for both. Graphemes are the kit's (TextBoundaries.h: Unicode's extended
// grapheme clusters, so a base character with its combining marks, an emoji with
// its modifiers and joined partners, a flag, each stand as one); offsets outside
// the text are kept inside it.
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
void WordAround(const char* text, int32 length, int32 offset, int32* start, int32* end);

} // namespace kit_text

#endif
