// The display without a screen: windows exist only as their framebuffers, which
// tests read and save. It takes note of nothing and never produces input.
#ifndef KIT_HEADLESS_DISPLAY_H
#define KIT_HEADLESS_DISPLAY_H

#include "Display.h"

class HeadlessDisplay : public Display {
public:
	virtual bool IsHeadless() const;

	virtual void WindowShown(int32 window, const char* title, int32 width,
		int32 height, BPoint where, bool resizable);
	virtual void WindowHidden(int32 window);
	virtual void WindowResized(int32 window, int32 width, int32 height);
	virtual void WindowTitleChanged(int32 window, const char* title);
	virtual void WindowClosed(int32 window);
	virtual void Present(int32 window, const uint32* pixels, int32 width,
		int32 height, BRect dirty);

	virtual void Pump(bigtime_t timeout);
};

#endif
