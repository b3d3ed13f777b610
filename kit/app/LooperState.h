// The inside of a looper, shared between the BLooper object, its loop thread and
// everyone who resolved its token. It outlives the BLooper: once the looper is
// deleted the state says so, and late callers fail cleanly instead of touching
// freed memory.
#ifndef KIT_LOOPER_STATE_H
#define KIT_LOOPER_STATE_H

#include <OS.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class BHandler;
class BLooper;
class BMessage;

struct LooperState {
	LooperState(BLooper* looper, int32 token, int32 priority);
	~LooperState();

	// The recursive lock. Acquire gives B_OK, B_TIMED_OUT or, once the looper is
	// gone, B_BAD_PORT_ID. Release is false when the calling thread holds no lock.
	status_t Acquire(bigtime_t timeout);
	bool Release();
	int32 ReleaseAll();
	bool IsHeldByCaller();
	thread_id Owner();
	int32 Count();
	bool IsGone();
	// The looper is being deleted: the lock is taken from whoever holds it and
	// every waiter gives up.
	void MarkGone();

	// The queue. Post takes the message; it fails with B_BAD_PORT_ID once the
	// looper has quit.
	status_t Post(BMessage* message, int32 handlerToken);
	// Stops accepting messages and asks the loop to end.
	void RequestQuit();
	bool IsQuitting();
	bool HasQueuedMessages();
	bool HasQueuedMessage(bool (*accepts)(const BMessage* message, void* data),
		void* data);
	// Stops accepting messages and deletes the queued ones.
	void DropQueue();
	void SetIdleTimeout(bigtime_t timeout);
	void WaitUntilLoopEnded();

	// The program's exit. A loop is ending while it has been told to quit or a
	// quit request (B_QUIT_REQUESTED) waits in its queue or is being handled;
	// WaitWhileEnding waits until the loop has ended or is no longer ending (a
	// looper may refuse to quit), and tells whether that came before the
	// deadline. WaitForEndingLoops, an exit handler, waits so for every running
	// loop but the exiting thread's own, so that no looper is torn down while the
	// program's static objects are.
	bool IsEnding();
	bool WaitWhileEnding(bigtime_t deadline);
	static void WaitForEndingLoops();

	// Runs the loop in the calling thread until it ends; then deletes the looper
	// when deleteLooper is set.
	static void RunLoop(const std::shared_ptr<LooperState>& state, bool deleteLooper);

	const int32 token;
	const int32 priority;
	// NULL once the looper is deleted.
	std::atomic<BLooper*> looper;
	// The loop's thread; B_ERROR until the loop has been started.
	std::atomic<thread_id> thread;

	// Touched only with the looper locked.
	std::vector<BHandler*> handlers;
	BMessage* currentMessage = NULL;
	bool currentDetached = false;

private:
	struct Entry {
		BMessage* message;
		int32 handlerToken;
		bool quitRequest; // counted in fPendingQuitRequests until answered
	};
	enum WaitResult { kGotMessage, kIdleDue, kQuit };
	WaitResult NextMessage(bool idlePending, Entry* entry);
	void Dispatch(BLooper* looper, const Entry& entry);
	void LoopEnded();
	void QuitRequestAnswered();
	bool EndingLocked() const; // with fQueueMutex held

	std::mutex fLockMutex;
	std::condition_variable fLockFreed;
	// Written with fLockMutex held; read without it by IsHeldByCaller, which asks
	// only whether the caller is the owner: that answer changes only by the
	// caller's own locking and unlocking, or when the looper is deleted.
	std::atomic<thread_id> fOwner {0};
	int32 fCount = 0;
	bool fGone = false;

	std::mutex fQueueMutex;
	std::condition_variable fQueueChanged;
	std::deque<Entry> fQueue;
	bool fAccepting = true;
	bool fQuitting = false;
	bool fLoopEnded = false;
	int32 fPendingQuitRequests = 0;
	bigtime_t fIdleTimeout = B_INFINITE_TIMEOUT;
};

#endif
