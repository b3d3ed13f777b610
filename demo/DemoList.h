// The demonstration's list: a hierarchical Tabulon with the expander column, the icon
// column, "Name" and "Description", sorted with DemoItem::MyCompare. The window and
// the benchmark driver build the same list with it.
#ifndef DEMO_LIST_H
#define DEMO_LIST_H

#include <Rect.h>

class BetterScrollView;
class Tabulon;

// Creation-order indexes of the demo list's columns.
enum {
	kDemoExpanderColumn = 0,
	kDemoIconColumn = 1,
	kDemoNameColumn = 2,
	kDemoDescriptionColumn = 3
};

// Builds the list in the frame (header and rows together) with its four columns and
// the sort function; the container that holds it comes back through `container` and
// is what the caller adds to a window. No sort key is set.
Tabulon* CreateDemoList(BRect frame, BetterScrollView** container);

#endif
