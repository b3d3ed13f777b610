// BMessage's flattened form, a subsystem of BMessage kept apart from the fields'
// bookkeeping in Message.cpp. What is here:
//
//   Writer, the value encoders   append little-endian words and the values' bytes
//   FlattenedSize, Flatten        one walk over the fields that measures or writes
//   Reader, Unflatten             read the bytes back with every length checked
//                                 against what is left, into fields of their own
//                                 that replace the message's only when all is well
//
// The format is canonical: a message read back flattens to the very bytes it was
// read from, which the tests and the fuzz target use to tell a well-formed result.
#include <Message.h>

#include <string.h>

#include <algorithm>

namespace {

// 'KMSG' as a little-endian word: the first four bytes read "GSMK".
const uint32 kFlattenedMagic = 'KMSG';
// The one version of the format so far.
const uint32 kFlattenedVersion = 1;
// Magic, version, total size, what code and field count, one word each.
const size_t kHeaderSize = 5 * sizeof(uint32);
// The total size is stored in one word.
const size_t kMaxFlattenedSize = UINT32_MAX;
// The fewest bytes a field takes: type, name length (of an empty name), value
// count and one value of a byte; and the fewest a string value takes, its length.
const size_t kSmallestField = 3 * sizeof(uint32) + 1;
const size_t kSmallestString = sizeof(uint32);

// The stored size of one value of a fixed-size type, 0 for strings (a length word
// and the bytes) and for types that are never flattened.
size_t
FixedValueSize(type_code type)
{
	switch (type) {
		case B_BOOL_TYPE:
			return 1;
		case B_INT32_TYPE:
		case B_FLOAT_TYPE:
			return 4;
		case B_INT64_TYPE:
		case B_POINT_TYPE:
			return 8;
		case B_RECT_TYPE:
			return 16;
		default:
			return 0;
	}
}

bool
IsFlattened(type_code type)
{
	return type == B_STRING_TYPE || FixedValueSize(type) != 0;
}

// A value of the field's raw bytes (see Message.h), and the raw bytes of a value.
template <typename Value>
Value
RawValue(const char* raw)
{
	Value value;
	memcpy(&value, raw, sizeof(value));
	return value;
}

// Appends a value's raw bytes to its field's buffer.
template <typename Value>
bool
KeepRaw(std::string* bytes, const Value& value)
{
	bytes->append((const char*)&value, sizeof(value));
	return true;
}

// Appends to a string, or only counts when it has none.
class Writer {
public:
	explicit Writer(std::string* out)
		: fOut(out),
		  fSize(0)
	{
	}

	void Bytes(const void* data, size_t size)
	{
		if (fOut != NULL)
			fOut->append((const char*)data, size);
		fSize += size;
	}

	void Word(uint32 value)
	{
		uint8 bytes[4];
		for (int i = 0; i < 4; i++)
			bytes[i] = uint8(value >> (8 * i));
		Bytes(bytes, sizeof(bytes));
	}

	void Long(uint64 value)
	{
		Word(uint32(value));
		Word(uint32(value >> 32));
	}

	void Float(float value)
	{
		uint32 bits;
		memcpy(&bits, &value, sizeof(bits));
		Word(bits);
	}

	size_t Size() const { return fSize; }

private:
	std::string* fOut;
	size_t fSize;
};

// Writes one value kept as the field's raw bytes (see Message.h) in its stored form.
void
WriteValue(Writer& writer, type_code type, const char* raw, size_t size)
{
	switch (type) {
		case B_BOOL_TYPE:
		{
			uint8 byte = RawValue<bool>(raw) ? 1 : 0;
			writer.Bytes(&byte, 1);
			break;
		}
		case B_INT32_TYPE:
			writer.Word(uint32(RawValue<int32>(raw)));
			break;
		case B_INT64_TYPE:
			writer.Long(uint64(RawValue<int64>(raw)));
			break;
		case B_FLOAT_TYPE:
			writer.Float(RawValue<float>(raw));
			break;
		case B_POINT_TYPE:
		{
			BPoint point = RawValue<BPoint>(raw);
			writer.Float(point.x);
			writer.Float(point.y);
			break;
		}
		case B_RECT_TYPE:
		{
			BRect rect = RawValue<BRect>(raw);
			writer.Float(rect.left);
			writer.Float(rect.top);
			writer.Float(rect.right);
			writer.Float(rect.bottom);
			break;
		}
		case B_STRING_TYPE:
		{
			// Kept with its NUL, stored without it.
			size_t length = size > 0 ? size - 1 : 0;
			writer.Word(uint32(length));
			writer.Bytes(raw, length);
			break;
		}
	}
}

// Reads from a span of bytes; every read first checks that the bytes are there,
// and a failed read leaves the reader failed for good.
class Reader {
public:
	Reader(const char* data, size_t size)
		: fData(data),
		  fLeft(size),
		  fFailed(false)
	{
	}

	bool Bytes(void* out, size_t size)
	{
		if (fFailed || size > fLeft)
			return Fail();
		memcpy(out, fData, size);
		fData += size;
		fLeft -= size;
		return true;
	}

	bool Word(uint32* value)
	{
		uint8 bytes[4];
		if (!Bytes(bytes, sizeof(bytes)))
			return false;
		*value = 0;
		for (int i = 0; i < 4; i++)
			*value |= uint32(bytes[i]) << (8 * i);
		return true;
	}

	bool Long(uint64* value)
	{
		uint32 low, high;
		if (!Word(&low) || !Word(&high))
			return false;
		*value = uint64(low) | (uint64(high) << 32);
		return true;
	}

	bool Float(float* value)
	{
		uint32 bits;
		if (!Word(&bits))
			return false;
		memcpy(value, &bits, sizeof(bits));
		return true;
	}

	// A length-prefixed text without NUL bytes, which a C string could not hold,
	// appended to the string.
	bool Text(std::string* text)
	{
		uint32 length;
		if (!Word(&length) || length > fLeft)
			return Fail();
		if (memchr(fData, '\0', length) != NULL)
			return Fail();
		text->append(fData, length);
		fData += length;
		fLeft -= length;
		return true;
	}

	size_t Left() const { return fLeft; }
	bool Fail()
	{
		fFailed = true;
		return false;
	}

private:
	const char* fData;
	size_t fLeft;
	bool fFailed;
};

// Reads one value of the type and appends its raw bytes to the field's buffer.
bool
ReadValue(Reader& reader, type_code type, std::string* raw)
{
	uint32 word;
	uint64 longWord;
	float x, y;
	BRect rect;
	switch (type) {
		case B_BOOL_TYPE:
		{
			uint8 byte;
			// Only 0 and 1, so that the form stays canonical.
			if (!reader.Bytes(&byte, 1) || byte > 1)
				return reader.Fail();
			return KeepRaw(raw, byte == 1);
		}
		case B_INT32_TYPE:
			return reader.Word(&word) && KeepRaw(raw, int32(word));
		case B_INT64_TYPE:
			return reader.Long(&longWord) && KeepRaw(raw, int64(longWord));
		case B_FLOAT_TYPE:
			return reader.Float(&x) && KeepRaw(raw, x);
		case B_POINT_TYPE:
			return reader.Float(&x) && reader.Float(&y) && KeepRaw(raw, BPoint(x, y));
		case B_RECT_TYPE:
			return reader.Float(&rect.left) && reader.Float(&rect.top)
				&& reader.Float(&rect.right) && reader.Float(&rect.bottom)
				&& KeepRaw(raw, rect);
		case B_STRING_TYPE:
			if (!reader.Text(raw))
				return false;
			raw->push_back('\0');
			return true;
		default:
			return reader.Fail();
	}
}

} // namespace

ssize_t
BMessage::FlattenedSize() const
{
	Writer counter(NULL);
	// The same walk as Flatten's, counting only.
	counter.Bytes(NULL, kHeaderSize);
	for (const Field& field : fFields) {
		if (!IsFlattened(field.type))
			continue;
		counter.Word(field.type);
		counter.Word(uint32(field.name.size()));
		counter.Bytes(NULL, field.name.size());
		counter.Word(field.count);
		for (uint32 i = 0; i < field.count; i++) {
			size_t size;
			const char* raw = field.Value(int32(i), &size);
			WriteValue(counter, field.type, raw, size);
		}
	}
	if (counter.Size() > kMaxFlattenedSize)
		return B_BAD_VALUE;
	return ssize_t(counter.Size());
}

status_t
BMessage::Flatten(std::string* buffer) const
{
	if (buffer == NULL)
		return B_BAD_VALUE;
	ssize_t size = FlattenedSize();
	if (size < 0)
		return status_t(size);
	std::string out;
	out.reserve(size_t(size));
	Writer writer(&out);
	uint32 fieldCount = 0;
	for (const Field& field : fFields) {
		if (IsFlattened(field.type))
			fieldCount++;
	}
	writer.Word(kFlattenedMagic);
	writer.Word(kFlattenedVersion);
	writer.Word(uint32(size));
	writer.Word(what);
	writer.Word(fieldCount);
	for (const Field& field : fFields) {
		if (!IsFlattened(field.type))
			continue;
		writer.Word(field.type);
		writer.Word(uint32(field.name.size()));
		writer.Bytes(field.name.data(), field.name.size());
		writer.Word(field.count);
		for (uint32 i = 0; i < field.count; i++) {
			size_t size;
			const char* raw = field.Value(int32(i), &size);
			WriteValue(writer, field.type, raw, size);
		}
	}
	buffer->swap(out);
	return B_OK;
}

status_t
BMessage::Flatten(char* buffer, ssize_t size) const
{
	if (buffer == NULL || size < 0)
		return B_BAD_VALUE;
	std::string flat;
	status_t status = Flatten(&flat);
	if (status != B_OK)
		return status;
	if (flat.size() > size_t(size))
		return B_NO_MEMORY;
	memcpy(buffer, flat.data(), flat.size());
	return B_OK;
}

status_t
BMessage::Unflatten(const char* buffer, ssize_t size)
{
	what = 0;
	fFields.clear();
	fIndex.clear();
	if (buffer == NULL || size < ssize_t(kHeaderSize))
		return B_BAD_VALUE;

	Reader reader(buffer, size_t(size));
	uint32 magic, version, totalSize, newWhat, fieldCount;
	reader.Word(&magic);
	reader.Word(&version);
	reader.Word(&totalSize);
	reader.Word(&newWhat);
	reader.Word(&fieldCount);
	if (magic != kFlattenedMagic)
		return B_BAD_VALUE;
	// A later version may be read by a later kit; there was none before the first.
	if (version > kFlattenedVersion)
		return B_UNSUPPORTED;
	if (version != kFlattenedVersion || totalSize != uint64(size))
		return B_BAD_VALUE;

	// Filled field by field as the bytes prove each one, into a message of its own
	// that replaces this one's fields only when all is well. Every count is held
	// against the bytes left before room is made for it, so the fields and their
	// values take no more room than the input could hold.
	BMessage read;
	read.fFields.reserve(std::min<size_t>(fieldCount, reader.Left() / kSmallestField));
	std::string name;
	for (uint32 i = 0; i < fieldCount; i++) {
		type_code type;
		uint32 valueCount;
		name.clear();
		if (!reader.Word(&type) || !IsFlattened(type) || !reader.Text(&name)
			|| !reader.Word(&valueCount) || valueCount == 0)
			return B_BAD_VALUE;
		size_t valueSize = FixedValueSize(type);
		if (valueCount > reader.Left() / (valueSize != 0 ? valueSize : kSmallestString))
			return B_BAD_VALUE;
		if (read.FindField(name.c_str()) != NULL)
			return B_BAD_VALUE;
		Field* field = read.AppendField(name.data(), name.size(), type);
		field->valueSize = uint32(valueSize);
		if (valueSize != 0)
			field->bytes.reserve(size_t(valueCount) * valueSize);
		else
			field->ends.reserve(valueCount);
		for (uint32 v = 0; v < valueCount; v++) {
			if (!ReadValue(reader, type, &field->bytes))
				return B_BAD_VALUE;
			if (valueSize == 0)
				field->ends.push_back(uint32(field->bytes.size()));
		}
		field->count = valueCount;
	}
	if (reader.Left() != 0)
		return B_BAD_VALUE;
	what = newWhat;
	fFields.swap(read.fFields);
	fIndex.swap(read.fIndex);
	return B_OK;
}
