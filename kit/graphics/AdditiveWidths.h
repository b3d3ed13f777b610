// The widths of plain texts without shaping them: for a face whose shaping of
// printable ASCII is provably a sum over the characters and their neighbours, a
// text's shaped width is the sum of each character's advance, each corrected by a
// pair table for the character after it.
//
// A character is "additive" in a face when, for the default features of a
// left-to-right Latin text in the user's language (the plan HarfBuzz shapes such a
// text with):
// - the face has a glyph of its own for it, and its glyph class is not a mark, a
//   ligature or a component (marks lose their advance in shaping);
// - no substitution lookup can apply at its glyph in a text of additive characters
//   alone. A subtable applies only at a glyph of its first coverage, so any
//   subtable covering the glyph takes it out, unless it joins ligatures or matches
//   by context. A ligature subtable keeps it when every ligature it begins there
//   has a second component and the lookup skips no base glyphs: a ligature then
//   forms only where the next character's glyph is that second component, so the
//   pair "joins" and a text holding it is shaped, while the character before any
//   other character adds up (in Noto Sans "f" joins "f", "i", "l" and a few more,
//   and "f." or "f " is a sum). A context subtable keeps it when
//   its context cannot be met by such a text: a context of coverages one of which
//   has no candidate, or a chained context of classes none of whose rules for the
//   glyph's class has a candidate in every class it names (the rule that turns i
//   into a dotless i before a mark above, say);
// - every positioning subtable that may apply at its glyph so is a single
//   adjustment, a pair adjustment that moves only the first glyph of a pair and
//   skips no base glyphs, or an attachment of marks (which moves offsets, never
//   advances).
// So no substitution changes such a text, and its positioning is a sum of each
// glyph's own and each pair's.
// Then a text of additive characters with at least one letter (so that all of it
// is one left-to-right Latin piece, as the shaper splits it) moves its i-th glyph by
// the advance shaped alone plus the pair table's entry for it and the next
// character. Both are read from HarfBuzz itself, once per face, by shaping every
// character and every pair; a pair whose second glyph moves differs from the
// rule, and then no character of the face is additive.
//
// The table holds font units, so it is the same at every size (the shaping font
// is unscaled and has no pixel size, so no device table applies); a width adds
// the scaled advances one by one, in the same float steps as the shaper, so it is
// the shaped width exactly. A face with tables HarfBuzz shapes by other rules
// (AAT's morx, mort, kerx and trak, or an old kern table without GPOS) has no
// additive characters.
#ifndef KIT_ADDITIVE_WIDTHS_H
#define KIT_ADDITIVE_WIDTHS_H

#include <SupportDefs.h>

#include <vector>

struct hb_font_t;

class AdditiveWidths {
public:
	AdditiveWidths();

	// Decides which characters of the face are additive and reads their tables.
	// Called once, before any Width.
	void Build(hb_font_t* font);

	// True, with the text's shaped width at the size, when every character of the
	// text is additive, no two neighbours join and one is a letter; false
	// otherwise (the text must be shaped). `scale` is the size over the shaping font's units.
	bool Width(const char* text, int32 bytes, float scale, float* width) const;

	bool IsAdditive(char character) const;

private:
	static const int kFirst = 0x20; // the printable ASCII characters
	static const int kCount = 0x7f - kFirst;

	bool fAdditive[kCount];
	int32 fAdvance[kCount]; // shaped alone, in font units
	std::vector<int32> fPair; // kCount × kCount: the first's correction
	std::vector<uint8> fJoins; // kCount × kCount: 1 where a ligature may begin
};

#endif
