// The header state of a Tabulon as a message (Tabulon::SaveState and RestoreState):
// what code TBN_HEADER_STATE and these fields, each column's values at one index
// of the column fields and each key's at one index of the key fields:
//   TBN_STATE_VERSION         int32   the layout's version, TBN_HEADER_STATE_VERSION
//   TBN_STATE_COLUMN_ID       string  one per column, in creation order: its
//                                     identifier, or its creation index in decimal
//   TBN_STATE_COLUMN_WIDTH    float   its width
//   TBN_STATE_COLUMN_SHOWN    bool    whether it is shown
//   TBN_STATE_COLUMN_POSITION int32   its place in the display order, from 0
//   TBN_STATE_KEY_ID          string  one per sort key, most significant first
//   TBN_STATE_KEY_MODE        int32   its TBNSortMode
// Flattened (BMessage::Flatten), the message is what a program keeps in a file.
#ifndef TBN_HEADER_STATE_H
#define TBN_HEADER_STATE_H

#include <SupportDefs.h>

enum { TBN_HEADER_STATE = kit_four_char_code("TBhs") };

// A later layout may add fields; one that changes what these mean gets a new
// version, which this one refuses.
static const int32 TBN_HEADER_STATE_VERSION = 1;

static const char* const TBN_STATE_VERSION = "tbn:version";
static const char* const TBN_STATE_COLUMN_ID = "tbn:column_id";
static const char* const TBN_STATE_COLUMN_WIDTH = "tbn:column_width";
static const char* const TBN_STATE_COLUMN_SHOWN = "tbn:column_shown";
static const char* const TBN_STATE_COLUMN_POSITION = "tbn:column_position";
static const char* const TBN_STATE_KEY_ID = "tbn:key_id";
static const char* const TBN_STATE_KEY_MODE = "tbn:key_mode";

#endif
