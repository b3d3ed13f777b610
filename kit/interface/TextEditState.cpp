// TextEditState: the field's text, caret, selection and history. The rules are at
// the header.
#include "TextEditState.h"

#include <string.h>

#include "FieldBoundaries.h"

namespace kit_text {

namespace {

// The bytes up to the first line break: a field holds one line.
int32
LineLength(const char* bytes, int32 length)
{
	// A zero byte ends the line too, since Text() hands the text out as a C string. "ab\r\ncd"
	// gives 2.
	for (int32 i = 0; i < length; i++) {
		if (bytes[i] == '\n' || bytes[i] == '\r' || bytes[i] == '\0')
			return i;
	}
	return length;
}

} // namespace

TextEditState::TextEditState()
	: fAnchor(0),
	  fCaret(0),
	  fTypingOpen(false)
{
}

void
TextEditState::SetText(const char* text)
{
	if (text == NULL)
		text = "";
	fText.assign(text, size_t(LineLength(text, int32(strlen(text)))));
	fAnchor = fCaret = Length();
	// The steps hold offsets into the old text and would damage the new one if replayed.
	fUndo.clear();
	fRedo.clear();
	fTypingOpen = false;
}

std::string
TextEditState::SelectedText() const
{
	return fText.substr(size_t(SelectionStart()),
		size_t(SelectionEnd() - SelectionStart()));
}

int32
TextEditState::Snap(int32 offset) const
{
	return GraphemeStart(fText.data(), Length(), offset);
}

void
TextEditState::Select(int32 anchor, int32 caret)
{
	fAnchor = Snap(anchor);
	fCaret = Snap(caret);
	fTypingOpen = false;
}

void
TextEditState::PlaceCaret(int32 offset, bool extend)
{
	fCaret = Snap(offset);
	if (!extend)
		fAnchor = fCaret;
	fTypingOpen = false;
}

void
TextEditState::MoveCaret(caret_motion motion, bool extend)
{
	const char* text = fText.data();
	int32 length = Length();
	int32 to = fCaret;
	switch (motion) {
		case CARET_PREVIOUS_GRAPHEME:
			// With bytes 2 to 5 selected, a plain step left lands at 2 whichever end the caret is
			// on. Word motions start from the caret even then.
			to = HasSelection() && !extend ? SelectionStart()
										   : PreviousGrapheme(text, length, fCaret);
			break;
		case CARET_NEXT_GRAPHEME:
			to = HasSelection() && !extend ? SelectionEnd()
										   : NextGrapheme(text, length, fCaret);
			break;
		case CARET_PREVIOUS_WORD:
			to = PreviousWordStart(text, length, fCaret);
			break;
		case CARET_NEXT_WORD:
			to = NextWordEnd(text, length, fCaret);
			break;
		case CARET_START:
			to = 0;
			break;
		case CARET_END:
			to = length;
			break;
	}
	PlaceCaret(to, extend);
}

void
TextEditState::Record(const Step& step)
{
	// Steps that could be redone hold offsets that fit only the text as it was before this change.
	fRedo.clear();
	fUndo.push_back(step);
	if (fUndo.size() > kUndoSteps)
		fUndo.pop_front();
}

void
TextEditState::Replace(int32 from, int32 to, const char* bytes, int32 length, bool typing)
{
	// A character joins the open step only where that step's text ends. After "a" typed at 3, the
	// step has offset 3 and one byte, so "b" at 4 extends it to "ab".
	bool extendsTyping = typing && fTypingOpen && !fUndo.empty() && from == to
		&& fUndo.back().typing
		&& fUndo.back().offset + int32(fUndo.back().inserted.size()) == from;
	if (extendsTyping) {
		fUndo.back().inserted.append(bytes, size_t(length));
		fRedo.clear();
	} else {
		// The step is filled before the text and caret change below, because it needs the old
		// bytes and the old selection.
		Step step;
		step.offset = from;
		step.removed = fText.substr(size_t(from), size_t(to - from));
		step.inserted.assign(bytes, size_t(length));
		step.anchorBefore = fAnchor;
		step.caretBefore = fCaret;
		step.typing = typing;
		Record(step);
	}
	fText.replace(size_t(from), size_t(to - from), bytes, size_t(length));
	fAnchor = fCaret = from + length;
	fTypingOpen = typing;
}

bool
TextEditState::Insert(const char* bytes, int32 length)
{
	if (bytes == NULL || length < 0)
		return false;
	length = LineLength(bytes, length);
	// With a selection, empty input goes on: a paste that begins with a line break just deletes
	// what was selected.
	if (length == 0 && !HasSelection())
		return false;
	// Typing is a single character (or an input method's composed text) put at
	// the caret; a paste of a longer text arrives the same way and is a step of
	// its own only when it replaces a selection.
	bool typing = !HasSelection();
	// A character typed over a selection is recorded as no typing, so the next character starts a
	// new step.
	Replace(SelectionStart(), SelectionEnd(), bytes, length, typing);
	return true;
}

bool
TextEditState::DeleteSelection()
{
	if (!HasSelection())
		return false;
	Replace(SelectionStart(), SelectionEnd(), "", 0, false);
	return true;
}

bool
TextEditState::DeleteBackward()
{
	if (HasSelection())
		return DeleteSelection();
	if (fCaret == 0)
		return false;
	Replace(PreviousGrapheme(fText.data(), Length(), fCaret), fCaret, "", 0, false);
	return true;
}

bool
TextEditState::DeleteForward()
{
	if (HasSelection())
		return DeleteSelection();
	if (fCaret >= Length())
		return false;
	Replace(fCaret, NextGrapheme(fText.data(), Length(), fCaret), "", 0, false);
	return true;
}

bool
TextEditState::Undo()
{
	if (fUndo.empty())
		return false;
	Step step = fUndo.back();
	fUndo.pop_back();
	// The step run backwards: if "lo" at 2 became "p", one byte at 2 is swapped for "lo" again.
	fText.replace(size_t(step.offset), step.inserted.size(), step.removed);
	fAnchor = step.anchorBefore;
	fCaret = step.caretBefore;
	fRedo.push_back(step);
	fTypingOpen = false;
	return true;
}

bool
TextEditState::Redo()
{
	if (fRedo.empty())
		return false;
	Step step = fRedo.back();
	fRedo.pop_back();
	fText.replace(size_t(step.offset), step.removed.size(), step.inserted);
	fAnchor = fCaret = step.offset + int32(step.inserted.size());
	// Pushed directly, because Record would clear the steps still waiting to be redone. The limit
	// holds, as undo and redo only move steps between the two lists.
	fUndo.push_back(step);
	fTypingOpen = false;
	return true;
}

} // namespace kit_text
