// A messenger addresses a handler in a looper. It stays safe to use after its target
// is gone: the calls then fail with an error code.
#ifndef _MESSENGER_H
#define _MESSENGER_H

#include <OS.h>
#include <SupportDefs.h>

class BHandler;
class BLooper;
class BMessage;

class KIT_EXPORT BMessenger {
public:
	BMessenger();
	// The looper defaults to the handler's; result gets B_BAD_HANDLER when the
	// handler belongs to no looper, B_MISMATCHED_VALUES when it is not the looper's.
	BMessenger(const BHandler* handler, const BLooper* looper = NULL,
		status_t* result = NULL);
	BMessenger(const BMessenger& other) = default;
	~BMessenger() = default;

	BMessenger& operator=(const BMessenger& other) = default;
	bool operator==(const BMessenger& other) const;

	bool IsValid() const;

	// B_BAD_PORT_ID (or B_BAD_VALUE for an empty messenger) once the looper is gone.
	status_t LockTarget() const;
	status_t LockTargetWithTimeout(bigtime_t timeout) const;
	// The handler, or NULL when it was removed or deleted; *looper gets the looper
	// (NULL when gone).
	BHandler* Target(BLooper** looper) const;

	status_t SendMessage(uint32 what, BHandler* replyTo = NULL) const;
	status_t SendMessage(BMessage* message, BHandler* replyTo = NULL,
		bigtime_t timeout = B_INFINITE_TIMEOUT) const;

private:
	int32 fLooperToken;
	int32 fHandlerToken; // -1: the looper's preferred handler (the looper itself)
};

#endif
