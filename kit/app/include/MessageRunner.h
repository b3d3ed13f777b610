// Sends a message to a target again and again at a fixed interval, from a thread of
// its own, until the count is used up or the runner is deleted. The caret of a text
// field blinks by one; a list times its drags by one.
#ifndef _MESSAGE_RUNNER_H
#define _MESSAGE_RUNNER_H

#include <Message.h>
#include <Messenger.h>
#include <OS.h>

#include <memory>

class KIT_EXPORT BMessageRunner {
public:
	// A count of -1 sends until the runner is deleted. Each copy of the message
	// carries "when" (int64, system_time()) of its sending. InitCheck tells whether
	// the thread could start.
	BMessageRunner(BMessenger target, const BMessage* message, bigtime_t interval,
		int32 count = -1);
	// Stops at once: no message is sent after the destructor returns.
	~BMessageRunner();

	status_t InitCheck() const { return fStatus; }

private:
	struct Shared;

	BMessageRunner(const BMessageRunner&);
	BMessageRunner& operator=(const BMessageRunner&);

	static int32 Run(void* data);

	std::shared_ptr<Shared> fShared;
	thread_id fThread;
	status_t fStatus;
};

#endif
