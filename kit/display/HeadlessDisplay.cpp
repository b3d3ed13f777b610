// HeadlessDisplay: the framebuffers are all there is, so every call is empty but
// the pump, which waits as a screen without events would.
#include "HeadlessDisplay.h"

bool
HeadlessDisplay::IsHeadless() const
{
	return true;
}

void HeadlessDisplay::WindowShown(BWindow*, const char*, int32, int32) {}
void HeadlessDisplay::WindowHidden(BWindow*) {}
void HeadlessDisplay::WindowResized(BWindow*, int32, int32) {}
void HeadlessDisplay::WindowTitleChanged(BWindow*, const char*) {}
void HeadlessDisplay::WindowClosed(BWindow*) {}
void HeadlessDisplay::Present(BWindow*, const uint32*, int32, int32, BRect) {}

void
HeadlessDisplay::Pump(bigtime_t timeout)
{
	if (timeout > 0)
		snooze(timeout);
}
