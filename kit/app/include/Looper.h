// A looper runs a message loop in its own thread and guards its handlers with a
// recursive lock. IsLocked() is true only in the thread that holds the lock.
#ifndef _LOOPER_H
#define _LOOPER_H

#include <Handler.h>
#include <OS.h>

#include <memory>

class BMessage;
struct LooperState;

class KIT_EXPORT BLooper : public BHandler {
public:
	BLooper(const char* name = NULL, int32 priority = B_NORMAL_PRIORITY);
	virtual ~BLooper();

	// Starts the looper's thread and returns its id. The looper must be locked by
	// the caller, as after construction; Run unlocks it.
	virtual thread_id Run();
	// Called with the looper locked. From the looper's own thread it ends the loop
	// and deletes the looper; from another thread it asks the loop to do that and
	// waits until it has. Messages still queued are dropped.
	virtual void Quit();
	virtual bool QuitRequested();

	// Posting fails with B_BAD_PORT_ID once the looper has quit.
	status_t PostMessage(uint32 what);
	status_t PostMessage(BMessage* message, BHandler* handler = NULL,
		BHandler* replyTo = NULL);

	virtual void DispatchMessage(BMessage* message, BHandler* handler);
	virtual void MessageReceived(BMessage* message);
	BMessage* CurrentMessage() const;
	BMessage* DetachCurrentMessage();
	// True while messages wait in the queue (not counting the one in dispatch).
	bool IsMessageWaiting() const;
	// Whether a message that `accepts` takes waits in the queue, oldest first; the
	// messages stay queued. For long work in the looper's own thread that stops
	// when the user asks it to (a key typed meanwhile). `accepts` runs with the
	// queue held: it may read the message, nothing else of the kit.
	bool IsMessageWaiting(bool (*accepts)(const BMessage* message, void* data),
		void* data) const;

	void AddHandler(BHandler* handler);
	bool RemoveHandler(BHandler* handler);
	int32 CountHandlers() const;

	bool Lock();
	void Unlock(); // reported through _debuggerAssert when the caller holds no lock
	status_t LockWithTimeout(bigtime_t timeout);
	bool IsLocked() const;
	thread_id LockingThread() const;
	int32 CountLocks() const;

	thread_id Thread() const;

	// Looks up a live looper by its token (BHandler::Token); locks it when found.
	// Safe against the looper being deleted meanwhile. Used by BMessenger.
	static status_t LockLooperByToken(int32 token, bigtime_t timeout, BLooper** looper);
	static status_t PostToToken(int32 token, const BMessage& message, int32 handlerToken);

protected:
	// Hooks for subclasses (the window): called in the looper's thread.
	virtual void MessageLoopIdle(); // after the queue has run empty
	// Waits at most this long for a message before calling MessageLoopIdle again;
	// B_INFINITE_TIMEOUT (the default) waits for the next message.
	void SetIdleTimeout(bigtime_t timeout);

private:
	friend struct LooperState;
	friend class BApplication;

	// The application's loop runs in the thread that calls its Run: Begin makes the
	// calling thread the looper's thread (false when the loop was already started),
	// LoopInCallingThread unlocks once and runs the loop until it ends, without
	// deleting the looper.
	bool BeginLoopInCallingThread();
	void LoopInCallingThread();
	// Ends the loop: after the current message when called in the looper's thread;
	// from another thread it gives up that thread's locks and waits until the loop
	// has ended.
	void EndLoop();

	BLooper(const BLooper&);
	BLooper& operator=(const BLooper&);

	std::shared_ptr<LooperState> fState;
};

#endif
