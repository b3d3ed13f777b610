// The demonstration's window, "Generic test window": a hierarchical Tabulon with an
// expander column, an icon column, "Name" and "Description", filled with a fixed tree
// of sixteen folder and file rows. It starts with the header as it was left when it
// last quit (HeaderStateFile), and closing it saves the header, deletes the rows
// and ends the program.
#ifndef GENERIC_WINDOW_H
#define GENERIC_WINDOW_H

#include <Window.h>

#include "DemoSnapshot.h"
#include "HeaderStateFile.h"

class Tabulon;

class GenericWindow : public BWindow {
public:
	GenericWindow();
	virtual ~GenericWindow();

	// Saves the header, deletes every row, shown or hidden, then quits the window.
	virtual void Quit();

	void AddTBNItems(Tabulon* listView);

	Tabulon* listView;

protected:
	// Writes the window's picture for end-to-end checks when they ask for it.
	virtual void MessageLoopIdle();

private:
	DemoSnapshot snapshot;
	HeaderStateFile headerFile;
};

#endif
