// BMessenger: a looper and handler addressed by their tokens, resolved anew on
// every call, so a messenger (and every copy of it) outlives its target safely.
#include <Messenger.h>

#include <Handler.h>
#include <Looper.h>
#include <Message.h>

#include "HandlerRegistry.h"
#include "LooperState.h"

using kit_app::HandlerRegistry;
using kit_app::kPreferredHandlerToken;
using kit_app::Registry;

// The looper token of a messenger that addresses nothing.
static const int32 kNoLooperToken = -1;

BMessenger::BMessenger()
	: fLooperToken(kNoLooperToken),
	  fHandlerToken(kPreferredHandlerToken)
{
}

BMessenger::BMessenger(const BHandler* handler, const BLooper* looper, status_t* result)
	: fLooperToken(kNoLooperToken),
	  fHandlerToken(kPreferredHandlerToken)
{
	status_t status = B_OK;
	if (handler == NULL) {
		if (looper != NULL)
			fLooperToken = looper->Token();
		else
			status = B_BAD_VALUE;
	} else {
		HandlerRegistry& registry = Registry();
		std::lock_guard<std::mutex> guard(registry.lock);
		BLooper* owner = handler->Looper();
		if (owner == NULL)
			status = B_BAD_HANDLER;
		else if (looper != NULL && looper != owner)
			status = B_MISMATCHED_VALUES;
		else {
			fLooperToken = owner->Token();
			if (handler != owner)
				fHandlerToken = handler->Token();
		}
	}
	if (result != NULL)
		*result = status;
}

bool
BMessenger::operator==(const BMessenger& other) const
{
	return fLooperToken == other.fLooperToken && fHandlerToken == other.fHandlerToken;
}

bool
BMessenger::IsValid() const
{
	return fLooperToken != kNoLooperToken && kit_app::LooperStateFor(fLooperToken);
}

status_t
BMessenger::LockTarget() const
{
	return LockTargetWithTimeout(B_INFINITE_TIMEOUT);
}

status_t
BMessenger::LockTargetWithTimeout(bigtime_t timeout) const
{
	if (fLooperToken == kNoLooperToken)
		return B_BAD_VALUE;
	BLooper* looper;
	return BLooper::LockLooperByToken(fLooperToken, timeout, &looper);
}

BHandler*
BMessenger::Target(BLooper** looper) const
{
	BLooper* owner = NULL;
	BHandler* handler = NULL;
	{
		HandlerRegistry& registry = Registry();
		std::lock_guard<std::mutex> guard(registry.lock);
		auto state = registry.loopers.find(fLooperToken);
		if (state != registry.loopers.end())
			owner = state->second->looper.load();
		if (owner != NULL && fHandlerToken == kPreferredHandlerToken)
			handler = owner;
		else if (owner != NULL) {
			auto found = registry.handlers.find(fHandlerToken);
			if (found != registry.handlers.end() && found->second->Looper() == owner)
				handler = found->second;
		}
	}
	if (looper != NULL)
		*looper = owner;
	return handler;
}

status_t
BMessenger::SendMessage(uint32 what, BHandler* replyTo) const
{
	BMessage message(what);
	return SendMessage(&message, replyTo);
}

status_t
BMessenger::SendMessage(BMessage* message, BHandler* replyTo, bigtime_t timeout) const
{
	// Posting only appends to the target's queue and never waits for room, so the
	// timeout has nothing to bound; nothing in this kit sends replies.
	(void)replyTo;
	(void)timeout;
	if (message == NULL)
		return B_BAD_VALUE;
	if (fLooperToken == kNoLooperToken)
		return B_BAD_PORT_ID;
	return BLooper::PostToToken(fLooperToken, *message, fHandlerToken);
}
