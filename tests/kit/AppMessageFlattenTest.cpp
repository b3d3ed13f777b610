// The flattened form of messages: every field type comes back as it went in, and
// bytes that are not one complete, well-formed message are refused with the
// message left empty: every truncation, every single-bit flip, and the faults a
// hostile writer would try (huge lengths, duplicate names, stray bytes).
#include "TestHarness.h"

#include <Message.h>

#include <gtest/gtest.h>

#include <malloc.h>
#include <math.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::string
Flat(const BMessage& message)
{
	std::string bytes;
	// EXPECT and not ASSERT, because ASSERT can only be used in functions that return void. After
	// a failure the caller still gets whatever the string holds.
	EXPECT_EQ(B_OK, message.Flatten(&bytes));
	return bytes;
}

// A message holding every flattened type, several values under one name, an
// empty string and an empty name.
BMessage
RichMessage()
{
	BMessage message('RICH');
	message.AddPoint("where", BPoint(1.5f, -2));
	message.AddRect("frame", BRect(1, 2, 3.25f, 4));
	message.AddInt32("count", -7);
	message.AddInt32("count", INT32_MAX);
	// Minus 2 to the power of 40 has 32 zero bits at its low end, so a value cut to 32 bits would
	// come back as 0.
	message.AddInt64("when", -(INT64_C(1) << 40));
	message.AddBool("on", true);
	message.AddBool("on", false);
	message.AddFloat("ratio", 0.25f);
	message.AddString("text", "h\xC3\xA9llo");
	message.AddString("text", "");
	message.AddString("", "nameless");
	return message;
}

// The message is as a failed Unflatten leaves it.
::testing::AssertionResult
IsLeftEmpty(const BMessage& message)
{
	// The what code has to be 0 as well as the fields gone. Tests therefore start from a message
	// with a code and an old field, so that a message left untouched fails here.
	if (message.IsEmpty() && message.what == 0)
		return ::testing::AssertionSuccess();
	return ::testing::AssertionFailure()
		<< "what " << message.what << ", " << message.CountNames() << " names";
}

// One kind of content: fill puts it into a message and check looks for it in the copy. check
// returns void, so a failed ASSERT inside it leaves only the check and the test body goes on.
struct RoundTripCase {
	const char* name;
	std::function<void(BMessage*)> fill;
	std::function<void(const BMessage&)> check;
};

const RoundTripCase kRoundTripCases[] = {
	{"Point", [](BMessage* m) { m->AddPoint("p", BPoint(-3.5f, 1e6f)); },
		[](const BMessage& m) {
			BPoint p;
			ASSERT_EQ(B_OK, m.FindPoint("p", &p));
			EXPECT_EQ(BPoint(-3.5f, 1e6f), p);
		}},
	{"Rect", [](BMessage* m) { m->AddRect("r", BRect(-1, 2.5f, 30, 40.75f)); },
		[](const BMessage& m) {
			BRect r;
			ASSERT_EQ(B_OK, m.FindRect("r", &r));
			EXPECT_EQ(BRect(-1, 2.5f, 30, 40.75f), r);
		}},
	{"Int32", [](BMessage* m) { m->AddInt32("i", INT32_MIN); },
		[](const BMessage& m) {
			int32 i;
			ASSERT_EQ(B_OK, m.FindInt32("i", &i));
			EXPECT_EQ(INT32_MIN, i);
		}},
	{"Int64", [](BMessage* m) { m->AddInt64("l", INT64_C(0x0123456789abcdef)); },
		[](const BMessage& m) {
			int64 l;
			ASSERT_EQ(B_OK, m.FindInt64("l", &l));
			// All eight bytes differ, so swapped bytes or halves would show.
			EXPECT_EQ(INT64_C(0x0123456789abcdef), l);
		}},
	{"Bool",
		[](BMessage* m) {
			m->AddBool("b", true);
			m->AddBool("b", false);
		},
		[](const BMessage& m) {
			// Each variable starts as the opposite of the value expected, so a find that reports
			// success without writing is caught.
			bool first = false, second = true;
			ASSERT_EQ(B_OK, m.FindBool("b", 0, &first));
			ASSERT_EQ(B_OK, m.FindBool("b", 1, &second));
			EXPECT_TRUE(first);
			EXPECT_FALSE(second);
		}},
	{"Float",
		[](BMessage* m) {
			m->AddFloat("f", -0.0f);
			m->AddFloat("f", NAN);
		},
		[](const BMessage& m) {
			float zero = 1, nan = 0;
			ASSERT_EQ(B_OK, m.FindFloat("f", 0, &zero));
			ASSERT_EQ(B_OK, m.FindFloat("f", 1, &nan));
			// Negative zero compares equal to zero, so the sign has to be looked at separately.
			// NaN is unequal even to itself, which is why isnan is used below.
			EXPECT_TRUE(zero == 0 && signbit(zero));
			EXPECT_TRUE(isnan(nan));
		}},
	{"String",
		[](BMessage* m) {
			// The literal is split because a hex escape takes in every hex digit that follows it:
			// with the e attached, the last escape would read as 9Fe.
			m->AddString("s",
				"Gr\xC3\xB6\xC3\x9F"
				"e");
		},
		[](const BMessage& m) {
			const char* s = NULL;
			ASSERT_EQ(B_OK, m.FindString("s", &s));
			EXPECT_STREQ("Gr\xC3\xB6\xC3\x9F"
						 "e",
				s);
		}},
	{"EmptyString", [](BMessage* m) { m->AddString("s", ""); },
		[](const BMessage& m) {
			const char* s = NULL;
			ASSERT_EQ(B_OK, m.FindString("s", &s));
			EXPECT_STREQ("", s);
		}},
	{"SeveralValues",
		[](BMessage* m) {
			// Stores 0, 10, 20, 30 and 40, so that a value at the wrong index is noticed.
			for (int32 i = 0; i < 5; i++)
				m->AddInt32("n", i * 10);
		},
		[](const BMessage& m) {
			int32 count = 0;
			ASSERT_EQ(B_OK, m.GetInfo("n", NULL, &count));
			ASSERT_EQ(5, count);
			for (int32 i = 0; i < 5; i++) {
				int32 value = -1;
				EXPECT_EQ(B_OK, m.FindInt32("n", i, &value));
				EXPECT_EQ(i * 10, value);
			}
		}},
	{"PointersAreLeftOut",
		[](BMessage* m) {
			// Static so that the stored address stays valid after the lambda returns.
			static int target;
			m->AddPointer("target", &target);
			m->AddInt32("kept", 1);
		},
		[](const BMessage& m) {
			EXPECT_FALSE(m.HasName("target"));
			EXPECT_TRUE(m.HasName("kept"));
			// Only the int32 field is left, so the pointer field is not counted under some other
			// name either.
			EXPECT_EQ(1, m.CountNames());
		}},
	{"NoFields", [](BMessage*) {}, [](const BMessage& m) { EXPECT_TRUE(m.IsEmpty()); }},
};

class MessageRoundTripTest : public testing::TestWithParam<RoundTripCase> { };

TEST_P(MessageRoundTripTest, ComesBackAsItWentIn)
{
	const RoundTripCase& c = GetParam();
	BMessage original('RTRP');
	c.fill(&original);
	std::string bytes = Flat(original);
	// The size announced beforehand must be exactly the number of bytes written, since callers use
	// it to allocate the buffer.
	EXPECT_EQ(original.FlattenedSize(), ssize_t(bytes.size()));

	BMessage copy;
	ASSERT_EQ(B_OK, copy.Unflatten(bytes.data(), bytes.size()));
	EXPECT_EQ(uint32('RTRP'), copy.what);
	c.check(copy);
	// Flattening the copy again must give the same bytes, which also covers differences that check
	// does not look for, such as the order of fields.
	EXPECT_EQ(bytes, Flat(copy));
}

INSTANTIATE_TEST_SUITE_P(Types, MessageRoundTripTest, testing::ValuesIn(kRoundTripCases),
	harness::CaseName());

TEST(MessageFlattenTest, EveryFieldKeepsItsNameTypeOrderAndValues)
{
	BMessage original = RichMessage();
	std::string bytes = Flat(original);
	// Starts with a code and a field of its own to show that Unflatten replaces the contents and
	// does not add to them.
	BMessage copy('OLD ');
	copy.AddInt32("stale", 1);
	ASSERT_EQ(B_OK, copy.Unflatten(bytes.data(), bytes.size()));
	EXPECT_EQ(original.what, copy.what);
	EXPECT_FALSE(copy.HasName("stale"));
	ASSERT_EQ(original.CountNames(), copy.CountNames());
	// The eight names under which RichMessage stores its eleven values; count, on and text hold
	// two each.
	const char* names[] = {"where", "frame", "count", "when", "on", "ratio", "text", ""};
	for (const char* name : names) {
		type_code originalType = 0, copyType = 0;
		int32 originalCount = 0, copyCount = 0;
		ASSERT_EQ(B_OK, original.GetInfo(name, &originalType, &originalCount)) << name;
		ASSERT_EQ(B_OK, copy.GetInfo(name, &copyType, &copyCount)) << name;
		EXPECT_EQ(originalType, copyType) << name;
		EXPECT_EQ(originalCount, copyCount) << name;
	}
	const char* nameless = NULL;
	ASSERT_EQ(B_OK, copy.FindString("", &nameless));
	EXPECT_STREQ("nameless", nameless);
	EXPECT_EQ(bytes, Flat(copy));
}

TEST(MessageFlattenTest, ABufferTooSmallIsLeftUntouched)
{
	BMessage message = RichMessage();
	ssize_t size = message.FlattenedSize();
	ASSERT_GT(size, 0);
	// The filler shows any byte written before the lack of room is noticed. One byte too few is
	// the tightest case that has to fail.
	std::vector<char> buffer(size, 'x');
	EXPECT_EQ(B_NO_MEMORY, message.Flatten(buffer.data(), size - 1));
	EXPECT_EQ(std::vector<char>(size, 'x'), buffer);
	EXPECT_EQ(B_BAD_VALUE, message.Flatten(NULL, size));
	ASSERT_EQ(B_OK, message.Flatten(buffer.data(), size));
	EXPECT_EQ(Flat(message), std::string(buffer.data(), size));
}

TEST(MessageFlattenTest, EveryTruncationIsRefusedAndLeavesTheMessageEmpty)
{
	std::string bytes = Flat(RichMessage());
	// Runs from 0 to one byte short of the whole; the full length is left out because it is valid.
	for (size_t length = 0; length < bytes.size(); length++) {
		BMessage message('KEEP');
		message.AddInt32("old", 1);
		EXPECT_NE(B_OK, message.Unflatten(bytes.data(), length)) << length;
		EXPECT_TRUE(IsLeftEmpty(message)) << length;
	}
}

TEST(MessageFlattenTest, EverySingleBitFlipIsRefusedOrGivesAWellFormedMessage)
{
	const std::string bytes = Flat(RichMessage());
	// Without this count the test would pass even if no flip were refused. The magic word has 4
	// bytes, so its 32 bits alone must give 32 refusals.
	int32 refused = 0;
	for (size_t bit = 0; bit < bytes.size() * 8; bit++) {
		std::string flipped = bytes;
		// Bit 13, for example, is bit 5 of byte 1, which is flipped with the mask 32.
		flipped[bit / 8] = char(flipped[bit / 8] ^ (1 << (bit % 8)));
		BMessage message('KEEP');
		message.AddInt32("old", 1);
		// Acceptance is no fault in itself: a flip inside an int32 value only makes another
		// number, and nothing in the format could tell.
		if (message.Unflatten(flipped.data(), flipped.size()) == B_OK) {
			// Well formed: it flattens back to exactly the bytes it came from.
			EXPECT_EQ(flipped, Flat(message)) << "bit " << bit;
		} else {
			refused++;
			EXPECT_TRUE(IsLeftEmpty(message)) << "bit " << bit;
		}
	}
	// Flips of the magic word alone are refused.
	EXPECT_GE(refused, 32);
}

// Bytes written by hand, little-endian, to say what no Flatten would.
class Bytes {
public:
	// The lowest byte goes first whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
	// Like the other writers it returns the object, so that calls can be chained.
	Bytes& Word(uint32 value)
	{
		for (int i = 0; i < 4; i++)
			fBytes.push_back(char(value >> (8 * i)));
		return *this;
	}
	// A length word and then the bytes, with no terminating NUL: "n" becomes 01 00 00 00 6E. Names
	// and string values are both written this way.
	Bytes& Text(const std::string& text)
	{
		Word(uint32(text.size()));
		fBytes += text;
		return *this;
	}
	Bytes& Byte(uint8 value)
	{
		fBytes.push_back(char(value));
		return *this;
	}
	// The header with the total size that the bytes after it make up.
	std::string WithHeader(uint32 what, uint32 fieldCount, uint32 version = 1) const
	{
		// Five words of four bytes each. The total counts the header too: an int32 field named "n"
		// takes 4 + 5 + 4 + 4 = 17 bytes, so the header says 37.
		const uint32 kHeaderSize = 20;
		Bytes header;
		header.Word('KMSG')
			.Word(version)
			.Word(uint32(kHeaderSize + fBytes.size()))
			.Word(what)
			.Word(fieldCount);
		return header.fBytes + fBytes;
	}

private:
	std::string fBytes;
};

// Bytes to read and the status they must give. Only a row that expects B_OK is compared with its
// flattened form; the others must leave the message empty.
struct MalformedCase {
	const char* name;
	std::string bytes;
	status_t expected;
};

// The largest 32-bit value. Adding 1 to it in 32 bits gives 0, so a bounds check that lets its sum
// wrap round would accept it.
const uint32 kHugeLength = 0xffffffffU;

// The first row is the control: it shows that the layout written by hand (type, name, count,
// values) is accepted, so the refusals are due to the fault in each row. TotalSizeDisagrees has 21
// bytes while its header says 20; in BytesAfterTheLastField the header counts the stray byte, so
// only reading the fields can find it.
const MalformedCase kMalformedCases[] = {
	{"WellFormedForComparison",
		Bytes().Word(B_INT32_TYPE).Text("n").Word(1).Word(5).WithHeader('OKAY', 1), B_OK},
	{"WrongMagic", "XXXX" + Bytes().WithHeader('OKAY', 0).substr(4), B_BAD_VALUE},
	{"LaterVersion", Bytes().WithHeader('OKAY', 0, 2), B_UNSUPPORTED},
	{"VersionZero", Bytes().WithHeader('OKAY', 0, 0), B_BAD_VALUE},
	{"TotalSizeDisagrees", Bytes().WithHeader('OKAY', 0) + "x", B_BAD_VALUE},
	{"HugeFieldCount", Bytes().WithHeader('OKAY', kHugeLength), B_BAD_VALUE},
	{"HugeNameLength",
		Bytes()
			.Word(B_INT32_TYPE)
			.Word(kHugeLength)
			.Word(1)
			.Word(5)
			.WithHeader('BAD ', 1),
		B_BAD_VALUE},
	{"HugeValueCount",
		Bytes()
			.Word(B_INT32_TYPE)
			.Text("n")
			.Word(kHugeLength)
			.Word(5)
			.WithHeader('BAD ', 1),
		B_BAD_VALUE},
	{"HugeStringLength",
		Bytes()
			.Word(B_STRING_TYPE)
			.Text("s")
			.Word(1)
			.Word(kHugeLength)
			.WithHeader('BAD ', 1),
		B_BAD_VALUE},
	{"NoValues", Bytes().Word(B_INT32_TYPE).Text("n").Word(0).WithHeader('BAD ', 1),
		B_BAD_VALUE},
	{"UnknownType", Bytes().Word('WHAT').Text("n").Word(1).Word(5).WithHeader('BAD ', 1),
		B_BAD_VALUE},
	{"PointerType",
		Bytes()
			.Word(B_POINTER_TYPE)
			.Text("p")
			.Word(1)
			.Word(5)
			.Word(0)
			.WithHeader('BAD ', 1),
		B_BAD_VALUE},
	{"DuplicateName",
		Bytes()
			.Word(B_INT32_TYPE)
			.Text("n")
			.Word(1)
			.Word(5)
			.Word(B_INT32_TYPE)
			.Text("n")
			.Word(1)
			.Word(6)
			.WithHeader('BAD ', 2),
		B_BAD_VALUE},
	{"BoolOtherThanZeroOrOne",
		Bytes().Word(B_BOOL_TYPE).Text("b").Word(1).Byte(2).WithHeader('BAD ', 1),
		B_BAD_VALUE},
	{"NulInsideAString",
		Bytes()
			.Word(B_STRING_TYPE)
			.Text("s")
			.Word(1)
			.Text(std::string("a\0b", 3))
			.WithHeader('BAD ', 1),
		B_BAD_VALUE},
	{"NulInsideAName",
		Bytes()
			.Word(B_INT32_TYPE)
			.Text(std::string("n\0", 2))
			.Word(1)
			.Word(5)
			.WithHeader('BAD ', 1),
		B_BAD_VALUE},
	{"FewerFieldsThanCounted",
		Bytes().Word(B_INT32_TYPE).Text("n").Word(1).Word(5).WithHeader('BAD ', 2),
		B_BAD_VALUE},
	{"BytesAfterTheLastField",
		Bytes()
			.Word(B_INT32_TYPE)
			.Text("n")
			.Word(1)
			.Word(5)
			.Byte(0)
			.WithHeader('BAD ', 1),
		B_BAD_VALUE},
};

class MessageMalformedTest : public testing::TestWithParam<MalformedCase> { };

TEST_P(MessageMalformedTest, IsRefusedAndLeavesTheMessageEmpty)
{
	const MalformedCase& c = GetParam();
	BMessage message('KEEP');
	message.AddString("old", "value");
	EXPECT_EQ(c.expected, message.Unflatten(c.bytes.data(), c.bytes.size()));
	// An accepted row has to flatten back to the bytes it was read from.
	if (c.expected == B_OK)
		EXPECT_EQ(c.bytes, Flat(message));
	else
		EXPECT_TRUE(IsLeftEmpty(message));
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageMalformedTest, testing::ValuesIn(kMalformedCases),
	harness::CaseName());

TEST(MessageFlattenTest, ANullBufferIsRefused)
{
	BMessage message('KEEP');
	// The length given is that of a complete header, so the refusal cannot come from the size
	// being too small.
	EXPECT_EQ(B_BAD_VALUE, message.Unflatten(NULL, 20));
	EXPECT_TRUE(IsLeftEmpty(message));
	// The cast picks the overload that takes a string.
	EXPECT_EQ(B_BAD_VALUE, message.Flatten((std::string*)NULL));
}

// The bytes the allocator hands out now, through the sanitizers' own allocator when
// one is built in.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
size_t
HeldBytes()
{
	return __sanitizer_get_current_allocated_bytes();
}
#else
size_t
HeldBytes()
{
	struct mallinfo2 info = mallinfo2();
	// glibc counts blocks that it maps separately in hblkhd and not in uordblks. Large buffers are
	// usually mapped that way, so without the second term they would be missed.
	return info.uordblks + info.hblkhd;
}
#endif

struct HeldBytesCase {
	const char* name;
	std::function<void(BMessage*)> fill;
	// What the message read back may hold for each byte of its flattened form.
	double bytesPerInputByte;
};

// 1048576 values and 65536 fields: enough for the cost of each value or field to outweigh the
// fixed cost of a message.
const int32 kManyValues = 1 << 20;
const int32 kManyFields = 1 << 16;

// The limits follow from how small the items are. In the layout used above a bool is one byte, so
// the first row has about 1 MB of input and may hold about 1.5 MB. A field of one bool takes 14 to
// 18 bytes with its type, name and count, so the last row allows 112 to 144 bytes for each field.
const HeldBytesCase kHeldBytesCases[] = {
	{"OneFieldOfBools",
		[](BMessage* m) {
			for (int32 i = 0; i < kManyValues; i++)
				m->AddBool("b", (i & 1) != 0);
		},
		1.5},
	{"OneFieldOfOneCharacterStrings",
		[](BMessage* m) {
			for (int32 i = 0; i < kManyValues / 4; i++)
				m->AddString("s", "x");
		},
		2},
	{"ManyFieldsOfOneBool",
		[](BMessage* m) {
			for (int32 i = 0; i < kManyFields; i++)
				m->AddBool(std::to_string(i).c_str(), true);
		},
		8},
};

class MessageHeldBytesTest : public testing::TestWithParam<HeldBytesCase> { };

TEST_P(MessageHeldBytesTest, ARestoredMessageHoldsASmallMultipleOfItsBytes)
{
	const HeldBytesCase& c = GetParam();
	std::string bytes;
	{
		// The original lives in a block of its own, so its memory is given back before the first
		// measurement.
		BMessage original('MANY');
		c.fill(&original);
		bytes = Flat(original);
	}
	// Taken after bytes has been filled, so that the input itself is not counted as held by the
	// copy.
	size_t before = HeldBytes();
	// Made on the heap so that the message object is part of the measured memory too.
	BMessage* copy = new BMessage;
	ASSERT_EQ(B_OK, copy->Unflatten(bytes.data(), bytes.size()));
	// Measured before the copy is flattened below, as that allocates memory of its own.
	size_t held = HeldBytes() - before;
	EXPECT_LE(double(held), c.bytesPerInputByte * double(bytes.size()))
		<< held << " bytes held for " << bytes.size() << " bytes read";
	EXPECT_EQ(bytes, Flat(*copy));
	delete copy;
}

INSTANTIATE_TEST_SUITE_P(Shapes, MessageHeldBytesTest, testing::ValuesIn(kHeldBytesCases),
	harness::CaseName());

} // namespace
