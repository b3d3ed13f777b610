// TextShaper: the split into runs, faces and scripts, HarfBuzz over each piece,
// and the cache of shaped texts.
#include "TextShaper.h"

#include "FontFallback.h"
#include "FreeTypeFontEngine.h"

#include <TextBoundaries.h>
#include <UTF8Characters.h>

#include <hb.h>

#include <string.h>

#include <algorithm>

namespace {

const uint32 kLastCodePoint = 0x10ffff;
const uint32 kFirstSurrogate = 0xd800;
const uint32 kLastSurrogate = 0xdfff;
// Characters below this are controls and spaces every face is taken to have; a
// control shows as the face's own .notdef or nothing, never a fallback's.
const uint32 kFirstPrintable = 0x20;

// The text's characters by the kit's UTF-8 rule, each with its first byte; a value
// no character has (a surrogate, past U+10FFFF) is U+FFFD like a malformed byte.
struct Characters {
	std::vector<uint32> codePoints;
	std::vector<int32> offsets; // one more than codePoints: the end last

	void Read(const char* text, int32 bytes)
	{
		codePoints.clear();
		offsets.clear();
		const char* cursor = text;
		const char* end = text + bytes;
		while (cursor < end) {
			offsets.push_back(static_cast<int32>(cursor - text));
			uint32 codePoint = kit_support::UTF8NextCodePoint(&cursor, end);
			if (codePoint > kLastCodePoint
				|| (codePoint >= kFirstSurrogate && codePoint <= kLastSurrogate))
				codePoint = kit_support::kUTF8ReplacementChar;
			codePoints.push_back(codePoint);
		}
		offsets.push_back(bytes);
	}

	int32 Count() const { return static_cast<int32>(codePoints.size()); }

	// The character that starts at a byte offset (or the first after it).
	int32 IndexAt(int32 byteOffset) const
	{
		return static_cast<int32>(
			std::lower_bound(offsets.begin(), offsets.end() - 1, byteOffset)
			- offsets.begin());
	}
};

// A piece shaped at once: characters [start, end) in one face, script and direction.
struct Piece {
	int32 start;
	int32 end;
	FreeTypeFontEngine* face;
	hb_script_t script;
};

// The face of each character: a grapheme's face is that of its first character.
void
FacesOf(FreeTypeFontEngine& primary, const char* text, int32 bytes,
	const Characters& characters, std::vector<FreeTypeFontEngine*>* facesOut)
{
	std::vector<FreeTypeFontEngine*>& faces = *facesOut;
	faces.assign(characters.Count(), &primary);
	bool allPrimary = true;
	for (uint32 codePoint : characters.codePoints) {
		if (codePoint >= kFirstPrintable && !primary.HasCharacter(codePoint)) {
			allPrimary = false;
			break;
		}
	}
	if (allPrimary)
		return;
	std::vector<int32> boundaries = kit_support::GraphemeBoundaries(text, bytes);
	for (size_t b = 0; b + 1 < boundaries.size(); b++) {
		int32 first = characters.IndexAt(boundaries[b]);
		int32 last = characters.IndexAt(boundaries[b + 1]);
		uint32 codePoint = characters.codePoints[first];
		FreeTypeFontEngine* face = &primary;
		if (codePoint >= kFirstPrintable && !primary.HasCharacter(codePoint)) {
			FreeTypeFontEngine* fallback = FallbackFaceFor(primary, codePoint);
			if (fallback != NULL)
				face = fallback;
		}
		std::fill(faces.begin() + first, faces.begin() + last, face);
	}
}

// The script of each character, common and inherited ones taking the script
// before them (or, at the start, the first one after them).
void
ScriptsOf(const Characters& characters, std::vector<hb_script_t>* scriptsOut)
{
	hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
	std::vector<hb_script_t>& scripts = *scriptsOut;
	scripts.assign(characters.Count(), HB_SCRIPT_COMMON);
	hb_script_t current = HB_SCRIPT_COMMON;
	int32 firstUnresolved = -1;
	for (int32 i = 0; i < characters.Count(); i++) {
		hb_script_t script = hb_unicode_script(unicode, characters.codePoints[i]);
		if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED
			|| script == HB_SCRIPT_UNKNOWN) {
			if (current == HB_SCRIPT_COMMON && firstUnresolved < 0)
				firstUnresolved = i;
			scripts[i] = current;
			continue;
		}
		current = script;
		scripts[i] = script;
		if (firstUnresolved >= 0) {
			std::fill(scripts.begin() + firstUnresolved, scripts.begin() + i, script);
			firstUnresolved = -1;
		}
	}
}

// The pieces of the characters [start, end), in logical order.
void
SplitRun(int32 start, int32 end, const std::vector<FreeTypeFontEngine*>& faces,
	const std::vector<hb_script_t>& scripts, std::vector<Piece>* pieces)
{
	int32 pieceStart = start;
	for (int32 i = start + 1; i <= end; i++) {
		if (i == end || faces[i] != faces[pieceStart]
			|| scripts[i] != scripts[pieceStart]) {
			Piece piece = {pieceStart, i, faces[pieceStart], scripts[pieceStart]};
			pieces->push_back(piece);
			pieceStart = i;
		}
	}
}

// Shapes one piece and appends its glyphs at the pen, which it moves on.
void
ShapePiece(const Piece& piece, bool rightToLeft, const Characters& characters, float size,
	hb_buffer_t* buffer, ShapedText* shaped)
{
	hb_font_t* font = piece.face->ShapingFont();
	if (font == NULL)
		return;
	hb_buffer_clear_contents(buffer);
	hb_buffer_add_codepoints(buffer, characters.codePoints.data(), characters.Count(),
		piece.start, piece.end - piece.start);
	hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
	hb_buffer_set_script(buffer, piece.script);
	hb_buffer_set_language(buffer, hb_language_get_default());
	hb_shape(font, buffer, NULL, 0);

	int xScale = 0;
	int yScale = 0;
	hb_font_get_scale(font, &xScale, &yScale);
	float scale = xScale > 0 ? size / xScale : 0;
	unsigned int count = 0;
	const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
	const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, NULL);
	for (unsigned int i = 0; i < count; i++) {
		ShapedGlyph glyph = {piece.face, infos[i].codepoint,
			shaped->width + positions[i].x_offset * scale, -positions[i].y_offset * scale,
			positions[i].x_offset * scale,
			characters.offsets[std::min<int32>(infos[i].cluster, characters.Count())]};
		shaped->glyphs.push_back(glyph);
		shaped->width += positions[i].x_advance * scale;
	}
}

struct BufferDestroyer {
	void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

// What shaping a text needs besides its result, one set a thread and used again
// for every text: making them anew costs more than shaping a short name.
struct Scratch {
	std::unique_ptr<hb_buffer_t, BufferDestroyer> buffer;
	Characters characters;
	std::vector<FreeTypeFontEngine*> faces;
	std::vector<hb_script_t> scripts;
	std::vector<Piece> pieces;

	Scratch()
		: buffer(hb_buffer_create())
	{
		hb_buffer_set_flags(buffer.get(),
			static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT));
	}
};

Scratch&
ThreadScratch()
{
	thread_local Scratch scratch;
	return scratch;
}

} // namespace

std::shared_ptr<const ShapedText>
ShapeText(FreeTypeFontEngine& primary, const char* text, int32 bytes, float size)
{
	std::shared_ptr<ShapedText> shaped = std::make_shared<ShapedText>();
	shaped->width = 0;
	if (bytes <= 0)
		return shaped;
	Scratch& scratch = ThreadScratch();
	Characters& characters = scratch.characters;
	characters.Read(text, bytes);
	shaped->glyphs.reserve(characters.Count());
	std::vector<FreeTypeFontEngine*>& faces = scratch.faces;
	FacesOf(primary, text, bytes, characters, &faces);
	std::vector<hb_script_t>& scripts = scratch.scripts;
	ScriptsOf(characters, &scripts);

	hb_buffer_t* buffer = scratch.buffer.get();
	std::vector<Piece>& pieces = scratch.pieces;
	for (const kit_support::TextRun& run : kit_support::VisualRuns(text, bytes)) {
		bool rightToLeft = run.direction == kit_support::B_TEXT_RIGHT_TO_LEFT;
		pieces.clear();
		SplitRun(characters.IndexAt(run.start), characters.IndexAt(run.end), faces,
			scripts, &pieces);
		if (rightToLeft)
			std::reverse(pieces.begin(), pieces.end());
		for (const Piece& piece : pieces)
			ShapePiece(piece, rightToLeft, characters, size, buffer, shaped.get());
	}
	return shaped;
}

std::string
ShapedRunCache::Key(const char* text, int32 bytes, float size)
{
	std::string key(sizeof(size) + bytes, '\0');
	memcpy(&key[0], &size, sizeof(size));
	memcpy(&key[sizeof(size)], text, bytes);
	return key;
}

std::shared_ptr<const ShapedText>
ShapedRunCache::Find(const std::string& key)
{
	std::lock_guard<std::mutex> hold(fLock);
	auto found = fTexts.find(key);
	return found != fTexts.end() ? found->second : NULL;
}

void
ShapedRunCache::Store(std::string&& key, const std::shared_ptr<const ShapedText>& shaped)
{
	std::lock_guard<std::mutex> hold(fLock);
	if (fTexts.size() >= kMostTexts)
		fTexts.clear();
	fTexts.emplace(std::move(key), shaped);
}

size_t
ShapedRunCache::Count()
{
	std::lock_guard<std::mutex> hold(fLock);
	return fTexts.size();
}
