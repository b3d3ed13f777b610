// TBNTypeAhead: the typed prefix with its pause, stepped and compared by grapheme,
// and the comparison under the kit's case folding (TextCollation.h), which
// depends on no locale.
#include "TBNTypeAhead.h"

#include <TextBoundaries.h>
#include <TextCollation.h>

#include <string.h>

#include <vector>

TBNTypeAhead::TBNTypeAhead()
	: fLastKey(0)
{
}

bool
TBNTypeAhead::Type(const char* bytes, int32 numBytes, bigtime_t when)
{
	bool fresh = !IsTyping(when);
	if (fresh)
		fPrefix.clear();
	if (bytes != NULL && numBytes > 0)
		fPrefix.append(bytes, numBytes);
	fLastKey = when;
	return fresh;
}

bool
TBNTypeAhead::IsTyping(bigtime_t when) const
{
	return !fPrefix.empty() && when - fLastKey <= kPause;
}

const char*
TBNTypeAhead::Prefix() const
{
	return fPrefix.c_str();
}

std::string
TBNTypeAhead::FirstCharacter() const
{
	if (fPrefix.empty())
		return std::string();
	int32 length = kit_support::NextGraphemeBoundary(fPrefix.c_str(),
		static_cast<int32>(fPrefix.size()), 0);
	return fPrefix.substr(0, length);
}

bool
TBNTypeAhead::RepeatsOneCharacter() const
{
	std::vector<int32> boundaries = kit_support::GraphemeBoundaries(fPrefix.c_str(),
		static_cast<int32>(fPrefix.size()));
	if (boundaries.size() < 3)
		return false;
	std::string first = kit_support::FoldCase(fPrefix.c_str(), boundaries[1]);
	for (size_t i = 1; i + 1 < boundaries.size(); i++) {
		if (kit_support::FoldCase(fPrefix.c_str() + boundaries[i],
				boundaries[i + 1] - boundaries[i])
			!= first)
			return false;
	}
	return true;
}

bool
TBNTypeAhead::Backspace(bigtime_t when)
{
	if (!IsTyping(when))
		return false;
	fPrefix.erase(kit_support::PreviousGraphemeBoundary(fPrefix.c_str(),
		static_cast<int32>(fPrefix.size()), static_cast<int32>(fPrefix.size())));
	fLastKey = when;
	return true;
}

void
TBNTypeAhead::Reset()
{
	fPrefix.clear();
}

bool
TBNTypeAhead::StartsWith(const char* text, const char* prefix)
{
	if (prefix == NULL || prefix[0] == '\0')
		return true;
	if (text == NULL)
		return false;
	// The text's graphemes are folded one by one until they hold as much as the
	// folded prefix: it begins the text when they then equal it.
	std::string wanted = kit_support::FoldCase(prefix);
	std::string found;
	// Folding never makes a grapheme less than a third of its bytes: the text is
	// read that far and a grapheme further, with the last boundary, where a
	// grapheme may go on, left out when the text goes on.
	const size_t kMostGraphemeBytes = 64;
	int32 length =
		static_cast<int32>(strnlen(text, wanted.size() * 3 + kMostGraphemeBytes));
	std::vector<int32> boundaries = kit_support::GraphemeBoundaries(text, length);
	if (text[length] != '\0' && boundaries.size() > 1)
		boundaries.pop_back();
	for (size_t i = 0; i + 1 < boundaries.size() && found.size() < wanted.size(); i++) {
		found += kit_support::FoldCase(text + boundaries[i],
			boundaries[i + 1] - boundaries[i]);
		if (wanted.compare(0, found.size(), found) != 0)
			return false;
	}
	return found == wanted;
}
