// HeadlessDisplay: the framebuffers are all there is, so only the pump and the
// note of the cursors are its own: it waits as a screen without events would.
#include "HeadlessDisplay.h"

bool
HeadlessDisplay::IsHeadless() const
{
	return true;
}

void
HeadlessDisplay::SetCursor(int32 window, int32 cursor)
{
	std::lock_guard<std::mutex> lock(fLock);
	fCursors[window] = cursor;
}

int32
HeadlessDisplay::Cursor(int32 window) const
{
	std::lock_guard<std::mutex> lock(fLock);
	std::map<int32, int32>::const_iterator found = fCursors.find(window);
	return found != fCursors.end() ? found->second : 0;
}

void
HeadlessDisplay::WindowClosed(int32 window)
{
	std::lock_guard<std::mutex> lock(fLock);
	fCursors.erase(window);
}

void
HeadlessDisplay::Pump(bigtime_t timeout)
{
	if (timeout > 0)
		snooze(timeout);
}
