// The desktop's clipboard through SDL. SDL answers the clipboard in the thread
// that pumps its events (on X11 another program's request for the text, and the
// answer to a read, arrive as events), so only that thread calls SDL's clipboard:
// the calls of other threads become requests the pump carries out. A new text is
// handed over at the next pump and is what every read gives until then; a read
// from another thread waits for the pump, at most kReadTimeout, and fails when the
// pump does not come (the application's loop has ended, or is busy that long).
#ifndef KIT_SDL_CLIPBOARD_H
#define KIT_SDL_CLIPBOARD_H

#include <OS.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class SDLClipboard {
public:
	// Made in the thread that pumps; `wake` makes the pump run soon.
	explicit SDLClipboard(const std::function<void()>& wake);

	// Any thread.
	void SetText(const std::string& text);
	bool Text(std::string* text);

	// The pump, in its own thread: hands over a new text and answers the reads
	// waiting.
	void CarryOut();

	// A read waits this long for the pump, which runs every few milliseconds
	// while the application's loop runs; a desktop program that asks another for
	// its text waits about as long.
	static constexpr bigtime_t kReadTimeout = 500000;

private:
	// The pump's side: SDL's calls.
	void HandOver();
	bool ReadFromSDL(std::string* text);

	const std::function<void()> fWake;
	const std::thread::id fPumpThread;

	std::mutex fLock;
	std::condition_variable fReadDone;
	// A text set and not yet handed to SDL.
	bool fTextPending;
	std::string fPendingText;
	// Reads asked for and answered, counted, and the last answer.
	uint64 fReadsAsked;
	uint64 fReadsAnswered;
	bool fAnswerHolds;
	std::string fAnswer;
};

#endif
