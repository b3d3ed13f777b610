// The keyboard's quit: Ctrl+Q and command+Q (Q with the control or the command
// key, shift or not, no option key) ask the application to quit, from any window,
// as desktop programs do; the views never see those keys. With a pop-up menu
// open the shortcut still quits: the application's end closes the menu.
#ifndef KIT_QUIT_SHORTCUT_H
#define KIT_QUIT_SHORTCUT_H

#include <SupportDefs.h>

class BMessage;

namespace QuitShortcut {

// Whether a key press with these modifiers is the shortcut.
bool Is(const char* bytes, uint32 modifiers);
// For a key message a window is about to dispatch: a press of the shortcut sends
// B_QUIT_REQUESTED to the application; true for the press and for its release,
// which go no further.
bool Handle(const BMessage* message);

} // namespace QuitShortcut

#endif
