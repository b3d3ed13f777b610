#include "ShapedWidthCache.h"

#include <string.h>

namespace {

uint32
BitsOf(float size)
{
	uint32 bits = 0;
	memcpy(&bits, &size, sizeof(bits));
	return bits;
}

} // namespace

size_t
ShapedWidthCache::KeyHash::operator()(const Key& key) const
{
	// The golden ratio's multiplier spreads the size's bits over the word.
	return std::hash<std::string_view>()(key.text)
		^ (size_t(key.sizeBits) * 0x9e3779b97f4a7c15u);
}

bool
ShapedWidthCache::Find(const char* text, int32 bytes, float size, float* width)
{
	Key key = {BitsOf(size), std::string(), std::string_view(text, bytes)};
	std::lock_guard<std::mutex> hold(fLock);
	auto found = fWidths.find(key);
	if (found == fWidths.end())
		return false;
	*width = found->second;
	return true;
}

void
ShapedWidthCache::Store(const char* text, int32 bytes, float size, float width)
{
	// Inserted viewing the caller's bytes, then pointed at its own copy of them,
	// which stays where it is for the node's life (a node never moves).
	Key key = {BitsOf(size), std::string(text, bytes), std::string_view(text, bytes)};
	std::lock_guard<std::mutex> hold(fLock);
	if (fWidths.size() >= kMostTexts)
		fWidths.clear();
	auto stored = fWidths.emplace(std::move(key), width);
	if (stored.second)
		stored.first->first.text = stored.first->first.owned;
}
