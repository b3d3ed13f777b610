// The exchange sort done literally, and the keys of a list set directly, for tests
// that hold the list's sort to the exchange sort's order.
#ifndef EXCHANGE_SORT_ORACLE_H
#define EXCHANGE_SORT_ORACLE_H

#include <algorithm>
#include <map>
#include <vector>

#include "TBNListItem.h"
#include "Tabulon.h"

namespace tabulon_test {

struct Key {
	int32 column;
	TBNSortMode mode;
};

typedef std::vector<Key> Keys;
typedef std::vector<TBNListItem*> Level;

// The exchange sort, literally: every pair with the entry at the lower position
// first, each key's result reduced to its sign and turned round for a descending
// key, the first key that is not 0 deciding.
inline void
LiteralExchangeSort(Level& level, SortFunction function, const Keys& keys)
{
	for (size_t i = 0; i + 1 < level.size(); i++) {
		for (size_t j = i + 1; j < level.size(); j++) {
			int result = 0;
			for (const Key& key : keys) {
				int raw = function(level[i], level[j], key.column);
				result = (raw > 0) - (raw < 0);
				if (key.mode == TBN_SORT_DESCENDING)
					result = -result;
				if (result != 0)
					break;
			}
			if (result == 1)
				std::swap(level[i], level[j]);
		}
	}
}

// The outline sorted level by level with the literal exchange sort, in pre-order.
inline Level
ExpectedOutline(const BList& fullList, int32* index, SortFunction function,
	const Keys& keys)
{
	uint32 depth = static_cast<TBNListItem*>(fullList.ItemAt(*index))->outlineLevel;
	Level siblings;
	std::map<TBNListItem*, Level> nested;
	while (*index < fullList.CountItems()) {
		TBNListItem* item = static_cast<TBNListItem*>(fullList.ItemAt(*index));
		if (item->outlineLevel < depth)
			break;
		siblings.push_back(item);
		(*index)++;
		if (*index < fullList.CountItems()
			&& static_cast<TBNListItem*>(fullList.ItemAt(*index))->outlineLevel > depth)
			nested[item] = ExpectedOutline(fullList, index, function, keys);
	}
	LiteralExchangeSort(siblings, function, keys);
	Level outline;
	for (TBNListItem* item : siblings) {
		outline.push_back(item);
		const Level& under = nested[item];
		outline.insert(outline.end(), under.begin(), under.end());
	}
	return outline;
}

// Makes the columns the keys in this order, with these modes, without sorting.
inline void
SetKeys(Tabulon* list, const Keys& keys)
{
	list->sortKeys.MakeEmpty();
	for (const Key& key : keys) {
		TBNColumn* column = list->ColumnAt(key.column);
		column->sortMode = key.mode;
		list->sortKeys.AddItem(column);
	}
}

} // namespace tabulon_test

#endif // EXCHANGE_SORT_ORACLE_H
