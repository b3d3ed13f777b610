// The widest content of each column over the rows a list holds, kept up to date as
// rows come, go and change, so that fitting a column to its content costs no pass
// over the rows. Per column it counts how many rows need each width, once as the
// rows report it and once with each row's outline indentation added (for a column
// that the expander pushes), so that the widest of either is at hand and a row's
// own width can be taken out again.
#ifndef TBN_CONTENT_WIDTHS_H
#define TBN_CONTENT_WIDTHS_H

#include <SupportDefs.h>

#include <map>
#include <vector>

class TBNContentWidths {
public:
	// What a row contributed when it was counted, so that exactly that can be
	// taken out again: the list that counted it (NULL when none did), its
	// indentation then, and its width per column (0 for unknown).
	struct Row {
		Row();

		const void* owner;
		float shift;
		std::vector<float> widths;
	};

	// Counts a row's widths with its indentation; the row must not be counted.
	void Add(Row* row, const void* owner, float shift,
		const std::vector<float>& widths);
	// Takes a row out that this bookkeeping of that owner counted; others are
	// left alone.
	void Remove(Row* row, const void* owner);
	// Forgets every count; the rows' records must be cleared by their owner.
	void Clear();

	// The widest width counted for a column, with the indentation or without;
	// 0 when no row knows its width there.
	float Widest(int32 column, bool indented) const;

private:
	typedef std::map<float, int32> Counts;

	static void Count(Counts* counts, float width);
	static void Uncount(Counts* counts, float width);

	std::vector<Counts> fPlain;
	std::vector<Counts> fIndented;
};

#endif
