// What the hooks said before a whole subtree turns (Tabulon::AskTurnHooks): the
// super-items whose hooks refused; every other one that was to turn agreed.
#ifndef TBN_TURN_ANSWERS_H
#define TBN_TURN_ANSWERS_H

#include <unordered_set>

class TBNListItem;

struct TBNTurnAnswers {
	std::unordered_set<const TBNListItem*> refused;

	// Whether the item may take the new state.
	bool MayTurn(const TBNListItem* item) const
	{
		return refused.empty() || refused.count(item) == 0;
	}
};

#endif
