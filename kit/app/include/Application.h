// The application: a looper whose loop runs in the thread that calls Run, which also
// pumps the display's events.
#ifndef _APPLICATION_H
#define _APPLICATION_H

#include <Looper.h>
#include <Messenger.h>

class BWindow;

class KIT_EXPORT BApplication : public BLooper {
public:
	BApplication(const char* signature);
	virtual ~BApplication();

	// Runs the message loop in the calling thread until the application quits.
	virtual thread_id Run();
	virtual void Quit();
	// Default: asks every window to quit (QuitRequested, then Quit) and agrees when
	// all of them did.
	virtual bool QuitRequested();
	virtual void ReadyToRun();
	virtual void MessageReceived(BMessage* message);

	virtual void DispatchMessage(BMessage* message, BHandler* handler);

	const char* Signature() const;
	// The windows are found among the live loopers, each checked with its lock
	// held, so these wait for a window that is busy.
	int32 CountWindows() const;
	BWindow* WindowAt(int32 index) const;

protected:
	virtual void MessageLoopIdle();

private:
	void PumpDisplay();

	char* fSignature;
	bigtime_t fLastPump;
};

KIT_EXPORT extern BApplication* be_app;
KIT_EXPORT extern BMessenger be_app_messenger;

#endif
