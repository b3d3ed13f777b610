// The text field's way to the clipboard, in one place: cut and copy put a text
// there, paste takes it. Both go through be_clipboard, as its "text/plain" data.
#ifndef KIT_TEXT_CLIPBOARD_H
#define KIT_TEXT_CLIPBOARD_H

#include <string>

namespace kit_text {

void PutClipboardText(const std::string& text);
std::string ClipboardText();

} // namespace kit_text

#endif
