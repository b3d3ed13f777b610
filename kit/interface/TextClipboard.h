// The text field's way to the clipboard, in one place: cut and copy put a text
// there, paste takes it. Until the kit has a clipboard of its own, the text is kept
// for the program; the field calls only these two.
#ifndef KIT_TEXT_CLIPBOARD_H
#define KIT_TEXT_CLIPBOARD_H

#include <string>

namespace kit_text {

void PutClipboardText(const std::string& text);
std::string ClipboardText();

}	// namespace kit_text

#endif
