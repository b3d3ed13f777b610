// A view that a press watcher asks, at every tick, whether the press it follows is
// still the view's current one. A watcher whose press has ended (released, replaced
// by a newer press, dropped) stops at its next tick instead of living on.
#ifndef MOUSE_WATCHER_CLIENT_H
#define MOUSE_WATCHER_CLIENT_H

#include <SupportDefs.h>

class KIT_EXPORT MouseWatcherClient {
public:
	virtual ~MouseWatcherClient() { }

	// Asked in the watcher's thread with the view's window locked.
	virtual bool IsCurrentPress(int32 serial) const = 0;
};

#endif
