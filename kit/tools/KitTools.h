// The kit's tools for a program that shows what it drew (screenshots of the
// demonstration and the examples, the tests' pictures): read a window's framebuffer,
// save pixels as a PNG file, find the shown windows of a type, wait for a window to
// be idle. They are no part of the kit a program needs to run, and no test seam.
#ifndef _KIT_TOOLS_H
#define _KIT_TOOLS_H

#include <GraphicsDefs.h>
#include <Messenger.h>
#include <OS.h>
#include <Window.h>

#include <vector>

class BWindow;

namespace kit_tools {

// Pixels of a window's framebuffer, in window coordinates (0, 0 is the top left of
// the content area). Take the window's lock or wait for idle first.
rgb_color PixelAt(BWindow* window, int32 x, int32 y);
// A copy of the framebuffer, rows top to bottom, 0xAARRGGBB per pixel.
std::vector<uint32> Framebuffer(BWindow* window, int32* width, int32* height);
// Writes the picture as a PNG file through SafeFileWriter: a temporary file renamed
// into place, never through a link.
status_t SavePNG(BWindow* window, const char* path);
status_t SavePNG(const std::vector<uint32>& pixels, int32 width, int32 height,
	const char* path);

// Messengers to the shown windows of the type (the pop-up menus or tool tips of
// the program, say), oldest first. A window is reached through its messenger,
// which stays safe to lock while the window closes.
std::vector<BMessenger> ShownWindows(window_type type);

// Waits until the window's queue is empty and no update is pending.
bool WaitForIdle(BWindow* window, bigtime_t timeout = 5000000);

} // namespace kit_tools

#endif
