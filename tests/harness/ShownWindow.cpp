#include "ShownWindow.h"

#include <InterfaceDefs.h>
#include <KitTesting.h>
#include <View.h>
#include <Window.h>

namespace harness {

ShownWindow::ShownWindow(BView* view, BRect frame)
	:
	ShownWindow(frame)
{
	fWindow->AddChild(view);
	Show();
}

ShownWindow::ShownWindow(BRect frame)
	:
	fWindow(new BWindow(frame, "test", B_TITLED_WINDOW, 0))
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
	if (fWindow->Lock())
		fWindow->Quit();
	fWindow = NULL;
	if (fOnQuit)
		fOnQuit();
}

void
ShownWindow::Click(BPoint where, uint32 modifiers)
{
	kit_testing::SetModifiers(modifiers);
	kit_testing::InjectMouse(fWindow, where, B_PRIMARY_MOUSE_BUTTON);
	kit_testing::InjectMouse(fWindow, where, 0);
	kit_testing::SetModifiers(0);
	Idle();
}

rgb_color
ShownWindow::PixelAt(int32 x, int32 y) const
{
	return kit_testing::PixelAt(fWindow, x, y);
}

}	// namespace harness
