// The field's text on the desktop's clipboard: one locked session each way.
#include "TextClipboard.h"

#include <Clipboard.h>
#include <Message.h>
#include <TypeConstants.h>

namespace kit_text {

namespace {

const char* const kTextType = "text/plain";

} // namespace

void
PutClipboardText(const std::string& text)
{
	if (be_clipboard == NULL || !be_clipboard->Lock())
		return;
	// Clearing comes first so that no data from the previous contents stays beside the new text.
	// The new data reaches other programs only with Commit.
	be_clipboard->Clear();
	be_clipboard->Data()->AddData(kTextType, B_MIME_TYPE, text.data(),
		ssize_t(text.size()));
	be_clipboard->Commit();
	be_clipboard->Unlock();
}

std::string
ClipboardText()
{
	std::string text;
	if (be_clipboard == NULL || !be_clipboard->Lock())
		return text;
	const void* data = NULL;
	ssize_t size = 0;
	// The pointer found belongs to the clipboard's message, so the bytes are copied into the
	// string before the lock is given back.
	if (be_clipboard->Data()->FindData(kTextType, B_MIME_TYPE, &data, &size) == B_OK
		&& data != NULL && size > 0)
		text.assign(static_cast<const char*>(data), size_t(size));
	be_clipboard->Unlock();
	return text;
}

} // namespace kit_text
