// TextCollation: ICU's case folding and collators over the text as UTF-16.
//
// A natural-order key is two ICU keys one after the other: the numeric
// collator's, then the plain one's as the tie-breaker. An ICU key ends with a zero
// byte and holds no other, so comparing the joined keys byte by byte compares the
// first keys and, only where those are equal, the second.
#include <TextCollation.h>

#include "UTF16Text.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <stdlib.h>
#include <string.h>

#include <mutex>
#include <vector>

namespace kit_support {

namespace {

const uint8 kFirstNonASCII = 0x80;

std::string
ToUTF8(const UChar* units, int32 count)
{
	std::string result;
	UErrorCode status = U_ZERO_ERROR;
	int32 needed = 0;
	u_strToUTF8(NULL, 0, &needed, units, count, &status);
	if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
		return result;
	result.resize(needed);
	status = U_ZERO_ERROR;
	u_strToUTF8(&result[0], needed, NULL, units, count, &status);
	if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING)
		result.clear();
	return result;
}

// The locale part of a POSIX locale value: "de_DE.UTF-8@euro" gives "de_DE";
// "C" and "POSIX" give "".
std::string
LocaleOfValue(const char* value)
{
	std::string locale(value);
	size_t cut = locale.find_first_of(".@");
	if (cut != std::string::npos)
		locale.erase(cut);
	if (locale == "C" || locale == "POSIX")
		return "";
	return locale;
}

// An ICU key, its terminating zero byte included, appended to `key`.
void
AppendKey(const UCollator* collator, const UTF16Text& wide, std::string* key)
{
	size_t start = key->size();
	// Keys are a few bytes a character; most fit the first guess.
	int32 room = wide.Length() * 4 + 16;
	key->resize(start + room);
	int32 needed = ucol_getSortKey(collator, wide.units.data(), wide.Length(),
		reinterpret_cast<uint8_t*>(&(*key)[start]), room);
	if (needed > room) {
		key->resize(start + needed);
		ucol_getSortKey(collator, wide.units.data(), wide.Length(),
			reinterpret_cast<uint8_t*>(&(*key)[start]), needed);
	}
	key->resize(start + (needed > 0 ? needed : 0));
}

} // namespace

std::string
FoldCase(const char* text, int32 length)
{
	int32 bytes = TextLength(text, length);
	if (IsASCIIText(text, bytes)) {
		std::string folded(text, bytes);
		for (char& c : folded) {
			if (c >= 'A' && c <= 'Z')
				c = static_cast<char>(c + ('a' - 'A'));
		}
		return folded;
	}
	UTF16Text wide(text, bytes);
	UErrorCode status = U_ZERO_ERROR;
	// Full folding makes at most three units of one.
	std::vector<UChar> folded(wide.Length() * 3 + 1);
	int32 count = u_strFoldCase(folded.data(), static_cast<int32>(folded.size()),
		wide.units.data(), wide.Length(), U_FOLD_CASE_DEFAULT, &status);
	if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING)
		return ToUTF8(wide.units.data(), wide.Length());
	return ToUTF8(folded.data(), count);
}

int
CompareFolded(const char* first, const char* second)
{
	const char* a = first != NULL ? first : "";
	const char* b = second != NULL ? second : "";
	// Folding is the same for every character wherever it stands, so the ASCII
	// start of both texts is compared as it is read; only from the first other
	// byte on are the rests folded. UTF-8 compares by code point byte by byte.
	while (true) {
		uint8 ca = static_cast<uint8>(*a);
		uint8 cb = static_cast<uint8>(*b);
		if (ca >= kFirstNonASCII || cb >= kFirstNonASCII)
			break;
		if (ca >= 'A' && ca <= 'Z')
			ca += 'a' - 'A';
		if (cb >= 'A' && cb <= 'Z')
			cb += 'a' - 'A';
		if (ca != cb)
			return ca < cb ? -1 : 1;
		if (ca == 0)
			return 0;
		a++;
		b++;
	}
	int result = FoldCase(a).compare(FoldCase(b));
	return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

std::string
CollationLocaleName()
{
	static const char* const kVariables[] = {"LC_ALL", "LC_COLLATE", "LANG"};
	for (const char* variable : kVariables) {
		const char* value = getenv(variable);
		if (value != NULL && value[0] != '\0')
			return LocaleOfValue(value);
	}
	return "";
}

struct TextCollator::Collators {
	// ICU's collators may not be used by two threads at once.
	mutable std::mutex lock;
	UCollator* plain = NULL;
	UCollator* numeric = NULL;
	std::string locale;

	~Collators()
	{
		if (plain != NULL)
			ucol_close(plain);
		if (numeric != NULL)
			ucol_close(numeric);
	}
};

static UCollator*
OpenCollator(const std::string& locale)
{
	UErrorCode status = U_ZERO_ERROR;
	UCollator* collator = ucol_open(locale.c_str(), &status);
	if (U_FAILURE(status)) {
		status = U_ZERO_ERROR;
		collator = ucol_open("", &status);
	}
	return U_SUCCESS(status) ? collator : NULL;
}

TextCollator::TextCollator(const char* locale, uint32 flags)
	: fCollators(new Collators),
	  fFlags(flags)
{
	std::string name = locale != NULL ? LocaleOfValue(locale) : CollationLocaleName();
	fCollators->plain = OpenCollator(name);
	if ((flags & B_COLLATE_NATURAL_NUMBERS) != 0) {
		fCollators->numeric = OpenCollator(name);
		UErrorCode status = U_ZERO_ERROR;
		if (fCollators->numeric != NULL)
			ucol_setAttribute(fCollators->numeric, UCOL_NUMERIC_COLLATION, UCOL_ON,
				&status);
	}
	if (fCollators->plain != NULL) {
		UErrorCode status = U_ZERO_ERROR;
		const char* actual =
			ucol_getLocaleByType(fCollators->plain, ULOC_ACTUAL_LOCALE, &status);
		if (U_SUCCESS(status) && actual != NULL && strcmp(actual, "root") != 0)
			fCollators->locale = actual;
	}
}

TextCollator::~TextCollator()
{
}

const char*
TextCollator::Locale() const
{
	return fCollators->locale.c_str();
}

std::string
TextCollator::SortKey(const char* text, int32 length) const
{
	std::string key;
	UTF16Text wide(text != NULL ? text : "", text != NULL ? length : 0);
	std::lock_guard<std::mutex> hold(fCollators->lock);
	if (fCollators->numeric != NULL)
		AppendKey(fCollators->numeric, wide, &key);
	if (fCollators->plain != NULL)
		AppendKey(fCollators->plain, wide, &key);
	else
		key.assign(text != NULL ? text : "", TextLength(text, length));
	return key;
}

int
TextCollator::Compare(const char* first, const char* second) const
{
	return CompareSortKeys(SortKey(first), SortKey(second));
}

int
CompareSortKeys(const std::string& first, const std::string& second)
{
	int result = first.compare(second);
	return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

} // namespace kit_support
