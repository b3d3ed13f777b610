// Type codes of message fields.
#ifndef _TYPE_CONSTANTS_H
#define _TYPE_CONSTANTS_H

#include <SupportDefs.h>

// Builds each code at compile time, which an enumerator needs, by packing four characters into one
// number: "BOOL" gives the bytes 42, 4F, 4F, 4C, so 0x424F4F4C.
enum {
	B_ANY_TYPE = kit_four_char_code("ANYT"),
	B_BOOL_TYPE = kit_four_char_code("BOOL"),
	B_FLOAT_TYPE = kit_four_char_code("FLOT"),
	B_INT32_TYPE = kit_four_char_code("LONG"),
	B_INT64_TYPE = kit_four_char_code("LLNG"),
	B_MIME_TYPE = kit_four_char_code("MIME"),
	B_POINT_TYPE = kit_four_char_code("BPNT"),
	B_RECT_TYPE = kit_four_char_code("RECT"),
	B_STRING_TYPE = kit_four_char_code("CSTR"),
	B_POINTER_TYPE = kit_four_char_code("PNTR"),
	B_RAW_TYPE = kit_four_char_code("RAWT")
};

#endif
