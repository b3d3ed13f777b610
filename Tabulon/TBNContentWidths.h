// The widest content of each column over the rows a list holds, kept up to date as
// rows come, go and change, so that fitting a column to its content costs no pass
// over the rows. Per column it keeps every row's width as it is and with the row's
// outline indentation added, so that both the widest width and the widest width
// with the indentation (for a column that the expander pushes) are at hand, and a
// row's own width can be taken out again.
#ifndef TBN_CONTENT_WIDTHS_H
#define TBN_CONTENT_WIDTHS_H

#include <SupportDefs.h>

#include <vector>

class KIT_EXPORT TBNContentWidths {
public:
	// What a row contributed when it was counted, so that exactly that can be
	// taken out again: the list that counted it (NULL when none did), its
	// indentation then, and its width per column (0 for unknown). Many rows know
	// a width in their last columns only (the first ones show an expander and an
	// icon), so the record keeps the widths of the last kInlineColumns columns in
	// itself when every width before them is 0, and counting such a row
	// allocates nothing; other rows keep all their widths in a block of their
	// own. The record is a part of every row, so it is kept to 24 bytes.
	struct Row {
		Row();
		Row(const Row& other);
		Row& operator=(const Row& other);
		~Row();

		int32 CountWidths() const;
		float WidthAt(int32 column) const;
		void SetWidths(const float* widths, int32 count);

		const void* owner;
		float shift;

	private:
		static constexpr int32 kInlineColumns = 2;

		// The first column kept inline; the columns before it have width 0.
		int32 FirstInline() const;
		void Release();

		uint32 fCount : 31;
		uint32 fOnHeap : 1; // the widths are in fMore, else in fInline
		union {
			float fInline[kInlineColumns];
			float* fMore;
		};
	};

	// Counts a row's widths with its indentation; the row must not be counted.
	void Add(Row* row, const void* owner, float shift, const float* widths, int32 count);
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

	// The widths of one column twice: as they are and with each row's indentation
	// added. The widest with the indentation is the widest of the sums, which is
	// the very float that the widest of each indentation plus that indentation
	// gives (adding one number keeps the order), so no width is looked for among
	// the indentations: a row costs O(log n) however deep the outline.
	struct Column {
		Widths plain;
		Widths indented;
	};

	std::vector<Column> fColumns;
};

#endif
