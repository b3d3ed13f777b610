// A view's state behind BView: its place in the tree, its geometry, its drawing
// state, and what its window caches about it (its offset in the window and the
// pixels of the window it shows).
#ifndef KIT_VIEW_STATE_H
#define KIT_VIEW_STATE_H

#include <Font.h>
#include <GraphicsDefs.h>
#include <Rect.h>
#include <Region.h>
#include <View.h>

#include <functional>
#include <vector>

class BWindow;
struct WindowState;

struct ViewState {
	ViewState(BView* view, BRect frame, uint32 resizingMode, uint32 flags);

	static ViewState* Of(const BView* view) { return view->fState; }
	// The state of the window the view is attached to, or NULL.
	WindowState* Window() const;

	// Moves or resizes the view to the frame (parent's coordinates): invalidates
	// what it covered and covers, lets the children follow a size change by their
	// resizing modes, and calls FrameMoved and FrameResized for B_FRAME_EVENTS.
	void SetFrame(BRect newFrame);
	// The frame this view takes when its parent's size changes by (dx, dy).
	BRect FollowParent(float dx, float dy) const;
	bool IsHiddenHere() const { return hideCount > 0; }
	// Appends the views of the subtree at `root`, parents before their children.
	static void CollectSubtree(BView* root, std::vector<BView*>* views);

	// The observer that sees every Invalidate (the view and the rectangle in its
	// coordinates); the test seams set it, NULL removes it.
	typedef std::function<void(BView* view, BRect rect)> InvalidateObserver;
	static void SetInvalidateObserver(InvalidateObserver observer);

	BView* view;
	BRect frame; // in the parent's coordinates
	BPoint origin; // the left-top of Bounds(): how far the view is scrolled
	uint32 resizingMode;
	uint32 flags;
	int32 hideCount; // Hide and Show nest
	bool isTop; // the window's top view, the parent of the window's children

	BView* parent;
	std::vector<BView*> children;
	BWindow* window;

	rgb_color viewColor;
	rgb_color highColor;
	rgb_color lowColor;
	drawing_mode drawingMode;
	BFont font;
	BPoint pen;
	int32 cursor; // the BCursorID shown while the pointer is over the view

	bool constrained;
	BRegion constraint; // the constrained clipping region, view coordinates
	uint64 constraintGeneration;

	struct Line {
		BPoint start;
		BPoint end;
		rgb_color color;
	};
	bool inLineArray;
	std::vector<Line> lines;

	// Cached by the window; valid while geometryGeneration is the window's.
	uint64 geometryGeneration;
	BPoint offset; // window coordinates of the view's coordinate (0, 0)
	BRegion area; // window pixels the view's frame shows, its children's included
	BRegion visible; // the part of area not covered by children

	// What drawing is clipped to now (window pixels), valid for the generations,
	// and its part that does not depend on the constrained clipping region (the
	// visible pixels within the running pass), which outlives a change of the
	// constraint: each cell of a row that constrains the clipping to itself costs
	// one cut of the base, in place. `windowConstraint` holds the constraint in
	// window pixels; the regions keep their memory from one clip to the next.
	uint64 clipGeometry;
	uint64 clipPass;
	uint64 clipConstraint;
	BRegion clip;
	uint64 baseGeometry;
	uint64 basePass;
	BRegion baseClip;
	BRegion windowConstraint;
};

#endif
