// The display without a screen: windows exist only as their framebuffers, which
// tests read and save. It takes note of nothing (the display's calls about
// windows keep their empty defaults) and never produces input.
#ifndef KIT_HEADLESS_DISPLAY_H
#define KIT_HEADLESS_DISPLAY_H

#include "Display.h"

class HeadlessDisplay : public Display {
public:
	virtual bool IsHeadless() const;

	virtual void Pump(bigtime_t timeout);
};

#endif
