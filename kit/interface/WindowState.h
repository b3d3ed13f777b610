// A window's state behind BWindow: the top view, the framebuffer, the pending
// update, mouse and keyboard routing, and what the display has been told.
#ifndef KIT_WINDOW_STATE_H
#define KIT_WINDOW_STATE_H

#include "GlyphCache.h"
#include "TextInkCache.h"

#include <Messenger.h>
#include <Rect.h>
#include <Region.h>
#include <Window.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class BMessage;
class BView;
class Display;
struct ViewState;

// A private message that tells when the window has handled everything posted
// before it; see WaitForIdle.
const uint32 kMsgIdleProbe = '_kIP';
// A pop-up tells the window that opened it that it has closed ("pop-up": the
// int32 token of the pop-up's window). The window asks its pop-up to close with a
// quit request (B_QUIT_REQUESTED) sent to the pop-up's handler: a request that
// ends the pop-up's window, and that the program's exit therefore waits for.
const uint32 kMsgPopUpClosed = '_kPC';

// Shared between the window and the threads waiting for it to be idle, so that a
// waiter outlives a window that quits meanwhile.
struct IdleSignal {
	std::mutex lock;
	std::condition_variable changed;
	int64 probesPosted = 0;
	int64 probeHandled = 0; // the last probe the window dispatched
	int64 idleProbe = 0; // the last probe handled before the queue ran empty
	bool gone = false; // the window was deleted
};

struct WindowState {
	WindowState(BWindow* window, BRect frame, const char* title, window_type type,
		uint32 flags, uint32 workspaces);
	~WindowState();

	bool InWindowThread() const;
	BRect Bounds() const;

	// Geometry. Any change of the tree, a frame, a scrolling offset or a view's
	// visibility calls Touch; caches are rebuilt on demand.
	void Touch() { geometryGeneration++; }
	ViewState* Geometry(const BView* view);
	// What the view's drawing is clipped to now, in window pixels.
	const BRegion& ClipOf(const BView* view);
	BView* ViewAt(BPoint where);

	// Updating. Invalidations gather in updateRegion; one pass draws them.
	void Invalidate(const BRegion& region);
	void InvalidateAll();
	void ScheduleUpdate();
	void RunUpdatePass();
	void MarkDirty(const PixelArea& rect);
	// In the window's thread after each message: update, then show the changes.
	void AfterMessage();
	// Shows the changed pixels now in the window's thread, soon from elsewhere.
	void Flush();
	bool UpdatePending() const { return updatePosted || updateRegion.CountRects() > 0; }

	void Resize(float width, float height, bool fromDisplay);
	void HandleMouse(BMessage* message);
	// B_MOUSE_WHEEL_CHANGED: the bars of the view under the pointer move.
	void HandleWheel(BMessage* message);
	void HandleKey(BMessage* message);
	// The views of the subtree leave the window: nothing may point at them.
	void ForgetViews(BView* subtree);
	// Tells the display the cursor of the view under the pointer (the view that
	// holds the press, else the one the pointer is over now) when it changed.
	void SyncCursor();

	// Pop-ups. A pop-up window (a menu) opened above this one takes this window's
	// keys and the pointer over it: ForwardToPopUp sends those messages on to the
	// pop-up's handler, with "where" in the pop-up's coordinates, and tells
	// whether this window is to leave the message alone. A press anywhere else
	// closes the pop-up and goes no further. In the window's thread, locked.
	bool IsPopUp() const;
	void OpenPopUp(const BMessenger& handler, int32 popUpWindow, BRect screenFrame);
	bool ForwardToPopUp(BMessage* message);
	void ClosePopUp();
	void PopUpClosed(int32 popUpWindow);
	// The display moved the window: the frame follows, the display is not told.
	void MovedByDisplay(BPoint where);

	BWindow* window;
	BView* top;
	BRect frame;
	std::string title;
	window_type type;
	uint32 flags;
	uint32 workspaces;
	bool hidden;
	bool everShown;
	bool active;
	bool quitting;

	std::vector<uint32> pixels; // 0xAARRGGBB, rows top to bottom
	int32 width;
	int32 height;
	PixelArea dirty; // changed since the display last saw them

	BRegion updateRegion; // window pixels still to be drawn
	bool updatePosted; // an _UPDATE_ message is on its way
	bool inUpdate;
	BRegion passRegion; // what the running pass draws
	// Scratch regions of the pass, kept so that their memory is reused.
	BRegion boundsRegion;
	BRegion drawPart;
	uint64 passSerial; // changes when a pass starts and ends
	uint64 geometryGeneration;

	BView* focus;
	BView* mouseTarget; // the view that got the press, until all buttons are up
	bool targetInside; // whether the pointer was last inside mouseTarget
	BView* pointerView; // the view the pointer was last over, without a press

	Display* display; // the display last told about the window
	bool displayShown;
	int32 displayWidth;
	int32 displayHeight;
	std::string displayTitle;
	BPoint displayWhere;

	BMessenger popUp; // the handler of the pop-up open above this window
	int32 popUpWindow; // the token of the pop-up's window, -1 for none
	BRect popUpFrame; // the pop-up's frame, screen coordinates
	int32 displayCursor; // the BCursorID the display shows; 0 for none told
	Display* cursorDisplay; // the display told of it

	std::shared_ptr<IdleSignal> idle;

	GlyphCache glyphs; // the pictures of the text drawn in the window
	TextInkCache inks; // the coverage of texts drawn in it, to draw them again

private:
	void ResizeFramebuffer(int32 newWidth, int32 newHeight);
	void DrawTree(BView* view);
	void SyncDisplay();
	void Present();
	BPoint Local(BView* view, BPoint where);
};

#endif
