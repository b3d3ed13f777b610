// Test seams of the kit, kept small: the project's tests inject input, watch
// invalidations and choose font metrics with them, and read pixels and wait for
// idle windows with the kit's tools (KitTools.h).
#ifndef _KIT_TESTING_H
#define _KIT_TESTING_H

#include <Font.h>
#include <GraphicsDefs.h>
#include <KitTools.h>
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

// The tools that read, save and wait for windows, under the seams' names too.
using kit_tools::Framebuffer;
using kit_tools::PixelAt;
using kit_tools::SavePNG;
using kit_tools::ShownWindows;
using kit_tools::WaitForIdle;

// Sets the window's pointer (window coordinates), buttons and modifiers as a user
// would, posting the same messages a real display would: a press, moves, a release.
void InjectMouse(BWindow* window, BPoint where, uint32 buttons);
void SetModifiers(uint32 modifiers);
// Posts a key press (and release) of the UTF-8 bytes to the window; `key` is the
// "key" code the press carries (B_F10_KEY, say).
void InjectKey(BWindow* window, const char* bytes, uint32 modifiers = 0, int32 key = 0);
// Turns the mouse wheel over the window's pointer as the display reports it, by
// notches sideways (deltaX) and down (deltaY), with the modifiers set now.
void InjectWheel(BWindow* window, float deltaX, float deltaY);
// Reports that the user moved the window's left-top to a point of the screen, as
// the display reports it.
void InjectWindowMove(BWindow* window, BPoint where);

// The cursor (a BCursorID) the display in use shows for the window; 0 when the
// window has set none yet.
int32 CurrentCursor(BWindow* window);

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

// One glyph of a text as the font shapes it for drawing (left to right): the
// face's glyph number, its place right of the text's start and below the
// baseline, the byte offset of its first character, and whether the font's own
// face (not a fallback face) draws it.
struct ShapedGlyphRecord {
	uint32 glyph;
	float x;
	float y;
	int32 cluster;
	bool ownFace;
};
// The text's glyphs, and its width through `width` when that is not NULL.
std::vector<ShapedGlyphRecord> ShapedGlyphs(const BFont& font, const char* text,
	float* width = NULL);
// Blends glyph coverage into pixels as text drawing does: over the pixels themselves
// or, with a background, against it (as B_OP_COPY does). `wide` takes the path of
// sixteen pixels at a time, otherwise the pixel-at-a-time path it must match.
void BlendCoverage(const uint8* coverage, int32 count, rgb_color color,
	const uint32* background, uint32* pixels, bool wide);
// Lays blended pixels over others, a value of 0 leaving the pixel under it, as
// drawing a text again from its kept coverage does: `width` × `height` values over
// pixels rows `pixelStride` apart.
void CopyBlended(const uint32* values, int32 width, int32 height, uint32* pixels,
	int32 pixelStride);
// Holds the blends and copies above to the portable vector code (0), at most AVX2
// (1) or at most AVX-512 (2, the default: the widest the machine has).
void LimitCoverageBlend(int widest);

// Makes the next `count` calls of spawn_thread fail with the code.
void FailSpawnThread(int32 count, status_t code);

} // namespace kit_testing

#endif
