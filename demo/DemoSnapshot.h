// A picture of the demo window for end-to-end checks: when the environment variable
// TABULON_DEMO_DUMP names a path prefix, the window writes, each time its queue has
// run empty and something changed,
//   PREFIX.png    its framebuffer, exactly as drawn;
//   PREFIX.state  lines "name value...": the window's size, the header's and the
//                 list's frames in window coordinates, the list's and the header's
//                 scroll offsets, the columns (creation order, with their place)
//                 and the display order, the sort keys, the scroll bars, the
//                 selected row's index (-1 for none), and every visible row with
//                 its level, expanded state, expander arrow, name and shown name.
// Each file is written through SafeFileWriter (a new temporary file renamed into
// place), so a reader never sees half of one and a planted link is never followed.
// Without the variable nothing is written.
#ifndef DEMO_SNAPSHOT_H
#define DEMO_SNAPSHOT_H

#include <SupportDefs.h>

#include <string>
#include <vector>

class BWindow;
class Tabulon;

class DemoSnapshot {
public:
	// Reads the variable; an unset or empty one makes a snapshot that does nothing.
	DemoSnapshot();

	// Writes the files when the window's picture or state changed since the last
	// time. Called in the window's thread.
	void Write(BWindow* window, Tabulon* list);

	static std::string State(BWindow* window, Tabulon* list);

private:
	std::string prefix;
	std::vector<uint32> writtenPixels;
	std::string writtenState;
};

#endif
