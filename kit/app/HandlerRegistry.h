// The process-wide table of live handlers and loopers, by token. Messengers hold
// tokens, never pointers, and resolve them here, so a deleted handler or looper is
// noticed instead of touched.
#ifndef KIT_HANDLER_REGISTRY_H
#define KIT_HANDLER_REGISTRY_H

#include <SupportDefs.h>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

class BHandler;
struct LooperState;

namespace kit_app {

// A handler token that stands for the looper's preferred handler, the looper itself.
const int32 kPreferredHandlerToken = -1;

struct HandlerRegistry {
	// Guards both tables and every handler's looper pointer. It is never held while
	// a looper's lock is waited for, so it can be taken with a looper locked.
	std::mutex lock;
	std::map<int32, BHandler*> handlers;
	std::map<int32, std::shared_ptr<LooperState>> loopers;
	// The loops that run, by their looper's token: from the start of the loop to
	// its very end, which comes after the looper has left `loopers`.
	std::map<int32, std::shared_ptr<LooperState>> loops;
	// Whether the program's exit waits for the loops that are ending; see
	// LoopStarting.
	bool waitsAtExit = false;
	int32 nextToken = 1;
};

HandlerRegistry& Registry();

// The state of the live looper with the token, or none.
std::shared_ptr<LooperState> LooperStateFor(int32 token);
// The tokens of every live looper, oldest first.
std::vector<int32> LooperTokens();

// A loop is about to run (LoopStarting) or has ended (LoopFinished). The first
// start has the program's exit wait, before the program's static objects are
// destroyed, for every loop that is ending then; see WaitForEndingLoops.
void LoopStarting(const std::shared_ptr<LooperState>& state);
void LoopFinished(int32 token);
// The states of the loops that run now.
std::vector<std::shared_ptr<LooperState>> RunningLoops();

} // namespace kit_app

#endif
