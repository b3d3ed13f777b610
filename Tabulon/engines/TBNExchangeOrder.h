// The order in which the exchange sort leaves a sequence (for each position i, each
// later position j: exchange the entries when the one at i compares greater), found
// in O(k log k) comparisons instead of k(k - 1) / 2. It knows no list and no row:
// it orders any entries through a comparison of its caller's, so that it can be
// checked on plain arrays.
//
// The comparison is an object with
//   int operator()(const Item& first, const Item& second) const
// which gives -1, 0 or 1 (first before, equal to, or after second in the sorted
// order; the entry of the earlier position is always the first argument except in
// the merge of ranked blocks, which asks in either order), and
//   void Fetch(const Item& item) const
// a hint that the entry will be compared soon (a cache prefetch, or nothing); no
// result depends on it. The comparison must order the entries consistently (a total
// preorder); with an inconsistent one the exchange sort's result depends on its
// exact sequence of calls, which no faster algorithm reproduces.
#ifndef TBN_EXCHANGE_ORDER_H
#define TBN_EXCHANGE_ORDER_H

#include <Prefetch.h>
#include <SupportDefs.h>

#include <algorithm>
#include <vector>

// Counts at the positions 0 to size - 1 (a Fenwick tree): changing the count at a
// position, adding up the counts before a position and finding where the running
// count passes a value each cost O(log size).
class TBNPositionCounts {
public:
	// Every position starts with the count `initial`.
	void Reset(int32 size, int32 initial)
	{
		fTree.assign(size + 1, 0);
		if (initial == 0)
			return;
		for (int32 i = 1; i <= size; i++) {
			fTree[i] += initial;
			int32 parent = i + (i & -i);
			if (parent <= size)
				fTree[parent] += fTree[i];
		}
	}

	void Add(int32 position, int32 amount)
	{
		int32 size = (int32)fTree.size() - 1;
		for (int32 i = position + 1; i <= size; i += i & -i)
			fTree[i] += amount;
	}

	// The sum of the counts at the positions before `position`.
	int32 Before(int32 position) const
	{
		int32 sum = 0;
		for (int32 i = position; i > 0; i -= i & -i)
			sum += fTree[i];
		return sum;
	}

	// With counts of 0 and 1: the position of the (rank + 1)-th 1.
	int32 Find(int32 rank) const
	{
		int32 size = (int32)fTree.size() - 1;
		int32 step = 1;
		while (step * 2 <= size)
			step *= 2;
		int32 position = 0;
		for (; step > 0; step /= 2) {
			int32 next = position + step;
			if (next <= size && fTree[next] <= rank) {
				position = next;
				rank -= fTree[next];
			}
		}
		return position;
	}

private:
	std::vector<int32> fTree;
};

// A set of the positions 0 to size - 1 that counts its members before a position:
// a bit per position, and a TBNPositionCounts of the members in each word of bits.
// That count is small enough to stay in the processor's cache where a count per
// position would not, and a position's own word is counted bit by bit.
class TBNPositionSet {
public:
	void Reset(int32 size)
	{
		fBits.assign((size + kWordBits - 1) / kWordBits, 0);
		fWords.Reset((int32)fBits.size(), 0);
	}

	// Adds a position that is not in the set yet.
	void Add(int32 position)
	{
		int32 word = position / kWordBits;
		fBits[word] |= (uint64)1 << (position % kWordBits);
		fWords.Add(word, 1);
	}

	// The number of members before a position of the set's range.
	int32 Before(int32 position) const
	{
		int32 word = position / kWordBits;
		uint64 below = fBits[word] & (((uint64)1 << (position % kWordBits)) - 1);
		return fWords.Before(word) + __builtin_popcountll(below);
	}

private:
	static const int32 kWordBits = 64;

	std::vector<uint64> fBits;
	TBNPositionCounts fWords;
};

// How the ranking reads its entries; the figures were measured on rows in memory.
struct TBNExchangeOrderTuning {
	// A level is ranked in blocks of this many entries first: the entries of a
	// block and what their comparisons read stay in the processor's cache while
	// the block is sorted, so that only the merges of whole blocks wait for memory.
	static constexpr int32 kRankBlock = 2048;
	// A pass over entries asks for the entries this many places ahead (the merge
	// of the blocks: in each block), so that an entry has come from memory when
	// it is compared.
	static constexpr int32 kRowsAhead = 8;
	// The merge of the blocks asks for each block's ranking records this many
	// ahead, so that the record whose entry is asked for is there already: each
	// block's records are read in a stream of their own.
	static constexpr int32 kEntriesAhead = 4 * kRowsAhead;
};

// The order in which the exchange sort leaves one level's entries, found in
// O(k log k) comparisons. For comparisons that order the rows consistently, the
// exchange sort's result is sorted, and only the order inside each group of equal
// rows is particular. For the group of value w, walk the level in its first order
// with a sequence S of the group's rows: at each w-row after the first, rotate S
// left by the number of smaller rows since the previous w-row, then append the row;
// after the last w-row, rotate S left by the number of smaller rows after it. S is
// the group's order. (In each pass of the exchange sort a w-row moves only when it
// is the first row of value at most w in the rest of the level; it is carried to the
// next smaller row, passing over the w-rows in between, and that smaller row then
// leaves the pattern; greater rows never change the order of the others.)
//
// The level is ranked with a stable merge sort that starts from the runs in order
// that the comparisons of neighbours find (a level in order is one run and costs
// nothing more), and that learns the groups of equal rows from its own
// comparisons. The smaller rows in each gap of a group are counted with a
// TBNPositionSet of the positions of the groups already done, and each group's
// rotations are replayed as insertions into a ring, placed afterwards from the
// last to the first.
template <typename Item, typename Compare>
class TBNExchangeOrder : private TBNExchangeOrderTuning {
public:
	explicit TBNExchangeOrder(const Compare& compare)
		: fCompare(compare)
	{
	}

	// Writes the first positions of the entries in their sorted order to order[].
	// COST: O(count log count) comparisons and bookkeeping.
	void Compute(const Item* items, int32 count, int32* order)
	{
		for (int32 t = 0; t < count; t++)
			order[t] = t;
		if (count < 2 || !FindRuns(items, count))
			return;
		Rank(count, order);
		OrderGroups(count, order);
	}

private:
	// One entry of a level while it is ranked: the entry, its first position,
	// whether it compares equal to the entry before it in its sorted run, and,
	// before the runs are merged, whether it starts a run (it compared less than
	// the entry before it).
	struct RankEntry {
		Item row;
		int32 position;
		bool equal;
		bool startsRun;
	};

	// Compares each entry with the one before it and marks where the runs in
	// order start. False when the level is one run: the exchange sort leaves a
	// level whose neighbours are in order as it is.
	bool FindRuns(const Item* items, int32 count)
	{
		fEntries.resize(count);
		fEntries[0] = RankEntry {items[0], 0, false, true};
		bool inOrder = true;
		for (int32 t = 1; t < count; t++) {
			if (t + kRowsAhead < count)
				fCompare.Fetch(items[t + kRowsAhead]);
			int result = fCompare(items[t - 1], items[t]);
			fEntries[t] = RankEntry {items[t], t, result == 0, result > 0};
			inOrder = inOrder && result <= 0;
		}
		return !inOrder;
	}

	// Sorts the entries stably, block by block and then the blocks together, and
	// writes their first positions in sorted order to order[], and to fEqual
	// whether each equals the one before it.
	void Rank(int32 count, int32* order)
	{
		fScratch.resize(std::min(count, kRankBlock));
		for (int32 start = 0; start < count; start += kRankBlock)
			RankBlock(start, std::min(count, start + kRankBlock));
		fEqual.resize(count);
		if (count > kRankBlock) {
			MergeBlocks(count, order);
			return;
		}
		for (int32 t = 0; t < count; t++) {
			order[t] = fEntries[t].position;
			fEqual[t] = fEntries[t].equal;
		}
	}

	// Sorts the entries of one block by merging its runs pair by pair; a run that
	// goes on past the block's start is cut there.
	void RankBlock(int32 start, int32 end)
	{
		fEntries[start].equal = false;
		fBounds.clear();
		fBounds.push_back(0);
		for (int32 t = start + 1; t < end; t++) {
			if (fEntries[t].startsRun)
				fBounds.push_back(t - start);
		}
		int32 size = end - start;
		fBounds.push_back(size);

		// The bounds count from the block's start in both buffers; the second
		// holds one block.
		RankEntry* from = fEntries.data() + start;
		RankEntry* to = fScratch.data();
		while (fBounds.size() > 2) {
			size_t runs = fBounds.size() - 1;
			size_t kept = 0;
			for (size_t r = 0; r < runs; r += 2) {
				int32 first = fBounds[r];
				int32 middle = fBounds[r + 1];
				int32 last = r + 1 < runs ? fBounds[r + 2] : middle;
				Merge(from + first, middle - first, from + middle, last - middle,
					to + first);
				fBounds[kept++] = first;
			}
			fBounds[kept++] = size;
			fBounds.resize(kept);
			std::swap(from, to);
		}
		if (from != fEntries.data() + start)
			std::copy(from, from + size, fEntries.data() + start);
	}

	// Merges two sorted runs, `a` of earlier positions than `b`, into `out`, stably:
	// of two equal entries the one from `a` goes first. Each entry written learns
	// whether it equals the one written before it: two entries from the same run
	// know it from that run; an entry of `b` after one of `a` was compared with
	// it when that one was written; an entry of `a` after one of `b` is greater.
	void Merge(const RankEntry* a, int32 aCount, const RankEntry* b, int32 bCount,
		RankEntry* out) const
	{
		int32 i = 0;
		int32 j = 0;
		bool wroteAny = false;
		bool lastFromB = false;
		bool lastEqualsHeadOfB = false;
		while (i < aCount && j < bCount) {
			int result = fCompare(a[i].row, b[j].row);
			if (result <= 0) {
				RankEntry entry = a[i++];
				if (!wroteAny || lastFromB)
					entry.equal = false;
				*out++ = entry;
				lastFromB = false;
				lastEqualsHeadOfB = result == 0;
			} else {
				RankEntry entry = b[j++];
				if (!wroteAny)
					entry.equal = false;
				else if (!lastFromB)
					entry.equal = lastEqualsHeadOfB;
				*out++ = entry;
				lastFromB = true;
			}
			wroteAny = true;
		}
		if (i < aCount) {
			RankEntry entry = a[i++];
			if (!wroteAny || lastFromB)
				entry.equal = false;
			*out++ = entry;
			out = std::copy(a + i, a + aCount, out);
		} else if (j < bCount) {
			RankEntry entry = b[j++];
			if (!wroteAny)
				entry.equal = false;
			else if (!lastFromB)
				entry.equal = lastEqualsHeadOfB;
			*out++ = entry;
			std::copy(b + j, b + bCount, out);
		}
	}

	// Whether the head of run `first` goes before the head of run `second`: the
	// smaller row, or of two equal rows the one of the earlier run (its positions
	// are earlier). `equal` tells whether the two rows compared equal. An empty run
	// goes after every other.
	bool GoesBefore(int32 first, int32 second, bool* equal) const
	{
		*equal = false;
		bool firstEmpty = fHead[first] == fEnd[first];
		bool secondEmpty = fHead[second] == fEnd[second];
		if (firstEmpty || secondEmpty)
			return !firstEmpty;
		const Item& a = fEntries[fHead[first]].row;
		const Item& b = fEntries[fHead[second]].row;
		int result = first < second ? fCompare(a, b) : -fCompare(b, a);
		*equal = result == 0;
		return result < 0 || (result == 0 && first < second);
	}

	// Merges the sorted blocks at once, into order[] and fEqual, through a
	// tournament of their heads (a loser tree): each node keeps the head that lost
	// the match there, and a written head's successor replays only the matches on
	// its way to the root. So the rows compared are the few heads, which stay in
	// the cache, and each entry written brings in one row, asked for ahead, and
	// leaves only its position behind. Each entry learns whether it
	// equals the one written before it: the next head is either the successor of
	// the one written, which knows it from its block, or a head that lost to the
	// one written in a match on its way, which was compared with it there.
	void MergeBlocks(int32 count, int32* order)
	{
		int32 blocks = (count + kRankBlock - 1) / kRankBlock;
		int32 leaves = 1;
		while (leaves < blocks)
			leaves *= 2;
		fHead.resize(leaves);
		fEnd.resize(leaves);
		for (int32 r = 0; r < leaves; r++) {
			fHead[r] = (int32)std::min<int64>(count, (int64)r * kRankBlock);
			fEnd[r] = (int32)std::min<int64>(count, (int64)(r + 1) * kRankBlock);
			if (r >= blocks)
				fHead[r] = fEnd[r] = count;
		}

		// The first tournament, from the leaves up; fWinner holds each node's
		// winner while it is played.
		fLoser.resize(leaves);
		fLoserEqual.resize(leaves);
		fWinner.resize(2 * leaves);
		for (int32 r = 0; r < leaves; r++)
			fWinner[leaves + r] = r;
		for (int32 node = leaves - 1; node >= 1; node--) {
			int32 left = fWinner[2 * node];
			int32 right = fWinner[2 * node + 1];
			bool equal;
			bool leftWins = GoesBefore(left, right, &equal);
			fWinner[node] = leftWins ? left : right;
			fLoser[node] = leftWins ? right : left;
			fLoserEqual[node] = equal;
		}

		int32 champion = fWinner[1];
		bool championEqual = false;
		for (int32 k = 0; k < count; k++) {
			order[k] = fEntries[fHead[champion]++].position;
			fEqual[k] = k > 0 && championEqual;
			if (fHead[champion] + kRowsAhead < fEnd[champion])
				fCompare.Fetch(fEntries[fHead[champion] + kRowsAhead].row);
			if (fHead[champion] + kEntriesAhead < fEnd[champion])
				kit_prefetch(&fEntries[fHead[champion] + kEntriesAhead]);

			// The successor starts out equal to the entry written when its block
			// says so; a head that beats it carries its own relation to that entry.
			int32 candidate = champion;
			bool candidateEqual =
				fHead[champion] < fEnd[champion] && fEntries[fHead[champion]].equal;
			for (int32 node = (leaves + champion) / 2; node >= 1; node /= 2) {
				bool equal;
				if (GoesBefore(candidate, fLoser[node], &equal)) {
					fLoserEqual[node] = equal;
					continue;
				}
				std::swap(candidate, fLoser[node]);
				bool carried = fLoserEqual[node];
				fLoserEqual[node] = equal;
				candidateEqual = carried;
			}
			champion = candidate;
			championEqual = candidateEqual;
		}
	}

	// Writes the groups of equal entries, in increasing value, each in the order
	// the exchange sort gives it.
	void OrderGroups(int32 count, int32* order)
	{
		fSmaller.Reset(count);
		int32 groupStart = 0;
		for (int32 t = 1; t <= count; t++) {
			if (t < count && fEqual[t])
				continue;
			OrderGroup(order + groupStart, t - groupStart, groupStart);
			groupStart = t;
		}
	}

	// Puts one group's members (their first positions, increasing) in the order the
	// exchange sort gives them, then counts them as smaller rows for the next groups.
	// `smallerCount` rows of the groups before it are counted already.
	void OrderGroup(int32* members, int32 size, int32 smallerCount)
	{
		// A group of one has no order of its own.
		if (size == 1) {
			fSmaller.Add(members[0]);
			return;
		}

		// Replays the walk on a ring that S is read from at `start`: a rotation
		// moves `start` on, an append inserts the row just before `start`. The
		// smaller rows before a member are all counted at positions other than the
		// group's, so those between two members are the difference of their counts.
		fInsertAt.resize(size);
		bool rotated = false;
		int32 start = 0;
		int32 smallerBefore = fSmaller.Before(members[0]);
		for (int32 t = 0; t < size; t++) {
			if (t > 0) {
				int32 smallerHere = fSmaller.Before(members[t]);
				int32 smaller = smallerHere - smallerBefore;
				smallerBefore = smallerHere;
				rotated = rotated || smaller > 0;
				start = (int32)(((int64)start + smaller) % t);
			}
			fInsertAt[t] = start;
			start++;
		}
		int32 trailing = smallerCount - smallerBefore;
		rotated = rotated || trailing > 0;
		start = (int32)(((int64)start + trailing) % size);

		// Without rotations S is the group's first order.
		if (rotated) {
			// The last row inserted keeps its place in the ring; each earlier one
			// takes the free place that its insertion index names.
			fFree.Reset(size, 1);
			fRing.resize(size);
			for (int32 t = size - 1; t >= 0; t--) {
				int32 place = fFree.Find(fInsertAt[t]);
				fRing[place] = members[t];
				fFree.Add(place, -1);
			}
			for (int32 t = 0; t < size; t++)
				members[t] = fRing[(start + t) % size];
		}
		for (int32 t = 0; t < size; t++)
			fSmaller.Add(members[t]);
	}

	Compare fCompare;
	std::vector<RankEntry> fEntries;
	std::vector<RankEntry> fScratch; // one block
	// Per entry in sorted order: whether it equals the one before it.
	std::vector<uint8> fEqual;
	std::vector<int32> fBounds;
	// The tournament of MergeBlocks: per block its next and its end entry, per
	// node the block whose head lost there and whether it equals the winner.
	std::vector<int32> fHead;
	std::vector<int32> fEnd;
	std::vector<int32> fLoser;
	std::vector<uint8> fLoserEqual;
	std::vector<int32> fWinner;
	TBNPositionSet fSmaller;
	TBNPositionCounts fFree;
	std::vector<int32> fInsertAt;
	std::vector<int32> fRing;
};

#endif
