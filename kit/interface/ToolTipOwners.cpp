// ToolTipOwners: the ties of tool tips to the windows they are shown for, and the
// hiding of a window's tips when it moves, hides or closes.
#include "ToolTipOwners.h"

#include <Looper.h>
#include <Messenger.h>
#include <Window.h>

#include <map>
#include <mutex>
#include <vector>

namespace {

struct Tie {
	int32 owner;
	BMessenger tip;
};

std::mutex sLock;
// By the tip's token.
std::map<int32, Tie>&
Ties()
{
	// Never destroyed: windows may still close while the program exits.
	static std::map<int32, Tie>* ties = new std::map<int32, Tie>;
	return *ties;
}

} // namespace

namespace ToolTipOwners {

void
SetOwner(BLooper* tip, int32 owner)
{
	std::lock_guard<std::mutex> guard(sLock);
	if (owner < 0)
		Ties().erase(tip->Token());
	else
		Ties()[tip->Token()] = Tie {owner, BMessenger(tip)};
}

void
Forget(int32 tip)
{
	std::lock_guard<std::mutex> guard(sLock);
	Ties().erase(tip);
}

void
OwnerChanged(int32 owner, bool closing)
{
	// The tips are locked outside the registry's lock: a tip's own calls take
	// that lock while they hold the tip's.
	std::vector<BMessenger> tips;
	{
		std::lock_guard<std::mutex> guard(sLock);
		for (auto it = Ties().begin(); it != Ties().end();) {
			if (it->second.owner != owner) {
				++it;
				continue;
			}
			tips.push_back(it->second.tip);
			it = closing ? Ties().erase(it) : std::next(it);
		}
	}
	for (const BMessenger& messenger : tips) {
		if (messenger.LockTarget() != B_OK)
			continue;
		BLooper* looper = NULL;
		messenger.Target(&looper);
		BWindow* tip = static_cast<BWindow*>(looper);
		if (!tip->IsHidden())
			tip->Hide();
		tip->Unlock();
	}
}

} // namespace ToolTipOwners
