// A hook that spawn_thread asks before it makes a thread, so that failures can be
// made on purpose (the test seams set it). The kernel knows nothing of who sets it.
#ifndef KIT_SPAWN_HOOK_H
#define KIT_SPAWN_HOOK_H

#include <SupportDefs.h>

namespace kit_kernel {

// True when this call of spawn_thread is to fail; *code gets the error to give.
typedef bool (*SpawnFailureHook)(status_t* code);

// NULL removes the hook.
void SetSpawnFailureHook(SpawnFailureHook hook);

} // namespace kit_kernel

#endif
