/*
 * Matches a key message's text and modifiers against the quit shortcut, and messages the
 * application on a match.
 */
#include "QuitShortcut.h"

#include <AppDefs.h>
#include <Application.h>
#include <InterfaceDefs.h>
#include <Message.h>

#include <string.h>

namespace QuitShortcut {

bool
Is(const char* bytes, uint32 modifiers)
{
	// An empty string fails on its first byte, so the second is read only after a Q.
	if (bytes == NULL || (bytes[0] != 'q' && bytes[0] != 'Q') || bytes[1] != '\0')
		return false;
	return (modifiers & (B_CONTROL_KEY | B_COMMAND_KEY)) != 0
		&& (modifiers & B_OPTION_KEY) == 0;
}

bool
Handle(const BMessage* message)
{
	const char* bytes = NULL;
	int32 modifiers = 0;
	if (message->FindString("bytes", &bytes) != B_OK
		|| message->FindInt32("modifiers", &modifiers) != B_OK
		|| !Is(bytes, uint32(modifiers)))
		return false;
	// Other matching messages, such as the release, send nothing.
	if (message->what == B_KEY_DOWN)
		be_app_messenger.SendMessage(B_QUIT_REQUESTED);
	return true;
}

} // namespace QuitShortcut
