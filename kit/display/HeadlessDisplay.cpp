// HeadlessDisplay: the framebuffers are all there is, so every call is empty but
// the pump, which waits as a screen without events would.
#include "HeadlessDisplay.h"

bool
HeadlessDisplay::IsHeadless() const
{
	return true;
}

void HeadlessDisplay::WindowShown(int32, const char*, int32, int32, BPoint, bool) {}
void HeadlessDisplay::WindowHidden(int32) {}
void HeadlessDisplay::WindowResized(int32, int32, int32) {}
void HeadlessDisplay::WindowTitleChanged(int32, const char*) {}
void HeadlessDisplay::WindowClosed(int32) {}
void HeadlessDisplay::Present(int32, const uint32*, int32, int32, BRect) {}

void
HeadlessDisplay::Pump(bigtime_t timeout)
{
	if (timeout > 0)
		snooze(timeout);
}
