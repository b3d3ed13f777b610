// The process-wide table of live handlers and loopers.
#include "HandlerRegistry.h"

namespace kit_app {

HandlerRegistry&
Registry()
{
	// Never destroyed: looper threads may still look tokens up while the program
	// exits.
	static HandlerRegistry* registry = new HandlerRegistry;
	return *registry;
}

std::shared_ptr<LooperState>
LooperStateFor(int32 token)
{
	HandlerRegistry& registry = Registry();
	std::lock_guard<std::mutex> guard(registry.lock);
	auto found = registry.loopers.find(token);
	if (found == registry.loopers.end())
		return std::shared_ptr<LooperState>();
	return found->second;
}

std::vector<int32>
LooperTokens()
{
	HandlerRegistry& registry = Registry();
	std::lock_guard<std::mutex> guard(registry.lock);
	std::vector<int32> tokens;
	for (const auto& entry : registry.loopers)
		tokens.push_back(entry.first);
	return tokens;
}

}	// namespace kit_app
