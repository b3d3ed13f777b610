// FontFallback: fontconfig's sorted faces per block of code points, and the face
// found for each character, kept for the program's life behind one lock.
#include "FontFallback.h"

#include "FreeTypeFontEngine.h"

#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>

#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Characters of a block mostly come from the same faces.
const uint32 kBlockBits = 7;

// Copying a candidate copies only the pointer to its character set; the Order holding it does the
// freeing.
struct Candidate {
	std::string path;
	int32 index;
	FcCharSet* characters; // owned
};

struct Order {
	std::vector<Candidate> candidates;
	// Each set is destroyed once here, so an Order must not be copied; the table holds it by
	// unique_ptr.
	~Order()
	{
		for (Candidate& candidate : candidates)
			FcCharSetDestroy(candidate.characters);
	}
};

// Guards both tables below and stays held while faces are sorted and opened, so other threads
// asking meanwhile wait.
std::mutex sLock;
// Keyed by the primary engine's serial, the block and whether it is an emoji's.
std::map<std::tuple<uint64, uint32, bool>, std::unique_ptr<Order>>* sOrders = NULL;
// A NULL answer is stored too, so a character that no face has is searched for only once.
std::unordered_map<uint64, FreeTypeFontEngine*>* sAnswers = NULL;

bool
IsEmoji(uint32 codePoint)
{
	return u_hasBinaryProperty(static_cast<UChar32>(codePoint), UCHAR_EMOJI_PRESENTATION);
}

// fontconfig's order of faces for the family and the character.
std::unique_ptr<Order>
SortFaces(const char* family, uint32 codePoint, bool emoji)
{
	std::unique_ptr<Order> order(new Order);
	if (!FcInit())
		return order;
	FcPattern* pattern = FcPatternCreate();
	FcCharSet* wanted = FcCharSetCreate();
	if (pattern == NULL || wanted == NULL) {
		if (pattern != NULL)
			FcPatternDestroy(pattern);
		if (wanted != NULL)
			FcCharSetDestroy(wanted);
		return order;
	}
	FcCharSetAddChar(wanted, codePoint);
	FcPatternAddString(pattern, FC_FAMILY, (const FcChar8*)family);
	FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
	if (emoji)
		FcPatternAddBool(pattern, FC_COLOR, FcTrue);
	FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
	FcConfigSubstitute(NULL, pattern, FcMatchPattern);
	FcDefaultSubstitute(pattern);
	FcResult result;
	// The first FcTrue trims faces that add no characters beyond those of the faces before them.
	FcFontSet* sorted = FcFontSort(NULL, pattern, FcTrue, NULL, &result);
	FcCharSetDestroy(wanted);
	FcPatternDestroy(pattern);
	if (sorted == NULL)
		return order;
	for (int i = 0; i < sorted->nfont; i++) {
		FcChar8* file = NULL;
		FcCharSet* characters = NULL;
		int index = 0;
		if (FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &file) != FcResultMatch
			|| FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &characters)
				!= FcResultMatch) {
			continue;
		}
		FcPatternGetInteger(sorted->fonts[i], FC_INDEX, 0, &index);
		// The file name and character set belong to the sorted list, destroyed below, so the
		// candidate takes its own copy of the name and its own reference to the set.
		Candidate candidate = {(const char*)file, index, FcCharSetCopy(characters)};
		order->candidates.push_back(candidate);
	}
	FcFontSetDestroy(sorted);
	return order;
}

} // namespace

FreeTypeFontEngine*
FallbackFaceFor(FreeTypeFontEngine& primary, uint32 codePoint)
{
	// The serial fills the upper half and the code point the lower: serial 1 with U+4E2D gives
	// 0x100004E2D.
	uint64 answerKey = (primary.Serial() << 32) ^ codePoint;
	std::string family = primary.Family();
	std::lock_guard<std::mutex> hold(sLock);
	if (sAnswers == NULL) {
		sAnswers = new std::unordered_map<uint64, FreeTypeFontEngine*>;
		sOrders = new std::map<std::tuple<uint64, uint32, bool>, std::unique_ptr<Order>>;
	}
	auto known = sAnswers->find(answerKey);
	if (known != sAnswers->end())
		return known->second;

	bool emoji = IsEmoji(codePoint);
	// A reference to the table's slot, so the assignment below fills it in place. U+4E2D falls in
	// block 0x9C, U+4E00 to U+4E7F; the first character asked for there decides the order for the
	// rest. An empty order after a fontconfig failure is kept as well.
	std::unique_ptr<Order>& order =
		(*sOrders)[std::make_tuple(primary.Serial(), codePoint >> kBlockBits, emoji)];
	if (order == NULL)
		order = SortFaces(family.c_str(), codePoint, emoji);
	FreeTypeFontEngine* found = NULL;
	for (const Candidate& candidate : order->candidates) {
		// The character set rules a face out without opening its file; HasCharacter() then asks
		// the face itself.
		if (!FcCharSetHasChar(candidate.characters, codePoint))
			continue;
		// The engine table behind ForFile() keeps its own reference, so the raw pointer stays
		// valid once this one goes. ForFile() makes only FreeType engines, which the cast relies
		// on.
		std::shared_ptr<FontEngine> engine =
			FreeTypeFontEngine::ForFile(candidate.path, candidate.index);
		FreeTypeFontEngine* face = static_cast<FreeTypeFontEngine*>(engine.get());
		if (face != NULL && face != &primary && face->HasCharacter(codePoint)) {
			found = face;
			break;
		}
	}
	(*sAnswers)[answerKey] = found;
	return found;
}
