// A handler receives messages in the thread of the looper it belongs to.
#ifndef _HANDLER_H
#define _HANDLER_H

#include <SupportDefs.h>

class BLooper;
class BMessage;

class KIT_EXPORT BHandler {
public:
	BHandler(const char* name = NULL);
	virtual ~BHandler();

	virtual void MessageReceived(BMessage* message);

	BLooper* Looper() const { return fLooper; }
	void SetName(const char* name);
	const char* Name() const;

	// Locks the handler's looper; false when it has none or it is gone.
	bool LockLooper();
	void UnlockLooper();

	// A process-wide token; BMessenger uses it to notice a deleted handler.
	int32 Token() const { return fToken; }

private:
	friend class BLooper;

	BHandler(const BHandler&);
	BHandler& operator=(const BHandler&);

	char* fName;
	BLooper* fLooper;
	int32 fToken;
};

#endif
