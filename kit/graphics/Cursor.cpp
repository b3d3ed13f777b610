// BCursor: a cursor is its shape's id; the display draws the shapes.
#include <Cursor.h>

BCursor::BCursor(BCursorID id)
	: fID(id)
{
}

BCursorID
BCursor::ID() const
{
	return fID;
}

static const BCursor sSystemDefault(B_CURSOR_ID_SYSTEM_DEFAULT);
static const BCursor sResizeEastWest(B_CURSOR_ID_RESIZE_EAST_WEST);

const BCursor* const B_CURSOR_SYSTEM_DEFAULT = &sSystemDefault;
const BCursor* const B_CURSOR_RESIZE_EAST_WEST = &sResizeEastWest;
