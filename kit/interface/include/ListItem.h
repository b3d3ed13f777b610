// A row of a BListView.
#ifndef _LIST_ITEM_H
#define _LIST_ITEM_H

#include <Rect.h>
#include <SupportDefs.h>

class BFont;
class BView;

class KIT_EXPORT BListItem {
public:
	BListItem(uint32 outlineLevel = 0, bool expanded = true);
	virtual ~BListItem();

	float Height() const;
	float Width() const;
	bool IsSelected() const;
	void Select();
	void Deselect();
	virtual void SetEnabled(bool enabled);
	bool IsEnabled() const;
	void SetHeight(float height);
	void SetWidth(float width);
	// Counts the changes of the height of any row of the process, so that a sum of
	// heights can be kept until a height it depends on changes.
	static uint64 HeightChangeCount();

	virtual void DrawItem(BView* owner, BRect frame, bool complete = false) = 0;
	// Sets the height to the font's ascent + descent + leading, rounded up, and the
	// width to the owner's width.
	virtual void Update(BView* owner, const BFont* font);

	bool IsExpanded() const;
	void SetExpanded(bool expanded);
	uint32 OutlineLevel() const;
	// While the list draws the row (DrawItem): whether it is the list's current
	// row. The list draws the focus mark over it itself when it shows one
	// (BListView::ShowsFocusMark); a row class may draw more from this.
	bool IsCurrent() const;

	// Whether walks over the list's rows that ask for it pass over the row
	// (BListView::QuietRun): what that means is the subclass's and its list's to
	// say. The list keeps a copy beside the row's place, taken when the row comes
	// into the list; a row already in a list that changes its flag tells the list
	// (BListView::RowQuietChanged). New rows are not quiet.
	bool IsQuiet() const { return fQuiet; }

protected:
	void SetQuiet(bool quiet) { fQuiet = quiet; }

private:
	// The list view that holds the row keeps its place here, so that it finds the
	// row's index without a table of its own.
	friend class BListView;

	// The flags come last, so that a subclass's first small fields fill the
	// bytes after them: a long list holds many rows.
	float fWidth;
	float fHeight;
	uint32 fLevel;
	int32 fListIndex; // the row's index there, as last recorded
	uint64 fListSerial; // the holding list view's serial number, 0 for none
	// One byte for the six flags leaves the bytes after it to a row class
	// (they lie in the row's first cache line).
	bool fSelected : 1;
	bool fEnabled : 1;
	bool fExpanded : 1;
	bool fCurrent : 1;
	bool fQuiet : 1;
	// While its list brings the row in and calls its Update: that change of the
	// list's rows is counted itself, so a height set meanwhile needs no count of
	// its own (HeightChangeCount).
	bool fInListChange : 1;
};

// A row that shows one line of text.
class KIT_EXPORT BStringItem : public BListItem {
public:
	BStringItem(const char* text, uint32 outlineLevel = 0, bool expanded = true);
	virtual ~BStringItem();

	virtual void DrawItem(BView* owner, BRect frame, bool complete = false);
	virtual void Update(BView* owner, const BFont* font);
	virtual void SetText(const char* text);
	const char* Text() const;

private:
	char* fText;
	float fBaselineOffset;
};

#endif
