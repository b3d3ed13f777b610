// SDLClipboard: requests under fLock from any thread, SDL's calls in the pump's
// thread only, outside the lock, so that a thread setting a text never waits for
// SDL.
#include "SDLClipboard.h"

#include <SDL.h>

#include <chrono>

SDLClipboard::SDLClipboard(const std::function<void()>& wake)
	: fWake(wake),
	  fPumpThread(std::this_thread::get_id()),
	  fTextPending(false),
	  fReadsAsked(0),
	  fReadsAnswered(0),
	  fAnswerHolds(false)
{
}

void
SDLClipboard::SetText(const std::string& text)
{
	{
		std::lock_guard<std::mutex> lock(fLock);
		fPendingText = text;
		fTextPending = true;
	}
	if (std::this_thread::get_id() == fPumpThread)
		HandOver();
	else
		fWake();
}

bool
SDLClipboard::Text(std::string* text)
{
	if (std::this_thread::get_id() == fPumpThread) {
		HandOver();
		return ReadFromSDL(text);
	}

	std::unique_lock<std::mutex> lock(fLock);
	// The text this program set is the clipboard's, handed over or not.
	if (fTextPending) {
		*text = fPendingText;
		return true;
	}
	const uint64 ticket = ++fReadsAsked;
	lock.unlock();
	fWake();
	lock.lock();
	const bool answered =
		fReadDone.wait_for(lock, std::chrono::microseconds(kReadTimeout),
			[this, ticket] { return fReadsAnswered >= ticket; });
	if (!answered || !fAnswerHolds)
		return false;
	*text = fAnswer;
	return true;
}

void
SDLClipboard::CarryOut()
{
	HandOver();
	uint64 asked;
	{
		std::lock_guard<std::mutex> lock(fLock);
		asked = fReadsAsked;
		if (asked == fReadsAnswered)
			return;
	}
	std::string answer;
	bool holds = ReadFromSDL(&answer);
	{
		std::lock_guard<std::mutex> lock(fLock);
		fAnswer.swap(answer);
		fAnswerHolds = holds;
		fReadsAnswered = asked;
	}
	fReadDone.notify_all();
}

void
SDLClipboard::HandOver()
{
	std::string text;
	{
		std::lock_guard<std::mutex> lock(fLock);
		if (!fTextPending)
			return;
		text.swap(fPendingText);
		fTextPending = false;
	}
	SDL_SetClipboardText(text.c_str());
}

bool
SDLClipboard::ReadFromSDL(std::string* text)
{
	if (!SDL_HasClipboardText())
		return false;
	char* held = SDL_GetClipboardText();
	if (held == NULL)
		return false;
	*text = held;
	SDL_free(held);
	return true;
}
