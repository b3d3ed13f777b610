// A view that shows a vertical list of rows, each Height() + 1 pixels tall, and
// lets the user select them with the mouse and the keyboard.
#ifndef _LIST_VIEW_H
#define _LIST_VIEW_H

#include <List.h>
#include <ListItem.h>
#include <Message.h>
#include <Messenger.h>
#include <View.h>

#include <memory>
#include <vector>

enum list_view_type { B_SINGLE_SELECTION_LIST, B_MULTIPLE_SELECTION_LIST };

class RowArray;

class KIT_EXPORT BListView : public BView {
public:
	BListView(BRect frame, const char* name,
		list_view_type type = B_SINGLE_SELECTION_LIST,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE);
	virtual ~BListView();

	virtual void Draw(BRect updateRect);
	// A press selects the row under the pointer. In a multiple-selection list,
	// command or control toggles the row and makes it the current row, shift (with
	// control or without) adds the rows from the current row to it, and a plain or
	// control press followed by a drag across rows selects the rows between the
	// press and the pointer as it moves (added to the selection before the press
	// with control), scrolling while the pointer is above or below the list, the
	// faster the farther. A second press in quick succession activates the row
	// (RowActivated). Every step changes the selection at most once.
	virtual void MouseDown(BPoint where);
	virtual void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage);
	virtual void MouseUp(BPoint where);
	// The arrows, Home, End and the page keys select the row they move to (shift
	// adds it in a multiple-selection list); Return activates the current row. In
	// a multiple-selection list, with control or command held, the moving keys
	// move only the current row, Space toggles it and "a" selects every row.
	virtual void KeyDown(const char* bytes, int32 numBytes);
	virtual void MessageReceived(BMessage* message);
	// The focus mark and a selection drawn in the window's activation follow
	// these.
	virtual void MakeFocus(bool focus = true);
	virtual void WindowActivated(bool active);
	virtual void FrameResized(float newWidth, float newHeight);
	virtual void AttachedToWindow();
	virtual void SetFont(const BFont* font, uint32 mask = B_FONT_ALL);
	// Takes the view's coordinates, as BView's does; may move CoordinateBase.
	virtual void ScrollTo(BPoint where);
	using BView::ScrollTo;

	virtual bool AddItem(BListItem* item);
	virtual bool AddItem(BListItem* item, int32 index);
	virtual bool AddList(BList* list);
	virtual bool AddList(BList* list, int32 index);
	virtual bool RemoveItem(BListItem* item);
	virtual BListItem* RemoveItem(int32 index);
	virtual bool RemoveItems(int32 index, int32 count);
	virtual void MakeEmpty();

	BListItem* ItemAt(int32 index) const;
	// The rows from index on as the list stores them one after another: a pointer
	// to row index, and in *count the number of rows from there on that follow it in
	// storage (row index among them). NULL and 0 outside the list. The rows keep
	// this place until the rows change (RowsChangeCount), so that a walk over many
	// rows reads them without a look-up each.
	BListItem* const* RowRun(int32 index, int32* count) const;
	// The quiet flags (BListItem::IsQuiet) of the rows RowRun gives, one byte a
	// row in the same order, so that a walk passes over quiet rows without
	// reading them. They keep this place as the rows do.
	const uint8* QuietRun(int32 index, int32* count) const;
	// A row of the list changed its quiet flag: the list's copy follows. Nothing
	// for a row of no list or of another one.
	void RowQuietChanged(BListItem* item);
	int32 IndexOf(BPoint point) const; // the row under the point, or -1
	int32 IndexOf(BListItem* item) const;
	BListItem* FirstItem() const;
	BListItem* LastItem() const;
	bool HasItem(BListItem* item) const;
	int32 CountItems() const;
	bool IsEmpty() const;
	void DoForEach(bool (*func)(BListItem* item));
	void DoForEach(bool (*func)(BListItem* item, void* data), void* data);

	// The comparison receives pointers to two row pointers. Reorders and repaints.
	void SortItems(int (*compare)(const void*, const void*));
	bool SwapItems(int32 a, int32 b);

	void Select(int32 index, bool extend = false);
	void Select(int32 from, int32 to, bool extend = false);
	bool IsItemSelected(int32 index) const;
	// The index of the n-th selected row, -1 when there are fewer.
	int32 CurrentSelection(int32 n = 0) const;
	void Deselect(int32 index);
	void DeselectAll();
	// Every row, with one SelectionChanged; in a single-selection list the
	// current row alone.
	void SelectAll();
	virtual void SelectionChanged();

	// The current row: the one the keyboard moves from and acts on, which a
	// focused list in an active window marks with a dotted frame inside the row.
	// Selecting a row makes it current; -1 when there is none.
	int32 CurrentIndex() const;
	// Makes the row current without changing the selection, and scrolls it into
	// sight; false for an index outside the list.
	bool SetCurrentIndex(int32 index);
	// Whether the list draws its focus mark now: it is the focus of an active
	// window.
	bool ShowsFocusMark() const;

	// Invocation: the message sent, with "when" (int64), "source" (the list, a
	// pointer) and "index" (int32, every selected row's index in order; in a
	// multiple-selection list a row that is only current is not among them), to
	// the target (by default the list's window) when a row is activated. The list
	// takes the message; NULL sends nothing.
	virtual void SetInvocationMessage(BMessage* message);
	BMessage* InvocationMessage() const;
	uint32 InvocationCommand() const;
	status_t SetTarget(const BMessenger& target);
	BMessenger Messenger() const;
	// Sends a copy of the message given, or of the invocation message; B_BAD_VALUE
	// when there is neither, or the error of the sending.
	virtual status_t Invoke(BMessage* message = NULL);

	void SetListType(list_view_type type);
	list_view_type ListType() const;

	BRect ItemFrame(int32 index); // in the view's coordinates
	// The view's coordinates are the rows' exact positions less this many pixels:
	// a float holds every whole pixel only up to 2^24, so the base follows the rows
	// in sight and keeps the coordinates of what is drawn small. It is 0 for a list
	// shorter than a few million pixels, and a multiple of 65,536 otherwise.
	int64 CoordinateBase() const { return fBase; }
	// The exact top of a row, in pixels from the first row's top; the sum of every
	// row's pitch (height + 1) for CountItems(), 0 outside the list.
	double ExactRowTop(int32 index) const;
	// The same sum for CountItems() as the list keeps it while rows come and go,
	// without laying any row out.
	double RowsExtent() const { return fRowsHeight; }
	// Changes whenever rows are inserted, removed, reordered or measured anew, so
	// that what is computed from the rows in order can be kept until then.
	uint64 RowsChangeCount() const { return fRowsChanges; }
	void InvalidateItem(int32 index);
	void ScrollToSelection();

	// The drag across rows, the kit's own (ListDragSelection.h).
	class DragSelection;

protected:
	// A double click of a row or Return on the current row: by default Invoke.
	// The call may be the last thing the list does: a subclass may delete the
	// list here.
	virtual void RowActivated(int32 index);
	// After a hook: whether the list the messenger was made for still exists.
	static bool IsStill(const BMessenger& self, const BListView* list);

	// Puts newCount rows in place of the count rows from index on, in one change:
	// one move of the rows after them, one repaint from index down, one fix of the
	// scroll bar. A row of the run that is also among the new rows stays where the
	// new order puts it and keeps its selection (such rows must keep their order);
	// the other rows of the run are taken out, and the other new rows come in as
	// any added row. When a selected row is taken out and selectInstead is given
	// (a row of the list afterwards), that row becomes selected. SelectionChanged
	// is called once when the selection changed. False, with nothing changed, when
	// the run is not inside the list or a new row is elsewhere in the list or
	// given twice.
	bool ReplaceRows(int32 index, int32 count, BListItem* const* items, int32 newCount,
		BListItem* selectInstead = NULL);
	// Where a run of rows that TakeRowsWhile takes out ends: the rows from its
	// start on belong to it while Continues holds. Continues only reads the row.
	class RunEnd {
	public:
		virtual ~RunEnd() {}
		virtual bool Continues(const BListItem* row) const = 0;
	};
	// Takes out the rows from index on while the run continues, with the effects
	// of ReplaceRows(index, n, NULL, 0, selectInstead) for the n rows taken, and
	// gives n. The walk that finds the run's end is the one that takes its rows
	// out, so each row is read once. 0, with nothing changed, when index is not a
	// row's or the run is empty there.
	int32 TakeRowsWhile(int32 index, const RunEnd& end, BListItem* selectInstead = NULL);
	// Puts the rows in the order given, which names every row of the list once,
	// with the effects of SortItems when its comparison gives that order: each row
	// keeps its selection, the anchor stays with its row, the rows are laid out
	// and repainted from the first down, and SelectionChanged is not called. As
	// with SortItems, a list of fewer than two rows is left as it is. False, with
	// nothing changed, when count is not the number of rows or the rows given are
	// not the list's rows, each once. It costs in proportion to the rows, without
	// a comparison.
	bool ReorderRows(BListItem* const* rows, int32 count);
	// The rows' extent or the view's height changed and the vertical bar has
	// followed: after rows came, went, moved or were measured anew, and after a
	// resize. It is called before the change's SelectionChanged, and it must not
	// delete the list. By default it does nothing.
	virtual void RowsExtentChanged();

private:
	struct SelectionCache;
	friend class DragSelection;

	// A call into hooks that may delete the list, on the stack of the caller that
	// must know: the destructor marks every open one (see FixScrollBar).
	class HookFrame {
	public:
		explicit HookFrame(BListView* list);
		~HookFrame();
		bool Gone() const { return fGone; }

	private:
		friend class BListView;
		BListView* fList;
		HookFrame* fOuter;
		bool fGone;
	};

	// Every insertion and removal goes through ReplaceRows, never through the
	// virtual operations, which subclasses give other meanings.
	bool InsertList(const BList* list, int32 index);
	void RowsMoved(int32 fromIndex); // tops and screen from that row downward
	// A row leaves the list: its mark goes, and so does its selection. Gives
	// whether the list's selection changed.
	bool LetRowGo(BListItem* item, bool anySelected);
	// The end of every change of the rows from index on: the anchor back on its
	// row (or gone with it), selectInstead selected for a selection taken out,
	// the tops known through topsKnown, the repaint, the scroll bar and, when
	// the selection changed, SelectionChanged.
	void RowsReplaced(int32 index, BListItem* anchor, bool selectionChanged,
		BListItem* selectInstead, int32 topsKnown);
	// The rows in a new order (every row once, at least two), as a sort leaves
	// them.
	void PutInOrder(BListItem* const* rows);
	void EnsureTopsThrough(int32 index) const;
	// Both in exact positions (the view's coordinates plus fBase).
	int32 RowAtY(double y) const; // the row whose slot (row and gap) holds y
	double RowTop(int32 index) const;
	// Puts the base near the exact position y (see CoordinateBase); when it moves,
	// the whole view is drawn again and the scroll bar follows.
	void MoveBaseNear(double y);
	void UpdateRowHeights();
	// The bar's range and steps from the rows, then RowsExtentChanged. Both may
	// run a subclass's hooks (the bar scrolls the list through ScrollTo when its
	// value falls outside the new range): false when the list was deleted there,
	// and the caller then stops without touching it.
	bool FixScrollBar();
	void FixScrollBarRange();
	void InvalidateRows(int32 fromIndex);

	bool SelectRow(int32 index);
	bool DeselectRow(int32 index);
	bool DeselectOutside(int32 from, int32 to); // of the rows outside from .. to
	void ScrollToRow(int32 index);
	uint32 CurrentModifiers() const;
	// The selection becomes the rows kept and the rows from .. to, with one
	// SelectionChanged when it changed; the current row stays.
	void SelectKeptAnd(const std::vector<BListItem*>& kept, int32 from, int32 to);
	// The keys of a multiple-selection list held with control or command; true
	// when the key was one of them.
	bool CommandKey(char key);
	// Makes the row current (the selection stays) and repaints the focus mark
	// where it leaves and where it comes.
	void MoveCurrent(int32 index);
	void DrawFocusMark(BRect frame);

	std::unique_ptr<RowArray> fRows;
	// This list's mark in its rows (BListItem::fListSerial): unique among all the
	// lists a program makes, so that a row remembers a list that is gone as none.
	uint64 fSerial;
	// Rows 0 .. fIndexKnown - 1 carry their exact index in fListIndex; the rows
	// after them are numbered again when one of them is looked up.
	mutable int32 fIndexKnown;
	list_view_type fType;
	int32 fAnchor; // the row a keyboard or extending selection moves from
	// Exact top of each row, known for 0 .. fTopsKnown.
	mutable std::vector<double> fTops;
	mutable int32 fTopsKnown;
	double fRowsHeight; // the sum of the rows' pitches (height + 1)
	int64 fBase; // CoordinateBase
	uint64 fRowsChanges;
	HookFrame* fHookFrames; // the innermost open one, or NULL
	mutable std::unique_ptr<SelectionCache> fSelection;
	std::unique_ptr<DragSelection> fDrag;
	std::unique_ptr<BMessage> fInvocation;
	BMessenger fTarget;
	bool fTargetSet;
};

#endif
