// The kit's test seams: reading and saving framebuffers, injecting input through
// the same path a display uses, waiting for idle windows, watching invalidations
// and installing a font with fixed metrics.
#include <KitTesting.h>

#include <Font.h>
#include <Message.h>
#include <SafeFileWriter.h>
#include <Window.h>

#include "Display.h"
#include "HandlerRegistry.h"
#include "FixedFontEngine.h"
#include "FontEngine.h"
#include "InputState.h"
#include "Painter.h"
#include "ViewState.h"
#include "WindowEvents.h"
#include "WindowState.h"

#include <png.h>
#include <stdio.h>

#include <chrono>
#include <memory>
#include <mutex>

namespace kit_testing {

namespace {

// Longer than any test may run; keeps an infinite timeout from overflowing the
// clock's arithmetic.
const bigtime_t kLongestWait = 24LL * 3600 * 1000000;

// The saved picture's pixels are red, green, blue and alpha, a byte each.
const int kPNGBytesPerPixel = 4;

std::mutex sFontLock;
std::shared_ptr<FontEngine> sSavedPlainEngine;	// the real plain font while replaced

// The window's lock, held for a scope; false when it cannot be had.
class WindowLocker {
public:
	explicit WindowLocker(BWindow* window)
		:
		fWindow(window),
		fLocked(window != NULL && window->Lock())
	{
	}
	~WindowLocker()
	{
		if (fLocked)
			fWindow->Unlock();
	}
	bool IsLocked() const { return fLocked; }

private:
	BWindow* fWindow;
	bool fLocked;
};

}	// namespace

rgb_color
PixelAt(BWindow* window, int32 x, int32 y)
{
	WindowLocker locker(window);
	if (!locker.IsLocked())
		return make_color(0, 0, 0, 0);
	WindowState* state = window->State();
	if (x < 0 || y < 0 || x >= state->width || y >= state->height)
		return make_color(0, 0, 0, 0);
	return Painter::Unpack(state->pixels[(size_t)y * state->width + x]);
}

std::vector<uint32>
Framebuffer(BWindow* window, int32* width, int32* height)
{
	WindowLocker locker(window);
	if (!locker.IsLocked()) {
		if (width != NULL)
			*width = 0;
		if (height != NULL)
			*height = 0;
		return std::vector<uint32>();
	}
	WindowState* state = window->State();
	if (width != NULL)
		*width = state->width;
	if (height != NULL)
		*height = state->height;
	return state->pixels;
}

std::vector<BMessenger>
ShownWindows(window_type type)
{
	std::vector<BMessenger> windows;
	for (int32 token : kit_app::LooperTokens()) {
		BLooper* looper = NULL;
		if (BLooper::LockLooperByToken(token, B_INFINITE_TIMEOUT, &looper) != B_OK)
			continue;
		// A looper is deleted only with its lock held: under it the window is safe
		// to look at.
		BWindow* window = dynamic_cast<BWindow*>(looper);
		if (window != NULL && window->Type() == type && !window->IsHidden())
			windows.push_back(BMessenger(window));
		looper->Unlock();
	}
	return windows;
}

status_t
SavePNG(BWindow* window, const char* path)
{
	int32 width, height;
	std::vector<uint32> pixels = Framebuffer(window, &width, &height);
	return SavePNG(pixels, width, height, path);
}

status_t
SavePNG(const std::vector<uint32>& pixels, int32 width, int32 height, const char* path)
{
	if (path == NULL || width <= 0 || height <= 0
		|| pixels.size() < (size_t)width * height) {
		return B_BAD_VALUE;
	}
	// The picture goes through a temporary file renamed into place, so that a
	// planted link is never followed and a reader never sees half a picture.
	SafeFileWriter writer(path);
	if (writer.InitCheck() != B_OK)
		return writer.InitCheck();
	FILE* file = writer.File();
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
	png_infop info = png != NULL ? png_create_info_struct(png) : NULL;
	if (info == NULL) {
		png_destroy_write_struct(&png, NULL);
		return B_NO_MEMORY;
	}
	std::vector<png_byte> row((size_t)width * kPNGBytesPerPixel);
	// libpng reports its errors by jumping back here.
	if (setjmp(png_jmpbuf(png)) != 0) {
		png_destroy_write_struct(&png, &info);
		return B_IO_ERROR;
	}
	png_init_io(png, file);
	png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA,
		PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
	png_write_info(png, info);
	for (int32 y = 0; y < height; y++) {
		for (int32 x = 0; x < width; x++) {
			uint32 pixel = pixels[(size_t)y * width + x];
			row[x * kPNGBytesPerPixel] = (pixel >> 16) & 0xff;
			row[x * kPNGBytesPerPixel + 1] = (pixel >> 8) & 0xff;
			row[x * kPNGBytesPerPixel + 2] = pixel & 0xff;
			row[x * kPNGBytesPerPixel + 3] = (pixel >> 24) & 0xff;
		}
		png_write_row(png, row.data());
	}
	png_write_end(png, NULL);
	png_destroy_write_struct(&png, &info);
	return writer.Commit();
}

void
InjectMouse(BWindow* window, BPoint where, uint32 buttons)
{
	if (window != NULL)
		InputState::MouseChanged(window->Token(), where, buttons);
}

void
SetModifiers(uint32 modifiers)
{
	InputState::ModifiersChanged(modifiers);
}

void
InjectKey(BWindow* window, const char* bytes, uint32 modifiers, int32 key)
{
	if (window != NULL)
		InputState::KeyPressed(window->Token(), bytes, key, modifiers);
}

int32
CurrentCursor(BWindow* window)
{
	return Display::Get()->Cursor(window->Token());
}

void
InjectWheel(BWindow* window, float deltaX, float deltaY)
{
	if (window != NULL)
		WindowEvents::Get()->WheelTurned(window->Token(), deltaX, deltaY);
}

bool
WaitForIdle(BWindow* window, bigtime_t timeout)
{
	if (window == NULL)
		return false;
	// A caller holding the lock would keep the window from running.
	bool callerLocked = window->IsLocked();
	std::shared_ptr<IdleSignal> idle;
	{
		WindowLocker locker(window);
		if (!locker.IsLocked())
			return false;
		// A window without its thread has no queue to run: its update is done
		// here.
		if (window->Thread() < 0 || callerLocked) {
			window->UpdateIfNeeded();
			return window->Thread() < 0;
		}
		idle = window->State()->idle;
	}

	int64 probe;
	{
		std::lock_guard<std::mutex> lock(idle->lock);
		probe = ++idle->probesPosted;
	}
	BMessage message(kMsgIdleProbe);
	message.AddInt64("probe", probe);
	if (window->PostMessage(&message) != B_OK)
		return false;

	std::unique_lock<std::mutex> lock(idle->lock);
	bigtime_t wait = timeout < kLongestWait ? timeout : kLongestWait;
	return idle->changed.wait_for(lock, std::chrono::microseconds(wait),
		[&] { return idle->idleProbe >= probe || idle->gone; }) && !idle->gone;
}

void
SetInvalidateObserver(InvalidateObserver observer)
{
	ViewState::SetInvalidateObserver(observer);
}

void
InstallFixedPlainFont(float ascent, float descent, float leading, float advance)
{
	std::lock_guard<std::mutex> lock(sFontLock);
	BFont* plain = const_cast<BFont*>(be_plain_font);
	if (sSavedPlainEngine == NULL)
		sSavedPlainEngine = plain->Engine();
	plain->SetEngine(std::make_shared<FixedFontEngine>(ascent, descent, leading, advance));
}

void
RestorePlainFont()
{
	std::lock_guard<std::mutex> lock(sFontLock);
	if (sSavedPlainEngine == NULL)
		return;
	const_cast<BFont*>(be_plain_font)->SetEngine(sSavedPlainEngine);
	sSavedPlainEngine = NULL;
}

size_t
FontAdvanceCacheBytes(const BFont& font)
{
	std::shared_ptr<FontEngine> engine = font.Engine();
	return engine != NULL ? engine->AdvanceCacheBytes() : 0;
}

size_t
FontAdvanceCacheLimit(const BFont& font)
{
	std::shared_ptr<FontEngine> engine = font.Engine();
	return engine != NULL ? engine->AdvanceCacheLimit() : 0;
}

size_t
FontGlyphCacheCount(const BFont& font)
{
	std::shared_ptr<FontEngine> engine = font.Engine();
	return engine != NULL ? engine->GlyphCacheCount() : 0;
}

size_t
FontGlyphCacheLimit(const BFont& font)
{
	std::shared_ptr<FontEngine> engine = font.Engine();
	return engine != NULL ? engine->GlyphCacheLimit() : 0;
}

}	// namespace kit_testing
