// HeadlessDisplay: the framebuffers are all there is, so only the pump is its own:
// it waits as a screen without events would.
#include "HeadlessDisplay.h"

bool
HeadlessDisplay::IsHeadless() const
{
	return true;
}

void
HeadlessDisplay::Pump(bigtime_t timeout)
{
	if (timeout > 0)
		snooze(timeout);
}
