// Replacing a field's value: every typed Replace call changes the value in place,
// keeps the field's count and leaves the other fields alone.
#include "TestHarness.h"

#include <Message.h>

#include <gtest/gtest.h>

#include <functional>
#include <string.h>

namespace {

// The Pointer row swaps the address of one of these for that of the other. Only the addresses are
// compared, so the values stay 0, and static storage lets the lambdas use them without a capture.
int gFirstTarget = 0;
int gSecondTarget = 0;

// A row carries the three steps the test runs in turn: add, replace, holdsReplacement. They all
// work on the field name "value", so the test body needs to know nothing about the type.
struct ReplaceCase {
	const char* name;
	// The value added must differ from the replacing one, because the test asserts that
	// holdsReplacement is false before it replaces.
	std::function<status_t(BMessage*)> add;
	std::function<status_t(BMessage*)> replace;
	// True when the field "value" holds the replacing value.
	std::function<bool(const BMessage&)> holdsReplacement;
};

const ReplaceCase kReplaceCases[] = {
	{"Bool", [](BMessage* m) { return m->AddBool("value", false); },
		[](BMessage* m) { return m->ReplaceBool("value", true); },
		[](const BMessage& m) {
			// The local starts as something other than the replacement, here and in the numeric
			// and pointer rows, so a Find that reports B_OK without writing still fails the check.
			bool v = false;
			return m.FindBool("value", &v) == B_OK && v;
		}},
	{"Float", [](BMessage* m) { return m->AddFloat("value", 1.5f); },
		[](BMessage* m) { return m->ReplaceFloat("value", -2.25f); },
		[](const BMessage& m) {
			float v = 0;
			return m.FindFloat("value", &v) == B_OK && v == -2.25f;
		}},
	{"Int32", [](BMessage* m) { return m->AddInt32("value", 7); },
		[](BMessage* m) { return m->ReplaceInt32("value", -9); },
		[](const BMessage& m) {
			int32 v = 0;
			return m.FindInt32("value", &v) == B_OK && v == -9;
		}},
	{"Int64", [](BMessage* m) { return m->AddInt64("value", 1); },
		[](BMessage* m) { return m->ReplaceInt64("value", INT64_C(1) << 40); },
		[](const BMessage& m) {
			// 1 << 40 has no bits in its low 32, so a value cut to 32 bits would come back as 0
			// and be noticed.
			int64 v = 0;
			return m.FindInt64("value", &v) == B_OK && v == INT64_C(1) << 40;
		}},
	{"Point", [](BMessage* m) { return m->AddPoint("value", BPoint(1, 2)); },
		[](BMessage* m) { return m->ReplacePoint("value", BPoint(-3.5f, 4)); },
		[](const BMessage& m) {
			BPoint v;
			return m.FindPoint("value", &v) == B_OK && v == BPoint(-3.5f, 4);
		}},
	{"Pointer", [](BMessage* m) { return m->AddPointer("value", &gFirstTarget); },
		[](BMessage* m) { return m->ReplacePointer("value", &gSecondTarget); },
		[](const BMessage& m) {
			void* v = NULL;
			return m.FindPointer("value", &v) == B_OK && v == &gSecondTarget;
		}},
	{"Rect", [](BMessage* m) { return m->AddRect("value", BRect(0, 0, 1, 1)); },
		[](BMessage* m) { return m->ReplaceRect("value", BRect(5, 6, 70, 80)); },
		[](const BMessage& m) {
			BRect v;
			return m.FindRect("value", &v) == B_OK && v == BRect(5, 6, 70, 80);
		}},
	{"String", [](BMessage* m) { return m->AddString("value", "short"); },
		[](BMessage* m) { return m->ReplaceString("value", "a longer text"); },
		[](const BMessage& m) {
			const char* v = NULL;
			// The status is tested first, so strcmp does not see the NULL left by a failed
			// look-up. The text grows from 5 to 13 characters, so this row also covers a
			// replacement of another size.
			return m.FindString("value", &v) == B_OK && strcmp(v, "a longer text") == 0;
		}},
};

class MessageReplaceTest : public testing::TestWithParam<ReplaceCase> { };

TEST_P(MessageReplaceTest, ChangesTheValueInPlace)
{
	const ReplaceCase& c = GetParam();
	BMessage message('REPL');
	// The tested field sits between two others, so a replacement that shifts or overwrites its
	// neighbours shows up in "before" or "after".
	ASSERT_EQ(B_OK, message.AddInt32("before", 1));
	ASSERT_EQ(B_OK, c.add(&message));
	ASSERT_EQ(B_OK, message.AddString("after", "kept"));
	ASSERT_FALSE(c.holdsReplacement(message));

	EXPECT_EQ(B_OK, c.replace(&message));
	EXPECT_TRUE(c.holdsReplacement(message));
	type_code type = 0;
	int32 count = 0;
	EXPECT_EQ(B_OK, message.GetInfo("value", &type, &count));
	// A count of 2 would mean that the replacement was appended as a second value instead of
	// overwriting the first.
	EXPECT_EQ(1, count);
	EXPECT_EQ(3, message.CountNames());
	int32 before = 0;
	const char* after = NULL;
	EXPECT_EQ(B_OK, message.FindInt32("before", &before));
	EXPECT_EQ(1, before);
	EXPECT_EQ(B_OK, message.FindString("after", &after));
	EXPECT_STREQ("kept", after);

	// A message without the field is not given one.
	BMessage empty;
	EXPECT_EQ(B_NAME_NOT_FOUND, c.replace(&empty));
	EXPECT_TRUE(empty.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Types, MessageReplaceTest, testing::ValuesIn(kReplaceCases),
	harness::CaseName());

} // namespace
