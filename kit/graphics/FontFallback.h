// The faces that show what a font's own face lacks. For a character the primary
// face has no glyph for, fontconfig sorts the system's faces for the primary
// family and the character (FcFontSort with a charset of it, colour faces first
// for a character shown as an emoji by default); the first face in that order
// that has the character shows it. Each sorted order is kept per block of 128 code
// points (and emoji or not), each answer per character, so a text of a script the
// primary face lacks asks fontconfig once for its block.
#ifndef KIT_FONT_FALLBACK_H
#define KIT_FONT_FALLBACK_H

#include <SupportDefs.h>

class FreeTypeFontEngine;

// The face to show the character with in a text of `primary`'s face; NULL when no
// face has it. The engines returned live for the rest of the program.
FreeTypeFontEngine* FallbackFaceFor(FreeTypeFontEngine& primary, uint32 codePoint);

#endif
