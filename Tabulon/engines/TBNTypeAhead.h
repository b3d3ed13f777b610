// What the user types into a focused list to find a row by the start of its text:
// the prefix typed so far, which starts again after a pause without a key, and the
// rule that compares a row's text with it, grapheme by grapheme under the kit's
// case folding (TextCollation.h: "STRASSE" begins "Straße", "é" never begins
// "é" written as e and a combining accent, whose "e" alone is no grapheme).
#ifndef TBN_TYPE_AHEAD_H
#define TBN_TYPE_AHEAD_H

#include <OS.h>
#include <SupportDefs.h>

#include <string>

class TBNTypeAhead {
public:
	// After this long without a key the next key starts a new prefix: long enough
	// to type a word, short enough that a new search needs no other key.
	static const bigtime_t kPause = 1000000;

	TBNTypeAhead();

	// Adds the typed bytes, pressed at `when` (microseconds, as a key message's
	// "when"); true when they begin a new prefix.
	bool Type(const char* bytes, int32 numBytes, bigtime_t when);
	// True while a key at `when` would still add to the prefix.
	bool IsTyping(bigtime_t when) const;
	const char* Prefix() const;
	// True when the prefix is one grapheme typed more than once ("bbB"), letter
	// case aside.
	bool RepeatsOneCharacter() const;
	// The prefix's first grapheme, with its bytes.
	std::string FirstCharacter() const;
	// Takes the prefix's last grapheme back, as a key pressed at `when`; false,
	// with nothing changed, when no prefix is being typed then.
	bool Backspace(bigtime_t when);
	void Reset();

	// True when the folded prefix equals the folded first graphemes of the text.
	// An empty prefix begins every text.
	static bool StartsWith(const char* text, const char* prefix);

private:
	std::string fPrefix;
	bigtime_t fLastKey;
};

#endif
