#include "ShapedWidthCache.h"

bool
ShapedWidthCache::Find(const std::string& key, float* width)
{
	std::lock_guard<std::mutex> hold(fLock);
	auto found = fWidths.find(key);
	if (found == fWidths.end())
		return false;
	*width = found->second;
	return true;
}

void
ShapedWidthCache::Store(std::string&& key, float width)
{
	std::lock_guard<std::mutex> hold(fLock);
	if (fWidths.size() >= kMostTexts)
		fWidths.clear();
	fWidths.emplace(std::move(key), width);
}
