// BMessage: a what code and named fields, each holding one or more values of one
// type. Values are kept as raw bytes (strings with their NUL), so one Add, Find and
// Replace path serves every type; the typed calls only fix the type and size.
#include <Message.h>

#include <stdio.h>
#include <string.h>

BMessage::BMessage()
	:
	what(0)
{
}

BMessage::BMessage(uint32 what)
	:
	what(what)
{
}

BMessage::Field*
BMessage::FindField(const char* name)
{
	if (name == NULL)
		return NULL;
	for (Field& field : fFields) {
		if (field.name == name)
			return &field;
	}
	return NULL;
}

const BMessage::Field*
BMessage::FindField(const char* name) const
{
	return const_cast<BMessage*>(this)->FindField(name);
}

status_t
BMessage::AddValue(const char* name, type_code type, const void* data, size_t size)
{
	if (name == NULL || data == NULL)
		return B_BAD_VALUE;
	Field* field = FindField(name);
	if (field != NULL && field->type != type)
		return B_BAD_TYPE;
	if (field == NULL) {
		fFields.push_back(Field());
		field = &fFields.back();
		field->name = name;
		field->type = type;
	}
	field->values.push_back(std::string((const char*)data, size));
	return B_OK;
}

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
	if (index < 0 || index >= (int32)field->values.size())
		return B_BAD_INDEX;
	if (type == B_STRING_TYPE)
		*(const char**)out = field->values[index].c_str();
	else
		memcpy(out, field->values[index].data(), size);
	return B_OK;
}

status_t
BMessage::ReplaceValue(const char* name, type_code type, int32 index,
	const void* data, size_t size)
{
	if (data == NULL)
		return B_BAD_VALUE;
	Field* field = FindField(name);
	if (field == NULL)
		return B_NAME_NOT_FOUND;
	if (field->type != type)
		return B_BAD_TYPE;
	if (index < 0 || index >= (int32)field->values.size())
		return B_BAD_INDEX;
	field->values[index].assign((const char*)data, size);
	return B_OK;
}

// Strings are stored with their NUL, so the pointer that FindString gives is a
// terminated C string.
static size_t
StringSize(const char* string)
{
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
		case B_ANY_TYPE:
			return true;
		default:
			return false;
	}
}

status_t
BMessage::AddData(const char* name, type_code type, const void* data,
	ssize_t numBytes)
{
	if (numBytes < 0 || (data == NULL && numBytes > 0))
		return B_BAD_VALUE;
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
	if (index < 0 || index >= (int32)field->values.size())
		return B_BAD_INDEX;
	*data = field->values[index].data();
	*numBytes = ssize_t(field->values[index].size());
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

status_t
BMessage::GetInfo(const char* name, type_code* type, int32* count) const
{
	const Field* field = FindField(name);
	if (field == NULL)
		return B_NAME_NOT_FOUND;
	if (type != NULL)
		*type = field->type;
	if (count != NULL)
		*count = (int32)field->values.size();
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
	fFields.erase(fFields.begin() + (field - fFields.data()));
	return B_OK;
}

status_t
BMessage::MakeEmpty()
{
	fFields.clear();
	return B_OK;
}

bool
BMessage::IsEmpty() const
{
	return fFields.empty();
}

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
	printf("BMessage('%c%c%c%c') {\n", (char)(what >> 24), (char)(what >> 16),
		(char)(what >> 8), (char)what);
	for (const Field& field : fFields) {
		printf("  %s: type '%c%c%c%c', %d value(s)\n", field.name.c_str(),
			(char)(field.type >> 24), (char)(field.type >> 16), (char)(field.type >> 8),
			(char)field.type, (int)field.values.size());
	}
	printf("}\n");
}
