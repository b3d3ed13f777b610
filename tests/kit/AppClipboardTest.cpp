// The clipboard without a screen: a committed text is what the next session reads,
// the lock belongs to one thread at a time, and a call out of turn changes nothing.
// Data fields of messages, which carry the clipboard's text, are checked here too.
#include "TestHarness.h"

#include <Clipboard.h>
#include <OS.h>
#include <Message.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string.h>
#include <string>
#include <thread>

namespace {

const char kText[] = "text/plain";

// The text of a clipboard's data; "" for none.
std::string
TextOf(const BMessage* data)
{
	const void* bytes = NULL;
	ssize_t length = 0;
	if (data == NULL || data->FindData(kText, B_MIME_TYPE, &bytes, &length) != B_OK)
		return "";
	return std::string(static_cast<const char*>(bytes), size_t(length));
}

// What the clipboard holds as text, read in a session of its own.
std::string
ClipboardText()
{
	EXPECT_TRUE(be_clipboard->Lock());
	std::string text = TextOf(be_clipboard->Data());
	be_clipboard->Unlock();
	return text;
}

void
Copy(const std::string& text)
{
	ASSERT_TRUE(be_clipboard->Lock());
	ASSERT_EQ(B_OK, be_clipboard->Clear());
	ASSERT_EQ(B_OK,
		be_clipboard->Data()->AddData(kText, B_MIME_TYPE, text.data(),
			ssize_t(text.size())));
	ASSERT_EQ(B_OK, be_clipboard->Commit());
	be_clipboard->Unlock();
}

TEST(ClipboardTest, ACommittedTextIsWhatTheNextSessionReads)
{
	Copy("one\ttwo\n\xc3\xa9t\xc3\xa9\n");
	EXPECT_EQ("one\ttwo\n\xc3\xa9t\xc3\xa9\n", ClipboardText());
	Copy("again");
	EXPECT_EQ("again", ClipboardText());
}

TEST(ClipboardTest, ACommitWithoutTextEmptiesIt)
{
	Copy("something");
	ASSERT_TRUE(be_clipboard->Lock());
	ASSERT_EQ(B_OK, be_clipboard->Clear());
	ASSERT_EQ(B_OK, be_clipboard->Commit());
	be_clipboard->Unlock();
	EXPECT_EQ("", ClipboardText());
}

TEST(ClipboardTest, WhatIsAddedAndNotCommittedIsForgotten)
{
	Copy("kept");
	// Added without a commit, then reverted; and added without a commit, then
	// unlocked.
	ASSERT_TRUE(be_clipboard->Lock());
	be_clipboard->Clear();
	be_clipboard->Data()->AddData(kText, B_MIME_TYPE, "lost", 4);
	EXPECT_EQ(B_OK, be_clipboard->Revert());
	EXPECT_EQ("kept", TextOf(be_clipboard->Data()));
	be_clipboard->Clear();
	be_clipboard->Data()->AddData(kText, B_MIME_TYPE, "lost too", 8);
	be_clipboard->Unlock();
	EXPECT_EQ("kept", ClipboardText());
}

TEST(ClipboardTest, OutsideASessionNothingIsReachable)
{
	Copy("unchanged");
	EXPECT_FALSE(be_clipboard->IsLocked());
	EXPECT_EQ(NULL, be_clipboard->Data());
	EXPECT_EQ(B_NOT_ALLOWED, be_clipboard->Clear());
	EXPECT_EQ(B_NOT_ALLOWED, be_clipboard->Commit());
	EXPECT_EQ(B_NOT_ALLOWED, be_clipboard->Revert());
	be_clipboard->Unlock(); // not locked: nothing happens
	EXPECT_EQ("unchanged", ClipboardText());
}

TEST(ClipboardTest, LocksNestInOneThreadAndExcludeTheOthers)
{
	Copy("first");
	ASSERT_TRUE(be_clipboard->Lock());
	ASSERT_TRUE(be_clipboard->Lock());
	be_clipboard->Unlock();
	EXPECT_TRUE(be_clipboard->IsLocked());
	ASSERT_NE(nullptr, be_clipboard->Data());

	// Another thread neither sees the session nor gets in until it ends.
	std::atomic<bool> otherSawData(false);
	std::atomic<bool> otherLocked(false);
	std::string otherRead;
	std::thread other([&] {
		otherSawData = be_clipboard->Data() != NULL;
		be_clipboard->Lock();
		otherLocked = true;
		otherRead = TextOf(be_clipboard->Data());
		be_clipboard->Unlock();
	});
	snooze(20000);
	EXPECT_FALSE(otherLocked.load());
	be_clipboard->Clear();
	be_clipboard->Data()->AddData(kText, B_MIME_TYPE, "second", 6);
	be_clipboard->Commit();
	be_clipboard->Unlock();
	other.join();
	EXPECT_FALSE(otherSawData.load());
	EXPECT_TRUE(otherLocked.load());
	EXPECT_EQ("second", otherRead);
}

TEST(MessageDataTest, BytesRoundTripByTypeAndIndex)
{
	BMessage message;
	const char bytes[] = {'a', 0, 'b'};
	ASSERT_EQ(B_OK, message.AddData("blob", B_RAW_TYPE, bytes, 3));
	ASSERT_EQ(B_OK, message.AddData("blob", B_RAW_TYPE, NULL, 0));
	const void* data = NULL;
	ssize_t length = -1;
	ASSERT_EQ(B_OK, message.FindData("blob", B_RAW_TYPE, &data, &length));
	EXPECT_EQ(3, length);
	EXPECT_EQ(0, memcmp(bytes, data, 3));
	ASSERT_EQ(B_OK, message.FindData("blob", B_ANY_TYPE, 1, &data, &length));
	EXPECT_EQ(0, length);
	EXPECT_EQ(B_BAD_INDEX, message.FindData("blob", B_RAW_TYPE, 2, &data, &length));
	EXPECT_EQ(B_BAD_TYPE, message.FindData("blob", B_MIME_TYPE, &data, &length));
	EXPECT_EQ(B_NAME_NOT_FOUND, message.FindData("none", B_RAW_TYPE, &data, &length));
	EXPECT_EQ(B_BAD_TYPE, message.AddData("blob", B_MIME_TYPE, bytes, 3));
}

TEST(MessageDataTest, TypedValuesAndBadSizesAreRefused)
{
	BMessage message;
	int32 value = 7;
	EXPECT_EQ(B_BAD_TYPE, message.AddData("n", B_INT32_TYPE, &value, 1));
	EXPECT_EQ(B_BAD_TYPE, message.AddData("s", B_STRING_TYPE, "x", 1));
	EXPECT_EQ(B_BAD_VALUE, message.AddData("d", B_RAW_TYPE, &value, -1));
	EXPECT_EQ(B_BAD_VALUE, message.AddData("d", B_RAW_TYPE, NULL, 4));
	EXPECT_TRUE(message.IsEmpty());
	// A typed value reads as bytes too.
	ASSERT_EQ(B_OK, message.AddInt32("n", value));
	const void* data = NULL;
	ssize_t length = 0;
	ASSERT_EQ(B_OK, message.FindData("n", B_INT32_TYPE, &data, &length));
	EXPECT_EQ(ssize_t(sizeof(value)), length);
}

TEST(MessageDataTest, DataFieldsStayOutOfTheFlattenedForm)
{
	BMessage message('CLIP');
	message.AddInt32("kept", 1);
	message.AddData(kText, B_MIME_TYPE, "text", 4);
	std::string flat;
	ASSERT_EQ(B_OK, message.Flatten(&flat));
	BMessage back;
	ASSERT_EQ(B_OK, back.Unflatten(flat.data(), ssize_t(flat.size())));
	EXPECT_TRUE(back.HasName("kept"));
	EXPECT_FALSE(back.HasName(kText));
}

} // namespace
