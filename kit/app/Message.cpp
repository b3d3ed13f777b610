// BMessage: a what code and named fields, each holding one or more values of one
// type. Values are kept as raw bytes (strings with their NUL), one buffer a field,
// so one Add, Find and Replace path serves every type; the typed calls only fix the
// type and size. A message of many fields finds its names through a hash table.
#include <Message.h>

#include <stdio.h>
#include <string.h>

#include <functional>
#include <string_view>

// Gives the stored point without checking fDropped, so it hands back whatever fDropPoint holds
// even if SetDropped was never called. The offset is optional: with NULL only the point is given.
BPoint
BMessage::DropPoint(BPoint* offset) const
{
	if (offset != NULL)
		*offset = fDropOffset;
	return fDropPoint;
}

void
BMessage::SetDropped(BPoint point, BPoint offset)
{
	fDropped = true;
	fDropPoint = point;
	fDropOffset = offset;
}

BMessage::BMessage()
	: what(0)
{
}

// In the initializer the outer `what` is the member and the one in parentheses the parameter,
// which hides it.
BMessage::BMessage(uint32 what)
	: what(what)
{
}

namespace {

// Below this many fields a scan of the names is as fast as the table.
const size_t kIndexedFields = 16;
// Slots hold positions in fFields, which start at 0, so a negative number can't be mistaken for a
// field.
const int32 kFreeSlot = -1;

// IndexField and FindField must both hash the same bytes, the name without its NUL, or a lookup
// would start at another slot than the one the field was entered from.
size_t
NameHash(const char* name, size_t size)
{
	return std::hash<std::string_view>()(std::string_view(name, size));
}

} // namespace

// The index must be checked by the caller. Values of a fixed size are found by multiplication;
// others lie between two ends. With the strings "ab" and "c" stored, `ends` is 3, 5, so index 1
// starts at 3 and has size 2, its NUL included. The pointer leads into the field's own buffer, so
// a later change to the message may leave it dangling.
const char*
BMessage::Field::Value(int32 index, size_t* size) const
{
	if (valueSize != 0) {
		*size = valueSize;
		return bytes.data() + size_t(index) * valueSize;
	}
	uint32 start = index > 0 ? ends[index - 1] : 0;
	*size = ends[index] - start;
	return bytes.data() + start;
}

// Gives NULL for a NULL or unknown name. The result points into fFields, so it must not be kept
// across a call that adds or removes fields.
BMessage::Field*
BMessage::FindField(const char* name)
{
	if (name == NULL)
		return NULL;
	// An empty table means few fields, not an empty message, so the names are scanned instead.
	if (fIndex.empty()) {
		for (Field& field : fFields) {
			if (field.name == name)
				return &field;
		}
		return NULL;
	}
	size_t size = strlen(name);
	size_t mask = fIndex.size() - 1;
	// Linear probing: a name that finds its slot taken sits in one of the next, wrapping round at
	// the end through the mask. The first free slot proves the name absent. The search ends
	// because at least half of the slots are free.
	for (size_t slot = NameHash(name, size) & mask; fIndex[slot] != kFreeSlot;
		 slot = (slot + 1) & mask) {
		Field& field = fFields[fIndex[slot]];
		if (field.name.size() == size && memcmp(field.name.data(), name, size) == 0)
			return &field;
	}
	return NULL;
}

const BMessage::Field*
BMessage::FindField(const char* name) const
{
	// The cast is harmless, since the other overload changes nothing and the result becomes const
	// again.
	return const_cast<BMessage*>(this)->FindField(name);
}

// Enters the field at a position into the table, which has a free slot for it.
void
BMessage::IndexField(int32 position)
{
	const std::string& name = fFields[position].name;
	// Works as a modulo only because the number of slots is a power of two: 32 slots give the mask
	// 31.
	size_t mask = fIndex.size() - 1;
	size_t slot = NameHash(name.data(), name.size()) & mask;
	while (fIndex[slot] != kFreeSlot)
		slot = (slot + 1) & mask;
	fIndex[slot] = position;
}

// The table anew for the fields there are: at least twice as many slots as fields,
// a power of two, or no table for a few fields.
void
BMessage::RebuildIndex()
{
	fIndex.clear();
	// The table was cleared first, so a message that shrinks below the limit goes back to
	// scanning.
	if (fFields.size() < kIndexedFields)
		return;
	size_t slots = 1;
	// 16 fields get 32 slots; 17 need at least 34 and so get 64, which then last until the 33rd
	// field.
	while (slots < 2 * fFields.size())
		slots *= 2;
	fIndex.assign(slots, kFreeSlot);
	for (size_t i = 0; i < fFields.size(); i++)
		IndexField(int32(i));
}

// A new field at the end, entered into the table (which grows, keeping its slots
// at least twice the fields).
BMessage::Field*
BMessage::AppendField(const char* name, size_t nameSize, type_code type)
{
	fFields.emplace_back();
	Field* field = &fFields.back();
	// The name must be set before the table is touched, since IndexField hashes it from fFields.
	field->name.assign(name, nameSize);
	field->type = type;
	field->count = 0;
	field->valueSize = 0;
	// The new field is already counted here. Below 16 fields the table is empty, so this branch
	// runs for each new field and RebuildIndex returns early. Neither branch moves fFields, so
	// `field` stays valid.
	if (fIndex.size() < 2 * fFields.size())
		RebuildIndex();
	else
		IndexField(int32(fFields.size() - 1));
	return field;
}

// The types whose every value has the size of its type.
static bool
HasFixedSize(type_code type)
{
	switch (type) {
		case B_BOOL_TYPE:
		case B_FLOAT_TYPE:
		case B_INT32_TYPE:
		case B_INT64_TYPE:
		case B_POINT_TYPE:
		case B_RECT_TYPE:
		case B_POINTER_TYPE:
			return true;
		default:
			return false;
	}
}

// Adds one value to the end of a field, creating the field at the first Add. That first Add
// settles the type: a later one with another type gets B_BAD_TYPE and changes nothing.
status_t
BMessage::AddValue(const char* name, type_code type, const void* data, size_t size)
{
	if (name == NULL || data == NULL)
		return B_BAD_VALUE;
	Field* field = FindField(name);
	if (field != NULL && field->type != type)
		return B_BAD_TYPE;
	if (field == NULL) {
		field = AppendField(name, strlen(name), type);
		// Strings and data (AddData) have a size each, found through `ends`.
		field->valueSize = HasFixedSize(type) ? uint32(size) : 0;
	}
	field->bytes.append((const char*)data, size);
	// An end is recorded even for an empty value; it equals the one before, which gives that value
	// size 0.
	if (field->valueSize == 0)
		field->ends.push_back(uint32(field->bytes.size()));
	field->count++;
	return B_OK;
}

// Gives value `index` of a field of exactly this type; on failure `out` is left untouched.
status_t
BMessage::FindValue(const char* name, type_code type, int32 index, void* out,
	size_t size) const
{
	if (out == NULL)
		return B_BAD_VALUE;
	const Field* field = FindField(name);
	if (field == NULL)
		return B_NAME_NOT_FOUND;
	if (field->type != type)
		return B_BAD_TYPE;
	if (index < 0 || uint32(index) >= field->count)
		return B_BAD_INDEX;
	size_t valueSize;
	const char* value = field->Value(index, &valueSize);
	// A string isn't copied: the caller gets a pointer into the message, and `size` goes unused.
	// For the other types `size` is the size of the caller's variable, which matches the stored
	// one because the types match.
	if (type == B_STRING_TYPE)
		*(const char**)out = value;
	else
		memcpy(out, value, size);
	return B_OK;
}

// Overwrites a value that exists; it never creates a field or adds a value.
status_t
BMessage::ReplaceValue(const char* name, type_code type, int32 index, const void* data,
	size_t size)
{
	if (data == NULL)
		return B_BAD_VALUE;
	Field* field = FindField(name);
	if (field == NULL)
		return B_NAME_NOT_FOUND;
	if (field->type != type)
		return B_BAD_TYPE;
	if (index < 0 || uint32(index) >= field->count)
		return B_BAD_INDEX;
	size_t oldSize;
	// Kept as an offset, because replace() may move the buffer. With "ab" and "c" stored (ends 3,
	// 5), putting "wxyz" at index 0 swaps 3 bytes for 5, and the ends become 5, 7. Fields of fixed
	// size have no ends, so the loop below does nothing for them.
	size_t start = field->Value(index, &oldSize) - field->bytes.data();
	field->bytes.replace(start, oldSize, (const char*)data, size);
	// A string of another length moves the ends of the strings after it.
	for (uint32 i = uint32(index); i < field->ends.size(); i++)
		field->ends[i] = uint32(field->ends[i] - oldSize + size);
	return B_OK;
}

// Strings are stored with their NUL, so the pointer that FindString gives is a
// terminated C string.
static size_t
StringSize(const char* string)
{
	// The 0 for NULL only keeps strlen away from it; AddValue and ReplaceValue refuse NULL data
	// with B_BAD_VALUE before using the size.
	return string != NULL ? strlen(string) + 1 : 0;
}

status_t
BMessage::AddPoint(const char* name, BPoint point)
{
	return AddValue(name, B_POINT_TYPE, &point, sizeof(point));
}

status_t
BMessage::AddRect(const char* name, BRect rect)
{
	return AddValue(name, B_RECT_TYPE, &rect, sizeof(rect));
}

status_t
BMessage::AddInt32(const char* name, int32 value)
{
	return AddValue(name, B_INT32_TYPE, &value, sizeof(value));
}

status_t
BMessage::AddInt64(const char* name, int64 value)
{
	return AddValue(name, B_INT64_TYPE, &value, sizeof(value));
}

status_t
BMessage::AddBool(const char* name, bool value)
{
	return AddValue(name, B_BOOL_TYPE, &value, sizeof(value));
}

status_t
BMessage::AddFloat(const char* name, float value)
{
	return AddValue(name, B_FLOAT_TYPE, &value, sizeof(value));
}

status_t
BMessage::AddString(const char* name, const char* string)
{
	return AddValue(name, B_STRING_TYPE, string, StringSize(string));
}

status_t
BMessage::AddPointer(const char* name, const void* pointer)
{
	// Passes the address of the parameter, so the pointer itself is stored, not what it points to.
	// A NULL pointer is therefore a valid value, and the message doesn't own the target.
	return AddValue(name, B_POINTER_TYPE, &pointer, sizeof(pointer));
}

// The types with typed calls of their own; AddData leaves them to those calls.
static bool
HasTypedCalls(type_code type)
{
	switch (type) {
		case B_BOOL_TYPE:
		case B_FLOAT_TYPE:
		case B_INT32_TYPE:
		case B_INT64_TYPE:
		case B_POINT_TYPE:
		case B_RECT_TYPE:
		case B_STRING_TYPE:
		case B_POINTER_TYPE:
		// A wildcard for FindData and CountNames, so no field may carry it as its type.
		case B_ANY_TYPE:
			return true;
		default:
			return false;
	}
}

status_t
BMessage::AddData(const char* name, type_code type, const void* data, ssize_t numBytes)
{
	if (numBytes < 0 || (data == NULL && numBytes > 0))
		return B_BAD_VALUE;
	// Raw bytes under a typed code could have the wrong size: 3 bytes added as B_INT32_TYPE would
	// make FindInt32 copy past the value.
	if (HasTypedCalls(type))
		return B_BAD_TYPE;
	// An empty value still needs a pointer for AddValue to copy nothing from.
	static const char kNothing = 0;
	return AddValue(name, type, numBytes > 0 ? data : &kNothing, size_t(numBytes));
}

status_t
BMessage::FindData(const char* name, type_code type, const void** data,
	ssize_t* numBytes) const
{
	return FindData(name, type, 0, data, numBytes);
}

// Unlike AddData, this also reads fields made by the typed calls, by their own type or by
// B_ANY_TYPE. It copies nothing: `data` points into the message, and for a string `numBytes`
// counts the NUL.
status_t
BMessage::FindData(const char* name, type_code type, int32 index, const void** data,
	ssize_t* numBytes) const
{
	if (data == NULL || numBytes == NULL)
		return B_BAD_VALUE;
	const Field* field = FindField(name);
	if (field == NULL)
		return B_NAME_NOT_FOUND;
	if (type != B_ANY_TYPE && field->type != type)
		return B_BAD_TYPE;
	if (index < 0 || uint32(index) >= field->count)
		return B_BAD_INDEX;
	size_t size;
	*data = field->Value(index, &size);
	*numBytes = ssize_t(size);
	return B_OK;
}

status_t
BMessage::FindPoint(const char* name, BPoint* point) const
{
	return FindValue(name, B_POINT_TYPE, 0, point, sizeof(*point));
}

status_t
BMessage::FindPoint(const char* name, int32 index, BPoint* point) const
{
	return FindValue(name, B_POINT_TYPE, index, point, sizeof(*point));
}

status_t
BMessage::FindRect(const char* name, BRect* rect) const
{
	return FindValue(name, B_RECT_TYPE, 0, rect, sizeof(*rect));
}

status_t
BMessage::FindRect(const char* name, int32 index, BRect* rect) const
{
	return FindValue(name, B_RECT_TYPE, index, rect, sizeof(*rect));
}

status_t
BMessage::FindInt32(const char* name, int32* value) const
{
	return FindValue(name, B_INT32_TYPE, 0, value, sizeof(*value));
}

status_t
BMessage::FindInt32(const char* name, int32 index, int32* value) const
{
	return FindValue(name, B_INT32_TYPE, index, value, sizeof(*value));
}

status_t
BMessage::FindInt64(const char* name, int64* value) const
{
	return FindValue(name, B_INT64_TYPE, 0, value, sizeof(*value));
}

status_t
BMessage::FindInt64(const char* name, int32 index, int64* value) const
{
	return FindValue(name, B_INT64_TYPE, index, value, sizeof(*value));
}

status_t
BMessage::FindBool(const char* name, bool* value) const
{
	return FindValue(name, B_BOOL_TYPE, 0, value, sizeof(*value));
}

status_t
BMessage::FindBool(const char* name, int32 index, bool* value) const
{
	return FindValue(name, B_BOOL_TYPE, index, value, sizeof(*value));
}

status_t
BMessage::FindFloat(const char* name, float* value) const
{
	return FindValue(name, B_FLOAT_TYPE, 0, value, sizeof(*value));
}

status_t
BMessage::FindFloat(const char* name, int32 index, float* value) const
{
	return FindValue(name, B_FLOAT_TYPE, index, value, sizeof(*value));
}

status_t
BMessage::FindString(const char* name, const char** string) const
{
	return FindValue(name, B_STRING_TYPE, 0, string, sizeof(*string));
}

status_t
BMessage::FindString(const char* name, int32 index, const char** string) const
{
	return FindValue(name, B_STRING_TYPE, index, string, sizeof(*string));
}

status_t
BMessage::FindPointer(const char* name, void** pointer) const
{
	return FindValue(name, B_POINTER_TYPE, 0, pointer, sizeof(*pointer));
}

status_t
BMessage::FindPointer(const char* name, int32 index, void** pointer) const
{
	return FindValue(name, B_POINTER_TYPE, index, pointer, sizeof(*pointer));
}

status_t
BMessage::ReplacePoint(const char* name, BPoint point)
{
	return ReplaceValue(name, B_POINT_TYPE, 0, &point, sizeof(point));
}

status_t
BMessage::ReplacePoint(const char* name, int32 index, BPoint point)
{
	return ReplaceValue(name, B_POINT_TYPE, index, &point, sizeof(point));
}

status_t
BMessage::ReplaceRect(const char* name, BRect rect)
{
	return ReplaceValue(name, B_RECT_TYPE, 0, &rect, sizeof(rect));
}

status_t
BMessage::ReplaceInt32(const char* name, int32 value)
{
	return ReplaceValue(name, B_INT32_TYPE, 0, &value, sizeof(value));
}

status_t
BMessage::ReplaceInt32(const char* name, int32 index, int32 value)
{
	return ReplaceValue(name, B_INT32_TYPE, index, &value, sizeof(value));
}

status_t
BMessage::ReplaceInt64(const char* name, int64 value)
{
	return ReplaceValue(name, B_INT64_TYPE, 0, &value, sizeof(value));
}

status_t
BMessage::ReplaceBool(const char* name, bool value)
{
	return ReplaceValue(name, B_BOOL_TYPE, 0, &value, sizeof(value));
}

status_t
BMessage::ReplaceFloat(const char* name, float value)
{
	return ReplaceValue(name, B_FLOAT_TYPE, 0, &value, sizeof(value));
}

status_t
BMessage::ReplaceString(const char* name, const char* string)
{
	return ReplaceValue(name, B_STRING_TYPE, 0, string, StringSize(string));
}

status_t
BMessage::ReplacePointer(const char* name, const void* pointer)
{
	return ReplaceValue(name, B_POINTER_TYPE, 0, &pointer, sizeof(pointer));
}

// Either result may be NULL when the caller doesn't need it, and `count` is the number of values
// in the field.
status_t
BMessage::GetInfo(const char* name, type_code* type, int32* count) const
{
	const Field* field = FindField(name);
	if (field == NULL)
		return B_NAME_NOT_FOUND;
	if (type != NULL)
		*type = field->type;
	if (count != NULL)
		*count = (int32)field->count;
	return B_OK;
}

bool
BMessage::HasName(const char* name) const
{
	return FindField(name) != NULL;
}

status_t
BMessage::RemoveName(const char* name)
{
	Field* field = FindField(name);
	if (field == NULL)
		return B_NAME_NOT_FOUND;
	// The position is worked out from the pointer before the erase, which moves later fields down
	// and leaves `field` unusable.
	fFields.erase(fFields.begin() + (field - fFields.data()));
	// The table stores positions, and those after the removed field have just dropped by one.
	RebuildIndex();
	return B_OK;
}

// Removes the fields only; `what` and the drop data stay. The table must go with them, or
// FindField would follow positions that no longer exist.
status_t
BMessage::MakeEmpty()
{
	fFields.clear();
	fIndex.clear();
	return B_OK;
}

bool
BMessage::IsEmpty() const
{
	return fFields.empty();
}

// Counts fields, not values: one field with three values of the type counts once.
int32
BMessage::CountNames(type_code type) const
{
	if (type == B_ANY_TYPE)
		return (int32)fFields.size();
	int32 count = 0;
	for (const Field& field : fFields) {
		if (field.type == type)
			count++;
	}
	return count;
}

void
BMessage::PrintToStream() const
{
	// Prints the code's four bytes as characters, highest first, so 0x41424344 shows as ABCD.
	// Bytes that aren't printable are written as they are.
	printf("BMessage('%c%c%c%c') {\n", (char)(what >> 24), (char)(what >> 16),
		(char)(what >> 8), (char)what);
	for (const Field& field : fFields) {
		printf("  %s: type '%c%c%c%c', %d value(s)\n", field.name.c_str(),
			(char)(field.type >> 24), (char)(field.type >> 16), (char)(field.type >> 8),
			(char)field.type, (int)field.count);
	}
	printf("}\n");
}
