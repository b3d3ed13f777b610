// Which tool tips are shown for which window. The rule: a tool tip shown for a
// window stands by something in it, so it hides when that window moves (by the
// program or by the user), hides or is closed. The window tells of each of these
// through OwnerChanged; the tip keeps its entry from SetOwner until it goes.
//
// The owner's thread hides the tips at once: it locks each tip while it holds its
// own lock, the one order in which an owner and its tips are ever locked together
// (a tip's thread locks no other window). A tip that is gone meanwhile is passed
// over.
#ifndef KIT_TOOL_TIP_OWNERS_H
#define KIT_TOOL_TIP_OWNERS_H

#include <SupportDefs.h>

class BLooper;

namespace ToolTipOwners {

// The tip (`tip`, a window's token) is shown for the window `owner`; an owner of
// -1 ends the tie. A tip has one owner at most.
void SetOwner(BLooper* tip, int32 owner);
// The tip is being deleted.
void Forget(int32 tip);
// The owner moved, hid or is closing: its tips hide. `closing` also forgets the
// owner's ties.
void OwnerChanged(int32 owner, bool closing);

} // namespace ToolTipOwners

#endif
