// BListItem, the row of a BListView, and BStringItem, a row of one line of text.
#include <ListItem.h>

#include <Font.h>
#include <View.h>

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>

namespace {

// The background of a selected row.
const rgb_color kSelectedBackground = {178, 178, 178, 255};
// The text of a disabled row: dimmed, still readable on both backgrounds.
const rgb_color kDisabledText = {127, 127, 127, 255};
// The gap between the row's left edge and its text, so that the text does not touch
// the edge of the list.
const float kTextInset = 4.0f;

// Every change of a row's height, in any list and any thread.
std::atomic<uint64> sHeightChanges(0);

} // namespace

BListItem::BListItem(uint32 outlineLevel, bool expanded)
	: fWidth(0),
	  fHeight(0),
	  fLevel(outlineLevel),
	  fListIndex(-1),
	  fListSerial(0),
	  fSelected(false),
	  fEnabled(true),
	  fExpanded(expanded),
	  fCurrent(false),
	  fQuiet(false),
	  fInListChange(false)
{
}

BListItem::~BListItem()
{
}

float
BListItem::Height() const
{
	return fHeight;
}

float
BListItem::Width() const
{
	return fWidth;
}

bool
BListItem::IsSelected() const
{
	return fSelected;
}

void
BListItem::Select()
{
	fSelected = true;
}

void
BListItem::Deselect()
{
	fSelected = false;
}

void
BListItem::SetEnabled(bool enabled)
{
	fEnabled = enabled;
}

bool
BListItem::IsEnabled() const
{
	return fEnabled;
}

void
BListItem::SetHeight(float height)
{
	// Written so that a height that is not a number always counts as a change.
	if (!(height == fHeight) && !fInListChange)
		sHeightChanges.fetch_add(1, std::memory_order_relaxed);
	fHeight = height;
}

uint64
BListItem::HeightChangeCount()
{
	return sHeightChanges.load(std::memory_order_relaxed);
}

void
BListItem::SetWidth(float width)
{
	fWidth = width;
}

void
BListItem::Update(BView* owner, const BFont* font)
{
	if (font != NULL) {
		font_height height;
		font->GetHeight(&height);
		fHeight = ceilf(height.ascent + height.descent + height.leading);
	}
	if (owner != NULL)
		fWidth = owner->Bounds().Width();
}

bool
BListItem::IsCurrent() const
{
	return fCurrent;
}

bool
BListItem::IsExpanded() const
{
	return fExpanded;
}

void
BListItem::SetExpanded(bool expanded)
{
	fExpanded = expanded;
}

uint32
BListItem::OutlineLevel() const
{
	return fLevel;
}

BStringItem::BStringItem(const char* text, uint32 outlineLevel, bool expanded)
	: BListItem(outlineLevel, expanded),
	  fText(NULL),
	  fBaselineOffset(0)
{
	SetText(text);
}

BStringItem::~BStringItem()
{
	free(fText);
}

void
BStringItem::SetText(const char* text)
{
	char* copy = NULL;
	if (text != NULL) {
		copy = strdup(text);
		if (copy == NULL)
			return;
	}
	free(fText);
	fText = copy;
}

const char*
BStringItem::Text() const
{
	return fText;
}

void
BStringItem::Update(BView* owner, const BFont* font)
{
	BListItem::Update(owner, font);
	if (font == NULL)
		return;
	// Half the leading goes above the text, so that the line sits in the middle of
	// the space the font asks for.
	font_height height;
	font->GetHeight(&height);
	fBaselineOffset = floorf(height.leading / 2 + height.ascent + 0.5f);
}

void
BStringItem::DrawItem(BView* owner, BRect frame, bool complete)
{
	if (owner == NULL)
		return;

	rgb_color high = owner->HighColor();
	rgb_color low = owner->LowColor();
	// Text drawn in the copy mode sits on the low colour, so a selected row draws
	// its text on the selection grey.
	if (IsSelected() || complete) {
		rgb_color background = IsSelected() ? kSelectedBackground : low;
		owner->SetLowColor(background);
		owner->FillRect(frame, B_SOLID_LOW);
	}
	if (fText != NULL) {
		if (!IsEnabled())
			owner->SetHighColor(kDisabledText);
		owner->DrawString(fText,
			BPoint(frame.left + kTextInset, frame.top + fBaselineOffset));
	}
	owner->SetHighColor(high);
	owner->SetLowColor(low);
}
