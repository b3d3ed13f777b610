// A message: a 32-bit what code and named, typed fields. A name may hold several
// values of one type; the forms without an index address the first one. Finding a
// name costs the same however many fields the message has.
#ifndef _MESSAGE_H
#define _MESSAGE_H

#include <Point.h>
#include <Rect.h>
#include <SupportDefs.h>
#include <TypeConstants.h>

#include <sys/types.h>

#include <string>
#include <vector>

class KIT_EXPORT BMessage {
public:
	uint32 what;

	BMessage();
	BMessage(uint32 what);
	BMessage(const BMessage& other) = default;
	virtual ~BMessage() = default;

	BMessage& operator=(const BMessage& other) = default;

	status_t AddPoint(const char* name, BPoint point);
	status_t AddRect(const char* name, BRect rect);
	status_t AddInt32(const char* name, int32 value);
	status_t AddInt64(const char* name, int64 value);
	status_t AddBool(const char* name, bool value);
	status_t AddFloat(const char* name, float value);
	status_t AddString(const char* name, const char* string);
	status_t AddPointer(const char* name, const void* pointer);
	// Bytes of a type the caller names: B_MIME_TYPE for data named by its MIME
	// type ("text/plain"), B_RAW_TYPE or a code of the program's own. The types
	// that have typed calls are refused with B_BAD_TYPE, so that a typed Find
	// never reads a value of the wrong size; a negative size or NULL data is
	// B_BAD_VALUE. Data fields are left out of the flattened form, as pointers are.
	status_t AddData(const char* name, type_code type, const void* data,
		ssize_t numBytes);

	// Find*: B_NAME_NOT_FOUND for an absent name, B_BAD_TYPE for a name of another
	// type, B_BAD_INDEX past the values; the output is left untouched on failure.
	// The string FindString gives stays valid until the message is changed.
	status_t FindPoint(const char* name, BPoint* point) const;
	status_t FindPoint(const char* name, int32 index, BPoint* point) const;
	status_t FindRect(const char* name, BRect* rect) const;
	status_t FindRect(const char* name, int32 index, BRect* rect) const;
	status_t FindInt32(const char* name, int32* value) const;
	status_t FindInt32(const char* name, int32 index, int32* value) const;
	status_t FindInt64(const char* name, int64* value) const;
	status_t FindInt64(const char* name, int32 index, int64* value) const;
	status_t FindBool(const char* name, bool* value) const;
	status_t FindBool(const char* name, int32 index, bool* value) const;
	status_t FindFloat(const char* name, float* value) const;
	status_t FindFloat(const char* name, int32 index, float* value) const;
	status_t FindString(const char* name, const char** string) const;
	status_t FindString(const char* name, int32 index, const char** string) const;
	status_t FindPointer(const char* name, void** pointer) const;
	status_t FindPointer(const char* name, int32 index, void** pointer) const;
	// The bytes of a value that AddData (or a typed Add) stored, valid until the
	// message is changed; B_ANY_TYPE matches a field of any type.
	status_t FindData(const char* name, type_code type, const void** data,
		ssize_t* numBytes) const;
	status_t FindData(const char* name, type_code type, int32 index, const void** data,
		ssize_t* numBytes) const;

	// Replace*: replaces an existing value; the same errors as Find*.
	status_t ReplacePoint(const char* name, BPoint point);
	status_t ReplacePoint(const char* name, int32 index, BPoint point);
	status_t ReplaceRect(const char* name, BRect rect);
	status_t ReplaceInt32(const char* name, int32 value);
	status_t ReplaceInt32(const char* name, int32 index, int32 value);
	status_t ReplaceInt64(const char* name, int64 value);
	status_t ReplaceBool(const char* name, bool value);
	status_t ReplaceFloat(const char* name, float value);
	status_t ReplaceString(const char* name, const char* string);
	status_t ReplacePointer(const char* name, const void* pointer);

	status_t GetInfo(const char* name, type_code* type, int32* count) const;
	bool HasName(const char* name) const;
	status_t RemoveName(const char* name);
	status_t MakeEmpty();
	bool IsEmpty() const;
	int32 CountNames(type_code type = B_ANY_TYPE) const;

	void PrintToStream() const;

	// A message that a drag dropped on a view: true, with the release point on
	// the screen (BView::ConvertFromScreen takes it to the view's coordinates)
	// and, through offset, where the pointer was in the dragged picture. Copies
	// keep both.
	bool WasDropped() const { return fDropped; }
	BPoint DropPoint(BPoint* offset = NULL) const;
	// The kit's own, as it delivers the drop.
	void SetDropped(BPoint point, BPoint offset);

	// The flattened form: the message as bytes that another process or a later run
	// can read back (the byte format is in docs/kit-interface.md). Pointer fields are
	// left out, since a pointer means something only in the process that made it.
	// FlattenedSize gives the number of bytes Flatten writes, or B_BAD_VALUE for a
	// message too large for the format.
	ssize_t FlattenedSize() const;
	// Writes the flattened form into the first FlattenedSize() bytes of the buffer;
	// B_BAD_VALUE for a NULL buffer, B_NO_MEMORY when `size` is too small, and
	// nothing is written then.
	status_t Flatten(char* buffer, ssize_t size) const;
	// Replaces the string's contents with the flattened form.
	status_t Flatten(std::string* buffer) const;
	// Makes the message the one flattened in exactly `size` bytes. Anything but one
	// complete, well-formed flattened message is refused with B_BAD_VALUE (or
	// B_UNSUPPORTED for a later version of the format; an earlier version, which
	// never existed, is B_BAD_VALUE), and the message is then
	// empty with a what code of 0. Never reads outside the bytes given, and never
	// allocates more than a small multiple of their size: one-byte values take a
	// byte each, and what a value, a field or the look-up of names costs is bounded
	// by the bytes the flattened form needs for it.
	status_t Unflatten(const char* buffer, ssize_t size);

private:
	struct Field;
	Field* FindField(const char* name);
	const Field* FindField(const char* name) const;
	status_t AddValue(const char* name, type_code type, const void* data, size_t size);
	status_t FindValue(const char* name, type_code type, int32 index, void* out,
		size_t size) const;
	status_t ReplaceValue(const char* name, type_code type, int32 index, const void* data,
		size_t size);
	Field* AppendField(const char* name, size_t nameSize, type_code type);
	void IndexField(int32 position);
	void RebuildIndex();

	// A field keeps its values one after another in one buffer, so that a value
	// costs its own bytes and no allocation of its own: values of a fixed size at
	// multiples of it, strings (with their NUL) up to the ends listed.
	struct Field {
		std::string name;
		type_code type;
		uint32 count;
		uint32 valueSize; // 0 for strings
		std::string bytes;
		std::vector<uint32> ends; // strings only: where each one ends in bytes

		const char* Value(int32 index, size_t* size) const;
	};
	std::vector<Field> fFields;
	// A message of many fields finds a name through this table: open addressing
	// over the fields' positions, twice as many slots as fields, -1 for a free slot.
	// Empty while the message has few fields, which a scan finds as fast.
	std::vector<int32> fIndex;
	bool fDropped = false;
	BPoint fDropPoint;
	BPoint fDropOffset;
};

#endif
