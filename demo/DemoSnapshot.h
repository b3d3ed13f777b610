// A picture of the demo window for end-to-end checks: when the environment variable
// TABULON_DEMO_DUMP names a path prefix, the window writes, each time its queue has
// run empty and something changed,
//   PREFIX.png    its framebuffer, exactly as drawn;
//   PREFIX.state  lines "name value...": the window's size, the header's and the
//                 list's frames in window coordinates, the list's and the header's
//                 scroll offsets, the columns (creation order, with their place)
//                 and the display order, the sort keys, the scroll bars, the
//                 selected row's index (-1 for none), and every visible row with
//                 its level, expanded state, expander arrow, name and shown name;
//                 then whether a pop-up menu is open ("menu_open 0|1"), its frame
//                 on the screen ("menu"), its highlighted item ("menu_highlighted",
//                 -1 for none) and each of its items ("item INDEX
//                 MARKED ENABLED" with the item's frame on the screen and its
//                 label, "-" for a separator), and whether a tool tip is shown
//                 ("tip_shown 0|1"), its frame on the screen ("tip") and its
//                 text ("tip_text");
//   PREFIX.menu.png  the open menu's framebuffer, while one is open;
//   PREFIX.tip.png   the shown tool tip's framebuffer, while one is shown.
// The pop-ups are windows of their own, so the window also looks for a change
// every tenth of a second while the variable is set.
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

	// What PREFIX.state says; called with the window locked.
	static std::string State(BWindow* window, Tabulon* list);

	// Whether the variable asks for snapshots.
	bool Enabled() const { return !prefix.empty(); }

	// How often the window looks for a change that its own messages do not show.
	static const bigtime_t kInterval = 100000;

private:
	// A shown pop-up window: its picture, and its lines of the state.
	struct PopUp {
		bool shown = false;
		std::vector<uint32> pixels;
		int32 width = 0;
		int32 height = 0;
		std::string state;
	};

	static std::string ListState(BWindow* window, Tabulon* list);
	static PopUp Menu();
	static PopUp ToolTip();

	std::string prefix;
	std::vector<uint32> writtenPixels;
	std::vector<uint32> writtenMenuPixels;
	std::vector<uint32> writtenTipPixels;
	std::string writtenState;
};

#endif
