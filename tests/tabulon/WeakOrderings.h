// Every weak ordering of a few entries, for tests that compare an ordering rule
// with the exchange sort on all of them.
#ifndef WEAK_ORDERINGS_H
#define WEAK_ORDERINGS_H

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

// Calls `visit` with every weak ordering of `length` entries: each entry's rank,
// the ranks in use being 0 to some m - 1. Each partition of the entries into m
// groups (a restricted growth string) is tried with every order of its groups.
template <typename Visit>
void
ForEachWeakOrdering(int length, const Visit& visit)
{
	std::vector<int> groupOf(length, 0);
	std::vector<int> ranks(length);
	// Walks the restricted growth strings: groupOf[i] is at most one more than the
	// greatest group before it.
	std::function<void(int, int)> partition = [&](int i, int groups) {
		if (i == length) {
			std::vector<int> order(groups);
			std::iota(order.begin(), order.end(), 0);
			do {
				for (int e = 0; e < length; e++)
					ranks[e] = order[groupOf[e]];
				visit(ranks);
			} while (std::next_permutation(order.begin(), order.end()));
			return;
		}
		for (int g = 0; g <= groups && g < length; g++) {
			groupOf[i] = g;
			partition(i + 1, std::max(groups, g + 1));
		}
	};
	partition(0, 0);
}

#endif // WEAK_ORDERINGS_H
