// The demonstration program: one window with a Tabulon whose rows shorten their
// texts to fit the columns as the user resizes them.
#include "GenericApp.h"

int
main()
{
	new GenericApp();
	be_app->Run();
	delete be_app;
	return 0;
}
