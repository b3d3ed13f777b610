// Messages: every field type round-trips, bad look-ups give their status and leave
// the output alone, and copies are independent.
#include "TestHarness.h"

#include <Message.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string.h>

namespace {

// All eight fields are added before the first is read back, so a look-up that returns another
// field's data is caught. The float values are exact in binary, which makes comparing with ==
// reliable.
TEST(MessageTest, EveryFieldTypeRoundTrips)
{
	int target = 0;
	BMessage message('TEST');
	ASSERT_EQ(B_OK, message.AddPoint("where", BPoint(1.5f, -2)));
	ASSERT_EQ(B_OK, message.AddRect("frame", BRect(1, 2, 3, 4)));
	ASSERT_EQ(B_OK, message.AddInt32("buttons", -7));
	ASSERT_EQ(B_OK, message.AddInt64("when", INT64_C(1) << 40));
	ASSERT_EQ(B_OK, message.AddBool("flag", true));
	ASSERT_EQ(B_OK, message.AddFloat("ratio", 0.25f));
	// The two escaped bytes are the UTF-8 form of one accented letter, so the text has to survive
	// byte for byte beyond ASCII.
	ASSERT_EQ(B_OK, message.AddString("text", "h\xC3\xA9llo"));
	ASSERT_EQ(B_OK, message.AddPointer("target", &target));

	BPoint point;
	BRect rect;
	int32 int32Value = 0;
	int64 int64Value = 0;
	bool boolValue = false;
	float floatValue = 0;
	const char* string = NULL;
	void* pointer = NULL;
	EXPECT_EQ(B_OK, message.FindPoint("where", &point));
	EXPECT_EQ(BPoint(1.5f, -2), point);
	EXPECT_EQ(B_OK, message.FindRect("frame", &rect));
	EXPECT_TRUE(rect == BRect(1, 2, 3, 4));
	EXPECT_EQ(B_OK, message.FindInt32("buttons", &int32Value));
	EXPECT_EQ(-7, int32Value);
	EXPECT_EQ(B_OK, message.FindInt64("when", &int64Value));
	EXPECT_EQ(INT64_C(1) << 40, int64Value);
	EXPECT_EQ(B_OK, message.FindBool("flag", &boolValue));
	EXPECT_TRUE(boolValue);
	EXPECT_EQ(B_OK, message.FindFloat("ratio", &floatValue));
	EXPECT_EQ(0.25f, floatValue);
	EXPECT_EQ(B_OK, message.FindString("text", &string));
	EXPECT_STREQ("h\xC3\xA9llo", string);
	EXPECT_EQ(B_OK, message.FindPointer("target", &pointer));
	EXPECT_EQ(&target, pointer);
	EXPECT_EQ('TEST', message.what);
	EXPECT_EQ(8, message.CountNames());
	// Given a type, CountNames counts only the fields of that type: "buttons" is the one int32
	// among the eight.
	EXPECT_EQ(1, message.CountNames(B_INT32_TYPE));
}

TEST(MessageTest, SeveralValuesUnderOneName)
{
	BMessage message;
	// Adding under a name that exists appends: 10 gets index 0 and 20 gets index 1, giving one
	// name with a count of 2.
	message.AddInt32("n", 10);
	message.AddInt32("n", 20);
	type_code type = 0;
	int32 count = 0;
	EXPECT_EQ(B_OK, message.GetInfo("n", &type, &count));
	EXPECT_EQ((type_code)B_INT32_TYPE, type);
	EXPECT_EQ(2, count);
	int32 value = 0;
	EXPECT_EQ(B_OK, message.FindInt32("n", 1, &value));
	EXPECT_EQ(20, value);
	// Only index 1 changes, from 20 to 25. The look-up without an index further down reads index 0
	// and still finds 10.
	EXPECT_EQ(B_OK, message.ReplaceInt32("n", 1, 25));
	EXPECT_EQ(B_OK, message.FindInt32("n", 1, &value));
	EXPECT_EQ(25, value);
	EXPECT_EQ(B_OK, message.FindInt32("n", &value));
	EXPECT_EQ(10, value);
	// The first value fixes the type of a name, so a float cannot join the int32 values.
	EXPECT_EQ(B_BAD_TYPE, message.AddFloat("n", 1.0f));
}

// One failing call and the status it must give. The message arrives const, so rows that write work
// on a copy of their own; the int32 pointer is the output that a failing look-up has to leave
// alone.
struct LookUpCase {
	const char* name;
	std::function<status_t(const BMessage&, int32*)> lookUp;
	status_t expected;
};

// Every row looks into a message holding the int32 "count" (one value) and the
// string "label".
const LookUpCase kLookUpCases[] = {
	{"AbsentName", [](const BMessage& m, int32* v) { return m.FindInt32("missing", v); },
		B_NAME_NOT_FOUND},
	{"WrongType", [](const BMessage& m, int32* v) { return m.FindInt32("label", v); },
		B_BAD_TYPE},
	{"IndexPastValues",
		[](const BMessage& m, int32* v) { return m.FindInt32("count", 1, v); },
		B_BAD_INDEX},
	{"NegativeIndex",
		[](const BMessage& m, int32* v) { return m.FindInt32("count", -1, v); },
		B_BAD_INDEX},
	{"NullName", [](const BMessage& m, int32* v) { return m.FindInt32(NULL, v); },
		B_NAME_NOT_FOUND},
	{"NullOutput", [](const BMessage& m, int32*) { return m.FindInt32("count", NULL); },
		B_BAD_VALUE},
	{"ReplaceAbsent",
		[](const BMessage& m, int32*) {
			// Replace is not a const call, hence the copy. Replacing does not create the field:
			// "x" is absent and the call is refused.
			BMessage c(m);
			return c.ReplaceInt32("x", 1);
		},
		B_NAME_NOT_FOUND},
	{"ReplaceWrongType",
		[](const BMessage& m, int32*) {
			BMessage c(m);
			return c.ReplaceString("count", "text");
		},
		B_BAD_TYPE},
	{"ReplacePastValues",
		[](const BMessage& m, int32*) {
			// "count" has one value, so 0 is its only valid index and 3 lies past the end.
			BMessage c(m);
			return c.ReplaceInt32("count", 3, 1);
		},
		B_BAD_INDEX},
	{"AddNullString",
		[](const BMessage& m, int32*) {
			BMessage c(m);
			return c.AddString("s", NULL);
		},
		B_BAD_VALUE},
	{"AddNullName",
		[](const BMessage& m, int32*) {
			// A NULL name is a bad value when adding, while the NullName row shows that a look-up
			// treats it as a name that is not there.
			BMessage c(m);
			return c.AddInt32(NULL, 1);
		},
		B_BAD_VALUE},
};

class MessageLookUpTest : public testing::TestWithParam<LookUpCase> { };

TEST_P(MessageLookUpTest, FailsWithItsStatusAndTouchesNothing)
{
	const LookUpCase& c = GetParam();
	BMessage message;
	message.AddInt32("count", 3);
	message.AddString("label", "x");
	// 99 differs from the stored 3 and from 0, so a call that writes its output before failing is
	// noticed.
	int32 output = 99;
	EXPECT_EQ(c.expected, c.lookUp(message, &output));
	EXPECT_EQ(99, output);
	int32 count = 0;
	EXPECT_EQ(B_OK, message.FindInt32("count", &count));
	EXPECT_EQ(3, count);
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageLookUpTest, testing::ValuesIn(kLookUpCases),
	harness::CaseName());

// Covers both the copy constructor and assignment. The assigned message starts with a field of its
// own, to show that assignment replaces the old contents and does not merge the two.
TEST(MessageTest, CopiesAreIndependent)
{
	BMessage original('ORIG');
	original.AddString("text", "first");
	BMessage copy(original);
	BMessage assigned;
	assigned.AddInt32("other", 1);
	assigned = original;

	// The original is changed only after both copies exist; if they shared its storage, they would
	// now read "changed".
	original.ReplaceString("text", "changed");
	original.what = 'CHNG';
	const char* text = NULL;
	EXPECT_EQ(B_OK, copy.FindString("text", &text));
	EXPECT_STREQ("first", text);
	EXPECT_EQ('ORIG', copy.what);
	EXPECT_EQ(B_OK, assigned.FindString("text", &text));
	EXPECT_STREQ("first", text);
	EXPECT_FALSE(assigned.HasName("other"));
}

TEST(MessageTest, RemoveNameAndMakeEmpty)
{
	BMessage message;
	message.AddBool("a", true);
	message.AddBool("b", false);
	EXPECT_EQ(B_OK, message.RemoveName("a"));
	// The second removal finds nothing, which proves that the first one really took the name out.
	EXPECT_EQ(B_NAME_NOT_FOUND, message.RemoveName("a"));
	EXPECT_FALSE(message.HasName("a"));
	EXPECT_TRUE(message.HasName("b"));
	EXPECT_FALSE(message.IsEmpty());
	message.MakeEmpty();
	EXPECT_TRUE(message.IsEmpty());
	// With both outputs NULL the status is the only result, and it comes from the missing name.
	EXPECT_EQ(B_NAME_NOT_FOUND, message.GetInfo("b", NULL, NULL));
}

// A message of many fields finds every name, also after names are removed, strings
// replaced by longer and shorter ones and the message copied; and finding each of
// them is not a scan of the others (a quarter of a million fields, each looked up,
// would take minutes if it were).
TEST(MessageTest, AMessageOfManyFieldsFindsEveryName)
{
	// This is 262144 rounds. Each adds one int32 name and one string name holding two values, so
	// the message reaches 524288 names and 786432 values.
	const int32 kFields = 1 << 18;
	BMessage message;
	for (int32 i = 0; i < kFields; i++) {
		std::string name = "field " + std::to_string(i);
		ASSERT_EQ(B_OK, message.AddInt32(name.c_str(), i));
		// Skipping the first character gives a second name from the same buffer: "field 12"
		// becomes "ield 12". Such near-equal names must not be mistaken for each other.
		ASSERT_EQ(B_OK, message.AddString(name.c_str() + 1, "x"));
		ASSERT_EQ(B_OK, message.AddString(name.c_str() + 1, "y"));
	}
	ASSERT_EQ(B_OK, message.RemoveName("field 7"));
	// The first value of "ield 9" grows and then shrinks to nothing, so it ends as an empty
	// string, while its second value must remain "y".
	ASSERT_EQ(B_OK, message.ReplaceString("ield 9", "a longer text"));
	ASSERT_EQ(B_OK, message.ReplaceString("ield 9", ""));
	BMessage copy(message);
	// Two names per round less the removed "field 7" makes 524287; "ield 7" is a name of its own
	// and still counts.
	EXPECT_EQ(2 * kFields - 1, copy.CountNames());
	for (int32 i = 0; i < kFields; i++) {
		std::string name = "field " + std::to_string(i);
		int32 value = -1;
		const char* text = NULL;
		if (i == 7) {
			EXPECT_EQ(B_NAME_NOT_FOUND, copy.FindInt32(name.c_str(), &value));
			EXPECT_EQ(B_OK, copy.FindString(name.c_str() + 1, &text));
			continue;
		}
		// ASSERT ends the test at the first missing name, where EXPECT could print a failure for
		// each of the many rounds.
		ASSERT_EQ(B_OK, copy.FindInt32(name.c_str(), &value)) << name;
		EXPECT_EQ(i, value);
		ASSERT_EQ(B_BAD_INDEX, copy.FindInt32(name.c_str(), 1, &value)) << name;
		ASSERT_EQ(B_OK, copy.FindString(name.c_str() + 1, 0, &text)) << name;
		EXPECT_STREQ(i == 9 ? "" : "x", text);
		ASSERT_EQ(B_OK, copy.FindString(name.c_str() + 1, 1, &text)) << name;
		EXPECT_STREQ("y", text);
	}
	// The common beginning of many names is not itself a name, so a match on a prefix would fail
	// here.
	EXPECT_FALSE(copy.HasName("field"));
	// The removed name held an int32. Adding it again as a bool works only if nothing of the old
	// field is left, since another type would otherwise be refused.
	EXPECT_EQ(B_OK, copy.AddBool("field 7", true));
	EXPECT_TRUE(copy.HasName("field 7"));
}

} // namespace
