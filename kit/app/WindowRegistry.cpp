#include "WindowRegistry.h"

#include <map>
#include <mutex>

namespace kit_app {

namespace {

// Tokens grow as loopers are made, so the map's order is the windows' age.
struct Registry {
	std::mutex lock;
	std::map<int32, BWindow*> windows;
};

Registry&
TheRegistry()
{
	// Never destroyed: windows may still go while static objects are torn down.
	static Registry* registry = new Registry;
	return *registry;
}

} // namespace

void
RegisterWindow(int32 token, BWindow* window)
{
	Registry& registry = TheRegistry();
	std::lock_guard<std::mutex> lock(registry.lock);
	registry.windows[token] = window;
}

void
UnregisterWindow(int32 token)
{
	Registry& registry = TheRegistry();
	std::lock_guard<std::mutex> lock(registry.lock);
	registry.windows.erase(token);
}

std::vector<int32>
RegisteredWindowTokens()
{
	Registry& registry = TheRegistry();
	std::lock_guard<std::mutex> lock(registry.lock);
	std::vector<int32> tokens;
	tokens.reserve(registry.windows.size());
	for (const auto& entry : registry.windows)
		tokens.push_back(entry.first);
	return tokens;
}

BWindow*
RegisteredWindow(int32 token)
{
	Registry& registry = TheRegistry();
	std::lock_guard<std::mutex> lock(registry.lock);
	auto found = registry.windows.find(token);
	return found != registry.windows.end() ? found->second : NULL;
}

} // namespace kit_app
