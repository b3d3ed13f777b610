// The count of spawn_thread calls that are to fail, set by tests; the kernel asks
// it through its spawn hook.
#include <KitTesting.h>

#include "SpawnHook.h"

#include <mutex>

namespace {

std::mutex sLock;
int32 sFailuresLeft = 0;
status_t sFailureCode = B_NO_MORE_THREADS;

bool
TakeSpawnFailure(status_t* code)
{
	std::lock_guard<std::mutex> guard(sLock);
	if (sFailuresLeft == 0)
		return false;
	sFailuresLeft--;
	*code = sFailureCode;
	return true;
}

} // namespace

void
kit_testing::FailSpawnThread(int32 count, status_t code)
{
	std::lock_guard<std::mutex> guard(sLock);
	sFailuresLeft = count > 0 ? count : 0;
	// A failure must look like one: a code that is no error would be taken for a
	// thread id.
	sFailureCode = code < B_OK ? code : B_NO_MORE_THREADS;
	kit_kernel::SetSpawnFailureHook(TakeSpawnFailure);
}
