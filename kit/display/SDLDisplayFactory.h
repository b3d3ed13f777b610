// Makes the display that shows windows on the user's screen through SDL2.
#ifndef KIT_SDL_DISPLAY_FACTORY_H
#define KIT_SDL_DISPLAY_FACTORY_H

#include <string>

class Display;

// Called once, in the application's thread, when the screen is wanted. NULL when
// it cannot be opened, with `failure` saying why in one line that names the
// display.
Display* CreateSDLDisplay(std::string& failure);

#endif
