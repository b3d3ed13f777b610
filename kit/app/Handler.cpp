// BHandler: a named receiver of messages, registered under a process-wide token.
#include <Handler.h>

#include <Looper.h>

#include "HandlerRegistry.h"

#include <stdlib.h>
#include <string.h>

using kit_app::HandlerRegistry;
using kit_app::Registry;

BHandler::BHandler(const char* name)
	: fName(name != NULL ? strdup(name) : NULL),
	  fLooper(NULL)
{
	HandlerRegistry& registry = Registry();
	std::lock_guard<std::mutex> guard(registry.lock);
	fToken = registry.nextToken++;
	registry.handlers[fToken] = this;
}

BHandler::~BHandler()
{
	// A looper clears its own link in its destructor; a handler still in a looper
	// leaves it here.
	if (fLooper != NULL)
		fLooper->RemoveHandler(this);

	HandlerRegistry& registry = Registry();
	{
		std::lock_guard<std::mutex> guard(registry.lock);
		registry.handlers.erase(fToken);
	}
	free(fName);
}

void
BHandler::MessageReceived(BMessage* message)
{
	// Nobody replies in this kit, so a message that no handler understands is
	// simply dropped.
	(void)message;
}

void
BHandler::SetName(const char* name)
{
	free(fName);
	fName = name != NULL ? strdup(name) : NULL;
}

const char*
BHandler::Name() const
{
	return fName;
}

bool
BHandler::LockLooper()
{
	// The looper's token is read under the registry lock: the looper may be deleted
	// right after, and the token then simply finds nothing.
	int32 looperToken;
	{
		HandlerRegistry& registry = Registry();
		std::lock_guard<std::mutex> guard(registry.lock);
		if (fLooper == NULL)
			return false;
		looperToken = fLooper->Token();
	}

	BLooper* locked = NULL;
	if (BLooper::LockLooperByToken(looperToken, B_INFINITE_TIMEOUT, &locked) != B_OK)
		return false;
	// The handler may have changed loopers while the lock was waited for.
	if (fLooper != locked) {
		locked->Unlock();
		return false;
	}
	return true;
}

void
BHandler::UnlockLooper()
{
	if (fLooper != NULL)
		fLooper->Unlock();
}
