// The clipboard: data the user copies in one place and pastes in another, in this
// program or another on the same desktop. be_clipboard is the desktop's; the text
// it holds is its "text/plain" data (UTF-8, as B_MIME_TYPE data of Data()).
//
// Every use is one locked session: Lock, then read Data() (what the clipboard held
// when locked) or Clear it, add data and Commit, then Unlock. Data() is NULL while
// the clipboard is not locked by the calling thread; Clear and Commit then fail
// with B_NOT_ALLOWED and change nothing. Commit hands the "text/plain" data to the
// desktop (with none, the clipboard is emptied); other data stays in the message
// for this program's own reads until the next Lock reads the desktop's anew.
// Every BClipboard, whatever its name, is the desktop's one clipboard.
#ifndef _CLIPBOARD_H
#define _CLIPBOARD_H

#include <Message.h>
#include <SupportDefs.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

class KIT_EXPORT BClipboard {
public:
	explicit BClipboard(const char* name, bool transient = false);
	virtual ~BClipboard();

	const char* Name() const;

	// Waits for the clipboard; several Locks of one thread nest. Always true.
	bool Lock();
	void Unlock();
	bool IsLocked() const;

	// Empties Data().
	status_t Clear();
	// Hands Data()'s text to the desktop.
	status_t Commit();
	// Forgets what was added since the last Commit: Data() reads the desktop's
	// clipboard again.
	status_t Revert();

	BMessage* Data() const;

private:
	BClipboard(const BClipboard&) = delete;
	BClipboard& operator=(const BClipboard&) = delete;

	bool OwnedByCaller() const;
	// Reads the desktop's text into fData when it is due.
	void Load() const;

	std::string fName;
	mutable std::recursive_mutex fMutex;
	// The thread that holds the lock, read by every thread; the depth of its
	// Locks, its alone.
	std::atomic<std::thread::id> fOwner;
	int32 fDepth;
	// What Data() gives; read from the desktop at its first use in a session.
	mutable BMessage fData;
	mutable bool fLoaded;
};

// The desktop's clipboard, there from the start of the program to its end.
KIT_EXPORT extern BClipboard* be_clipboard;

#endif
