// How texts compare as words: the kit's one rule for "without regard to case",
// and the order of the user's language.
//
// Case folding is Unicode's full case folding (CaseFolding.txt, statuses C and F,
// no Turkic special case): "Straße" and "STRASSE" fold alike ("ß" becomes "ss"),
// "Σ", "σ" and final "ς" fold alike, "İ" becomes "i" with a combining dot above
// and dotless "ı" stays itself, in every locale. Type-ahead and the case-blind
// comparison of list texts use it. Malformed UTF-8 bytes fold to U+FFFD each.
//
// Collation is ICU's for a locale: the order of LC_ALL, LC_COLLATE or LANG (the
// first that is set and names a locale; "C" and "POSIX" name none), and the root
// order of the Unicode collation algorithm when none is set or ICU has no order
// for it. Natural ordering, when asked for, compares runs of digits by their
// value ("file2" before "file10"); numbers of equal value that differ only in
// leading zeros are then told apart by the order without it ("file01" before
// "file1").
#ifndef _KIT_TEXT_COLLATION_H
#define _KIT_TEXT_COLLATION_H

#include <SupportDefs.h>

#include <memory>
#include <string>

namespace kit_support {

// The text, folded; `length` bytes (negative: up to the NUL).
KIT_EXPORT std::string FoldCase(const char* text, int32 length = -1);

// Negative, 0 or positive as the folded first text goes before, with or after the
// folded second, by code point.
KIT_EXPORT int CompareFolded(const char* first, const char* second);

// The locale name the collation follows by the rule above ("" for the root order).
KIT_EXPORT std::string CollationLocaleName();

class KIT_EXPORT TextCollator {
public:
	enum { B_COLLATE_NATURAL_NUMBERS = 0x1 };

	// The collator of a locale ("" for the root order, NULL for the user's by the
	// rule above). Never fails: a locale ICU cannot open collates as the root.
	explicit TextCollator(const char* locale = NULL, uint32 flags = 0);
	~TextCollator();

	TextCollator(const TextCollator&) = delete;
	TextCollator& operator=(const TextCollator&) = delete;

	// The locale the collator follows ("" for the root order).
	const char* Locale() const;
	uint32 Flags() const { return fFlags; }

	// A key for the text: two texts compare as their keys do, byte by byte
	// (memcmp, then length), so a sort computes each text's key once.
	std::string SortKey(const char* text, int32 length = -1) const;
	int Compare(const char* first, const char* second) const;

private:
	struct Collators;

	std::unique_ptr<Collators> fCollators;
	uint32 fFlags;
};

// Compares two sort keys made by the same collator.
KIT_EXPORT int CompareSortKeys(const std::string& first, const std::string& second);

} // namespace kit_support

#endif
