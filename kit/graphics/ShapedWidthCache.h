// The widths of shaped texts, by the text's size and bytes, so that measuring a
// text shaped before costs a look-up and not a shaping: a list counting the content
// widths of a million rows measures far more distinct texts than the shaped runs
// kept for drawing, and needs only a float of each. A width is the shaped text's
// width exactly, so the cache changes no result. A look-up copies nothing of the
// text. When it holds kMostTexts it starts afresh. Safe on any thread.
#ifndef KIT_SHAPED_WIDTH_CACHE_H
#define KIT_SHAPED_WIDTH_CACHE_H

#include <SupportDefs.h>

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

class ShapedWidthCache {
public:
	// Enough for the distinct shaped texts of ten million rows of file names and
	// their descriptions (some 300,000), at about 100 bytes a text; a cache that
	// starts afresh before it holds them all shapes most of them again.
	static const size_t kMostTexts = size_t(1) << 19;

	// False, and *width untouched, for a text not kept.
	bool Find(const char* text, int32 bytes, float size, float* width);
	void Store(const char* text, int32 bytes, float size, float width);

private:
	// A kept text owns its bytes and views them; a text looked up is only
	// viewed. Sizes are told apart by their bits, as the shaped runs' keys are.
	struct Key {
		uint32 sizeBits;
		std::string owned;
		mutable std::string_view text;
	};
	struct KeyHash {
		size_t operator()(const Key& key) const;
	};
	struct KeyEqual {
		bool operator()(const Key& a, const Key& b) const
		{
			return a.sizeBits == b.sizeBits && a.text == b.text;
		}
	};

	std::mutex fLock;
	std::unordered_map<Key, float, KeyHash, KeyEqual> fWidths;
};

#endif
