// Which loopers are windows, for BApplication: the interface kit registers each
// window as it is made and withdraws it as it goes, so that the application counts,
// asks and hands out its windows without knowing their class (the app layer lies
// below the interface kit and cannot name it).
//
// A window is registered by the token of its looper. The application still locks
// each looper by token before it uses one, as a looper is deleted only with its lock
// held: a registered token whose looper locks is a live window.
#ifndef _KIT_WINDOW_REGISTRY_H
#define _KIT_WINDOW_REGISTRY_H

#include <SupportDefs.h>

#include <vector>

class BWindow;

namespace kit_app {

// Called by BWindow's constructor and destructor.
void RegisterWindow(int32 token, BWindow* window);
void UnregisterWindow(int32 token);

// The registered windows, oldest first.
std::vector<int32> RegisteredWindowTokens();
// The window registered with the token, or NULL.
BWindow* RegisteredWindow(int32 token);

} // namespace kit_app

#endif
