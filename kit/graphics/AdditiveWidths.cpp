// AdditiveWidths: the decision per face (the plan's lookups, their inputs and, for
// positioning, their kinds read from the GPOS table), the tables shaped once, and
// the sum.
#include "AdditiveWidths.h"

#include <hb-ot.h>
#include <hb.h>

#include <string.h>

namespace {

// Lookup kinds (OpenType): those of GPOS that can change an advance, and how; and
// the kinds whose subtables hold other lookups' subtables or match by context.
const unsigned kSingleAdjustment = 1;
const unsigned kPairAdjustment = 2;
const unsigned kMarkToBase = 4;
const unsigned kMarkToLigature = 5;
const unsigned kMarkToMark = 6;
const unsigned kLigatureSubstitution = 4;
const unsigned kSubstitutionExtension = 7;
const unsigned kPositioningExtension = 9;
const unsigned kSubstitutionContext = 5;
const unsigned kSubstitutionChainedContext = 6;
const unsigned kPositioningContext = 7;
const unsigned kPositioningChainedContext = 8;
const unsigned kClassFormat = 2; // context subtables of rules over glyph classes
const unsigned kCoverageFormat = 3; // context subtables that list coverages
// A lookup flag that makes a pair skip base glyphs: the pair would then not be two
// neighbours.
const unsigned kIgnoreBaseGlyphs = 0x0002;

// A big-endian reader over a font table that answers 0 past its end, so that a
// malformed table reads as empty coverages and lookups of no known kind.
struct TableReader {
	const uint8* data;
	unsigned length;

	unsigned U16(unsigned at) const
	{
		return at + 2 <= length ? (data[at] << 8) | data[at + 1] : 0;
	}
	unsigned U32(unsigned at) const { return (U16(at) << 16) | U16(at + 2); }

	// The glyph's class in the class definition at the offset (0: not listed).
	unsigned ClassOf(unsigned classDef, hb_codepoint_t glyph) const
	{
		unsigned format = U16(classDef);
		if (format == 1) {
			unsigned first = U16(classDef + 2);
			unsigned count = U16(classDef + 4);
			return glyph >= first && glyph - first < count
				? U16(classDef + 6 + 2 * (glyph - first))
				: 0;
		}
		unsigned count = format == 2 ? U16(classDef + 2) : 0;
		for (unsigned i = 0; i < count; i++) {
			unsigned range = classDef + 4 + 6 * i;
			if (U16(range) <= glyph && glyph <= U16(range + 2))
				return U16(range + 4);
		}
		return 0;
	}

	// The glyph's index in the coverage table at the offset, -1 when not listed.
	int CoverageIndexOf(unsigned coverage, hb_codepoint_t glyph) const
	{
		unsigned format = U16(coverage);
		unsigned count = U16(coverage + 2);
		for (unsigned i = 0; i < count; i++) {
			if (format == 1 && U16(coverage + 4 + 2 * i) == glyph)
				return int(i);
			unsigned range = coverage + 4 + 6 * i;
			if (format == 2 && U16(range) <= glyph && glyph <= U16(range + 2))
				return int(U16(range + 4) + (glyph - U16(range)));
		}
		return -1;
	}
	bool Covers(unsigned coverage, hb_codepoint_t glyph) const
	{
		return CoverageIndexOf(coverage, glyph) >= 0;
	}
};

const int kPlainCharacters = 0x7f - 0x20; // printable ASCII, as AdditiveWidths'

// The glyphs of the plain characters, and which of them may still be additive.
struct Candidates {
	hb_codepoint_t glyphs[kPlainCharacters];
	bool still[kPlainCharacters];

	// Pairs (first × second) whose first glyph begins a ligature whose next
	// component is the second's glyph: such a pair may join, any other may not.
	bool joins[kPlainCharacters * kPlainCharacters];

	bool AnyCovered(const TableReader& table, unsigned coverage) const
	{
		for (int c = 0; c < kPlainCharacters; c++) {
			if (still[c] && table.Covers(coverage, glyphs[c]))
				return true;
		}
		return false;
	}
	void RemoveCovered(const TableReader& table, unsigned coverage)
	{
		for (int c = 0; c < kPlainCharacters; c++) {
			if (still[c] && table.Covers(coverage, glyphs[c]))
				still[c] = false;
		}
	}
};

// Whether a context subtable listing its coverages can match a text of candidates
// alone: every glyph it matches, before, in and after its input, must be one. A
// subtable of rule sets (formats 1 and 2) is taken to match.
bool
ContextCanMatch(const TableReader& table, unsigned kind, unsigned subtable,
	const Candidates& candidates)
{
	if (table.U16(subtable) != kCoverageFormat)
		return true;
	std::vector<unsigned> coverages;
	if (kind == kSubstitutionContext || kind == kPositioningContext) {
		unsigned count = table.U16(subtable + 2);
		for (unsigned i = 0; i < count; i++)
			coverages.push_back(subtable + table.U16(subtable + 6 + 2 * i));
	} else {
		unsigned at = subtable + 2;
		for (int sequence = 0; sequence < 3; sequence++) { // backtrack, input, lookahead
			unsigned count = table.U16(at);
			for (unsigned i = 0; i < count; i++)
				coverages.push_back(subtable + table.U16(at + 2 + 2 * i));
			at += 2 + 2 * count;
		}
	}
	for (unsigned coverage : coverages) {
		if (!candidates.AnyCovered(table, coverage))
			return false;
	}
	return true;
}

// Whether a chained context of classes (format 2) has a rule of the class set that
// a text of candidates alone can match: one whose every class before, in and after
// its input has a candidate.
bool
ClassRulesCanMatch(const TableReader& table, unsigned subtable, unsigned ruleSet,
	const Candidates& candidates)
{
	const unsigned classDefs[3] = {subtable + table.U16(subtable + 4),
		subtable + table.U16(subtable + 6), subtable + table.U16(subtable + 8)};
	unsigned rules = table.U16(ruleSet);
	for (unsigned r = 0; r < rules; r++) {
		unsigned at = ruleSet + table.U16(ruleSet + 2 + 2 * r);
		bool canMatch = true;
		for (int sequence = 0; sequence < 3; sequence++) { // backtrack, input, lookahead
			unsigned count = table.U16(at);
			// The input's first glyph is the one the rule set is for, not listed.
			unsigned listed = sequence == 1 && count > 0 ? count - 1 : count;
			for (unsigned i = 0; i < listed && canMatch; i++) {
				unsigned wanted = table.U16(at + 2 + 2 * i);
				bool found = false;
				for (int c = 0; c < kPlainCharacters && !found; c++) {
					found = candidates.still[c]
						&& table.ClassOf(classDefs[sequence], candidates.glyphs[c])
							== wanted;
				}
				canMatch = found;
			}
			at += 2 + 2 * listed;
		}
		if (canMatch)
			return true;
	}
	return false;
}

// Takes out of the candidates those a chained context of classes may apply at.
void
RemoveClassMatched(const TableReader& table, unsigned subtable, Candidates* candidates)
{
	unsigned coverage = subtable + table.U16(subtable + 2);
	unsigned inputClassDef = subtable + table.U16(subtable + 6);
	unsigned ruleSets = table.U16(subtable + 10);
	bool matched[kPlainCharacters] = {};
	for (int c = 0; c < kPlainCharacters; c++) {
		if (!candidates->still[c] || !table.Covers(coverage, candidates->glyphs[c]))
			continue;
		unsigned inputClass = table.ClassOf(inputClassDef, candidates->glyphs[c]);
		unsigned ruleSet =
			inputClass < ruleSets ? table.U16(subtable + 12 + 2 * inputClass) : 0;
		matched[c] = ruleSet != 0
			&& ClassRulesCanMatch(table, subtable, subtable + ruleSet, *candidates);
	}
	for (int c = 0; c < kPlainCharacters; c++) {
		if (matched[c])
			candidates->still[c] = false;
	}
}

// The coverage of the glyph a subtable applies at: every kind's, but a context's
// listing its coverages, is the offset after the format.
unsigned
FirstCoverage(const TableReader& table, unsigned kind, unsigned subtable)
{
	if (table.U16(subtable) != kCoverageFormat)
		return subtable + table.U16(subtable + 2);
	if (kind == kSubstitutionContext || kind == kPositioningContext)
		return subtable + table.U16(subtable + 6);
	unsigned backtrack = table.U16(subtable + 2);
	return subtable + table.U16(subtable + 6 + 2 * backtrack);
}

bool
IsContext(unsigned kind, bool positioning)
{
	return positioning
		? kind == kPositioningContext || kind == kPositioningChainedContext
		: kind == kSubstitutionContext || kind == kSubstitutionChainedContext;
}

// Whether a positioning subtable of the kind leaves every advance but that of a
// pair's first glyph alone, and a pair is two neighbours.
bool
PositioningIsAdditive(const TableReader& gpos, unsigned kind, unsigned subtable,
	unsigned flags)
{
	switch (kind) {
		case kSingleAdjustment:
		case kMarkToBase:
		case kMarkToLigature:
		case kMarkToMark:
			return true;
		case kPairAdjustment:
			// Both formats: format, coverage, then the two value formats.
			return (flags & kIgnoreBaseGlyphs) == 0 && gpos.U16(subtable + 6) == 0;
		default:
			return false;
	}
}

// Keeps a candidate a ligature subtable covers when every ligature it begins joins
// it to at least one more glyph, the glyphs it joins are neighbours (the lookup
// skips no base glyphs; marks it may skip are no candidates), and so the ligature
// cannot form unless the candidate's neighbour is the next component of one of
// them: those pairs are marked joining. Any other covered candidate is taken out.
void
KeepJoinedByPairs(const TableReader& gsub, unsigned subtable, unsigned flags,
	Candidates* candidates)
{
	unsigned coverage = subtable + gsub.U16(subtable + 2);
	unsigned ligatureSets = gsub.U16(subtable + 4);
	bool readable = gsub.U16(subtable) == 1 && (flags & kIgnoreBaseGlyphs) == 0;
	for (int c = 0; c < kPlainCharacters; c++) {
		if (!candidates->still[c])
			continue;
		int index = gsub.CoverageIndexOf(coverage, candidates->glyphs[c]);
		if (index < 0)
			continue;
		unsigned ligatureSet = unsigned(index) < ligatureSets
			? gsub.U16(subtable + 6 + 2 * index)
			: 0;
		unsigned ligatures = ligatureSet != 0 ? gsub.U16(subtable + ligatureSet) : 0;
		bool keep = readable && ligatureSet != 0;
		for (unsigned l = 0; l < ligatures && keep; l++) {
			unsigned ligature = subtable + ligatureSet
				+ gsub.U16(subtable + ligatureSet + 2 + 2 * l);
			// The ligature glyph, the count of components, then all but the first.
			keep = gsub.U16(ligature + 2) >= 2;
			hb_codepoint_t next = gsub.U16(ligature + 4);
			for (int second = 0; second < kPlainCharacters && keep; second++) {
				if (candidates->glyphs[second] == next)
					candidates->joins[c * kPlainCharacters + second] = true;
			}
		}
		if (!keep)
			candidates->still[c] = false;
	}
}

// Takes out of the candidates every glyph a lookup of the plan may apply at in a
// text of candidates: any substitution but a ligature that only a pair can begin,
// a positioning that is not additive.
void
RemoveTouched(const TableReader& table, bool positioning, unsigned lookupIndex,
	Candidates* candidates)
{
	unsigned lookupList = table.U16(8);
	if (lookupList == 0 || lookupIndex >= table.U16(lookupList)) {
		memset(candidates->still, 0, sizeof(candidates->still));
		return;
	}
	unsigned lookup = lookupList + table.U16(lookupList + 2 + 2 * lookupIndex);
	unsigned kind = table.U16(lookup);
	unsigned flags = table.U16(lookup + 2);
	unsigned subtables = table.U16(lookup + 4);
	for (unsigned s = 0; s < subtables; s++) {
		unsigned subtable = lookup + table.U16(lookup + 6 + 2 * s);
		unsigned subtableKind = kind;
		if (kind == (positioning ? kPositioningExtension : kSubstitutionExtension)) {
			subtableKind = table.U16(subtable + 2);
			subtable += table.U32(subtable + 4);
		}
		if (positioning && PositioningIsAdditive(table, subtableKind, subtable, flags))
			continue;
		if (!positioning && subtableKind == kLigatureSubstitution) {
			KeepJoinedByPairs(table, subtable, flags, candidates);
			continue;
		}
		bool chained = subtableKind
			== (positioning ? kPositioningChainedContext : kSubstitutionChainedContext);
		if (chained && table.U16(subtable) == kClassFormat) {
			RemoveClassMatched(table, subtable, candidates);
			continue;
		}
		if (IsContext(subtableKind, positioning)
			&& !ContextCanMatch(table, subtableKind, subtable, *candidates))
			continue;
		candidates->RemoveCovered(table, FirstCoverage(table, subtableKind, subtable));
	}
}

bool
HasTable(hb_face_t* face, hb_tag_t tag)
{
	hb_blob_t* blob = hb_face_reference_table(face, tag);
	bool has = hb_blob_get_length(blob) > 0;
	hb_blob_destroy(blob);
	return has;
}

bool
IsLetter(int character)
{
	return (character >= 'a' && character <= 'z')
		|| (character >= 'A' && character <= 'Z');
}

} // namespace

AdditiveWidths::AdditiveWidths()
{
	memset(fAdditive, 0, sizeof(fAdditive));
	memset(fAdvance, 0, sizeof(fAdvance));
}

void
AdditiveWidths::Build(hb_font_t* font)
{
	if (font == NULL)
		return;
	hb_face_t* face = hb_font_get_face(font);
	if (HasTable(face, HB_TAG('m', 'o', 'r', 'x'))
		|| HasTable(face, HB_TAG('m', 'o', 'r', 't'))
		|| HasTable(face, HB_TAG('k', 'e', 'r', 'x'))
		|| HasTable(face, HB_TAG('t', 'r', 'a', 'k'))
		|| (!HasTable(face, HB_OT_TAG_GPOS)
			&& HasTable(face, HB_TAG('k', 'e', 'r', 'n'))))
		return;

	static_assert(kCount == kPlainCharacters, "one candidate a plain character");
	Candidates candidates;
	memset(candidates.joins, 0, sizeof(candidates.joins));
	for (int c = 0; c < kCount; c++) {
		candidates.glyphs[c] = 0;
		candidates.still[c] = false;
		if (hb_font_get_nominal_glyph(font, kFirst + c, &candidates.glyphs[c])
			&& candidates.glyphs[c] != 0) {
			hb_ot_layout_glyph_class_t glyphClass =
				hb_ot_layout_get_glyph_class(face, candidates.glyphs[c]);
			candidates.still[c] = glyphClass == HB_OT_LAYOUT_GLYPH_CLASS_UNCLASSIFIED
				|| glyphClass == HB_OT_LAYOUT_GLYPH_CLASS_BASE_GLYPH;
		}
	}

	// The lookups a left-to-right Latin text is shaped with by default, in the
	// order they apply: substitutions first.
	hb_segment_properties_t properties = HB_SEGMENT_PROPERTIES_DEFAULT;
	properties.direction = HB_DIRECTION_LTR;
	properties.script = HB_SCRIPT_LATIN;
	properties.language = hb_language_get_default();
	hb_shape_plan_t* plan = hb_shape_plan_create_cached(face, &properties, NULL, 0, NULL);
	hb_set_t* lookups = hb_set_create();
	const hb_tag_t tables[] = {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS};
	for (hb_tag_t tag : tables) {
		hb_blob_t* blob = hb_face_reference_table(face, tag);
		TableReader table = {reinterpret_cast<const uint8*>(hb_blob_get_data(blob, NULL)),
			hb_blob_get_length(blob)};
		hb_set_clear(lookups);
		hb_ot_shape_plan_collect_lookups(plan, tag, lookups);
		hb_codepoint_t lookup = HB_SET_VALUE_INVALID;
		while (hb_set_next(lookups, &lookup))
			RemoveTouched(table, tag == HB_OT_TAG_GPOS, lookup, &candidates);
		hb_blob_destroy(blob);
	}
	hb_set_destroy(lookups);
	hb_shape_plan_destroy(plan);

	bool additive[kCount];
	memcpy(additive, candidates.still, sizeof(additive));

	// The tables, shaped the way the shaper shapes a text (see TextShaper.cpp).
	hb_buffer_t* buffer = hb_buffer_create();
	auto shape = [&](const uint32* characters, unsigned count,
					 const hb_glyph_position_t** positions) {
		hb_buffer_clear_contents(buffer);
		hb_buffer_set_flags(buffer,
			static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT));
		hb_buffer_add_codepoints(buffer, characters, count, 0, count);
		hb_buffer_set_segment_properties(buffer, &properties);
		hb_shape(font, buffer, NULL, 0);
		unsigned shapedCount = 0;
		*positions = hb_buffer_get_glyph_positions(buffer, &shapedCount);
		return shapedCount;
	};
	bool consistent = true;
	const hb_glyph_position_t* positions;
	for (int c = 0; c < kCount && consistent; c++) {
		if (!additive[c])
			continue;
		uint32 character = kFirst + c;
		consistent = shape(&character, 1, &positions) == 1;
		if (consistent)
			fAdvance[c] = positions[0].x_advance;
	}
	fPair.assign(kCount * kCount, 0);
	for (int first = 0; first < kCount && consistent; first++) {
		for (int second = 0; second < kCount && consistent; second++) {
			if (!additive[first] || !additive[second]
				|| candidates.joins[first * kCount + second])
				continue;
			uint32 pair[2] = {uint32(kFirst + first), uint32(kFirst + second)};
			consistent = shape(pair, 2, &positions) == 2
				&& positions[1].x_advance == fAdvance[second];
			if (consistent)
				fPair[first * kCount + second] = positions[0].x_advance - fAdvance[first];
		}
	}
	hb_buffer_destroy(buffer);
	if (consistent) {
		memcpy(fAdditive, additive, sizeof(fAdditive));
		fJoins.assign(candidates.joins, candidates.joins + kCount * kCount);
	}
}

bool
AdditiveWidths::IsAdditive(char character) const
{
	int c = static_cast<unsigned char>(character) - kFirst;
	return c >= 0 && c < kCount && fAdditive[c];
}

bool
AdditiveWidths::Width(const char* text, int32 bytes, float scale, float* width) const
{
	bool letter = false;
	for (int32 i = 0; i < bytes; i++) {
		if (!IsAdditive(text[i]))
			return false;
		if (i > 0 && fJoins[(text[i - 1] - kFirst) * kCount + (text[i] - kFirst)])
			return false;
		letter = letter || IsLetter(text[i]);
	}
	if (!letter)
		return false;
	// The same steps as the shaper's: each glyph's advance scaled, then added.
	float sum = 0;
	for (int32 i = 0; i < bytes; i++) {
		int c = text[i] - kFirst;
		int32 advance = fAdvance[c];
		if (i + 1 < bytes)
			advance += fPair[c * kCount + (text[i + 1] - kFirst)];
		sum += advance * scale;
	}
	*width = sum;
	return true;
}
