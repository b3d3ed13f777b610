// The widest content of each column over the rows a list holds, kept up to date as
// rows come, go and change, so that fitting a column to its content costs no pass
// over the rows. Per column it keeps every row's width, once as the rows report it
// and once with each row's outline indentation added (for a column that the
// expander pushes), so that the widest of either is at hand and a row's own width
// can be taken out again.
#ifndef TBN_CONTENT_WIDTHS_H
#define TBN_CONTENT_WIDTHS_H

#include <SupportDefs.h>

#include <vector>

class TBNContentWidths {
public:
	// What a row contributed when it was counted, so that exactly that can be
	// taken out again: the list that counted it (NULL when none did), its
	// indentation then, and its width per column (0 for unknown). The widths of
	// the first kInlineColumns columns live in the record itself, so that
	// counting a row of an ordinary list allocates nothing.
	struct Row {
		Row();

		int32 CountWidths() const;
		float WidthAt(int32 column) const;
		void SetWidths(const float* widths, int32 count);

		const void* owner;
		float shift;

	private:
		static constexpr int32 kInlineColumns = 6;

		int32 fCount;
		float fInline[kInlineColumns];
		std::vector<float> fMore;	// the widths past the inline ones
	};

	// Counts a row's widths with its indentation; the row must not be counted.
	void Add(Row* row, const void* owner, float shift, const float* widths,
		int32 count);
	// Takes a row out that this bookkeeping of that owner counted; others are
	// left alone.
	void Remove(Row* row, const void* owner);
	// Forgets every count; the rows' records must be cleared by their owner.
	void Clear();

	// The widest width counted for a column, with the indentation or without;
	// 0 when no row knows its width there.
	float Widest(int32 column, bool indented) const;

private:
	// The widths of one column as a max-heap, with the widths taken out waiting
	// in a second max-heap until they reach the top: the widest counted width is
	// always the first heap's top, and counting or taking out a width costs
	// O(log n) with no allocation per row.
	class Widths {
	public:
		void Add(float width);
		void Remove(float width);
		float Widest() const;

	private:
		void DropRemovedTop();
		void Compact();

		std::vector<float> fCounted;
		std::vector<float> fRemoved;
	};

	std::vector<Widths> fPlain;
	std::vector<Widths> fIndented;
};

#endif
