// Why a desktop's display cannot be reached, in the system's words: SDL says only
// that its video driver is not available, so when it fails the display's own
// socket is tried. An X display on this machine (":N", "unix:N", with or without a
// screen number) listens on /tmp/.X11-unix/XN, abstract or in the file system; a
// Wayland display on $XDG_RUNTIME_DIR/NAME, or on NAME when that is absolute.
#ifndef KIT_DISPLAY_SOCKET_H
#define KIT_DISPLAY_SOCKET_H

#include <string>

// "PATH: REASON" (the errno text) for the first of the displays named whose
// socket cannot be connected to; empty when each can be, or when a display lies
// on another machine, which only its server can speak for.
std::string DisplaySocketFailure(const char* x11, const char* wayland);

#endif
