// What the hooks said before a whole subtree turns (Tabulon::AskTurnHooks): the
// super-items whose hooks agreed, and whether any refused. Without a refusal
// every super-item that was to turn agreed, and the set is not read.
#ifndef TBN_TURN_ANSWERS_H
#define TBN_TURN_ANSWERS_H

#include <unordered_set>

class TBNListItem;

struct TBNTurnAnswers {
	std::unordered_set<const TBNListItem*> agreed;
	bool refused = false;

	// Whether the item may take the new state.
	bool MayTurn(const TBNListItem* item) const
	{
		return !refused || agreed.count(item) != 0;
	}
};

#endif
