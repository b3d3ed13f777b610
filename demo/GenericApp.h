// The demonstration's application: it makes the icons and opens the window.
#ifndef GENERIC_APP_H
#define GENERIC_APP_H

#include <Application.h>

class GenericApp : public BApplication {
public:
	GenericApp();
	virtual ~GenericApp();
};

#endif
