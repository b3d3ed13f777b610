// BClipboard: a lock of the calling thread around a message that the display's
// clipboard fills and takes. The desktop's text is read only when Data() is first
// asked for in a session, so that a program that only copies never waits for
// another program's text.
#include <Clipboard.h>

#include <TypeConstants.h>

#include "Display.h"

namespace {

const char kTextType[] = "text/plain";

} // namespace

// Never destroyed: a window's thread may still copy while the program exits.
BClipboard* be_clipboard = new BClipboard("system");

BClipboard::BClipboard(const char* name, bool)
	: fName(name != NULL ? name : ""),
	  fDepth(0),
	  fLoaded(false)
{
}

BClipboard::~BClipboard()
{
}

const char*
BClipboard::Name() const
{
	return fName.c_str();
}

bool
BClipboard::Lock()
{
	fMutex.lock();
	if (fDepth++ == 0) {
		fOwner.store(std::this_thread::get_id());
		fLoaded = false;
	}
	return true;
}

void
BClipboard::Unlock()
{
	if (!OwnedByCaller())
		return;
	if (--fDepth == 0) {
		fOwner.store(std::thread::id());
		fData.MakeEmpty();
	}
	fMutex.unlock();
}

bool
BClipboard::IsLocked() const
{
	return OwnedByCaller();
}

status_t
BClipboard::Clear()
{
	if (!OwnedByCaller())
		return B_NOT_ALLOWED;
	fData.MakeEmpty();
	fLoaded = true;
	return B_OK;
}

status_t
BClipboard::Commit()
{
	if (!OwnedByCaller())
		return B_NOT_ALLOWED;
	// Nothing was read or cleared in this session, so nothing changed.
	if (!fLoaded)
		return B_OK;
	const void* text = NULL;
	ssize_t length = 0;
	std::string committed;
	if (fData.FindData(kTextType, B_MIME_TYPE, &text, &length) == B_OK)
		committed.assign(static_cast<const char*>(text), size_t(length));
	Display::Get()->SetClipboardText(committed);
	return B_OK;
}

status_t
BClipboard::Revert()
{
	if (!OwnedByCaller())
		return B_NOT_ALLOWED;
	fData.MakeEmpty();
	fLoaded = false;
	return B_OK;
}

BMessage*
BClipboard::Data() const
{
	if (!OwnedByCaller())
		return NULL;
	Load();
	return &fData;
}

bool
BClipboard::OwnedByCaller() const
{
	// No running thread has the empty id that marks a clipboard without owner.
	return fOwner.load() == std::this_thread::get_id();
}

void
BClipboard::Load() const
{
	if (fLoaded)
		return;
	fLoaded = true;
	fData.MakeEmpty();
	std::string text;
	if (Display::Get()->ClipboardText(&text))
		fData.AddData(kTextType, B_MIME_TYPE, text.data(), ssize_t(text.size()));
}
