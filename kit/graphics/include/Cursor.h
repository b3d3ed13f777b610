// A mouse cursor: one of the kit's own shapes, which the display shows while the
// pointer is over a view that set it (BView::SetViewCursor).
#ifndef _CURSOR_H
#define _CURSOR_H

#include <InputDefs.h>

class KIT_EXPORT BCursor {
public:
	explicit BCursor(BCursorID id);

	BCursorID ID() const;

private:
	BCursorID fID;
};

// The cursors of the kit's shapes, for views to set.
KIT_EXPORT extern const BCursor* const B_CURSOR_SYSTEM_DEFAULT;
KIT_EXPORT extern const BCursor* const B_CURSOR_RESIZE_EAST_WEST;

#endif
