// Threads over std::thread, with the platform's small integer ids.
//
// spawn_thread makes a record, starts a detached std::thread that waits on the
// record until resume_thread (or wait_for_thread) lets it run, then calls the
// thread's function. When the function returns, the thread moves its record from
// the live table into a bounded list of ended threads, where wait_for_thread finds
// the return value even if it comes late. Nothing has to wait for a thread: its
// bookkeeping goes away by itself.
#include <OS.h>

#include "SpawnHook.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>

namespace {

// How many ended threads keep their return value for a late wait_for_thread. The
// oldest is forgotten first; waiting for it then gives B_BAD_THREAD_ID.
const size_t kEndedThreadsKept = 1024;

std::atomic<kit_kernel::SpawnFailureHook> sSpawnFailureHook(NULL);

enum ThreadState { kSuspended, kRunning };

struct ThreadRecord {
	thread_id id;
	std::string name;
	thread_func func;
	void* data;
	ThreadState state;
};

struct ThreadTable {
	std::mutex lock;
	std::condition_variable changed;
	std::map<thread_id, std::shared_ptr<ThreadRecord>> live;
	std::map<thread_id, status_t> endedResults;
	std::deque<thread_id> endedOrder;
};

// Never destroyed: detached threads may still end while the program exits.
ThreadTable&
Table()
{
	static ThreadTable* table = new ThreadTable;
	return *table;
}

// Ids are shared by spawned threads and by threads that only ask for their own id
// (the main thread, threads made by std::thread directly).
std::atomic<thread_id> sNextId(1);
thread_local thread_id sCurrentId = 0;

std::string
LimitedName(const char* name)
{
	std::string limited(name != NULL ? name : "");
	if (limited.size() >= B_OS_NAME_LENGTH)
		limited.resize(B_OS_NAME_LENGTH - 1);
	return limited;
}

void
RunThread(std::shared_ptr<ThreadRecord> record)
{
	sCurrentId = record->id;
	ThreadTable& table = Table();
	{
		std::unique_lock<std::mutex> guard(table.lock);
		table.changed.wait(guard, [&] { return record->state != kSuspended; });
	}

	status_t result = record->func(record->data);

	std::lock_guard<std::mutex> guard(table.lock);
	table.live.erase(record->id);
	table.endedResults[record->id] = result;
	table.endedOrder.push_back(record->id);
	if (table.endedOrder.size() > kEndedThreadsKept) {
		table.endedResults.erase(table.endedOrder.front());
		table.endedOrder.pop_front();
	}
	table.changed.notify_all();
}

} // namespace

void
kit_kernel::SetSpawnFailureHook(SpawnFailureHook hook)
{
	sSpawnFailureHook.store(hook);
}

thread_id
spawn_thread(thread_func func, const char* name, int32 priority, void* data)
{
	// Priorities are accepted for the platform's sake; the host schedules every
	// thread alike.
	(void)priority;
	if (func == NULL)
		return B_BAD_VALUE;
	const kit_kernel::SpawnFailureHook hook = sSpawnFailureHook.load();
	status_t failure;
	if (hook != NULL && hook(&failure))
		return failure;

	ThreadTable& table = Table();
	std::shared_ptr<ThreadRecord> record;
	try {
		record = std::make_shared<ThreadRecord>();
		record->id = sNextId++;
		record->name = LimitedName(name);
		record->func = func;
		record->data = data;
		record->state = kSuspended;
		std::lock_guard<std::mutex> guard(table.lock);
		table.live[record->id] = record;
	} catch (const std::bad_alloc&) {
		return B_NO_MEMORY;
	}

	try {
		std::thread(RunThread, record).detach();
	} catch (const std::system_error&) {
		std::lock_guard<std::mutex> guard(table.lock);
		table.live.erase(record->id);
		return B_NO_MORE_THREADS;
	} catch (const std::bad_alloc&) {
		std::lock_guard<std::mutex> guard(table.lock);
		table.live.erase(record->id);
		return B_NO_MEMORY;
	}
	return record->id;
}

status_t
resume_thread(thread_id thread)
{
	ThreadTable& table = Table();
	std::lock_guard<std::mutex> guard(table.lock);
	auto found = table.live.find(thread);
	if (found == table.live.end())
		return B_BAD_THREAD_ID;
	if (found->second->state != kSuspended)
		return B_BAD_THREAD_STATE;
	found->second->state = kRunning;
	table.changed.notify_all();
	return B_OK;
}

status_t
wait_for_thread(thread_id thread, status_t* returnValue)
{
	if (thread == find_thread(NULL))
		return B_BAD_THREAD_ID;

	ThreadTable& table = Table();
	std::unique_lock<std::mutex> guard(table.lock);
	for (;;) {
		auto live = table.live.find(thread);
		if (live == table.live.end())
			break;
		// A thread that is still suspended would never end: waiting starts it.
		if (live->second->state == kSuspended) {
			live->second->state = kRunning;
			table.changed.notify_all();
		}
		table.changed.wait(guard);
	}
	auto ended = table.endedResults.find(thread);
	if (ended == table.endedResults.end())
		return B_BAD_THREAD_ID;
	if (returnValue != NULL)
		*returnValue = ended->second;
	return B_OK;
}

thread_id
find_thread(const char* name)
{
	if (name == NULL) {
		if (sCurrentId == 0)
			sCurrentId = sNextId++;
		return sCurrentId;
	}
	ThreadTable& table = Table();
	std::lock_guard<std::mutex> guard(table.lock);
	for (const auto& entry : table.live) {
		if (entry.second->name == name)
			return entry.first;
	}
	return B_NAME_NOT_FOUND;
}

status_t
rename_thread(thread_id thread, const char* name)
{
	if (name == NULL)
		return B_BAD_VALUE;
	ThreadTable& table = Table();
	std::lock_guard<std::mutex> guard(table.lock);
	auto found = table.live.find(thread);
	if (found == table.live.end())
		return B_BAD_THREAD_ID;
	found->second->name = LimitedName(name);
	return B_OK;
}
