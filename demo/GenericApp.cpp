#include "GenericApp.h"

#include "GenericWindow.h"
#include "Icons.h"

static const char* const kSignature = "application/x-vnd.QX-Generic";

GenericApp::GenericApp()
	: BApplication(kSignature)
{
	CreateDemoIcons();
	// The window shows itself and lives until it quits; it is not kept here.
	new GenericWindow();
}

GenericApp::~GenericApp()
{
}
