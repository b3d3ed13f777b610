// A window on the headless display for tests, quit when the object ends.
#ifndef SHOWN_WINDOW_H
#define SHOWN_WINDOW_H

#include <GraphicsDefs.h>
#include <Point.h>
#include <Rect.h>

#include <functional>

class BView;
class BWindow;

namespace harness {

// Built around a view, the window holds it and is shown and idle at once. Built
// from a frame alone, it waits for Show so that the test can add views first; the
// creating thread holds its lock until then. After Show the test takes the lock
// around its work. Quitting the window deletes the views it holds; a test that
// keeps pointers to them can have them forgotten then (OnQuit).
class ShownWindow {
public:
	// The frame when a test names none: a content area of 200 x 200 pixels.
	static BRect DefaultFrame() { return BRect(50, 50, 249, 249); }

	explicit ShownWindow(BView* view, BRect frame = DefaultFrame());
	explicit ShownWindow(BRect frame);
	~ShownWindow();

	ShownWindow(const ShownWindow&) = delete;
	ShownWindow& operator=(const ShownWindow&) = delete;

	BWindow* Window() const { return fWindow; }

	// Both tell whether the window went idle in time.
	bool Show();
	// Waits until every pending message and update has been handled.
	bool Idle();
	// Quits the window now; the destructor then does nothing more.
	void Quit();
	void OnQuit(std::function<void()> forget) { fOnQuit = forget; }

	// A press and a release at one place, window coordinates (harness::Click).
	bool Click(BPoint where, uint32 modifiers = 0);

	// The pixel at a point in window coordinates.
	rgb_color PixelAt(int32 x, int32 y) const;

private:
	BWindow* fWindow;
	std::function<void()> fOnQuit;
};

} // namespace harness

#endif
