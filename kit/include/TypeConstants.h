// Type codes of message fields.
#ifndef _TYPE_CONSTANTS_H
#define _TYPE_CONSTANTS_H

#include <SupportDefs.h>

// The int32 code spells LONG and the int64 one LLNG, whatever the width of the platform's long.
enum {
	B_ANY_TYPE = 'ANYT',
	B_BOOL_TYPE = 'BOOL',
	B_FLOAT_TYPE = 'FLOT',
	B_INT32_TYPE = 'LONG',
	B_INT64_TYPE = 'LLNG',
	B_POINT_TYPE = 'BPNT',
	B_RECT_TYPE = 'RECT',
	B_STRING_TYPE = 'CSTR',
	B_POINTER_TYPE = 'PNTR'
};

#endif
