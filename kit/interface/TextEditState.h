// The text of a one-line field and what the user does to it, without a view: the
// text, the caret and the selection, the edits and their undo history. BTextControl
// keeps one and draws it; the tests drive it directly too.
//
// Offsets are byte offsets into the UTF-8 text and always stand on grapheme
// boundaries (FieldBoundaries.h). The selection runs from the anchor to the caret,
// either way round; with both at one place nothing is selected.
//
// Undo: every change of the text is one step of the history, except that typing
// goes on in the step it started (characters typed one after the other at the
// caret, with nothing else done in between), so that one undo takes back a typed
// word. The history keeps the latest kUndoSteps steps; a new change drops what could
// be redone.
#ifndef KIT_TEXT_EDIT_STATE_H
#define KIT_TEXT_EDIT_STATE_H

#include <SupportDefs.h>

#include <deque>
#include <string>

namespace kit_text {

enum caret_motion {
	CARET_PREVIOUS_GRAPHEME,
	CARET_NEXT_GRAPHEME,
	CARET_PREVIOUS_WORD,
	CARET_NEXT_WORD,
	CARET_START,
	CARET_END
};

class TextEditState {
public:
	static constexpr size_t kUndoSteps = 100;

	TextEditState();

	// Replaces the text, with the caret at its end, nothing selected and no
	// history. A text with a line break is taken up to it.
	void SetText(const char* text);
	const char* Text() const { return fText.c_str(); }
	int32 Length() const { return int32(fText.size()); }

	int32 Caret() const { return fCaret; }
	int32 Anchor() const { return fAnchor; }
	int32 SelectionStart() const { return fAnchor < fCaret ? fAnchor : fCaret; }
	int32 SelectionEnd() const { return fAnchor < fCaret ? fCaret : fAnchor; }
	bool HasSelection() const { return fAnchor != fCaret; }
	std::string SelectedText() const;

	// Offsets are moved to the grapheme boundary at or before them and kept
	// inside the text.
	void Select(int32 anchor, int32 caret);
	void SelectAll() { Select(0, Length()); }
	// Moves the caret; extending keeps the anchor. Without extending, a sideways
	// step with a selection lands at the selection's edge on that side.
	void MoveCaret(caret_motion motion, bool extend);
	// The caret to an offset (a click), extending the selection or not.
	void PlaceCaret(int32 offset, bool extend);

	// Each returns whether the text changed. Insert replaces the selection with
	// the bytes, up to a line break among them (a pasted line).
	bool Insert(const char* bytes, int32 length);
	bool DeleteSelection();
	// The selection, or the grapheme before (after) the caret.
	bool DeleteBackward();
	bool DeleteForward();
	bool Undo();
	bool Redo();
	bool CanUndo() const { return !fUndo.empty(); }
	bool CanRedo() const { return !fRedo.empty(); }

private:
	// One change: at `offset`, `removed` was replaced by `inserted`; the
	// selection before it is kept to be given back by an undo.
	struct Step {
		int32 offset = 0;
		std::string removed;
		std::string inserted;
		int32 anchorBefore = 0;
		int32 caretBefore = 0;
		bool typing = false;
	};

	int32 Snap(int32 offset) const;
	// Replaces the bytes between from and to, recording the step.
	void Replace(int32 from, int32 to, const char* bytes, int32 length, bool typing);
	void Record(const Step& step);

	std::string fText;
	int32 fAnchor;
	int32 fCaret;
	std::deque<Step> fUndo;
	std::deque<Step> fRedo;
	// True while the latest step is typing that the next character may extend.
	bool fTypingOpen;
};

} // namespace kit_text

#endif
