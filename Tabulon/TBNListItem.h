// The base class of every row of a Tabulon: the row's outline depth, whether it can
// hold sub-items, a minimum height, and the geometry of its cells with the outline
// indentation applied. A row class draws one cell at a time in DrawItemColumn.
#ifndef TBN_LIST_ITEM_H
#define TBN_LIST_ITEM_H

#include <List.h>
#include <ListItem.h>
#include <Rect.h>

class BFont;
class BView;
class Tabulon;

class TBNListItem : public BListItem {
public:
	TBNListItem(uint32 level, bool superitem, bool expanded, float minheight);
	virtual ~TBNListItem();

	virtual void DrawItem(BView* owner, BRect itemRect, bool complete = false);
	virtual void Update(BView* owner, const BFont* font);

	// Draws one cell; columnIndex is the column's creation-order index, or -1 for
	// the area right of the last shown column.
	virtual void DrawItemColumn(BView* owner, BRect cellRect, int32 columnIndex,
		bool complete) = 0;
	virtual void ColumnWidthChanged(int32 columnIndex, float width, Tabulon* list);
	virtual void FrameChanged(int32 columnIndex, BRect cellRect, Tabulon* list);

	void SetOutlineLevel(uint32 level);
	uint32 OutlineLevel() const;
	void SetSuperItem(bool superitem);
	bool IsSuperItem() const;

	float ExpanderShift(int32 columnIndex, Tabulon* list);
	BRect ItemColumnFrame(int32 columnIndex, Tabulon* list);

	// The list reads and writes these directly.
	bool isSuperItem;
	uint32 outlineLevel;
	float minHeight;
	BRect expanderButtonRect;
	BRect expanderColumnRect;
	BList* sortOrderList;
	Tabulon* sortOwner;
};

#endif
