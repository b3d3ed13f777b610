// The display without a screen: windows exist only as their framebuffers, which
// tests read and save. Of the display's calls about windows it notes only the
// cursor each window asks for, so that tests can read it; it never produces input.
#ifndef KIT_HEADLESS_DISPLAY_H
#define KIT_HEADLESS_DISPLAY_H

#include "Display.h"

#include <map>
#include <mutex>

class HeadlessDisplay : public Display {
public:
	virtual bool IsHeadless() const;

	virtual void SetCursor(int32 window, int32 cursor);
	virtual int32 Cursor(int32 window) const;
	virtual void WindowClosed(int32 window);

	virtual void Pump(bigtime_t timeout);

private:
	// Windows set their cursors from their own threads, tests read them from
	// theirs.
	mutable std::mutex fLock;
	std::map<int32, int32> fCursors;
};

#endif
