// WindowState: the machinery of a window.
//
// Geometry: every view caches its offset in the window and two regions of window
// pixels, `area` (what its frame shows, after its ancestors' frames and the later
// siblings lying on top have cut it) and `visible` (area without its children).
// Touch() makes every cache stale at once; Geometry() rebuilds one on demand.
//
// Updating: Invalidate gathers window pixels in updateRegion and posts one
// _UPDATE_ message. After each message the window runs RunUpdatePass: the region
// is taken, and the views are visited in tree order; each erases the part of the
// region it shows in its view colour and draws it, with its clipping cut to that
// part. Invalidations made meanwhile gather for the next pass. Every view is
// asked to draw, whether or not it set B_WILL_DRAW. The framebuffer's changed
// rectangle then goes to the display (Present).
//
// Input: a press goes to the deepest view under the pointer, which keeps the
// moves and the release until all buttons are up; keys go to the focus view.
#include "WindowState.h"

#include <AppDefs.h>
#include <Cursor.h>
#include <Message.h>
#include <ScrollBar.h>
#include <View.h>

#include "Display.h"
#include "DragSession.h"
#include "InputState.h"
#include "Painter.h"
#include "ToolTipOwners.h"
#include "ViewState.h"

#include <math.h>
#include <string.h>

namespace {

// The top view's colour: what a window shows where no view of its own draws.
const rgb_color kWindowBackground = {255, 255, 255, 255};
// Far beyond any screen; keeps the framebuffer's size within reason.
const float kMaxWindowExtent = 16383;

bool
IsInSubtree(const BView* view, const BView* root)
{
	for (const BView* v = view; v != NULL; v = ViewState::Of(v)->parent) {
		if (v == root)
			return true;
	}
	return false;
}

const PixelArea kNoPixels = {0, 0, -1, -1};

// A frame the window can have: finite, not inverted, not absurdly large.
BRect
SaneFrame(BRect frame)
{
	if (!(isfinite(frame.left) && isfinite(frame.top)))
		frame.left = frame.top = 0;
	if (!(frame.right >= frame.left))
		frame.right = frame.left;
	if (!(frame.bottom >= frame.top))
		frame.bottom = frame.top;
	if (frame.Width() > kMaxWindowExtent)
		frame.right = frame.left + kMaxWindowExtent;
	if (frame.Height() > kMaxWindowExtent)
		frame.bottom = frame.top + kMaxWindowExtent;
	return frame;
}

} // namespace

WindowState::WindowState(BWindow* window, BRect frame, const char* title,
	window_type type, uint32 flags, uint32 workspaces)
	: window(window),
	  top(NULL),
	  frame(SaneFrame(frame)),
	  title(title != NULL ? title : ""),
	  type(type),
	  flags(flags),
	  workspaces(workspaces),
	  hidden(true),
	  everShown(false),
	  active(false),
	  quitting(false),
	  width(0),
	  height(0),
	  dirty(kNoPixels),
	  updatePosted(false),
	  inUpdate(false),
	  passSerial(0),
	  geometryGeneration(1),
	  focus(NULL),
	  mouseTarget(NULL),
	  targetInside(false),
	  pointerView(NULL),
	  display(NULL),
	  displayShown(false),
	  displayWidth(0),
	  displayHeight(0),
	  popUpWindow(-1),
	  displayCursor(0),
	  cursorDisplay(NULL),
	  idle(std::make_shared<IdleSignal>())
{
	PixelArea pixelBounds = PixelArea::Covering(Bounds());
	ResizeFramebuffer(pixelBounds.right + 1, pixelBounds.bottom + 1);
	top = new BView(Bounds(), "top view", B_FOLLOW_ALL_SIDES, 0);
	ViewState* topState = ViewState::Of(top);
	topState->isTop = true;
	topState->window = window;
	topState->viewColor = kWindowBackground;
}

WindowState::~WindowState()
{
}

bool
WindowState::InWindowThread() const
{
	return window->Thread() == find_thread(NULL);
}

BRect
WindowState::Bounds() const
{
	return BRect(0, 0, frame.Width(), frame.Height());
}

ViewState*
WindowState::Geometry(const BView* view)
{
	ViewState* state = ViewState::Of(view);
	if (state->geometryGeneration == geometryGeneration)
		return state;
	if (state->isTop) {
		state->offset = BPoint(-state->origin.x, -state->origin.y);
		state->area.Set(Bounds());
	} else {
		ViewState* parent = Geometry(state->parent);
		BPoint base = parent->offset;
		state->offset = BPoint(base.x + state->frame.left - state->origin.x,
			base.y + state->frame.top - state->origin.y);
		state->area.MakeEmpty();
		if (!state->IsHiddenHere() && parent->area.CountRects() > 0) {
			state->area.Set(state->frame.OffsetByCopy(base.x, base.y));
			state->area.IntersectWith(&parent->area);
			// Siblings added later lie on top of this view.
			bool later = false;
			for (BView* sibling : parent->children) {
				ViewState* other = ViewState::Of(sibling);
				if (sibling == view)
					later = true;
				else if (later && !other->IsHiddenHere())
					state->area.Exclude(other->frame.OffsetByCopy(base.x, base.y));
			}
		}
	}
	state->visible = state->area;
	if ((state->flags & B_DRAW_ON_CHILDREN) == 0 && state->visible.CountRects() > 0) {
		for (BView* child : state->children) {
			ViewState* childState = ViewState::Of(child);
			if (!childState->IsHiddenHere())
				state->visible.Exclude(
					childState->frame.OffsetByCopy(state->offset.x, state->offset.y));
		}
	}
	state->geometryGeneration = geometryGeneration;
	return state;
}

const BRegion&
WindowState::ClipOf(const BView* view)
{
	ViewState* state = Geometry(view);
	if (state->clipGeometry == geometryGeneration && state->clipPass == passSerial
		&& state->clipConstraint == state->constraintGeneration) {
		return state->clip;
	}
	if (state->baseGeometry != geometryGeneration || state->basePass != passSerial) {
		state->baseClip = state->visible;
		if (inUpdate)
			state->baseClip.IntersectWith(&passRegion);
		state->baseGeometry = geometryGeneration;
		state->basePass = passSerial;
	}
	state->clip = state->baseClip;
	if (state->constrained) {
		state->windowConstraint = state->constraint;
		state->windowConstraint.OffsetBy(state->offset.x, state->offset.y);
		state->clip.IntersectWith(&state->windowConstraint);
	}
	state->clipGeometry = geometryGeneration;
	state->clipPass = passSerial;
	state->clipConstraint = state->constraintGeneration;
	return state->clip;
}

BView*
WindowState::ViewAt(BPoint where)
{
	BView* view = top;
	while (true) {
		const std::vector<BView*>& children = ViewState::Of(view)->children;
		BView* hit = NULL;
		for (size_t i = children.size(); i-- > 0;) {
			if (Geometry(children[i])->area.Contains(where)) {
				hit = children[i];
				break;
			}
		}
		if (hit == NULL)
			return view == top ? NULL : view;
		view = hit;
	}
}

void
WindowState::Invalidate(const BRegion& region)
{
	if (region.CountRects() == 0)
		return;
	updateRegion.Include(&region);
	ScheduleUpdate();
}

void
WindowState::InvalidateAll()
{
	updateRegion.Include(Bounds());
	ScheduleUpdate();
}

void
WindowState::ScheduleUpdate()
{
	if (updatePosted || quitting)
		return;
	updatePosted = window->PostMessage(_UPDATE_) == B_OK;
}

void
WindowState::MarkDirty(const PixelArea& rect)
{
	dirty = dirty.Union(rect);
	if (!InWindowThread())
		ScheduleUpdate();
}

void
WindowState::RunUpdatePass()
{
	if (inUpdate || updateRegion.CountRects() == 0)
		return;
	passRegion = updateRegion;
	updateRegion.MakeEmpty();
	boundsRegion.Set(Bounds());
	passRegion.IntersectWith(&boundsRegion);
	inUpdate = true;
	passSerial++;
	DrawTree(top);
	inUpdate = false;
	passSerial++;
	dirty = dirty.Union(PixelArea::Covering(passRegion.Frame()));
	passRegion.MakeEmpty();
}

void
WindowState::DrawTree(BView* view)
{
	ViewState* state = Geometry(view);
	if (state->area.CountRects() == 0 || !passRegion.Intersects(state->area.Frame()))
		return;
	// The part is used up before the children are drawn, so one region serves
	// every view of the pass.
	BRegion& part = drawPart;
	part = state->visible;
	part.IntersectWith(&passRegion);
	if (part.CountRects() > 0) {
		if (state->viewColor != B_TRANSPARENT_COLOR) {
			PaintStyle style = {B_SOLID_HIGH, state->viewColor, state->viewColor,
				B_OP_COPY};
			Painter(pixels.data(), width, height, part)
				.FillRect(PixelArea::Covering(part.Frame()), style);
		}
		BRect updateRect = part.Frame();
		updateRect.OffsetBy(-state->offset.x, -state->offset.y);
		view->Draw(updateRect);
	}
	// Draw may change the tree: the children are looked up afresh every time.
	for (size_t i = 0; i < ViewState::Of(view)->children.size(); i++)
		DrawTree(ViewState::Of(view)->children[i]);
}

void
WindowState::AfterMessage()
{
	if (quitting)
		return;
	RunUpdatePass();
	SyncDisplay();
	Present();
	// Where a drag finds the window.
	kit_drag::WindowPlaced(this);
}

void
WindowState::Flush()
{
	if (InWindowThread()) {
		SyncDisplay();
		Present();
	} else if (dirty.IsValid()) {
		ScheduleUpdate();
	}
}

void
WindowState::SyncDisplay()
{
	Display* current = Display::Get();
	if (current != display) {
		display = current;
		displayShown = false;
	}
	bool wanted = everShown && !hidden;
	PixelArea all = {0, 0, width - 1, height - 1};
	if (wanted && !displayShown) {
		display->WindowStyleSet(window->Token(),
			type == B_POP_UP_MENU_WINDOW	? Display::kPopUpMenuWindow
				: type == B_TOOL_TIP_WINDOW ? Display::kToolTipWindow
											: Display::kOrdinaryWindow);
		const uint32 flags = window->Flags();
		const bool resizable = (flags & B_NOT_RESIZABLE) == 0
			&& (flags & (B_NOT_H_RESIZABLE | B_NOT_V_RESIZABLE))
				!= (B_NOT_H_RESIZABLE | B_NOT_V_RESIZABLE);
		display->WindowShown(window->Token(), title.c_str(), width, height,
			window->Frame().LeftTop(), resizable);
		displayShown = true;
		displayWidth = width;
		displayHeight = height;
		displayTitle = title;
		displayWhere = frame.LeftTop();
		dirty = all;
	} else if (!wanted && displayShown) {
		display->WindowHidden(window->Token());
		displayShown = false;
	}
	if (!displayShown)
		return;
	if (displayWidth != width || displayHeight != height) {
		display->WindowResized(window->Token(), width, height);
		displayWidth = width;
		displayHeight = height;
		dirty = all;
	}
	if (displayTitle != title) {
		display->WindowTitleChanged(window->Token(), title.c_str());
		displayTitle = title;
	}
	if (displayWhere != frame.LeftTop()) {
		display->WindowMoved(window->Token(), frame.LeftTop());
		displayWhere = frame.LeftTop();
	}
}

void
WindowState::Present()
{
	if (!displayShown || !dirty.IsValid())
		return;
	display->Present(window->Token(), pixels.data(), width, height, dirty.ToRect());
	dirty = kNoPixels;
}

void
WindowState::ResizeFramebuffer(int32 newWidth, int32 newHeight)
{
	std::vector<uint32> fresh((size_t)newWidth * newHeight,
		Painter::Pack(top != NULL ? ViewState::Of(top)->viewColor : kWindowBackground));
	int32 columns = width < newWidth ? width : newWidth;
	int32 rows = height < newHeight ? height : newHeight;
	for (int32 y = 0; y < rows; y++)
		memcpy(&fresh[(size_t)y * newWidth], &pixels[(size_t)y * width],
			columns * sizeof(uint32));
	pixels.swap(fresh);
	width = newWidth;
	height = newHeight;
	PixelArea all = {0, 0, width - 1, height - 1};
	dirty = all;
}

void
WindowState::Resize(float newWidth, float newHeight, bool fromDisplay)
{
	// The comparisons are false for NaN.
	if (!(newWidth >= 0 && newHeight >= 0))
		return;
	newWidth = newWidth < kMaxWindowExtent ? newWidth : kMaxWindowExtent;
	newHeight = newHeight < kMaxWindowExtent ? newHeight : kMaxWindowExtent;
	if (newWidth == frame.Width() && newHeight == frame.Height())
		return;
	frame.right = frame.left + newWidth;
	frame.bottom = frame.top + newHeight;
	PixelArea pixelBounds = PixelArea::Covering(Bounds());
	ResizeFramebuffer(pixelBounds.right + 1, pixelBounds.bottom + 1);
	if (fromDisplay) {
		// The display already has this size: it must not be told it back.
		displayWidth = width;
		displayHeight = height;
	}
	BRegion bounds(Bounds());
	updateRegion.IntersectWith(&bounds);
	Touch();
	ViewState::Of(top)->SetFrame(Bounds());
	InvalidateAll();
	window->FrameResized(newWidth, newHeight);
}

BPoint
WindowState::Local(BView* view, BPoint where)
{
	BPoint offset = Geometry(view)->offset;
	return BPoint(where.x - offset.x, where.y - offset.y);
}

void
WindowState::HandleMouse(BMessage* message)
{
	BPoint where;
	if (message->FindPoint("where", &where) != B_OK)
		return;
	int32 buttons = 0;
	message->FindInt32("buttons", &buttons);
	int64 sequence;
	if (message->FindInt64(InputState::kSequenceField, &sequence) == B_OK)
		InputState::MouseMessageHandled(window->Token(), sequence);

	switch (message->what) {
		case B_MOUSE_DOWN:
		{
			BView* target = mouseTarget != NULL ? mouseTarget : ViewAt(where);
			if (target == NULL)
				return;
			if (mouseTarget == NULL)
				kit_drag::PressBegan(this);
			mouseTarget = target;
			targetInside = true;
			target->MouseDown(Local(target, where));
			break;
		}
		case B_MOUSE_MOVED:
		{
			// A drag under way tells the views under the pointer instead.
			if (mouseTarget != NULL && kit_drag::PointerMoved(this, where))
				break;
			if (mouseTarget != NULL) {
				bool inside = Geometry(mouseTarget)->area.Contains(where);
				uint32 transit = inside ? (targetInside ? B_INSIDE_VIEW : B_ENTERED_VIEW)
										: (targetInside ? B_EXITED_VIEW : B_OUTSIDE_VIEW);
				targetInside = inside;
				mouseTarget->MouseMoved(Local(mouseTarget, where), transit, NULL);
				break;
			}
			BView* under = ViewAt(where);
			if (under == pointerView) {
				if (under != NULL)
					under->MouseMoved(Local(under, where), B_INSIDE_VIEW, NULL);
				break;
			}
			BView* left = pointerView;
			pointerView = under;
			if (left != NULL)
				left->MouseMoved(Local(left, where), B_EXITED_VIEW, NULL);
			// The hook may have removed the view the pointer is over now.
			if (under != NULL && pointerView == under)
				under->MouseMoved(Local(under, where), B_ENTERED_VIEW, NULL);
			break;
		}
		case B_MOUSE_UP:
		{
			BView* target = mouseTarget != NULL ? mouseTarget : ViewAt(where);
			if (buttons == 0) {
				mouseTarget = NULL;
				kit_drag::Released(this, where);
			}
			if (target != NULL)
				target->MouseUp(Local(target, where));
			break;
		}
	}
}

void
WindowState::HandleWheel(BMessage* message)
{
	float dx = 0, dy = 0;
	message->FindFloat("be:wheel_delta_x", &dx);
	message->FindFloat("be:wheel_delta_y", &dy);
	BPoint where;
	uint32 buttons;
	if (!InputState::PointerOf(window->Token(), &where, &buttons))
		return;
	// With shift held, a turn of an ordinary (vertical) wheel scrolls sideways.
	int32 held;
	uint32 modifiers = message->FindInt32("modifiers", &held) == B_OK
		? (uint32)held
		: InputState::Modifiers();
	if ((modifiers & B_SHIFT_KEY) != 0 && dx == 0) {
		dx = dy;
		dy = 0;
	}
	// The nearest view under the pointer that has scroll bars scrolls.
	for (BView* view = ViewAt(where); view != NULL && view != top;
		 view = ViewState::Of(view)->parent) {
		BScrollBar* bars[2] = {view->ScrollBar(B_HORIZONTAL),
			view->ScrollBar(B_VERTICAL)};
		if (bars[0] == NULL && bars[1] == NULL)
			continue;
		float deltas[2] = {dx, dy};
		for (int i = 0; i < 2; i++) {
			if (bars[i] == NULL || deltas[i] == 0)
				continue;
			bars[i]->SetValue(bars[i]->Value() + deltas[i] * bars[i]->WheelStep());
		}
		return;
	}
}

void
WindowState::HandleKey(BMessage* message)
{
	const char* bytes = NULL;
	if (message->FindString("bytes", &bytes) != B_OK)
		return;
	// Escape during a drag cancels it and goes no further.
	if (message->what == B_KEY_DOWN && kit_drag::KeyPressed(this, bytes))
		return;
	if (focus == NULL)
		return;
	if (message->what == B_KEY_DOWN)
		focus->KeyDown(bytes, (int32)strlen(bytes));
	else
		focus->KeyUp(bytes, (int32)strlen(bytes));
}

void
WindowState::SyncCursor()
{
	// Without a press, the view under the pointer now: after a release that may
	// not be the one the pointer was last reported over.
	BView* under = mouseTarget;
	BPoint where;
	uint32 buttons;
	if (under == NULL && InputState::PointerOf(window->Token(), &where, &buttons))
		under = ViewAt(where);
	int32 cursor =
		under != NULL ? ViewState::Of(under)->cursor : (int32)B_CURSOR_ID_SYSTEM_DEFAULT;
	Display* current = Display::Get();
	if (current == cursorDisplay && cursor == displayCursor)
		return;
	cursorDisplay = current;
	displayCursor = cursor;
	current->SetCursor(window->Token(), cursor);
}

void
WindowState::ForgetViews(BView* subtree)
{
	if (IsInSubtree(focus, subtree))
		focus = NULL;
	if (IsInSubtree(mouseTarget, subtree))
		mouseTarget = NULL;
	if (IsInSubtree(pointerView, subtree))
		pointerView = NULL;
	kit_drag::ViewsGoing(this, subtree);
}

bool
WindowState::IsPopUp() const
{
	return type == B_POP_UP_MENU_WINDOW || type == B_TOOL_TIP_WINDOW;
}

void
WindowState::OpenPopUp(const BMessenger& handler, int32 newPopUpWindow, BRect screenFrame)
{
	// One pop-up at a time: a new one replaces the old.
	if (popUpWindow != newPopUpWindow)
		ClosePopUp();
	popUp = handler;
	popUpWindow = newPopUpWindow;
	popUpFrame = screenFrame;
}

bool
WindowState::ForwardToPopUp(BMessage* message)
{
	if (popUpWindow < 0)
		return false;
	if (!popUp.IsValid()) {
		PopUpClosed(popUpWindow);
		return false;
	}
	if (message->what == B_KEY_DOWN || message->what == B_KEY_UP) {
		BMessage copy(*message);
		popUp.SendMessage(&copy);
		return true;
	}

	BPoint where;
	if (message->FindPoint("where", &where) != B_OK)
		return false;
	const BPoint screen = window->ConvertToScreen(where);
	const bool onPopUp = popUpFrame.Contains(screen);
	if (!onPopUp && message->what != B_MOUSE_DOWN)
		return false;
	// The window handles no more of the message: its place in the pointer's
	// sequence is reported here.
	const bool leftToWindow = onPopUp && mouseTarget != NULL;
	int64 sequence;
	if (!leftToWindow
		&& message->FindInt64(InputState::kSequenceField, &sequence) == B_OK)
		InputState::MouseMessageHandled(window->Token(), sequence);
	if (onPopUp) {
		BMessage copy(*message);
		copy.ReplacePoint("where", screen - popUpFrame.LeftTop());
		copy.RemoveName(InputState::kSequenceField);
		popUp.SendMessage(&copy);
		// A press that began in this window ends here too.
		return !leftToWindow;
	}
	ClosePopUp();
	return true;
}

void
WindowState::ClosePopUp()
{
	if (popUpWindow < 0)
		return;
	popUp.SendMessage(B_QUIT_REQUESTED);
	PopUpClosed(popUpWindow);
}

void
WindowState::PopUpClosed(int32 closedWindow)
{
	if (closedWindow != popUpWindow)
		return;
	popUp = BMessenger();
	popUpWindow = -1;
}

void
WindowState::MovedByDisplay(BPoint where)
{
	if (where == frame.LeftTop())
		return;
	frame.OffsetTo(where);
	displayWhere = where;
	ToolTipOwners::OwnerChanged(window->Token(), false);
	window->FrameMoved(where);
}
