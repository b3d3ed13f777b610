// Kernel services: threads and time.
#ifndef _OS_H
#define _OS_H

#include <SupportDefs.h>

typedef int32 thread_id;
typedef int32 (*thread_func)(void* data);

enum {
	B_LOW_PRIORITY = 5,
	B_NORMAL_PRIORITY = 10,
	B_DISPLAY_PRIORITY = 15,
	B_URGENT_DISPLAY_PRIORITY = 20,
	B_REAL_TIME_DISPLAY_PRIORITY = 100,
	B_URGENT_PRIORITY = 110,
	B_REAL_TIME_PRIORITY = 120
};

#define B_INFINITE_TIMEOUT (INT64_MAX)
#define B_OS_NAME_LENGTH 32

// The thread starts suspended; resume_thread starts it. Returns the new thread's id
// (a small positive integer), or B_NO_MORE_THREADS / B_NO_MEMORY.
KIT_EXPORT thread_id spawn_thread(thread_func func, const char* name, int32 priority,
	void* data);
KIT_EXPORT status_t resume_thread(thread_id thread);
// Waits until the thread has ended and gives its return value.
KIT_EXPORT status_t wait_for_thread(thread_id thread, status_t* returnValue);
// find_thread(NULL) gives the calling thread's id; a name finds a thread made by
// spawn_thread with that name. B_NAME_NOT_FOUND otherwise.
KIT_EXPORT thread_id find_thread(const char* name);
KIT_EXPORT status_t rename_thread(thread_id thread, const char* name);

KIT_EXPORT status_t snooze(bigtime_t microseconds);
KIT_EXPORT bigtime_t system_time(); // microseconds since an arbitrary, fixed start

#endif
