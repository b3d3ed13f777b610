// Makes the display that shows windows on the user's screen through SDL2.
#ifndef KIT_SDL_DISPLAY_FACTORY_H
#define KIT_SDL_DISPLAY_FACTORY_H

class Display;

// Called once, in the application's thread, when a screen is reachable. NULL when
// the screen cannot be used after all; the windows then stay headless.
Display* CreateSDLDisplay();

#endif
