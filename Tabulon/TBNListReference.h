// A weak reference to a list, taken before a program's hook is called: after the
// hook returns, IsAlive tells whether the list still exists before anything of it
// is touched. A list in a window is found through the window's handlers by its
// token, which no later handler takes; a list outside a window has no hooks that
// the user's input calls, and counts as alive.
#ifndef TBN_LIST_REFERENCE_H
#define TBN_LIST_REFERENCE_H

#include <Handler.h>
#include <Messenger.h>

class TBNListReference {
public:
	explicit TBNListReference(BHandler* list)
		:
		fList(list),
		fMessenger(list),
		fInLooper(list->Looper() != NULL)
	{
	}

	bool IsAlive() const { return !fInLooper || fMessenger.Target(NULL) == fList; }

private:
	BHandler* fList;
	BMessenger fMessenger;
	bool fInLooper;
};

#endif
