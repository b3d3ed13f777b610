// TextBoundaries: ICU's character break iterator and bidirectional algorithm over
// the text as UTF-16 (UTF16Text), offsets mapped back to bytes. Text of ASCII
// alone, the common case, takes neither: each byte is a grapheme but for CR LF,
// and every ASCII character is left-to-right or neutral.
#include <TextBoundaries.h>

#include "UTF16Text.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>

#include <memory>

namespace kit_support {

namespace {

// The grapheme boundaries of ASCII text: every byte but between CR and LF.
void
ASCIIBoundaries(const char* text, int32 bytes, std::vector<int32>* boundaries)
{
	boundaries->reserve(bytes + 1);
	boundaries->push_back(0);
	for (int32 i = 1; i <= bytes; i++) {
		if (i < bytes && text[i - 1] == '\r' && text[i] == '\n')
			continue;
		boundaries->push_back(i);
	}
}

struct BreakIteratorCloser {
	void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

// One character break iterator a thread: opening one loads the rules, which costs
// far more than setting a text.
UBreakIterator*
ThreadBreakIterator()
{
	thread_local std::unique_ptr<UBreakIterator, BreakIteratorCloser> iterator;
	if (iterator == NULL) {
		UErrorCode status = U_ZERO_ERROR;
		iterator.reset(ubrk_open(UBRK_CHARACTER, "", NULL, 0, &status));
		if (U_FAILURE(status))
			iterator.reset();
	}
	return iterator.get();
}

} // namespace

std::vector<int32>
GraphemeBoundaries(const char* text, int32 length)
{
	std::vector<int32> boundaries;
	int32 bytes = TextLength(text, length);
	if (bytes == 0 || IsASCIIText(text, bytes)) {
		ASCIIBoundaries(text, bytes, &boundaries);
		return boundaries;
	}
	UTF16Text wide(text, bytes);
	UBreakIterator* iterator = ThreadBreakIterator();
	UErrorCode status = U_ZERO_ERROR;
	if (iterator != NULL)
		ubrk_setText(iterator, wide.units.data(), wide.Length(), &status);
	if (iterator == NULL || U_FAILURE(status)) {
		// Without ICU's rules every character stands alone.
		for (int32 unit = 0; unit <= wide.Length(); unit++) {
			if (boundaries.empty() || boundaries.back() != wide.byteOffsets[unit])
				boundaries.push_back(wide.byteOffsets[unit]);
		}
		return boundaries;
	}
	for (int32 unit = ubrk_first(iterator); unit != UBRK_DONE;
		 unit = ubrk_next(iterator)) {
		boundaries.push_back(wide.byteOffsets[unit]);
	}
	// The iterator no longer points into the text that is going away.
	ubrk_setText(iterator, NULL, 0, &status);
	return boundaries;
}

int32
NextGraphemeBoundary(const char* text, int32 length, int32 offset)
{
	std::vector<int32> boundaries = GraphemeBoundaries(text, length);
	for (int32 boundary : boundaries) {
		if (boundary > offset)
			return boundary;
	}
	return boundaries.back();
}

int32
PreviousGraphemeBoundary(const char* text, int32 length, int32 offset)
{
	std::vector<int32> boundaries = GraphemeBoundaries(text, length);
	for (auto i = boundaries.rbegin(); i != boundaries.rend(); ++i) {
		if (*i < offset)
			return *i;
	}
	return 0;
}

bool
IsGraphemeBoundary(const char* text, int32 length, int32 offset)
{
	for (int32 boundary : GraphemeBoundaries(text, length)) {
		if (boundary == offset)
			return true;
	}
	return false;
}

TextDirection
BaseDirection(const char* text, int32 length)
{
	int32 bytes = TextLength(text, length);
	if (bytes == 0 || IsASCIIText(text, bytes))
		return B_TEXT_LEFT_TO_RIGHT;
	UTF16Text wide(text, bytes);
	return ubidi_getBaseDirection(wide.units.data(), wide.Length()) == UBIDI_RTL
		? B_TEXT_RIGHT_TO_LEFT
		: B_TEXT_LEFT_TO_RIGHT;
}

std::vector<TextRun>
VisualRuns(const char* text, int32 length)
{
	std::vector<TextRun> runs;
	int32 bytes = TextLength(text, length);
	if (bytes == 0)
		return runs;
	TextRun whole = {0, bytes, B_TEXT_LEFT_TO_RIGHT};
	if (IsASCIIText(text, bytes)) {
		runs.push_back(whole);
		return runs;
	}
	UTF16Text wide(text, bytes);
	UBiDiLevel base =
		ubidi_getBaseDirection(wide.units.data(), wide.Length()) == UBIDI_RTL ? 1 : 0;
	UErrorCode status = U_ZERO_ERROR;
	UBiDi* bidi = ubidi_openSized(wide.Length(), 0, &status);
	if (U_SUCCESS(status))
		ubidi_setPara(bidi, wide.units.data(), wide.Length(), base, NULL, &status);
	int32 count = U_SUCCESS(status) ? ubidi_countRuns(bidi, &status) : 0;
	if (U_FAILURE(status) || count <= 0) {
		if (bidi != NULL)
			ubidi_close(bidi);
		whole.direction = base == 1 ? B_TEXT_RIGHT_TO_LEFT : B_TEXT_LEFT_TO_RIGHT;
		runs.push_back(whole);
		return runs;
	}
	for (int32 i = 0; i < count; i++) {
		int32 start = 0;
		int32 units = 0;
		UBiDiDirection direction = ubidi_getVisualRun(bidi, i, &start, &units);
		TextRun run = {wide.byteOffsets[start], wide.byteOffsets[start + units],
			direction == UBIDI_RTL ? B_TEXT_RIGHT_TO_LEFT : B_TEXT_LEFT_TO_RIGHT};
		runs.push_back(run);
	}
	ubidi_close(bidi);
	return runs;
}

} // namespace kit_support
