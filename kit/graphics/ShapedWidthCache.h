// The widths of shaped texts, by the shaped-run cache's key (the size and the
// text's bytes), so that measuring a text shaped before costs a look-up and not
// a shaping: a list counting the content widths of a million rows measures far more
// distinct texts than the shaped runs kept for drawing, and needs only a float of
// each. A width is the shaped text's width exactly, so the cache changes no result.
// When it holds kMostTexts it starts afresh. Safe on any thread.
#ifndef KIT_SHAPED_WIDTH_CACHE_H
#define KIT_SHAPED_WIDTH_CACHE_H

#include <mutex>
#include <string>
#include <unordered_map>

class ShapedWidthCache {
public:
	// Enough for the distinct shaped texts of ten million rows of file names and
	// their descriptions (some 300,000), at about 100 bytes a text; a cache that
	// starts afresh before it holds them all shapes most of them again.
	static const size_t kMostTexts = size_t(1) << 19;

	// False, and *width untouched, for a text not kept.
	bool Find(const std::string& key, float* width);
	void Store(std::string&& key, float width);

private:
	std::mutex fLock;
	std::unordered_map<std::string, float> fWidths;
};

#endif
