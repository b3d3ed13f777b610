// The display without a screen: windows exist only as their framebuffers, which
// tests read and save. It takes note of nothing and never produces input.
#ifndef KIT_HEADLESS_DISPLAY_H
#define KIT_HEADLESS_DISPLAY_H

#include "Display.h"

class HeadlessDisplay : public Display {
public:
	virtual bool IsHeadless() const;

	virtual void WindowShown(BWindow* window, const char* title, int32 width,
		int32 height);
	virtual void WindowHidden(BWindow* window);
	virtual void WindowResized(BWindow* window, int32 width, int32 height);
	virtual void WindowTitleChanged(BWindow* window, const char* title);
	virtual void WindowClosed(BWindow* window);
	virtual void Present(BWindow* window, const uint32* pixels, int32 width,
		int32 height, BRect dirty);

	virtual void Pump(bigtime_t timeout);
};

#endif
