// What a list remembers of its own latest work so that it need not do it again:
// the sum of the row heights (the data rectangle's height) and what the latest
// sort sorted by. Each is trusted only while the platform's change counts say that
// nothing it depends on has changed.
#ifndef TBN_LIST_MEMOS_H
#define TBN_LIST_MEMOS_H

#include <SupportDefs.h>

#include <utility>
#include <vector>

#include "TBNColumn.h"
#include "Tabulon.h"

// The running sum of the visible rows' heights as the layout pass needs it.
class TBNRowsHeight {
public:
	// The sum for the list, summed again only when the rows or a row height
	// changed since the last sum. COST: one pass over the visible rows then. A
	// double, exact for whole pixels at any number of rows, where a float would
	// lose pixels past 2^24.
	double Of(const Tabulon* list);

private:
	double fHeight = 0;
	bool fKnown = false;
	// The two change counts of the platform the sum was made at.
	uint64 fRowChanges = 0;
	uint64 fHeightChanges = 0;
};

// What the latest sort sorted by, so that a key operation that would sort again at
// once, with nothing changed in between, can leave that sort out.
class TBNSortedState {
public:
	void Forget() { fKnown = false; }
	void Record(const Tabulon* list);
	// The rows are as the latest sort left them when nothing can have changed
	// since: the same rows, keys, modes and SortFunction, and no code of a
	// subclass run in between. A subclass's hooks and operations may change what
	// the rows hold, which nothing here would see, so the state is trusted only in
	// a list of the class itself.
	bool Holds(const Tabulon* list) const;

private:
	bool fKnown = false;
	SortFunction fFunction = NULL;
	uint64 fRowsChanges = 0;
	int32 fFullCount = 0;
	std::vector<std::pair<const TBNColumn*, TBNSortMode>> fKeys;
};

#endif
