// The SDL display. What is here, in the order of a call's path:
//
//   Open / CreateSDLDisplay   start SDL's video in the application's thread.
//   Window* and Present        called in a window's thread with the window locked:
//                              they only write the window's Record (requests and a
//                              copy of the changed pixels) under fLock, then Wake
//                              the pump with an SDL event.
//   Pump                       the application's thread: carries out the requests
//                              (creates, shows, hides, resizes, retitles and destroys
//                              SDL windows; uploads changed pixels to the window
//                              surface), then reports SDL's events upward through
//                              DisplayEvents, naming each window by its token.
//   SetClipboardText ...       the clipboard, handed to SDLClipboard, whose
//                              requests the pump carries out with the windows'.
//   ButtonFor ... KeyBytesFor  the pure translation of SDL's codes.
//
// The pixels reach the screen through SDL's own window surface, in the screen's
// format, one to one: there is no renderer and no scaling, so what the screen shows
// is exactly the framebuffer.
#include "SDLDisplay.h"

#include "DisplaySocket.h"
#include "SDLDisplayFactory.h"

#include <InputDefs.h>
#include <PixelArea.h>
#include <UTF8Characters.h>

#include <SDL.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The framebuffer's pixel layout: 0xAARRGGBB in native 32-bit words.
const uint32 kFramebufferFormat = SDL_PIXELFORMAT_ARGB8888;

// Until the window first presents, its SDL window shows this (opaque black).
const uint32 kBlankPixel = 0xff000000;

// The pump hands input over in batches; a flood of motion events must not keep it
// from carrying out the windows' requests and returning to the application's loop.
const int kMaxEventsPerPump = 256;

// The platform numbers buttons as bits: primary, secondary and tertiary are fixed,
// the side buttons take the next two bits.
const uint32 kFourthMouseButton = 0x08;
const uint32 kFifthMouseButton = 0x10;

// Without a window manager SDL gives every window it shows the keyboard focus
// itself (nobody else would); a pop-up must not keep it, so the window that had
// the focus gets it back.
void
GiveFocusBack(SDL_Window* focused, SDL_Window* popUp)
{
	if (focused != NULL && focused != popUp)
		SDL_SetWindowInputFocus(focused);
}

// The displays named in the environment, quoted, as a failure names them:
// "\":99\"", "\"wayland-0\"" or "\":99\" or \"wayland-0\"".
std::string
DisplayNames(const char* x11, const char* wayland)
{
	std::string names;
	if (x11 != NULL)
		names = std::string("\"") + x11 + "\"";
	if (wayland != NULL)
		names += std::string(names.empty() ? "" : " or ") + "\"" + wayland + "\"";
	return names;
}

} // namespace

// What the display knows of one window. The window's thread writes the first group
// (with fLock held); only the pump touches the SDL group.
struct SDLDisplay::Record {
	// The window's token; once the window has closed, the pump destroys the SDL
	// window and the record.
	int32 window = 0;
	bool closed = false;

	std::string title;
	bool titleChanged = false;
	bool shown = false;
	bool resizable = true;
	WindowStyle style = kOrdinaryWindow;
	int32 x = 0;
	int32 y = 0;
	bool moveRequested = false;

	// The window's size as the display knows it: as the window last said
	// (WindowShown, WindowResized) or as the user last made it; and whether the
	// SDL window must be set to it.
	int32 width = 0;
	int32 height = 0;
	bool resizeRequested = false;

	// The display's copy of the framebuffer and the part not yet on screen.
	std::vector<uint32> pixels;
	int32 pixelsWidth = 0;
	int32 pixelsHeight = 0;
	PixelArea dirty;

	// The cursor (a BCursorID) the window asks for, and whether SDL must show it.
	int32 cursor = 0;
	bool cursorChanged = false;

	SDL_Window* sdlWindow = NULL;
	uint32 sdlID = 0;
	bool sdlShown = false;
	bool sdlFailed = false; // creating the SDL window failed; not tried again
};

SDLDisplay*
SDLDisplay::Open(std::string& failure)
{
	// Only a desktop's screen will do. SDL would fall back to the console or to
	// windows that no one sees, so unless the user chose a video driver, it may
	// use only those of the desktops named in the environment.
	const char* x11 = getenv("DISPLAY");
	const char* wayland = getenv("WAYLAND_DISPLAY");
	const bool hasX11 = x11 != NULL && x11[0] != '\0';
	const bool hasWayland = wayland != NULL && wayland[0] != '\0';
	if (!hasX11 && !hasWayland) {
		failure = "cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set"
				  " (KIT_DISPLAY=headless runs without a screen)";
		return NULL;
	}
	if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == NULL) {
		SDL_SetHint(SDL_HINT_VIDEODRIVER,
			hasX11 && hasWayland ? "x11,wayland"
				: hasX11		 ? "x11"
								 : "wayland");
	}

	// Without a session bus SDL's helpers would have libdbus launch one: a daemon
	// that outlives the program, started by a fork that can hang in a program with
	// threads. There is nobody to talk to then, so no bus is launched.
	setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);

	// Behave like an ordinary desktop program: signals keep their usual effect,
	// the screen saver keeps working, closing the last window is the
	// application's affair, and the first click into a window counts.
	SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
	SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
	SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
	SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
	// One framebuffer pixel is one screen pixel: no high-DPI scaling, and the
	// window surface is the screen's own image rather than a texture that a
	// renderer might filter.
	SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "1");
	SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

	if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
		// The system's reason when the display's socket tells it; SDL's words
		// otherwise.
		std::string reason =
			DisplaySocketFailure(hasX11 ? x11 : NULL, hasWayland ? wayland : NULL);
		failure = std::string("cannot open the display ")
			+ DisplayNames(hasX11 ? x11 : NULL, hasWayland ? wayland : NULL) + " ("
			+ (reason.empty() ? SDL_GetError() : reason.c_str()) + ")";
		return NULL;
	}
	const uint32 wakeEvent = SDL_RegisterEvents(1);
	if (wakeEvent == uint32(-1)) {
		failure = std::string("cannot open the display ")
			+ DisplayNames(hasX11 ? x11 : NULL, hasWayland ? wayland : NULL)
			+ " (no room for the display's own event)";
		SDL_QuitSubSystem(SDL_INIT_VIDEO);
		return NULL;
	}
	return new SDLDisplay(wakeEvent);
}

Display*
CreateSDLDisplay(std::string& failure)
{
	return SDLDisplay::Open(failure);
}

SDLDisplay::SDLDisplay(uint32 wakeEvent)
	: fWakeEvent(wakeEvent),
	  fWakePending(false),
	  fClipboard([this] { Wake(); }),
	  fButtons(0),
	  fModifiers(0),
	  fLastScancode(0)
{
	ReadScreenFrame();
}

// The usable part of the first screen (without the desktop's panels), else the
// whole of it; the headless screen when SDL can tell neither.
void
SDLDisplay::ReadScreenFrame()
{
	SDL_Rect bounds;
	BRect frame = kHeadlessScreen;
	if (SDL_GetDisplayUsableBounds(0, &bounds) == 0
		|| SDL_GetDisplayBounds(0, &bounds) == 0)
		frame =
			BRect(bounds.x, bounds.y, bounds.x + bounds.w - 1, bounds.y + bounds.h - 1);
	std::lock_guard<std::mutex> guard(fScreenLock);
	fScreenFrame = frame;
}

BRect
SDLDisplay::ScreenFrame() const
{
	std::lock_guard<std::mutex> guard(fScreenLock);
	return fScreenFrame;
}

SDLDisplay::~SDLDisplay()
{
	for (const std::unique_ptr<Record>& record : fRecords) {
		if (record->sdlWindow != NULL)
			SDL_DestroyWindow(record->sdlWindow);
	}
	fRecords.clear();
	for (const std::pair<const int32, SDL_Cursor*>& made : fCursors) {
		if (made.second != NULL)
			SDL_FreeCursor(made.second);
	}
	fCursors.clear();
	SDL_QuitSubSystem(SDL_INIT_VIDEO);
	SDL_Quit();
}

bool
SDLDisplay::IsHeadless() const
{
	return false;
}

SDLDisplay::Record*
SDLDisplay::RecordOf(int32 window) const
{
	for (const std::unique_ptr<Record>& record : fRecords) {
		if (!record->closed && record->window == window)
			return record.get();
	}
	return NULL;
}

SDLDisplay::Record*
SDLDisplay::RecordFor(int32 window)
{
	Record* record = RecordOf(window);
	if (record != NULL)
		return record;
	fRecords.push_back(std::unique_ptr<Record>(new Record));
	record = fRecords.back().get();
	record->window = window;
	return record;
}

SDLDisplay::Record*
SDLDisplay::RecordOfSDLWindow(uint32 sdlWindowID) const
{
	for (const std::unique_ptr<Record>& record : fRecords) {
		if (!record->closed && record->sdlWindow != NULL && record->sdlID == sdlWindowID)
			return record.get();
	}
	return NULL;
}

void
SDLDisplay::Wake()
{
	if (fWakePending.exchange(true))
		return;
	SDL_Event event;
	SDL_zero(event);
	event.type = fWakeEvent;
	if (SDL_PushEvent(&event) != 1)
		fWakePending = false;
}

// #pragma mark - the windows' side

void
SDLDisplay::WindowShown(int32 window, const char* title, int32 width, int32 height,
	BPoint where, bool resizable)
{
	if (width <= 0 || height <= 0)
		return;
	{
		std::lock_guard<std::mutex> lock(fLock);
		Record* record = RecordFor(window);
		if (record->sdlWindow == NULL) {
			// How the SDL window opens is read once, when it is made.
			record->resizable = resizable;
		} else if (record->x != int32(where.x) || record->y != int32(where.y))
			record->moveRequested = true;
		record->x = int32(where.x);
		record->y = int32(where.y);
		record->title = title != NULL ? title : "";
		record->titleChanged = true;
		record->shown = true;
		if (record->width != width || record->height != height) {
			record->width = width;
			record->height = height;
			record->resizeRequested = true;
		}
		if (record->pixels.empty()) {
			record->pixels.assign(size_t(width) * size_t(height), kBlankPixel);
			record->pixelsWidth = width;
			record->pixelsHeight = height;
		}
	}
	Wake();
}

void
SDLDisplay::ChangeRecord(int32 window, const std::function<void(Record*)>& change)
{
	{
		std::lock_guard<std::mutex> lock(fLock);
		Record* record = RecordOf(window);
		if (record == NULL)
			return;
		change(record);
	}
	Wake();
}

void
SDLDisplay::WindowStyleSet(int32 window, WindowStyle style)
{
	std::lock_guard<std::mutex> lock(fLock);
	Record* record = RecordFor(window);
	// Read once, when the SDL window is made.
	if (record->sdlWindow == NULL)
		record->style = style;
}

void
SDLDisplay::WindowMoved(int32 window, BPoint where)
{
	ChangeRecord(window, [where](Record* record) {
		record->x = int32(where.x);
		record->y = int32(where.y);
		record->moveRequested = true;
	});
}

void
SDLDisplay::WindowHidden(int32 window)
{
	ChangeRecord(window, [](Record* record) { record->shown = false; });
}

void
SDLDisplay::WindowResized(int32 window, int32 width, int32 height)
{
	if (width <= 0 || height <= 0)
		return;
	// The window reports only its own resizing, never the user's back.
	ChangeRecord(window, [width, height](Record* record) {
		record->width = width;
		record->height = height;
		record->resizeRequested = true;
	});
}

void
SDLDisplay::WindowTitleChanged(int32 window, const char* title)
{
	const std::string text = title != NULL ? title : "";
	ChangeRecord(window, [&text](Record* record) {
		record->title = text;
		record->titleChanged = true;
	});
}

void
SDLDisplay::SetCursor(int32 window, int32 cursor)
{
	ChangeRecord(window, [cursor](Record* record) {
		record->cursor = cursor;
		record->cursorChanged = true;
	});
}

int32
SDLDisplay::Cursor(int32 window) const
{
	std::lock_guard<std::mutex> lock(fLock);
	Record* record = RecordOf(window);
	return record != NULL ? record->cursor : 0;
}

void
SDLDisplay::ShowCursor(int32 cursor)
{
	SDL_SystemCursor shape = cursor == B_CURSOR_ID_RESIZE_EAST_WEST
		? SDL_SYSTEM_CURSOR_SIZEWE
		: SDL_SYSTEM_CURSOR_ARROW;
	SDL_Cursor*& made = fCursors[shape];
	if (made == NULL)
		made = SDL_CreateSystemCursor(shape);
	if (made != NULL)
		SDL_SetCursor(made);
}

void
SDLDisplay::WindowClosed(int32 window)
{
	// The pump holds fLock whenever it reports about a window, so once the change
	// has the lock the pump is done with the window, and afterwards the record no
	// longer names it.
	ChangeRecord(window, [](Record* record) { record->closed = true; });
}

void
SDLDisplay::Present(int32 window, const uint32* pixels, int32 width, int32 height,
	BRect dirty)
{
	if (pixels == NULL || width <= 0 || height <= 0)
		return;
	{
		std::lock_guard<std::mutex> lock(fLock);
		// Drawn before it was shown, the pixels are kept for the first show.
		Record* record = RecordFor(window);

		PixelArea area;
		if (record->pixelsWidth != width || record->pixelsHeight != height) {
			// A new size: what was kept is of no use, so take all of it.
			record->pixels.assign(size_t(width) * size_t(height), kBlankPixel);
			record->pixelsWidth = width;
			record->pixelsHeight = height;
			area = PixelArea::All(width, height);
		} else
			area = PixelArea::Covering(dirty).ClippedTo(width, height);
		if (area.IsEmpty())
			return;

		const size_t rowLength = size_t(area.right - area.left + 1);
		for (int32 y = area.top; y <= area.bottom; y++) {
			const size_t offset = size_t(y) * size_t(width) + size_t(area.left);
			memcpy(&record->pixels[offset], pixels + offset, rowLength * sizeof(uint32));
		}
		record->dirty = record->dirty.Union(area);
		if (!record->shown)
			return;
	}
	Wake();
}

void
SDLDisplay::SetClipboardText(const std::string& text)
{
	fClipboard.SetText(text);
}

bool
SDLDisplay::ClipboardText(std::string* text)
{
	return fClipboard.Text(text);
}

// #pragma mark - the pump's side

void
SDLDisplay::Pump(bigtime_t timeout)
{
	{
		std::lock_guard<std::mutex> lock(fLock);
		CarryOutRequests();
	}
	fClipboard.CarryOut();

	const int32 kMicrosecondsPerMillisecond = 1000;
	int waitMilliseconds = 0;
	if (timeout > 0) {
		waitMilliseconds = timeout / kMicrosecondsPerMillisecond >= INT_MAX
			? INT_MAX
			: int(timeout / kMicrosecondsPerMillisecond);
	}

	SDL_Event event;
	if (SDL_WaitEventTimeout(&event, waitMilliseconds) == 1) {
		std::lock_guard<std::mutex> lock(fLock);
		HandleEvent(event);
		for (int handled = 1; handled < kMaxEventsPerPump && SDL_PollEvent(&event) == 1;
			 handled++)
			HandleEvent(event);
	}

	{
		std::lock_guard<std::mutex> lock(fLock);
		CarryOutRequests();
	}
	fClipboard.CarryOut();
}

void
SDLDisplay::CarryOutRequests()
{
	for (size_t i = 0; i < fRecords.size();) {
		Record* record = fRecords[i].get();
		if (record->closed) {
			if (record->sdlWindow != NULL)
				SDL_DestroyWindow(record->sdlWindow);
			fRecords.erase(fRecords.begin() + i);
			continue;
		}
		i++;

		if (record->sdlWindow == NULL) {
			if (record->shown && !record->sdlFailed)
				CreateSDLWindow(record);
			continue;
		}

		if (record->titleChanged) {
			SDL_SetWindowTitle(record->sdlWindow, record->title.c_str());
			record->titleChanged = false;
		}
		if (record->cursorChanged) {
			ShowCursor(record->cursor);
			record->cursorChanged = false;
		}
		if (record->resizeRequested) {
			SDL_SetWindowSize(record->sdlWindow, record->width, record->height);
			record->resizeRequested = false;
		}
		if (record->moveRequested) {
			SDL_SetWindowPosition(record->sdlWindow, record->x, record->y);
			record->moveRequested = false;
		}
		if (record->shown != record->sdlShown) {
			if (record->shown) {
				SDL_Window* focused = SDL_GetKeyboardFocus();
				SDL_ShowWindow(record->sdlWindow);
				if (record->style != kOrdinaryWindow)
					GiveFocusBack(focused, record->sdlWindow);
				record->dirty = PixelArea::All(record->pixelsWidth, record->pixelsHeight);
			} else
				SDL_HideWindow(record->sdlWindow);
			record->sdlShown = record->shown;
		}
		if (record->sdlShown)
			Upload(record);
	}
}

void
SDLDisplay::CreateSDLWindow(Record* record)
{
	uint32 flags = SDL_WINDOW_SHOWN;
	if (record->style == kOrdinaryWindow) {
		if (record->resizable)
			flags |= SDL_WINDOW_RESIZABLE;
	} else {
		// A pop-up: no border, above the other windows, off the task bar. On X11
		// SDL makes menus and tool tips override-redirect, so the window manager
		// neither frames, moves nor focuses them: they open exactly where asked.
		flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP
			| SDL_WINDOW_SKIP_TASKBAR
			| (record->style == kToolTipWindow ? SDL_WINDOW_TOOLTIP
											   : SDL_WINDOW_POPUP_MENU);
	}
	// A pop-up leaves the keyboard focus with the window that has it.
	const bool popUp = record->style != kOrdinaryWindow;
	SDL_Window* focused = SDL_GetKeyboardFocus();
	if (popUp)
		SDL_SetHint(SDL_HINT_WINDOW_NO_ACTIVATION_WHEN_SHOWN, "1");
	record->sdlWindow = SDL_CreateWindow(record->title.c_str(), record->x, record->y,
		record->width, record->height, flags);
	if (popUp) {
		SDL_ResetHint(SDL_HINT_WINDOW_NO_ACTIVATION_WHEN_SHOWN);
		GiveFocusBack(focused, record->sdlWindow);
	}
	if (record->sdlWindow == NULL) {
		fprintf(stderr, "kit: cannot open the window \"%s\" (%s)\n",
			record->title.c_str(), SDL_GetError());
		record->sdlFailed = true;
		return;
	}
	record->sdlID = SDL_GetWindowID(record->sdlWindow);
	record->sdlShown = true;
	record->titleChanged = false;
	record->resizeRequested = false;
	record->moveRequested = false;
	record->dirty = PixelArea::All(record->pixelsWidth, record->pixelsHeight);
	Upload(record);
}

void
SDLDisplay::Upload(Record* record)
{
	if (record->dirty.IsEmpty())
		return;
	SDL_Surface* surface = SDL_GetWindowSurface(record->sdlWindow);
	if (surface == NULL)
		return;

	// The SDL window and the framebuffer differ in size only while a resize is
	// on its way; the part they share is shown meanwhile.
	const PixelArea area =
		record->dirty.ClippedTo(record->pixelsWidth, record->pixelsHeight)
			.ClippedTo(surface->w, surface->h);
	record->dirty = PixelArea();
	if (area.IsEmpty())
		return;

	if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
		return;
	const int32 areaWidth = area.right - area.left + 1;
	const int32 areaHeight = area.bottom - area.top + 1;
	const uint32* source =
		&record
			 ->pixels[size_t(area.top) * size_t(record->pixelsWidth) + size_t(area.left)];
	uint8* destination = static_cast<uint8*>(surface->pixels)
		+ size_t(area.top) * size_t(surface->pitch)
		+ size_t(area.left) * surface->format->BytesPerPixel;
	SDL_ConvertPixels(areaWidth, areaHeight, kFramebufferFormat, source,
		record->pixelsWidth * int(sizeof(uint32)), surface->format->format, destination,
		surface->pitch);
	if (SDL_MUSTLOCK(surface))
		SDL_UnlockSurface(surface);

	SDL_Rect rect = {area.left, area.top, areaWidth, areaHeight};
	SDL_UpdateWindowSurfaceRects(record->sdlWindow, &rect, 1);
}

void
SDLDisplay::HandleEvent(const SDL_Event& event)
{
	if (event.type == fWakeEvent) {
		// The requests are carried out when the pump has handled its events.
		fWakePending = false;
		return;
	}

	switch (event.type) {
		case SDL_WINDOWEVENT:
			HandleWindowEvent(event);
			break;

		case SDL_DISPLAYEVENT:
			ReadScreenFrame();
			break;

		case SDL_MOUSEMOTION:
			fButtons = ButtonsFor(event.motion.state);
			DeliverPointer(event.motion.windowID, event.motion.x, event.motion.y, false);
			break;

		case SDL_MOUSEBUTTONDOWN:
		case SDL_MOUSEBUTTONUP:
		{
			const uint32 button = ButtonFor(event.button.button);
			if (event.type == SDL_MOUSEBUTTONDOWN)
				fButtons |= button;
			else
				fButtons &= ~button;
			DeliverPointer(event.button.windowID, event.button.x, event.button.y,
				event.type == SDL_MOUSEBUTTONDOWN);
			break;
		}

		case SDL_MOUSEWHEEL:
			HandleWheel(event);
			break;

		case SDL_KEYDOWN:
		case SDL_KEYUP:
			HandleKey(event);
			break;

		case SDL_TEXTINPUT:
			HandleText(event);
			break;

		default:
			break;
	}
}

uint32
SDLDisplay::PointerGrab::Route(uint32 window, uint32 buttons, bool press)
{
	if (fWindow == 0 && press && buttons != 0)
		fWindow = window;
	uint32 target = fWindow != 0 ? fWindow : window;
	if (buttons == 0)
		fWindow = 0;
	return target;
}

void
SDLDisplay::DeliverPointer(uint32 sdlWindow, int x, int y, bool press)
{
	uint32 target = fGrab.Route(sdlWindow, fButtons, press);
	Record* record = RecordOfSDLWindow(target);
	DisplayEvents* events = Display::Events();
	if (record == NULL || events == NULL)
		return;
	// SDL gives the point in the window it names; the grabbing window gets it in
	// its own coordinates.
	Record* under = target != sdlWindow ? RecordOfSDLWindow(sdlWindow) : NULL;
	if (under != NULL) {
		int underX, underY, targetX, targetY;
		SDL_GetWindowPosition(under->sdlWindow, &underX, &underY);
		SDL_GetWindowPosition(record->sdlWindow, &targetX, &targetY);
		x += underX - targetX;
		y += underY - targetY;
	}
	events->MouseChanged(record->window, BPoint(x, y), fButtons);
}

void
SDLDisplay::HandleWindowEvent(const SDL_Event& event)
{
	Record* record = RecordOfSDLWindow(event.window.windowID);
	DisplayEvents* events = Display::Events();
	if (record == NULL || events == NULL)
		return;

	switch (event.window.event) {
		case SDL_WINDOWEVENT_EXPOSED:
			record->dirty = PixelArea::All(record->pixelsWidth, record->pixelsHeight);
			break;

		case SDL_WINDOWEVENT_SIZE_CHANGED:
		{
			// The window surface is made anew at the new size.
			record->dirty = PixelArea::All(record->pixelsWidth, record->pixelsHeight);
			const int32 width = event.window.data1;
			const int32 height = event.window.data2;
			if (width == record->width && height == record->height)
				break;
			// The user resized it: the window's frame follows.
			record->width = width;
			record->height = height;
			events->Resized(record->window, width, height);
			break;
		}

		case SDL_WINDOWEVENT_MOVED:
			events->Moved(record->window, BPoint(event.window.data1, event.window.data2));
			break;

		case SDL_WINDOWEVENT_CLOSE:
			events->CloseRequested(record->window);
			break;

		case SDL_WINDOWEVENT_FOCUS_GAINED:
		case SDL_WINDOWEVENT_FOCUS_LOST:
			SetModifiers(ModifiersFor(SDL_GetModState()));
			events->Activated(record->window,
				event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
			break;

		case SDL_WINDOWEVENT_LEAVE:
		{
			// SDL reports no motion outside a window unless a button is held; the
			// window learns that the pointer has gone from where it really is.
			if (fButtons != 0)
				break;
			int globalX;
			int globalY;
			int windowX;
			int windowY;
			SDL_GetGlobalMouseState(&globalX, &globalY);
			SDL_GetWindowPosition(record->sdlWindow, &windowX, &windowY);
			const BPoint where(globalX - windowX, globalY - windowY);
			if (where.x >= 0 && where.y >= 0 && where.x < record->width
				&& where.y < record->height)
				break;
			events->MouseChanged(record->window, where, fButtons);
			break;
		}

		default:
			break;
	}
}

void
SDLDisplay::SetModifiers(uint32 modifiers)
{
	if (modifiers == fModifiers)
		return;
	fModifiers = modifiers;
	if (DisplayEvents* events = Display::Events())
		events->ModifiersChanged(modifiers);
}

void
SDLDisplay::HandleKey(const SDL_Event& event)
{
	uint32 modifiers;
	char bytes[kMaxKeyBytes + 1];
	bool gives = KeyPressFor(event, &modifiers, bytes);
	SetModifiers(modifiers);
	if (event.type != SDL_KEYDOWN)
		return;
	fLastScancode = KeyCodeFor(event.key.keysym.scancode);
	if (!gives)
		return;

	// Without a window manager nothing may hold the keyboard focus; the keys then
	// go to the window under the pointer, as the screen itself delivers them.
	Record* record = RecordOfSDLWindow(event.key.windowID);
	if (record == NULL && SDL_GetMouseFocus() != NULL)
		record = RecordOfSDLWindow(SDL_GetWindowID(SDL_GetMouseFocus()));
	DisplayEvents* events = Display::Events();
	if (record != NULL && events != NULL)
		events->KeyPressed(record->window, bytes, fLastScancode, fModifiers);
}

void
SDLDisplay::HandleText(const SDL_Event& event)
{
	// With control or command held the key press itself gave the bytes.
	if ((fModifiers & (B_CONTROL_KEY | B_COMMAND_KEY)) != 0)
		return;

	Record* record = RecordOfSDLWindow(event.text.windowID);
	if (record == NULL && SDL_GetMouseFocus() != NULL)
		record = RecordOfSDLWindow(SDL_GetWindowID(SDL_GetMouseFocus()));
	DisplayEvents* events = Display::Events();
	if (record == NULL || events == NULL)
		return;

	// One key message for each character, as typing gives them.
	const char* text = event.text.text;
	for (int32 length = CharacterLength(text); length > 0;
		 text += length, length = CharacterLength(text)) {
		char character[kMaxKeyBytes + 1];
		memcpy(character, text, size_t(length));
		character[length] = '\0';
		events->KeyPressed(record->window, character, fLastScancode, fModifiers);
	}
}

void
SDLDisplay::HandleWheel(const SDL_Event& event)
{
	Record* record = RecordOfSDLWindow(event.wheel.windowID);
	DisplayEvents* events = Display::Events();
	if (record == NULL || events == NULL)
		return;
	// SDL counts a turn away from the user as positive, the platform a turn
	// that scrolls down; both count to the right as positive.
	float deltaX = event.wheel.preciseX;
	float deltaY = -event.wheel.preciseY;
	if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
		deltaX = -deltaX;
		deltaY = -deltaY;
	}
	events->WheelTurned(record->window, deltaX, deltaY);
}

// #pragma mark - translation of SDL's codes

uint32
SDLDisplay::ButtonFor(int32 sdlButton)
{
	switch (sdlButton) {
		case SDL_BUTTON_LEFT:
			return B_PRIMARY_MOUSE_BUTTON;
		case SDL_BUTTON_RIGHT:
			return B_SECONDARY_MOUSE_BUTTON;
		case SDL_BUTTON_MIDDLE:
			return B_TERTIARY_MOUSE_BUTTON;
		case SDL_BUTTON_X1:
			return kFourthMouseButton;
		case SDL_BUTTON_X2:
			return kFifthMouseButton;
		default:
			return 0;
	}
}

uint32
SDLDisplay::ButtonsFor(uint32 sdlButtonMask)
{
	uint32 buttons = 0;
	for (int32 button = SDL_BUTTON_LEFT; button <= SDL_BUTTON_X2; button++) {
		if ((sdlButtonMask & SDL_BUTTON(button)) != 0)
			buttons |= ButtonFor(button);
	}
	return buttons;
}

uint32
SDLDisplay::ModifiersFor(uint32 sdlKeymod)
{
	// The platform's command key is the one beside the space bar, which SDL
	// calls alt; the key SDL calls GUI is the option key.
	static const struct {
		uint32 sdl;
		uint32 modifiers;
	} kModifierKeys[] = {{KMOD_LSHIFT, B_SHIFT_KEY | B_LEFT_SHIFT_KEY},
		{KMOD_RSHIFT, B_SHIFT_KEY | B_RIGHT_SHIFT_KEY},
		{KMOD_LCTRL, B_CONTROL_KEY | B_LEFT_CONTROL_KEY},
		{KMOD_RCTRL, B_CONTROL_KEY | B_RIGHT_CONTROL_KEY},
		{KMOD_LALT, B_COMMAND_KEY | B_LEFT_COMMAND_KEY},
		{KMOD_RALT, B_COMMAND_KEY | B_RIGHT_COMMAND_KEY},
		{KMOD_LGUI, B_OPTION_KEY | B_LEFT_OPTION_KEY},
		{KMOD_RGUI, B_OPTION_KEY | B_RIGHT_OPTION_KEY}, {KMOD_CAPS, B_CAPS_LOCK},
		{KMOD_NUM, B_NUM_LOCK}, {KMOD_SCROLL, B_SCROLL_LOCK}};
	uint32 modifiers = 0;
	for (const auto& key : kModifierKeys) {
		if ((sdlKeymod & key.sdl) != 0)
			modifiers |= key.modifiers;
	}
	return modifiers;
}

int32
SDLDisplay::KeyCodeFor(int32 sdlScancode)
{
	if (sdlScancode >= SDL_SCANCODE_F1 && sdlScancode <= SDL_SCANCODE_F12)
		return B_F1_KEY + (sdlScancode - SDL_SCANCODE_F1);
	if (sdlScancode == SDL_SCANCODE_APPLICATION || sdlScancode == SDL_SCANCODE_MENU)
		return B_CONTEXT_MENU_KEY;
	return sdlScancode;
}

bool
SDLDisplay::KeyPressFor(const SDL_Event& event, uint32* modifiers,
	char bytes[kMaxKeyBytes + 1])
{
	*modifiers = ModifiersFor(event.key.keysym.mod);
	return KeyBytesFor(event.key.keysym.sym, *modifiers, bytes);
}

bool
SDLDisplay::KeyBytesFor(int32 sdlKeycode, uint32 modifiers, char bytes[kMaxKeyBytes + 1])
{
	bytes[0] = '\0';
	bytes[1] = '\0';

	static const struct {
		int32 sdl;
		char byte;
	} kEditingKeys[] = {{SDLK_BACKSPACE, B_BACKSPACE}, {SDLK_RETURN, B_RETURN},
		{SDLK_KP_ENTER, B_ENTER}, {SDLK_TAB, B_TAB}, {SDLK_ESCAPE, B_ESCAPE},
		{SDLK_LEFT, B_LEFT_ARROW}, {SDLK_RIGHT, B_RIGHT_ARROW}, {SDLK_UP, B_UP_ARROW},
		{SDLK_DOWN, B_DOWN_ARROW}, {SDLK_INSERT, B_INSERT}, {SDLK_DELETE, B_DELETE},
		{SDLK_HOME, B_HOME}, {SDLK_END, B_END}, {SDLK_PAGEUP, B_PAGE_UP},
		{SDLK_PAGEDOWN, B_PAGE_DOWN}};
	for (const auto& key : kEditingKeys) {
		if (key.sdl == sdlKeycode) {
			bytes[0] = key.byte;
			return true;
		}
	}

	// Without num lock the keypad moves; with it, its digits arrive as text.
	static const struct {
		int32 sdl;
		char byte;
	} kKeypadKeys[] = {{SDLK_KP_4, B_LEFT_ARROW}, {SDLK_KP_6, B_RIGHT_ARROW},
		{SDLK_KP_8, B_UP_ARROW}, {SDLK_KP_2, B_DOWN_ARROW}, {SDLK_KP_7, B_HOME},
		{SDLK_KP_1, B_END}, {SDLK_KP_9, B_PAGE_UP}, {SDLK_KP_3, B_PAGE_DOWN},
		{SDLK_KP_0, B_INSERT}, {SDLK_KP_PERIOD, B_DELETE}};
	if ((modifiers & B_NUM_LOCK) == 0) {
		for (const auto& key : kKeypadKeys) {
			if (key.sdl == sdlKeycode) {
				bytes[0] = key.byte;
				return true;
			}
		}
	}

	if ((sdlKeycode >= SDLK_F1 && sdlKeycode <= SDLK_F12)
		|| (sdlKeycode >= SDLK_F13 && sdlKeycode <= SDLK_F24)
		|| sdlKeycode == SDLK_APPLICATION || sdlKeycode == SDLK_MENU) {
		bytes[0] = B_FUNCTION_KEY;
		return true;
	}

	// With control or command held a character key gives its own character,
	// never the ASCII control code of its column: the platform's editing and
	// moving codes share those values (0x01 is Home, 0x0a Return), so Control+A
	// would read as Home. SDL names a character key by its unshifted character,
	// as a Unicode code point; keys without one carry the scancode bit.
	if ((modifiers & (B_CONTROL_KEY | B_COMMAND_KEY)) == 0)
		return false;
	const int32 kFirstPrintable = ' ';
	const int32 kLastCodePoint = 0x10ffff;
	if (sdlKeycode < kFirstPrintable || sdlKeycode > kLastCodePoint
		|| (sdlKeycode & SDLK_SCANCODE_MASK) != 0 || sdlKeycode == SDLK_DELETE
		|| (sdlKeycode >= 0xd800 && sdlKeycode <= 0xdfff))
		return false;
	uint32 character = uint32(sdlKeycode);
	if ((modifiers & B_SHIFT_KEY) != 0 && character >= 'a' && character <= 'z')
		character = character - 'a' + 'A';
	EncodeUTF8(character, bytes);
	return true;
}

void
SDLDisplay::EncodeUTF8(uint32 character, char bytes[kMaxKeyBytes + 1])
{
	uint8* out = reinterpret_cast<uint8*>(bytes);
	if (character < 0x80) {
		*out++ = uint8(character);
	} else if (character < 0x800) {
		*out++ = uint8(0xc0 | (character >> 6));
		*out++ = uint8(0x80 | (character & 0x3f));
	} else if (character < 0x10000) {
		*out++ = uint8(0xe0 | (character >> 12));
		*out++ = uint8(0x80 | ((character >> 6) & 0x3f));
		*out++ = uint8(0x80 | (character & 0x3f));
	} else {
		*out++ = uint8(0xf0 | (character >> 18));
		*out++ = uint8(0x80 | ((character >> 12) & 0x3f));
		*out++ = uint8(0x80 | ((character >> 6) & 0x3f));
		*out++ = uint8(0x80 | (character & 0x3f));
	}
	*out = '\0';
}

int32
SDLDisplay::CharacterLength(const char* text)
{
	return kit_support::UTF8CharLength(text);
}
