// The header strip of a Tabulon: one raised cell per shown column with its label,
// the sort-key underlines and the feedback of mouse work (a blue label for a press,
// a blue edge for a resize, a blue outline where a moved group would land). A click
// sorts, an edge drag resizes, a label drag moves the column's drag group.
#ifndef TBN_COLUMN_LABEL_VIEW_H
#define TBN_COLUMN_LABEL_VIEW_H

#include <List.h>
#include <View.h>

#include "TBNDragGroup.h"

class BFont;
class BMessage;
class TBNColumn;
class Tabulon;

class TBNColumnLabelView : public BView {
public:
	TBNColumnLabelView(BRect frame, Tabulon* parent, const BFont* font);
	virtual ~TBNColumnLabelView();

	virtual void MessageReceived(BMessage* message);
	virtual void Draw(BRect updateRect);
	virtual void MouseDown(BPoint where);

	void ShiftDragGroup(int32 position);
	void UpdateDragGroups();
	void SetSnapMinMax();

	float fontAscent;
	BList* displayOrder;
	TBNColumn* pressedColumn;
	BPoint lastMousePos;
	BPoint mouseDownPos;
	bool moving;
	bool resizing;
	BList dragGroups;
	int32 draggedGroupIndex;
	TBNDragGroup* draggedGroup;
	TBNDragGroup* previousGroup;
	TBNDragGroup* nextGroup;
	int32 previousGroupIndex;
	int32 nextGroupIndex;
	float grabOffset;
	float resizeOffset;
	float draggedGroupWidth;
	float markerLeft;
	float markerRight;
	float snapLeft;
	float snapRight;
	Tabulon* parent;
};

#endif
