/*
 * Owns a test window from creation to Quit: the view constructor builds on the frame one, then
 * adds the view and shows it, and the other calls pass the window on to the test helpers.
 */
#include "ShownWindow.h"

#include "TestHarness.h"

#include <KitTesting.h>
#include <View.h>
#include <Window.h>

namespace harness {

ShownWindow::ShownWindow(BView* view, BRect frame)
	: ShownWindow(frame)
{
	fWindow->AddChild(view);
	Show();
}

ShownWindow::ShownWindow(BRect frame)
	: fWindow(new BWindow(frame, "test", B_TITLED_WINDOW, 0))
{
}

ShownWindow::~ShownWindow()
{
	// A test that pressed modifier keys leaves none pressed for the next.
	kit_testing::SetModifiers(0);
	Quit();
}

bool
ShownWindow::Show()
{
	fWindow->Show();
	return Idle();
}

bool
ShownWindow::Idle()
{
	return kit_testing::WaitForIdle(fWindow);
}

void
ShownWindow::Quit()
{
	if (fWindow == NULL)
		return;
	// BWindow::Quit needs the lock and deletes the window, hence the cleared pointer.
	if (fWindow->Lock())
		fWindow->Quit();
	fWindow = NULL;
	if (fOnQuit)
		fOnQuit();
}

bool
ShownWindow::Click(BPoint where, uint32 modifiers)
{
	return harness::Click(fWindow, where, modifiers);
}

rgb_color
ShownWindow::PixelAt(int32 x, int32 y) const
{
	return kit_testing::PixelAt(fWindow, x, y);
}

} // namespace harness
