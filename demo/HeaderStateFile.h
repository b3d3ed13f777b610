// The demonstration's memory of its header between runs: the list's header state
// (Tabulon::SaveState) in $XDG_CONFIG_HOME/tabulon-demo/header, or
// ~/.config/tabulon-demo/header when that variable is unset or not an absolute
// path. TABULON_DEMO_STATE=0 turns the memory off.
//
// The file holds a short frame around the flattened message: four bytes "TBNH",
// the message's length and an FNV-1a checksum of it (both 32 bits, little-endian),
// then the message (BMessage::Flatten). A file that is missing is passed over in
// silence (the first start has none yet); one that cannot be read, is empty, cut
// short or changed in any byte, and anything but a regular file at its name (a
// FIFO, a link, a folder), is ignored with one line on stderr, with the system's
// reason where there is one, and the list keeps its defaults. The file is read
// through SafeFileReader, so nothing at the name can hold the program at its
// start, and written through SafeFileWriter, so a reader never sees half of one;
// the folders under the home folder are made as needed, the home folder itself
// never: when it is missing, nothing is saved and one line says so.
#ifndef HEADER_STATE_FILE_H
#define HEADER_STATE_FILE_H

#include <SupportDefs.h>

#include <string>

class BMessage;
class Tabulon;

class HeaderStateFile {
public:
	// Reads the environment.
	HeaderStateFile();

	bool IsEnabled() const { return !fPath.empty(); }
	// The file's path; empty when the memory is off or no home folder is known.
	const std::string& Path() const { return fPath; }

	// Restores the saved header into the list; true when a state was applied.
	// Every failure leaves the list as it is and, but for a missing file, tells
	// why on one line of stderr.
	bool Restore(Tabulon* list) const;
	// Writes the list's header state, making the folders below the home folder as
	// needed; false (with one line on stderr that says why) when it cannot.
	bool Save(Tabulon* list) const;

	// The file's bytes for a state, and the state in a file's bytes: B_BAD_VALUE
	// for anything but one whole, unchanged frame.
	static std::string Encode(const BMessage& state);
	static status_t Decode(const std::string& bytes, BMessage* state);

private:
	std::string fPath;
	// The folder that must be there already for the state to be saved: $HOME
	// when the path lies under it; empty for $XDG_CONFIG_HOME, which is made.
	std::string fBase;
};

#endif
