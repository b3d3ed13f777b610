// The kit's tools for programs that show what they drew: a window's framebuffer
// read whole or a pixel at a time, saved as a PNG file, the shown windows of a type
// and a wait for a window to be idle. The demonstration, the examples and the
// benchmark take their screenshots with them; the test seams pass them on.
#include <KitTools.h>

#include <Message.h>
#include <SafeFileWriter.h>
#include <Window.h>

#include "HandlerRegistry.h"
#include "Painter.h"
#include "WindowState.h"

#include <png.h>
#include <stdio.h>

#include <chrono>
#include <memory>
#include <mutex>

namespace kit_tools {

namespace {

// Longer than any test may run; keeps an infinite timeout from overflowing the
// clock's arithmetic.
const bigtime_t kLongestWait = 24LL * 3600 * 1000000;

// The saved picture's pixels are red, green, blue and alpha, a byte each.
const int kPNGBytesPerPixel = 4;

// The window's lock, held for a scope; false when it cannot be had.
class WindowLocker {
public:
	explicit WindowLocker(BWindow* window)
		: fWindow(window),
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

} // namespace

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
	return idle->changed.wait_for(lock, std::chrono::microseconds(wait), [&] {
		return idle->idleProbe >= probe || idle->gone;
	}) && !idle->gone;
}

} // namespace kit_tools
