// A window: a looper with its own thread once shown, a tree of views and a
// framebuffer that the display shows.
#ifndef _WINDOW_H
#define _WINDOW_H

#include <InterfaceDefs.h>
#include <Looper.h>
#include <Rect.h>

class BView;
struct WindowState;

enum window_type {
	B_UNTYPED_WINDOW = 0,
	B_TITLED_WINDOW = 1,
	B_MODAL_WINDOW = 3,
	B_DOCUMENT_WINDOW = 11,
	B_BORDERED_WINDOW = 20,
	B_FLOATING_WINDOW = 21,
	// Pop-up windows: no border and no title, above the other windows, off the
	// task bar; showing one neither activates it nor takes the focus from the
	// window that opened it. A menu (BPopUpMenu opens one) and a tool tip
	// (BToolTipWindow), which a screen may place and animate apart.
	B_POP_UP_MENU_WINDOW = 40,
	B_TOOL_TIP_WINDOW = 41
};

enum {
	B_NOT_MOVABLE = 0x00000001,
	B_NOT_CLOSABLE = 0x00000020,
	B_NOT_ZOOMABLE = 0x00000040,
	B_NOT_MINIMIZABLE = 0x00004000,
	B_NOT_RESIZABLE = 0x00000002,
	B_NOT_H_RESIZABLE = 0x00000004,
	B_NOT_V_RESIZABLE = 0x00000008,
	B_ASYNCHRONOUS_CONTROLS = 0x00080000,
	B_QUIT_ON_WINDOW_CLOSE = 0x00100000
};

#define B_CURRENT_WORKSPACE 0
#define B_ALL_WORKSPACES 0xffffffff

class KIT_EXPORT BWindow : public BLooper {
public:
	// The frame is the content area, in screen coordinates.
	BWindow(BRect frame, const char* title, window_type type, uint32 flags,
		uint32 workspace = B_CURRENT_WORKSPACE);
	virtual ~BWindow();

	// The first Show starts the window's thread; a shown window is on the display.
	virtual void Show();
	virtual void Hide();
	bool IsHidden() const;
	// Deletes the window and its views (from any thread holding the lock).
	virtual void Quit();
	virtual bool QuitRequested();

	virtual void DispatchMessage(BMessage* message, BHandler* handler);
	virtual void MessageReceived(BMessage* message);
	virtual void FrameResized(float newWidth, float newHeight);
	virtual void FrameMoved(BPoint newPosition);
	virtual void WindowActivated(bool active);

	void AddChild(BView* child, BView* before = NULL);
	bool RemoveChild(BView* child);
	int32 CountChildren() const;
	BView* ChildAt(int32 index) const;
	BView* FindView(const char* name) const;
	BView* FindView(BPoint where) const; // the deepest view there, window coordinates
	BView* CurrentFocus() const;

	BRect Bounds() const;
	BRect Frame() const;
	// Between the window's coordinates and the screen's: the frame's left-top is
	// the window's (0, 0). A window on the headless display has a position too.
	BPoint ConvertToScreen(BPoint windowPoint) const;
	BPoint ConvertFromScreen(BPoint screenPoint) const;
	// The part of the screen that windows may cover (without the desktop's
	// panels), in screen coordinates; pop-ups are placed inside it. Without a
	// screen it is a fixed 1,280 x 800 pixels at (0, 0).
	static BRect ScreenFrame();
	// Moves the frame's left-top, on the screen too.
	void MoveTo(BPoint where);
	void MoveTo(float x, float y) { MoveTo(BPoint(x, y)); }
	void ResizeTo(float width, float height);
	void ResizeBy(float dx, float dy);

	const char* Title() const;
	void SetTitle(const char* title);
	window_type Type() const;
	uint32 Flags() const;
	uint32 Workspaces() const;
	bool IsActive() const;
	void Activate(bool active = true);

	// Does a pending update at once.
	void UpdateIfNeeded();

	// The kit's own.
	WindowState* State() const { return fState; }

protected:
	virtual void MessageLoopIdle();

private:
	friend class BView;
	friend struct ViewState;
	friend struct WindowState;

	BWindow(const BWindow&);
	BWindow& operator=(const BWindow&);

	WindowState* fState;
};

#endif
