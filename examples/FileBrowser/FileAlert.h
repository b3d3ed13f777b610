// A small window that tells the user something and offers one or two buttons:
// "OK" alone, or a way back and a way on ("Cancel" and "Replace"). Return chooses
// the last button, Escape the first; a click chooses the button under it. The
// choice goes to the target as a copy of the message with "which" (int32, the
// button's index), and the window closes. It opens centred over the window it is
// about.
#ifndef FILE_ALERT_H
#define FILE_ALERT_H

#include <Message.h>
#include <Messenger.h>
#include <Window.h>

#include <string>
#include <vector>

class FileAlert : public BWindow {
public:
	// Shows itself; the message may be NULL when no one waits for the choice.
	FileAlert(const char* title, const std::string& text,
		const std::vector<std::string>& buttons, BMessage* message, BMessenger target,
		BRect over);
	virtual ~FileAlert();

	void Choose(int32 which);

private:
	BMessage* fMessage;
	BMessenger fTarget;
	bool fChosen;
};

#endif
