// Basic types, status codes and small helpers shared by every kit.
#ifndef _SUPPORT_DEFS_H
#define _SUPPORT_DEFS_H

#include <stddef.h>
#include <stdint.h>

typedef int8_t int8;
typedef uint8_t uint8;
typedef int16_t int16;
typedef uint16_t uint16;
typedef int32_t int32;
typedef uint32_t uint32;
typedef int64_t int64;
typedef uint64_t uint64;
typedef unsigned char uchar;

typedef int32 status_t;
typedef int64 bigtime_t;
typedef uint32 type_code;

// Status codes. Every failure is negative; B_OK is zero.
enum {
	B_GENERAL_ERROR_BASE = INT32_MIN,

	B_NO_MEMORY = B_GENERAL_ERROR_BASE,
	B_IO_ERROR,
	B_PERMISSION_DENIED,
	B_BAD_INDEX,
	B_BAD_TYPE,
	B_BAD_VALUE,
	B_MISMATCHED_VALUES,
	B_NAME_NOT_FOUND,
	B_NAME_IN_USE,
	B_TIMED_OUT,
	B_INTERRUPTED,
	B_WOULD_BLOCK,
	B_BUSY,
	B_NOT_ALLOWED,
	B_UNSUPPORTED,

	B_BAD_THREAD_ID = B_GENERAL_ERROR_BASE + 0x1000,
	B_NO_MORE_THREADS,
	B_BAD_SEM_ID,
	B_BAD_THREAD_STATE,

	B_BAD_PORT_ID = B_GENERAL_ERROR_BASE + 0x2000,
	B_BAD_HANDLER,
	B_BAD_TEAM_ID,

	B_ERROR = -1,
	B_OK = 0,
	B_NO_ERROR = 0
};

#ifndef NULL
#define NULL 0
#endif

// Marks what the shared libraries export: the public classes, functions and
// objects. The package's libraries are built with every other symbol hidden, so a
// program sees the public API and nothing of the libraries' insides.
#define KIT_EXPORT __attribute__((visibility("default")))

// A four-character code as a number, the first character in the highest byte: the
// value the compilers give a multi-character constant such as 'abcd'. The public
// headers spell their codes with it so that a program including them compiles
// without the multi-character warning; a program's own codes may use either form.
constexpr uint32
kit_four_char_code(const char (&code)[5])
{
	return (uint32(uchar(code[0])) << 24) | (uint32(uchar(code[1])) << 16)
		| (uint32(uchar(code[2])) << 8) | uint32(uchar(code[3]));
}

#define min_c(a, b) ((a) > (b) ? (b) : (a))
#define max_c(a, b) ((a) > (b) ? (a) : (b))

#endif
