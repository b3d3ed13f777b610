// The process-wide table of live handlers and loopers.
#include "HandlerRegistry.h"

#include "LooperState.h"

#include <stdlib.h>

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

void
LoopStarting(const std::shared_ptr<LooperState>& state)
{
	HandlerRegistry& registry = Registry();
	std::lock_guard<std::mutex> guard(registry.lock);
	registry.loops[state->token] = state;
	// Exit handlers run in the reverse order of their registration, and static
	// objects made before it are destroyed after it: registered this late, the
	// wait comes before nearly everything of the program is torn down.
	if (!registry.waitsAtExit) {
		registry.waitsAtExit = true;
		atexit(LooperState::WaitForEndingLoops);
	}
}

void
LoopFinished(int32 token)
{
	HandlerRegistry& registry = Registry();
	std::lock_guard<std::mutex> guard(registry.lock);
	registry.loops.erase(token);
}

std::vector<std::shared_ptr<LooperState>>
RunningLoops()
{
	HandlerRegistry& registry = Registry();
	std::lock_guard<std::mutex> guard(registry.lock);
	std::vector<std::shared_ptr<LooperState>> loops;
	for (const auto& entry : registry.loops)
		loops.push_back(entry.second);
	return loops;
}

} // namespace kit_app
