// The program's clipboard text; any window's thread may cut, copy or paste.
#include "TextClipboard.h"

#include <mutex>

namespace kit_text {

namespace {

std::mutex sLock;

std::string&
Stored()
{
	// Never destroyed: a window may still paste while the program exits.
	static std::string* text = new std::string;
	return *text;
}

}	// namespace


void
PutClipboardText(const std::string& text)
{
	std::lock_guard<std::mutex> guard(sLock);
	Stored() = text;
}


std::string
ClipboardText()
{
	std::lock_guard<std::mutex> guard(sLock);
	return Stored();
}

}	// namespace kit_text
