// Failures of spawn_thread made on purpose by tests (kit_testing::FailSpawnThread).
#ifndef KIT_SPAWN_FAILURE_H
#define KIT_SPAWN_FAILURE_H

#include <SupportDefs.h>

namespace kit_kernel {

// True when this call of spawn_thread is to fail; *code gets the error to give.
bool TakeSpawnFailure(status_t* code);

}	// namespace kit_kernel

#endif
