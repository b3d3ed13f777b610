// Test seams of the kit, kept small: the project's tests read pixels, inject input,
// wait for idle windows, watch invalidations and choose font metrics with them.
#ifndef _KIT_TESTING_H
#define _KIT_TESTING_H

#include <Font.h>
#include <GraphicsDefs.h>
#include <Messenger.h>
#include <OS.h>
#include <Rect.h>
#include <Window.h>

#include <functional>
#include <stddef.h>
#include <vector>

class BView;
class BWindow;

namespace kit_testing {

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

// Sets the window's pointer (window coordinates), buttons and modifiers as a user
// would, posting the same messages a real display would: a press, moves, a release.
void InjectMouse(BWindow* window, BPoint where, uint32 buttons);
void SetModifiers(uint32 modifiers);
// Posts a key press (and release) of the UTF-8 bytes to the window; `key` is the
// "key" code the press carries (B_F10_KEY, say).
void InjectKey(BWindow* window, const char* bytes, uint32 modifiers = 0,
	int32 key = 0);
// Turns the mouse wheel over the window's pointer as the display reports it, by
// notches sideways (deltaX) and down (deltaY), with the modifiers set now.
void InjectWheel(BWindow* window, float deltaX, float deltaY);

// The cursor (a BCursorID) the display in use shows for the window; 0 when the
// window has set none yet.
int32 CurrentCursor(BWindow* window);

// Waits until the window's queue is empty and no update is pending.
bool WaitForIdle(BWindow* window, bigtime_t timeout = 5000000);

// Sees every Invalidate (the view and the rectangle in its coordinates). NULL
// removes the observer.
typedef std::function<void(BView* view, BRect rect)> InvalidateObserver;
void SetInvalidateObserver(InvalidateObserver observer);

// Installs, as be_plain_font, a font with fixed metrics: every character (UTF-8
// character, not byte) advances by `advance`; glyphs draw as solid blocks, `advance`
// wide, covering the ceil(ascent) rows above the baseline's row and ceil(descent)
// rows from it down; spaces draw nothing. Views copy the plain font when they are
// made: install it before making them. Restore the real font with RestorePlainFont.
void InstallFixedPlainFont(float ascent, float descent, float leading, float advance);
void RestorePlainFont();

// The memory that the advance cache of the font's engine holds now, and the most
// it may ever hold; both 0 when the font's engine keeps no such cache.
size_t FontAdvanceCacheBytes(const BFont& font);
size_t FontAdvanceCacheLimit(const BFont& font);
// The glyph pictures the font's engine keeps now, and the most it keeps; both 0
// when the engine keeps none.
size_t FontGlyphCacheCount(const BFont& font);
size_t FontGlyphCacheLimit(const BFont& font);

// Makes the next `count` calls of spawn_thread fail with the code.
void FailSpawnThread(int32 count, status_t code);

}	// namespace kit_testing

#endif
